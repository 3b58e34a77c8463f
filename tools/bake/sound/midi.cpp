/*
 * Works out how long a tune lasts from the bytes of its MIDI file. midiLength takes the resolution
 * from the header chunk, then passes each later chunk to readTrack, which adds up the track's
 * ticks and puts its tempos in a set that the tracks share. Reader consumes a view of the bytes
 * from the front, so the bytes must outlive it.
 */
#include "bake/sound/midi.h"

#include <algorithm>
#include <cmath>
#include <set>

#include "bake/source.h"

namespace bake {
namespace {

constexpr unsigned kProgramChange = 0xC0;
constexpr unsigned kChannelPressure = 0xD0;
constexpr unsigned kMeta = 0xFF;
constexpr unsigned kTempo = 0x51;

struct Reader {
    // The other reads all come down to this one, so its check covers them too.
    std::string_view take(size_t count) {
        if (count > bytes.size()) throw Fault("the MIDI file is cut short");
        const std::string_view taken = bytes.substr(0, count);
        bytes.remove_prefix(count);
        return taken;
    }

    unsigned number(size_t size) {
        unsigned value = 0;
        // The high byte comes first: 0x01 0xE0 gives 1 * 256 + 224 = 480.
        for (const unsigned char byte : take(size)) value = value << 8 | byte;
        return value;
    }

    /// Seven bits to a byte, for as long as the eighth is set.
    unsigned quantity() {
        // For example, 0x81 0x48 gives 1 * 128 + 72 = 200.
        for (unsigned value = 0;;) {
            const unsigned byte = number(1);
            value = value << 7 | (byte & 0x7F);
            if (byte < 0x80) return value;
        }
    }

    Reader chunk() {
        // Skips the chunk's four-letter type, which is not checked; its length follows.
        take(4);
        return {take(number(4))};
    }

    std::string_view bytes;
};

/// The track's length in ticks. abc2midi writes every event with its status byte.
unsigned readTrack(Reader track, std::set<unsigned>& tempos) {
    unsigned ticks = 0;
    while (!track.bytes.empty()) {
        ticks += track.quantity();
        const unsigned status = track.number(1);
        if (status == kMeta) {
            const unsigned type = track.number(1);
            Reader data{track.take(track.quantity())};
            if (type == kTempo) tempos.insert(data.number(3));
        } else {
            const unsigned command = status & 0xF0;
            // These two commands carry one data byte, the other channel messages two. A wrong
            // count would make the next delta time start in the wrong place.
            track.take(command == kProgramChange || command == kChannelPressure ? 1 : 2);
        }
    }
    return ticks;
}

}  // namespace

double midiLength(std::string_view bytes) {
    Reader file{bytes};
    Reader header = file.chunk();
    header.take(4);
    const double ticksPerQuaver = header.number(2) / 2.0;

    std::set<unsigned> tempos;  // microseconds to a crotchet
    unsigned ticks = 0;
    while (!file.bytes.empty()) ticks = std::max(ticks, readTrack(file.chunk(), tempos));
    if (tempos.size() != 1) throw Fault("a loop needs one tempo");
    // A quaver is half a crotchet, hence 2e6. With 240 ticks to a quaver and a tempo of 500000,
    // 1925 ticks round to 8 quavers, which last 2 seconds.
    return std::round(ticks / ticksPerQuaver) * *tempos.begin() / 2e6;
}

}  // namespace bake
