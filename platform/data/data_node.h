#pragma once

#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

/// A fault in a scene, asset or save file. The text begins with the file, and the line where there is one.
class DataError : public std::runtime_error {
 public:
  using runtime_error::runtime_error;
};

/// A value of a data file: nothing, a scalar, a list or an ordered map. It remembers where it was written.
class DataNode {
 public:
  enum class Kind { Null, Scalar, List, Map };
  struct Entry;

  DataNode() = default;
  explicit DataNode(Kind kind) : kind_(kind) {}
  explicit DataNode(std::string text) : kind_(Kind::Scalar), text_(std::move(text)) {}

  /// Throw `DataError`. `fileName` is what errors call the text.
  static DataNode ParseYaml(const std::string& yaml, const std::string& fileName);
  static DataNode ReadYaml(const std::filesystem::path& file);
  std::string ToYaml() const;

  bool IsNull() const { return kind_ == Kind::Null; }
  bool IsScalar() const { return kind_ == Kind::Scalar; }
  bool IsList() const { return kind_ == Kind::List; }
  bool IsMap() const { return kind_ == Kind::Map; }

  // These fail on a node of another kind, but nothing counts as an empty list or map.
  const std::string& Text() const;
  const std::vector<DataNode>& Items() const;
  const std::vector<Entry>& Entries() const;
  /// Null when the map lacks `key`.
  const DataNode* Find(std::string_view key) const;
  const DataNode& Require(std::string_view key) const;

  void Append(DataNode item);
  /// Replaces the key's value, or adds the key at the end.
  void Set(std::string key, DataNode value);

  /// A scalar that errors report at this node's place.
  DataNode WithText(std::string text) const;
  /// Throws a `DataError` that points at this node.
  [[noreturn]] void Fail(std::string_view problem) const;

 private:
  friend class YamlReader;

  Kind kind_ = Kind::Null;
  int line_ = 0;
  std::shared_ptr<const std::string> file_;
  std::string text_;
  std::vector<DataNode> items_;
  std::vector<Entry> entries_;
};

struct DataNode::Entry {
  std::string key;
  DataNode value;
};
