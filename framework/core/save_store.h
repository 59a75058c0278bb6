#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "framework/core/singleton.h"

/// The base of a save record: a plain struct with `Describe` and `kRecordName`, which names its file.
struct KZ_SavingSystem_SaveData {};

class ApplicationDataPathProvider {
 public:
  static constexpr const char* FolderName = "data";
  static std::filesystem::path Path();
};

/// The file layer. A `fileName` that would lead out of the save folder throws `std::invalid_argument`.
class KZ_SavingSystem_SaveUtility {
 public:
  static constexpr const char* kExtension = ".save";

  static std::filesystem::path GetFilePath(const std::string& fileName);
  /// Nothing when there is no such file. Throws `DataError` when it is damaged or holds another record.
  static std::optional<DataNode> LoadFile(const std::string& fileName);
  /// A failure throws, and leaves the old file whole.
  static void SaveFile(const std::string& fileName, const DataNode& state);
};

/// The naming layer: one file for each record class and extra id.
class KZ_SavingSystem_SavingManager {
 public:
  /// What the file holds now; a fresh record when there is no file.
  template <std::derived_from<KZ_SavingSystem_SaveData> T>
  static T ReadData(const std::string& extraId = "") {
    const std::optional<DataNode> saved = KZ_SavingSystem_SaveUtility::LoadFile(T::kRecordName + extraId);
    return saved ? ReadValue<T>(*saved) : T();
  }
  template <std::derived_from<KZ_SavingSystem_SaveData> T>
  static void SaveData(const T& saveData, const std::string& extraId = "") {
    KZ_SavingSystem_SaveUtility::SaveFile(T::kRecordName + extraId, Codec<T>::Write(saveData));
  }
};

/// The save store's front: `ReadData<T>()` and `SaveData(record)`.
class KZ_DataControl_UserDataController : public KZ_Patterns_SingletonMono<KZ_DataControl_UserDataController>,
                                          public KZ_SavingSystem_SavingManager {};

/// Looks after the save folder at start-up.
class KZ_GameManagement_MainUserDataSaver {
 public:
  static void CreateDirectoryIfNotExists();
  /// So that a damaged file costs the player that one record, and not the game.
  static void MoveDamagedFilesAside();
  /// Wipes everything when the development settings say so. No saved version is old yet.
  static void DeleteSaveFilesIfOldVersion();
  /// Clears the preferences and empties the save folder.
  static void DeleteSaveFiles();
};

struct KZ_GameManagement_GameSettingsSaveData : KZ_SavingSystem_SaveData {
  static constexpr const char* kRecordName = "Core.KZ_GameManagement_GameSettingsSaveData";
  void Describe(Fields& fields) { fields.Add("version", version); }

  std::string version;
};

struct KZ_SavingSystem_SettingsSaveData : KZ_SavingSystem_SaveData {
  static constexpr const char* kRecordName = "Core.SettingsSaveData.KZ_SavingSystem_SettingsSaveData";
  void Describe(Fields& fields) {
    fields.Add("isMute", isMute);
    fields.Add("hapticsOn", hapticsOn);
  }

  bool isMute = false;
  bool hapticsOn = true;
};

class KZ_SavingSystem_SettingsSaveHelper {
 public:
  static KZ_SavingSystem_SettingsSaveData GetSettingsSaveData();
  static void SaveSettingsSaveData(const KZ_SavingSystem_SettingsSaveData& record);
};

/// A vector as a save record holds it.
struct KZ_SavingSystem_SerializableVector3 {
  explicit KZ_SavingSystem_SerializableVector3(Vec3 vector = Vec3(0)) : x(vector.x), y(vector.y), z(vector.z) {}
  void Describe(Fields& fields) {
    fields.Add("x", x);
    fields.Add("y", y);
    fields.Add("z", z);
  }
  Vec3 ToVector() const { return {x, y, z}; }

  float x, y, z;
};
