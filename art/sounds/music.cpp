/*
 * Plays two looping tunes from text scores. A tune pairs an Arrangement, which holds the tempo,
 * lead instrument and repeating rhythms, with a list of bars that give the chord and the melody.
 * Perform sends the bars in order through a Band, which places each note on a grid of quavers in
 * one looped clip, then adds reverb and sets the level. Struck reads every rhythm, the melody's
 * included, and tells both whether a note starts and how long it lasts.
 */
#include "art/sounds/music.h"

#include <iterator>
#include <sstream>

#include "art/kit/maths.h"
#include "art/sounds/voices.h"

namespace art {
namespace {

constexpr int kStepsPerBar = 8;

// Both strings hold notes parted by spaces, as Words splits them. The bass needs two, since an "o"
// in its rhythm picks the second.
struct Chord {
  const char* bass;  ///< The root, and the note that the bass alternates it with.
  const char* voicing;
};

struct Bar {
  Chord chord;
  const char* melody;  ///< Eight quavers: a note, "-" to hold the last one or "." to rest.
};

/// Rhythms are two bars of quavers: "x" strikes, "o" strikes the other way, "-" holds and "." rests.
struct Arrangement {
  float beatsPerMinute;
  float swing;  ///< How late the off-beats come, as a share of a quaver.
  Voice (*lead)(float hertz, float seconds);
  // A position past the end wraps round, so 16 characters cover an even and an odd bar. The tunes
  // have an even number of bars, so the pattern also fits where the loop joins.
  std::string_view chords, bass, drum, rim;
};

std::vector<std::string> Words(const char* text) {
  std::istringstream stream(text);
  return {std::istream_iterator<std::string>(stream), {}};
}

class Band {
 public:
  // There are two quavers to a beat, hence 30 and not 60: at 92 beats a minute one lasts 0.326 s,
  // and 20 bars make a loop of about 52 s. The members must stay declared in this order, as each
  // initialiser uses the ones before it.
  Band(const Arrangement& arrangement, int bars)
      : style_(arrangement), quaver_(30 / style_.beatsPerMinute), clip_(Clip::Loop(bars * kStepsPerBar * quaver_)) {}

  void Play(const Bar& bar, int barIndex) {
    const int first = barIndex * kStepsPerBar;
    for (const std::string& note : Words(bar.chord.voicing)) {
      // Held for seven of the eight quavers, the strings fade while the next bar's chord swells,
      // so the harmony has no gap.
      clip_.Add(Time(first), Strings(Pitch(note), (kStepsPerBar - 1) * quaver_), 0.04f);
    }
    PlayMelody(Words(bar.melody), first);
    for (int step = first; step < first + kStepsPerBar; ++step) {
      PlayHarmony(bar.chord, step);
      PlayDrums(step);
    }
  }

  // To be called once, after the last bar, because it changes the clip itself.
  Clip Finish() { return clip_.Reverb(0.55f, 1.6f).Loudness(kMusicLoudness); }

 private:
  // Odd steps come late and even ones on time. With a swing of 0.16 at 112 beats a minute, step 3
  // falls at 3.16 quavers, or 0.846 s.
  float Time(int step) const { return (step + step % 2 * style_.swing) * quaver_; }

  /// No player strikes two notes equally hard.
  float Touch(float gain) { return gain * random_.Range(0.85f, 1.05f); }

  /// The seconds for which `rhythm` holds the note that it strikes at `step`, or 0 if it strikes none.
  float Struck(std::string_view rhythm, int step) const {
    const std::string_view rest = rhythm.substr(step % rhythm.size());
    if (rest[0] == '-' || rest[0] == '.') return 0;
    // Counts the strike and its dashes, less 0.3 of a quaver to part it from the next note. "x--x"
    // gives 3 - 0.3 = 2.7 quavers, and a lone "x" 0.7, so a struck note never returns 0. Dashes
    // that reach the end of the rhythm stop there and do not carry on at its start.
    return (std::min(rest.find_first_not_of('-', 1), rest.size()) - 0.3f) * quaver_;
  }

  void PlayMelody(const std::vector<std::string>& notes, int first) {
    std::string rhythm;
    // First characters are enough for Struck: "A5 - - G5 E5 - C5 -" becomes "A--GE-C-". A note
    // therefore cannot be held over into the next bar, where a leading "-" is silent.
    for (const std::string& note : notes) rhythm += note[0];
    for (int step = 0; step < kStepsPerBar; ++step) {
      if (const float held = Struck(rhythm, step)) {
        clip_.Add(Time(first + step), style_.lead(Pitch(notes[step]), held), Touch(0.4f));
      }
    }
  }

  void PlayHarmony(const Chord& chord, int step) {
    constexpr float kStrumSeconds = 0.011f;
    if (const float held = Struck(style_.chords, step)) {
      float time = Time(step);
      for (const std::string& note : Words(chord.voicing)) {
        clip_.Add(time, ElectricPiano(Pitch(note), held), Touch(0.11f));
        // The notes of a chord follow each other by 11 ms, like a hand rolling over the keys, so
        // the fourth comes 33 ms after the first.
        time += kStrumSeconds;
      }
    }
    if (const float held = Struck(style_.bass, step)) {
      // Used as an index: 0 is the root and 1 the other note.
      const bool other = style_.bass[step % style_.bass.size()] == 'o';
      clip_.Add(Time(step), Bass(Pitch(Words(chord.bass)[other]), held), Touch(0.26f));
    }
  }

