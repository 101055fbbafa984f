#pragma once

#include <optional>
#include <string>

#include "common/Game.h"
#include "common/MainStates/Animate.h"
#include "common/MainStates/WinCycle.h"
#include "common/MainUtility/MainParseAwards.h"

// The scatter-bonus pack: the bonus symbol has one set of win movies and sounds for an act that leads into the bonus and
// another for one that only pays, each its name with a suffix from the layout's SCATTERBONUS_CONFIG.
namespace rw {

// The suffixed name of a bonus-kind symbol in the current act, from the layout's table ("ANIMATE_MOVIE_SUFFIX" or
// "WICYCLE_MOVIE_SUFFIX"); none for any other symbol.
std::optional<std::string> ScatterBonusName(Game& game, int symbol, std::string_view table);

// The members that the pack replaced, which it hands every other symbol.
struct ScatterBonusAnimate : Extension<Animate> {
    HOOK(sbGetMovieForPosition, std::optional<std::string>(int reel, int segment));
};
struct ScatterBonusWinCycle : Extension<WinCycle> {
    HOOK(sbGetMovieForPosition, std::optional<std::string>(int reel, int segment));
};
struct ScatterBonusParse : Extension<ParseAwards> {
    HOOK(sbGetWinSoundForSymbolType, std::string(int symbol));
};

}  // namespace rw
