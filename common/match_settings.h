#pragma once

#include <QString>

#include "common/contestant.h"
#include "platform/ui/colour.h"

namespace velkaro {

inline constexpr PerContestant<Colour> kDefaultColours{Colour{0x00C000}, Colour{0x0000FF}};

// The number from which a question's countdown starts.
enum class AnswerTime { kShort = 30, kMedium = 45, kLong = 60, kVeryLong = 90 };

// Made on the start screen. They last for one run and are never stored.
struct MatchSettings {
  PerContestant<QString> names{"المتسابق الأول", "المتسابق الثاني"};
  PerContestant<Colour> colours = kDefaultColours;
  AnswerTime answer_time = AnswerTime::kMedium;
};

}  // namespace velkaro
