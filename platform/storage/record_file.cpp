#include "platform/storage/record_file.h"

#include <zlib.h>

#include <nlohmann/json.hpp>

#include "platform/base/log.h"
#include "platform/storage/files.h"

namespace {

using Json = nlohmann::json;

constexpr int kDeepest = 32;
constexpr const char* kJournalName = "writes.journal";
constexpr const char* kJournalRecord = "journal";

Json ToJson(const DataNode& node) {
  if (node.IsScalar()) return node.Text();
  Json json = node.IsList() ? Json::array() : node.IsMap() ? Json::object() : Json();
  if (node.IsList()) {
    for (const DataNode& item : node.Items()) json.push_back(ToJson(item));
  } else {
    for (const auto& [key, value] : node.Entries()) json[key] = ToJson(value);
  }
  return json;
}

DataNode FromJson(const Json& json) {
  if (json.is_string()) return DataNode(json.get<std::string>());
  // A file written by hand may hold bare numbers and truths: they read as the text that a save would have written.
  if (json.is_primitive()) return json.is_null() ? DataNode() : DataNode(json.dump());
  DataNode node;
  for (const auto& [key, value] : json.items()) {
    json.is_array() ? node.Append(FromJson(value)) : node.Set(key, FromJson(value));
  }
  return node;
}

Json Seal(const std::string& recordName, Json fields) {
  const std::string content = recordName + fields.dump();
  const auto checksum = crc32_z(0, reinterpret_cast<const Bytef*>(content.data()), content.size());
  return {{"record", recordName}, {"crc32", checksum}, {"fields", std::move(fields)}};
}

}  // namespace

void WriteRecordFile(const std::filesystem::path& file, const std::string& recordName, const DataNode& fields) {
  WriteFileAtomically(file, Seal(recordName, ToJson(fields)).dump());
}

DataNode ReadRecordFile(const std::filesystem::path& file, const std::string& recordName) {
  const auto notTooDeep = [](int depth, Json::parse_event_t, const Json&) { return depth <= kDeepest; };
  const Json json = Json::parse(ReadFile(file), notTooDeep, /*allow_exceptions=*/false);
  const bool sealed = json.contains("fields") && json.contains("record") && json["record"].is_string() &&
                      json == Seal(json["record"], json["fields"]);
  if (!sealed) throw DataError(file.string() + ": the file is damaged");
  if (json["record"] != recordName) throw DataError(file.string() + ": the file holds " + json["record"].dump());
  return FromJson(json["fields"]);
}

bool MoveAsideIfDamaged(const std::filesystem::path& file, const std::string& recordName) {
  try {
    ReadRecordFile(file, recordName);
    return true;
  } catch (const DataError& error) {
    std::filesystem::path aside = file.string() + ".damaged";
    for (int copy = 2; std::filesystem::exists(aside); ++copy)
      aside = fmt::format("{}.damaged-{}", file.string(), copy);
    std::error_code failure;
    std::filesystem::rename(file, aside, failure);
    if (failure) {
      Log::Warning("{}. It cannot be moved aside ({}), so this record starts afresh and replaces it when it is saved.",
                   error.what(), failure.message());
      return false;
    }
    Log::Warning("{}. It is kept as {}, and this record starts afresh.", error.what(), aside.filename().string());
    return true;
  }
}

namespace {

DataNode JournalOf(const std::vector<RecordWrite>& group) {
  DataNode entries(DataNode::Kind::List);
  for (const RecordWrite& write : group) {
    DataNode entry(DataNode::Kind::Map);
    entry.Set("file", DataNode(write.fileName));
    entry.Set("record", DataNode(write.recordName));
    entry.Set("fields", write.fields);
    entries.Append(std::move(entry));
  }
  DataNode journal(DataNode::Kind::Map);
  journal.Set("writes", std::move(entries));
  return journal;
}

std::vector<RecordWrite> GroupOf(const DataNode& journal) {
  std::vector<RecordWrite> group;
  for (const DataNode& entry : journal.Require("writes").Items()) {
    const std::string& file = entry.Require("file").Text();
    if (std::filesystem::path(file).filename() != file) entry.Fail("a journal names only files beside it");
    group.push_back({file, entry.Require("record").Text(), entry.Require("fields")});
  }
  return group;
}

bool TryTo(const auto& write) {
  try {
    write();
    return true;
  } catch (const std::system_error& error) {
    Log::Warning("{}", error.what());
    return false;
  }
}

}  // namespace

GroupWritten WriteRecordFiles(const std::filesystem::path& folder, const std::vector<RecordWrite>& group) {
  const std::filesystem::path journal = folder / kJournalName;
  const bool together = group.size() > 1;
  if (!TryTo([&] { MakeFolder(folder); }) ||
      (together && !TryTo([&] { WriteRecordFile(journal, kJournalRecord, JournalOf(group)); }))) {
    return GroupWritten::Failed;
  }
  bool whole = true;
  for (const RecordWrite& write : group) {
    whole = whole && TryTo([&] { WriteRecordFile(folder / write.fileName, write.recordName, write.fields); });
  }
  if (whole && together) whole = TryTo([&] { RemoveFile(journal); });
  return whole ? GroupWritten::Whole : together ? GroupWritten::Promised : GroupWritten::Failed;
}

std::vector<RecordWrite> FinishInterruptedWrites(const std::filesystem::path& folder) {
  const std::filesystem::path journal = folder / kJournalName;
  TryTo([&] { RemoveUnfinishedWrites(folder); });
  if (!std::filesystem::exists(journal)) return {};
  std::vector<RecordWrite> group;
  try {
    group = GroupOf(ReadRecordFile(journal, kJournalRecord));
  } catch (const DataError& error) {
    // Only a journal that was written whole is ever in place, so this one was not written by the game.
    Log::Warning("{}. The writes it held are dropped.", error.what());
    return TryTo([&] { RemoveFile(journal); }) ? std::vector<RecordWrite>() : group;
  }
  Log::Info("Completing {} saves that the last run left unfinished", group.size());
  return WriteRecordFiles(folder, group) == GroupWritten::Whole ? std::vector<RecordWrite>() : group;
}
