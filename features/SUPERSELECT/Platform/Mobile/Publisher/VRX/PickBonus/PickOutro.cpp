// A pick whose outro leads into the bonus leaves part of its act's win to be paid after the bonus: the same share of the act's
// experience is held back from the free spins, so that the meters reach the act's experience only after the bonus.
#include "common/MetaGame.h"
#include "features/SUPERSELECT/SuperSelect.h"

namespace rw {
namespace {

// (final - previous) x (win - pick) / win; nothing where the act won nothing.
Money Share(const std::optional<Money>& final, const std::optional<Money>& previous, const Money& win, const Money& pick) {
    if (!final || win <= 0) return 0;
    return (*final - previous.value_or(0)) * (win - pick) / win;
}

void RecordRemoval(Previous<&State::OnStateEnd> previous, State& self, State* next) {
    if (previous) previous(self, next);
    Game& game = self.game;
    const Act& act = game.CurrentAct();
    if (game.StageName() != "Main" || act.nextStageKey != "Bonus" || !game.MetaGame) return;
    SuperSelectStage& stage = PickStageOf(game);
    const MetaGame::Record& meta = game.MetaGame->Metagame;
    stage.xpRemoval = {.gameXP = Share(act.gameXP, meta.Game.PreviousXP, act.win, stage.pickWinAmount),
                       .playerXP = Share(act.playerXP, meta.Player.PreviousXP, act.win, stage.pickWinAmount)};
}

void Load(Game& game) {
    game.MainStates.Find("PickOutro")->OnStateEnd.Wrap(RecordRemoval);
}

const Module module{"Platform/Mobile/Publisher/VRX/PickBonus/PickOutro", Load};

}  // namespace
}  // namespace rw
