// The phone's short numbers: in a tournament the amounts come from the host's money format, as the meters show them.
#include <regex>

#include "common/Game.h"
#include "common/MetaGame.h"
#include "common/Platform/Mobile/Mobile.h"

namespace rw {
namespace {

const Money Thousand = 1'000, Million = 1'000'000, Billion = 1'000'000'000;

// 10.00M reads 10M.
std::string WithoutDecimals(const std::string& text) {
    static const std::regex decimals(R"(\.\d\d)");
    return std::regex_replace(text, decimals, "");
}

std::string ShortnumFormat(Previous<&Game::SHORTNUM_FORMAT> previous, Game& game, const Amount& amount) {
    const std::optional<Money>& cents = amount.ToMoney();
    if (!TournamentEnabled(game) || !cents) return previous(game, amount);
    if (*cents >= Billion) return WithoutDecimals(Cat(MobileMoney(game, (*cents / Million).Floor()), "M"));
    if (*cents >= Million) return WithoutDecimals(Cat(MobileMoney(game, (*cents / Thousand).Floor()), "K"));
    return MobileMoney(game, *cents);
}

void Load(Game& game) {
    game.SHORTNUM_FORMAT.Wrap(ShortnumFormat);
}

const Module module{"Platform/Mobile/Library/Formatting", Load};

}  // namespace
}  // namespace rw
