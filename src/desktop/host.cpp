#include "desktop/host.h"

#include <filesystem>

#include "app/player.h"

namespace game {
namespace {

RuntimeConfig withOptions(RuntimeConfig runtime, const Options& options) {
    if (options.deviceLanguage) runtime.language = static_cast<DeviceLanguage>(*options.deviceLanguage);
    if (!options.dataDir.empty()) runtime.writableDirectory = options.dataDir + "/files";
    if (runtime.assetDirectory.empty()) runtime.assetDirectory = defaultAssetDirectory();

    std::error_code error;
    // The error code keeps this from throwing; a failure is logged and the run goes on.
    std::filesystem::create_directories(runtime.writableDirectory, error);
    if (error) logLine("Cannot make the folder " + runtime.writableDirectory + ": " + error.message());
    return runtime;
}

/// Null when another server, or none, was asked for. The game also goes on without one that cannot start.
std::unique_ptr<server::StandInServer> startStandIn(const Options& options, const RuntimeConfig& runtime) {
    if (!options.useStandInServer) return nullptr;
    std::string error;
    auto standIn =
        server::StandInServer::start({.dataDir = options.dataDir + "/server", .clock = runtime.clock}, error);
    if (!standIn) logLine("Playing offline, since the stand-in server cannot start: " + error);
    return standIn;
}

Config withStandIn(Config config, const server::StandInServer* standIn) {
    if (!standIn) return config;
    config.serverUrl = standIn->url();
    config.caFile = standIn->certificatePath();
    config.check = standIn->check();
    return config;
}

}  // namespace

// Members are initialised in their declared order, which matters here: `startStandIn` reads
// `runtimeConfig` before it is moved from, and `game` needs both `standIn` and `desktopActivity`.
Host::Host(const Options& options, RuntimeConfig runtimeConfig, Shell shell)
    : standIn(startStandIn(options, runtimeConfig)),
      engineRuntime(withOptions(std::move(runtimeConfig), options)),
      desktopActivity(options, std::move(shell)),
      game(withStandIn(options.config, standIn.get()), desktopActivity) {}

// Scenes close while the application, activity and engine still exist; the members are destroyed
// only afterwards, in reverse order.
Host::~Host() {
    engineRuntime.closeScenes();
}

const std::string& Host::launchError() const {
    return player().startupError;
}

}  // namespace game
