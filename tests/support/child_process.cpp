/*
 * Runs a command through a shell pipe and reads its output and errors as one stream. The
 * constructor takes the first line for the process id, so callers see only what the program itself
 * prints. finish() closes the pipe and collects the exit status, and the destructor kills whatever
 * was not finished.
 */
#include "tests/support/child_process.h"

#include <sys/wait.h>

#include <algorithm>
#include <cctype>
#include <csignal>
#include <filesystem>
#include <string_view>
#include <utility>

extern char** environ;

namespace support {
namespace {

/// The options of `env` that leave them all out.
std::string withoutGameSettings() {
    std::string options;
    for (const std::string& name : gameSettingsInEnvironment()) options += " -u " + name;
    return options;
}

}  // namespace

/// Only names that are safe on a command line.
std::vector<std::string> gameSettingsInEnvironment() {
    std::vector<std::string> names;
    for (char** entry = environ; *entry; ++entry) {
        const std::string_view entryText = *entry;
        const std::string_view name = entryText.substr(0, entryText.find('='));
        const bool isPlain = std::ranges::all_of(name, [](unsigned char c) { return std::isalnum(c) || c == '_'; });
        // The names go unquoted into the shell command, so one with a space or a semicolon would
        // break it.
        if (name.starts_with("DEVORA_") && isPlain) names.emplace_back(name);
    }
    return names;
}

// Looks beside the running test's own executable, whatever the working directory is.
std::string builtProgram(const std::string& name) {
    return std::filesystem::canonical("/proc/self/exe").parent_path() / name;
}

// The shell tells its process id and then becomes the program.
ChildProcess::ChildProcess(const std::string& command)
    : output_(popen(("echo $$; exec 2>&1; exec env" + withoutGameSettings() + " " + command).c_str(), "re")) {
    // exec keeps the process id, so a later signal reaches the program and not a shell around it.
    id_ = std::stoi(readLine());
}

ChildProcess::~ChildProcess() {
    if (output_) finish(SIGKILL);
}

std::string ChildProcess::readLine() {
    std::string line;
    for (int c = std::fgetc(output_); c != EOF && c != '\n'; c = std::fgetc(output_)) line += static_cast<char>(c);
    return line;
}

std::string ChildProcess::readAll() {
    std::string text;
    for (int c = std::fgetc(output_); c != EOF; c = std::fgetc(output_)) text += static_cast<char>(c);
    return text;
}

int ChildProcess::finish(int signal) {
    if (signal != 0) kill(id_, signal);
    // Clearing output_ keeps the destructor from closing the pipe a second time.
    const int status = pclose(std::exchange(output_, nullptr));
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace support
