#pragma once

#include <memory>
#include <string>

class KZ_SceneManagement_CoreSceneDataRelations;
class KZ_SceneManagement_MainScenesData;

/// What the framework has to ask the game. The game supplies one before its first scene opens.
class GameRules {
 public:
  /// The numbers that analytics events carry.
  struct Missions {
    int regularId;
    int vipId;
    std::string vipLevelName;
  };

  static void Supply(std::unique_ptr<GameRules> rules) { current_ = std::move(rules); }
  static GameRules& Current() { return *current_; }
  virtual ~GameRules() = default;

  /// Chooses the level funnel anew, by the A/B flags.
  virtual void SelectLevelFunnel() = 0;
  /// Makes the keeper of the level funnels where no scene has placed it.
  virtual void EnsureLevelFunnels() = 0;
  // The scene catalogue of the selected funnel.
  virtual std::shared_ptr<const KZ_SceneManagement_MainScenesData> MainScenesData() = 0;
  virtual std::shared_ptr<const KZ_SceneManagement_CoreSceneDataRelations> CoreSceneDataRelations() = 0;

  /// Settles whether the level about to be loaded is a VIP level.
  virtual bool BeginVipLevelIfDue() = 0;
  virtual Missions CurrentMissions() = 0;

 private:
  static inline std::unique_ptr<GameRules> current_;
};
