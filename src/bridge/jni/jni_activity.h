// The activity as a Java object. A method that the Java class lacks, or that throws, is skipped.
#pragma once

#include <jni.h>

#include "bridge/activity.h"

namespace game {

class JniActivity final : public Activity {
public:
    /// `env` belongs to the game's main thread, on which the activity is made, used and destroyed.
    JniActivity(JNIEnv* env, jclass javaClass);
    ~JniActivity() override;
    JniActivity(const JniActivity&) = delete;
    JniActivity& operator=(const JniActivity&) = delete;

    void setPermissionJni() override;
    std::string getDeviceVerJni() override;
    std::string getDeviceIdJni() override;
    void setStringDataJni(const std::string& plain, const std::string& scrambled) override;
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
    void setFlurryShopJni(int a, int b, int c) override;
    void sendRecordJni(const std::string& title, RecordCommand command) override;
    void sendKakaoJni() override;

private:
    /// Finds the activity object and its method, and hands both to `invoke`.
    template <class Invoke>
    void withMethod(const char* name, const char* signature, Invoke invoke);
    template <class... Arguments>
    void call(const char* name, const char* signature, const Arguments&... arguments);
    std::string callForText(const char* name);

    JNIEnv* env;
    jclass activityClass;
};

}  // namespace game
