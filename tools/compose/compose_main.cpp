// The game's music and sound effects, as scores. The build runs this program to record them.
//
// Everything is in F major, so that an effect agrees with whichever piece is playing and two pieces can cross-fade.

#include "performer.h"

#include <cstdio>
#include <exception>

namespace Compose {
namespace {

/// An unhurried tune for the menus, over broken chords.
Track Home()
{
    const Harmony harmony = {
        "F2 A3 C4 E4 G4",  "A2 G3 C4 E4 A4", "Bb2 F3 Bb3 D4 F4", "C3 G3 C4 D4 G4",  //
        "D3 A3 C4 F4 A4",  "A2 G3 C4 E4 A4", "G2 F3 Bb3 D4 F4",  "C3 G3 Bb3 D4 F4", //
        "Bb2 F3 A3 D4 F4", "A2 F3 A3 C4 F4", "G2 F3 Bb3 D4 F4",  "D3 F3 A3 C4 F4",  //
        "Bb2 F3 A3 D4 F4", "A2 G3 C4 E4 G4", "G2 F3 Bb3 D4 F4",  "C3 G3 Bb3 D4 G4",
    };
    Performer performer(72, 64);
    performer.Sustain(harmony, 0.30f, 0.07f);
    performer.Arpeggio(Keys, 0.17f, harmony, "1234.32.");
    performer.Melody(Keys, 0.42f,
                     "A4:1.5 C5:0.5 G5:2 | E5:3 C5:1 | D5:1.5 F5:0.5 D5:1 C5:1 | G4:3 -:1 | "
                     "A4:1.5 C5:0.5 F5:2 | E5:2 C5:1 A4:1 | Bb4:1.5 D5:0.5 C5:1 Bb4:1 | G4:3 -:1 | "
                     "D5:1 F5:1 A5:2 | G5:1 F5:1 C5:2 | Bb4:1 D5:1 G5:1.5 F5:0.5 | D5:3 -:1 | "
                     "D5:1.5 F5:0.5 C5:2 | E5:1.5 C5:0.5 A4:2 | Bb4:1.5 A4:0.5 G4:1 F4:1 | G4:3 -:1");
    performer.Melody(Chime, 0.07f, "-:14 D6:1 C6:1 | -:14 G5:1 C6:1 | -:14 C6:1 A5:1 | -:14 D6:1 C6:1");
    return performer.Finish(0.45f);
}

/// For thinking: slow chords and a few notes far apart, with no pulse to follow and no tune to tire of.
Track Game()
{
    const Harmony harmony = {
        "F2 F3 C4 G4 A4",  "Bb2 F3 C4 D4 A4", "D3 F3 A3 C4 G4",  "C3 G3 C4 D4 G4", //
        "Bb2 F3 A3 D4 F4", "A2 F3 C4 F4 G4",  "G2 F3 Bb3 D4 A4", "C3 G3 C4 F4 G4", //
        "D3 F3 A3 D4 A4",  "A2 G3 C4 E4 A4",  "Bb2 F3 C4 D4 A4", "C3 G3 Bb3 D4 F4",
    };
    Performer performer(54, 96);
    performer.Sustain(harmony, 0.22f, 0.085f);
    performer.Arpeggio(Keys, 0.14f, harmony, "12.3......4.2...");
    performer.Melody(Keys, 0.26f,
                     "-:2 C5:2 | A4:4 | -:2 D5:1 F5:1 | C5:4 | -:3 A4:1 | D5:4 | -:2 G4:4 -:2 | "
                     "-:2 F5:1.5 D5:0.5 | A4:4 | -:3 C5:1 | G5:2 F5:2 | -:2 D5:4 -:2 | -:2 C5:2 | G4:4 | "
                     "-:2 A4:1 D5:1 | F5:4 | -:2 E5:2 | C5:4 | -:2 D5:1 C5:1 | A4:4 | -:2 G4:4 -:2");
    performer.Melody(Chime, 0.045f, "-:30 D6:1 G5:1 | -:22 A5:1 D6:1 | -:38 G5:1 C6:1");
    return performer.Finish(0.7f);
}

/// A small celebration: a rising music box over a skipping accompaniment.
Track Victory()
{
    const Harmony harmony = {
        "F2 A3 C4 F4 A4", "Bb2 Bb3 D4 F4 Bb4", "A2 A3 C4 F4 A4",  "C3 G3 C4 E4 G4",
        "D3 A3 D4 F4 A4", "Bb2 Bb3 D4 F4 Bb4", "G2 Bb3 D4 F4 G4", "C3 G3 C4 E4 G4",
    };
    Performer performer(96, 32);
    performer.Sustain(harmony, 0.30f, 0.06f);
    performer.Arpeggio(Keys, 0.17f, harmony, "13243.23");
    performer.Melody(Chime, 0.36f,
                     "F4:0.25 A4:0.25 C5:0.25 F5:0.25 A5:1 C6:2 | Bb5:1 F5:0.5 G5:0.5 F5:1 D5:1 | "
                     "C5:0.5 F5:0.5 A5:1.5 G5:0.5 F5:1 | G5:3 -:1 | "
                     "D5:0.5 F5:0.5 A5:1 D6:1.5 C6:0.5 | Bb5:1 F5:0.5 G5:0.5 F5:2 | "
                     "G5:1 D5:0.5 F5:0.5 G5:1 A5:1 | G5:2 E5:1 -:1");
    return performer.Finish(0.4f);
}

Track Click()
{
    Track track(Track::Shape::Once, 0.2);
    track.Add(Tick.Play(Hertz("C6"), 0.05), 0, 1, 0);
    return track;
}

/// Two warm notes, a fourth upwards.
Track Positive()
{
    Track track(Track::Shape::Once, 0.7);
    track.Add(Chime.Play(Hertz("C5"), 0.01), 0, 0.6f, -0.1f);
    track.Add(Chime.Play(Hertz("F5"), 0.01), 0.07, 1, 0.1f);
    track.AddHall(0.15f);
    return track;
}

/// Two low knocks, downwards: a shake of the head, not a buzzer.
Track Negative()
{
    Track track(Track::Shape::Once, 0.4);
    track.Add(Wood.Play(Hertz("D4"), 0.15), 0, 0.85f, 0);
    track.Add(Wood.Play(Hertz("A3"), 0.25), 0.11, 1, 0);
    return track;
}

void RecordAll(const std::filesystem::path& folder)
{
    std::filesystem::create_directories(folder);
    // The peaks leave room for two pieces crossing and an effect on top.
    Home().Save(folder / "home.flac", 0.36f);
    Game().Save(folder / "game.flac", 0.26f);
    Victory().Save(folder / "victory.flac", 0.40f);
    Click().Save(folder / "click.flac", 0.20f);
    Positive().Save(folder / "positive.flac", 0.20f);
    Negative().Save(folder / "negative.flac", 0.24f);
}

} // namespace
} // namespace Compose

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fputs("usage: compose FOLDER\n", stderr);
        return 2;
    }
    try {
        Compose::RecordAll(argv[1]);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "compose: %s\n", error.what());
        return 1;
    }
}
