#include "platform/publisher/publisher_card.h"

#include "platform/base/clock.h"

void PublisherCard::Describe(Fields& fields) { fields.Add("seconds", seconds); }

void PublisherCard::OnUpdate() {
  if (seconds <= 0) return;
  shownFor_ += Clock::UnscaledDelta();
  if (shownFor_ >= seconds) End(true);
}

void PublisherCard::End(bool answer) {
  Owner().SetActive(false);
  Owner().Destroy();
  std::exchange(done, nullptr)(answer);
}
