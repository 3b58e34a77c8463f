/*
 * Keeps one global pointer without owning it; `setActivity` must fill it before `activity()`
 * dereferences it.
 */
#include "bridge/activity.h"

#include <cassert>

namespace game {
namespace {

Activity* current = nullptr;

}  // namespace

Activity& activity() {
    assert(current && "the application sets the activity before any scene runs");
    return *current;
}

void setActivity(Activity* host) {
    current = host;
}

}  // namespace game
