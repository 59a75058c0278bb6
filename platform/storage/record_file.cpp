#include "platform/storage/record_file.h"

#include <zlib.h>

#include <nlohmann/json.hpp>

#include "platform/base/log.h"
#include "platform/storage/files.h"

namespace {

using Json = nlohmann::json;

constexpr int kDeepest = 32;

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

void MoveAsideIfDamaged(const std::filesystem::path& file, const std::string& recordName) {
  try {
    ReadRecordFile(file, recordName);
  } catch (const DataError& error) {
    std::filesystem::path aside = file.string() + ".damaged";
    for (int copy = 2; std::filesystem::exists(aside); ++copy)
      aside = fmt::format("{}.damaged-{}", file.string(), copy);
    std::filesystem::rename(file, aside);
    Log::Warning("{}. It is kept as {}, and this record starts afresh.", error.what(), aside.filename().string());
  }
}
