#pragma once

#include "game/screens/choose_bar.h"
#include "game/treatment/base_state.h"

/// The player tries contact lenses on her, until the okay button.
class VelmoraEyeChangeState : public VelmoraBaseState {
 public:
  /// In `StateHolder::eyeTypes` the natural eyes follow the lenses.
  static constexpr int kFirstNaturalEye = 22;

  void OnExit() override;

 private:
  std::string GetAdLocation() const override { return "EyeContactLensStarted"; }
  void StartState() override;
  int GetDefaultEyeIndex() const;
};

/// Gives both eyes the material that is picked.
class EyeChangeStateChooseObjectReceiver : public ChooseObjectReceiver<EyelashUIChooseBarControl> {
 public:
  void OnObjectSelected(int option) override;
};

/// On the bar: puts her own eyes first, and opens them.
class EyeChangeStateDefaultEye : public Component {
 public:
  void Describe(Fields& fields) override { fields.Require("defaultEyes", defaultEyes); }

  std::vector<Ref<EyelashChooseBarButton>> defaultEyes;  ///< In the order of the natural eyes.

 private:
  void OnStart() override;
};
