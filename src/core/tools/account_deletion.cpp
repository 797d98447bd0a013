/*
 * Erases the account in a fixed order: writes are stopped before anything is deleted, and the
 * result of clearing the files is held back until the quit has been requested.
 */
#include "core/tools/account_deletion.h"

#include "core/saves/base_save_wrapper.h"
#include "core/tools/directory_cleaning.h"
#include "engine/base/log.h"
#include "engine/platform/application_state.h"
#include "engine/platform/file_system.h"
#include "engine/platform/preferences.h"

namespace plumerin {

void AccountDeletion::DeleteAllPreferences() {
    _preferences.DeleteAll();
    // A failed save is only logged, so the deletion still goes on to the files.
    if (auto saved = _preferences.Save(); !saved) LogError("The preferences could not be emptied: " + saved.Error());
}

Result<> AccountDeletion::ClearPersistentSaves() { return DirectoryCleaning::DeleteAllPersistentData(_folder.Path); }

void AccountDeletion::StopWrites() {
    // An empty path names no folder to stop writes under.
    if (!_folder.Path.empty()) StopWritesUnder(_folder.Path);
}

void AccountDeletion::TriggerApplicationQuitting() { _application.QuitRequested = true; }

Result<> AccountDeletion::DeleteAccountAndQuit() {
    StopWrites();
    LogInfo("Deleting the account: nothing more is saved in this run");
    DeleteAllPreferences();
    auto cleared = ClearPersistentSaves();
    TriggerApplicationQuitting();
    return cleared;
}

}  // namespace plumerin
