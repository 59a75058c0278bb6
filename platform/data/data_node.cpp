/*
 * Turns YAML text into a DataNode tree and a tree back into text, and gives checked access to the
 * nodes. Parsing copies the content out of yaml-cpp and stamps each node with its line and a
 * shared file name. The accessors check a node's kind and report through Fail, so a wrong value
 * deep in a file ends as a DataError that names its place.
 */
#include "platform/data/data_node.h"

#include <fmt/core.h>
#include <yaml-cpp/yaml.h>

#include <algorithm>

#include "platform/storage/files.h"

class YamlReader {
 public:
  // The nodes share this one string and keep it alive after the reader is gone.
  explicit YamlReader(const std::string& fileName) : file_(std::make_shared<const std::string>(fileName)) {}

  DataNode Read(const YAML::Node& yaml, int line, int depth) const {
    constexpr int kDeepest = 100;  // An alias may name the node that holds it.
    DataNode node;
    node.file_ = file_;
    // yaml-cpp counts lines from 0, while errors count from 1. The place is set before the depth
    // check so that its failure can name it.
    node.line_ = line + 1;
    // The root has depth 0, so depth 100 still reads and 101 fails. Without the limit, an alias to
    // an enclosing node would recurse until the stack ran out.
    if (depth > kDeepest) node.Fail("nested too deeply");
    if (yaml.IsScalar()) {
      node.kind_ = DataNode::Kind::Scalar;
      node.text_ = yaml.Scalar();
    } else if (yaml.IsSequence()) {
      node.kind_ = DataNode::Kind::List;
      for (const YAML::Node& item : yaml) node.items_.push_back(Read(item, item.Mark().line, depth + 1));
    } else if (yaml.IsMap()) {
      node.kind_ = DataNode::Kind::Map;
      for (const auto& pair : yaml) {
        // A value is reported at its key's line: an empty one has no line of its own.
        DataNode value = Read(pair.second, pair.first.Mark().line, depth + 1);
        const std::string& key = pair.first.Scalar();
        if (node.Find(key)) value.Fail(fmt::format("'{}' is given twice", key));
        node.entries_.push_back({key, std::move(value)});
      }
    }
    return node;
  }

 private:
  std::shared_ptr<const std::string> file_;
};

namespace {

bool IsPlain(const DataNode& node) { return node.IsScalar() || node.IsNull(); }

void Emit(const DataNode& node, YAML::Emitter& out) {
  if (node.IsScalar()) {
    out << node.Text();
  } else if (node.IsList()) {
    // A list of nothing but scalars and nulls goes on one line, as does an empty one. The list
    // [[0, 1], [2, 5]] thus becomes a block of two one-line pairs.
    if (std::ranges::all_of(node.Items(), IsPlain)) out << YAML::Flow;
    out << YAML::BeginSeq;
    for (const DataNode& item : node.Items()) Emit(item, out);
    out << YAML::EndSeq;
  } else if (node.IsMap()) {
    if (node.Entries().empty()) out << YAML::Flow;
    out << YAML::BeginMap;
    for (const auto& [key, value] : node.Entries()) {
      out << YAML::Key << key << YAML::Value;
      Emit(value, out);
    }
    out << YAML::EndMap;
  } else {
    out << YAML::Null;
  }
}

}  // namespace

DataNode DataNode::ParseYaml(const std::string& yaml, const std::string& fileName) {
  try {
    // A DataError from Read is not a YAML::Exception, so it passes the handler below with its own
    // place intact.
    return YamlReader(fileName).Read(YAML::Load(yaml), 0, 0);
  } catch (const YAML::Exception& error) {
    throw DataError(fmt::format("{}:{}: {}", fileName, error.mark.line + 1, error.msg));
  }
}

DataNode DataNode::ReadYaml(const std::filesystem::path& file) { return ParseYaml(ReadFile(file), file.string()); }

std::string DataNode::ToYaml() const {
  YAML::Emitter out;
  Emit(*this, out);
  return std::string(out.c_str()) + "\n";
}

const std::string& DataNode::Text() const {
  if (!IsScalar()) Fail("expected a single value");
  return text_;
}

const std::vector<DataNode>& DataNode::Items() const {
  if (!IsList() && !IsNull()) Fail("expected a list");
  return items_;
}

const std::vector<DataNode::Entry>& DataNode::Entries() const {
  if (!IsMap() && !IsNull()) Fail("expected a map of names and values");
  return entries_;
}

const DataNode* DataNode::Find(std::string_view key) const {
  // Entries fails on a scalar or a list, so a null result means just that the key is absent. The
  // pointer leads into entries_, and a later Set that adds a key may invalidate it.
  const auto found = std::ranges::find(Entries(), key, &Entry::key);
  return found == entries_.end() ? nullptr : &found->value;
}

const DataNode& DataNode::Require(std::string_view key) const {
  const DataNode* value = Find(key);
  if (!value) Fail(fmt::format("'{}' is missing", key));
  return *value;
}

void DataNode::Append(DataNode item) {
  // This turns a default node into a list, which the Keyed codec relies on for its pairs.
  kind_ = Kind::List;
  items_.push_back(std::move(item));
}

void DataNode::Set(std::string key, DataNode value) {
  kind_ = Kind::Map;
  if (const auto found = std::ranges::find(entries_, key, &Entry::key); found != entries_.end()) {
    // A replaced key keeps its position, so the written order is that of first insertion.
    found->value = std::move(value);
  } else {
    entries_.push_back({std::move(key), std::move(value)});
  }
}

DataNode DataNode::WithText(std::string text) const {
  DataNode node(std::move(text));
  node.file_ = file_;
  node.line_ = line_;
  return node;
}

void DataNode::Fail(std::string_view problem) const {
  // Nodes built in code have no file_, and their errors carry the problem alone.
  throw DataError(file_ ? fmt::format("{}:{}: {}", *file_, line_, problem) : std::string(problem));
}
