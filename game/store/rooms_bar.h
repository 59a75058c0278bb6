#pragma once

// What the store's interface says about the room in view.

#include "game/screens/dots_bar.h"

class Image;
class Text;

struct StoreRoomUIData {
  int roomIndex = 0;
  std::string roomName;
  bool isLocked = false;
};

class RoomsDot : public UiDotsBarElement {};

class StoreRoomsBar : public KZ_UISystem_UIElement {
 public:
  static inline Signal<const StoreRoomUIData&> SetData;

  void Describe(Fields& fields) override;
  void SubscribeEvents() override;
  void UnsubscribeEvents() override;
  void Set(const StoreRoomUIData& room);

  std::vector<Ref<RoomsDot>> roomsDots;  ///< One for each room, in their order.
  Ref<Text> roomNameLabel;
  Ref<Image> lockImage;
};

/// Takes the place of a locked room's purchase bar.
class RoomLockedUI : public KZ_UISystem_UIElement {
 public:
  static constexpr const char* ID = "RoomLockedUI";
  static inline Signal<const std::string&> SetLockedText;

  void Describe(Fields& fields) override;
  void SubscribeEvents() override;
  void UnsubscribeEvents() override;
  std::string GetID() const override { return ID; }
  void OnTextLocked(const std::string& words);

  Ref<Text> text;
};
