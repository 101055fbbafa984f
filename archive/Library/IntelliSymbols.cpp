// The older intelligent symbols: the independent-reel rule is the base's own, and a reel pattern that is not all digits is
// refused, since every rule reads each of its characters as a reel's count.
#include <algorithm>

#include "common/Game.h"
#include "common/Library/AnticipationRun.h"

namespace rw {
namespace {

void RequireDigits(const AnticipationHandler& record) {
    for (const std::string& digit : record.symbolByReel)
        if (digit.empty() || !std::ranges::all_of(digit, [](char c) { return c >= '0' && c <= '9'; }))
            Fail("the layout's SPINNER.ANTICIPATION.SYMBOL SYMBOL_BY_REEL must be digits, one a reel; \"{}\" is none", digit);
}

void ProcessBySymbol(Previous<&IntelliSymbols::ProcessBySymbol> previous, IntelliSymbols& self, AnticipationHandler& record) {
    RequireDigits(record);
    previous(self, record);
}

void ProcessByIndependentSymbol(Previous<&IndependentIntelliSymbols::ProcessByIndependentSymbol> previous, IntelliSymbols& self,
                                AnticipationHandler& record) {
    RequireDigits(record);
    previous(self, record);
}

void Load(Game& game) {
    IntelliSymbols& intelli = *game.IntelliSymbols;
    intelli.ProcessBySymbol.Wrap(ProcessBySymbol);
    GiveIndependentRule(intelli);
    intelli.Ext<IndependentIntelliSymbols>().ProcessByIndependentSymbol.Wrap(ProcessByIndependentSymbol);
}

const Module module{"Library/IntelliSymbols", Load};

}  // namespace
}  // namespace rw
