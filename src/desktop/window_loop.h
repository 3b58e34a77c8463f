// The frame loop of the desktop: mouse and fingers become touches, Escape the back key, and minimising a trip to the
// background.
#pragma once

#include "desktop/host.h"
#include "engine/display.h"

namespace game {

/// Runs the launched game until it ends itself or its window is closed.
void runInWindow(Host& host, engine::Display& display);

/// From the user's locale.
[[nodiscard]] engine::DeviceLanguage desktopLanguage();

}  // namespace game
