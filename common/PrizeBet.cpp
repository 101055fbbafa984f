/*
 * Works out the prize bet on request, through a hook the two stage records share.
 */
#include "common/PrizeBet.h"

#include "common/Game.h"
#include "common/Library/Stage.h"
#include "common/MetaGame.h"
#include "host/Host.h"

namespace rw {
namespace {

Money GetBetNew(StageUtility& self) {
    // The record only leads to the game; it does not choose the bet.
    Game& game = self.game;
    if (HostTournament(game)) return game.host.metaGame->GetTournamentBet();
    return game.Stage->GetBet();
}

}  // namespace

PrizeBet& PrizeBetOf(StageUtility& utility) {
    return utility.Ext<PrizeBet>();
}

void InstallGetBetNew(Game& game) {
    PrizeBetOf(*game.MainUtility).GetBetNew = GetBetNew;
}

void ShareGetBetNewWithBonus(Game& game) {
    // Main's hook must be set first: its body at this moment is taken.
    PrizeBetOf(*game.BonusUtility).GetBetNew = PrizeBetOf(*game.MainUtility).GetBetNew.Get();
}

}  // namespace rw
