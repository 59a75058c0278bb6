#include "platform/app/browser.h"
#include "tests/support/test.h"

namespace {

constexpr std::string_view kFileScheme = "file://";

// Tests start no browser, so a page that is found is one that the player must be told of.
TEST(Browser, AsksOnlyForPagesThatAreThereAndGivesTheAddressOfEachThatItCouldNotShow) {
  std::vector<std::string> asked;
  Browser::Requested.Connect([&](const std::string& address) { asked.push_back(address); });

  EXPECT_EQ(Browser::Open(""), std::nullopt);
  ExpectError("There is no page pages/lost.html");
  EXPECT_EQ(Browser::Open("pages/lost.html"), std::nullopt) << "a missing page is logged, and yields nothing";
  EXPECT_TRUE(asked.empty());

  EXPECT_EQ(Browser::Open("https://example.com/terms"), "https://example.com/terms");
  const std::optional<std::string> bundled = Browser::Open("pages/privacy_policy.html");
  ASSERT_TRUE(bundled);
  EXPECT_TRUE(bundled->starts_with(kFileScheme) && bundled->ends_with("/pages/privacy_policy.html")) << *bundled;
  EXPECT_EQ(asked, (std::vector<std::string>{"https://example.com/terms", *bundled}));
}

}  // namespace
