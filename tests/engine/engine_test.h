// The engine alone, with an empty scene running.
#pragma once

#include <gtest/gtest.h>

#include "drive/temporary_folder.h"
#include "engine/engine.h"
#include "engine/runtime.h"

namespace engine {

class EngineTest : public testing::Test {
protected:
    EngineTest() {
        director().replaceScene(scene);
        step();
    }

    void step(int frames = 1) {
        while (frames-- > 0) runtime.update(1.0f / 60);
    }
    // Rounded to whole frames, so pass(0.25f) makes 15.
    void pass(float seconds) { step(static_cast<int>(std::lround(seconds * 60))); }
    static void tap(Point point) {
        director().touch(TouchPhase::Began, 0, point);
        director().touch(TouchPhase::Ended, 0, point);
    }

    // The order matters: the folder must exist before the runtime takes its path, and must outlive
    // it, while the scene is made after the runtime and let go before it.
    drive::TemporaryFolder folder;
    Runtime runtime{{.assetDirectory = defaultAssetDirectory(), .writableDirectory = folder.path()}};
    Ref<Scene> scene = make<Scene>();
};

inline void PrintTo(Point point, std::ostream* out) {
    *out << '(' << point.x << ", " << point.y << ')';
}

// googletest finds this by its name and argument type. The plus signs print the channels as
// numbers, not as characters.
inline void PrintTo(Color color, std::ostream* out) {
    *out << "rgb(" << +color.r << ", " << +color.g << ", " << +color.b << ')';
}

}  // namespace engine
