#pragma once

#include "game/screens/choose_button.h"
#include "platform/base/log.h"
#include "platform/scene/scene.h"

class ChooseBarHelper {
 public:
  /// Showing any bar sets it, and hiding any bar clears it.
  static inline bool isChooseBarEnable = false;
};

/// A row of options, apart from their type.
class UiChooseBarBase : public KZ_UISystem_UIElement {
 public:
  void Describe(Fields& fields) override;
  float Show() override;
  float Hide() override;
  virtual void DisablePresseds() {}

  /// When set, a hand taps on the first option that can be taken, or on the suggested one, from the moment that the
  /// bar has risen until the first pick, and comes back while no option is picked. The row scrolls the suggested
  /// option into sight, and the hand stays on its option while the player scrolls.
  bool pointsAtChoice = false;
  /// A look that the hand points at, when it can be taken: the one that the client asks for.
  UpgradeKind suggestedLook;

  // These two do nothing for a position that has no button.
  void SetLockOff(int position);
  /// Moves the second button to the front of the row.
  void SwitchOptionPosition(int first, int second);

 protected:
  /// Null when there is none.
  virtual ChooseBarButtonBase* ButtonAt(int position) const = 0;
  /// Whether the hand may point at that option rather than at the first that can be taken.
  virtual bool IsSuggested(const ChooseBarButtonBase& button) const;
  static void FeelPick();
  /// Takes the hand away, once an option has been picked.
  void StopPointing();

 private:
  void PointAtChoice();
  /// The suggested option, or else the first that can be taken; scrolled into sight if it must be.
  const ChooseBarButtonBase* OptionToPointAt() const;
  /// Keeps the hand on its option while the row scrolls.
  void OnLateUpdate() override;
  std::string PointingID() const { return std::to_string(Owner().InstanceId()) + "_Pointing"; }

  bool awaitingPick_ = false;
  bool pointing_ = false;
  Ref<SceneObject> pointedAt_;
};

/// Numbers the active buttons below it when it is created, and announces the option of the one that is picked.
template <class OptionType, std::derived_from<ChooseBarButton<OptionType>> OptionButton>
class UiChooseBarControl : public UiChooseBarBase {
 public:
  using Option = OptionType;

  virtual std::vector<Option> GetAllOptions() {
    if (UiChooseOptions.empty()) GatherButtons();
    std::vector<Option> options;
    for (const auto& button : UiChooseOptions) options.push_back(button->GetOption());
    return options;
  }
  void SetOptionData(Option option) {
    for (const auto& button : UiChooseOptions) button->SomeOptionSelecetd();
    OnSetOptioEvent(option);
  }
  void OnSetOptioEvent(Option option) {
    if (!onSetOptioEvent.HasListeners()) return;
    StopPointing();
    FeelPick();
    onSetOptioEvent.Emit(option);
  }

  std::vector<Ref<OptionButton>> UiChooseOptions;
  Signal<Option> onSetOptioEvent;
  /// The option that the hand points at, when it can be taken; as a client asks for one look.
  std::optional<Option> suggestion;

 protected:
  void OnCreate() override {
    GatherButtons();
    for (int number = 0; const auto& button : UiChooseOptions) {
      button->Init(number++);
      button->SetListener({this, &UiChooseBarControl::SetOptionData});
    }
  }

 private:
  ChooseBarButtonBase* ButtonAt(int position) const override {
    return position >= 0 && position < std::ssize(UiChooseOptions) ? UiChooseOptions[position].Get() : nullptr;
  }
  bool IsSuggested(const ChooseBarButtonBase& button) const override {
    if (suggestion) return static_cast<const OptionButton&>(button).GetOption() == *suggestion;
    return UiChooseBarBase::IsSuggested(button);
  }
  void GatherButtons() {
    const std::vector<OptionButton*> found = Owner().template GetComponentsInChildren<OptionButton>();
    UiChooseOptions.assign(found.begin(), found.end());
  }
};

/// Hears the picks on every bar of the class `Bar`, shown or not, while it is enabled.
template <class Bar>
class ChooseObjectReceiver : public Component {
 public:
  using Option = typename Bar::Option;

  virtual void OnObjectSelected(Option) {}

 protected:
  void OnEnable() override { Listen(); }
  /// A receiver that is enabled as its scene loads is there before the bars of the interface's scene.
  void OnStart() override { Listen(); }
  void OnDisable() override {
    for (Bar* bar : Scene::FindComponents<Bar>(Inactive::Include)) bar->onSetOptioEvent.Disconnect(this, kHandler);
  }

 private:
  static constexpr auto kHandler = &ChooseObjectReceiver::OnObjectSelected;

  void Listen() {
    for (Bar* bar : Scene::FindComponents<Bar>(Inactive::Include)) {
      if (!bar->onSetOptioEvent.IsConnected(this, kHandler)) bar->onSetOptioEvent.Connect(this, kHandler);
    }
  }
};

class EyelashUIChooseBarControl : public UiChooseBarControl<int, EyelashChooseBarButton> {};

/// The base of a bar of assets of the class `Kind`.
template <class Kind>
using UpgradeBarOf = UiChooseBarControl<std::shared_ptr<const Kind>, UpgradeChooseBarButton<Kind>>;

class UpgradeChooseBar : public UpgradeBarOf<UpgradeTypeEnum> {};

template <class Kind>
class UpgradeChooseBarReceiver : public ChooseObjectReceiver<UpgradeBarOf<Kind>> {
 public:
  void OnObjectSelected(std::shared_ptr<const Kind> option) override {
    Log::Info("Object selected {}", option->Name());
  }
};

/// Raises a bar into its place when it is enabled, and then lets its buttons be pressed.
class BarAnimation : public Component {
 public:
  void Describe(Fields& fields) override;

  Ref<RectTransform> _rectTransform;
  std::vector<Ref<Button>> _eyelashButtons;

 private:
  void OnEnable() override;
  void EnableButtons();
};
