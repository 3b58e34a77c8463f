// With 100,000 players, a board of the stand-in server must answer within 50 ms.

#include <benchmark/benchmark.h>

#include "drive/temporary_folder.h"
#include "server/service.h"

namespace {

// Scores are spread over 1 to 60013. With rowids counted from 1, only row 60013 is a multiple of
// the modulus, so p60013 alone gets 0 + 1 = 1, the lowest score. Rows 60013 apart tie, such as 1
// and 60014, which both score 7920.
constexpr const char* kCrowd = R"(
    WITH RECURSIVE numbers (n) AS (SELECT 1 UNION ALL SELECT n + 1 FROM numbers WHERE n < 100000)
    INSERT INTO players (id, name, nation) SELECT 'p' || n, 'Player ' || n, 'e' FROM numbers;
    INSERT INTO scores (board, player, nation, score, info) SELECT 0, id, nation, rowid * 7919 % 60013 + 1, '101' FROM players;
)";

void board_of_100000(benchmark::State& state, const std::string& script) {
    const drive::TemporaryFolder folder;
    server::Service service(folder.path(), "check", [] { return std::int64_t{0}; });
    server::Database(folder.path() + "/server.db").runScript(kCrowd);

    const server::Request request{"GET", std::string(server::kDirectory) + script, {{"fbook", "p60013"}}};  // The last.
    for ([[maybe_unused]] auto iteration : state) {
        // Every answer is checked, so that a quick but wrong board can't pass as a good time. The
        // player with the lowest score must be ranked 100,000th.
        if (!service.handle(request).body.starts_with(R"({"total":100000,"rank":100000,)"))
            state.SkipWithError("wrong board");
    }
}

BENCHMARK_CAPTURE(board_of_100000, world, "zintar_rank_world3.php")->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(board_of_100000, local, "zintar_rank_local3.php")->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
