// "pickWinCycle": the pick win goes on the meters and rolls up over the finished board. It leaves for the math screen a second
// after the roll-up has ended, on every platform; a publisher may put a level-up pop-up first.
#include "common/Game.h"
#include "common/Library/Events.h"
#include "common/MainStates/WinCycle.h"
#include "common/MainUtility/MainCommonRender.h"
#include "common/MetaGame.h"
#include "common/Platform.h"
#include "common/RollupPlayer.h"
#include "common/StageUtility.h"
#include "families/QIM151/QIM151.h"

namespace rw::QIM151 {
namespace {

// Started when the pick's outro ends.
constexpr std::string_view PickMusic = "PBUnderscore";

void OnStateStart(State& self, State* previous) {
    if (IsNamed(previous, "levelUp")) return;
    Game& game = self.game;
    PickBonus& pick = PickBonusOf(game);
    Globals& globals = GlobalsOf(game);
    StageUtility& main = *game.MainUtility;
    main.winMeter += pick.winAmount;
    main.credits += pick.winAmount;
    game.BonusUtility->winMeter = 0;
    globals.PBMathscreenStarted = globals.winCycleSlammed = false;
    main.timer = game.Now();
    pick.rollup = true;
    if (game.MetaGame) game.MetaGame->WinCycleStart();
    game.RollupPlayer->Start(pick.winAmount, main.GetBet(), std::nullopt);
    if (game.RollupPlayer->IsCelebrating()) game.Slot->PlaySound("Celebration", std::nullopt);
}

Ref<State> Frame(State& self) {
    Game& game = self.game;
    RollupPlayer& rollup = *game.RollupPlayer;
    Globals& globals = GlobalsOf(game);
    rollup.Update();
    (*game.MainUtility->CommonRender)();
    if (rollup.IsCelebrating()) game.MainStates.winCycle->DoCelebration();
    PickBonusOf(game).Render(true);
    if (rollup.IsRollingUp()) {
        if (game.Platform->Input->SpinPressed()) rollup.Slam();
    } else if (!globals.winCycleSlammed) {
        globals.winCycleSlammed = true;
        game.MainUtility->timer = game.Now();
        // A pick that won nothing starts no roll-up, whose slam would have stopped the pick's music.
        game.Stage->StopSound(PickMusic);
    }
    return self.DeriveNextState("pickWinCycle");
}

// The math screen expects to be entered with its flag clear, once; the player's controls come back with it.
Ref<State> LeaveForMathscreen(Previous<&State::DeriveNextState> previous, State& self, std::string_view next) {
    Game& game = self.game;
    if (next != "pickWinCycle" || !PickWinCycleMayLeave(game)) return previous(self, next);
    if (game.MetaGame) game.MetaGame->WinCycleEnd();
    game.UI_ACTIVE = true;
    return previous(self, "pickBonusMathscreen");
}

void TransitionCallback(State& self) {
    Game& game = self.game;
    (*game.MainUtility->CommonRender)();
    PickBonusOf(game).Render(true);
}

// The pick music stops when the pick's roll-up ends or is slammed.
void StopPickMusic(Game& game, const EventArgs&) {
    if (PickBonusOf(game).inPick) game.Stage->StopSound(game.RollupPlayer->UnderscoreName);
}

void Load(Game& game) {
    const Ref<State> winCycle = game.Make<State>("pickWinCycle");
    winCycle->exec = Frame;
    winCycle->OnStateStart = OnStateStart;
    winCycle->DeriveNextState.Wrap(LeaveForMathscreen);
    winCycle->TransitionCallback = TransitionCallback;
    game.MainStates.Add(winCycle);
    game.Event->Register("RollupPlayerSlam", StopPickMusic);
}

const Module module{"MainStates/PickWincycle", Load};

}  // namespace
}  // namespace rw::QIM151
