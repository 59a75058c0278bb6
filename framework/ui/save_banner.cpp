/*
 * Fades a message in and out when a save or a preferences write fails, or when an unsaved purchase
 * is undone. The signals connected at creation lead to `Show` and, for failures, also to
 * `RetryLater`, which arms itself again until `RetryUnsaved` reports success.
 */
#include "framework/ui/save_banner.h"

#include "framework/core/save_store.h"
#include "platform/base/log.h"
#include "platform/storage/preferences.h"
#include "platform/tween/tween.h"
#include "platform/ui/canvas.h"
#include "platform/ui/text.h"

namespace {

using Saves = KZ_SavingSystem_SavingManager;

constexpr float kFadeSeconds = 0.3f;
constexpr std::string_view kFadeId = "SaveBannerFade";

}  // namespace

void SaveBanner::Describe(Fields& fields) {
  Component::Describe(fields);
  fields.Require("group", group);
  fields.Require("label", label);
  fields.Add("showSeconds", showSeconds);
  fields.Add("retrySeconds", retrySeconds);
}

void SaveBanner::OnCreate() {
  group->alpha = 0;
  const Action cannotSave = {this, [this] {
                               Show(kCannotSave);
                               RetryLater();
                             }};
  Saves::SavingFailed.Connect(cannotSave);
  Preferences::WriteFailed.Connect(cannotSave);
  KZ_SavingSystem_SaveTogether::Forgotten.Connect(this, [this] { Show(kPurchaseUndone); });
  // Saves that the last run left unfinished and that cannot be written yet.
  if (!Saves::CanSave()) cannotSave();
}

void SaveBanner::Show(const char* message) {
  Log::Info("Banner: {}", message);
  label->text = message;
  // Both fades share one id, so this also cancels the fade-out still pending for an earlier
  // message, which would otherwise hide the new one early.
  Tweens::Kill(kFadeId);
  TweenTo(this, group->alpha, 1.f, kFadeSeconds).SetId(std::string(kFadeId)).SetUnscaled();
  // The delay counts from now, not from the end of the fade-in: with 4 seconds, the banner is gone
  // at about 4.3.
  TweenTo(this, group->alpha, 0.f, kFadeSeconds).SetDelay(showSeconds).SetId(std::string(kFadeId)).SetUnscaled();
}

void SaveBanner::RetryLater() {
  Tween::Delay(this, retrySeconds,
               {this,
                [this] {
                  if (!Saves::RetryUnsaved()) RetryLater();
                }})
      .SetUnscaled();
}
