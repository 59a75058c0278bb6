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

namespace {

constexpr const char* kStartsAfresh = "this record starts afresh";
constexpr const char* kStartsAfreshInPlace = "this record starts afresh and replaces it when it is saved";
constexpr const char* kDropped = "the writes it held are dropped";

bool Exists(const std::filesystem::path& file) {
  std::error_code unknown;
  return std::filesystem::symlink_status(file, unknown).type() != std::filesystem::file_type::not_found;
}

/// Moves a damaged file, or whatever is in its place, out of the way, and keeps it for whoever wants to see what went
/// wrong. False when it stays. `then` and `otherwise` say what follows for the game.
bool MoveAside(const std::filesystem::path& file, std::string_view problem, std::string_view then,
               std::string_view otherwise) {
  std::filesystem::path aside = file.string() + ".damaged";
  for (int copy = 2; Exists(aside); ++copy) aside = fmt::format("{}.damaged-{}", file.string(), copy);
  try {
    RenameFile(file, aside);
  } catch (const std::system_error& failure) {
    // When only the folder's sync failed, the file is aside for this run, and is moved again after a power cut.
    if (Exists(file)) {
      Log::Warning("{}. It cannot be moved aside ({}), so {}.", problem, failure.code().message(), otherwise);
      return false;
    }
  }
  Log::Warning("{}. It is kept as {}, and {}.", problem, aside.filename().string(), then);
  return true;
}

/// What is wrong with a file that `read` reads, if anything.
std::optional<std::string> ProblemOf(const std::function<void()>& read) {
  try {
    read();
    return std::nullopt;
  } catch (const DataError& error) {
    return error.what();
  } catch (const std::system_error& error) {
    return error.what();
  }
}

}  // namespace

bool MoveAsideIfDamaged(const std::filesystem::path& file, const std::string& recordName, const RecordCheck& check) {
  const std::optional<std::string> problem = ProblemOf([&] {
    const DataNode fields = ReadRecordFile(file, recordName);
    if (check) check(recordName, fields);
  });
  return !problem || MoveAside(file, *problem, kStartsAfresh, kStartsAfreshInPlace);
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

/// Whether `write` left its file in place, though perhaps not lastingly.
bool InPlace(const auto& write) {
  return TryTo([&] {
    try {
      write();
    } catch (const UnsyncedWrite& error) {
      Log::Warning("{}", error.what());
    }
  });
}

}  // namespace

GroupWritten WriteRecordFiles(const std::filesystem::path& folder, const std::vector<RecordWrite>& group) {
  const std::filesystem::path journal = folder / kJournalName;
  const bool together = group.size() > 1;
  if (!TryTo([&] { MakeFolder(folder); })) return GroupWritten::Failed;
  // A journal in place, even one that a power cut could still take back, is completed by the next start: so the group
  // goes on, rather than have a purchase in it undone now and done then.
  if (together && !InPlace([&] { WriteRecordFile(journal, kJournalRecord, JournalOf(group)); })) {
    return GroupWritten::Failed;
  }
  bool whole = true;
  for (const RecordWrite& write : group) {
    whole = whole && TryTo([&] { WriteRecordFile(folder / write.fileName, write.recordName, write.fields); });
  }
  if (whole && together) whole = TryTo([&] { RemoveFile(journal); });
  return whole ? GroupWritten::Whole : together ? GroupWritten::Promised : GroupWritten::Failed;
}

std::vector<RecordWrite> FinishInterruptedWrites(const std::filesystem::path& folder, const RecordCheck& check) {
  const std::filesystem::path journal = folder / kJournalName;
  TryTo([&] { RemoveUnfinishedWrites(folder); });
  if (!Exists(journal)) return {};
  std::vector<RecordWrite> group;
  const std::optional<std::string> problem = ProblemOf([&] {
    group = GroupOf(ReadRecordFile(journal, kJournalRecord));
    if (check) {
      for (const RecordWrite& write : group) check(write.recordName, write.fields);
    }
  });
  if (problem) {
    // Only a journal that was written whole, of records that the game made, is ever in place: the game did not write
    // this one, and what it would write could be worse than what the files hold.
    MoveAside(journal, *problem, kDropped, kDropped);
    return {};
  }
  Log::Info("Completing {} saves that the last run left unfinished", group.size());
  return WriteRecordFiles(folder, group) == GroupWritten::Whole ? std::vector<RecordWrite>() : group;
}
