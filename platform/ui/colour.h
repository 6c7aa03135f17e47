#pragma once

#include <QColor>
#include <cstdint>

namespace velkaro {

// A colour number, written 0xBBGGRR: red is the lowest byte.
enum class Colour : std::uint32_t {};

inline constexpr Colour kBlack{0x000000};
inline constexpr Colour kWhite{0xFFFFFF};

// Looks white but is unequal to it. It does not follow the user's theme, since the texts and
// pictures around it do not either.
inline constexpr Colour kWindowBackground{0x80000005};

inline QColor ToQColor(Colour colour) {
  const auto number = static_cast<int>(colour == kWindowBackground ? kWhite : colour);
  return {number & 0xFF, (number >> 8) & 0xFF, (number >> 16) & 0xFF};
}

inline Colour ToColour(const QColor& colour) {
  return static_cast<Colour>(colour.red() | (colour.green() << 8) | (colour.blue() << 16));
}

}  // namespace velkaro
