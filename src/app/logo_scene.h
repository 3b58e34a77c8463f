// The first scene: the maker's logo, the privacy question, and the start-up check with the server. Then the title.
#pragma once

#include <string>

#include "app/ui/texts.h"
#include "app/ui/toast_box.h"

namespace game {

class LogoScene : public Layer, public ToastBoxDelegate {
public:
    static Ref<Scene> scene();

    LogoScene();

    // The activity's answers. Each counts only while it is awaited.
    void doneSetPermission();
    void doneSetFacebook(const std::string& reply);

    void clickedButtonAtIndex(ToastBox& box, int index) override;

private:
    enum class Awaited { Nothing, Permission, Check };

    void endLogo();
    void askPermission();
    void showLoadingScene();
    void loadData();
    void nextScene();

    Texts texts{"strings_logo"};
    Awaited awaited = Awaited::Nothing;
    Sprite* logo = nullptr;
    TextLabel* loadingLabel = nullptr;
};

extern Weak<LogoScene> logoScene;

}  // namespace game
