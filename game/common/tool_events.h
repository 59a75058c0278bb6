#pragma once

#include "game/common/tool_type.h"
#include "game/common/upgrade_kinds.h"
#include "platform/base/callback.h"

/// A finger has taken hold of a tool, or let go; with whether the tool is activated.
class ToolStaticEvents {
 public:
  static inline Signal<ToolType, bool> ToolStartedControl;
  static inline Signal<ToolType, bool> ToolStoppedControl;
};

/// What tools and steps ask of the bars and reminders.
class UIEvents {
 public:
  static inline Signal<ToolType> ShowUpgradeBar;
  static inline Signal<ToolType> HideUpgradeBar;
  static inline Signal<ToolType> ShowReminderUI;
  static inline Signal<ToolType> HideReminderUI;
  static inline Signal<ToolType, const UpgradeKind&> UpdateReminderUI;
};
