#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <typeinfo>

#include "platform/data/fields.h"

/// Content that is read once by resource path and then shared through `std::shared_ptr`.
/// A kind with a file format of its own has `static std::shared_ptr<T> Read(const std::string& path)`, which throws
/// `DataError`; all other kinds are data assets.
class Asset {
 public:
  virtual ~Asset() = default;

  /// The resource path; empty for an asset made at run time or written out inside another file.
  const std::string& ResourcePath() const { return path_; }
  /// The last part of the path: "Ruby" for "looks/lipsticks#Ruby".
  std::string Name() const;

 private:
  friend class Assets;
  std::string path_;
};

/// An asset of declared fields. The one at "a/b" is the file data/a/b.yaml, a map of `type` and the fields.
/// A file may instead hold several, as `assets: {Name: {fields}}` under a shared `type`; their paths are "a/b#Name",
/// or "#Name" within that file. A field that holds a data asset takes its path, or such a map in place.
class DataAsset : public Asset {
 public:
  virtual void Describe(Fields&) {}

 private:
  friend class Assets;
  /// Runs when the fields are read: the place to prepare, and to refuse bad values with `source.Fail`.
  virtual void OnLoaded(const DataNode& /*source*/) {}
};

class Assets {
 public:
  /// The asset at `path`, read on first use. Throws `DataError`. Designers' data is loaded as `const T`.
  template <class T>
  static std::shared_ptr<T> Load(const std::string& path) {
    using Kind = std::remove_const_t<T>;
    if constexpr (std::is_base_of_v<DataAsset, Kind>) {
      return Cast<T>(LoadData(path), DataNode(path));
    } else {
      constexpr Reader kRead = [](const std::string& at) -> std::shared_ptr<Asset> { return Kind::Read(at); };
      return std::static_pointer_cast<T>(LoadCached(typeid(Kind), path, kRead));
    }
  }

  /// The asset that a field's `node` names or holds.
  template <class T>
  static std::shared_ptr<T> FromField(const DataNode& node) {
    if constexpr (std::is_base_of_v<DataAsset, T>) {
      return Cast<T>(DataFromField(node, typeid(T)), node);
    } else {
      try {
        return Load<T>(node.Text());
      } catch (const DataError& error) {
        node.Fail(error.what());
      }
    }
  }
  static DataNode ToField(const Asset* asset);

  /// The file `relative` in the first assets folder that has it. Throws `DataError` when none has.
  static std::filesystem::path File(const std::string& relative);
  static bool Exists(const std::string& relative);
  /// The YAML file `relative`, parsed once and kept.
  static const DataNode& Yaml(const std::string& relative);

  /// Puts `folder` ahead of the game's own, which lies beside the executable's folder.
  static void AddFolder(const std::filesystem::path& folder);
  /// Forgets the assets that nothing else holds.
  static void ReleaseUnused();

 private:
  using Reader = std::shared_ptr<Asset> (*)(const std::string& path);

  static std::shared_ptr<Asset> LoadCached(const std::type_info& kind, const std::string& path, Reader read);
  static std::shared_ptr<DataAsset> LoadData(const std::string& path);
  static std::shared_ptr<DataAsset> DataFromField(const DataNode& node, const std::type_info& wanted);
  static std::shared_ptr<DataAsset> Build(const DataNode& type, const DataNode& fields);
  [[noreturn]] static void FailWrongType(const Asset& asset, const std::type_info& wanted, const DataNode& where);

  template <class T>
  static std::shared_ptr<T> Cast(const std::shared_ptr<DataAsset>& asset, const DataNode& where) {
    auto typed = std::dynamic_pointer_cast<T>(asset);
    if (!typed) FailWrongType(*asset, typeid(T), where);
    return typed;
  }
};

template <class T>
struct Codec<std::shared_ptr<T>> {
  static void Read(std::shared_ptr<T>& asset, const DataNode& node, const Linker&) {
    asset = node.IsNull() ? nullptr : Assets::FromField<T>(node);
  }
  static DataNode Write(const std::shared_ptr<T>& asset) { return Assets::ToField(asset.get()); }
};
