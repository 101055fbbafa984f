#pragma once

#include <map>
#include <string>

#include "common/Library/Banners.h"
#include "common/Library/Settings.h"
#include "common/Library/State.h"

// The stack-multiplier family: a winning super stack gets a border and, with an act multiplier, a multiplier movie cropped
// to the stack's width; the banner strip carries the multiplier.
namespace rw {

// What the family's settings add: `settings.Ext<StackMultiplierSettings>()`.
struct StackMultiplierSettings {
    // The border's and the multiplier movie's scales.
    Point Borderscale, Multiplierscale;
    // Where the banner's multiplier is written.
    PanelPoint bannerFont;
    // The meter panel's free-spin counters.
    PanelPoint spinsPlayedMeter, spinsPlayedLabel, spinsLeft, spinsLeftMeter, spinsLeftLabel;
    // Per stage and multiplier ("x2"), the left edge in the multiplier movie's pixels of the part shown over a stack of
    // width 3 (x), 4 (y) and 5 (z).
    struct Crop {
        double x = 0, y = 0, z = 0;
    };
    std::map<std::string, std::map<std::string, Crop, std::less<>>, std::less<>> MultiplierStart;
};

// What the banner manager adds: `banners.Ext<MultipliedBanners>()`.
struct MultipliedBanners : Extension<BannerManager> {
    // The multiplier and symbol as the win banner's quantity and type, and "<symbol>Multiplied" held.
    HOOK(SetMultiplierBanner, void(std::string_view symbol, int multiplier));
    // Every multiplied banner off, the logo, and no quantity.
    HOOK(ResetWinQuantity, void());
};

// A win cycle's end that lets go of the multiplied banner after the earlier end: `winCycle.OnStateEnd.Wrap(LetGoOfTheBanner)`.
void LetGoOfTheBanner(Previous<&State::OnStateEnd> previous, State& state, State* next);

// The act multiplier, as a whole number for the banner and the texts.
int ActMultiplier(Game& game);

}  // namespace rw
