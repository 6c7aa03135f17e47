/*
 * Describes the game's music as data: instruments, each a sum of sine partials, and the tunes
 * written for them. Brass and String work out the sustained and plucked instruments, while the
 * struck ones list their partials by hand. Cues and QuestionChime only return tunes, each with a
 * length, a step time and voices that pair an instrument with a level and a row of notes. A length
 * has to leave room for its steps, because Play drops whatever lasts past the end: "wrong" has
 * seven steps of 0.16 s, which take 1.12 s of its 1.9 s.
 */
#include "assets/sounds/tunes.h"

#include <cmath>

namespace velkaro {
namespace {

// Brass is known by its attack: the higher a harmonic, the later it speaks.
Instrument Brass(double brightness, double attack, double vibrato) {
  // Noise keeps its default of zero, since a blown note has no strike to be heard.
  Instrument brass{.partials = {}, .release = 0.25, .vibrato = vibrato};
  for (int n = 1; n <= 14; ++n) {
    // A copy as a double, because the braces below refuse to narrow an int variable to the double
    // that Partial holds.
    const double harmonic = n;
    // The first harmonic is 0.55 whatever the brightness, and each later one is smaller by the
    // same factor, exp(-1 / brightness). At the trumpet's 3.2 that factor is about 0.73, so the
    // second harmonic is 0.40; at the horn's 1.5 it is about 0.51, which gives 0.28 and a darker
    // tone. Brightness must stay above zero, or the upper harmonics would no longer fade.
    const double level = 0.55 * std::exp((1 - harmonic) / brightness);
    // The attack grows by a third of its base value with each harmonic: from the trumpet's 0.012
    // s, the first takes 0.016 s and the fourteenth 0.068 s. The decay shrinks with the square
    // root, from 14 s for the first to 7 s for the fourth, which is slow enough for a held note to
    // stay nearly level.
    brass.partials.push_back({harmonic, level, attack * (1 + harmonic / 3), 14 / std::sqrt(n)});
  }
  // A second player, slightly sharp, turns a soloist into a section.
  for (const double n : {1, 2, 3, 4}) brass.partials.push_back({n * 1.004, 0.12 / n, attack, 8});
  return brass;
}

// A string is known by its decay: the higher a harmonic, the sooner it dies.
Instrument String(double mellowness, double decay, double release) {
  // The noise keeps its default decay of 0.03 s, so it is heard as the click of the plucking and
  // not as a hiss under the note.
  Instrument string{.partials = {}, .release = release, .noise = 0.03};
  for (int n = 1; n <= 10; ++n) {
    const double harmonic = n;
    // The level is n to the power of minus mellowness, so the first harmonic is 1 for any string.
    // The second is 0.27 for the harp, at 1.9, and 0.5 for the brighter kPluck, at 1.0. The
    // harmonics share one attack, but by the fourth the decay is halved: the harp's 2.4 s becomes
    // 1.2 s.
    string.partials.push_back({harmonic, std::pow(n, -mellowness), 0.004, decay / std::sqrt(n)});
  }
  return string;
}

// These constants hold vectors and are built at run time, so a static object in another file must
// not rely on them: it may be built first.
const Instrument kTrumpet = Brass(3.2, 0.012, 0.10);
// The low brightness and slow attack make this the softest of the three brass: its first harmonic
// takes 0.047 s to speak, against the trumpet's 0.016 s.
const Instrument kHorn = Brass(1.5, 0.035, 0.04);
// The highest brightness keeps the most of the upper harmonics, about 0.021 at the fourteenth
// against the trumpet's 0.009, and the vibrato of a quarter of a semitone is the widest here.
const Instrument kTrombone = Brass(4.0, 0.025, 0.25);
// A release of 1.6 s is many times the length of a step, so the notes of a run ring on into one
// another.
const Instrument kHarp = String(1.9, 2.4, 1.6);
// Brighter than the harp and much quicker to fall silent once released, so a bass line in short
// steps stays distinct.
const Instrument kPluck = String(1.0, 1.3, 0.45);

// The upper ratios are not whole numbers, as in a free metal bar, and that gives the metallic
// ring. They die first, in 0.7 s and 0.25 s, and leave the pure fundamental to sound for 2.2 s.
const Instrument kGlockenspiel{
    .partials = {{1, 1, 0.002, 2.2}, {2.76, 0.25, 0.002, 0.7}, {5.4, 0.1, 0.002, 0.25}},
    .release = 2,
    .noise = 0.05};
// Here the second partial is exactly two octaves up, at ratio 4, so it blends with the note
// instead of clanging. The third lasts a mere 0.1 s and is heard as part of the knock.
const Instrument kMarimba{
    .partials = {{1, 1, 0.003, 1.1}, {4, 0.45, 0.002, 0.35}, {9.9, 0.12, 0.002, 0.1}},
    .release = 1,
    .noise = 0.06};
// The two fundamentals beat against each other, as the instrument's fans would make them.
const Instrument kVibraphone{
    .partials = {{1, 0.85, 0.005, 3.5}, {1.006, 0.15, 0.005, 3.5}, {4, 0.2, 0.003, 1}},
    .release = 1.5};
// The minor third in a large bell's tone is what makes it sound mournful.
const Instrument kTowerBell{.partials = {{0.5, 0.3, 0.01, 3.5},
                                         {1, 0.6, 0.004, 3},
                                         {1.19, 0.4, 0.004, 2},
                                         {2, 0.6, 0.003, 2},
                                         {3.01, 0.3, 0.003, 1.2},
                                         {4.17, 0.15, 0.003, 0.7}},
                            .release = 2.5,
                            .noise = 0.04};
// The ratios lie close to 1, 1.5, 2, 2.5 and 3, near enough to a harmonic series for the drum to
// have a clear pitch and follow the bass line.
const Instrument kTimpani{.partials = {{1, 1, 0.005, 1.6},
                                       {1.5, 0.55, 0.004, 1.2},
                                       {1.98, 0.35, 0.004, 0.9},
                                       {2.44, 0.2, 0.003, 0.6},
                                       {2.9, 0.12, 0.003, 0.4}},
                          .release = 1.4,
                          .noise = 0.05};
// Nearly all noise: the partials reach just 0.06, and a noise decay of 2.5 s in place of the
// default 0.03 s turns the click into a wash. The pitch still moves the partials, and the cues
// that use a cymbal write it as C6.
const Instrument kCymbal{
    .partials = {{3.1, 0.06, 0.002, 1.5}, {4.73, 0.06, 0.002, 1.8}, {6.37, 0.05, 0.002, 1.2}},
    .release = 2.5,
    .noise = 1,
    .noise_decay = 2.5};

}  // namespace

// Right answers climb high and end on a major chord; wrong ones sink low and end in a minor key.
// The class should know which it was before anyone reads the screen.
std::vector<Cue> Cues() {
  // Each cue is {name, {seconds, seconds a step, voices, loudness}}. The steps are set in columns,
  // so that what sounds together is written together.
  // clang-format off
  return {
    {"bab", {2.6, 0.1, {
      {kHarp,         0.55, "G3    C4 D4 G4 C5 D5 G5 B5"},
      {kTimpani,      0.30, "G2    G2 G2 G2 G2 G2 G2 G2 .  C3"},
      {kTrumpet,      1.00, ".     .  .  .  .  .  G4 A4 B4 E4+G4+C5+E5 -  -  -  - - - - -"},
      {kHorn,         0.60, "G3+D4 -  -  -  -  -  -  -  -  C3+G3       -  -  -  - - - - -"},
      {kGlockenspiel, 0.30, ".     .  .  .  .  .  .  .  .  C6          E6 G6 C7"},
      {kCymbal,       0.30, ".     .  .  .  .  .  .  .  .  C6"}}}},
    {"timeout", {1.05, 0.11, {
      {kTrumpet,      1.00, "F4+B4 F4+B4 B3+F4 - - -"},
      {kTowerBell,    0.50, "B5    B5    F5"},
      {kTimpani,      0.50, ".     .     B2"}}}},
    {"win", {5.2, 0.135, {
      {kTrumpet,      1.00, "F4     Bb4 D5 F5  - D5 G5         - Eb5 Bb4 - G5 "
                            "F5       - C5 A4 C5 F5 G5     -  A5 "
                            "D5+F5+Bb5 -  -  -  -   -  -  -  -  -"},
      {kHorn,         0.80, "Bb3+D4 -   -  -   - -  Bb3+Eb4+G4 - -   -   - - "
                            "A3+C4+F4 - -  -  -  -  C4+Eb4 -  - "
                            "Bb3+D4+F4 -  -  -  -   -  -  -  -  -"},
      {kTimpani,      0.45, "Bb2    .   .  Bb2 . .  Eb3        . .   Eb3 . . "
                            "F2       . .  F2 .  .  F2     F2 F2 "
                            "Bb2       .  .  .  .   .  F2 F2 F2 Bb2"},
      {kGlockenspiel, 0.25, ".      .   .  F6  . .  G6         . .   .   . . "
                            "F6       . .  .  .  .  G6     .  A6 "
                            "Bb6       F6 D6 F6 Bb6 D7 F7 .  .  Bb6+D7"},
      {kCymbal,       0.25, "C6     .   .  .   . .  .          . .   .   . . "
                            ".        . .  .  .  .  .      .  . "
                            "C6        .  .  .  .   .  .  .  .  C6"}}}},
    {"ab", {6.2, 0.25, {
      {kVibraphone,   1.00, "A4 -  C5 G5 -  F5 E5 -  C5 D5  -  A4 "
                            "Bb4 D5 F5  E5 -  G5  A4+C5+F5 -  -  -"},
      {kHarp,         0.55, "F3 C4 A4 D3 A3 F4 A2 E3 C4 Bb2 F3 D4 "
                            "G3  D4 Bb4 C3 G3 Bb3 F2+F3    C4 G4 A4"}}, -20}},

    {"correct", {2.0, 0.09, {
      {kGlockenspiel, 0.80, "G5 C6 D6 E6    G6 E6+C7"},
      {kTrumpet,      0.80, ".  .  .  G4+D5 -  G4+C5+E5 - - - - -"},
      {kPluck,        0.40, ".  .  .  G3    -  C4       - - -"}}}},
    {"0correct", {1.9, 0.085, {
      {kMarimba,      1.00, "D5 F#5 E5 A5 F#5 B5 A5 F#5+A5+D6"},
      {kHorn,         0.50, ".  .   .  .  .   .  .  D4+A4+F#5 -   -  - -"},
      {kGlockenspiel, 0.40, ".  .   .  .  .   .  .  D6        F#6 A6"}}}},
    {"1correct", {2.1, 0.11, {
      {kTrumpet,      1.00, "Bb4 Eb5 . F5 Bb4+Eb5+G5 -   - - - -"},
      {kGlockenspiel, 0.40, "Bb5 Eb6 . F6 G6         Bb6"},
      {kTimpani,      0.40, ".   .   . .  Eb3"},
      {kCymbal,       0.20, ".   .   . .  C6"}}}},
    {"2correct", {2.2, 0.06, {
      {kHarp,         0.70, "E4 G#4 B4 C#5 E5 F#5 G#5 B5 C#6 E6"},
      {kVibraphone,   1.00, ".  .   .  .   .  .   .   .  .   E5+G#5+B5 - -   - -  - - -"},
      {kGlockenspiel, 0.50, ".  .   .  .   .  .   .   .  .   E6        . G#6 . B6"}}}},
    {"3correct", {2.1, 0.12, {
      {kTrumpet,      1.00, "A4+C5 - Bb4+D5 C5+E5 . C5+F5+A5 - - - -"},
      {kPluck,        0.50, "F3    - G3     C4    . F4       - -"},
      {kGlockenspiel, 0.35, "C6    . D6     E6    . F6+A6"}}}},
    {"4correct", {2.0, 0.1, {
      {kPluck,        0.80, "A4 C#5 E5 B4    E5 G#5 C#5+E5+A5 -   - -"},
      {kGlockenspiel, 0.60, ".  .   E6 .     .  G#6 A6        C#7"},
      {kHorn,         0.50, ".  .   .  E4+B4 -  -   A4+C#5    -   - - -"}}}},
    {"5correct", {2.2, 0.13, {
      {kVibraphone,   1.00, "B4+D5 D5+G5 E5+A5 G5+B5+D6 - -  - -"},
      {kGlockenspiel, 0.50, "D6    G6    A6    B6       . D7"},
      {kHarp,         0.50, "G4    .     .     G3+D4+B4"}}}},
    {"6correct", {2.2, 0.095, {
      {kTrumpet,      1.00, "F#4+A4 F#4+A4 . G4+B4 . A4+C#5 . A4+D5+F#5 -   -  - - -"},
      {kMarimba,      0.50, "D5     A5     . B5    . C#6    . D6        F#6 A6"},
      {kTimpani,      0.35, ".      .      . .     . A2     . D3"},
      {kCymbal,       0.20, ".      .      . .     . .      . C6"}}}},
    {"7correct", {2.1, 0.08, {
      {kMarimba,      0.90, "Ab4 Eb5 C5 Ab5 Eb5 C6 . Bb5 C6+Eb6"},
      {kTrumpet,      0.60, ".   .   .  .   .   .  . .   Ab4+C5+Eb5 - -  - - -"},
      {kGlockenspiel, 0.45, ".   .   .  .   .   .  . .   Ab6        . C7"}}}},

    {"wrong", {1.9, 0.16, {
      {kTrombone,     1.00, "G3  - Eb3 C3>  - - -"},
      {kHorn,         0.60, "Bb3 - G3  Eb3> - - -"},
      {kTimpani,      0.50, ".   . .   C2"}}}},
    {"0wrong", {1.7, 0.15, {
      {kTrombone,     1.00, "D3+G#3 - . A2+C3+E3 - - -"},
      {kTimpani,      0.60, "D3     . . A2"}}}},
    {"1wrong", {1.9, 0.12, {
      {kMarimba,      0.80, "D4 Bb3 A3 F3 E3 D3"},
      {kPluck,        0.70, "D3 .   A2 .  .  D2+D3 - - -"},
      {kHorn,         0.70, ".  .   .  .  .  D3+F3 - - - -"}}}},
    {"2wrong", {2.2, 0.24, {
      {kTowerBell,    0.80, "B3    F3"},
      {kTrombone,     0.80, "D3+B3 Ab2+C3+F3 - - -"}}}},
    {"3wrong", {1.8, 0.13, {
      {kPluck,        1.00, "B3 G3 F#3 . B2 . E2+E3+G3 - - -"},
      {kTrombone,     0.50, ".  .  .   . .  . E2+B2    - - -"}}}},
    {"4wrong", {2.1, 0.2, {
      {kHorn,         1.00, "Bb3+D4 A3+C4 F#3+A3 D3+G3+Bb3 - - -"},
      {kTrombone,     0.50, "G3     Eb3   D3     G2        - - -"},
      {kTimpani,      0.35, ".      .     .      G2"}}}},
    {"5wrong", {1.9, 0.14, {
      {kTrombone,     1.00, "A3> - - E3>+C3> - - - -"},
      {kPluck,        0.60, "A2  - - A1+A2   - - - -"}}}},
    {"6wrong", {2.0, 0.14, {
      {kHarp,         0.80, "C#4 A3 F#3 D3  C#3"},
      {kTrombone,     0.80, ".   .  .   .   .   F#2+C#3+A3 - - - -"},
      {kTimpani,      0.45, ".   .  .   C#3 C#3 F#2"}}}},
    {"7wrong", {2.0, 0.12, {
      {kTrombone,     1.00, "F3  F3 . Db3 . Bb2>   - - - -"},
      {kMarimba,      0.60, "Db4 C4 . Bb3 . Db3+F3"},
      {kTimpani,      0.40, ".   .  . F2  . Bb1"}}}},
  };
  // clang-format on
}

// Heard before every question, so it is quiet, and a bare fifth that is neither happy nor sad.
Tune QuestionChime() {
  // The two notes are seven semitones apart, the glockenspiel doubling them an octave higher at a
  // fifth of the level. At -25 dB the loudest moment has an RMS of about 0.056 of full scale. The
  // vibraphone could ring for longer than 0.7 s, so the length is what ends the chime.
  return {.seconds = 0.7,
          .step_seconds = 0.11,
          .voices = {{kVibraphone, 1, "D5 A5"}, {kGlockenspiel, 0.2, "D6 A6"}},
          .loudness_db = -25};
}

}  // namespace velkaro
