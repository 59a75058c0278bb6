#pragma once

#include "framework/core/save_store.h"

class StoreOpenTutorialData : public DataAsset {
 public:
  void Describe(Fields& fields) override { fields.Add("levelsToOpenStoreAfter", levelsToOpenStoreAfter); }

  /// Level indexes. Visits are saved by their position in the list, so add to its end once it has shipped.
  std::vector<int> levelsToOpenStoreAfter;
};

struct StoreOpenSaveData : KZ_SavingSystem_SaveData {
  static constexpr const char* kRecordName = "Game.Velmora.Store.Tutorial.StoreOpenSaveData";
  void Describe(Fields& fields) { fields.Add("isTutorialAtIndexCompleted", isTutorialAtIndexCompleted); }

  std::map<int, bool> isTutorialAtIndexCompleted;
};

/// Takes the player to the store after the listed levels, once for each.
class StoreOpenerAtLevel : public KZ_Patterns_SingletonMono<StoreOpenerAtLevel> {
 public:
  /// The id of the store's core among the additional cores.
  static constexpr const char* kStoreCore = "store";

  void Describe(Fields& fields) override;

  bool ShouldOpenStore(int level) const;
  /// Saves the visit as made. False when the level is not listed.
  bool SetTutorialCompleteIfHas(int level);
  /// `index` is a position in the list.
  bool IsTutorialComplete(int index) const;

  std::shared_ptr<const StoreOpenTutorialData> storeOpenTutorialData;  ///< The game's own when unset.

 private:
  void UseThisInsteadOfAwake() override;
  std::optional<int> PositionOf(int level) const;
};
