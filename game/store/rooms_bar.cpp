/*
 * Shows the name, position and lock of the room in view, and the words that stand in for a locked
 * room's purchase bar. Both elements are fed through static signals that Room emits, so the sender
 * needs no reference to them, and each hears its signal only between SubscribeEvents and
 * UnsubscribeEvents.
 */
#include "game/store/rooms_bar.h"

#include "platform/ui/image.h"
#include "platform/ui/text.h"

void StoreRoomsBar::Describe(Fields& fields) {
  KZ_UISystem_UIElement::Describe(fields);
  fields.Add("roomsDots", roomsDots);
  fields.Require("roomNameLabel", roomNameLabel);
  fields.Require("lockImage", lockImage);
}

void StoreRoomsBar::SubscribeEvents() {
  KZ_UISystem_UIElement::SubscribeEvents();
  SetData.Connect(this, &StoreRoomsBar::Set);
}

void StoreRoomsBar::UnsubscribeEvents() {
  KZ_UISystem_UIElement::UnsubscribeEvents();
  SetData.Disconnect(this);
}

void StoreRoomsBar::Set(const StoreRoomUIData& room) {
  for (int i = 0; i < std::ssize(roomsDots); ++i) {
    // Each dot is set every time, which also clears the one for the room just left.
    roomsDots[i]->SetDot(i == room.roomIndex ? UiDotBarStep::Finish : UiDotBarStep::NotStarted);
  }
  roomNameLabel->text = room.roomName;
  lockImage->Owner().SetActive(room.isLocked);
}

void RoomLockedUI::Describe(Fields& fields) {
  KZ_UISystem_UIElement::Describe(fields);
  fields.Require("text", text);
}

void RoomLockedUI::SubscribeEvents() {
  KZ_UISystem_UIElement::SubscribeEvents();
  SetLockedText.Connect(this, &RoomLockedUI::OnTextLocked);
}

void RoomLockedUI::UnsubscribeEvents() {
  KZ_UISystem_UIElement::UnsubscribeEvents();
  SetLockedText.Disconnect(this);
}

void RoomLockedUI::OnTextLocked(const std::string& words) { text->text = words; }
