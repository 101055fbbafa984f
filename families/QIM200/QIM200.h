#pragma once

#include "common/Library/Reel.h"
#include "common/Library/Symbol.h"
#include "common/MainStates/Spin.h"

// Family QIM200: an activator symbol with art of its own on reel 4, and leaner reel steps and drawing.
namespace rw {

// The symbol drawing that the family's draw wraps, for the games built on it: `game.Symbol->Ext<QIM200Symbol>()`.
struct QIM200Symbol : Extension<Symbol> {
    Body<Symbol,
         std::optional<Point>(int reel, int segment, std::string_view sprite, std::optional<int> depth, std::optional<double> alpha,
                              std::optional<double> scaleX, std::optional<double> scaleY, std::optional<double> x, std::optional<double> y)>
        DefaultSymbolDraw;
};

// The main spin state's end before the family's sound rule: `spin.Ext<QIM200Spin>()`.
struct QIM200Spin : Extension<State> {
    Body<State, void(State* next)> common_OnStateEnd;
};

// A transition's start before the family silences the stage: `transition.Ext<QIM200Transition>()`.
struct QIM200Transition : Extension<State> {
    Body<State, void(State* previous)> common_OnStateStart;
};

// An activator symbol on reel 4 is drawn as this sprite.
inline constexpr std::string_view ActivatorArt = "SF2";
inline constexpr int ActivatorReel = 4;

// The sprite of a symbol at a reel: the activator's art on the activator reel, else the host's name.
std::string ActivatorSprite(Game& game, int symbol, int reel);

}  // namespace rw
