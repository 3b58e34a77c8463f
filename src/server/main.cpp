// devoradadavad-server: the stand-in server by itself, for several games to share.

#include <CLI/CLI.hpp>
#include <csignal>
#include <iostream>

#include "server/stand_in_server.h"

int main(int argc, char** argv) {
    server::ServerConfig config;
    CLI::App app("A stand-in game server for Devora Dadavad. Not for the open internet.");
    app.add_option("--data-dir", config.dataDir, "Where its database, key and certificate are kept")->required();
    app.add_option("--port", config.port, "The port (default: any that is free)")->check(CLI::Range(0, 65535));
    app.add_option("--check", config.check, "The check value that games must send")
        ->envname("DEVORA_CHECK")
        ->required();
    app.add_option("--address", config.address,
                   "The address to listen on; the certificate names the one of the first run")
        ->capture_default_str();
    // Returns from `main` here after `--help` or a bad argument, so nothing has been started yet.
    CLI11_PARSE(app, argc, argv);

    // Blocked before any thread starts, so that they reach only the wait below.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

    std::string error;
    // Held until `main` returns; its destructor then stops the server and waits for its thread.
    const auto running = server::StandInServer::start(config, error);
    if (!running) {
        std::cerr << "devoradadavad-server: " << error << '\n';
        return 1;
    }
    // The URL has the port that was really bound, also when 0 was asked for. `endl` flushes, so a
    // program reading this through a pipe sees it at once.
    std::cout << "Ready at " << running->url() << std::endl;
    int signal = 0;
    // Sleeps until SIGINT or SIGTERM arrives; which of the two makes no difference.
    sigwait(&stopSignals, &signal);
    return 0;
}
