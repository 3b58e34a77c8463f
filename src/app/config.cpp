/*
 * Keeps one configuration for the whole program, replaced whole and read by reference.
 */
#include "app/config.h"

#include <utility>

namespace game {
namespace {

Config current;

}  // namespace

const Config& config() {
    return current;
}

void setConfig(Config settings) {
    current = std::move(settings);
}

}  // namespace game
