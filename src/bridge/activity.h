// The host's half of the game: on a phone the Java activity, on a desktop its stand-in.
//
// The game calls it on the main thread. A method that has an answer returns at once; the answer comes later, from any
// thread, through the native entry that its comment names (bridge/native_entries.h).
#pragma once

#include <string>

namespace game {

enum class RecordCommand { Start = 0, Stop = 1, Show = 2 };

class Activity {
public:
    virtual ~Activity() = default;

    /// Settles the system's permissions. Answer: `nativeCppPermission`.
    virtual void setPermissionJni() = 0;
    virtual std::string getDeviceVerJni() = 0;
    virtual std::string getDeviceIdJni() = 0;
    /// Hands over the two alphabets of the host's scramble table.
    virtual void setStringDataJni(const std::string& plain, const std::string& scrambled) = 0;
    /// Performs the start-up check. Answer: `nativeCppCheckFacebook`.
    virtual void facebookCheckJni(const std::string& url, const std::string& loginId) = 0;

    /// Logs in and asks `checkUrl` for the account's copy. Answers: `nativeCppDeviceId`, then `nativeCppFacebook`.
    virtual void facebookLoginJni(const std::string& checkUrl) = 0;
    /// Answer: `nativeCppFriendData`.
    virtual void facebookFriendDataJni() = 0;
    /// Answer: `nativeCppSignup`.
    virtual void facebookSignupJni(const std::string& url) = 0;

    /// Asks whether to leave the game. Answer, only for a yes: `nativeCppExitGame`.
    virtual void showExitPopupJni() = 0;
    /// Opens the game's page in the store.
    virtual void sendReviewJni() = 0;
    /// Opens the game's page on the social network.
    virtual void facebookPageJni() = 0;
    virtual void openUrlJni(const std::string& url) = 0;

    /// Flips the switch for push notifications.
    virtual void setIsPushJni() = 0;
    virtual bool getIsPushJni() = 0;

    /// One analytics event.
    virtual void setFlurryShopJni(int a, int b, int c) = 0;
    /// Controls the video recording; a recording gets its `title` when it is stopped.
    virtual void sendRecordJni(const std::string& title, RecordCommand command) = 0;
    /// Shares the game through the messenger.
    virtual void sendKakaoJni() = 0;
};

/// The activity of the running game.
[[nodiscard]] Activity& activity();

/// Makes `host` the activity, or none. The caller keeps it alive meanwhile.
void setActivity(Activity* host);

}  // namespace game
