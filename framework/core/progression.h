#pragma once

#include "framework/core/save_store.h"
#include "framework/events/event_listener.h"

struct ProgressionStatusEventArgs;

struct KZ_ProgressionSystem_MainProgressionSaveData : KZ_SavingSystem_SaveData {
  static constexpr const char* kRecordName = "Core.KZ_ProgressionSystem_MainProgressionSaveData";
  void Describe(Fields& fields) { fields.Add("mainProgression", mainProgression); }
  /// A count of levels.
  bool IsValid() const { return mainProgression >= 0; }

  int mainProgression = 0;
};

struct KZ_ProgressionSystem_CoreProgressionsSaveData : KZ_SavingSystem_SaveData {
  static constexpr const char* kRecordName = "Core.KZ_ProgressionSystem_CoreProgressionsSaveData";
  void Describe(Fields& fields) { fields.Add("coreProgressions", coreProgressions); }
  /// Counts of levels.
  bool IsValid() const;

  std::map<std::string, int> coreProgressions;
};

/// The player's progress: how many levels she has completed in all, which picks the next core, and how many in each
/// core, which picks the level within it. The counters of the cores are read from their file at every question.
class KZ_ProgressionSystem_ProgressionManager
    : public KZ_Patterns_SingletonMono<KZ_ProgressionSystem_ProgressionManager>,
      public KZ_EventSystem_IEventSubscriber {
 public:
  /// The counter of the core that was last asked for.
  static int CurrentCoreProgression();
  static int GetProgressionForCore(const std::string& coreName, int defaultProgression);
  static void SaveProgressionForCore(const std::string& coreName, int coreProgression);

  /// Sets and saves.
  void SetMainProgression(int mainProgression);
  void SaveMainProgression() const;
  /// Counts the level that was due as completed.
  void MakeProgression();
  /// Counts a level of that core outside the main order.
  void MakeProgressionForCore(const std::string& coreName);
  void GetProgressionStatus(ProgressionStatusEventArgs& eventArgs) const;
  /// For development: resets what is saved, and leaves `MainProgression`.
  void ClearProgressions();

  void SubscribeEvents() override;
  void UnsubscribeEvents() override;

  int MainProgression = 0;

 private:
  void UseThisInsteadOfAwake() override;
  void OnDisable() override { UnsubscribeEvents(); }
};
