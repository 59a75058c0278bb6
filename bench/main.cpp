// Plays the real game off screen, and prints what its frames cost as rows of `name value unit`.

#include <fmt/core.h>
#include <sys/resource.h>

#include <chrono>
#include <fstream>
#include <numeric>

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

// Every figure of memory is in megabytes of a million bytes.
constexpr double kBytesPerMegabyte = 1e6;
constexpr double kBytesPerKibibyte = 1024;

double ResidentMegabytes() {
  long pages = 0;
  std::ifstream("/proc/self/statm") >> pages >> pages;
  return pages * sysconf(_SC_PAGESIZE) / kBytesPerMegabyte;
}

/// The most that this process, or any that it waited for, has held at once, from its start: a measurement's process
/// comes from the bench's own, which is small when it forks, and counts what it shares with it.
double PeakMegabytes() {
  rusage self, children;
  getrusage(RUSAGE_SELF, &self);
  getrusage(RUSAGE_CHILDREN, &children);
  return std::max(self.ru_maxrss, children.ru_maxrss) * kBytesPerKibibyte / kBytesPerMegabyte;
}

/// The slope of the least-squares line through `values`, which were taken at steps 0, 1, 2, ...
double Trend(const std::vector<double>& values) {
  const double count = values.size();
  const double meanStep = (count - 1) / 2;
  const double mean = std::accumulate(values.begin(), values.end(), 0.0) / count;
  double covariance = 0, variance = 0;
  for (size_t step = 0; step < values.size(); ++step) {
    covariance += (step - meanStep) * (values[step] - mean);
    variance += (step - meanStep) * (step - meanStep);
  }
  return covariance / variance;
}

/// Draws every frame, as the window does, and keeps its times under the name of what was showing.
class Timekeeper : public Beautician {
 public:
  using Beautician::Beautician;

