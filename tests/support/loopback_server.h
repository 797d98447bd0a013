// An HTTP server on 127.0.0.1 with a free port, listening on its own thread for the length of a test.
#pragma once

#include <httplib.h>

#include <string>
#include <thread>

namespace plumerin::testing {

class LoopbackServer {
public:
    LoopbackServer() = default;
    LoopbackServer(const LoopbackServer&) = delete;
    LoopbackServer& operator=(const LoopbackServer&) = delete;
    ~LoopbackServer() { Stop(); }

    httplib::Server& Routes() { return _server; }
    // Call after the routes are set.
    void Start() {
        _port = _server.bind_to_any_port("127.0.0.1");
        _thread = std::thread([this] { _server.listen_after_bind(); });
        while (!_server.is_running()) std::this_thread::yield();
    }
    void Stop() {
        if (!_thread.joinable()) return;
        _server.stop();
        _thread.join();
    }
    std::string Address(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(_port) + path; }

private:
    httplib::Server _server;
    std::thread _thread;
    int _port = 0;
};

}  // namespace plumerin::testing
