/*
 * Finds, parses and builds assets, and shares them by path. A load looks in the cache first; on a
 * miss, a data asset's file is looked up in the folders, parsed once, and built by its type, and
 * its fields may load further assets in turn. The stack of paths being read serves both to resolve
 * short "#Name" references and to detect cycles.
 */
#include "platform/data/asset.h"

#include <fmt/core.h>

#include <algorithm>
#include <typeindex>

#include "platform/data/types.h"
#include "platform/storage/files.h"

namespace {

constexpr std::string_view kTypeKey = "type";

std::map<std::pair<std::type_index, std::string>, std::shared_ptr<Asset>> cache;
// A map, so that nodes handed out by reference stay put while nested loads add more files.
std::map<std::string, DataNode> parsedFiles;
/// The paths of the assets being read, the innermost last.
std::vector<std::string> reading;

std::vector<std::filesystem::path>& Folders() {
  static std::vector folders{ExecutableFolder().parent_path() / "assets"};
  return folders;
}

std::optional<std::filesystem::path> FindFile(const std::string& relative) {
  for (const auto& folder : Folders()) {
    if (std::filesystem::is_regular_file(folder / relative)) return folder / relative;
  }
  return std::nullopt;
}

std::string FilePart(const std::string& path) { return path.substr(0, path.find('#')); }

}  // namespace

// Without a separator, npos + 1 wraps to 0 and the whole path is the name.
std::string Asset::Name() const { return path_.substr(path_.find_last_of("/#") + 1); }

std::shared_ptr<Asset> Assets::LoadCached(const std::type_info& kind, const std::string& path, Reader read) {
  if (const auto found = cache.find({kind, path}); found != cache.end()) return found->second;
  std::shared_ptr<Asset> asset = read(path);
  asset->path_ = path;
  // Stored only once read, so a failed read leaves no entry and is tried again next time.
  return cache[{kind, path}] = asset;
}

std::shared_ptr<DataAsset> Assets::LoadData(const std::string& path) {
  constexpr Reader kRead = [](const std::string& path) -> std::shared_ptr<Asset> {
    const std::string file = FilePart(path);
    const DataNode& root = Yaml("data/" + file + ".yaml");
    // For "looks/lipsticks#Ruby", the file part has 15 characters, so the name starts at 16:
    // "Ruby".
    const DataNode& fields = file == path ? root : root.Require("assets").Require(path.substr(file.size() + 1));
    // The cache gets an asset only after it is read, so a cycle would otherwise recurse without
    // end.
    if (std::ranges::count(reading, path)) fields.Fail("the asset refers back to itself");

    reading.push_back(path);
    // Pops the path on a throw as well, or later loads would see a false cycle.
    struct Done {
      ~Done() { reading.pop_back(); }
    } done;
    // An entry's own type goes before the one its file shares.
    return Build((fields.Find(kTypeKey) ? fields : root).Require(kTypeKey), fields);
  };
  return std::static_pointer_cast<DataAsset>(LoadCached(typeid(DataAsset), path, kRead));
}

std::shared_ptr<DataAsset> Assets::Build(const DataNode& type, const DataNode& fields) {
  std::shared_ptr<DataAsset> asset = Types::MakeDataAsset(type);
  Fields::Of(*asset).ReadWhole(fields, Linker(), kTypeKey);
  asset->OnLoaded(fields);
  return asset;
}

std::shared_ptr<DataAsset> Assets::DataFromField(const DataNode& node, const std::type_info& wanted) {
  if (node.IsMap()) {
    const DataNode* type = node.Find(kTypeKey);
    // A map in place is built anew at each read, with no path and no cache entry.
    return Build(type ? *type : node.WithText(TypeName(wanted)), node);
  }
  const std::string& path = node.Text();
  try {
    // While "a/b#Ruby" is being read, "#Jade" becomes "a/b#Jade".
    return LoadData(path.starts_with('#') && !reading.empty() ? FilePart(reading.back()) + path : path);
  } catch (const DataError& error) {
    node.Fail(error.what());
  }
}

DataNode Assets::ToField(const Asset* asset) {
  if (!asset) return {};
  const auto* data = dynamic_cast<const DataAsset*>(asset);
  if (!data || !asset->path_.empty()) return DataNode(asset->path_);
  DataNode node;
  node.Set(std::string(kTypeKey), DataNode(Types::NameOf(typeid(*data))));
  const DataNode fields = Fields::Of(*data).Write();
  for (const auto& [key, value] : fields.Entries()) node.Set(key, value);
  return node;
}

void Assets::FailWrongType(const Asset& asset, const std::type_info& wanted, const DataNode& where) {
  where.Fail(fmt::format("the asset '{}' is a {}, not a {}", asset.path_, TypeName(typeid(asset)), TypeName(wanted)));
}

std::filesystem::path Assets::File(const std::string& relative) {
  const auto file = FindFile(relative);
  if (!file) throw DataError(relative + ": no such file among the assets");
  return *file;
}

bool Assets::Exists(const std::string& relative) { return FindFile(relative).has_value(); }

const DataNode& Assets::Yaml(const std::string& relative) {
  if (const auto found = parsedFiles.find(relative); found != parsedFiles.end()) return found->second;
  return parsedFiles.emplace(relative, DataNode::ParseYaml(ReadFile(File(relative)), relative)).first->second;
}

void Assets::AddFolder(const std::filesystem::path& folder) { Folders().insert(Folders().begin(), folder); }

void Assets::ReleaseUnused() {
  // Releasing one asset may leave those that it held unused in turn.
  while (std::erase_if(cache, [](const auto& entry) { return entry.second.use_count() == 1; })) {
  }
}
