/*
 * Lays data out as YAML for hand editing, and swaps one value inside existing text. `Block` does
 * the layout for both jobs, asking `StaysOnLine` at each value whether to use `OnOneLine` or go a
 * level deeper. `ReplaceInYaml` finds the lines to swap through `LinesOfEntry`, by indent and key
 * text alone, so it parses its result and compares that with the wanted data before returning it.
 */
#include "tools/yaml_text.h"

#include <fmt/format.h>

#include <algorithm>
#include <sstream>

namespace {

constexpr size_t kLineLength = 120;
constexpr size_t kIndent = 2;

// Writes the value as the only item of a list, so that it is quoted as it must be between
// brackets, then cuts the brackets off. Searching for the last `]` keeps one inside the value.
std::string Quoted(const DataNode& plain) {
  DataNode list;
  list.Append(plain);
  const std::string bracketed = list.ToYaml();
  return bracketed.substr(1, bracketed.rfind(']') - 1);
}

std::string OnOneLine(const DataNode& node) {
  std::vector<std::string> parts;
  if (node.IsList()) {
    for (const DataNode& item : node.Items()) parts.push_back(OnOneLine(item));
    return fmt::format("[{}]", fmt::join(parts, ", "));
  }
  if (!node.IsMap()) return Quoted(node);
  for (const auto& [key, value] : node.Entries()) parts.push_back(Quoted(DataNode(key)) + ": " + OnOneLine(value));
  return fmt::format("{{{}}}", fmt::join(parts, ", "));
}

bool HoldsListOfRecords(const DataNode& node) {
  if (node.IsList()) return std::ranges::any_of(node.Items(), &DataNode::IsMap);
  return node.IsMap() && std::ranges::any_of(node.Entries(), HoldsListOfRecords, &DataNode::Entry::value);
}

/// Whether `node` goes on the line of its key or dash, from `column` on.
bool StaysOnLine(const DataNode& node, size_t column) {
  // An empty list or map must stay, as `Block` gives no text for it. Otherwise length decides:
  // after `  a:` a value starts at column 5 and may take 115 characters.
  const bool hasParts = node.IsList() ? !node.Items().empty() : node.IsMap() && !node.Entries().empty();
  return !hasParts || (!HoldsListOfRecords(node) && column + OnOneLine(node).size() <= kLineLength);
}

std::string Block(const DataNode& node, size_t indent) {
  const std::string margin(indent, ' ');
  std::string text;
  if (node.IsList()) {
    const size_t column = indent + kIndent;
    for (const DataNode& item : node.Items()) {
      // `Block` indents its first line too; cutting `column` characters puts that line's key right
      // behind the dash.
      text += margin + "- " + (StaysOnLine(item, column) ? OnOneLine(item) + "\n" : Block(item, column).substr(column));
    }
    return text;
  }
  for (const auto& [key, value] : node.Entries()) {
    const std::string head = margin + Quoted(DataNode(key)) + ":";
    text += head + (StaysOnLine(value, head.size() + 1) ? " " + OnOneLine(value) + "\n"
                                                        : "\n" + Block(value, indent + kIndent));
  }
  return text;
}

using Lines = std::span<const std::string>;

size_t IndentOf(const std::string& line) { return line.find_first_not_of(' '); }
bool HasData(const std::string& line) { return IndentOf(line) != line.npos && line[IndentOf(line)] != '#'; }

/// The lines that the entry `key` takes in the block map `map`; none when no line begins with it.
Lines LinesOfEntry(Lines map, const std::string& key) {
  const auto top = std::ranges::find_if(map, HasData);
  if (top == map.end()) return {};
  const size_t indent = IndentOf(*top);
  const std::string head = std::string(indent, ' ') + key + ":";
  const auto first = std::ranges::find_if(map, [&](const std::string& line) { return line.starts_with(head); });
  if (first == map.end()) return {};
  auto last = first;
  for (auto line = first + 1; line != map.end(); ++line) {
    if (!HasData(*line)) continue;
    // A list's dashes may stand at the indent of its key, so a dash there does not end the entry.
    // `last` moves on lines with data only, which leaves comments above the next key out of the
    // entry.
    if (IndentOf(*line) <= indent && (*line)[IndentOf(*line)] != '-') break;
    last = line;
  }
  return {first, last + 1};
}

std::string Joined(Lines lines) {
  std::string text;
  for (const std::string& line : lines) text += line + "\n";
  return text;
}

}  // namespace

std::string TidyYaml(const DataNode& map) { return Block(map, 0); }

bool IsSameData(const DataNode& a, const DataNode& b) { return a.ToYaml() == b.ToYaml(); }

DataNode ValueAt(const DataNode& root, std::span<const std::string> path) {
  if (path.empty()) return root;
  const DataNode* inner = root.Find(path.front());
  return inner ? ValueAt(*inner, path.subspan(1)) : DataNode();
}

DataNode WithValueAt(DataNode root, std::span<const std::string> path, const DataNode& value) {
  if (path.empty()) return value;
  root.Set(path.front(), WithValueAt(ValueAt(root, path.first(1)), path.subspan(1), value));
  return root;
}

std::optional<std::string> ReplaceInYaml(const std::string& yaml, const KeyPath& path, const DataNode& value) {
  const DataNode wanted = WithValueAt(DataNode::ParseYaml(yaml, ""), path, value);
  std::vector<std::string> lines;
  std::istringstream stream(yaml);
  for (std::string line; std::getline(stream, line);) lines.push_back(line);

  // Down to the innermost entry on the way that has lines of its own.
  Lines map = lines;
  Lines old;
  size_t depth = 0;
  // For the path a, b and the line `a: {b: 1}` this stops at depth 1, and all of `a` is written
  // anew.
  for (; depth < path.size() && !LinesOfEntry(map, path[depth]).empty(); ++depth) {
    old = LinesOfEntry(map, path[depth]);
    map = old.subspan(1);
  }
  // A block map that lacks the key gains it at its end.
  const auto sibling = std::ranges::find_if(map, HasData);
  const bool adds = depth < path.size() && sibling != map.end() && (depth == 0 || old.front().ends_with(':'));
  if (!adds && depth == 0) return std::nullopt;
  const size_t indent = IndentOf(adds ? *sibling : old.front());
  if (adds) {
    // The empty range still marks a place through its `data()`. For the path a, c and the lines
    // `a:`, `  b: 1`, `d: 2`, that is after the second line, where `c` goes in at indent 2.
    old = map.last(0);
    ++depth;
  }

  DataNode entry;
  entry.Set(path[depth - 1], ValueAt(wanted, {path.data(), depth}));
  const size_t begin = old.data() - lines.data();
  const std::string text =
      Joined(Lines(lines).first(begin)) + Block(entry, indent) + Joined(Lines(lines).subspan(begin + old.size()));
  try {
    // Data elsewhere may have changed with the swap, or the text may no longer parse; both give
    // none.
    return IsSameData(DataNode::ParseYaml(text, ""), wanted) ? std::optional(text) : std::nullopt;
  } catch (const DataError&) {
    return std::nullopt;
  }
}
