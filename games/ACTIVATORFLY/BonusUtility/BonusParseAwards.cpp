// A game of the multiplier-collection family whose free spins show their activators flying to the multiplier meter: a free
// spin that adds activators enters the fly sequence from its award parsing, and the sequence then goes on where the parsing
// would have gone.
#include "common/Game.h"
#include "common/Library/Stage.h"
#include "common/Library/Symbol.h"
#include "common/MainUtility/MainParseAwards.h"
#include "common/StageUtility.h"
#include "families/QIM091/QIM091.h"
#include "features/COLLECTION/CollectionImplementations/Implementations.h"

namespace rw {
namespace {

int ActivatorsOfAct(Game& game) {
    const std::optional<CollectionAct::Record>& record = game.CurrentAct().Ext<CollectionAct>().collection;
    return record ? record->activators.value_or(0) : 0;
}

// The cells of the picture that show an activator.
List<ReelCell> ActivatorCells(Game& game) {
    List<ReelCell> cells;
    const VisibleSymbolGrid& visible = game.Utility().VisibleSymbols;
    for (int reel = 1; reel <= visible.size(); ++reel)
        for (int segment = 1; segment <= visible[reel].size(); ++segment)
            if (game.Symbol->Attr(visible[reel][segment], "Activator")) cells.push_back({reel, segment});
    return cells;
}

std::string FlyActivators(Previous<&ParseAwards::exec> previous, ParseAwards& self) {
    Game& game = self.game;
    const std::string next = previous(self);
    MultiplierBonus& bonus = BonusOf(game);
    if (ActivatorsOfAct(game) <= bonus.activatorsCollected) return next;
    bonus.flyMovies = ActivatorCells(game);
    bonus.savedState = next == "invalid" ? "idle" : next;
    bonus.savedAnimateMatrix = game.Utility().AnimateMatrix;
    for (const char* movie : {"U1", "U1FlyIntro", "U1FlyOutro", "MultiplierMeterUpdate"}) game.Stage->RewindMovie(movie);
    return "flyIntro";
}

void Load(Game& game) {
    game.BonusUtility->parseAwards->exec.Wrap(FlyActivators);
}

const Module module{"BonusUtility/BonusParseAwards", Load};

}  // namespace
}  // namespace rw
