/*
 * Runs the store's row of rooms: which are open, which is in view and how the player moves between
 * them. At the start StoreRoomManager opens the rooms that are due, copies the saved locks into
 * the rooms and only then activates one, since Activate and ShowBarOrLock go by IsLocked. Arrow
 * buttons and swipes arrive at ChangeToRoom, which hides the old room's bar and activates the new
 * room. Rooms reach the camera and the interface through events and signals.
 */
#include "game/store/rooms.h"

#include "framework/core/collections.h"
#include "framework/core/delays.h"
#include "framework/events/events.h"
#include "framework/services/cameras.h"
#include "game/levels/days.h"
#include "game/levels/level_counters.h"
#include "game/store/rooms_bar.h"
#include "platform/base/log.h"

namespace {

using Saves = KZ_DataControl_UserDataController;

// Activate gets half of this, 0.5 s: the camera change takes 1 s, the bar or lock is called for at
// 0.5 s, and IsChanging is cleared at 1 s.
constexpr float kChangeSeconds = 1;
/// On the input handler's plane.
constexpr float kLongestTap = 0.1f;

}  // namespace

void Room::Describe(Fields& fields) {
  fields.Require("cameraController", cameraController);
  fields.Add("targetBarUIElement", targetBarUIElement);
  fields.Add("openAtDay", openAtDay);
}

void Room::Activate(float uiDelay) {
  KZ_Events_Camera_CameraChangeEvent::Send(cameraController->CameraCode(), 2 * uiDelay);
  DelayUtility::DelayedCall(this, uiDelay, {this, &Room::ShowBarOrLock});
  // The rooms bar gets its data at once; only the purchase bar or the lock text waits for the
  // delay.
  StoreRoomsBar::SetData.Emit({RoomIndex, Owner().name, IsLocked});
}

void Room::ShowBarOrLock() {
  if (IsLocked) {
    KZ_Events_ShowUIItemEvent::Send(RoomLockedUI::ID);
    RoomLockedUI::SetLockedText.Emit(fmt::format("UNLOCK AT DAY {}", openAtDay));
    KZ_Events_HideUIItemEvent::Send(targetBarUIElement);
  } else {
    KZ_Events_HideUIItemEvent::Send(RoomLockedUI::ID);
    KZ_Events_ShowUIItemEvent::Send(targetBarUIElement);
  }
}

// Leaves RoomLockedUI as it is; the next room hides it if open, or gives it new text if locked.
void Room::Deactivate() {
  Log::Info("Deactivate at {}", Owner().name);
  KZ_Events_HideUIItemEvent::Send(targetBarUIElement);
}

RoomUnlockData StoreUnlockDataController::GetRoomUnlockData() const { return Saves::ReadData<RoomUnlockData>(); }

void StoreUnlockDataController::SetRoomUnlocked(int roomId, bool isUnlocked) {
  RoomUnlockData record = GetRoomUnlockData();
  record.isRoomsUnlocked[roomId] = isUnlocked;
  Saves::SaveData(record);
}

void StoreRoomManager::Describe(Fields& fields) {
  KZ_Patterns_SingletonMono::Describe(fields);
  fields.Add("rooms", rooms);
  fields.Add("currentIndex", currentIndex);
}

void StoreRoomManager::UseThisInsteadOfAwake() {
  // Saved unlocks go by this index, so putting the rooms in another order would hand existing
  // unlocks to other rooms.
  for (int i = 0; i < std::ssize(rooms); ++i) rooms[i]->RoomIndex = i;
}

void StoreRoomManager::OnStart() {
  const int level = ProgressionHelper::GameCoreProgression();
  DaysDataController& days = DaysDataController::Instance();
  days.Init(level);
  UnlockRoomsNecessary(days.GetDay(level));
  SetRoomUnlocks();
  _currentRoom = GetRoomAt(currentIndex);
  _currentRoom->Activate(0);
}

void StoreRoomManager::UnlockRoomsNecessary(int currentDay) {
  StoreUnlockDataController& unlocks = StoreUnlockDataController::Instance();
  const RoomUnlockData record = unlocks.GetRoomUnlockData();
  for (const Ref<Room>& room : rooms) {
    // Only newly opened rooms move currentIndex. If rooms 0 and 1 are recorded and room 2 has
    // openAtDay 3, day 3 records room 2 and shows it first; on later starts this loop leaves
    // currentIndex alone.
    if (record.IsRoomUnlocked(room->RoomIndex) || room->openAtDay > currentDay) continue;
    unlocks.SetRoomUnlocked(room->RoomIndex, true);
    currentIndex = room->RoomIndex;
  }
}

void StoreRoomManager::SetRoomUnlocks() {
  const RoomUnlockData record = StoreUnlockDataController::Instance().GetRoomUnlockData();
  for (const Ref<Room>& room : rooms) room->IsLocked = !record.IsRoomUnlocked(room->RoomIndex);
}

Room& StoreRoomManager::GetRoomAt(int index) const {
  return *KZ_Utility_CollectionHelper::GetModularItem(rooms, index);
}

void StoreRoomManager::ChangeToRoom(int index) {
  if (!rooms.empty()) ChangeToRoom(GetRoomAt(index));
}

void StoreRoomManager::ChangeToRoom(Room& room) {
  // There is no room to leave until the manager has started.
  if (IsChanging || !_currentRoom) return;
  IsChanging = true;
  _currentRoom->Deactivate();
  _currentRoom = room;
  // The index asked for may lie outside the row, so the room's own is stored. With three rooms,
  // going right from 2 asks for 3, gets room 0 and stores 0.
  currentIndex = room.RoomIndex;
  room.Activate(kChangeSeconds / 2);
  DelayUtility::DelayedCall(this, kChangeSeconds, {this, [this] { IsChanging = false; }});
}

void StoreInputHandler::Describe(Fields& fields) {
  KZ_Input_InputHandlerWithPlane::Describe(fields);
  fields.Require("rightArrowButtonId", rightArrowButtonId);
  fields.Require("leftArrowButtonId", leftArrowButtonId);
}

void StoreInputHandler::SubscribeEvents() {
  KZ_Input_InputHandlerWithPlane::SubscribeEvents();
  KZ_UIComponents_UIButton::ButtonClicked.Connect(this, &StoreInputHandler::OnButtonClicked);
}

void StoreInputHandler::UnsubscribeEvents() {
  KZ_Input_InputHandlerWithPlane::UnsubscribeEvents();
  KZ_UIComponents_UIButton::ButtonClicked.Disconnect(this);
}

void StoreInputHandler::OnButtonClicked(const std::string& buttonID) {
  if (buttonID == leftArrowButtonId) ChangeToLeft();
  if (buttonID == rightArrowButtonId) ChangeToRight();
}

void StoreInputHandler::OnTapUp() {
  KZ_Input_InputHandlerWithPlane::OnTapUp();
  if (glm::length(TouchTotalMovement) <= kLongestTap) return;
  // Dragging right brings in the room on the left, as if the row were pulled along.
  TouchTotalMovement.x > 0 ? ChangeToLeft() : ChangeToRight();
}

void StoreInputHandler::ChangeBy(int rooms) {
  StoreRoomManager& row = StoreRoomManager::Instance();
  row.ChangeToRoom(row.currentIndex + rooms);
}
