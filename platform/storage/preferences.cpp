#include "platform/storage/preferences.h"

#include "platform/data/fields.h"
#include "platform/storage/files.h"
#include "platform/storage/record_file.h"

namespace {

using Values = std::map<std::string, int>;

constexpr const char* kRecordName = "preferences";

std::filesystem::path File() { return UserFolder() / "preferences.save"; }

Values ReadValues() {
  if (std::filesystem::exists(File())) MoveAsideIfDamaged(File(), kRecordName);
  return std::filesystem::exists(File()) ? ReadValue<Values>(ReadRecordFile(File(), kRecordName)) : Values();
}

Values& Stored() {
  static Values values = ReadValues();
  return values;
}

void Store(Values values) {
  WriteRecordFile(File(), kRecordName, Codec<Values>::Write(values));
  Stored() = std::move(values);
}

}  // namespace

int Preferences::GetInt(const std::string& key, int fallback) {
  const auto found = Stored().find(key);
  return found == Stored().end() ? fallback : found->second;
}

void Preferences::SetInt(const std::string& key, int value) {
  Values values = Stored();
  values[key] = value;
  Store(std::move(values));
}

void Preferences::DeleteAll() { Store({}); }
