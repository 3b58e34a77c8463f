#!/usr/bin/env bash
# The long run that ./test.sh has no time for. Without arguments it runs every stage; name some to run only those.
#
#   campaign  each hero wins all 121 stages and ten gates as a new player, buying only what the game has paid for
#   monkey    ten hours of random touches under the sanitizers, from 60 starts, with a check for dead ends
#   kills     the game is killed at 200 random moments, and its save and settings must load every time
#   fuzz      libFuzzer mutates the input of every reader of outside data
#
# SEED (1), JOBS (all cores) and FUZZ_SECONDS (60 for each reader) change it. Logs and findings go to build/soak/.
set -euo pipefail
cd "$(dirname "$(readlink -f "$0")")/.."
source tools/setup.sh

seed=${SEED:-1}
jobs=${JOBS:-$(nproc)}
programs=$PWD/build
results=$PWD/build/soak

# each NAME FIGURES COMMAND...: runs the command once for every line of the input, which stands in for its {}. Shows the
# lines of each log that match FIGURES, or the end of the log of a run that failed.
each() {
    (cd "$results" && xargs -P "$jobs" -I{} bash -c '
        log=$1-{}.log figures=$2
        shift 2
        if "$@" >"$log" 2>&1; then
            echo "{}: $(grep -E "$figures" "$log")"
        else
            echo "FAILED: $PWD/$log"; tail -n 30 "$log"; exit 1
        fi' each "$@")
}

campaign() {
    build release soak assets || return
    seq 0 2 | each campaign '^Campaign' "$programs/release/soak" campaign --hero {} --seed "$seed"
}

monkey() {
    build sanitize soak assets || return
    rm -f "$results"/monkey-*.log
    seq "$seed" 5 $((seed + 59)) |
        each monkey '^Monkey' "$programs/sanitize/soak" monkey --seed {} --starts 5 --minutes 10 || return
    say "Seconds of the monkey on each screen"
    grep -h '^Seconds of the monkey on:' "$results"/monkey-*.log | grep -oE '\w+=[0-9]+' |
        awk -F= '{ seconds[$1] += $2 } END { for (name in seconds) print name, seconds[name] }' | sort
}

kills() {
    build release soak assets || return
    "$programs/release/soak" kills --count 200 --seed "$seed"
}

fuzz() {
    install_packages tools/soak_packages.txt && build fuzz fuzz fuzz_samples || return
    "$programs/fuzz/fuzz_samples" "$results/corpus" || return
    ls "$results/corpus" | each fuzz 'DONE' env FUZZ_TARGET={} "$programs/fuzz/fuzz" corpus/{} -seed="$seed" \
        -max_total_time="${FUZZ_SECONDS:-60}" -timeout=20 -use_value_profile=1 -artifact_prefix={}-
}

all_stages=(campaign monkey kills fuzz)
stages=("${@:-${all_stages[@]}}")
for stage in "${stages[@]}"; do
    [[ " ${all_stages[*]} " == *" $stage "* ]] || { echo "usage: $0 [${all_stages[*]}]..." >&2; exit 2; }
done

install_packages packages.txt
mkdir -p "$results"
failed=()
for stage in "${stages[@]}"; do
    say "Stage: $stage"
    "$stage" || failed+=("$stage")
done
((${#failed[@]} == 0)) || { say "Failed: ${failed[*]}"; exit 1; }
say "All is well"
