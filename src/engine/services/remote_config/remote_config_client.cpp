/*
 * Keeps two maps, the active values and the defaults, and looks a key up in that order. The
 * constructor fills the active map from disk; later a successful fetch with different values
 * replaces it and writes it back. Trouble with the disk is logged and not reported to the caller,
 * so the values in memory stay in use.
 */
#include "engine/services/remote_config/remote_config_client.h"

#include "engine/base/log.h"
#include "engine/base/record.h"
#include "engine/platform/file_system.h"

namespace plumerin {

// An empty folder leaves _file empty, which LoadActive and StoreActive both take as a sign to
// leave the disk alone.
RemoteConfigClient::RemoteConfigClient(std::shared_ptr<IRemoteConfigProvider> provider, std::filesystem::path folder)
    : _provider(std::move(provider)), _file(folder.empty() ? folder : folder / std::string(FileName)) {
    LoadActive();
}

Task<Result<bool>> RemoteConfigClient::FetchAndActivate() {
    Result<RemoteConfigValues> fetched = Failure{"no answer"};
    try {
        // The defaults go in as a copy, so the provider may change or move its argument while
        // GetValue still reads _defaults.
        fetched = co_await _provider->Fetch(_defaults, _timeout);
    } catch (const OperationCancelled&) {
        // Cancellation reaches the caller as itself. This handler has to stand before the broader
        // ones, or `catch (...)` would turn it into an ordinary failed fetch.
        throw;
    } catch (const std::exception& error) {
        fetched = Failure{error.what()};
    } catch (...) {
        fetched = Failure{"an error of unknown kind"};
    }
    if (!fetched) co_return Failure{fetched.Error()};
    if (fetched.Value() == _active) co_return false;
    // The map is replaced, not merged: a key that the new answer lacks falls back to its default
    // from here on. StoreActive writes _active, so it has to come after this line.
    _active = std::move(fetched).Value();
    StoreActive();
    co_return true;
}

RemoteConfigValue RemoteConfigClient::GetValue(std::string_view key) const {
    if (const auto found = _active.find(key); found != _active.end())
        return {found->second, RemoteConfigValueSource::Remote};
    if (const auto found = _defaults.find(key); found != _defaults.end())
        return {found->second, RemoteConfigValueSource::Default};
    return {};
}

std::optional<std::string> RemoteConfigClient::DefaultValue(std::string_view key) const {
    const auto found = _defaults.find(key);
    if (found == _defaults.end()) return std::nullopt;
    return found->second;
}

// A file that does not read is set aside, so that one bad write never costs more than one launch of values.
void RemoteConfigClient::LoadActive() {
    if (_file.empty() || !IsFile(_file)) return;
    auto text = ReadFile(_file);
    auto values =
        text ? FromJson<RemoteConfigValues>(text.Value()) : JsonResult<RemoteConfigValues>::Failed(text.Error());
    if (values) {
        _active = std::move(values).Get();
        return;
    }
    // A file holding JSON null counts as no values: nothing is logged, and the file stays in
    // place.
    if (values.IsNull()) return;
    auto aside = SetAside(_file, ".unreadable");
    LogError("Kept remote values \"" + _file.string() + "\" do not read (" + values.Error() + ")" +
             (aside ? "; set aside as \"" + aside.Value().string() + "\"" : "; " + aside.Error()));
}

void RemoteConfigClient::StoreActive() const {
    if (_file.empty()) return;
    if (auto created = CreateDirectories(_file.parent_path()); !created) {
        LogError("Remote values are not kept: " + created.Error());
        return;
    }
    if (auto written = WriteFileAtomically(_file, ToJson(_active)); !written)
        LogError("Remote values are not kept: " + written.Error());
}

}  // namespace plumerin
