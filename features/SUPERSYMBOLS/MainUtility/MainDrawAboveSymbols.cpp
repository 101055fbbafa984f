// At rest, the super symbols whose indicator lies above the window; those in the window come with their indicator's cell.
#include "common/Library/Symbol.h"
#include "common/MainUtility/MainDrawSymbols.h"
#include "features/SUPERSYMBOLS/SuperSymbols.h"

namespace rw {
namespace {

constexpr std::string_view Id = "MainUtility.DrawSymbols.SuperSymbols";

void DrawSymbolsAndAbove(DrawSymbols& self, std::optional<double> scale) {
    self.Parent(Id).CallFor(self, scale);
    StageUtility& utility = self.game.Utility();
    if (utility.DrawAboveSymbols) utility.DrawAboveSymbols();
}

void DrawAboveSymbols(StageUtility& self) {
    DrawSuperSymbolsAbove(self, DrawRestingSuperSymbol);
}

void Load(Game& game) {
    StageUtility& main = *game.MainUtility;
    main.DrawSymbols = extendWithId(main.DrawSymbols, Id);
    main.DrawSymbols->exec = DrawSymbolsAndAbove;
    main.DrawAboveSymbols = DrawAboveSymbols;
}

const Module module{"MainUtility/MainDrawAboveSymbols", Load};

}  // namespace
}  // namespace rw
