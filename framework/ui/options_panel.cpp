#include "framework/ui/options_panel.h"

#include "framework/services/analytics.h"
#include "framework/services/audio.h"
#include "framework/services/vibration.h"
#include "platform/ui/controls.h"
#include "platform/ui/image.h"

namespace {

void PlayButtonSound() { KZ_Audio_Manager::Instance().PlaySound(Sound::GeneralButton); }

}  // namespace

void KZ_UI_OptionsPanel::Describe(Fields& fields) {
  KZ_UISystem_UIElement::Describe(fields);
  fields.Require("panel", panel);
  fields.Require("soundsOn", soundsOn);
  fields.Require("soundsOff", soundsOff);
  fields.Require("vibrationsOn", vibrationsOn);
  fields.Require("vibrationsOff", vibrationsOff);
  fields.Require("soundsImage", soundsImage);
  fields.Require("vibrationsImage", vibrationsImage);
  fields.Require("enterButton", enterButton);
  fields.Require("exitButton", exitButton);
  fields.Require("allScreenExitButton", allScreenExitButton);
  fields.Require("privacySettingsButton", privacySettingsButton);
  fields.Require("privacyPolicyButton", privacyPolicyButton);
  fields.Require("termsOfUseButton", termsOfUseButton);
}

void KZ_UI_OptionsPanel::OnCreate() {
  _soundsButton = soundsImage->Owner().RequireComponent<Button>();
  _vibrationsButton = vibrationsImage->Owner().RequireComponent<Button>();
  AppointButtonImages();
}

std::vector<std::pair<Ref<Button>, Action>> KZ_UI_OptionsPanel::ButtonActions() {
  const Action toggle(this, &KZ_UI_OptionsPanel::OnClick);
  return {{_soundsButton, {this, &KZ_UI_OptionsPanel::UIButton_Sound}},
          {_vibrationsButton, {this, &KZ_UI_OptionsPanel::UIButton_Vibration}},
          {enterButton, toggle},
          {exitButton, toggle},
          {allScreenExitButton, toggle},
          {privacySettingsButton, {this, [] { KZ_Analytics_Manager::Instance().PrivacySettingsButtonClick(); }}},
          {privacyPolicyButton, {this, [] { KZ_Analytics_Manager::Instance().PrivacyPolicyButtonClick(); }}},
          {termsOfUseButton, {this, [] { KZ_Analytics_Manager::Instance().TermsOfUseButtonClick(); }}}};
}

void KZ_UI_OptionsPanel::SubscribeEvents() {
  KZ_UISystem_UIElement::SubscribeEvents();
  for (const auto& [button, action] : ButtonActions()) button->Clicked.Connect(action);
}

void KZ_UI_OptionsPanel::UnsubscribeEvents() {
  KZ_UISystem_UIElement::UnsubscribeEvents();
  for (const auto& [button, action] : ButtonActions()) button->Clicked.Disconnect(this);
}

void KZ_UI_OptionsPanel::AppointButtonImages() {
  soundsImage->sprite = KZ_Audio_Manager::IsMute() ? soundsOff : soundsOn;
  vibrationsImage->sprite = Vibration::Instance().isHapticsActive ? vibrationsOn : vibrationsOff;
}

void KZ_UI_OptionsPanel::UIButton_Sound() {
  KZ_Audio_Manager::SetIsMute(!KZ_Audio_Manager::IsMute());
  AppointButtonImages();
  PlayButtonSound();
}

void KZ_UI_OptionsPanel::UIButton_Vibration() {
  Vibration::Instance().isHapticsActive = !Vibration::Instance().isHapticsActive;
  Vibration::Apply();
  AppointButtonImages();
  PlayButtonSound();
}

void KZ_UI_OptionsPanel::OnClick() {
  Vibration::Instance().Selection();
  PlayButtonSound();
  panel->SetActive(!panel->IsActive());
  if (panel->IsActive()) PrivacyAndTerms();
}

void KZ_UI_OptionsPanel::PrivacyAndTerms() {
  const bool hasSettings = KZ_Analytics_Manager::Instance().ShouldShowPtivacySettings();
  privacySettingsButton->Owner().SetActive(hasSettings);
  privacyPolicyButton->Owner().SetActive(!hasSettings);
  termsOfUseButton->Owner().SetActive(!hasSettings);
}