  /// Keeps, as `<name>.work`, the work of the frames in which scenes were loading, and of the first few after, since
  /// the last call. With no name, that work is passed over.
  void NoteLoading(const std::string& name = "") {
    if (!name.empty()) loads_.emplace_back(name + ".work", loadingWork_);
    loadingWork_ = 0;
  }
  /// Every row, of the views that are `wanted`.
  void Report(const std::function<bool(const std::string&)>& wanted) const {
    for (const auto& [name, work] : loads_) Row(name, work);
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
  /// Only the longest frame of each view that is `wanted`, with `prefix` before its name.
  void ReportLongest(const std::string& prefix, const std::function<bool(const std::string&)>& wanted) const {
    for (const auto& [name, times] : views_) {
      if (wanted(name)) Row(prefix + name + ".frame.longest", Percentile(times.frame, 1));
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
  std::vector<std::pair<std::string, double>> loads_;
  int64_t settledAt_ = 0;
  double loadingWork_ = 0;
};

/// A level with every step, the tool shelf before it and the store after it.
void PlayTreatment(Timekeeper& player) {
  UseLevels("test/every_step");
  player.WaitForClient();
  player.NoteLoading("start");
  player.Wait(3);
  player.TapOn("ShelfButton");
  player.Wait(3);
  FinishLevel(player);
  player.NoteLoading();
  PlayOnUntil(player, "the next client", [] { return Beautician::IsScreen(ScreenCode::Start) || IsInStore(); });
  player.NoteLoading("level_change");
  if (!IsInStore()) player.TapOn("StoreButton");
  player.Wait(5);
}

/// A battle, and the VIP who comes soon after it.
void PlaySpecialLevels(Timekeeper& player) {
  for (int clients = 0; clients < 2; ++clients) {
    player.TapOn("SkipClient");
    player.Wait(2);
    PlayBattle(player);
  }
  player.WaitUntil("the VIP", [] { return Beautician::IsVipWaiting(); });
  player.Wait(6);
}

/// A game to time: the level it starts at, how it is played, and which views are reported.
struct Play {
  int level;
  void (*play)(Timekeeper& player);
  bool (*wanted)(const std::string& view);
};

constexpr Play kTreatment{2, &PlayTreatment, [](const std::string&) { return true; }};
constexpr Play kSpecialLevels{3, &PlaySpecialLevels,
                              [](const std::string& view) { return view == "battle" || view == "vip"; }};

void Time(const Play& play) {
  Timekeeper player({.level = play.level, .player = {.flags = {{"two_eyes", false}}}});
  play.play(player);
  player.Report(play.wanted);
}

/// As on a first start: the graphics driver keeps no compiled shaders from earlier runs, so each is compiled when it is
/// first drawn.
void TimeCold(const Play& play) {
  setenv("MESA_SHADER_CACHE_DISABLE", "true", 1);
  Timekeeper player({.level = play.level, .player = {.flags = {{"two_eyes", false}}}});
  play.play(player);
  player.ReportLongest("cold.", play.wanted);
}

void WeighMemory() {
  // The first levels fill the caches of the salon and its tools; growth after them would be a leak.
  constexpr int kFirstLevelWeighed = 10;
  constexpr int kLevels = 100;
  constexpr double kLargestGrowthPercent = 5;
  Log::SetSink([](Log::Level, const std::string&) {});  // The tests' sink keeps every line.
  Beautician player({.player = {.flags = {{"two_eyes", false}}, .frameRate = 20}});
  std::vector<double> weights;
  for (int level = 1; level <= kLevels; ++level) {
    FinishLevel(player);
    player.Draw();
    // Weighed in the same place each time: with the next client in the chair, and the last one gone.
    PlayOnUntil(player, "a client",
                [] { return Beautician::IsScreen(ScreenCode::Start) || Beautician::IsVipWaiting(); });
    player.Wait(3);
    player.Draw();
    if (level >= kFirstLevelWeighed) weights.push_back(ResidentMegabytes());
  }
  Row(fmt::format("memory.level{}", kFirstLevelWeighed), weights.front(), "MB");
  Row(fmt::format("memory.level{}", kLevels), weights.back(), "MB");
  // A single level's weight wanders by a few megabytes with what the allocator holds; the line through all of them
  // does not.
  const double growth = Trend(weights) * (weights.size() - 1);
  const double mean = std::accumulate(weights.begin(), weights.end(), 0.0) / weights.size();
  const double growthPercent = 100 * growth / (mean - growth / 2);
  Row(fmt::format("memory.growth.level{}_to_{}", kFirstLevelWeighed, kLevels), growth, "MB");
  Row("memory.growth.share", growthPercent, "%");
  EXPECT_LT(growthPercent, kLargestGrowthPercent) << "Memory grows from level to level";
}

/// Ends a measurement with the peak of memory of the whole game that it played, as `<name>.memory.peak`.
void WeighPeak(const std::string& name) {
  constexpr double kLargestPeakMegabytes = 400;
  const double peak = PeakMegabytes();
  Row(name + ".memory.peak", peak, "MB");
  EXPECT_LT(peak, kLargestPeakMegabytes) << name;
}

}  // namespace

/// With an argument, only the measurements of that name are made.
int main(int argc, char** argv) {
  const TestSurroundings surroundings;
  struct Measurement {
    std::string_view name;
    std::string peakName;  ///< Of its row of peak memory.
    std::function<void()> measure;
  };
  const std::vector<Measurement> measurements = {
      {"treatment", "treatment", [] { Time(kTreatment); }},
      {"special", "special", [] { Time(kSpecialLevels); }},
      {"cold", "cold.treatment", [] { TimeCold(kTreatment); }},
      {"cold", "cold.special", [] { TimeCold(kSpecialLevels); }},
      {"memory", "memory", &WeighMemory},
      {"hints", "hints", &TimeHints},
  };
  for (const auto& [name, peakName, measure] : measurements) {
    if (argc > 1 && argv[1] != name) continue;
    InAFreshGame([&] {
      measure();
      WeighPeak(peakName);
    });
  }
  return testing::Test::HasFailure();
}
