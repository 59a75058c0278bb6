#include "tests/support/test.h"

namespace {

class ErrorCheck : public testing::EmptyTestEventListener {
  void OnTestEnd(const testing::TestInfo&) override { CheckExpectedErrorsCame(); }
};

}  // namespace

#ifdef __SANITIZE_ADDRESS__
// The graphics driver keeps memory in its statics, which would look leaked once it had been unloaded.
extern "C" int dlclose(void*) { return 0; }
#endif

int main(int argc, char** argv) {
  testing::InitGoogleMock(&argc, argv);
  const TestSurroundings surroundings;
  testing::UnitTest::GetInstance()->listeners().Append(new ErrorCheck);
  return RUN_ALL_TESTS();
}
