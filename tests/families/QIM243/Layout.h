/*
 * Fills a TestHost with the layout values that the family's tests need, and has to run before the
 * game is booted from that host. One helper sets the scene values, the other builds the wheel's
 * feature table and adds the wheel's drawing layers. All values are stored as text, as a layout
 * would give them. The feature table replaces whatever the host held under that tag, so a test's
 * own feature values must be added after the wheel's helper has run, while layers already present
 * are kept.
 */
#pragma once

#include <string_view>
#include <tuple>

#include "core/Text.h"
#include "core/Tree.h"
#include "tests/common/TestHost.h"

// The layout that the family's tests boot with: the settings' scene values and the wheel's groups.
namespace rw::test {

// Symbols 200 by 140 on art of 256, the game background, the cash values' and the retrigger texts' places.
inline void SettingsScenes(TestHost& host) {
    // Several values hang together: the cash value's offset of 100 and 70 is half of a 200 by 140
    // symbol, and the retrigger text at 720, 450 is the middle of the 1440 by 900 background. The
    // tests repeat the symbol height and the text's place as constants of their own, so a change
    // here has to be made there too.
    host.SetScene({{"SYMBOL/WIDTH", "200"},
                   {"SYMBOL/HEIGHT", "140"},
                   {"SYMBOL/IMAGEWIDTH", "256"},
                   {"SYMBOL/IMAGEHEIGHT", "256"},
                   {"SYMBOL/ANIMWIDTH", "224"},
                   {"SYMBOL/ANIMHEIGHT", "224"},
                   {"REELS_TOP_LEFT/X", "220"},
                   {"REELS_TOP_LEFT/Y", "60"},
                   {"GAME_BG/WIDTH", "1440"},
                   {"GAME_BG/HEIGHT", "900"},
                   {"ST_VALUE/SCALE_CUSTOM", "0.8"},
                   {"ST_VALUE/X_OFF", "100"},
                   {"ST_VALUE/Y_OFF", "70"},
                   {"RETRIGGER_TEXT/X", "720"},
                   {"RETRIGGER_TEXT/Y", "450"},
                   {"SPINNER.ANTICIPATION.SYMBOL/TYPE", "SYMBOL"}});
}

// Minor 1, Major 2, Grand 4 and Bonus 3, of 20, 50 and 100 bets; eight wedges: Minor, FG, Major, Minor, FG, Grand, Minor, FG.
inline void WheelLayout(TestHost& host, std::string_view wedges = "13213413") {
    Tree feature = Tree::Table("GAME_FEATURE");
    const auto set = [&](std::string_view key, std::string_view value) { feature.Set(key, Tree(std::string(value))); };
    // Each digit of the wedges is one of these INDEX values, not a position in this list: Grand is
    // 4 although it stands third, and FG is 3. In the default string the sixth digit, 4, is
    // therefore the Grand wedge.
    for (const auto& [tier, index, name, value] : {std::tuple{"MINOR", "1", "Minor", "20"},
                                                   {"MAJOR", "2", "Major", "50"},
                                                   {"GRAND", "4", "Grand", "100"},
                                                   {"BONUS", "3", "FG", "0"}}) {
        set(Cat("PROGRESSIVES.", tier, ".INDEX"), index);
        set(Cat("PROGRESSIVES.", tier, ".STRING"), name);
        set(Cat("PROGRESSIVES.", tier, ".VALUE"), value);
    }
    set("WHEEL.WEDGE_CONFIG.MULT1", wedges);
    // Start and end values differ on purpose where the wheel moves: its scale goes from 0.5 to 1
    // and its centre from 450 down to 500, so a test can tell the two ends apart.
    for (const auto& [key, value] : {std::pair{"TRANSITION_MIDPOINT", "0.5"},
                                     {"STARTSCALE", "0.5"},
                                     {"ENDSCALE", "1"},
                                     {"CENTERX", "720"},
                                     {"CENTERY", "450"},
                                     {"CENTERX_END", "720"},
                                     {"CENTERY_END", "500"},
                                     {"MINIMUM_SPINS", "3"},
                                     {"SPIN_TIME", "4"},
                                     {"SCALE_WEDGE", "1"},
                                     {"SCALE_WEDGE_TEXT", "1"},
                                     {"WEDGE_TEXT_RADIUS", "200"},
                                     {"SCALE_DIVIDER", "1"},
                                     {"SCALE_HUB", "1"},
                                     {"SCALE_FRAME", "1"},
                                     {"FRAME_RADIUS", "300"},
                                     {"SCALE_IND", "1"},
                                     {"INDICATION_RADIUS", "320"},
                                     {"FXOVERLAY.X", "0"},
                                     {"FXOVERLAY.Y", "0"},
                                     {"FXOVERLAY.SCALE", "1"},
                                     {"SPIN_ARROW.X", "900"},
                                     {"SPIN_ARROW.Y", "300"},
                                     {"SPIN_ARROW.ROTATION", "0.5"},
                                     {"SPIN_ARROW.ANCHOR_POINT.X", "10"},
                                     {"SPIN_ARROW.ANCHOR_POINT.Y", "10"},
                                     {"DIM_RADIUS", "300"},
                                     {"SCALE_DIM", "1"},
                                     {"REVEAL_DURATION", "1"},
                                     {"SCALE_POPUP", "1"},
                                     {"CELEBRATION.X", "400"},
                                     {"CELEBRATION.Y", "200"},
                                     {"CELEBRATION.TEXT.X", "600"},
                                     {"CELEBRATION.TEXT.Y", "300"}})
        set(Cat("WHEEL.", key), value);
    host.tags["GAME_FEATURE"] = feature;
    // Works on a copy of the host's layers and writes it back, so the names already there survive.
    Tree layers = host.tags["LAYERS"];
    int depth = 500;
    // The depth rises before it is stored, so the first name gets 505, the second 510 and the
    // last, Retrigger, 535. The order of the names is thus the order of their depths.
    for (const char* name : {"TransitionIntoWheel", "Wheel", "WheelText", "WheelFrame", "WheelFX", "WheelDim", "Retrigger"})
        layers.Set(name, Tree(std::to_string(depth += 5)));
    host.tags["LAYERS"] = layers;
}

}  // namespace rw::test
