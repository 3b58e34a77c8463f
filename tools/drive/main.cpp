// drive: the game played from a script on standard input.

#include <CLI/CLI.hpp>
#include <iostream>

#include "drive/script.h"

// Fills the driver's options from the command line, launches the game and hands standard input to
// the script runner. The exit code is the script's outcome, and a launch that fails counts as the
// game having ended.
int main(int argc, char** argv) {
    drive::DriverOptions options;
    const auto addSettings = [&](const std::vector<std::string>& pairs) {
        for (const std::string& pair : pairs) {
            // Splits at the first equals sign, so "a=b=c" stores "b=c" under "a".
            const std::size_t equals = pair.find('=');
            if (equals == std::string::npos) throw CLI::ValidationError("--set", "expected KEY=VALUE");
            options.settings.emplace_back(pair.substr(0, equals), pair.substr(equals + 1));
        }
    };

    CLI::App app("Plays Devora Dadavad off screen, from a script on standard input.");
    game::addGameOptions(app, options.game);
    app.add_option("--seed", options.seed, "The random seed");
    app.add_option("--now", options.now, "The clock at the start, in Unix seconds");
    app.add_option_function<std::vector<std::string>>("--set", addSettings, "A stored setting")->type_name("KEY=VALUE");
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        // A request for help also arrives as a ParseError, but exits with 0. Real errors get the
        // code of a bad script in place of CLI11's own.
        return app.exit(error) == 0 ? 0 : static_cast<int>(drive::Outcome::BadScript);
    }

    drive::Driver driver;
    if (!driver.launch(options)) {
        engine::logLine(driver.launchError());
        return static_cast<int>(drive::Outcome::GameEnded);
    }
    return static_cast<int>(drive::runScript(driver, std::cin, std::cout));
}
