/*
 * Carries the host's answers from whichever thread they arrive on to the screens that use them.
 * Each entry moves its texts into a handler, and `deliver` queues that handler for the main
 * thread. The global weak references `logoScene`, `rankScene` and `worldScene` name the receivers.
 */
#include "bridge/native_entries.h"

#include "app/logo_scene.h"
#include "social/rank_layer.h"
#include "world/world_scene.h"

namespace game {
namespace {

/// Hands an answer to `screen` on the main thread, if there is such a screen by then. `screen` is a global.
template <class Screen, class Handler>
void deliver(const Weak<Screen>& screen, Handler handler) {
    // `screen` is captured by reference and read when the task runs, not when it is posted, so it
    // must outlive the queue; a local one would dangle.
    postToMainThread([&screen, handler = std::move(handler)] {
        // The strong reference keeps the screen alive until the handler returns, even if the
        // handler closes it.
        if (const Ref<Screen> live = screen.get()) handler(*live);
    });
}

}  // namespace

void nativeCppPermission() {
    deliver(logoScene, [](LogoScene& scene) { scene.doneSetPermission(); });
}

void nativeCppCheckFacebook(std::string reply) {
    deliver(logoScene, [reply = std::move(reply)](LogoScene& scene) { scene.doneSetFacebook(reply); });
}

void nativeCppDeviceId(std::string loginId, std::string name) {
    deliver(rankScene,
            [id = std::move(loginId), name = std::move(name)](RankLayer& layer) { layer.setLoginId(id, name); });
}

void nativeCppFacebook(std::string result) {
    deliver(rankScene, [result = std::move(result)](RankLayer& layer) { layer.setFacebook(result); });
}

void nativeCppFriendData(std::string friends) {
    deliver(rankScene, [friends = std::move(friends)](RankLayer& layer) { layer.setFriendData(friends); });
}

void nativeCppSignup(std::string result) {
    deliver(rankScene, [result = std::move(result)](RankLayer& layer) { layer.setSignup(result); });
}

void nativeCppExitGame() {
    deliver(worldScene, [](WorldScene& scene) { scene.exitGame(); });
}

}  // namespace game
