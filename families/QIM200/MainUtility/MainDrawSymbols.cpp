// A resting activator on reel 4 shows the activator's art.
#include "common/MainUtility/MainDrawSymbols.h"

#include "common/Game.h"
#include "common/Library/Helper.h"
#include "common/StageUtility.h"
#include "families/QIM200/QIM200.h"

namespace rw {
namespace {

// Chooses the sprite name for a cell at rest from two lookups: the visible symbol decides whether
// the activator's art applies, otherwise the cell's own recorded name is used.
std::string GetSpriteForSegment(DrawSymbols& self, int reel, int segment) {
    Game& game = self.game;
    StageUtility& utility = game.Utility();
    const int* const shown = FindCell(utility.VisibleSymbols, reel, segment);
    // The null test must precede the dereference, since a cell may have no visible symbol.
    if (reel == ActivatorReel && shown && game.Symbol->Attr(*shown, "Activator")) return std::string(ActivatorArt);
    const SymbolCell* const cell = FindCell(utility.SymbolAttr(), reel, segment);
    return cell ? cell->name : std::string();
}

void Load(Game& game) {
    game.MainUtility->DrawSymbols->GetSpriteForSegment = GetSpriteForSegment;
}

const Module module{"MainUtility/MainDrawSymbols", Load};

}  // namespace
}  // namespace rw
