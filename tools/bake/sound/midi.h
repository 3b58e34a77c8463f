// Just enough of the MIDI file format to know where a tune's loop closes.
#pragma once

#include <string_view>

namespace bake {

/// The seconds that a tune in one tempo lasts, in whole quavers.
[[nodiscard]] double midiLength(std::string_view bytes);

}  // namespace bake
