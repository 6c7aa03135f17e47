/*
 * Holds shared colours as constants with blue in the highest byte and red in the lowest: 0xEA6900
 * is blue 0xEA, green 0x69 and red 0.
 */
#pragma once

#include "platform/ui/colour.h"

namespace velkaro {

// The colours that several screens share.
inline constexpr Colour kDeepBlue{0xC85A00};
inline constexpr Colour kBrightBlue{0xEA6900};
inline constexpr Colour kSteelBlue{0xBB6D39};
inline constexpr Colour kSkyBlue{0xD18A3A};
inline constexpr Colour kPaleBlue{0xF6EFE9};
inline constexpr Colour kOffWhite{0xF4F4F4};
inline constexpr Colour kLightGrey{0xE0E0E0};
inline constexpr Colour kSilver{0xC0C0C0};
inline constexpr Colour kGrey{0x808080};
inline constexpr Colour kDarkGrey{0x404040};

}  // namespace velkaro
