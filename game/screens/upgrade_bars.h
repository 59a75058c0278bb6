#pragma once

// The bars on which the player restyles the lash brush, the remover tweezers and the mascara.

#include "game/screens/choose_bar.h"
#include "game/screens/reminder.h"
#include "game/tools/upgrader.h"

template <class OptionButton>
class ToolUpgradeBar : public UiChooseBarControl<typename OptionButton::Option, OptionButton> {};

class BrushUpgradeButton : public UpgradeChooseBarButton<BrushUpgradeType> {
 public:
  void Describe(Fields& fields) override;
  std::string GetEventName() const override { return "BrushUpgradeButton"; }
};

class RemoveTweezerUpgradeButton : public UpgradeChooseBarButton<RemoveTweezerUpgradeType> {
 public:
  void Describe(Fields& fields) override;
  std::string GetEventName() const override { return "RemoverTweezerUpgradeButton"; }
};

/// Dresses its card after the colour.
class MascaraUpgradeButton : public UpgradeChooseBarButton<MascaraUpgradeType> {
 public:
  void Describe(Fields& fields) override;
  void Init(int number) override;
  std::string GetEventName() const override { return "MascaraColorChange"; }
  std::string selectedColor() const { return currentUpgrade->Name(); }

  Ref<SceneObject> glitter;
};

class BrushUpgradeBar : public ToolUpgradeBar<BrushUpgradeButton> {};
class RemoveTweezerUpgradeBar : public ToolUpgradeBar<RemoveTweezerUpgradeButton> {};
class MascaraUpgradeBar : public ToolUpgradeBar<MascaraUpgradeButton> {};

/// Hands the picks on `Bar` to the upgrader of a tool. Put it on that tool, so that it listens only while that shows.
template <class Bar>
class ToolUpgradeReceiver : public ChooseObjectReceiver<Bar> {
 public:
  void Describe(Fields& fields) override { fields.Require("toolBase", toolBase); }
  void OnObjectSelected(typename Bar::Option kind) override { Upgrader().Upgrade(kind); }

  Ref<ToolBase> toolBase;

 protected:
  ToolUpgrader& Upgrader() const { return *Ref(toolBase->Owner().template GetComponentInChildren<ToolUpgrader>()); }
};

class BrushUpgradeReceiver : public ToolUpgradeReceiver<BrushUpgradeBar> {};
class RemoveTweezerUpgradeReceiver : public ToolUpgradeReceiver<RemoveTweezerUpgradeBar> {};

/// Passes over the colour that the wand has already.
class MascaraUpgradeReceiver : public ToolUpgradeReceiver<MascaraUpgradeBar> {
 public:
  void OnObjectSelected(Option kind) override;
};

// These mark a reminder's tick and the row of mascara colours for designers.
class TickIcon : public Component {};
class MascaraUpgradeBarSorter : public Component {};

/// A swatch for each colour that the client accepts, ticked for each eye that is scored as painted with it.
class MascaraReminderUI : public ReferenceReminderUI {
 public:
  void Describe(Fields& fields) override;
  void SetRequiredType(const LevelStateData* levelStateData) override;
  void UpdateRequiredType(const LevelStateData* levelStateData, const UpgradeKind& value) override;

  /// Each is shown through its parent, and has a tick for each eye as its first two children: the left eye's, on the
  /// right as she is seen, and then the right eye's. A level may not list more colours.
  std::vector<Ref<Image>> images;
  std::vector<Ref<Image>> glitters;
  /// Words before the colours, when there are two or more: they are all for each eye.
  Ref<SceneObject> eachEye;

 private:
  const LevelStateData* shownFor_ = nullptr;  ///< Only compared.
};
