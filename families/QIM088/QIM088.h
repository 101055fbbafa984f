#pragma once

#include <string_view>

#include "common/Library/Banners.h"
#include "host/Screen.h"

// Family QIM088: reels of 3, 4, 5, 4 and 3 rows, whose banner area opens a pair of pistons on the multiplier of a winning
// spin. Game folders of the family replace some of the pistons' members and call the others by these names.
namespace rw {

// The pistons' members of `BannerManager`: `banners.Ext<Pistons>()`. The times are the game's clock, in seconds.
struct Pistons : Extension<BannerManager> {
    // The pistons movie plays for a multiplier.
    bool PistonsActive = false;
    // From this moment the pistons count as open and the text shows; after `pistonsClosing` it no longer does.
    double pistonsDelay = 0, pistonsClosing = 0;
    // The closed pistons' frame has been set up, off the phone; never cleared.
    bool PistonsInit = false;

    // Rewinds and plays the stage's "Pistons" movie and sound, restarts the banner timer and times the text.
    HOOK(ActivatePistons, void());
    // Stands the pistons closed and clears the multiplier; a slam also cuts the sound, which otherwise plays out.
    HOOK(DeactivatePistons, void(bool slammed));
    // The main stage has a multiplier this spin and the pistons are not playing.
    HOOK(ShouldPistonsOpen, bool());
    // Not playing, or playing and past `pistonsDelay`.
    HOOK(ArePistonsOpen, bool());
    // The movie rewound, drawn once and paused: its first frame, the closed pistons.
    HOOK(PistonRewindDrawPause, void());
    // Phones show the pistons only while they play.
    HOOK(ShowStaticPistons, bool());
    // The multiplier as "<n>X", in `BannerFont`.
    HOOK(DrawMultiplierFont, void());
};

// What the family's game folders keep of its pistons: its ArePistonsOpen, which they answer for the bonus stage.
struct FamilyPistons : Extension<BannerManager> {
    BodyOf<&Pistons::ArePistonsOpen> Family_ArePistonsOpen;
};
// Keeps the family's ArePistonsOpen and answers in its place: open throughout the bonus stage, where nothing holds the
// animations for them, and the family's answer in the main stage.
void OpenThroughTheBonus(BannerManager& banners);

// A win's banner as the family's game folders set it, the award unused: the spin's multiplier, taken once per win, opens
// the pistons; without one the quantity stays 0.
void SetMultiplierWinBanner(BannerManager& self, const host::Award*);

// The text in `BannerFont` at the origin of the banner layer, where the pistons write the multiplier.
void DrawPistonsText(BannerManager& self, std::string_view text, Align align);

// The current banner at the settings' banner point, at scale 1 and with no number: its movie when animated, else its sprite,
// at full alpha while held, else in its fade.
void DrawCurrentBanner(BannerManager& self);

}  // namespace rw
