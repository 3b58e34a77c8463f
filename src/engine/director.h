// Runs the game: which scene is on, how fast its time passes, and who gets the touches.
#pragma once

#include <map>
#include <string>

#include "engine/layer.h"

namespace engine {

class TouchDispatcher;

/// How the design screen meets a window of another shape.
enum class ScreenFit { Stretch, Letterbox };

enum class TouchPhase { Began, Moved, Ended, Cancelled };

class Director {
public:
    Director();
    ~Director();

    /// Takes effect at the next frame, with a fade through black when given a time. From then on the old scene stands
    /// still and the new one runs; nobody gets input until the fade is over. Of several calls the last one holds.
    void replaceScene(Ref<Scene> scene, float fadeSeconds = 0);
    /// Null before the first.
    Scene* runningScene() const { return scene_; }
    bool isChangingScene() const { return next_ || fade_.has_value(); }

    /// Game seconds for each real second.
    float timeScale() const { return timeScale_; }
    void setTimeScale(float scale) { timeScale_ = scale; }

    ScreenFit screenFit() const { return screenFit_; }
    void setScreenFit(ScreenFit fit) { screenFit_ = fit; }

    float frameInterval() const { return frameInterval_; }
    void setFrameInterval(float seconds) { frameInterval_ = seconds; }

    /// While the loop is stopped, frames do nothing and input is dropped. Stopping cancels all touches.
    void stopLoop();
    void startLoop() { looping_ = true; }
    bool isLooping() const { return looping_; }

    /// Asks the host to end the program after this frame.
    void end() { ended_ = true; }
    bool hasEnded() const { return ended_; }

    /// Calls `tick` every frame, whatever the scene. Replaces one of the same name.
    void schedule(std::string_view name, std::function<void()> tick);
    void unschedule(std::string_view name);
    bool isScheduled(std::string_view name) const { return ticks_.contains(name); }

    // For the host

    void update(float realSeconds);
    void draw(Canvas& canvas);
    /// `finger` is any number that tells it from the other fingers that are down.
    void touch(TouchPhase phase, std::int64_t finger, Point location);
    /// The fingers that are down count no more: lifting them presses nothing.
    void cancelTouches();
    void backKey();
    /// Ends and lets go of every scene.
    void closeScenes();

private:
    friend class Node;

    struct Fade {
        Ref<Scene> leaving;
        float seconds;
        float elapsed = 0;
    };

    void enlist(Node& node);
    void keepUntilFrameEnds(Ref<Node> node) { removed_.push_back(std::move(node)); }
    void releaseRemoved();
    Ref<Scene> leaveScene();
    void switchScene();
    void advanceFade(float seconds);
    void runTicks();
    void advanceNodes(float seconds);
    bool takesInput() const;

    Ref<Scene> scene_;
    Ref<Scene> next_;
    float nextFadeSeconds_ = 0;
    std::optional<Fade> fade_;

    std::vector<Ref<Node>> busy_;  // The nodes with actions or timers, in the order they got them.
    std::vector<Ref<Node>> removed_;
    std::map<std::string, std::function<void()>, std::less<>> ticks_;
    std::unique_ptr<TouchDispatcher> touches_;

    float timeScale_ = 1;
    float frameInterval_ = 1.0f / 60;
    ScreenFit screenFit_ = ScreenFit::Letterbox;
    bool looping_ = true;
    bool ended_ = false;
};

Director& director();

}  // namespace engine
