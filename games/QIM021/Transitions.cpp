// The game's math screen in three steps with fewer sounds and a later fade of its total, the pick's music looping from the
// pick loop on, a bounce with one bounce sound, a reveal that sounds as it starts, and an outro whose sound ends with it.
#include "common/Game.h"
#include "common/Library/Stage.h"
#include "common/StageUtility.h"
#include "common/TransitionState.h"
#include "families/QIM009/QIM009.h"

namespace rw {
namespace {

// PickBounce's bounce movie, its third part: the family's roll-up states count the multiplier from it.
constexpr int BounceComponent = 3;

int AwardedMultiplier(Game& game) {
    return Awarded(game).multiplier;
}

// After the family's start of the pick loop, which plays the music once, the music loops as well: the looping voice is the
// one that the roll-up stops, and the single play runs out by itself.
void LoopPickMusic(Previous<&State::OnStateStart> previous, State& self, State* from) {
    previous(self, from);
    Game& game = self.game;
    game.BonusUtility->UnderscoreVoice = game.Slot->PlaySound("Underscore", "loop");
}

void BuildMathscreen(Game& game) {
    Transition& t = *game.Transition;
    Conditions& when = *t.Condition;
    const Ref<TransitionState> init =
        t.New({t.Movie("BonusToMathscreenInit"), t.EnduringSound("BonusToMathscreen")}, when.AssetComplete(1), {});
    const Ref<TransitionState> total =
        t.New({t.Movie("BonusToMathscreen", true), t.AlphaText("TotalBonusWin", TotalBonusWin, 0.0, 0.5, 5.5, 6.0)},
              when.MovieIterations(1, 2), when.TimeElapsed(0.5));
    const Ref<TransitionState> outro = t.FromBonus({t.Movie("BonusToMathscreenOutro")}, when.AssetComplete(1), {});
    init->Chain(total->Chain(*outro));
    total->Name = "MathscreenLoop";
    outro->Name = "MathscreenOutro";
    AddTransitionState(game, "Mathscreen", init);
}

void BuildPick(Game& game) {
    Transition& t = *game.Transition;
    Conditions& when = *t.Condition;
    StateTable& states = game.TransitionStates;
    states.Slot<TransitionState>("PickLoop")->OnStateStart.Wrap(LoopPickMusic);
    const Ref<TransitionState> bounce = t.New(PickBounceParts(t), when.MovieIterations(BounceComponent, AwardedMultiplier), {});
    const Ref<TransitionState> reveal = t.New(PickRevealParts(t, {t.Sound("PickReveal")}), when.TimeElapsed(5.0), {});
    const Ref<TransitionState> outro = t.FromBonus({t.Movie("PickOutro"), t.Sound("PickOutro"), t.EnduringSound("BonusToMathscreen")},
                                                   when.AssetComplete(1), when.TimeElapsed(1.0));
    states.Slot<TransitionState>("PickTrans")->Chain(bounce->Chain(reveal->Chain(*states.Slot<TransitionState>("RollupTransition"))));
    states.Slot<TransitionState>("PickRollup")->Chain(*outro);
    AddTransitionState(game, "PickBounce", bounce);
    AddTransitionState(game, "PickReveal", reveal);
    AddTransitionState(game, "FromPick", outro);
}

void Load(Game& game) {
    BuildMathscreen(game);
    BuildPick(game);
}

const Module module{"Transitions", Load};

}  // namespace
}  // namespace rw
