/*
 * Counts completed levels, once overall and once for each core. The overall count lives in
 * `MainProgression` and is written out at each change, while the core counts have no copy in
 * memory and pass through the save store each time. A progression event raises both counts by one,
 * and a status event is answered from memory.
 */
#include "framework/core/progression.h"

#include "framework/core/scene_loader.h"
#include "framework/events/events.h"

namespace {

using Manager = KZ_ProgressionSystem_ProgressionManager;
using MainRecord = KZ_ProgressionSystem_MainProgressionSaveData;
using CoresRecord = KZ_ProgressionSystem_CoreProgressionsSaveData;
using Saves = KZ_DataControl_UserDataController;

}  // namespace

bool CoresRecord::IsValid() const {
  // An empty map passes, so a fresh record is valid; a count of 0 passes too, but a single -1
  // makes the whole record invalid.
  return std::ranges::all_of(coreProgressions, [](const auto& entry) { return entry.second >= 0; });
}

void Manager::UseThisInsteadOfAwake() {
  // Loaded before subscribing, since an event that came first would count up from 0 and save that
  // over the real progress.
  MainProgression = Saves::ReadData<MainRecord>().mainProgression;
  SubscribeEvents();
}

void Manager::SubscribeEvents() {
  KZ_Events_Progression_ProgressionEvent::Subscribe(this, &Manager::MakeProgression);
  KZ_Events_Progression_ProgressionStatusEvent::Subscribe(this, &Manager::GetProgressionStatus);
}

void Manager::UnsubscribeEvents() {
  KZ_Events_Progression_ProgressionEvent::Unsubscribe(this, &Manager::MakeProgression);
  KZ_Events_Progression_ProgressionStatusEvent::Unsubscribe(this, &Manager::GetProgressionStatus);
}

int Manager::CurrentCoreProgression() {
  return GetProgressionForCore(KZ_SceneManagement_SceneLoader::Instance().CoreName(), 0);
}

int Manager::GetProgressionForCore(const std::string& coreName, int defaultProgression) {
  const auto counters = Saves::ReadData<CoresRecord>().coreProgressions;
  return counters.contains(coreName) ? counters.at(coreName) : defaultProgression;
}

void Manager::SaveProgressionForCore(const std::string& coreName, int coreProgression) {
  // One record holds the counters of all cores, so it is read whole and changed in one entry;
  // saving a new record with just this core would wipe the others.
  auto record = Saves::ReadData<CoresRecord>();
  record.coreProgressions[coreName] = coreProgression;
  Saves::SaveData(record);
}

void Manager::SetMainProgression(int mainProgression) {
  MainProgression = mainProgression;
  SaveMainProgression();
}

void Manager::SaveMainProgression() const { Saves::SaveData(MainRecord{.mainProgression = MainProgression}); }

void Manager::MakeProgression() {
  // Together, so that however the game ends the cores' counters add up to the main progression.
  const KZ_SavingSystem_SaveTogether together;
  // Must come before the main count goes up, because `GetCurrentCore` looks the core up by
  // `MainProgression`: at 4, the level just finished belongs to the core for 4, and after the
  // increment the core for 5 would get the credit.
  MakeProgressionForCore(KZ_SceneManagement_LoaderDataPreparer::Instance().GetCurrentCore().Name());
  SetMainProgression(MainProgression + 1);
}

void Manager::MakeProgressionForCore(const std::string& coreName) {
  // Reads see records still held by an open group, so two calls within one group take a counter
  // from 3 to 4 and then to 5.
  SaveProgressionForCore(coreName, GetProgressionForCore(coreName, 0) + 1);
}

void Manager::GetProgressionStatus(ProgressionStatusEventArgs& eventArgs) const {
  eventArgs.levelIndex = MainProgression;
}

void Manager::ClearProgressions() {
  Saves::SaveData(CoresRecord());
  Saves::SaveData(MainRecord());
}
