// Tournament values of the ladder are abbreviated: on phones by the family's own format, elsewhere by the common one, while
// the platform writes every other tournament number in full.
#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "common/MetaGame.h"
#include "common/Platform/Mobile/Mobile.h"
#include "families/QIM101/QIM101.h"

namespace rw {

namespace {

std::string WithoutLastTwo(std::string_view text) {
    return std::string(text.substr(0, text.size() >= 2 ? text.size() - 2 : 0));
}

// Up to 14 significant digits, without trailing zeros or a point for a whole value.
std::string Written(double value) {
    return fmt::format("{:.14g}", value);
}

}  // namespace

// A thousands text still too long goes on to millions, however small the value: 12 500 in three characters is 0.012M.
std::string BONUS_JACKPOT_I_HATE_FORMATTING(Game& game, const Amount& number, int maxLength, bool addCommas, bool,
                                            bool lengthIncludesSymbols) {
    if (!number.ToMoney()) return game.PUT_COMMAS(WithoutLastTwo(number.Written()), std::nullopt, false);
    const double value = number.ToMoney()->ToDouble();
    const int symbols = lengthIncludesSymbols ? 1 : 0;
    std::string text = Written(value), suffix;
    if (maxLength > 0) {
        if (std::ssize(text) > maxLength) {
            text = Written(value / 1000);
            suffix = "K";
        }
        if (std::ssize(text) > maxLength - symbols) {
            text = Written(std::floor(value / 1000) / 1000);
            suffix = "M";
            addCommas = false;
        }
    }
    if (addCommas) {
        const std::size_t point = std::min(text.find('.'), text.size());
        text = game.PUT_COMMAS(text.substr(0, point), std::nullopt, false) + text.substr(point);
    }
    return text + suffix;
}

namespace {

std::string LadderConciseFormat(Game& game, const Amount& number, int maxLength, bool addCommas, bool isMonetary,
                                bool lengthIncludesSymbols) {
    const bool tournament = TournamentEnabled(game);
    if (tournament && InJackpot(game) && game.OnPhone())
        return BONUS_JACKPOT_I_HATE_FORMATTING(game, number, maxLength, addCommas, isMonetary, lengthIncludesSymbols);
    if (tournament && !InJackpot(game)) return number.Written();
    const BodyOf<& Game::SOCIAL_CONCISE_FORMAT>& common = game.Ext<MobileFormats>().SOCIAL_CONCISE_FORMAT_ORIG;
    if (common) return common(game, number, maxLength, addCommas, isMonetary, lengthIncludesSymbols);
    game.Print(" <!> Social Concise format function missing from global table!");
    return game.Ext<LadderFormats>().SOCIAL_CONCISE_FORMAT(game, number, maxLength, addCommas, isMonetary, lengthIncludesSymbols);
}

void Load(Game& game) {
    game.Ext<LadderFormats>().SOCIAL_CONCISE_FORMAT = game.SOCIAL_CONCISE_FORMAT.Get();
    game.SOCIAL_CONCISE_FORMAT = LadderConciseFormat;
    // After the publisher's entry: the bonus overrides give the ladder's roll-up its exit.
    game.Platform->Overloads["Bonus"].push_back("BonusStates/BonusJackpot");
}

const Module module{"Platform/Mobile/Platform_Mobile", Load};

}  // namespace
}  // namespace rw
