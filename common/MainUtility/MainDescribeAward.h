#pragma once

#include <string>

#include "core/Functor.h"
#include "host/Results.h"

namespace rw {

// The text of the left message line for an award of the current act while the win cycle shows it. One object serves both
// stages; layers replace its members by name.
struct DescribeAward : Functor<DescribeAward, std::string(const host::Award& award, int line)> {
    using Functor::Functor;
    using Award = host::Award;

    // The award is a bonus trigger's, described by the bonus it leads to: the stage's bonus symbol or a "Pick" symbol.
    HOOK(IsBonusAward, bool(const Award& award));
    HOOK(DescribeGroupedLineWin, std::string(const Award& award, int line));
    HOOK(DescribeLineWin, std::string(const Award& award, int line));
    HOOK(DescribeWaysWin, std::string(const Award& award, int ways));
    HOOK(DescribeJackpotWin, std::string(const Award& award));
    HOOK(DescribeScatterWin, std::string(const Award& award));
    HOOK(DescribeFreeGamesAward, std::string());
    HOOK(DescribeFreeGamesTotalWin, std::string(const Award& award));
    HOOK(DescribePickBonusAward, std::string());
    HOOK(DescribeBonusSelectAward, std::string());
    HOOK(DescribeJackpotAward, std::string());
    HOOK(PickCondition, bool());
    HOOK(DescribePickBonusTotalWin, std::string(const Award& award));
    HOOK(DescribeMysteryTallexWin, std::string(const Money& win));
    // The money text of the amounts in a platform's descriptions, with a currency abbreviation.
    HOOK(MoneyFormatFunc, std::string(const Money& amount, std::string_view currency));
};

// The message of a symbol's own win: its lines, its ways, or a scatter win.
std::string DescribeSymbolWin(DescribeAward& self, const host::Award& award, int line);

}  // namespace rw
