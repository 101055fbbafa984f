/*
 * Swaps symbol indexes for the family: BonusLook answers for a single symbol without storing
 * anything, while UpdateToPostSymbols rewrites the visible symbols in place. The second adds an
 * offset at each call, so it should run once for a win.
 */
#include "families/QIM169/QIM169.h"

#include "common/Library/Stage.h"
#include "common/Library/Symbol.h"
#include "common/Library/VisibleSymbolAttr.h"
#include "common/StageUtility.h"
#include "host/Host.h"

namespace rw {

int BonusLook(Game& game, int reel, int symbol) {
    if (!game.Symbol->Attr(symbol, "Bonus")) return symbol;
    const BonusLooks& looks = game.Ext<BonusLooks>();
    if (reel == 3) return looks.BO2SymbolIndex;
    if (reel == 4) return looks.BO3SymbolIndex;
    return symbol;
}

void UpdateToPostSymbols(Game& game) {
    StageUtility& utility = game.Utility();
    host::Scenes& scenes = LayoutScenes(game);
    const int majors = scenes.GetSceneInt("SYMBOLOFFSETS", "MAJORS");
    const int wilds = scenes.GetSceneInt("SYMBOLOFFSETS", "WILD");
    const Grid<bool>& animated = utility.AnimateMatrix;
    for (int reel = 1; reel <= animated.size(); ++reel)
        for (int segment = 1; segment <= animated[reel].size(); ++segment) {
            int* const symbol = FindCell(utility.VisibleSymbols, reel, segment);
            if (!animated[reel][segment] || !symbol) continue;
            const std::string name = game.Stage->GetSymbolName(*symbol);
            // The first letter of the name picks the offset: with a majors offset of 20, an H
            // symbol at index 3 becomes 23. Other names stay as they are.
            if (name.starts_with('H'))
                *symbol += majors;
            else if (name.starts_with('W'))
                *symbol += wilds;
        }
    // Comes last, so that the attributes are built from the raised symbols.
    game.VisibleSymbolAttr->UpdateAll();
}

}  // namespace rw
