// The base of every stateful service: one record, kept in one JSON file of its own, loaded or created at set-up.
#pragma once

#include "core/saves/json_save_and_load_converter.h"
#include "core/saves/saveable.h"
#include "engine/di/lifecycle.h"

#include <cassert>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

namespace plumerin {

// The game's own data folder, absolute; the game binds it from its options.
struct PersistentDataFolder {
    std::filesystem::path Path;
};

// Marks the services that own a saved record.
class ISaveWrapper {
public:
    virtual ~ISaveWrapper() = default;
};

inline constexpr std::string_view SavedFilesFolder = "SaveableInformation/SerializedFiles/";

// Where the records live under the data folder, ending in a separator; empty when the folder is not absolute,
// so that nothing is ever written relative to where the game was started.
std::string SavedFilesDirectory(const PersistentDataFolder& folder);
// Creates each missing folder along `directory`, root first, logging "Created directory: " and its path for each.
void CreateDirectoriesIfNotExist(const std::string& directory);

// A record's file is named after the record type alone. A record declared as a member of its owner, whose C++ name
// must differ from the owner's methods, declares the name of its file as `SaveFileName`.
template <class T>
constexpr std::string_view SaveFileNameOf() {
    if constexpr (requires { T::SaveFileName; })
        return T::SaveFileName;
    else
        return T::PlumerinRecordName();
}

template <class T>
class BaseSaveWrapper : public ISaveable, public IResettable, public ISaveWrapper {
public:
    // Services with dependencies of their own take them through their constructor; this is the base's.
    void Construct(std::shared_ptr<IJsonSaveAndLoadConverter> converter, const PersistentDataFolder& folder) {
        _converter = std::move(converter);
        _directoryPath = SavedFilesDirectory(folder);
    }

    // Loads the record, or adopts a fresh one and writes it at once.
    virtual Task<void> Setup() {
        assert(_converter && "the container calls Construct before Setup");
        CreateDirectoriesIfNotExist(_directoryPath);
        _fullPath = _directoryPath + std::string(SaveFileNameOf<T>());
        if (auto record = _converter->template Load<T>(_fullPath)) {
            OnDeserialize(std::move(*record));
            co_return;
        }
        OnDeserialize(InitializeInfoIfEmpty());
        co_await CommitSave();
    }

    Task<void> CommitSave() { return _converter->Save(Serialize(), _fullPath); }
    Task<void> Save() override { return CommitSave(); }
    void Reset() override {
        OnDeserialize(InitializeInfoIfEmpty());
        CommitSave().Detach();
    }

    const std::string& DirectoryPath() const { return _directoryPath; }
    // The file's path without ".json"; set by Setup.
    const std::string& FullPath() const { return _fullPath; }

protected:
    // The record to write.
    virtual T Serialize() = 0;
    // Adopts a loaded or fresh record.
    virtual void OnDeserialize(T record) = 0;
    virtual T InitializeInfoIfEmpty() { return T{}; }

private:
    std::shared_ptr<IJsonSaveAndLoadConverter> _converter;
    std::string _directoryPath;
    std::string _fullPath;
};

// Almost every stateful service: its record is set up when the container starts its services.
template <class T>
class InitializableSaveWrapper : public BaseSaveWrapper<T>, public IInitializable {
public:
    void Initialize() override { this->Setup().Detach(); }
};

}  // namespace plumerin
