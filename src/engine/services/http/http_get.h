// One blocking HTTP GET over libcurl, for services that run it on a worker thread.
#pragma once

#include "engine/base/result.h"

#include <chrono>
#include <cstddef>
#include <string>
#include <utility>
#include <vector>

namespace plumerin {

struct HttpGetRequest {
    std::string Url;
    // The whole exchange, connection included, ends by then.
    std::chrono::milliseconds Timeout{10000};
    // A longer answer is refused rather than read on.
    std::size_t MaxBodyBytes = std::size_t{8} << 20;
};

struct HttpResponse {
    long Status = 0;
    std::string Body;
    // Names as they came; compare them without case.
    std::vector<std::pair<std::string, std::string>> Headers;
};

// Only http and https; certificates and host names are always verified. A transfer that breaks off, runs past its
// time or its size is a failure naming the address; any status that arrives whole is a response.
Result<HttpResponse> HttpGet(const HttpGetRequest& request);

}  // namespace plumerin
