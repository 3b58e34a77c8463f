/*
 * Holds the engine's one set of services and hands out its members through free functions. A
 * `Runtime` owns the set and publishes it for its own lifetime. Each frame, the host calls
 * `update`, which runs posted tasks before the director, and may then call `draw`.
 */
#include "engine/runtime.h"

#include <SDL_image.h>
#include <dlfcn.h>

#include <filesystem>

#include "engine/canvas.h"
#include "engine/display.h"
#include "engine/services.h"

namespace engine {
namespace {

Services* current = nullptr;

}  // namespace

// `settings` and `audio` read the member `config`, as `given` has been moved from; `config` must
// therefore be declared before them.
Services::Services(RuntimeConfig given)
    : config(std::move(given)), settings(config.writableDirectory + "/settings.xml"), audio(config.sound) {}

bool hasServices() {
    return current != nullptr;
}

// Like the accessors below, needs a living `Runtime`: the pointer is not checked.
Services& services() {
    return *current;
}

Director& director() {
    return current->director;
}

Audio& audio() {
    return current->audio;
}

Settings& settings() {
    return current->settings;
}

TextureCache& textures() {
    return current->textures;
}

FrameCache& frames() {
    return current->frames;
}

AnimationCache& animations() {
    return current->animations;
}

FontCache& fonts() {
    return current->fonts;
}

HttpClient& httpClient() {
    return *current->httpClient;
}

Runtime::Runtime(RuntimeConfig config) : services_(std::make_unique<Services>(std::move(config))) {
    current = services_.get();
    IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);  // Here, since two threads must not both be the first to decode.
    seedRandom(0);
    openMainThreadQueue(true);
}

// `current` is cleared last, so that destructors run by the steps before it can still reach the
// services.
Runtime::~Runtime() {
    closeScenes();
    openMainThreadQueue(false);
    services_->httpClient.reset();
    services_->settings.flush();
    services_.reset();
    current = nullptr;
}

void Runtime::update(float realSeconds) {
    // While the director is not looping, posted tasks stay in the queue.
    if (!director().isLooping()) return;
    runPostedTasks();
    director().update(realSeconds);
}

void Runtime::draw(Display& display) {
    display.canvas().beginFrame(director().screenFit());
    director().draw(display.canvas());
    display.canvas().endFrame();
}

// Also run by the destructor, so it must bear a second call. The fresh client keeps `httpClient()`
// usable, but references to the old one dangle.
void Runtime::closeScenes() {
    // Waiting callbacks may hold nodes too.
    services_->httpClient = std::make_unique<HttpClient>();
    textures().forgetCallbacks();
    director().closeScenes();
}

const std::vector<std::string>& Runtime::missing() const {
    return services_->missing;
}

std::string defaultAssetDirectory() {
    Dl_info holder{};
    // Finds the loaded module that contains `current`, which tells a shared library from a
    // program.
    dladdr(static_cast<void*>(&current), &holder);
    const bool inLibrary = holder.dli_fname && std::string_view(holder.dli_fname).ends_with(".so");
    std::error_code error;
    // If the path can't be resolved, the result is the relative path "assets".
    return std::filesystem::canonical(inLibrary ? holder.dli_fname : "/proc/self/exe", error).parent_path() / "assets";
}

}  // namespace engine
