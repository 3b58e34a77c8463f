/*
 * Checks how command lines and environment variables become game options, with an App built afresh
 * for each line. SetUp clears the settings found in the environment and keeps them in saved, so a
 * test sees only what it sets itself, and TearDown writes them back.
 */
#include "desktop/options.h"

#include <gtest/gtest.h>

#include <CLI/CLI.hpp>

#include "tests/support/child_process.h"

namespace game {
namespace {

game::Options parsed(const std::string& commandLine) {
    game::Options options;
    CLI::App app;
    addGameOptions(app, options);
    app.parse(commandLine);
    return options;
}

/// The options are parsed in an environment without the user's own DEVORA_ settings, which come back afterwards.
class Options : public testing::Test {
protected:
    void SetUp() override {
        for (const std::string& name : support::gameSettingsInEnvironment()) {
            // The value is copied before unsetenv, which may make the pointer from getenv invalid.
            saved.emplace_back(name, std::getenv(name.c_str()));
            unsetenv(name.c_str());
        }
    }

    void TearDown() override {
        for (const auto& [name, value] : saved) setenv(name.c_str(), value.c_str(), 1);
    }

    std::vector<std::pair<std::string, std::string>> saved;
};

TEST_F(Options, TheStandInServesUnlessAServerIsNamed) {
    EXPECT_TRUE(parsed("--lang j").useStandInServer);
    EXPECT_EQ(parsed("--server https://host:8443/").config.serverUrl, "https://host:8443");

    const auto offline = parsed("--server none");
    EXPECT_FALSE(offline.useStandInServer);
    EXPECT_EQ(offline.config.serverUrl, "");
}

TEST_F(Options, TheCommandLineHoldsOverTheEnvironment) {
    setenv("DEVORA_ACCOUNT", "7:Ann:Lee", 1);
    // The name begins after the first colon and may hold another one.
    EXPECT_EQ(parsed("--lang k").account.name, "Ann:Lee");
    EXPECT_EQ(parsed("--account 8:Bo").account.id, "8");
    // TearDown restores the saved names alone, so a variable set here would otherwise leak into
    // later tests.
    unsetenv("DEVORA_ACCOUNT");
}

TEST_F(Options, BadValuesAreRefused) {
    for (const char* line :
         {"--lang fr", "--server http://host", "--account 7", "--account 7:a|b", "--ca-file /no/ne"}) {
        EXPECT_THROW(parsed(line), CLI::ParseError) << line;
    }
}

}  // namespace
}  // namespace game
