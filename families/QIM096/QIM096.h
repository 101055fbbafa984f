#pragma once

#include "common/Library/Reel.h"
#include "common/Library/Settings.h"
#include "common/Platform.h"

// Family QIM096: 3-4-4-4-3 free games that retriggers stretch up to the host's spin cap, with a pop-up for each kind of
// retrigger, and a symbol that always plays its movie.
namespace rw {

// A looping character movie over the background: its point, layer and scales.
struct MoviePoint {
    double x = 0, y = 0;
    int z = 0;
    double ScaleX = 1, ScaleY = 1;
};

// `settings.Ext<QIM096Settings>()`: the family's own settings entries.
struct QIM096Settings : Extension<Settings> {
    MoviePoint BrelkinEye, BrelkinTail, Cindrel;
    Point retriggerOffset;
};

// `game.Reel->Ext<QIM096Reel>()`: the symbol drawer that the family's wraps, for every symbol but the animated one.
struct QIM096Reel : Extension<Reel> {
    BodyOf<&Reel::DrawSymbol> default_DrawSymbol;
};

// `ui.Ext<QIM096Background>()`: the background drawer that the family's calls first.
struct QIM096Background : Extension<PlatformUI> {
    BodyOf<&PlatformUI::DrawAppBackground> family_DrawAppBackground;
};

}  // namespace rw
