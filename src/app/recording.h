// Video recording of play, which the activity does.
#pragma once

#include <string>

#include "bridge/activity.h"

namespace game {

[[nodiscard]] bool isRecordingOn();

/// Does nothing while the recording switch is off.
void sendRecord(RecordCommand command, const std::string& title = {});

}  // namespace game
