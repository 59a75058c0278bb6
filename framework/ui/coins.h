#pragma once

#include "framework/core/save_store.h"
#include "framework/events/event_listener.h"

struct RequestCoinEventArgs;

/// `coins` held to what an int can count.
int SaturateCoins(int64_t coins);

struct KZ_Coinsystem_CoinSaveData : KZ_SavingSystem_SaveData {
  static constexpr const char* kRecordName = "Core.KZ_Coinsystem_CoinSaveData";
  void Describe(Fields& fields) { fields.Add("coinAmount", coinAmount); }
  /// A saved total is never below 0: spending more than the wallet holds spends nothing.
  bool IsValid() const { return coinAmount >= 0; }

  int coinAmount = 0;
};

/// The player's wallet: a saved total, and a cache of coins earned or spent since. It outlives scene loads.
class KZ_Coinsystem_CoinManager : public KZ_Patterns_SingletonMono<KZ_Coinsystem_CoinManager>,
                                  public KZ_EventSystem_IEventSubscriber {
 public:
  /// Without the cache.
  int TotalCoins() const { return totalCoins_; }
  /// Counts the cache too.
  bool HasCoins(int amount) const { return int64_t{totalCoins_} + coinsInCache >= amount; }

  void AddCoins(int amount, bool save);
  /// Warns, and spends nothing, when there is too little.
  void ReduceCoins(int amount, bool save);
  /// Moves the cache into the total and saves that.
  void SaveCoins();
  /// Saves the total with the cache, which stays the cache until it is banked: the coins are the player's even if the
  /// game ends first, and banking them later saves the same amount.
  void KeepCache();
  /// Spends `amount` and runs `purchase`, which saves what it gives, so that the two are saved together. When they
  /// cannot be, neither is: the wallet is as it was, and the answer is false.
  bool Pay(int amount, const std::function<void()>& purchase);
  void RequestCoins(RequestCoinEventArgs& args);

  void SubscribeEvents() override;
  void UnsubscribeEvents() override;

  int coinsInCache = 0;

 private:
  void UseThisInsteadOfAwake() override;
  void OnDisable() override { UnsubscribeEvents(); }
  static int ReadCoins();
  static void WriteCoins(int total);

  int totalCoins_ = 0;
};

class KZ_Coinsystem_AbbreviationUtility {
 public:
  static inline const std::map<int, std::string> Abbreviations = {{1'000, "k"}, {1'000'000, "M"}, {1'000'000'000, "B"}};

  /// "999", "1.50k", "1M 234.56k".
  static std::string AbbreviateNumber(float number);
};
