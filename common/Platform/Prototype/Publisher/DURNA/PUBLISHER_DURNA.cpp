// The DURNA cabinet on the development platform: its own system texts and meter panel over the prototype's states and input.
#include "common/Game.h"
#include "common/Library/Bignum.h"
#include "common/Platform/Prototype/Publisher/DURNA/Durna.h"

namespace rw {

std::string FormatAsWholeCredits(Game& game, const Amount& amount) {
    const std::optional<Money>& cents = amount.ToMoney();
    if (!cents) return amount.Written();
    return game.bignum->tostring(*cents, 0);
}

namespace {

void Load(Game& game) {
    game.Load({"Platform/Prototype/Publisher/Durna/UIRender", "Platform/Prototype/Publisher/Durna/SystemText"});
    game.GET_FORMATTED_AS_CREDITS = FormatAsWholeCredits;
}

const Module module{"Platform/Prototype/Publisher/DURNA/PUBLISHER_DURNA", Load};

}  // namespace
}  // namespace rw
