#pragma once

#include <filesystem>
#include <string>

#include "platform/data/data_node.h"

// A record file holds one map of fields as JSON, sealed with the record's name and a checksum.

/// Atomic; see `WriteFileAtomically`.
void WriteRecordFile(const std::filesystem::path& file, const std::string& recordName, const DataNode& fields);

/// Throws `DataError` when the file is damaged or holds another record.
DataNode ReadRecordFile(const std::filesystem::path& file, const std::string& recordName);

/// Gives a file that `ReadRecordFile` refuses another name beside it, and says so in the log.
void MoveAsideIfDamaged(const std::filesystem::path& file, const std::string& recordName);
