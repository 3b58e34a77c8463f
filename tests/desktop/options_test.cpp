#include "desktop/options.h"

#include <gtest/gtest.h>

#include <CLI/CLI.hpp>

namespace game {
namespace {

Options parsed(const std::string& commandLine) {
    Options options;
    CLI::App app;
    addGameOptions(app, options);
    app.parse(commandLine);
    return options;
}

TEST(Options, TheStandInServesUnlessAServerIsNamed) {
    EXPECT_TRUE(parsed("--lang j").useStandInServer);
    EXPECT_EQ(parsed("--server https://host:8443/").config.serverUrl, "https://host:8443");

    const Options offline = parsed("--server none");
    EXPECT_FALSE(offline.useStandInServer);
    EXPECT_EQ(offline.config.serverUrl, "");
}

TEST(Options, TheCommandLineHoldsOverTheEnvironment) {
    setenv("DEVORA_ACCOUNT", "7:Ann:Lee", 1);
    EXPECT_EQ(parsed("--lang k").account.name, "Ann:Lee");
    EXPECT_EQ(parsed("--account 8:Bo").account.id, "8");
    unsetenv("DEVORA_ACCOUNT");
}

TEST(Options, BadValuesAreRefused) {
    for (const char* line :
         {"--lang fr", "--server http://host", "--account 7", "--account 7:a|b", "--ca-file /no/ne"}) {
        EXPECT_THROW(parsed(line), CLI::ParseError) << line;
    }
}

}  // namespace
}  // namespace game
