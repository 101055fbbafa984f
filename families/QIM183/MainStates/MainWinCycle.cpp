// The win cycle ducks the underscore under a roll-up, silences it while the act's climb pick is still to come, and shows a
// pick-bonus symbol as the plain symbol 0 while another symbol's award is shown, and without its text after the pick.
#include "common/Game.h"
#include "common/Library/Stage.h"
#include "common/MainStates/WinCycle.h"
#include "common/RollupPlayer.h"
#include "common/StageUtility.h"
#include "common/UnderscoreMusic.h"
#include "families/QIM183/QIM183.h"

namespace rw::QIM183 {
namespace {

void DuckUnderscore(Previous<&State::OnStateStart> previous, State& self, State* previousState) {
    previous(self, previousState);
    Game& game = self.game;
    if (!game.RollupPlayer->IsRollingUp() || game.RollupPlayer->IsCelebrating() || !game.Utility().UnderscoreVoice) return;
    const bool main = game.StageName() == "Main";
    game.UnderscoreMusic->SetUnderscoreVolume(
        game.LYT.Number(main ? "SOUND.UNDERSCORE_DUCKING_BASE_ROLLUP" : "SOUND.UNDERSCORE_DUCKING_BONUS_ROLLUP", 1), std::nullopt);
}

Ref<State> Frame(Previous<&State::exec> previous, State& self) {
    Game& game = self.game;
    const Ref<State> next = previous(self);
    Act* const act = game.FindCurrentAct();
    StageUtility& main = *game.MainUtility;
    if (act && !game.RollupPlayer->IsRollingUp() && act->Ext<ClimbPickAct>().pickBonus && !PickedBonusForCurrentAct(game) &&
        !MysteryOf(game).returnFromPick && main.UnderscoreVoice) {
        game.Stage->StopVoice(main.UnderscoreVoice);
        main.UnderscoreVoice = {};
    }
    return next;
}

std::optional<std::string> PickSymbolMovie(Previous<&WinCycle::GetMovieForPosition> previous, WinCycle& self, int reel, int segment) {
    Game& game = self.game;
    const int* const symbol = FindCell(game.Utility().VisibleSymbols, reel, segment);
    if (!symbol || !game.Stage->CheckSymbolAttr(*symbol, "PickBonus")) return previous(self, reel, segment);
    const host::Award* const award = game.CurrentAward();
    std::string movie;
    if (!award || award->type != *symbol)
        movie = game.Stage->GetSymbolName(0);
    else if (MysteryOf(game).returnFromPick)
        movie = Cat(game.Stage->GetSymbolName(*symbol), "NoText");
    else
        return previous(self, reel, segment);
    if (!game.Stage->MovieExists(movie)) return std::nullopt;
    return movie;
}

// A climb pick still to come is played before the win cycle hands over to anything else (a payline change, a swipe): the
// round would otherwise end without the pick that it pays.
Ref<State> PickFirst(Previous<&State::DeriveNextState> previous, State& self, std::string_view name) {
    Game& game = self.game;
    const bool staying = name == self.Name || name == "invalid" || name == "pickBonusIntro";
    if (staying || game.InBonus() || !ClimbPickPending(game)) return previous(self, name);
    InitPickBonus(game);
    return previous(self, "pickBonusIntro");
}

void Load(Game& game) {
    WinCycle& winCycle = *game.MainStates.winCycle;
    winCycle.DeriveNextState.Wrap(PickFirst);
    winCycle.OnStateStart.Wrap(DuckUnderscore);
    winCycle.exec.Wrap(Frame);
    winCycle.GetMovieForPosition.Wrap(PickSymbolMovie);
    InstallCellZoom(winCycle);
}

const Module module{"MainStates/MainWinCycle", Load};

}  // namespace
}  // namespace rw::QIM183
