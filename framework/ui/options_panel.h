#pragma once

#include "framework/ui/element.h"

class Image;
class Sprite;
class Text;

/// The settings: sound, haptics, and the privacy buttons that suit the player's consent. It keeps no state of its own.
class KZ_UI_OptionsPanel : public KZ_UISystem_UIElement {
 public:
  void Describe(Fields& fields) override;
  void SubscribeEvents() override;
  void UnsubscribeEvents() override;

  /// Opens the panel, or closes it.
  void OnClick();
  void UIButton_Sound();
  void UIButton_Vibration();
  void AppointButtonImages();

  Ref<SceneObject> panel;
  std::shared_ptr<Sprite> soundsOn, soundsOff, vibrationsOn, vibrationsOff;
  Ref<Image> soundsImage, vibrationsImage;  ///< Each has a button on its object.
  Ref<Button> enterButton, exitButton, allScreenExitButton;
  Ref<Button> privacySettingsButton, privacyPolicyButton, termsOfUseButton;
  /// Optional. The speaker beside the sound switch, which is struck through while the sound is off.
  Ref<Image> soundIcon;
  std::shared_ptr<Sprite> soundIconOn, soundIconOff;
  /// Optional. Tells where a page is that no browser could show, until the panel closes.
  Ref<Text> pageNotice;

 private:
  void OnCreate() override;
  void OnStart() override { AppointButtonImages(); }
  void PrivacyAndTerms();
  void TellWhereThePageIs(const std::optional<std::string>& address);
  std::vector<std::pair<Ref<Button>, Action>> ButtonActions();

  Ref<Button> _soundsButton, _vibrationsButton;
};
