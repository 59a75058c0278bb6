/*
 * Finds the funnels under a data folder, and reads and changes the lists of one of them where they
 * lie, following a field to another file when it names an asset. Files are parsed when first
 * needed and kept in memory as a tree and a text, which a change updates together. Reads use the
 * tree, while saving writes the texts that changed. Paths that begin with # are widened on reading
 * and shortened on setting, so values can move between files.
 */
#include "tools/funnel_files.h"

#include <algorithm>

#include <fmt/format.h>

#include "platform/base/log.h"
#include "platform/storage/files.h"

namespace {

constexpr const char* kFunnelFolder = "funnels";
constexpr const char* kMembersKey = "assets";

/// A copy of `node` in which `change` has been applied to every single value.
template <class Change>
DataNode WithTexts(const DataNode& node, Change change) {
  if (node.IsNull()) return node;
  if (node.IsScalar()) return DataNode(change(node.Text()));
  DataNode copy(node.IsList() ? DataNode::Kind::List : DataNode::Kind::Map);
  if (node.IsList()) {
    for (const DataNode& item : node.Items()) copy.Append(WithTexts(item, change));
  } else {
    for (const auto& [key, value] : node.Entries()) copy.Set(key, WithTexts(value, change));
  }
  return copy;
}

}  // namespace

FunnelFiles::Place FunnelFiles::Place::OfAsset(const std::string& path) {
  const size_t hash = path.find('#');
  // The path funnels/trial#Main gives the file funnels/trial and the keys assets and Main. A path
  // without # means the whole file and gets no keys.
  return {path.substr(0, hash), hash == path.npos ? KeyPath() : KeyPath{kMembersKey, path.substr(hash + 1)}};
}

FunnelFiles::Place FunnelFiles::Place::Below(const std::string& key) const {
  Place place = *this;
  place.keys.push_back(key);
  return place;
}

FunnelFiles::FunnelFiles(std::filesystem::path assetsFolder, const std::string& name) : data_(assetsFolder / "data") {
  FindFunnels();
  std::vector<std::string> matches = allFunnels_;
  // A short name such as trial keeps the funnels of funnels/trial.yaml. If that file holds two,
  // both match and the name is refused, so the whole path is needed.
  std::erase_if(matches, [&](const std::string& path) {
    return path != name && Place::OfAsset(path).file != fmt::format("{}/{}", kFunnelFolder, name);
  });
  if (matches.size() != 1) throw DataError(fmt::format("'{}' is not one of: {}", name, fmt::join(allFunnels_, " ")));
  funnel_ = matches.front();
}

void FunnelFiles::FindFunnels() {
  for (std::filesystem::path path : std::filesystem::recursive_directory_iterator(data_ / kFunnelFolder)) {
    if (path.extension() != ".yaml") continue;
    const std::string file = path.lexically_relative(data_).replace_extension();
    const DataNode& root = Open(file).root;
    const auto add = [&](const std::string& assetPath, const DataNode& asset) {
      const DataNode* type = (asset.Find("type") ? asset : root).Find("type");
      if (type && type->Text() == "LevelFunnelData") allFunnels_.push_back(assetPath);
    };
    if (const DataNode* members = root.Find(kMembersKey)) {
      for (const auto& [name, asset] : members->Entries()) add(file + "#" + name, asset);
    } else {
      add(file, root);
    }
  }
  // Folders are walked in no set order; sorting keeps messages the same from run to run.
  std::ranges::sort(allFunnels_);
}

FunnelFiles::File& FunnelFiles::Open(const std::string& file) const {
  if (!files_.contains(file)) {
    const std::string text = ReadFile(PathOf(file));
    files_[file] = {text, text, DataNode::ParseYaml(text, PathOf(file))};
  }
  return files_[file];
}

DataNode FunnelFiles::Get(const Place& place) const {
  const DataNode& root = Open(place.file).root;
  const DataNode* members = root.Find(kMembersKey);
  // In funnels/trial, #Veins becomes funnels/trial#Veins because the file has such a member; other
  // texts stay as they are.
  return WithTexts(ValueAt(root, place.keys), [&](const std::string& text) {
    // A colour begins with the same sign.
    return text.starts_with('#') && members && members->Find(text.substr(1)) ? place.file + text : text;
  });
}

void FunnelFiles::Set(const Place& place, const DataNode& value) {
  File& file = Open(place.file);
  const DataNode local = WithTexts(value, [&](const std::string& text) {
    return text.starts_with(place.file + "#") ? text.substr(place.file.size()) : text;
  });
  file.root = WithValueAt(file.root, place.keys, local);
  // Edits the text in place where it can, which keeps comments. The tree has already been changed,
  // so the fallback writes the same data.
  const std::optional<std::string> edited = ReplaceInYaml(file.text, place.keys, local);
  if (!edited) Log::Warning("{} is written anew, without its comments and aliases", PathOf(place.file).string());
  file.text = edited ? *edited : TidyYaml(file.root);
}

FunnelFiles::Place FunnelFiles::Follow(const Place& field) const {
  const DataNode value = Get(field);
  return value.IsScalar() ? Place::OfAsset(value.Text()) : field;
}

std::vector<std::string> FunnelFiles::ReadersOf(const Place& holder) const {
  std::vector<std::string> readers;
  for (const std::string& path : allFunnels_) {
    const Place funnel = Place::OfAsset(path);
    const DataNode fields = Get(funnel);
    for (const auto& [key, value] : fields.Entries()) {
      // The chosen funnel is itself among the readers of its table, so a count of one means that
      // nobody else uses it.
      if (Follow(funnel.Below(key)) == holder) readers.push_back(path);
    }
  }
  return readers;
}

std::vector<DataNode> FunnelFiles::Read(const FunnelTable& table) const {
  return Get(Follow(Place::OfAsset(funnel_).Below(table.holder)).Below(table.list)).Items();
}

void FunnelFiles::Write(const FunnelTable& table, const std::vector<DataNode>& items) {
  // Unchanged data leaves the text alone, so this table gives Save no reason to write the file.
  if (std::ranges::equal(items, Read(table), IsSameData)) return;
  DataNode list(DataNode::Kind::List);
  for (const DataNode& item : items) list.Append(item);

  const Place field = Place::OfAsset(funnel_).Below(table.holder);
  const Place holder = Follow(field);
  std::vector<std::string> readers = ReadersOf(holder);
  if (readers.size() <= 1) return Set(holder.Below(table.list), list);
  readers.erase(std::ranges::find(readers, funnel_));
  // Logged before Set, which replaces the path in this field by the table itself.
  Log::Warning("{} is read by {} too, so {} gets a {} of its own, written into {}.yaml; they keep playing the old one",
               Get(field).Text(), fmt::join(readers, " and "), funnel_, table.holder, field.file);
  // Copies the holder with just the list exchanged, so its other fields stay. Their paths are
  // whole by now and hold in this file too.
  Set(field, WithValueAt(Get(holder), {&table.list, 1}, list));
}

std::vector<std::filesystem::path> FunnelFiles::Save() const {
  std::vector<std::filesystem::path> written;
  try {
    for (const auto& [name, file] : files_) {
      if (file.text == file.original) continue;
      WriteFileAtomically(PathOf(name), file.text);
      written.push_back(PathOf(name));
    }
  } catch (const std::system_error&) {
    // The file that failed is not among the written ones, as a file is noted after its write;
    // those before it get their original text back.
    for (const auto& [name, file] : files_) {
      if (std::ranges::count(written, PathOf(name))) WriteFileAtomically(PathOf(name), file.original);
    }
    throw;
  }
  return written;
}
