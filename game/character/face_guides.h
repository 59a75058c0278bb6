#pragma once

#include "platform/scene/component.h"

/// An outline on the face that shows where a make-up tool belongs.
class CharacterFaceGuide : public Component {
 public:
  void Describe(Fields& fields) override { fields.Require("guideId", guideId); }
  void Show() { Owner().SetActive(true); }
  void Hide() { Owner().SetActive(false); }

  std::string guideId;
};

/// Shows and hides, by id, the guides that lay below it when it was created.
class CharacterFaceGuideController : public Component {
 public:
  void ShowGuide(const std::string& guideId, bool hideOthers);
  void HideGuide(const std::string& guideId);

 private:
  void OnCreate() override;

  std::vector<Ref<CharacterFaceGuide>> guides;
};
