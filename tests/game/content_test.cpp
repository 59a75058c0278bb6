#include "tests/support/content.h"
#include "framework/services/feedback.h"
#include "tests/support/beautician.h"

namespace {

TEST(Content, EveryFunnelHangsTogether) {
  Beautician player;
  player.WaitForClient();
  ExpectEveryFunnelHangsTogether(player);
}

TEST(Content, EveryEffectThatIsAskedForExists) {
  Beautician player;
  player.WaitForClient();
  std::set<std::string> effects;
  for (const auto* effect : Scene::FindComponents<KZ_FeedbackSystem_FeedbackBase>()) effects.insert(effect->feedbackId);
  EXPECT_THAT(effects, testing::IsSupersetOf(
                           {"heart", "goodEmoji", "badEmoji", "confettiBig", "sparkle", "noAds", "textCanvas"}));
}

}  // namespace
