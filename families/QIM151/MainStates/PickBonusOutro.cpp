// "pickBonusMathscreen": the pick's total over the finished board; once its text has faded in, the main game is put back
// beneath it, and the common return from the bonus follows.
#include "common/Game.h"
#include "common/Library/Stage.h"
#include "common/MainStates/ReturnFromBonus.h"
#include "common/MainStates/WinCycle.h"
#include "common/RollupPlayer.h"
#include "common/StageUtility.h"
#include "common/SystemText.h"
#include "common/TransitionState.h"
#include "core/Maybe.h"
#include "families/QIM151/QIM151.h"
#include "host/Control.h"
#include "host/Host.h"

namespace rw::QIM151 {
namespace {

// The layer of the oversized idle movies, kept while the math screen draws them on layer 0.
struct KeptLayer : Extension<Game> {
    Maybe<double> HP1;
};

double FadeIn(Game& game) {
    return game.LYT.Number("PRESENTATION.TRANSITION.OUTRO_FONT_FADEIN", 0);
}

std::string PickTotal(Game& game) {
    return game.Transition->GetMathscreenString(game.MainUtility->winMeter);
}

// The return win cycle credits the bonus win meter again under the post-roll-up switch and the extra win under the partial
// one: the credits give back the same amounts here, so the pick is paid once.
void ResetForMainStage(Game& game) {
    PickBonus& pick = PickBonusOf(game);
    Globals& globals = GlobalsOf(game);
    StageUtility& main = *game.MainUtility;
    StageUtility& bonus = *game.BonusUtility;
    pick.inPick = false;
    globals.PickBonusAwarded = false;
    pick.volatility = -1;
    if (const std::optional<double> kept = std::exchange(game.Ext<KeptLayer>().HP1, std::nullopt)) game.LYT.Set("LAYERS.HP1", *kept);
    bonus.winMeter = main.winMeter;
    if (game.LYT.Is("PRESENTATION.POST_ROLL_UP", "TRUE")) main.credits -= bonus.winMeter;
    if (game.LYT.Is("PRESENTATION.PARTIAL_POST_ROLL_UP", "TRUE")) main.credits -= bonus.extraWin;
    game.SystemText->Update->ReturnFromBonus();
    game.MainStates.returnFromBonus->freeGamesWin = pick.winAmount;
    host::Scenes& scenes = LayoutScenes(game);
    for (const std::string_view layer : {"UIBase", "XPMeter", "SystemText"})
        game.LYT.Set(Cat("LAYERS.", layer), scenes.GetSceneInt("LAYERS", layer));
    pick.rollup = false;
    game.RollupPlayer->GetCurrentStage();
    if (pick.MainActs) game.GameResults["Main"] = *std::exchange(pick.MainActs, std::nullopt);
}

void OnStateStart(Previous<&State::OnStateStart> previous, State& self, State* from) {
    Game& game = self.game;
    self.As<TransitionState>().Layer = game.Layer("TransitionFromBonus");
    previous(self, from);
    if (game.host.control) game.host.control->ForceTransition("Main");
    game.Ext<KeptLayer>().HP1 = game.LYT.Number("LAYERS.HP1", 0);
    game.LYT.Set("LAYERS.HP1", 0);
    GlobalsOf(game).PBMathscreenStarted = true;
}

void PutMainGameBack(TransitionState& self) {
    Game& game = self.game;
    if (!PickBonusOf(game).inPick || game.Now() - self.StartTime <= FadeIn(game)) return;
    self.SubState = game.MainStates.winCycle;
    GlobalsOf(game).ResetForMainStage();
}

// A math screen shorter than its text's fade-in still gives the main game back before the return from the bonus.
void GiveBackAtTheEnd(Previous<&State::OnStateEnd> previous, State& self, State* next) {
    Game& game = self.game;
    if (PickBonusOf(game).inPick) GlobalsOf(game).ResetForMainStage();
    if (previous) previous(self, next);
}

void Load(Game& game) {
    Transition& t = *game.Transition;
    Conditions& when = *t.Condition;
    GlobalsOf(game).ResetForMainStage = ResetForMainStage;
    const Ref<TransitionState> screen =
        t.New({t.Movie("PBMathscreen"), LayoutFadingText(t, "PBTotalBonusWin", PickTotal, "TRANSITION.OUTRO_FONT_"),
               t.EnduringSound("PBMathscreen")},
              when.AssetComplete(1), std::nullopt);
    screen->Name = "pickBonusMathscreen";
    screen->NextState = std::string("returnFromBonus");
    screen->OnStateStart.Wrap(OnStateStart);
    screen->OnStateUpdate = PutMainGameBack;
    screen->OnStateEnd.Wrap(GiveBackAtTheEnd);
    game.TransitionStates["pickBonusMathscreen"] = screen;
}

const Module module{"MainStates/PickBonusOutro", Load};

}  // namespace
}  // namespace rw::QIM151
