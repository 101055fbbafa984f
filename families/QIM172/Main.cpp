// The family's main root: the reveal after the spin, the respin background, and the trigger reels' test.
#include "common/Game.h"
#include "common/Library/Stage.h"
#include "common/Library/Symbol.h"
#include "families/QIM172/QIM172.h"
#include "features/RESPINS/Respins.h"

namespace rw {

// The record lives in the given stage's own extension, so the main and bonus utilities each hold
// separate Transforms and LockedWilds. Code that needs the stage in play passes game.Utility(),
// while RandomWildControls pins the lookup to the main utility.
RandomWildsUtility& RandomWildsOf(StageUtility& utility) {
    return utility.Ext<RandomWildsUtility>();
}

RandomWildsUtility& RandomWildControls(Game& game) {
    return RandomWildsOf(*game.MainUtility);
}

std::string RevealMovie(int slot) {
    return Cat("WD1Reveal", slot);
}

std::string TriggerIntro(int reel) {
    return Cat("HP", reel, "Intro");
}

// The visible grid and the cell's attributes both name the symbol, so they change together. The
// cell must exist in both, as nothing is looked up first. DrawReveal has faded the alpha towards
// 0, so it goes back to 1 here; outside a reveal there is no grid to set.
void TurnWild(Game& game, int reel, int segment) {
    StageUtility& utility = game.Utility();
    utility.VisibleSymbols[reel][segment] = 0;
    SymbolCell& cell = utility.SymbolAttr()[reel][segment];
    cell.index = 0;
    cell.name = game.Stage->GetSymbolName(0);
    if (std::optional<Grid<double>>& alpha = RandomWildControls(game).symbolAlpha) (*alpha)[reel][segment] = 1;
}

// An absent grid, or a cell outside it, counts as unlocked.
bool IsLocked(Game& game, int reel, int segment) {
    const std::optional<Grid<bool>>& locked = RandomWildsOf(game.Utility()).LockedWilds;
    const bool* const cell = locked ? FindCell(*locked, reel, segment) : nullptr;
    return cell && *cell;
}

namespace {

// Reel 1 or 2 counts when every visible cell shows one of its own trigger symbols.
bool RespinTriggerCheck(StageUtility& self, int reel) {
    if (reel < 1 || reel > 2) return false;
    const VisibleSymbolGrid& visible = self.VisibleSymbols;
    // An empty reel must fail here, since the loop below would find no mismatch and report a
    // trigger.
    if (!visible.Has(reel) || visible[reel].empty()) return false;
    const std::string attribute = Cat("Reel", reel, "RSTrigger");
    for (const int symbol : visible[reel])
        if (!self.game.Symbol->Attr(symbol, attribute)) return false;
    return true;
}

void Load(Game& game) {
    game.Load("MainStates/MainReveal");
    StageUtility& main = *game.MainUtility;
    Respins(main).Background = "Background";
    RandomWildsOf(main).RespinTriggerCheck = RespinTriggerCheck;
}

const Module module{"Main", Load};

}  // namespace
}  // namespace rw
