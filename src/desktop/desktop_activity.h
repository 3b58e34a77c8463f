// The activity of a desktop. The game server doubles as its social network; analytics, recording and sharing go
// nowhere.
#pragma once

#include <functional>
#include <string>

#include "app/ui/toast_box.h"
#include "bridge/activity.h"
#include "desktop/options.h"
#include "desktop/shell.h"
#include "engine/worker.h"

namespace game {

class Query;

class DesktopActivity : public Activity, private ToastBoxDelegate {
public:
    DesktopActivity(Options options, Shell shell);

    void setPermissionJni() override;
    std::string getDeviceVerJni() override;
    std::string getDeviceIdJni() override;
    void setStringDataJni(const std::string& /*plain*/, const std::string& /*scrambled*/) override {}
    void facebookCheckJni(const std::string& url, const std::string& loginId) override;
    void facebookLoginJni(const std::string& checkUrl) override;
    void facebookFriendDataJni() override;
    void facebookSignupJni(const std::string& url) override;
    void showExitPopupJni() override;
    void sendReviewJni() override;
    void facebookPageJni() override;
    void openUrlJni(const std::string& url) override;
    void setIsPushJni() override;
    bool getIsPushJni() override;
    void setFlurryShopJni(int /*a*/, int /*b*/, int /*c*/) override {}
    void sendRecordJni(const std::string& /*title*/, RecordCommand /*command*/) override {}
    void sendKakaoJni() override {}

private:
    void clickedButtonAtIndex(ToastBox& box, int index) override;
    [[nodiscard]] Query accountQuery() const;
    /// Always calls `answer`, on the worker's thread: with the reply, or with an empty text after a failure.
    void post(const std::string& url, const Query& body, std::function<void(std::string)> answer);

    Options options;
    Shell shell;
    Weak<ToastBox> exitQuestion;
    engine::Worker worker;
};

}  // namespace game
