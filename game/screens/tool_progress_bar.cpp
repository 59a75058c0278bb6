/*
 * Copies the bar's ratio into a static value at each update, where other code can read it without
 * finding the bar.
 */
#include "game/screens/tool_progress_bar.h"

void ToolProgressBar::SubscribeEvents() {
  KZ_UIComponents_ProgressBar::SubscribeEvents();
  ResetAction.Connect(this, &ToolProgressBar::OnReset);
}

void ToolProgressBar::UnsubscribeEvents() {
  KZ_UIComponents_ProgressBar::UnsubscribeEvents();
  ResetAction.Disconnect(this);
}

void ToolProgressBar::OnUpdate() {
  KZ_UIComponents_ProgressBar::OnUpdate();
  CurrentProgress = GetRatio();
}

void ToolProgressBar::OnReset() {
  fillData.at(0).SetDirectly(0);
  // Publishes the emptied value now, not at the next update.
  OnUpdate();
}
