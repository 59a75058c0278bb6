#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "framework/core/singleton.h"
#include "platform/base/callback.h"

/// The base of a save record: a plain struct with `Describe` and `kRecordName`, which names its file. It may have
/// `bool IsValid() const`, false when a value lies outside what its owner can take: the file is then damaged.
struct KZ_SavingSystem_SaveData {};

/// The record classes that the game saves, so that the start can check each file against its class, values and all,
/// before anything reads it. Each folder registers its own with its types.
class SavedRecords {
 public:
  template <std::derived_from<KZ_SavingSystem_SaveData>... T>
  static void Register() {
    (Add(T::kRecordName, [](const DataNode& fields) { Decode<T>(fields); }), ...);
  }

  /// Throws `DataError` when the registered class that `name` begins with (the rest is an extra id) cannot take
  /// `fields`. A record of no registered class passes.
  static void Check(const std::string& name, const DataNode& fields);

  /// Throws `DataError` when the record's class cannot take `fields`.
  template <class T>
  static T Decode(const DataNode& fields) {
    T record = ReadValue<T>(fields);
    if constexpr (requires { record.IsValid(); }) {
      if (!record.IsValid()) throw DataError(std::string(T::kRecordName) + " holds a value out of its range");
    }
    return record;
  }

 private:
  static void Add(std::string name, void (*check)(const DataNode& fields));
};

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
///
/// A save that cannot be written (the disk is full, the folder is read-only) does not stop the game: the record waits
/// in memory, reads find it there, and it is written with the next save or `RetryUnsaved`. `SavingFailed` tells of
/// it once until saving works again.
class KZ_SavingSystem_SavingManager {
 public:
  /// What was saved last; a fresh record when nothing was. Throws `DataError` when its file is damaged, which the
  /// start has moved aside for every registered class.
  template <std::derived_from<KZ_SavingSystem_SaveData> T>
  static T ReadData(const std::string& extraId = "") {
    const std::optional<DataNode> saved = Load(T::kRecordName + extraId);
    return saved ? SavedRecords::Decode<T>(*saved) : T();
  }
  template <std::derived_from<KZ_SavingSystem_SaveData> T>
  static void SaveData(const T& saveData, const std::string& extraId = "") {
    Save(T::kRecordName + extraId, Codec<T>::Write(saveData));
  }

  /// False while some record or preference waits to be written.
  static bool CanSave();
  /// Writes what waits, preferences too; true when nothing waits any more.
  static bool RetryUnsaved();
  static inline Signal<> SavingFailed;

 private:
  friend class KZ_SavingSystem_SaveTogether;
  friend class KZ_GameManagement_MainUserDataSaver;

  static std::optional<DataNode> Load(const std::string& fileName);
  static void Save(const std::string& fileName, DataNode fields);
};

/// Makes the records saved while it lives reach their files together, so that however the game ends, all of them are
/// saved or none. One made while another lives joins that one, and the outer one decides; but one that an exception
/// leaves gives up what was saved in it, even when the outer one catches the exception and commits.
class KZ_SavingSystem_SaveTogether {
 public:
  enum class IfUnsaved {
    KeepTrying,  ///< The records wait to be written, as single saves do.
    Forget,      ///< They are dropped, and the caller undoes what it changed.
  };

  explicit KZ_SavingSystem_SaveTogether(IfUnsaved ifUnsaved = IfUnsaved::KeepTrying);
  KZ_SavingSystem_SaveTogether(const KZ_SavingSystem_SaveTogether&) = delete;
  /// Commits, unless that was done, or an exception leaves the group: then it saves nothing.
  ~KZ_SavingSystem_SaveTogether();

  /// False when the records could not be saved. Inside another group: true, and that one commits them.
  bool Commit();

  /// When a `Forget` group could not be saved, so that the player hears that what she did was undone.
  static inline Signal<> Forgotten;

 private:
  IfUnsaved ifUnsaved_;
  int exceptionsBefore_;
  bool open_ = true;
};

/// The save store's front: `ReadData<T>()` and `SaveData(record)`.
class KZ_DataControl_UserDataController : public KZ_Patterns_SingletonMono<KZ_DataControl_UserDataController>,
                                          public KZ_SavingSystem_SavingManager {};

/// Looks after the save folder at start-up.
class KZ_GameManagement_MainUserDataSaver {
 public:
  static void CreateDirectoryIfNotExists();
  /// Writes the records that the last run was saving together when it ended, unless some value in them is one that its
  /// class cannot take: then the journal is moved aside and the files are left as they are.
  static void FinishInterruptedSaves();
  /// So that a damaged file costs the player that one record, and not the game: a file that cannot be read, or whose
  /// values its registered class cannot take, is moved aside, or read as missing when it cannot be moved.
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
