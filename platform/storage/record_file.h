#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "platform/data/data_node.h"

// A record file holds one map of fields as JSON, sealed with the record's name and a checksum.

/// Atomic; see `WriteFileAtomically`.
void WriteRecordFile(const std::filesystem::path& file, const std::string& recordName, const DataNode& fields);

/// Throws `DataError` when the file is damaged or holds another record, and `std::system_error` when it cannot be read.
DataNode ReadRecordFile(const std::filesystem::path& file, const std::string& recordName);

/// Throws `DataError` when a record's fields are not what its owner can take. Empty: it takes any.
using RecordCheck = std::function<void(const std::string& recordName, const DataNode& fields)>;

/// Gives a file that `ReadRecordFile` or `check` refuses, or that cannot be read at all (a folder in its place),
/// another name beside it, and says so in the log. False when such a file cannot be moved (its folder cannot be
/// written): it stays, and is to be taken as missing.
bool MoveAsideIfDamaged(const std::filesystem::path& file, const std::string& recordName,
                        const RecordCheck& check = nullptr);

/// One record file of a group that is written together.
struct RecordWrite {
  std::string fileName;  ///< Within the group's folder.
  std::string recordName;
  DataNode fields;
};

enum class GroupWritten {
  Whole,     ///< Every file holds its new record.
  Promised,  ///< The journal holds them all, so they will be whole by the next start, but some files are not yet.
  Failed,    ///< Nothing changed.
};

/// Writes a group of record files in `folder`, which it makes if need be, so that a crash or a power cut at any moment
/// changes all of them or none: a group of more than one goes first into a journal beside them, which
/// `FinishInterruptedWrites` completes. A write that fails is logged as a warning, never thrown.
GroupWritten WriteRecordFiles(const std::filesystem::path& folder, const std::vector<RecordWrite>& group);

/// Completes the group whose writing a crash interrupted, if any, and clears away what interrupted writes left. A
/// journal that cannot be read, or that holds a record which `check` refuses, is moved aside as damaged files are, and
/// nothing of it is written. Gives back what it could not write, whose journal stays; nothing when all is well.
std::vector<RecordWrite> FinishInterruptedWrites(const std::filesystem::path& folder,
                                                 const RecordCheck& check = nullptr);
