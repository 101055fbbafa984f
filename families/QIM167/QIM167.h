#pragma once

#include <string>
#include <string_view>

#include "common/Game.h"
#include "host/Screen.h"

// Family QIM167: a choice of one of three stacked majors inside the transition into the free games; the bonus stage is
// dressed for the chosen option.
namespace rw {

inline constexpr int OptionCount = 3;

// What the choice keeps between one choice and the next: the free games' multiplier of the triggering act (its bonus
// symbols less 2), and the colour the choice screen's numbers fade in with.
struct OptionChoice : Extension<Game> {
    int multiplier = 0;
    host::Color color;
};

// The asset with the chosen option's digit: "Background2". Before any choice, the plain asset.
std::string Dressed(Game& game, std::string_view asset);

// The free games that option `option` shows: its count in the layout times the multiplier.
int OfferedSpins(Game& game, int option);

}  // namespace rw
