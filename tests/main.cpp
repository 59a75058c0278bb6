#include "tests/support/test.h"

namespace {

class ErrorCheck : public testing::EmptyTestEventListener {
  void OnTestEnd(const testing::TestInfo&) override { CheckExpectedErrorsCame(); }
};

}  // namespace

int main(int argc, char** argv) {
  testing::InitGoogleMock(&argc, argv);
  const TestSurroundings surroundings;
  testing::UnitTest::GetInstance()->listeners().Append(new ErrorCheck);
  return RUN_ALL_TESTS();
}
