// The game on a desktop.

#include <unistd.h>

#include <CLI/CLI.hpp>
#include <filesystem>
#include <random>

#include "desktop/window_loop.h"
#include "engine/files.h"

namespace {

constexpr const char* kTitle = "Devora Dadavad";
constexpr int kCannotRun = 1;
constexpr int kBadOption = 2;

// Logs the reason and returns the exit status, so callers can write `return fail(...)`.
int fail(const std::string& reason, int status = kCannotRun) {
    engine::logLine("devoradadavad: " + reason);
    return status;
}

std::string defaultDataDir() {
    // An empty variable counts as unset. With only HOME set, to "/home/a", the result is
    // "/home/a/.local/share/devoradadavad".
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data) return std::string(data) + "/devoradadavad";
    const char* home = std::getenv("HOME");
    return std::string(home ? home : ".") + "/.local/share/devoradadavad";
}

bool makeWritable(const std::string& folder) {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    // A folder that already exists is no error, yet it may be read-only, hence the second test.
    return !error && access(folder.c_str(), W_OK) == 0;
}

int run(const game::Options& options) {
    const std::string assets = engine::defaultAssetDirectory();
    const std::string icon = assets + "/icon.png";
    // The icon stands for the whole asset folder: if it is absent, the run stops before a window
    // opens.
    if (!engine::fileExists(icon)) return fail("the game's assets are not in " + assets);
    if (!makeWritable(options.dataDir + "/files")) return fail("cannot write to the data folder " + options.dataDir);

    std::string error;
    const auto display = engine::Display::open({.title = kTitle, .iconPath = icon}, error);
    if (!display) return fail("cannot open a window: " + error);

    // Declared after `display`, so the host and its scenes are gone before the window closes.
    game::Host host(options, {.language = game::desktopLanguage(), .seed = std::random_device()(), .sound = true},
                    game::nativeShell());
    if (!host.launch()) return fail(host.launchError());
    game::runInWindow(host, *display);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    // Filled in before parsing, so the default stands unless an option replaces it.
    game::Options options{.dataDir = defaultDataDir()};
    CLI::App app("Devora Dadavad: summon souls, mix them, hold the gate.");
    game::addGameOptions(app, options);
    app.set_version_flag("--version", std::string(kTitle) + " " + DEVORA_VERSION);
    try {
        app.parse(argc, argv);
    } catch (const CLI::Success& answered) {
        // `--help` and `--version` arrive here as exceptions. `CLI::Success` derives from
        // `CLI::ParseError`, so it must be caught first, or they would end as bad options with
        // status 2.
        return app.exit(answered);
    } catch (const CLI::ParseError& error) {
        return fail(std::string(error.what()) + " (see --help)", kBadOption);
    }
    return run(options);
}
