// Back from a bonus that ended in the multiplier pick, the win cycle multiplies the whole win meter, the trigger's win that
// the bonus carried included, and rolls up what that adds; the host pays it, so the credits stay as they are. Then the state
// goes on as usual, or to the level-up pop-up when the roll-up reached a level.
#include "common/Game.h"
#include "common/Library/Stage.h"
#include "common/MainStates/WinCycle.h"
#include "common/MainUtility/MainCommonRender.h"
#include "common/MainUtility/MainDrawSymbols.h"
#include "common/MetaGame.h"
#include "common/Platform.h"
#include "common/RollupPlayer.h"
#include "common/StageUtility.h"
#include "families/QIM009/QIM009.h"
#include "families/QIM074/QIM074.h"

namespace rw {

Money MultipliedExtra(Game& game) {
    const double multiplier = MultiplierOf(game);
    if (!(multiplier > 0)) return 0;
    return game.MainUtility->winMeter * Money(static_cast<int>(multiplier) - 1);
}

Money ApplyMultiplier(Game& game) {
    const Money multiplier(static_cast<int>(MultiplierOf(game)));
    StageUtility& main = *game.MainUtility;
    const Money extra = MultipliedExtra(game);
    main.winMeter = main.winMeter * multiplier;
    game.BonusUtility->winMeter = main.winMeter;
    const int bonusSymbol = game.Stage->GetBonusSymbol();
    for (host::Award& award : game.CurrentAct().awards)
        if (award.type == bonusSymbol) award.win = award.win * multiplier;
    return extra;
}

namespace {

constexpr std::string_view Id = "QIM074.returnFromBonusWinCycle";

// The experience that the free spins earned goes with the main stage's act, whose roll-up the meta-game follows.
void CarryExperience(Game& game) {
    const List<host::Act>& bonusActs = game.GameResults["Bonus"].acts;
    List<host::Act>& mainActs = game.GameResults["Main"].acts;
    if (bonusActs.empty() || mainActs.empty()) return;
    const host::Act& last = bonusActs[bonusActs.size()];
    host::Act& first = mainActs[1];
    first.playerXPPrev = last.playerXPPrev, first.playerXPNext = last.playerXPNext, first.playerXP = last.playerXP;
    first.playerLV = last.playerLV;
    first.gameXPPrev = last.gameXPPrev, first.gameXPNext = last.gameXPNext, first.gameXP = last.gameXP, first.gameLV = last.gameLV;
}

void StartMultipliedRollup(Previous<&State::OnStateStart> previous, State& self, State* from) {
    Game& game = self.game;
    if (MultiplierOf(game) > 0) {
        game.Platform->Input->Enable(false);
        if (!TournamentEnabled(game)) CarryExperience(game);
        if (game.MetaGame) game.MetaGame->WinCycleStart();
        game.RollupPlayer->Start(ApplyMultiplier(game), game.MainUtility->GetBet());
    }
    previous(self, from);
}

bool LevelUpWaits(Game& game) {
    return game.MetaGame && game.MainStates.Find("levelUp") && game.MetaGame->Metagame.AdvancedDuringThisAct();
}

Ref<State> RollUpExtra(Previous<&State::exec> previous, State& self) {
    Game& game = self.game;
    double& multiplier = MultiplierOf(game);
    if (!(multiplier > 0)) return previous(self);
    RollupPlayer& rollup = *game.RollupPlayer;
    rollup.Update();
    if (rollup.IsRollingUp()) return previous(self);
    multiplier = -1;
    if (game.MetaGame) game.MetaGame->WinCycleEnd();
    if (!LevelUpWaits(game)) return previous(self);
    StageUtility& utility = game.Utility();
    (*utility.CommonRender)();
    (*utility.DrawSymbols)();
    return self.DeriveNextState("levelUp");
}

void ForgetMultiplier(Previous<&State::OnStateEnd> previous, State& self, State* next) {
    previous(self, next);
    MultiplierOf(self.game) = 0;
}

void Load(Game& game) {
    game.MainStates.returnFromBonusWinCycle = extendWithId(game.MainStates.returnFromBonusWinCycle, Id);
    WinCycle& state = *game.MainStates.returnFromBonusWinCycle;
    state.OnStateStart.Wrap(StartMultipliedRollup);
    state.exec.Wrap(RollUpExtra);
    state.OnStateEnd.Wrap(ForgetMultiplier);
}

const Module module{"MainStates/MainReturnFromBonusWinCycle", Load};

}  // namespace
}  // namespace rw
