#pragma once

#include "tests/common/TestHost.h"

namespace rw::test {

// The layout tags by which the family's settings place each stage's four rows of reels, and the multiplier's places: what
// the tests of the family and of the games on its settings give the host before their own tags.
inline void SetStageTags(TestHost& host) {
    host.rows = 4;
    host.SetScene({{"SYMBOL_MAIN/WIDTH", "232"},         {"SYMBOL_MAIN/HEIGHT", "155"},        {"SYMBOL_BONUS/WIDTH", "208"},
                   {"SYMBOL_BONUS/HEIGHT", "138"},       {"SYMBOL_ANIM_SCALE_MAIN/X", "1"},    {"SYMBOL_ANIM_SCALE_MAIN/Y", "1"},
                   {"SYMBOL_ANIM_SCALE_BONUS/X", "0.9"}, {"SYMBOL_ANIM_SCALE_BONUS/Y", "0.8"}, {"REELS_TOP_LEFT_MAIN/X", "130"},
                   {"REELS_TOP_LEFT_MAIN/Y", "110"},     {"REELS_TOP_LEFT_BONUS/X", "180"},    {"REELS_TOP_LEFT_BONUS/Y", "140"},
                   {"REELS_TOP_LEFT/X", "100"},          {"REELS_TOP_LEFT/Y", "20"},           {"DIVIDER_MAIN/WIDTH", "10"},
                   {"DIVIDER_BONUS/WIDTH", "8"},         {"MULTIPLIER_TEXT/X", "800"},         {"MULTIPLIER_TEXT/Y", "-5"},
                   {"MULTIPLIER_TEXT/SCALE", "1.25"},    {"MULTIPLIER_FLY_TO_POS/X", "750"},   {"MULTIPLIER_FLY_TO_POS/Y", "12"}});
}

}  // namespace rw::test
