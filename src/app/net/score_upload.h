// Sends the score of a survival run or a puzzle round, and sees the player through whatever comes of it: the wait, the
// question whether to try again, and the band that asks for a newer version of the game.
#pragma once

#include <functional>
#include <string>

#include "app/ui/texts.h"
#include "app/ui/toast_box.h"
#include "engine/http.h"

namespace game {

/// Starts as it joins the screen, which it should do above everything but message boxes. Afterwards it holds only the
/// update band, if the server asked for one; removing it takes the band away.
class ScoreUpload : public Node, private ToastBoxDelegate {
public:
    struct Entry {
        std::string script;
        /// The code of the team or the board.
        std::string info;
        int score = 0;
    };

    /// `done` is called once, whether or not the score has arrived. `texts` must hold "sending_score", "failed_score",
    /// "cancel", "retry_c" and "warning_version".
    ScoreUpload(Entry entry, Texts texts, std::function<void()> done);

private:
    void onEnter() override { sendMyScore(); }
    void sendMyScore();
    void onRequestSendScore(const HttpResponsePacket& response);
    void offerRetry();
    void clickedButtonAtIndex(ToastBox& box, int index) override;
    void showUpdateBand();

    Entry entry;
    Texts texts;
    std::function<void()> done;
    Node* sendingLayer = nullptr;
};

}  // namespace game
