/*
 * Registers the game's options with the command-line parser, each with an environment variable
 * beside it. Nothing is read here: `addGameOptions` only hangs callbacks on the parser, and these
 * write into the caller's `Options` later, while it parses. That object must therefore outlive the
 * parse. A value that a helper refuses throws `CLI::ValidationError` out of the parse.
 */
#include "desktop/options.h"

#include <CLI/CLI.hpp>

#include "rules/language.h"

namespace game {
namespace {

/// The host part of an address, without the slashes that may follow it.
std::string hostOf(const std::string& option, std::string url, bool allowPlainHttp) {
    // The scheme must be in lower case. Plain http passes only where the caller allows it.
    if (!url.starts_with("https://") && !(allowPlainHttp && url.starts_with("http://"))) {
        throw CLI::ValidationError(option, "expected an address such as https://example.org");
    }
    while (url.ends_with('/')) url.pop_back();
    // Only slashes at the end go: an address that ends in "/game//" keeps its "/game".
    return url;
}

// The code must match exactly, so "E" is refused where "e" is taken.
int deviceLanguageOf(const std::string& code) {
    for (const rules::Language& language : rules::kLanguages) {
        if (code == language.code) return language.deviceLanguage;
    }
    throw CLI::ValidationError("--lang", "expected one of e, k, j, c, t");
}

// The first colon divides the text, so "7:A:B" gives the id "7" and the name "A:B".
Account accountOf(const std::string& text) {
    const std::size_t colon = text.find(':');
    // Refuses an empty id, a missing colon, an empty name, and a '|' in either half.
    if (colon == 0 || colon == text.npos || colon + 1 == text.size() || text.find('|') != text.npos) {
        throw CLI::ValidationError("--account", "expected ID:NAME, without '|'");
    }
    return {text.substr(0, colon), text.substr(colon + 1)};
}

/// Adds an option that can also be given in the environment: "--ca-file" as DEVORA_CA_FILE.
CLI::Option* addSetting(CLI::App& app, const std::string& name, const std::string& type, const std::string& help,
                        const std::function<void(const std::string&)>& take) {
    std::string variable = "DEVORA_";
    // The first two characters are taken to be the dashes, so the name must have them.
    for (const char c : name.substr(2)) variable += c == '-' ? '_' : static_cast<char>(std::toupper(c));
    // The environment counts only when the option is absent from the command line.
    return app.add_option_function<std::string>(name, take, help)->type_name(type)->envname(variable);
}

// The returned function keeps a reference, so the field must still exist when the parser calls it.
auto storeIn(std::string& field) {
    return [&field](const std::string& value) { field = value; };
}

}  // namespace

void addGameOptions(CLI::App& app, Options& options) {
    Config& config = options.config;
    addSetting(app, "--data-dir", "DIR", "Where the save and the settings are kept", storeIn(options.dataDir));
    addSetting(app, "--lang", "e|k|j|c|t", "English, Korean, Japanese, simplified or traditional Chinese",
               [&](const std::string& code) { options.deviceLanguage = deviceLanguageOf(code); });
    addSetting(app, "--server", "URL|none", "The game server (default: a stand-in inside the game)",
               [&](const std::string& url) {
                   options.useStandInServer = false;
                   config.serverUrl = url == "none" ? "" : hostOf("--server", url, false);
               });
    // The check runs before the value is stored, so a path that names no file never reaches
    // `caFile`. Its description is emptied to keep it out of the help text.
    addSetting(app, "--ca-file", "FILE", "The certificates to trust instead of the system's", storeIn(config.caFile))
        ->check(CLI::ExistingFile.description(""));
    addSetting(app, "--check", "VALUE", "The check value that the server expects", storeIn(config.check));
    addSetting(app, "--account", "ID:NAME", "Who logs in (default: a local account)",
               [&](const std::string& text) { options.account = accountOf(text); });
    // Unlike the server, this host may use plain http.
    addSetting(app, "--picture-host", "URL", "Where profile pictures come from (default: the game server)",
               [&](const std::string& url) { config.pictureHost = hostOf("--picture-host", url, true); });
    addSetting(app, "--store-url", "URL", "The game's page in a store", storeIn(options.storeUrl));
    addSetting(app, "--social-url", "URL", "The game's page on the social network", storeIn(options.socialPageUrl));
    addSetting(app, "--community-url", "URL", "The community's page", storeIn(config.communityUrl));
    addSetting(app, "--plain-alphabet", "TEXT", "The first row of the activity's scramble table",
               storeIn(config.plainAlphabet));
    addSetting(app, "--scrambled-alphabet", "TEXT", "Its second row", storeIn(config.scrambledAlphabet));
}

}  // namespace game
