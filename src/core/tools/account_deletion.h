// Erasing the player's account on this device: every stored preference and every saved file, then the quit.
#pragma once

#include "engine/base/result.h"

namespace plumerin {

class ApplicationState;
class Preferences;
struct PersistentDataFolder;

class AccountDeletion {
public:
    AccountDeletion(Preferences& preferences, const PersistentDataFolder& folder, ApplicationState& application)
        : _preferences(preferences), _folder(folder), _application(application) {}

    // Empties the stored preferences and writes the empty set (dropped once writes have stopped).
    void DeleteAllPreferences();
    // Empties the game's own data folder, following no link out of it; the error names what stayed.
    Result<> ClearPersistentSaves();
    // From now on nothing is written to the data folder in this run.
    void StopWrites();
    // Asks the host to end the run; it quits in an orderly way after the frame.
    void TriggerApplicationQuitting();
    // Stops every later write to the data folder, so the saves made at focus loss and at shutdown cannot bring
    // anything back, then does the three steps above. It quits even when some file could not go, and says which.
    Result<> DeleteAccountAndQuit();

private:
    Preferences& _preferences;
    const PersistentDataFolder& _folder;
    ApplicationState& _application;
};

}  // namespace plumerin
