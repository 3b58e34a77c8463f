// Everything that lives as long as a runtime. Only the engine looks in here.
#pragma once

#include <array>

#include "engine/audio.h"
#include "engine/director.h"
#include "engine/font.h"
#include "engine/http.h"
#include "engine/runtime.h"
#include "engine/settings.h"

namespace engine {

struct Services {
    explicit Services(RuntimeConfig config);

    RuntimeConfig config;
    std::array<unsigned short, 3> randomState{};
    std::vector<std::string> missing;
    Settings settings;
    Audio audio;
    TextureCache textures;
    FrameCache frames;
    AnimationCache animations;
    FontCache fonts;
    Director director;
    std::unique_ptr<HttpClient> httpClient = std::make_unique<HttpClient>();
};

bool hasServices();
Services& services();

/// The main thread's queue takes tasks only while it is open. Closing drops those that wait.
void openMainThreadQueue(bool open);
void runPostedTasks();

}  // namespace engine
