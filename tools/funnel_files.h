#pragma once

#include <map>

#include "tools/yaml_text.h"

/// One of a funnel's lists: the funnel's field that holds or names an asset, and that asset's field with the list.
struct FunnelTable {
  std::string holder;
  std::string list;
};

/// The hand-written files of one funnel, wherever its tables lie. Items are as the designer wrote them, with no
/// defaults filled in, but name assets by their whole paths, so that they can move from file to file.
class FunnelFiles {
 public:
  /// `name` is the asset path of a funnel under data/funnels, or just its file's name if it is the only one there.
  /// Throws `DataError` when it names none.
  FunnelFiles(std::filesystem::path assetsFolder, const std::string& name);

  const std::string& FunnelPath() const { return funnel_; }
  /// The asset paths of every funnel under data/funnels.
  const std::vector<std::string>& AllFunnels() const { return allFunnels_; }
  /// Empty for a table that the funnel lacks.
  std::vector<DataNode> Read(const FunnelTable& table) const;
  /// In memory, until `Save`. A table that others use too is left to them, and the funnel gets one of its own.
  void Write(const FunnelTable& table, const std::vector<DataNode>& items);
  /// Writes all the files that changed or, throwing, none. Returns them.
  std::vector<std::filesystem::path> Save() const;

 private:
  /// Where a value is written.
  struct Place {
    static Place OfAsset(const std::string& path);
    Place Below(const std::string& key) const;
    bool operator==(const Place&) const = default;

    std::string file;  ///< As in an asset path.
    KeyPath keys;
  };
  struct File {
    std::string original;
    std::string text;
    DataNode root;
  };

  std::filesystem::path PathOf(const std::string& file) const { return data_ / (file + ".yaml"); }
  File& Open(const std::string& file) const;
  void FindFunnels();
  DataNode Get(const Place& place) const;
  void Set(const Place& place, const DataNode& value);
  /// Of the asset that a funnel's field names or holds.
  Place Follow(const Place& field) const;
  /// The funnels whose fields name or hold it, once for each such field.
  std::vector<std::string> ReadersOf(const Place& holder) const;

  std::filesystem::path data_;
  std::vector<std::string> allFunnels_;
  std::string funnel_;
  mutable std::map<std::string, File> files_;
};
