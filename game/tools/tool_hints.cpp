/*
 * Sends the events that show guide hands, instructions and the tool's progress bar; nothing is
 * drawn here. The calls are static, and the only state kept is the ratio last shown and the count
 * of changes to it.
 */
#include "game/tools/tool_hints.h"

#include "framework/events/events.h"
#include "framework/ui/element.h"
#include "game/screens/tool_progress_bar.h"
#include "platform/scene/scene.h"

void GuidesHelper::ShowHand(TypeOfGuide gesture) { KZ_Events_SetGuideEvent::Send(gesture, Vec2(0), 1, true); }

void GuidesHelper::ShowHand(TypeOfGuide gesture, SceneObject& place, const HandPath& path) {
  ShowHand(gesture);
  PointHand(place, path);
}

void GuidesHelper::PointHand(SceneObject& place, const HandPath& path) {
  path.onto ? KZ_Events_PointGuideHandAlongEvent::Send(place, path.onto, path.offset)
            : KZ_Events_PointGuideHandEvent::Send(place);
}

TypeOfGuide GuidesHelper::ShowSwipeOutside(EyeSide eyeSide) {
  const TypeOfGuide swipe = eyeSide == EyeSide::Left ? TypeOfGuide::HandLeftToRight : TypeOfGuide::HandRightToLeft;
  ShowHand(swipe);
  return swipe;
}

void GuidesHelper::ShowInstruction(InstructionType instruction) {
  constexpr float kSeconds = 3;
  KZ_Events_SetInstructionEvent::Send(instruction, nullptr, kSeconds);
}

void GuidesHelper::ShowTapOn(const std::string& buttonId) {
  for (const KZ_UIComponents_UIButton* button : Scene::FindComponents<KZ_UIComponents_UIButton>()) {
    if (button->GetID() != buttonId) continue;
    // A button with the right id but no point to press is passed over, and the search goes on to
    // the next one with that id.
    if (const std::optional<Vec2> place = UiPointer::PressPoint(button->Owner())) {
      KZ_Events_SetGuideEvent::Send(TypeOfGuide::DotsHandTap, *place, 1, false);
      return;
    }
  }
}

void ToolProgress::ShowEmpty() {
  shown_ = 0;
  KZ_Events_ShowUIItemEvent::Send(kId);
  ToolProgressBar::ResetAction.Emit();
}

void ToolProgress::Fill(float ratio, bool done) {
  // At 0.97 a tool that is not done shows 0.9, and one that is done shows 1 whatever its ratio.
  ratio = done ? 1 : std::min(ratio, kMostUnfinished);
  // Only a changed ratio counts, so strokes beyond 0.9 add nothing until the tool is done.
  if (std::exchange(shown_, ratio) != ratio) ++fills;
  KZ_Events_UI_ProgressBarFillEvent::Send(kId, ratio, 0);
}

void ToolProgress::Hide() { KZ_Events_HideUIItemEvent::Send(kId); }
