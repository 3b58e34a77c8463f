// Another program, run beside a test.
#pragma once

#include <cstdio>
#include <string>
#include <vector>

namespace support {

/// The names of the game's settings that the environment holds: DEVORA_*.
std::vector<std::string> gameSettingsInEnvironment();

/// The path of a program that was built along with the tests.
std::string builtProgram(const std::string& name);

/// Runs a shell command line, whose output and complaints can be read. It is killed if it outlives this object. The
/// game's settings in the environment (DEVORA_*) are the user's, not the test's: the command doesn't inherit them.
class ChildProcess {
public:
    explicit ChildProcess(const std::string& command);
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;
    ~ChildProcess();

    /// Without its line break; empty at the end.
    std::string readLine();
    std::string readAll();
    /// Sends the signal, if one is given, and waits. Returns the exit status, or -1 when a signal ended it.
    int finish(int signal = 0);

private:
    int id_ = 0;
    std::FILE* output_;
};

}  // namespace support
