// Video recording of play, which the activity does.
#pragma once

#include <string>

#include "bridge/activity.h"

namespace game {

[[nodiscard]] bool isRecordingOn();

/// Does nothing while the recording switch is off. A recording that is stopped without a title keeps its working one.
void sendRecord(RecordCommand command, const std::string& title = "temp");

}  // namespace game
