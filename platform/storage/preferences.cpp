/*
 * Answers lookups from one map in memory, read from disk at its first use. A change goes into the
 * map and then the whole map is written, so the next write that succeeds carries the earlier
 * changes that failed. One flag remembers whether the file lags behind.
 */
#include "platform/storage/preferences.h"

#include <system_error>

#include "platform/base/log.h"
#include "platform/data/fields.h"
#include "platform/storage/files.h"
#include "platform/storage/record_file.h"

namespace {

using Values = std::map<std::string, int>;

constexpr const char* kRecordName = "preferences";

bool unwritten = false;

std::filesystem::path File() { return UserFolder() / "preferences.save"; }

Values ReadValues() {
  // A trial decode: a well-sealed file that it refuses with a `DataError` is moved aside too.
  const auto decodes = [](const std::string&, const DataNode& fields) { ReadValue<Values>(fields); };
  const bool readable = !std::filesystem::exists(File()) || MoveAsideIfDamaged(File(), kRecordName, decodes);
  // A damaged file that was moved aside no longer exists, hence the second look.
  return readable && std::filesystem::exists(File()) ? ReadValue<Values>(ReadRecordFile(File(), kRecordName))
                                                     : Values();
}

Values& Stored() {
  static Values values = ReadValues();
  return values;
}

bool Write() {
  try {
    WriteRecordFile(File(), kRecordName, Codec<Values>::Write(Stored()));
    unwritten = false;
    return true;
  } catch (const std::system_error& error) {
    Log::Warning("{}", error.what());
    // The flag is set before the signal goes out, so a listener whose own write fails does not
    // emit it again.
    if (!std::exchange(unwritten, true)) Preferences::WriteFailed.Emit();
    return false;
  }
}

}  // namespace

int Preferences::GetInt(const std::string& key, int fallback) {
  const auto found = Stored().find(key);
  return found == Stored().end() ? fallback : found->second;
}

void Preferences::SetInt(const std::string& key, int value) {
  Stored()[key] = value;
  Write();
}

void Preferences::DeleteAll() {
  Stored().clear();
  Write();
}

bool Preferences::AllWritten() { return !unwritten; }

bool Preferences::RetryUnsaved() { return !unwritten || Write(); }
