/*
 * Ends a card once, by a button or when its time is up, and passes the answer to `done`.
 */
#include "platform/publisher/publisher_card.h"

#include "platform/base/clock.h"
#include "platform/ui/controls.h"
#include "platform/ui/image.h"

void PublisherCard::Describe(Fields& fields) {
  fields.Add("seconds", seconds);
  fields.Add("progress", progress);
  fields.Add("yes", yes);
  fields.Add("no", no);
}

void PublisherCard::OnCreate() {
  if (yes) yes->Clicked.Connect(this, [this] { End(true); });
  if (no) no->Clicked.Connect(this, [this] { End(false); });
}

void PublisherCard::OnUpdate() {
  if (seconds <= 0) return;
  shownFor_ += Clock::UnscaledDelta();
  if (progress) progress->fillAmount = shownFor_ / seconds;
  if (shownFor_ >= seconds) End(true);
}

// The object is switched off before `done` runs, so a callback may show the next rewarded video at
// once: ShowRewarded turns away only while its card is active. `done` is emptied before it is
// called.
void PublisherCard::End(bool answer) {
  Owner().SetActive(false);
  Owner().Destroy();
  std::exchange(done, nullptr)(answer);
}
