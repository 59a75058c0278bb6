#pragma once

#include "game/screens/reminder.h"

/// Its image is a line, which it gives the liner's colour.
class EyelinerReferenceReminderUI : public ReferenceReminderUI {
 public:
  void SetRequiredType(const LevelStateData* levelStateData) override;
};

class EyeShadowReferenceReminderUI : public ReferenceReminderUI {
 public:
  void SetRequiredType(const LevelStateData* levelStateData) override;
};

class SmallEyeShadowReferenceReminderUI : public ReferenceReminderUI {
 public:
  void SetRequiredType(const LevelStateData* levelStateData) override;
};

/// Its image takes the lipstick's colour, and `sprite` lays the lipstick's picture over that if it has one.
class LipstickReferenceReminderUI : public ReferenceReminderUI {
 public:
  void Describe(Fields& fields) override;
  void SetRequiredType(const LevelStateData* levelStateData) override;

  Ref<Image> sprite;
};
