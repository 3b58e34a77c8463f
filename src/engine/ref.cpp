#include "engine/ref.h"

namespace engine {

void RefCounted::acquire() {
    ++owners_;
}

void RefCounted::release() {
    if (--owners_ > 0) return;
    if (alive_) *alive_ = false;
    owners_ = 1;  // A passing reference taken by a destructor must not destroy the object again.
    delete this;
}

const std::shared_ptr<bool>& RefCounted::lifeSign() {
    if (!alive_) alive_ = std::make_shared<bool>(true);
    return alive_;
}

}  // namespace engine
