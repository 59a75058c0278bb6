#pragma once

// Writing YAML that people go on editing by hand.

#include <optional>
#include <span>

#include "platform/data/data_node.h"

/// The keys that lead from the top of a file to one of its values.
using KeyPath = std::vector<std::string>;

/// The map as a person would lay it out: a record on one line where it fits, and a list of records one below another.
std::string TidyYaml(const DataNode& map);

/// Equal but for where and how they were written.
bool IsSameData(const DataNode& a, const DataNode& b);
/// Nothing when a key is missing on the way.
DataNode ValueAt(const DataNode& root, std::span<const std::string> path);
DataNode WithValueAt(DataNode root, std::span<const std::string> path, const DataNode& value);

/// `yaml` with another value at `path`, and the layout and comments of all around it kept. None when that cannot be
/// done, as when an alias depends on the old value.
std::optional<std::string> ReplaceInYaml(const std::string& yaml, const KeyPath& path, const DataNode& value);
