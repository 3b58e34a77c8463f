// When pictures are decoded.
#pragma once

namespace engine {

/// A picture that is loaded in the background is also decoded there, unless this is turned off: then it is decoded
/// when first drawn. That is for long runs that hardly draw, which would spend most of their time on decoding.
void setDecodesAhead(bool on);

}  // namespace engine
