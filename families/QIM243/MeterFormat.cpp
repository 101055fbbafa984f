// The wheel's jackpot meter shows money with two decimals, grouped in threes from a thousand up.
#include "common/Game.h"
#include "common/Library/Bignum.h"
#include "families/QIM243/QIM243.h"

namespace rw::QIM243 {

std::string GET_FORMATTED_AS_CURRENCY(Game& game, const Money& amount) {
    return game.bignum->tostring(amount.Round() / 100, 2);
}

std::string PROGRESSIVE_METER_FORMAT(Game& game, const Amount& amount, bool) {
    const std::optional<Money>& cents = amount.ToMoney();
    if (!cents) {
        // A text too large for a number loses its cents.
        const std::string written = amount.Written();
        return game.PUT_COMMAS(written.substr(0, written.size() > 2 ? written.size() - 2 : 0), ",", false);
    }
    if (*cents > 99'999) return game.PUT_COMMAS(GET_FORMATTED_AS_CURRENCY(game, *cents), ",", true);
    return GET_FORMATTED_AS_CURRENCY(game, *cents);
}

}  // namespace rw::QIM243
