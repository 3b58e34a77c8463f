// soak: the long runs of tools/soak.sh, one at a time.

#include <CLI/CLI.hpp>
#include <iostream>

#include "engine/decoding.h"
#include "rules/stats.h"
#include "soak/soak.h"

// Each line is flushed by std::endl as soon as it is written.
void soak::report(const std::string& line) {
    std::cout << line << std::endl;
}

bool soak::missedNothing(const drive::Driver& driver) {
    for (const std::string& asset : driver.missing()) report("FAULT: missing " + asset);
    return driver.missing().empty();
}

int main(int argc, char** argv) {
    int seed = 1;
    int hero = 0;
    // Shared by --starts and --count, which cannot clash because exactly one subcommand runs.
    int count = 1;
    int minutes = 10;

    CLI::App app("Plays Devora Dadavad for a long time.");
    // Subcommands inherit fallthrough when they are added, so it has to be set before them. With
    // it, --seed is accepted after the subcommand's name as well as before it.
    app.require_subcommand(1)->fallthrough();
    app.add_option("--seed", seed, "The random seed; for the monkey, the number of its first start");
    CLI::App* campaign = app.add_subcommand("campaign", "Win every stage and ten gates as a new player");
    campaign->add_option("--hero", hero)->check(CLI::Range(0, rules::kHeroKindCount - 1));
    CLI::App* monkey = app.add_subcommand("monkey", "Touch at random, from many saves");
    monkey->add_option("--starts", count)->check(CLI::PositiveNumber);
    monkey->add_option("--minutes", minutes, "Of game time, from each start")->check(CLI::PositiveNumber);
    CLI::App* kills = app.add_subcommand("kills", "Kill the game while it plays and saves");
    kills->add_option("--count", count)->check(CLI::PositiveNumber);
    CLI11_PARSE(app, argc, argv);

    engine::setDecodesAhead(false);
    // The exit code is 0 only when the run had no fault. Bad arguments and requests for help have
    // already returned from CLI11_PARSE.
    if (*campaign) return soak::winCampaign(hero, seed) ? 0 : 1;
    if (*monkey) return soak::looseMonkey(seed, count, minutes) ? 0 : 1;
    // Only kills can be left here, since the parser insists on a subcommand.
    return soak::killRepeatedly(count, seed) ? 0 : 1;
}
