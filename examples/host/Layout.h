// The least layout that the common layer plays the standard game with, as the scenes' tags would give it: draw depths, the
// symbols' size, where the reels begin, how they spin and how a win rolls up.
#pragma once

#include <string>
#include <utility>

#include "core/Text.h"
#include "core/Tree.h"

inline void FillStandardLayout(rw::Tree& layout) {
    int depth = 0;
    for (const char* layer : {"Background", "ReelTexture", "SymbolStatic", "SymbolAnimation", "SymbolAnimation_WinCycle", "WinBox",
                              "Payline", "Banners", "SystemText", "UIBase", "RollupPop", "TRANSITION", "Bezel", "MeterPanel"})
        layout.Set(rw::Cat("LAYERS.", layer), rw::Tree(std::to_string(depth += 10)));
    for (const auto& [path, value] : std::initializer_list<std::pair<const char*, const char*>>{
             {"SYMBOL.WIDTH", "224"},
             {"SYMBOL.HEIGHT", "224"},
             {"REELS_TOP_LEFT.X", "160"},
             {"REELS_TOP_LEFT.Y", "100"},
             {"SPINNER.SPEED", "1"},
             {"SPINNER.DURATION", "1.2"},
             {"ROLLUP.TYPE", "STANDARD"},
             {"ROLLUP.STANDARD.Main.NUM_ROLLUP", "3"},
             {"ROLLUP.STANDARD.Main.ROLLUP_1", "1"},
             {"ROLLUP.STANDARD.Main.ROLLUP_2", "5"},
             {"ROLLUP.STANDARD.Main.TERM_OFFSET", "0"},
             {"ROLLUP.STANDARD.CELEBRATION.CAP", "50"},
             {"ROLLUP.STANDARD.CELEBRATION.SPEED", "10"},
             {"WINCYCLE.ZOOM.EASING_FUNCTION", "outQuad"},
             {"WINCYCLE.ZOOM.SCALE_UP_TIMER", "0.25"},
             {"WINCYCLE.ZOOM.SCALE_DOWN_TIMER", "0.25"},
             {"WINCYCLE.ZOOM.SCALE_PERCENTAGE", "0.15"},
             {"WINCYCLE.WINBOX_WIDTH", "256"},
             {"WINCYCLE.WINBOX_HEIGHT", "256"},
         })
        layout.Set(path, rw::Tree(value));
}
