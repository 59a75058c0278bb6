/*
 * Keeps the one publisher in use and makes the local one when first asked, if none is there.
 */
#include "platform/publisher/publisher.h"

#include <fmt/core.h>

#include "platform/publisher/local_publisher.h"

namespace {
std::unique_ptr<Publisher> current;
}

std::string ParametersText(const EventParameters& parameters) {
  std::string text;
  for (const EventParameter& parameter : parameters) {
    std::visit([&](const auto& value) { text += fmt::format("{} : {} ", parameter.key, value); }, parameter.value);
  }
  return text;
}

Publisher& Publisher::Current() {
  if (!current) current = std::make_unique<LocalPublisher>(LocalPublisherSettings::Shipped());
  return *current;
}

// Destroys the previous publisher, so references from Current must not be kept across this. Null
// brings the local one back at the next Current.
void Publisher::Use(std::unique_ptr<Publisher> publisher) { current = std::move(publisher); }
