/*
 * Keeps the player's coins and shortens numbers for display. The wallet loads its saved total and
 * then answers events: additions land in the cache, and a save moves the cache into the total and
 * writes it. Sums are made in 64 bits and clamped, so they stop at the limits of an int instead of
 * overflowing. Spending is a negative addition, made after a check against total and cache
 * together.
 */
#include "framework/ui/coins.h"

#include <climits>

#include "framework/events/events.h"
#include "platform/base/log.h"

int SaturateCoins(int64_t coins) { return static_cast<int>(std::clamp<int64_t>(coins, INT_MIN, INT_MAX)); }

void KZ_Coinsystem_CoinManager::UseThisInsteadOfAwake() {
  dontDestroyOnLoad = true;
  // Read before subscribing, so that the first event to arrive finds the loaded total.
  totalCoins_ = ReadCoins();
  SubscribeEvents();
}

void KZ_Coinsystem_CoinManager::SubscribeEvents() {
  KZ_Events_Coin_SaveCoinEvent::Subscribe(this, &KZ_Coinsystem_CoinManager::SaveCoins);
  KZ_Events_Coin_AddCoinEvent::Subscribe(this, &KZ_Coinsystem_CoinManager::AddCoins);
  KZ_Events_Coin_ReduceCoinEvent::Subscribe(this,
                                            [this](float amount, bool save) { ReduceCoins(RoundToInt(amount), save); });
  KZ_Events_Coin_RequestCoinEvent::Subscribe(this, &KZ_Coinsystem_CoinManager::RequestCoins);
}

void KZ_Coinsystem_CoinManager::UnsubscribeEvents() {
  KZ_Events_Coin_SaveCoinEvent::Unsubscribe(this, &KZ_Coinsystem_CoinManager::SaveCoins);
  KZ_Events_Coin_AddCoinEvent::Unsubscribe(this, &KZ_Coinsystem_CoinManager::AddCoins);
  KZ_Events_Coin_ReduceCoinEvent::Unsubscribe(this);
  KZ_Events_Coin_RequestCoinEvent::Unsubscribe(this, &KZ_Coinsystem_CoinManager::RequestCoins);
}

void KZ_Coinsystem_CoinManager::AddCoins(int amount, bool save) {
  coinsInCache = SaturateCoins(int64_t{coinsInCache} + amount);
  if (save) SaveCoins();
}

void KZ_Coinsystem_CoinManager::ReduceCoins(int amount, bool save) {
  if (!HasCoins(amount)) return Log::Warning("Doesnt have enough money! Returning.");
  AddCoins(SaturateCoins(-int64_t{amount}), save);
}

void KZ_Coinsystem_CoinManager::SaveCoins() {
  // Emptying the cache in the same step keeps a second save from counting it twice: a total of 100
  // with 30 cached becomes 130 and 0.
  totalCoins_ = SaturateCoins(int64_t{totalCoins_} + std::exchange(coinsInCache, 0));
  WriteCoins(totalCoins_);
}

void KZ_Coinsystem_CoinManager::KeepCache() { WriteCoins(SaturateCoins(int64_t{totalCoins_} + coinsInCache)); }

bool KZ_Coinsystem_CoinManager::Pay(int amount, const std::function<void()>& purchase) {
  // Both numbers are copied before anything is spent, because the save inside `ReduceCoins` folds
  // the cache into the total, and adding the amount back could not part them again.
  const auto undo = [this, total = totalCoins_, cache = coinsInCache] {
    totalCoins_ = total;
    coinsInCache = cache;
  };
  try {
    KZ_SavingSystem_SaveTogether together(KZ_SavingSystem_SaveTogether::IfUnsaved::Forget);
    ReduceCoins(amount, true);
    purchase();
    if (together.Commit()) return true;
  } catch (...) {
    undo();
    throw;
  }
  undo();
  return false;
}

void KZ_Coinsystem_CoinManager::RequestCoins(RequestCoinEventArgs& args) { args.numberOfCoins = totalCoins_; }

int KZ_Coinsystem_CoinManager::ReadCoins() {
  return KZ_DataControl_UserDataController::ReadData<KZ_Coinsystem_CoinSaveData>().coinAmount;
}

void KZ_Coinsystem_CoinManager::WriteCoins(int total) {
  KZ_DataControl_UserDataController::SaveData(KZ_Coinsystem_CoinSaveData{{}, total});
}

std::string KZ_Coinsystem_AbbreviationUtility::AbbreviateNumber(float number) {
  const auto& [thousand, thousandsSuffix] = *Abbreviations.begin();
  if (number < thousand) return fmt::format("{}", number);

  std::string text;
  // Goes from the largest unit down and leaves the thousands for the end: 1234560 gives "1M " and
  // a rest of 234560, which becomes "234.56k".
  for (auto entry = Abbreviations.rbegin(); entry->first != thousand; ++entry) {
    const float count = std::floor(number / entry->first);
    if (count < 1) continue;
    text += fmt::format("{}{} ", count, entry->second);
    number -= count * entry->first;
  }
  if (number < 1) return text;

  // Cut from the decimal digits, since 1.02 as a float lies just below 1.02.
  const std::string digits = fmt::format("{:#.7g}", number / thousand);
  // The `#` in the format keeps the point even in whole counts, as in "2.000000" for 2000, so
  // there is one to find.
  const size_t point = digits.find('.');
  const std::string hundredths = digits.substr(point + 1, 2);
  // Hundredths of 00 and 01 are left out: 1010 gives "1k", 1020 gives "1.02k".
  return text + digits.substr(0, point) + (hundredths > "01" ? "." + hundredths : "") + thousandsSuffix;
}
