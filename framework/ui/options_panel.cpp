/*
 * Connects the settings buttons to the audio, vibration and analytics services and redraws the
 * icons from what those services report. One table, ButtonActions, serves both subscribing and
 * unsubscribing, and it needs the two buttons that OnCreate looks up, so OnCreate has to run
 * first. Opening the panel chooses which privacy buttons show, and the policy and terms buttons
 * may lead to a notice with the page's address.
 */
#include "framework/ui/options_panel.h"

#include <fmt/core.h>

#include "framework/services/analytics.h"
#include "framework/services/audio.h"
#include "framework/services/vibration.h"
#include "platform/ui/controls.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace {

void PlayButtonSound() { KZ_Audio_Manager::Instance().PlaySound(Sound::GeneralButton); }

constexpr std::string_view kPageNotice = "No browser could open this page. You will find it at\n{}\n{}";

/// The address with a line break after its last slash: a text breaks only at blanks, and an address has none.
std::pair<std::string_view, std::string_view> FolderAndName(std::string_view address) {
  const size_t slash = address.rfind('/');
  return slash == address.npos ? std::pair(std::string_view(), address)
                               : std::pair(address.substr(0, slash + 1), address.substr(slash + 1));
}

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
  fields.Add("soundIcon", soundIcon);
  fields.Add("soundIconOn", soundIconOn);
  fields.Add("soundIconOff", soundIconOff);
  fields.Add("pageNotice", pageNotice);
}

void KZ_UI_OptionsPanel::OnCreate() {
  _soundsButton = soundsImage->Owner().RequireComponent<Button>();
  _vibrationsButton = vibrationsImage->Owner().RequireComponent<Button>();
  AppointButtonImages();
}

// A button added here is connected and disconnected without further changes. The three toggle
// entries share one action, so any of them opens a closed panel and closes an open one.
std::vector<std::pair<Ref<Button>, Action>> KZ_UI_OptionsPanel::ButtonActions() {
  const Action toggle(this, &KZ_UI_OptionsPanel::OnClick);
  return {{_soundsButton, {this, &KZ_UI_OptionsPanel::UIButton_Sound}},
          {_vibrationsButton, {this, &KZ_UI_OptionsPanel::UIButton_Vibration}},
          {enterButton, toggle},
          {exitButton, toggle},
          {allScreenExitButton, toggle},
          {privacySettingsButton, {this, [] { KZ_Analytics_Manager::Instance().PrivacySettingsButtonClick(); }}},
          {privacyPolicyButton,
           {this, [this] { TellWhereThePageIs(KZ_Analytics_Manager::Instance().PrivacyPolicyButtonClick()); }}},
          {termsOfUseButton,
           {this, [this] { TellWhereThePageIs(KZ_Analytics_Manager::Instance().TermsOfUseButtonClick()); }}}};
}

void KZ_UI_OptionsPanel::SubscribeEvents() {
  KZ_UISystem_UIElement::SubscribeEvents();
  for (const auto& [button, action] : ButtonActions()) button->Clicked.Connect(action);
}

void KZ_UI_OptionsPanel::UnsubscribeEvents() {
  KZ_UISystem_UIElement::UnsubscribeEvents();
  // Disconnects by owner, so the actions built anew for this call need not match the connected
  // ones.
  for (const auto& [button, action] : ButtonActions()) button->Clicked.Disconnect(this);
}

void KZ_UI_OptionsPanel::AppointButtonImages() {
  // The audio service reports mute and the vibration service reports active, so the "off" sprite
  // comes first here and last for vibration.
  soundsImage->sprite = KZ_Audio_Manager::IsMute() ? soundsOff : soundsOn;
  if (soundIcon) soundIcon->sprite = KZ_Audio_Manager::IsMute() ? soundIconOff : soundIconOn;
  vibrationsImage->sprite = Vibration::Instance().isHapticsActive ? vibrationsOn : vibrationsOff;
}

void KZ_UI_OptionsPanel::UIButton_Sound() {
  KZ_Audio_Manager::SetIsMute(!KZ_Audio_Manager::IsMute());
  AppointButtonImages();
  // Comes after the change of mute, so the click is requested under the new setting.
  PlayButtonSound();
}

void KZ_UI_OptionsPanel::UIButton_Vibration() {
  Vibration::Instance().isHapticsActive = !Vibration::Instance().isHapticsActive;
  // Must follow the flip of the flag, so that the new value is the one applied.
  Vibration::Apply();
  AppointButtonImages();
  PlayButtonSound();
}

void KZ_UI_OptionsPanel::OnClick() {
  Vibration::Instance().Selection();
  PlayButtonSound();
  panel->SetActive(!panel->IsActive());
  // Read after the switch, so this runs on opening and not on closing.
  if (panel->IsActive()) PrivacyAndTerms();
}

void KZ_UI_OptionsPanel::TellWhereThePageIs(const std::optional<std::string>& address) {
  if (!pageNotice) return;
  // No address hides the notice, so a page that did open also clears what an earlier failure left
  // there.
  pageNotice->Owner().SetActive(address.has_value());
  if (!address) return;
  const auto [folder, name] = FolderAndName(*address);
  pageNotice->text = fmt::format(kPageNotice, folder, name);
}

void KZ_UI_OptionsPanel::PrivacyAndTerms() {
  // Removes a notice left from the last time the panel was open.
  TellWhereThePageIs(std::nullopt);
  const bool hasSettings = KZ_Analytics_Manager::Instance().ShouldShowPtivacySettings();
  privacySettingsButton->Owner().SetActive(hasSettings);
  // The settings button and the policy and terms pair exclude each other: exactly one of the two
  // sets is switched on.
  privacyPolicyButton->Owner().SetActive(!hasSettings);
  termsOfUseButton->Owner().SetActive(!hasSettings);
}
