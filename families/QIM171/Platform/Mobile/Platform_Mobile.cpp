// The pick's value texts on phones and tablets: the host's money text, or in a tournament the compact number text.
#include <cmath>

#include "common/MetaGame.h"
#include "common/Platform.h"
#include "common/Platform/Mobile/Mobile.h"
#include "families/QIM171/QIM171.h"

namespace rw::QIM171 {
namespace {

constexpr int CompactLength = 4;

// At most 14 significant digits, no trailing zeros, and no point for a whole number: 12.5, 10.
std::string NumberText(double number) {
    return fmt::format("{:.14g}", number);
}

// Separators in the digits before the point; the decimals follow as they are.
std::string WithCommas(Game& game, const std::string& text) {
    const std::size_t point = text.find('.');
    const std::string whole = text.substr(0, point);
    return game.PUT_COMMAS(Amount(whole), std::nullopt, false) + (point == std::string::npos ? "" : text.substr(point));
}

std::string Compact(Game& game, double number, int maxLength, bool addCommas, bool lengthIncludesSymbols) {
    const int offset = lengthIncludesSymbols ? 1 : 0;
    const bool negative = number < 0;
    number = std::abs(number);
    std::string suffix, result = NumberText(number);
    bool millions = false;
    if (maxLength > 0) {
        if (static_cast<int>(result.size()) > maxLength) {
            result = NumberText(number / 1000);
            suffix = "K";
        }
        if (static_cast<int>(result.size()) > maxLength - offset) {
            result = NumberText(std::floor(number / 1000) / 1000);
            suffix = "M";
            millions = true;
        }
    }
    if (addCommas && !millions) result = WithCommas(game, result);
    return (negative && !millions ? "-" : "") + result + suffix;
}

std::string MobileFormatting(Game& game, const Amount& value) {
    if (TournamentEnabled(game)) return KESTO_HATES_FORMATTING(game, value, CompactLength, true, false, false);
    return HostMoneyText(game, value.ToMoney().value_or(Money()), game.Platform->UI->Ext<MobileUI>().CurrencyAbbrev);
}

void Load(Game& game) {
    game.Ext<FamilyTexts>().DoFormatting = MobileFormatting;
}

const Module module{"Platform/Mobile/Platform_Mobile", Load};

}  // namespace

// The monetary form is never asked for: it formats as the plain one.
std::string KESTO_HATES_FORMATTING(Game& game, const Amount& number, int maxLength, bool addCommas, bool, bool lengthIncludesSymbols) {
    const std::optional<Money>& value = number.ToMoney();
    if (!value) {
        const std::string text = number.Written();
        return game.PUT_COMMAS(Amount(text.substr(0, text.size() < 2 ? 0 : text.size() - 2)), std::nullopt, false);
    }
    return Compact(game, value->ToDouble(), maxLength, addCommas, lengthIncludesSymbols);
}

}  // namespace rw::QIM171
