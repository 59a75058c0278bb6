/*
 * Switches face guides by id, from a list gathered once at creation; several guides may share an
 * id and then act together.
 */
#include "game/character/face_guides.h"

void CharacterFaceGuideController::OnCreate() {
  // Hiding a guide deactivates its object, so a search without inactive ones would miss guides
  // that start hidden.
  const auto found = Owner().GetComponentsInChildren<CharacterFaceGuide>(Inactive::Include);
  guides.assign(found.begin(), found.end());
}

void CharacterFaceGuideController::ShowGuide(const std::string& guideId, bool hideOthers) {
  for (const Ref<CharacterFaceGuide>& guide : guides) {
    if (guide->guideId == guideId) {
      guide->Show();
    } else if (hideOthers) {
      guide->Hide();
    }
  }
}

void CharacterFaceGuideController::HideGuide(const std::string& guideId) {
  for (const Ref<CharacterFaceGuide>& guide : guides) {
    if (guide->guideId == guideId) guide->Hide();
  }
}
