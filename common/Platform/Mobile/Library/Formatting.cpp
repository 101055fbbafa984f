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

// Too large for a double: the cents go and the rest is grouped.
std::string WithoutCents(std::string_view text) {
    return std::string(text.size() > 1 ? text.substr(0, text.size() - 2) : text);
}

// The framework's steps with the formatter of the phone; the framework's body is not called.
std::string ShortnumFormat(Game& game, const Amount& amount) {
    const std::optional<Money>& cents = amount.ToMoney();
    if (!cents) return game.PUT_COMMAS(WithoutCents(amount.Written()));
    const auto format = [&game](const Money& value) {
        return TournamentEnabled(game) ? MobileMoney(game, value) : game.MONETARY_FORMAT(value);
    };
    if (*cents >= Billion) return WithoutDecimals(Cat(format((*cents / Million).Floor()), "M"));
    if (*cents >= Million) return WithoutDecimals(Cat(format((*cents / Thousand).Floor()), "K"));
    return format(*cents);
}

void Load(Game& game) {
    game.SHORTNUM_FORMAT = ShortnumFormat;
}

const Module module{"Platform/Mobile/Library/Formatting", Load};

}  // namespace
}  // namespace rw
