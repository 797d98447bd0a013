/*
 * Fetch hands a blocking GET to the background worker and awaits it; the same job passes the body
 * to ParseAnswer, which builds the map of key to text. The defaults play no part in the answer. A
 * failed request, another status than 200 and a body that does not parse each come back as a
 * Failure.
 */
#include "engine/services/remote_config/http_remote_config_provider.h"

#include "engine/async/background_worker.h"
#include "engine/base/record.h"
#include "engine/services/http/http_get.h"

namespace plumerin {

HttpRemoteConfigProvider::HttpRemoteConfigProvider(std::shared_ptr<BackgroundWorker> worker, std::string address)
    : _worker(std::move(worker)), _address(std::move(address)) {}

Result<RemoteConfigValues> HttpRemoteConfigProvider::ParseAnswer(std::string_view body) {
    const auto first = body.find_first_not_of(" \t\r\n");
    // An empty or blank body gives npos and is refused before body[first] is read. An array such
    // as [1,2] is refused here too, since only an object has keys.
    if (first == std::string_view::npos || body[first] != '{')
        return Failure{"the answer is not a JSON object of key to value"};
    auto members = FromJson<std::vector<std::pair<std::string, PublishedValue>>>(body);
    if (!members) return Failure{"the answer is not a JSON object of key to value: " + members.Error()};
    RemoteConfigValues values;
    // Should a key come twice in the list, the later text wins.
    for (auto& [key, value] : members.Get()) values.insert_or_assign(key, std::move(value.Text));
    return values;
}

Task<Result<RemoteConfigValues>> HttpRemoteConfigProvider::Fetch(RemoteConfigValues /*defaults*/,
                                                                 std::chrono::milliseconds timeout) {
    // The job owns its copies: it may still run after this frame is gone.
    HttpGetRequest request{_address, timeout};
    co_return co_await _worker->Run<Result<RemoteConfigValues>>([request]() -> Result<RemoteConfigValues> {
        auto response = HttpGet(request);
        if (!response) return Failure{response.Error()};
        // Only 200 counts as an answer: a 204, though a success in HTTP, is a failure here.
        if (response.Value().Status != 200)
            return Failure{"GET " + request.Url + ": status " + std::to_string(response.Value().Status)};
        auto values = ParseAnswer(response.Value().Body);
        if (!values) return Failure{"GET " + request.Url + ": " + values.Error()};
        return values;
    });
}

}  // namespace plumerin
