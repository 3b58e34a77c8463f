// The screen between two main scenes. It swaps the old scene's pictures for the new one's, sends a changed profile to
// the server, and goes on when both are done.
#pragma once

#include <string>
#include <vector>

#include "app/scenes.h"
#include "engine/http.h"

namespace game {

/// The picture files that `target` needs for the profile's hero, stage and mode, in the order of loading.
[[nodiscard]] std::vector<std::string> picturesFor(LoadingTarget target);

class LoadingScene : public Layer {
public:
    static Ref<Scene> scene(LoadingTarget target);

    explicit LoadingScene(LoadingTarget target);

    const LoadingTarget target;

private:
    void buildScreen();
    void startUpload();
    void loadGameData();
    void onPictureLoaded(int pictureCount);
    void onRequestDataCompleted(const HttpResponsePacket& response);
    void showPercent(int percent);
    void nextScene();

    int loadedCount = 0;
    bool loadingDone = false;
    bool uploadDone = false;
    BitmapLabel* percentLabel = nullptr;
};

}  // namespace game
