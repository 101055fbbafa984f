// What the game's modules share.
#include "games/QIM184/QIM184.h"

#include "common/Game.h"
#include "common/Library/Stage.h"
#include "features/PICKBONUS/PickBonus.h"

namespace rw::QIM184 {

// A reference into the loop state's own extension, so the modules that set the flag and those that
// draw by it share one value.
bool& DrawCharacterHit(Game& game) {
    return PickLoopOf(game).Ext<PickLoopFlags>().DrawCharacterHit;
}

bool& DontDrawHit(Game& game) {
    return game.MainStates.Slot<PickReveal>("PickReveal")->Ext<PickRevealFlags>().DontDrawHit;
}

bool PickAnti(Game& game) {
    // False where no anticipation handler exists, so callers need no test of their own.
    return game.AnticipationHandler && game.AnticipationHandler->Ext<PickAnticipation>().PickAnti;
}

std::optional<std::string> ScatterMovie(Game& game, int symbol) {
    const int bonus = game.Stage->GetBonusSymbol();
    if (symbol != bonus && symbol != bonus + 1) return std::nullopt;
    const host::Act* const act = game.FindCurrentAct();
    if (!act || act->nextStageKey || !act->pickedList.empty()) return std::nullopt;
    return Cat(game.Stage->GetSymbolName(symbol), "Scatter");
}

// In tier 2, "Character" with "Hit" gives "Character2Hit"; the tier is read at each call, so a
// name kept across a tier change goes stale.
std::string OfTier(Game& game, std::string_view base, std::string_view suffix) {
    return Cat(base, PickBonusOf(game).CurrentTier, suffix);
}

}  // namespace rw::QIM184
