// The script language: one command a line, '#' starts a comment. README.md beside this file lists the commands.
#pragma once

#include <iosfwd>

#include "drive/driver.h"

namespace drive {

enum class Outcome { Done = 0, Failed = 1, BadScript = 2, GameEnded = 3 };

/// Dumps go to `out`, complaints to the log. Stops at the first command that fails.
Outcome runScript(Driver& driver, std::istream& script, std::ostream& out);

}  // namespace drive
