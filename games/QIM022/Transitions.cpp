// The game's intro, which starts the free spins' music if the stage has not, its two ends with the music's term, and the
// pick after the family's bounce: the reveal of every option, then a credit roll-up of the multiplied win above the
// free-spins win inside the chain. The pick never sets the main stage's multiplier, so the family's one after the return
// stays off.
#include "common/Game.h"
#include "common/Library/Stage.h"
#include "common/RollupPlayer.h"
#include "common/StageUtility.h"
#include "common/Transition/Components.h"
#include "common/TransitionLookup.h"
#include "common/TransitionState.h"
#include "families/QIM009/QIM009.h"
#include "families/QIM074/QIM074.h"

namespace rw {
namespace {

// The family's PickBounce holds its bounce movie second.
constexpr int BounceComponent = 2;

// Set once the pick's credit roll-up has computed its amount, in its first frame whether or not the roll-up starts then:
// from the next frame the texts read the win meter.
struct PickRollupStarted {
    bool started = false;
};
bool& RollupStarted(Game& game) {
    return game.Transition->Ext<PickRollupStarted>().started;
}

int Shown(Game& game) {
    return CountedMultiplier(game, "PickBounce", BounceComponent);
}

int Won(Game& game) {
    return Awarded(game).multiplier;
}

// From the win meter, the free-spins win is the meter divided by the multiplier: a main stage's win carried into the bonus
// is divided with it.
std::string FreeSpinsWinOnceCredited(Game& game, bool credited) {
    if (!credited) return FreeSpinsWinText(game);
    return PickMoney(game, game.BonusUtility->winMeter / Money(Shown(game)));
}

std::string TotalOnceCredited(Game& game, bool credited) {
    return credited ? PickMoney(game, game.BonusUtility->winMeter) : TimesTotal<Shown>(game);
}

std::string FreeSpinsWinWhileRolling(Game& game) {
    return FreeSpinsWinOnceCredited(game, game.RollupPlayer->IsRollingUp());
}
std::string TotalWhileRolling(Game& game) {
    return TotalOnceCredited(game, game.RollupPlayer->IsRollingUp());
}
std::string FreeSpinsWinOnceStarted(Game& game) {
    return FreeSpinsWinOnceCredited(game, RollupStarted(game));
}
std::string TotalOnceStarted(Game& game) {
    return TotalOnceCredited(game, RollupStarted(game));
}

// The multiplied win above the free-spins win; computing it marks the roll-up started.
Money PickExtra(Game& game) {
    RollupStarted(game) = true;
    return BonusWin(game) * Money(Shown(game) - 1);
}

Ref<Component> FinishText(Transition& t, Word text) {
    return t.Position(t.Text("PickFSWin", std::move(text)), FSWinFinish(), {}, {});
}

// The free games, less the pick game; read every frame, so the music starts with the intro's text if the stage had none.
std::string IntroSpins(Game& game) {
    if (!game.BonusStage->IsSoundPlaying("Underscore"))
        game.BonusUtility->UnderscoreVoice = game.BonusStage->PlaySound("Underscore", "loop");
    return std::to_string(RealFreeGames(game));
}

void StopBonusMusic(Game& game) {
    game.BonusStage->StopSound("Underscore");
    game.BonusUtility->UnderscoreVoice = {};
}

// An enduring sound that stops the free spins' music as it starts.
void StopMusicAsItStarts(Previous<&Component::Present> previous, Component& self, double t, int layer) {
    const int before = self.LoopCount;
    previous(self, t, layer);
    if (self.LoopCount != before) StopBonusMusic(self.game);
}

Ref<Component> MusicEndingSound(Transition& t, std::string_view sound, double delay) {
    const Ref<Component> ending = t.EnduringSound(std::string(sound), false, delay);
    ending->Present.Wrap(StopMusicAsItStarts);
    return ending;
}

void StartRollup(Previous<&State::OnStateStart> previous, State& self, State* from) {
    previous(self, from);
    RollupStarted(self.game) = false;
    StopBonusMusic(self.game);
}

void BuildBonusTransitions(Game& game) {
    Transition& t = *game.Transition;
    Conditions& when = *t.Condition;
    AddTransitionState(game, "TransitionIntro",
                       t.IntoBonus({t.Movie("TransitionIntro"), t.AlphaText("IntroSpins", IntroSpins, 1.5, 2.0, 4.0, 4.5),
                                    t.Sound("TransitionIntro", false, 4.0)},
                                   when.AssetComplete(1), when.TimeElapsed(1.5)));
    AddTransitionState(game, "Mathscreen",
                       t.FromBonus({t.Movie("BonusToMathscreen"), t.AlphaText("TotalBonusWin", TotalBonusWin, 1.5, 2.0, 3.5, 4.0),
                                    t.Sound("BonusToMathscreen"), MusicEndingSound(t, "MusicTerm", 2.0)},
                                   when.AssetComplete(1), when.TimeElapsed(1.5)));
    AddTransitionState(
        game, "BonusComplete",
        t.FromBonus({t.Movie("BonusComplete"), MusicEndingSound(t, "BonusComplete", 0)}, when.AssetComplete(1), when.TimeElapsed(1.5)));
}

void BuildPick(Game& game) {
    Transition& t = *game.Transition;
    Conditions& when = *t.Condition;

    Components revealParts{t.Movie("PickBG", true), FreeSpinsWinAt(t, FSWinFinish()), t.Text("PickMultiplier", TimesText<Won>),
                           t.Text("PickTotalWin", TimesTotal<Shown>)};
    for (const Ref<Component>& option : DimmedOptions(t)) revealParts.push_back(option);
    revealParts.push_back(RevealFading(t, t.Text(TouchedAwardFont, TimesText<Won>)));
    const Ref<TransitionState> reveal = t.New(revealParts, when.TimeElapsed(5.0), {});

    const Ref<TransitionState> toRollup = t.New({t.Movie("PickBG"), t.Movie("CongratsIntro"), FinishText(t, FreeSpinsWinWhileRolling),
                                                 t.Text("PickMultiplier", TimesText<Shown>), t.Text("PickTotalWin", TotalWhileRolling)},
                                                when.TimeElapsed(1.0), {});

    const Ref<TransitionState> rollup =
        t.New({t.Movie("CongratsLoop", true), FinishText(t, FreeSpinsWinOnceStarted), t.Text("PickMultiplier", TimesText<Shown>),
               t.Text("PickTotalWin", TotalOnceStarted), t.CreditRollup(0.0, PickExtra, 2.0)},
              when.AssetComplete(5), {});
    rollup->OnStateStart.Wrap(StartRollup);

    const Ref<TransitionState> outro =
        t.FromBonus({t.Movie("CongratsOutro"), t.EnduringSound("PickOutro")}, when.AssetComplete(1), when.TimeElapsed(1.0));

    TransitionState& bounce = *game.TransitionStates.Slot<TransitionState>("PickBounce");
    bounce.Chain(reveal->Chain(toRollup->Chain(rollup->Chain(*outro))));
    AddTransitionState(game, "PickReveal", reveal);
    AddTransitionState(game, "RollupTransition", toRollup);
    AddTransitionState(game, "PickRollup", rollup);
    AddTransitionState(game, "FromPick", outro);
}

void Load(Game& game) {
    UseCommonTransitionLookup(game);
    BuildBonusTransitions(game);
    BuildPick(game);
}

const Module module{"Transitions", Load};

}  // namespace
}  // namespace rw
