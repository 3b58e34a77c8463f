// The static native methods by which a Java host runs the game. It calls them all on one thread, which thereby is the
// game's main thread. tests/jni has a small host that uses them.
#include <map>
#include <optional>
#include <random>

#include "app/game.h"
#include "app/game_application.h"
#include "app/player.h"
#include "bridge/jni/exports.h"
#include "bridge/jni/java.h"
#include "bridge/jni/jni_activity.h"
#include "engine/display.h"

using namespace game;

namespace {

const std::map<std::string, std::string Config::*> kOptions = {
    {"server", &Config::serverUrl},
    {"ca-file", &Config::caFile},
    {"check", &Config::check},
    {"picture-host", &Config::pictureHost},
    {"community-url", &Config::communityUrl},
    {"plain-alphabet", &Config::plainAlphabet},
    {"scrambled-alphabet", &Config::scrambledAlphabet},
};

/// One run of the game, in the order in which its parts depend on each other.
struct Run {
    std::unique_ptr<Display> display;
    Runtime runtime;
    JniActivity javaActivity;
    GameApplication application;

    Run(std::unique_ptr<Display> display, RuntimeConfig runtimeConfig, Config config, JNIEnv* env, jclass activityClass)
        : display(std::move(display)),
          runtime(std::move(runtimeConfig)),
          javaActivity(env, activityClass),
          application(std::move(config), javaActivity) {}
    ~Run() { runtime.closeScenes(); }
};

/// A process that exits without `nativeStop` has no JVM left to end the run in, so the run is then left standing.
union Standing {
    std::optional<Run> run{};
    ~Standing() {}
} standing;

std::optional<Run>& run = standing.run;
Config nextConfig;

}  // namespace

/// Sets one of the desktop game's options, named without its dashes, for the next start. False for an unknown one.
NATIVE_METHOD(jboolean, nativeSetOption)(JNIEnv* env, jclass, jstring name, jstring value) {
    const auto option = kOptions.find(java::toText(env, name));
    if (option == kOptions.end()) return false;
    nextConfig.*option->second = java::toText(env, value);
    return true;
}

/// False, with the reason in the log, when the game cannot start.
NATIVE_METHOD(jboolean, nativeStart)
(JNIEnv* env, jclass activityClass, jstring writableDirectory, jint language, jint width, jint height) {
    run.reset();
    std::string error;
    auto display = Display::open({.title = "Devora Dadavad", .size = {width, height}}, error);
    if (!display) {
        logLine(error);
        return false;
    }
    RuntimeConfig runtimeConfig{
        .assetDirectory = defaultAssetDirectory(),
        .writableDirectory = java::toText(env, writableDirectory),
        .language = static_cast<DeviceLanguage>(language),
        .seed = std::random_device()(),
        .sound = true,
    };
    run.emplace(std::move(display), std::move(runtimeConfig), nextConfig, env, activityClass);
    if (!run->application.didFinishLaunching()) {
        logLine(player().startupError);
        run.reset();
    }
    return run.has_value();
}

/// Lets `seconds` pass and draws. False once the game has ended itself.
NATIVE_METHOD(jboolean, nativeFrame)(JNIEnv*, jclass, jfloat seconds) {
    if (!run) return false;
    run->runtime.update(seconds);
    run->runtime.draw(*run->display);
    run->display->present();
    return !director().hasEnded();
}

/// `phase` is 0 down, 1 move, 2 up or 3 cancel; `x` and `y` are shares of the surface, from its top left.
NATIVE_METHOD(void, nativeTouch)(JNIEnv*, jclass, jint phase, jint finger, jfloat x, jfloat y) {
    if (!run || phase < 0 || phase > static_cast<jint>(TouchPhase::Cancelled)) return;
    director().touch(static_cast<TouchPhase>(phase), finger, run->display->toDesign({x, y}));
}

NATIVE_METHOD(void, nativeBackKey)(JNIEnv*, jclass) {
    if (run) director().backKey();
}

NATIVE_METHOD(void, nativePause)(JNIEnv*, jclass) {
    if (run) run->application.didEnterBackground();
}

NATIVE_METHOD(void, nativeResume)(JNIEnv*, jclass) {
    if (run) run->application.willEnterForeground();
}

NATIVE_METHOD(void, nativeStop)(JNIEnv*, jclass) {
    run.reset();
}
