// The real programs, started as a user starts them.

#include <gmock/gmock.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <thread>

#include "drive/temporary_folder.h"
#include "engine/settings.h"
#include "engine/text.h"
#include "tests/support/child_process.h"

namespace game {
namespace {

using engine::formatted;
using support::builtProgram;
using support::ChildProcess;
using testing::HasSubstr;

class ProgramTest : public testing::Test {
protected:
    drive::TemporaryFolder folder;
};

TEST_F(ProgramTest, TheWindowTakesARealClickAndClosesCleanly) {
    ChildProcess screen("Xvfb -displayfd 1 -screen 0 1280x800x24 -nolisten tcp 2>/dev/null");
    // With -displayfd 1 Xvfb picks a free display and writes its number to standard output when it
    // is ready, so reading the line also waits for the server.
    const std::string display = "DISPLAY=:" + screen.readLine();
    // The X libraries keep their caches to the end.
    ChildProcess game(formatted(
        "-C / %s SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy ASAN_OPTIONS=detect_leaks=0 %s --lang e --data-dir %s",
        display, builtProgram("devoradadavad"), folder.path()));

    // "Agree", in a window of another size than it opened with.
    const auto hasAgreed = [&] {
        // The file is read anew at each call, since another process writes it. While it holds no
        // answer, the default true counts as not agreed.
        return !engine::Settings(folder.path() + "/files/settings.xml").getBool("isPrivate", true);
    };
    // A click sent before the window is up is lost, so it is repeated until the setting shows that
    // one arrived. The sleeps alone allow 240 times half a second, or two minutes.
    for (int tries = 0; tries < 240 && !hasAgreed(); ++tries) {
        std::this_thread::sleep_for(std::chrono::milliseconds(500));
        ChildProcess(display +
                     " xdotool search --name 'Devora Dadavad' windowsize %1 480 320 mousemove --window %1 140 235 "
                     "click 1 >/dev/null 2>&1")
            .finish();
    }
    EXPECT_TRUE(hasAgreed());
    EXPECT_EQ(game.finish(SIGTERM), 0);
    screen.finish(SIGTERM);
}

TEST_F(ProgramTest, WhatKeepsTheGameFromStartingIsSaidInOneLine) {
    const std::string game = builtProgram("devoradadavad");
    // The program is copied alone, without any assets beside it.
    std::filesystem::copy_file(game, folder.path() + "/lonely");
    std::filesystem::create_directories(folder.path() + "/short/files");
    std::ofstream(folder.path() + "/short/files/gamedata0.dat") << "short";
    const std::pair<std::string, const char*> kCases[] = {
        {game + " --lang x", "--lang"},
        {game + " --nonsense", "--nonsense"},
        {game + " --data-dir /dev/null/data", "cannot write to the data folder"},
        {folder.path() + "/lonely", "assets"},
        {"-u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER XDG_RUNTIME_DIR=/ " + game + " --data-dir " + folder.path(),
         "cannot open a window"},
        {"SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy " + game + " --data-dir " + folder.path() + "/short",
         "gamedata0.dat"},
    };
    // The complaint must be in the first line, nothing may follow it, and the exit status must be
    // above zero.
    for (const auto& [command, complaint] : kCases) {
        ChildProcess run(command);
        EXPECT_THAT(run.readLine(), HasSubstr(complaint));
        EXPECT_EQ(run.readAll(), "") << command;
        EXPECT_GT(run.finish(), 0) << command;
    }
}

TEST_F(ProgramTest, DriveTellsByItsStatusHowAScriptWent) {
    // Status 0 is a script that ran through, 1 a line that failed, 2 a line that is no command and
    // 3 a game that ended before its script. Lines count from 1.
    const std::tuple<const char*, int, const char*> kCases[] = {
        {"until ToastBox # the privacy question\nwait 1\ndump", 0, R"({"text":"Agree","x":)"},
        {"until ShopScene 1", 1, "line 1"},
        {"wait 1\npress nothing.png", 1, "line 2"},
        {"tap 1", 2, "is no command"},
        {"until ToastBox\nwait 1\ntap 690 165\nwait 1", 3, "ended the game"},
    };
    for (const auto& [script, status, output] : kCases) {
        // The unnamed stream is closed at the end of this statement, so the script is complete on
        // disk before drive reads it.
        std::ofstream(folder.path() + "/script") << script;
        ChildProcess run(builtProgram("drive") + " --lang e --server none < " + folder.path() + "/script");
        EXPECT_THAT(run.readAll(), HasSubstr(output));
        EXPECT_EQ(run.finish(), status) << script;
    }
}

}  // namespace
}  // namespace game
