/*
 * Passes recording commands on to the activity, reading the stored switch afresh at each call.
 */
#include "app/recording.h"

#include "app/setting_keys.h"
#include "engine/settings.h"

namespace game {

bool isRecordingOn() {
    return engine::settings().getBool(setting::kRecordVideo);
}

void sendRecord(RecordCommand command, const std::string& title) {
    if (isRecordingOn()) activity().sendRecordJni(title, command);
}

}  // namespace game
