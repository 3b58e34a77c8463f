/*
 * Posts the current profile text through the shared queue under the given id, and logs the body in
 * the form that hides the check value.
 */
#include "app/net/async_http_request.h"
#include "app/net/query.h"
#include "app/player.h"

namespace game {

void uploadProfile(const std::string& fbook, RefCounted* target, AsyncHttpRequest::Callback callback) {
    const Query body = Query().device().check().add("fbook", fbook).add("info", player().getData());
    logLine("run url===" + body.textForLog());
    requests().addPostTask(serverUrl("zintar_set_gamedata2.php"), body.text(), target, std::move(callback));
}

}  // namespace game
