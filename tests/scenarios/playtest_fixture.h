// A test that drives the whole game as a player does, through the playtest driver, on a data folder of its own.
#pragma once

#include "app/playtest/playtest_driver.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

namespace plumerin {

class PlaytestTest : public ::testing::Test {
protected:
    PlaytestTest() {
        const std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
        _data = std::filesystem::temp_directory_path() / ("plumerin-playtest-" + name);
        _remote = std::filesystem::temp_directory_path() / ("plumerin-playtest-remote-" + name);
        for (const auto& folder : {_data, _remote}) {
            std::filesystem::remove_all(folder);
            std::filesystem::create_directories(folder);
        }
    }
    ~PlaytestTest() override {
        driver.reset();
        std::filesystem::remove_all(_data);
        std::filesystem::remove_all(_remote);
    }
    PlaytestOptions Options() const {
        PlaytestOptions options;
        options.DataFolder = _data;
        options.PackedAssets = PLUMERIN_COOKED_ASSETS_DIR;
        return options;
    }
    void Start(PlaytestOptions options) { driver = std::make_unique<PlaytestDriver>(std::move(options)); }
    // Quits and forgets every save, for the next case of a table to start as a fresh install.
    void Uninstall() {
        driver.reset();
        std::filesystem::remove_all(_data);
        std::filesystem::create_directories(_data);
    }
    nlohmann::json Send(const std::string& line) {
        if (!driver) Start(Options());
        return nlohmann::json::parse(driver->Execute(line));
    }
    // A published remote value in the folder that --remote names.
    std::filesystem::path Publish(const std::string& file, const std::string& text) const {
        std::ofstream(_remote / file) << text;
        return _remote;
    }
    Container& Game() { return driver->CurrentGame().ProjectContainer(); }
    static bool Sent(const nlohmann::json& answer, const std::string& name) {
        for (const auto& event : answer["events"])
            if (event["name"] == name) return true;
        return false;
    }

    std::unique_ptr<PlaytestDriver> driver;

private:
    std::filesystem::path _data;
    std::filesystem::path _remote;
};

}  // namespace plumerin