  void PlayDrums(int step) {
    // The shaker sounds on every quaver, with no rhythm of its own, and louder on the off-beats.
    // The step is its seed, so no two strokes in a tune have the same noise.
    clip_.Add(Time(step), Swish({6000, 7000, 2, step}, 0.07f), Touch(step % 2 ? 0.045f : 0.025f));
    // For drums the length from Struck serves as a yes or no; the sounds have fixed lengths.
    if (Struck(style_.drum, step)) clip_.Add(Time(step), Blip(130, 50, 0.16f), Touch(0.25f));
    if (Struck(style_.rim, step)) clip_.Add(Time(step), Tick({1900, 1700, 6, step}, 0.06f), Touch(0.16f));
  }

  Arrangement style_;
  float quaver_;
  Clip clip_;
  Random random_{1};
};

Clip Perform(const Arrangement& arrangement, const std::vector<Bar>& bars) {
  Band band(arrangement, std::ssize(bars));
  for (int i = 0; i < std::ssize(bars); ++i) band.Play(bars[i], i);
  return band.Finish();
}

}  // namespace

Clip SalonMusic() {
  constexpr Chord kF{"F2 C3", "A3 C4 E4 G4"}, kDm{"D2 A2", "A3 C4 E4 F4"}, kGm{"G2 D3", "Bb3 D4 F4 A4"};
  constexpr Chord kC7{"C3 G2", "Bb3 D4 E4 A4"}, kAm{"A2 E2", "G3 C4 E4 A4"}, kD7{"D2 A2", "A3 C4 D4 F#4"};
  constexpr Chord kBb{"Bb2 F2", "A3 D4 F4 A4"}, kBbm{"Bb2 F2", "G3 Db4 F4 G4"}, kCSus{"C3 G2", "Bb3 D4 F4 G4"};
  constexpr Arrangement kBossa{.beatsPerMinute = 92,
                               .swing = 0.04f,
                               .lead = Chime,
                               .chords = "x--x--x..x--x--.",
                               .bass = "x--oo--.x--oo--.",
                               .drum = "x...x...x...x...",
                               .rim = "x..x..x...x..x.."};
  // Each melody needs eight words, one for each quaver. Bar nine takes up the opening again, four
  // more bars follow the sixteenth, and the closing E5 and G5 lead back to the A5 at the top of
  // the loop.
  return Perform(kBossa, {{kF, "A5 - - G5 E5 - C5 -"},   {kDm, "D5 E5 - F5 - - . ."},   {kGm, "Bb5 - - A5 F5 - D5 -"},
                          {kC7, "E5 F5 - G5 - - . ."},   {kAm, "C6 - - A5 G5 - E5 -"},  {kD7, "F#5 - A5 C6 - - A5 -"},
                          {kGm, "Bb5 - A5 F5 - - D5 -"}, {kC7, "G5 - - - . . C5 E5"},   {kF, "A5 - - G5 E5 - C5 -"},
                          {kDm, "D5 E5 - F5 - - A5 C6"}, {kBb, "D6 - - C6 A5 - F5 -"},  {kBbm, "Db6 - - Bb5 G5 - F5 -"},
                          {kAm, "E5 - G5 C6 - - A5 -"},  {kGm, "Bb5 - A5 F5 - - D5 -"}, {kCSus, "F5 - - G5 - - A5 G5"},
                          {kF, "F5 - - - - - . ."},      {kBb, ". . D5 F5 A5 - - -"},   {kAm, ". . C5 E5 G5 - - -"},
                          {kGm, ". . Bb4 D5 F5 - A5 -"}, {kC7, "G5 - - - . . E5 G5"}});
}

Clip BattleMusic() {
  constexpr Chord kG{"G2 D3", "B3 D4 F#4 A4"}, kA{"A2 E3", "A3 C#4 E4 F#4"}, kFSharpM{"F#2 C#3", "A3 C#4 E4 A4"};
  constexpr Chord kBm{"B2 F#2", "A3 B3 D4 F#4"}, kEm{"E2 B2", "G3 B3 D4 F#4"}, kD{"D2 A2", "A3 C#4 E4 F#4"};
  constexpr Chord kASus{"A2 E2", "G3 B3 D4 E4"};
  // The drum falls on every beat, and the rim on the second and fourth with an extra stroke at the
  // end of each two bars.
  constexpr Arrangement kStrut{.beatsPerMinute = 112,
                               .swing = 0.16f,
                               .lead = Marimba,
                               .chords = ".x.x-.x..x.x-.x.",
                               .bass = "x-.xo.x.x-.xo-xo",
                               .drum = "x.x.x.x.x.x.x.x.",
                               .rim = "..x...x...x...xx"};
  // The second eight bars start like the first and then reach higher, up to E6. The last bar
  // climbs from A4 to A5, so that the loop runs on into its opening B5.
  return Perform(kStrut, {{kG, "B5 . B5 A5 . F#5 A5 -"},
                          {kA, ". E5 F#5 A5 - F#5 E5 -"},
                          {kFSharpM, "A5 . A5 F#5 . E5 C#5 -"},
                          {kBm, "D5 - F#5 B4 - - . ."},
                          {kEm, "G5 . G5 F#5 . E5 B5 -"},
                          {kASus, ". A5 G5 E5 - D5 E5 -"},
                          {kD, "F#5 - A5 E5 - D5 - -"},
                          {kD, ". . . . D5 E5 F#5 A5"},
                          {kG, "B5 . B5 A5 . F#5 A5 -"},
                          {kA, ". E5 F#5 A5 - B5 C#6 -"},
                          {kFSharpM, "E6 . C#6 A5 . F#5 C#6 -"},
                          {kBm, "D6 - C#6 B5 - - . ."},
                          {kEm, "G5 B5 D6 B5 . G5 F#5 -"},
                          {kASus, "E5 - G5 B5 - A5 E5 -"},
                          {kD, "F#5 - E5 D5 - - . ."},
                          {kD, ". . A4 . D5 . F#5 A5"}});
}

}  // namespace art
