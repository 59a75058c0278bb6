// Plays the real game off screen, and prints what its frames cost as rows of `name value unit`.

#include <fmt/core.h>
#include <sys/resource.h>

#include <chrono>
#include <fstream>

#include "framework/core/scene_loader.h"
#include "hint_following.h"
#include "platform/base/clock.h"
#include "tests/support/battle.h"
#include "tests/support/campaign.h"
#include "tests/support/store.h"

namespace {

template <class Work>
double Milliseconds(const Work& work) {
  const auto began = std::chrono::steady_clock::now();
  work();
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - began).count();
}

double Percentile(std::vector<double> values, double share) {
  std::ranges::sort(values);
  return values[static_cast<size_t>(share * (values.size() - 1))];
}

void Row(const std::string& name, double value, const char* unit = "ms") {
  fmt::print("{} {:.1f} {}\n", name, value, unit);
}

/// "PaintingStateV2" as "painting_state_v2".
std::string SnakeCase(const std::string& name) {
  std::string snake;
  for (const char letter : name) {
    if (std::isupper(letter) && !snake.empty()) snake += '_';
    snake += static_cast<char>(std::tolower(letter));
  }
  return snake;
}

double ResidentMegabytes() {
  long pages = 0;
  std::ifstream("/proc/self/statm") >> pages >> pages;
  return pages * sysconf(_SC_PAGESIZE) / 1e6;
}

/// Draws every frame, as the window does, and keeps its times under the name of what was showing.
class Timekeeper : public Beautician {
 public:
  using Beautician::Beautician;

  /// The work of the frames in which scenes were loading, and of the first few after, since the last call.
  double TakeLoadingWork() { return std::exchange(loadingWork_, 0); }
  void Report(const std::function<bool(const std::string&)>& wanted) const {
    for (const auto& [name, times] : views_) {
      if (!wanted(name)) continue;
      for (const auto& [part, values] :
           {std::pair{"frame", &times.frame}, {"logic", &times.logic}, {"drawing", &times.drawing}}) {
        Row(fmt::format("{}.{}.median", name, part), Percentile(*values, 0.5));
        Row(fmt::format("{}.{}.p99", name, part), Percentile(*values, 0.99));
      }
      Row(name + ".frame.longest", Percentile(times.frame, 1));
    }
  }

 private:
  struct Times {
    std::vector<double> frame, logic, drawing;
  };

  void PlayFrame() override {
    const double logic = Milliseconds([this] { Beautician::PlayFrame(); });
    const double drawing = Milliseconds([this] { Draw(); });
    // The frames just after a load still start its objects and hand its textures to the graphics context.
    constexpr int kSettlingFrames = 3;
    if (KZ_SceneManagement_SceneLoader::Instance().IsLoading() || Clock::Frame() == 1)
      settledAt_ = Clock::Frame() + kSettlingFrames;
    if (Clock::Frame() <= settledAt_) {
      loadingWork_ += logic + drawing;
      return;
    }
    Times& times = views_[View()];
    times.frame.push_back(logic + drawing);
    times.logic.push_back(logic);
    times.drawing.push_back(drawing);
  }

  std::string View() const {
    if (const VelmoraBaseState* step = CurrentStep()) return "step." + SnakeCase(EnumName(step->GetStateEnum()));
    if (IsInStore()) return "store";
    if (IsInBattle()) return "battle";
    if (IsVipWaiting()) return "vip";
    if (Sees("LoadingScreen")) return "loading";
    if (IsScreen(ScreenCode::LevelEndWin)) return "rewards";
    if (IsScreen(ScreenCode::ToolShelf)) return "shelf";
    return IsScreen(ScreenCode::GamePlay) ? "eye" : "salon";
  }

  std::map<std::string, Times> views_;
  int64_t settledAt_ = 0;
  double loadingWork_ = 0;
};

void TimeTreatment() {
  Timekeeper player({.level = 2, .player = {.flags = {{"two_eyes", false}}}});
  UseLevels("test/every_step");
  player.WaitForClient();
  Row("start.work", player.TakeLoadingWork());
  player.Wait(3);
  player.TapOn("ShelfButton");
  player.Wait(3);
  FinishLevel(player);
  player.TakeLoadingWork();
  PlayOnUntil(player, "the next client", [] { return Beautician::IsScreen(ScreenCode::Start) || IsInStore(); });
  Row("level_change.work", player.TakeLoadingWork());
  if (!IsInStore()) player.TapOn("StoreButton");
  player.Wait(5);
  player.Report([](const std::string&) { return true; });
}

/// A battle, and the VIP who comes soon after it.
void TimeSpecialLevels() {
  Timekeeper player({.level = 3, .player = {.flags = {{"two_eyes", false}}}});
  for (int clients = 0; clients < 2; ++clients) {
    player.TapOn("SkipClient");
    player.Wait(2);
    PlayBattle(player);
  }
  player.WaitUntil("the VIP", [] { return Beautician::IsVipWaiting(); });
  player.Wait(6);
  player.Report([](const std::string& view) { return view == "battle" || view == "vip"; });
}

void WeighMemory() {
  Log::SetSink([](Log::Level, const std::string&) {});  // The tests' sink keeps every line.
  Beautician player({.player = {.flags = {{"two_eyes", false}}, .frameRate = 20}});
  for (int level = 1; level <= 100; ++level) {
    FinishLevel(player);
    player.Draw();
    // Weighed in the same place each time: with the next client in the chair, and the last one gone.
    PlayOnUntil(player, "a client",
                [] { return Beautician::IsScreen(ScreenCode::Start) || Beautician::IsVipWaiting(); });
    player.Wait(3);
    player.Draw();
    if (level == 10 || level == 100) Row(fmt::format("memory.level{}", level), ResidentMegabytes(), "MB");
  }
  rusage usage;
  getrusage(RUSAGE_SELF, &usage);
  Row("memory.peak", usage.ru_maxrss / 1e3, "MB");
}

}  // namespace

/// With an argument, only the measurement of that name is made.
int main(int argc, char** argv) {
  const TestSurroundings surroundings;
  for (const auto& [name, measure] : {std::pair{"treatment", &TimeTreatment},
                                      {"special", &TimeSpecialLevels},
                                      {"memory", &WeighMemory},
                                      {"hints", &TimeHints}}) {
    if (argc > 1 && argv[1] != std::string_view(name)) continue;
    InAFreshGame(measure);
  }
  return testing::Test::HasFailure();
}
