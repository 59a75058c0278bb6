#include "framework/core/save_store.h"

#include <set>

#include "framework/core/game_manager.h"
#include "platform/base/log.h"
#include "platform/storage/files.h"
#include "platform/storage/preferences.h"
#include "platform/storage/record_file.h"

namespace fs = std::filesystem;

namespace {

using Saves = KZ_SavingSystem_SavingManager;
using Group = std::map<std::string, RecordWrite>;  ///< By file name.

/// What was saved and is not in its file yet.
Group unsaved;
/// What the open groups have saved.
Group together;
/// What `together` held when each open group began, the outermost first.
std::vector<Group> heldBefore;
bool failing = false;
/// Damaged files that could not be moved aside, read as missing until a save replaces them.
std::set<std::string> damagedInPlace;
/// By the name of the record class.
std::map<std::string, void (*)(const DataNode& fields)> recordChecks;

std::string FileNameOf(const std::string& fileName) { return fileName + KZ_SavingSystem_SaveUtility::kExtension; }

void Fail() {
  if (!std::exchange(failing, true)) Saves::SavingFailed.Emit();
}

/// Writes what waits with `more`, and keeps all of it waiting when that fails, or only what waited before when `more`
/// is to be forgotten then.
bool Write(const Group& more, KZ_SavingSystem_SaveTogether::IfUnsaved ifUnsaved) {
  Group group = unsaved;
  for (const auto& [file, write] : more) group.insert_or_assign(file, write);
  if (group.empty()) {
    failing = false;  // So that the next failure is told, and tried again, as the first was.
    return true;
  }
  std::vector<RecordWrite> writes;
  for (const auto& [file, write] : group) {
    // What could not be moved aside at the start stands in the way of its new record when it is a folder.
    if (damagedInPlace.contains(file) &&
        MoveAsideIfDamaged(ApplicationDataPathProvider::Path() / file, write.recordName, &SavedRecords::Check)) {
      damagedInPlace.erase(file);
    }
    writes.push_back(write);
  }
  const GroupWritten written = WriteRecordFiles(ApplicationDataPathProvider::Path(), writes);
  if (written == GroupWritten::Whole) {
    for (const auto& [file, write] : group) damagedInPlace.erase(file);
    unsaved.clear();
    failing = false;
    return true;
  }
  if (written == GroupWritten::Promised || ifUnsaved == KZ_SavingSystem_SaveTogether::IfUnsaved::KeepTrying) {
    unsaved = std::move(group);
  }
  Fail();
  return written == GroupWritten::Promised;
}

}  // namespace

void SavedRecords::Add(std::string name, void (*check)(const DataNode& fields)) {
  recordChecks.insert_or_assign(std::move(name), check);
}

void SavedRecords::Check(const std::string& name, const DataNode& fields) {
  const std::pair<const std::string, void (*)(const DataNode&)>* longest = nullptr;
  for (const auto& entry : recordChecks) {
    if (name.starts_with(entry.first) && (!longest || entry.first.size() > longest->first.size())) longest = &entry;
  }
  if (longest) longest->second(fields);
}

fs::path ApplicationDataPathProvider::Path() { return UserFolder() / FolderName; }

fs::path KZ_SavingSystem_SaveUtility::GetFilePath(const std::string& fileName) {
  constexpr std::string_view kForbidden("/\\\0", 3);
  if (fileName.find_first_of(kForbidden) != fileName.npos) {
    throw std::invalid_argument("'" + fileName + "' cannot be the name of a save file");
  }
  return ApplicationDataPathProvider::Path() / (fileName + kExtension);
}

std::optional<DataNode> KZ_SavingSystem_SaveUtility::LoadFile(const std::string& fileName) {
  const fs::path file = GetFilePath(fileName);
  return fs::exists(file) ? std::optional(ReadRecordFile(file, fileName)) : std::nullopt;
}

std::optional<DataNode> Saves::Load(const std::string& fileName) {
  for (const Group* group : {&together, &unsaved}) {
    const auto found = group->find(FileNameOf(fileName));
    if (found != group->end()) return found->second.fields;
  }
  if (damagedInPlace.contains(FileNameOf(fileName))) return std::nullopt;
  return KZ_SavingSystem_SaveUtility::LoadFile(fileName);
}

