#include "drive/play.h"

namespace drive {

bool play(Driver& /*driver*/, float /*seconds*/) {
    return false;
}

}  // namespace drive
