// The family's money texts are the common ones, with commas as the only thousands separator, and the pick screen's amounts.
// The monetary display is the game's one switch: toggling it changes every text alike.
#include "common/Game.h"
#include "families/QIM108/QIM108.h"

namespace rw {
namespace {

std::string CommasOnly(Previous<&Game::PUT_COMMAS> previous, Game& game, const Amount& value, std::optional<std::string_view>,
                       bool hasDecimal) {
    return previous(game, value, std::nullopt, hasDecimal);
}

// A whole amount drops its ".00"; one of 2.50 keeps its cents, which a pick screen must not cut to 2.
std::string ShortnumFormatPick(Game& game, const Amount& amount) {
    std::string text = game.SHORTNUM_FORMAT(amount);
    const std::optional<Money>& cents = amount.ToMoney();
    if (cents && *cents < 1'000'000 && *cents == cents->Floor() && text.ends_with(".00")) text.resize(text.size() - 3);
    return text;
}

void Load(Game& game) {
    game.PUT_COMMAS.Wrap(CommasOnly);
    game.Ext<PickFormatting>().SHORTNUM_FORMAT_PICK = ShortnumFormatPick;
}

const Module module{"Library/Formatting", Load};

}  // namespace
}  // namespace rw
