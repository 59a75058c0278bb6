#include "framework/core/save_store.h"

#include "framework/core/game_manager.h"
#include "platform/storage/files.h"
#include "platform/storage/preferences.h"
#include "platform/storage/record_file.h"

namespace fs = std::filesystem;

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

void KZ_SavingSystem_SaveUtility::SaveFile(const std::string& fileName, const DataNode& state) {
  WriteRecordFile(GetFilePath(fileName), fileName, state);
}

void KZ_GameManagement_MainUserDataSaver::CreateDirectoryIfNotExists() {
  fs::create_directories(ApplicationDataPathProvider::Path());
}

void KZ_GameManagement_MainUserDataSaver::MoveDamagedFilesAside() {
  const std::vector<fs::path> files(fs::directory_iterator(ApplicationDataPathProvider::Path()), {});
  for (const fs::path& file : files) {
    if (file.extension() == KZ_SavingSystem_SaveUtility::kExtension && fs::is_regular_file(file)) {
      MoveAsideIfDamaged(file, file.stem());
    }
  }
}

void KZ_GameManagement_MainUserDataSaver::DeleteSaveFilesIfOldVersion() {
  KZ_DataControl_UserDataController::ReadData<KZ_GameManagement_GameSettingsSaveData>();
  if (KZ_GameManagement_GameManager::DevelopmentSettings().deleteSaveData) DeleteSaveFiles();
}

void KZ_GameManagement_MainUserDataSaver::DeleteSaveFiles() {
  Preferences::DeleteAll();
  fs::remove_all(ApplicationDataPathProvider::Path());
  CreateDirectoryIfNotExists();
}

KZ_SavingSystem_SettingsSaveData KZ_SavingSystem_SettingsSaveHelper::GetSettingsSaveData() {
  return KZ_DataControl_UserDataController::ReadData<KZ_SavingSystem_SettingsSaveData>();
}

void KZ_SavingSystem_SettingsSaveHelper::SaveSettingsSaveData(const KZ_SavingSystem_SettingsSaveData& record) {
  KZ_DataControl_UserDataController::SaveData(record);
}
