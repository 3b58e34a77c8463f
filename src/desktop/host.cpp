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
    std::filesystem::create_directories(runtime.writableDirectory, error);
    if (error) logLine("Cannot make the folder " + runtime.writableDirectory + ": " + error.message());
    return runtime;
}

}  // namespace

Host::Host(const Options& options, RuntimeConfig runtimeConfig, Shell shell)
    : engineRuntime(withOptions(std::move(runtimeConfig), options)),
      desktopActivity(options, std::move(shell)),
      game(options.config, desktopActivity) {}

Host::~Host() {
    engineRuntime.closeScenes();
}

const std::string& Host::launchError() const {
    return player().startupError;
}

}  // namespace game
