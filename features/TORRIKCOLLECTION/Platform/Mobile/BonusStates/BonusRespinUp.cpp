// On touch builds the free-game counter's text follows the three games that a major adds.
#include "common/Library/Stage.h"
#include "core/Text.h"
#include "features/TORRIKCOLLECTION/TorrikCollection.h"

namespace rw {
namespace {

void ShowTotalGames(Previous<&State::OnStateEnd> previous, State& self, State* next) {
    previous(self, next);
    Game& game = self.game;
    game.Slot->SetVarValue("TOTAL_GAMES", Cat(game.BonusUtility->totalFreeSpinsMeter));
}

void Load(Game& game) {
    if (const Ref<State> respinUp = game.BonusStates.Find("RespinUp")) respinUp->OnStateEnd.Wrap(ShowTotalGames);
}

const Module module{"Platform/Mobile/BonusStates/BonusRespinUp", Load};

}  // namespace
}  // namespace rw
