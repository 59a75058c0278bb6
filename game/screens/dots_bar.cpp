/*
 * Clones a prefab into a row of dots and paints them. SetStep works on one current dot, while
 * SetTheCurrentStep paints a run from the start and leaves `index` alone.
 */
#include "game/screens/dots_bar.h"

#include "platform/base/log.h"

void UiDotsBarElement::Describe(Fields& fields) {
  KZ_UISystem_UIElement::Describe(fields);
  fields.Require("half", half);
  fields.Require("full", full);
}

// NotStarted matches neither comparison, so it switches both pictures off.
void UiDotsBarElement::SetDot(UiDotBarStep step) {
  half->SetActive(step == UiDotBarStep::InProgress);
  full->SetActive(step == UiDotBarStep::Finish);
}

void UiDotsBarControl::Describe(Fields& fields) {
  KZ_UISystem_UIElement::Describe(fields);
  fields.Require("DotsHolder", DotsHolder);
  fields.Require("DotPrefab", DotPrefab);
  fields.Add("firstSiblingIndex", firstSiblingIndex);
}

void UiDotsBarControl::InitTheDotsBar(int count) {
  for (int i = 0; i < count; ++i) {
    SceneObject& dot = DotPrefab->Clone(DotsHolder.Get());
    dot.SetActive(true);
    // With an offset of 1, three dots take places 1, 2 and 3 and leave place 0 to another child.
    dot.SetSiblingIndex(i + firstSiblingIndex);
    uiDotsBarElements.push_back(dot.RequireComponent<UiDotsBarElement>());
  }
}

void UiDotsBarControl::RemoveDots() {
  for (const auto& dot : std::exchange(uiDotsBarElements, {})) dot->Owner().DestroyImmediately();
  index = 0;
}

void UiDotsBarControl::SetStep(UiDotBarStep step) {
  if (!CheckDot(index)) return;
  uiDotsBarElements.at(index)->SetDot(step);
  // Finishing the last of five dots leaves `index` at 5, where a further SetStep only logs an
  // error.
  if (step == UiDotBarStep::Finish) ++index;
}

void UiDotsBarControl::SetTheCurrentStep(int count) {
  // `count` must not exceed the number of dots, or at() throws. Zero or less paints nothing.
  for (int i = 0; i < count; ++i) uiDotsBarElements.at(i)->SetDot(UiDotBarStep::Finish);
}

bool UiDotsBarControl::CheckDot(int dot) const {
  const bool exists = dot < std::ssize(uiDotsBarElements);
  if (!exists) Log::Error("index >= uiDotsBarElements.Count");
  return exists;
}
