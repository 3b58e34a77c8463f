// The kinds of source that the baker knows. A new kind is a function here and a row in steps.cpp.
#pragma once

#include "bake/plan.h"

namespace bake {

void planArt(Plan& plan);
void planMaps(Plan& plan);
void planTypefaces(Plan& plan);
void planTexts(Plan& plan);
void planParticles(Plan& plan);
void planMusic(Plan& plan);
void planEffects(Plan& plan);

/// Runs every step.
void planEverything(Plan& plan);

}  // namespace bake
