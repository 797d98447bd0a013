// The installed game: `cmake --install` into a fresh prefix gives a binary that runs from any folder, reads its
// assets from the prefix, keeps its data in the XDG data folder, and comes with a desktop entry and its icons.
#include "engine/platform/temp_folder.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

#include <fcntl.h>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

extern char** environ;

namespace plumerin {
namespace {

std::string ReadAll(const std::filesystem::path& path) {
    std::ifstream in(path);
    return {std::istreambuf_iterator<char>(in), {}};
}

// Starts the program in `folder` with only the environment given, its output and errors into `log`.
pid_t Launch(const std::filesystem::path& program, const std::filesystem::path& folder,
             const std::vector<std::string>& environment, const std::filesystem::path& log) {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addchdir_np(&actions, folder.c_str());
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
    std::vector<char*> arguments{const_cast<char*>(program.c_str()), nullptr};
    std::vector<char*> variables;
    for (const auto& variable : environment) variables.push_back(const_cast<char*>(variable.c_str()));
    variables.push_back(nullptr);
    pid_t pid = -1;
    const int error = posix_spawn(&pid, program.c_str(), &actions, nullptr, arguments.data(), variables.data());
    posix_spawn_file_actions_destroy(&actions);
    return error == 0 ? pid : -1;
}

std::vector<std::string> Passed(std::vector<std::string> environment) {
    // The sanitizers' settings reach the game as they reach the tests.
    for (const char* name : {"PATH", "ASAN_OPTIONS", "UBSAN_OPTIONS", "LSAN_OPTIONS"})
        if (const char* value = std::getenv(name)) environment.push_back(std::string(name) + "=" + value);
    return environment;
}

TEST(InstalledGameTest, RunsFromAnyFolderToItsFirstScreenWithItsDataInTheXdgFolder) {
    const TempFolder root;
    const auto prefix = root / "prefix";
    const auto installLog = root / "install.log";
    const std::string install = "\"" PLUMERIN_CMAKE_COMMAND "\" --install \"" PLUMERIN_BUILD_DIR "\" --prefix \"" +
                                prefix.string() + "\" > \"" + installLog.string() + "\" 2>&1";
    ASSERT_EQ(std::system(install.c_str()), 0) << ReadAll(installLog);

    for (const char* file :
         {"bin/plumerin", "share/plumerin/assets/UI/atlas.json", "share/plumerin/assets/Fonts/Quicksand-Bold.ttf",
          "share/applications/plumerin.desktop", "share/icons/hicolor/256x256/apps/plumerin.png",
          "share/icons/hicolor/48x48/apps/plumerin.png", "share/icons/hicolor/scalable/apps/plumerin.svg",
          "share/doc/plumerin/NOTICE"})
        EXPECT_TRUE(std::filesystem::is_regular_file(prefix / file)) << file;
    const auto entry = ReadAll(prefix / "share/applications/plumerin.desktop");
    for (const char* line : {"[Desktop Entry]", "Type=Application", "Exec=plumerin", "Icon=plumerin"})
        EXPECT_NE(entry.find(line), std::string::npos) << line;

    // It starts in a folder of its own, away from the build, so what it finds it finds through the prefix.
    std::filesystem::create_directories(root / "elsewhere");
    std::filesystem::create_directories(root / "home");
    const auto gameLog = root / "game.log";
    const pid_t game = Launch(prefix / "bin/plumerin", root / "elsewhere",
                              Passed({"HOME=" + (root / "home").string(), "XDG_DATA_HOME=" + (root / "xdg").string(),
                                      "SDL_VIDEODRIVER=offscreen", "SDL_AUDIODRIVER=dummy"}),
                              gameLog);
    ASSERT_GT(game, 0);

    // A new player's first screen is the first level; it is up once the loading that prepares it has ended. The
    // limit only keeps a hung game from hanging the run.
    const auto events = root / "xdg/plumerin/events.jsonl";
    int status = 0;
    bool exited = false;
    for (int tick = 0; tick < 1200 && ReadAll(events).find("\"loading_end\"") == std::string::npos; ++tick) {
        if (waitpid(game, &status, WNOHANG) == game) {
            exited = true;
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    ASSERT_FALSE(exited) << "the installed game ended before its first screen: " << ReadAll(gameLog);
    EXPECT_NE(ReadAll(events).find("\"loading_end\""), std::string::npos) << ReadAll(gameLog);

    // A quit asked by the desktop ends the game in order.
    kill(game, SIGTERM);
    ASSERT_EQ(waitpid(game, &status, 0), game);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << ReadAll(gameLog);
    EXPECT_TRUE(std::filesystem::is_regular_file(root / "xdg/plumerin/SaveableInformation/SerializedFiles/Save.json"))
        << ReadAll(gameLog);
    EXPECT_FALSE(std::filesystem::exists(root / "elsewhere/SaveableInformation"));
    EXPECT_EQ(ReadAll(gameLog).find("[error]"), std::string::npos) << ReadAll(gameLog);
}

}  // namespace
}  // namespace plumerin