void Saves::Save(const std::string& fileName, DataNode fields) {
  KZ_SavingSystem_SaveUtility::GetFilePath(fileName);  // Refuses a name that would lead out of the folder.
  RecordWrite write{FileNameOf(fileName), fileName, std::move(fields)};
  if (!heldBefore.empty()) {
    together.insert_or_assign(write.fileName, std::move(write));
  } else {
    Write({{write.fileName, write}}, KZ_SavingSystem_SaveTogether::IfUnsaved::KeepTrying);
  }
}

bool Saves::CanSave() { return unsaved.empty() && Preferences::AllWritten(); }

bool Saves::RetryUnsaved() {
  const bool records = Write({}, KZ_SavingSystem_SaveTogether::IfUnsaved::KeepTrying);
  return Preferences::RetryUnsaved() && records;
}

KZ_SavingSystem_SaveTogether::KZ_SavingSystem_SaveTogether(IfUnsaved ifUnsaved)
    : ifUnsaved_(ifUnsaved), exceptionsBefore_(std::uncaught_exceptions()) {
  heldBefore.push_back(together);
}

KZ_SavingSystem_SaveTogether::~KZ_SavingSystem_SaveTogether() {
  if (!open_) return;
  if (std::uncaught_exceptions() == exceptionsBefore_) {
    Commit();
  } else {
    open_ = false;
    together = std::move(heldBefore.back());
    heldBefore.pop_back();
  }
}

bool KZ_SavingSystem_SaveTogether::Commit() {
  open_ = false;
  heldBefore.pop_back();
  if (!heldBefore.empty()) return true;
  const bool saved = Write(std::exchange(together, {}), ifUnsaved_);
  if (!saved && ifUnsaved_ == IfUnsaved::Forget) Forgotten.Emit();
  return saved;
}

void KZ_SavingSystem_SaveUtility::SaveFile(const std::string& fileName, const DataNode& state) {
  WriteRecordFile(GetFilePath(fileName), fileName, state);
}

void KZ_GameManagement_MainUserDataSaver::CreateDirectoryIfNotExists() {
  try {
    MakeFolder(ApplicationDataPathProvider::Path());
  } catch (const std::system_error& failure) {
    // The game plays on, and the first save tries again.
    Log::Warning("{}", failure.what());
  }
}

void KZ_GameManagement_MainUserDataSaver::FinishInterruptedSaves() {
  for (RecordWrite& write : FinishInterruptedWrites(ApplicationDataPathProvider::Path(), &SavedRecords::Check)) {
    unsaved.insert_or_assign(write.fileName, std::move(write));
  }
  if (!unsaved.empty()) Fail();
}

void KZ_GameManagement_MainUserDataSaver::MoveDamagedFilesAside() {
  std::error_code noFolder;  // Then there is nothing to move.
  const std::vector<fs::path> files(fs::directory_iterator(ApplicationDataPathProvider::Path(), noFolder), {});
  for (const fs::path& file : files) {
    if (file.extension() == KZ_SavingSystem_SaveUtility::kExtension &&
        !MoveAsideIfDamaged(file, file.stem(), &SavedRecords::Check)) {
      damagedInPlace.insert(file.filename());
    }
  }
}

void KZ_GameManagement_MainUserDataSaver::DeleteSaveFilesIfOldVersion() {
  KZ_DataControl_UserDataController::ReadData<KZ_GameManagement_GameSettingsSaveData>();
  if (KZ_GameManagement_GameManager::DevelopmentSettings().deleteSaveData) DeleteSaveFiles();
}

void KZ_GameManagement_MainUserDataSaver::DeleteSaveFiles() {
  Preferences::DeleteAll();
  unsaved.clear();
  damagedInPlace.clear();
  failing = false;
  fs::remove_all(ApplicationDataPathProvider::Path());
  CreateDirectoryIfNotExists();
}

KZ_SavingSystem_SettingsSaveData KZ_SavingSystem_SettingsSaveHelper::GetSettingsSaveData() {
  return KZ_DataControl_UserDataController::ReadData<KZ_SavingSystem_SettingsSaveData>();
}

void KZ_SavingSystem_SettingsSaveHelper::SaveSettingsSaveData(const KZ_SavingSystem_SettingsSaveData& record) {
  KZ_DataControl_UserDataController::SaveData(record);
}
