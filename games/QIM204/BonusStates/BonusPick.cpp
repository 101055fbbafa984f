// The family's pick as this game plays it: the collect-all flag holds for the intro's first 1.5 s, the pick music starts once,
// looping, as the intro ends and the roll-ups' beats follow it until the reveal hands over; the intro says nothing to the
// presentation bridge; the board is drawn two layers above the background, at the layout's scale alone, with bare multiplier
// numbers; a slammed roll-up is logged; and the reveal runs the roll-up and draws the board under the math screen.
#include <utility>

#include "common/Game.h"
#include "common/Library/Stage.h"
#include "common/RollupPlayer.h"
#include "families/QIM125/QIM125.h"

namespace rw {
namespace {

using namespace QIM125;

// Seconds from the start of the hold to the math screen.
constexpr double BoardHold = 6;

// The roll-up player's music while the pick plays its own.
struct PickMusic : Extension<RollupPlayer> {
    std::string cacheUnderscoreName;
};

void IntroStart(PickIntro& self, State*) {
    BeginPick(self);
}

Ref<State> Intro(PickIntro& self) {
    Game& game = self.game;
    if (game.Now() - PickOf(game).introSwapTimer >= PickIntroOverlap) CollectToPickOf(game).allCollected = false;
    if (!DrawIntro(self)) return self.DeriveNextState(self.Name);
    game.Stage->PlaySound("PickUnderscore", "loop");
    RollupPlayer& rollup = *game.RollupPlayer;
    rollup.Ext<PickMusic>().cacheUnderscoreName = std::exchange(rollup.UnderscoreName, "PickUnderscore");
    return self.DeriveNextState("pickLoop");
}

void LogSlam(Previous<&PickLoop::SlamRollup> previous, PickLoop& self) {
    self.game.Print("SLAMSLAM ROLLUP - PB");
    previous(self);
}

// The board held with the roll-up running on; after the hold the pick ends, and the roll-up player's music comes back as
// the math screen takes over.
Ref<State> Reveal(State& self) {
    Game& game = self.game;
    RollupPlayer& rollup = *game.RollupPlayer;
    rollup.Update();
    if (!game.TransitionPlaying) DrawRevealTexts(game);
    PickLoopOf(game).DrawChoices(true);
    if (game.Now() - PickOf(game).allRevealedTimer <= BoardHold || game.TransitionPlaying) return self.DeriveNextState(self.Name);
    game.Stage->StopSound("PickUnderscore");
    game.CurrentAct().nextStageKey.reset();
    SettleOnPickWin(game);
    CollectToPickOf(game).inPick = false;
    rollup.UnderscoreName = rollup.Ext<PickMusic>().cacheUnderscoreName;
    return self.DeriveNextState("FeatureMathscreen");
}

// Under the math screen until the stages swap: the texts, and the board with only the picked choices open.
void DrawUnderMathscreen(State& self) {
    DrawRevealTexts(self.game);
    PickLoopOf(self.game).DrawChoices(false);
}

void Load(Game& game) {
    PickIntro& intro = *game.BonusStates.Slot<PickIntro>("pickIntro");
    intro.OnStateStart = IntroStart;
    intro.exec = Intro;

    PickLoop& loop = PickLoopOf(game);
    loop.SlamRollup.Wrap(LogSlam);
    loop.KeepMusic.Clear();
    loop.look = {.backgroundLift = 2, .scaledBuild = false, .multiplierSign = false};

    State& reveal = *game.BonusStates["pickReveal"];
    reveal.exec = Reveal;
    reveal.TransitionCallback = DrawUnderMathscreen;
}

const Module module{"BonusStates/BonusPick", Load};

}  // namespace
}  // namespace rw
