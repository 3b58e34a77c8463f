// The stand-in server's request fields. An input reads "script&key=value&key=value", with nothing escaped. The server
// keeps its data from one input to the next, so a fault may need the inputs before it.
#include "drive/temporary_folder.h"
#include "fuzz/targets.h"
#include "rules/text.h"
#include "server/service.h"

namespace fuzz {
namespace {

// The first piece that is not empty as a path becomes the path, the rest become fields.
// "a.php&x=1&y" gives kDirectory followed by "a.php" and the field x=1; "y" has no equals sign and
// is dropped.
server::Request requestOf(std::string_view input) {
    server::Request request;
    for (const std::string_view piece : rules::split(input, '&')) {
        if (request.path.empty()) {
            request.path = std::string(piece.starts_with('/') ? "" : server::kDirectory) + std::string(piece);
        } else if (const std::size_t equals = piece.find('='); equals != piece.npos) {
            // Cut at the first equals sign, so a value may hold more of them, or be empty.
            request.fields.emplace(piece.substr(0, equals), piece.substr(equals + 1));
        }
    }
    return request;
}

bool serve(std::string_view input) {
    constexpr int kSecondsPerRequest = 600;  // So that days and weeks end.
    // Must be declared before the service: statics are destroyed in reverse order, so the folder
    // is deleted only after the service that was given its path is gone.
    static const drive::TemporaryFolder folder;
    // A fixed start instead of the real clock, so that the same inputs in the same order meet the
    // same times. Each time the service asks, ten minutes pass; 144 questions make a day.
    static std::int64_t now = 1'800'000'000;
    static server::Service service(folder.path(), "c", [] { return now += kSecondsPerRequest; });

    server::Request request = requestOf(input);
    bool wasAccepted = false;
    // Each input is served twice, and the POST meets whatever the GET has changed. One Ok is
    // enough to be accepted.
    for (const char* method : {"GET", "POST"}) {
        request.method = method;
        const server::Status status = service.handle(request).status;
        // A refusal is a proper answer; only Broken is a fault.
        mustHold(status != server::Status::Broken, "no request breaks the server");
        wasAccepted |= status == server::Status::Ok;
    }
    return wasAccepted;
}

}  // namespace

// Played in turn, the samples share one server, so the order counts: a gift is sent before it is
// listed and removed, and the reset comes after what needs the data. The "check=c" in them matches
// the "c" that the service is made with. The last one starts with a slash, so it is taken as a
// full path, without kDirectory.
Target serverTarget() {
    const std::string ann = "&check=c&device=d1&os=a&ver=v1&nation=e&fbook=7";
    const std::string scores = "&sw=1&sur=101&ssco=5&puz=101&psco=9";
    return {"server",
            serve,
            {
                "zintar_3pdq9v0nlt84ky.php&hero=0" + ann,
                "zintar_ko8xnm4wy1.php&name=Ann" + scores + ann,
                "zintar_ko8xnm4wy1.php&name=Bo&check=c&device=d2&nation=k&fbook=8" + scores,
                "zintar_check_facebook.php&name=Ann" + ann,
                "social_friends.php&name=Ann" + ann,
                "zintar_set_gamedata2.php&info=" + sampleProfileText() + ann,
                "zintar_q7mk2zewtu90r_survival.php&score=900&info=212" + ann,
                "zintar_q7mk2zewtu90r_puzzle.php&score=900&info=212" + ann,
                "zintar_set_gate.php&gate=4" + ann,
                "zintar_rank_local3.php" + ann,
                "zintar_puzzle_world3.php" + ann,
                "zintar_rank_gate.php" + ann,
                "zintar_friend_rank3.php&target=1&info=8|7" + ann,
                "zintar_weekly_rank.php" + ann,
                "zintar_send_gift3.php&score=1&info=8" + ann,
                "zintar_gift_list2.php" + ann,
                "zintar_get_gift_count2.php" + ann,
                "zintar_remove_gift2.php&seq=k1" + ann,
                "zintar_daily_reward.php" + ann,
                "zintar_set_reward.php" + ann,
                "popup/zintar_popup.php" + ann,
                "zintar_reset_game.php" + ann,
                "/7/picture",
            }};
}

}  // namespace fuzz
