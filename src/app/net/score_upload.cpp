/*
 * Posts the score as soon as the node enters the screen, and covers the screen while it waits. The
 * reply leads to done(), to the update band and then done(), or to a question whose retry button
 * starts the sending again.
 */
#include "app/net/score_upload.h"

#include "app/net/async_http_request.h"
#include "app/net/query.h"
#include "app/screen.h"
#include "app/ui/update_band.h"
#include "bridge/activity.h"
#include "rules/text.h"

namespace game {
namespace {

/// The server answers with one digit.
enum Verdict { kRefused = 0, kAcceptedFromOldVersion = 2 };

constexpr int kRetryButton = 1;

void menuUpdateCallback() {
    player().saveGameData();
    activity().sendReviewJni();
}

}  // namespace

ScoreUpload::ScoreUpload(Entry entry, Texts texts, std::function<void()> done)
    : entry(std::move(entry)), texts(std::move(texts)), done(std::move(done)) {}

void ScoreUpload::sendMyScore() {
    sendingLayer = add(make<TouchBlocker>(100));
    sendingLayer->add(textLabel(texts["sending_score"], 45, {.outline = 3}), {.at = kScreenCenter})
        ->run(forever(sequence(jumpBy(0.5f, {0, 0}, 5), jumpBy(0.5f, {0, 0}, -5))));

    const std::string body =
        Query().check().os().ver().fbook().add("info", entry.info).add("score", entry.score).text();
    requests().addPostTask(serverUrl(entry.script), body, this, [this](const HttpResponsePacket& response) {
        // The request keeps this node alive, but it may have left the screen meanwhile, and then
        // the response is ignored.
        if (isRunning()) onRequestSendScore(response);
    });
}

void ScoreUpload::onRequestSendScore(const HttpResponsePacket& response) {
    // The pointer is cleared as the layer goes, since a retry adds a new one.
    std::exchange(sendingLayer, nullptr)->removeFromParent();
    const std::string reply = payloadOf(response).value_or("");
    // A failed request or a reply without tags becomes "", which lands here too. A logged-in
    // player may retry, while a guest goes on without the score. An explicit "0" below offers the
    // retry to both.
    if (reply.size() != 1) return player().loggedIn ? offerRetry() : done();

    const int verdict = rules::leadingInt(reply);
    if (verdict == kRefused) return offerRetry();
    // "2" means that the score was taken, so the band is shown and the flow still goes on to
    // done().
    if (verdict == kAcceptedFromOldVersion) showUpdateBand();
    done();
}

void ScoreUpload::offerRetry() {
    showToast(*this, texts["failed_score"], texts["cancel"], texts["retry_c"], this);
}

void ScoreUpload::clickedButtonAtIndex(ToastBox& /*box*/, int index) {
    index == kRetryButton ? sendMyScore() : done();
}

void ScoreUpload::showUpdateBand() {
    player().versionCurrent = false;
    Node* band = add(updateBand(texts["warning_version"]), {.at = {0, kScreen.height - kUpdateBandSize.height}});
    band->add(make<Menu>())
        ->add(make<Button>(kUpdateBandSize, [](Button&) { menuUpdateCallback(); }), {.at = kUpdateBandSize.center()});
}

}  // namespace game
