// What nearly every screen needs of the app: the profile, the ways out, and the shared widgets.
#pragma once

#include "app/player.h"
#include "app/scenes.h"
#include "app/setting_keys.h"
#include "app/ui/buttons.h"
#include "app/ui/labels.h"
#include "app/ui/sounds.h"
#include "app/ui/texts.h"
#include "app/ui/toast_box.h"
#include "app/ui/touch_blocker.h"
