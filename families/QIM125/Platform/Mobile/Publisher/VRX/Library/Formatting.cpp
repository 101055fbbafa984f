// The short money text of the pick's faces: K from 1,000.00 and M from 1,000,000.00, with up to three significant digits.
#include <regex>

#include "common/Game.h"
#include "families/QIM125/QIM125.h"

namespace rw::QIM125 {
namespace {

const Money Thousand = 1'000, Million = 1'000'000;

// "1.23" stays, "12.34" becomes "12.3", "123.45" becomes "123".
std::string Shortened(std::string text) {
    if (text.find('.') == std::string::npos) return text;
    if (text.size() > 5) {
        static const std::regex cents(R"(\.\d\d)");
        return std::regex_replace(text, cents, "");
    }
    if (text.size() == 5) text.resize(4);
    return text;
}

std::string ShortnumFormat(Game& game, const Amount& amount) {
    const std::optional<Money>& cents = amount.ToMoney();
    if (!cents) {
        std::string text = amount.Written();
        text.resize(text.size() > 2 ? text.size() - 2 : 0);
        return game.PUT_COMMAS(text, std::nullopt, false);
    }
    if (*cents >= 100 * Million) return Cat(Shortened(MoneyText(game, (*cents / Million).Floor())), "M");
    if (*cents >= 100 * Thousand) return Cat(Shortened(MoneyText(game, (*cents / Thousand).Floor())), "K");
    return MoneyText(game, *cents);
}

void Load(Game& game) {
    game.SHORTNUM_FORMAT = ShortnumFormat;
}

const Module module{"Platform/Mobile/Publisher/VRX/Library/Formatting", Load};

}  // namespace
}  // namespace rw::QIM125
