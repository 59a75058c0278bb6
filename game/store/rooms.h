#pragma once

#include "framework/core/save_store.h"
#include "framework/input/input_handler.h"

class KZ_CameraSystem_CameraController;

/// One room of the store's row. The player sees its object's name.
class Room : public Component {
 public:
  void Describe(Fields& fields) override;
  /// Brings the camera here in twice `uiDelay`, and shows the room's bar, or the lock, halfway.
  void Activate(float uiDelay);
  void Deactivate();

  Ref<KZ_CameraSystem_CameraController> cameraController;
  std::string targetBarUIElement = "storeButtonRoom";  ///< The id of its purchase bar.
  // From the manager.
  int RoomIndex = 0;
  bool IsLocked = false;

  int openAtDay = 1;

 private:
  void ShowBarOrLock();
};

struct RoomUnlockData : KZ_SavingSystem_SaveData {
  static constexpr const char* kRecordName = "Game.Velmora.Store.RoomUnlockData";
  void Describe(Fields& fields) { fields.Add("isRoomsUnlocked", isRoomsUnlocked); }
  bool IsRoomUnlocked(int roomId) const { return isRoomsUnlocked.contains(roomId) && isRoomsUnlocked.at(roomId); }

  std::map<int, bool> isRoomsUnlocked;  ///< By position in the row.
};

/// Reads and writes the save file at every call.
class StoreUnlockDataController : public KZ_Patterns_SingletonMono<StoreUnlockDataController> {
 public:
  RoomUnlockData GetRoomUnlockData() const;
  void SetRoomUnlocked(int roomId, bool isUnlocked);
};

/// Opens the rooms whose day has come, and moves along their row, which wraps round.
class StoreRoomManager : public KZ_Patterns_SingletonMono<StoreRoomManager> {
 public:
  void Describe(Fields& fields) override;

  Room& GetRoomAt(int index) const;
  // A request that comes while a change is under way is dropped.
  void ChangeToRoom(int index);
  void ChangeToRoom(Room& room);
  /// The last room that this opens is the first to be shown.
  void UnlockRoomsNecessary(int currentDay);
  void SetRoomUnlocks();

  std::vector<Ref<Room>> rooms;  ///< From left to right.
  int currentIndex = 1;
  bool IsChanging = false;

 private:
  void UseThisInsteadOfAwake() override;
  void OnStart() override;

  Ref<Room> _currentRoom;
};

/// Changes room at the arrow buttons, and at a swipe.
class StoreInputHandler : public KZ_Input_InputHandlerWithPlane {
 public:
  void Describe(Fields& fields) override;
  void SubscribeEvents() override;
  void UnsubscribeEvents() override;

  void OnButtonClicked(const std::string& buttonID);
  static void ChangeToLeft() { ChangeBy(-1); }
  static void ChangeToRight() { ChangeBy(1); }

  std::string rightArrowButtonId;
  std::string leftArrowButtonId;

 private:
  static void ChangeBy(int rooms);
  void OnTapUp() override;
};
