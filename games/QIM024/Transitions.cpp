// The way into the bonus is a chain of three on the intro's layer: the intro movie under its sound, two plays of a loop, and
// the outro, which swaps the stages. The bonus music starts as soon as the intro sound is over, in whichever stage that happens;
// the wait for the sound outlives the chain, and once the bonus stage's start has begun the music it starts no second copy.
#include "common/Game.h"
#include "common/Library/Events.h"
#include "common/Library/Stage.h"
#include "common/Library/UnderscoreLoop.h"
#include "common/StageUtility.h"
#include "common/TransitionState.h"

namespace rw {
namespace {

// Waits for the intro sound to play and then stop.
struct UnderscoreAfterIntro : Kind<UnderscoreAfterIntro, SpecialFunction> {
    using Kind::Kind;
    bool started = false;
};

// `TransitionStates["TransitionIntro"].Ext<IntroHook>()`: the one hook that waits, so that intros whose sound never played
// leave no hooks behind to start the music several times over.
struct IntroHook {
    Ref<UnderscoreAfterIntro> waiting;
};

void DropIntroHook(Game& game) {
    const Ref<State> intro = game.TransitionStates.Find("TransitionIntro");
    if (!intro) return;
    IntroHook& hook = intro->Ext<IntroHook>();
    if (hook.waiting) game.specialFunction->RemoveSpecialFunction(Ref<SpecialFunction>(hook.waiting));
    hook.waiting = nullptr;
}

void StartUnderscore(Game& game) {
    StageUtility& bonus = *game.BonusUtility;
    GameStage& stage = *game.Stage;
    // A bonus underscore already recorded is kept: one copy of the music plays.
    if (bonus.UnderscoreVoice || !stage.SoundExists("Underscore")) return;
    bonus.UnderscoreVoice = PlayLoopedUnderscore(game, stage, "BONUS");
}

void AwaitIntroSound(UnderscoreAfterIntro& self, int) {
    Game& game = self.game;
    if (game.Slot->IsSoundPlaying("TransitionIntro")) {
        self.started = true;
        return;
    }
    if (!self.started) return;
    StartUnderscore(game);
    DropIntroHook(game);
}

void RegisterUnderscoreHook(Previous<&State::OnStateStart> previous, State& self, State* before) {
    previous(self, before);
    Game& game = self.game;
    DropIntroHook(game);
    IntroHook& hook = self.Ext<IntroHook>();
    hook.waiting = game.Make<UnderscoreAfterIntro>();
    hook.waiting->func = AwaitIntroSound;
    game.specialFunction->AddSpecialFunction(Ref<SpecialFunction>(hook.waiting));
}

void Load(Game& game) {
    Transition& t = *game.Transition;
    Conditions& when = *t.Condition;
    const Ref<TransitionState> intro =
        t.New({t.Movie("TransitionIntro"), t.EnduringSound("TransitionIntro")}, when.AssetComplete(1), std::nullopt);
    const Ref<TransitionState> loop = t.New({t.Movie("TransitionLoop", true)}, when.MovieIterations(1, 2), std::nullopt);
    const Ref<TransitionState> outro = t.IntoBonus({t.Movie("TransitionOutro")}, when.AssetComplete(1),
                                                   when.TimeElapsed(game.LYT.Number("PRESENTATION.SWAP_STAGE_INTRO_TIME")));
    intro->Chain(loop->Chain(*outro));
    intro->OnStateStart.Wrap(RegisterUnderscoreHook);
    game.TransitionStates["TransitionIntro"] = intro;
    game.TransitionStates["TransitionIntroLoop"] = loop;
    game.TransitionStates["TransitionIntroOutro"] = outro;
}

const Module module{"Transitions", Load};

}  // namespace
}  // namespace rw
