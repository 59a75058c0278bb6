/*
 * Lets a seeded monkey play for long stretches, checks that equal seeds give equal games, and
 * kills a running game to see that its progress survives. The monkey's short runs and the recorded
 * games each get a fresh game, so that none meets the saves of another. The last test does the
 * opposite: each new process goes on from the saves of the one that was killed.
 */
#include "tests/support/monkey.h"

#include <signal.h>
#include <sys/mman.h>
#include <sys/wait.h>

#include "framework/ui/coins.h"
#include "platform/base/clock.h"
#include "platform/storage/files.h"
#include "tests/support/campaign.h"

namespace {

constexpr int kFrameRates[] = {20, 60, 144};

TEST(Playtest, Monkey) {
  // Between them these meet the first levels, the store, a battle, a VIP, and every step.
  InAFreshGame([] { Monkey({.player = {.frameRate = 20, .seed = 1}}).Romp(600); });
  InAFreshGame([] { Monkey({.level = 3, .player = {.frameRate = 144, .seed = 2}}).Romp(120); });
  InAFreshGame([] {
    Monkey monkey({.level = 0, .player = {.seed = 3}});
    UseLevels("test/every_step");
    monkey.Romp(300);
  });
}

class Soak : public testing::TestWithParam<int> {};

// The sitting's number alone sets the mix, and the cycles of 2, 3, 4 and 5 keep the ten mixes
// apart. Sitting 4 has level 12, no ads ready, two eyes, 60 frames per second and seed 104.
TEST_P(Soak, AnHour) {
  const int sitting = GetParam();
  const auto withAds = [=](LocalPublisherSettings& publisher) {
    publisher.interstitialReady = sitting % 2;
    publisher.rewardedReady = sitting % 5 != 4;
  };
  Monkey({.level = sitting * 3,
          .player = {.flags = {{"two_eyes", sitting % 4 != 3}},
                     .publisher = withAds,
                     .frameRate = kFrameRates[sitting % 3],
                     .seed = 100u + sitting}})
      .Romp(3600);
}

INSTANTIATE_TEST_SUITE_P(Sittings, Soak, testing::Range(0, 10));

/// The log and every saved file of a fresh game that a monkey has played.
std::string RecordOfAGame(uint64_t seed) {
  const std::filesystem::path record = UserFolder() / "record";
  InAFreshGame([&] {
    Monkey({.player = {.frameRate = 20, .seed = seed}}).Romp(150);
    std::string text;
    for (const std::string& line : LogLines()) text += line + '\n';
    // The set sorts the paths. A directory iterator promises no order, so equal games could
    // otherwise give different records.
    for (const auto& file :
         std::set<std::filesystem::path>(std::filesystem::recursive_directory_iterator(UserFolder()), {})) {
      if (file.extension() == ".save") text += file.filename().string() + '\n' + ReadFile(file);
    }
    WriteFileAtomically(record, text);
  });
  return ReadFile(record);
}

TEST(Playtest, Repeatable) {
  const std::string first = RecordOfAGame(7);
  // Two empty records would be equal as well, so first make sure that there is something in them.
  EXPECT_THAT(first, testing::HasSubstr("coinAmount"));
  EXPECT_TRUE(RecordOfAGame(7) == first);
  EXPECT_FALSE(RecordOfAGame(8) == first);
}

struct Standing {
  static Standing Now() { return {LevelsCompleted(), KZ_Coinsystem_CoinManager::Instance().TotalCoins()}; }
  bool operator==(const Standing&) const = default;

  int levels = 0;
  int coins = 0;
};

/// Says where she stands after every frame, and is killed at the given time.
class DoomedPlayer : public Beautician {
 public:
  DoomedPlayer(Standing& standing, float lifetime)
      : Beautician({.player = {.frameRate = 20}}), standing_(standing), lifetime_(lifetime) {}

 private:
  void PlayFrame() override {
    Beautician::PlayFrame();
    standing_ = Standing::Now();
    // The standing is written before the kill, so it includes the last frame. After a failure the
    // game is spared, so that it can report and exit.
    if (Clock::Now() > lifetime_ && !testing::Test::HasFailure()) raise(SIGKILL);
  }

  Standing& standing_;
  float lifetime_;
};

TEST(Playtest, KilledAndStartedAgain) {
  // Shared memory outlives the killed child, so the parent and the next child read what it wrote
  // last.
  auto& standing =
      *new (mmap(nullptr, sizeof(Standing), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0)) Standing;
  for (const float lifetime : {0.3f, 12.f, 26.f, 29.f, 33.f, 47.f, 71.f, 113.f}) {
    const pid_t game = fork();
    if (game == 0) {
      DoomedPlayer player(standing, lifetime);
      // Compared before the first frame, so this is purely what was loaded from the saves.
      EXPECT_EQ(Standing::Now(), standing) << lifetime;
      EXPECT_EQ(FailureOf([&] { PlayOnUntil(player, "the end", [] { return testing::Test::HasFailure(); }); }), "");
      std::fflush(nullptr);
      // Reached only after a failure. The parent then finds no SIGKILL in the status, and its
      // assert stops the test.
      _exit(1);
    }
    int status = 0;
    waitpid(game, &status, 0);
    ASSERT_EQ(WTERMSIG(status), SIGKILL) << lifetime;
  }
  EXPECT_GE(standing.levels, 2);
  EXPECT_GT(standing.coins, 0);
}

}  // namespace
