// The game's transitions: the intro named by the real free games, which starts the bonus music if the stage has not, the
// math screen in three steps, the plain end with its music's term, and the multiplier pick between the family's pick intro
// and outro, with its own music and a credit roll-up of the multiplied win whose pop-up stays hidden.
#include <optional>

#include "common/Game.h"
#include "common/Library/Stage.h"
#include "common/StageUtility.h"
#include "common/TransitionState.h"
#include "core/Maybe.h"
#include "families/QIM009/QIM009.h"

namespace rw {
namespace {

// PickBounce's bounce movie, its second component.
constexpr int BounceComponent = 2;
// Into the intro, the bonus music starts unless it plays already.
constexpr double MusicStart = 4.5;
// Never within a state: the math screen's first total fades in and stays.
constexpr double Never = 999;

// The running intro's start, and whether it has started the music.
struct IntroMusic {
    // Empty while no intro runs, which keeps IntroMovie from starting music if its name is asked
    // for outside the intro.
    Maybe<double> start;
    bool started = false;
};
// Kept on the Transition so that the state hooks and the movie's name callback share one record;
// the reference lets them change it in place.
IntroMusic& IntroMusicOf(Game& game) {
    return game.Transition->Ext<IntroMusic>();
}

// Read whenever the intro draws or tests its movie, so the music starts on time however the movie runs.
std::string IntroMovie(Game& game) {
    IntroMusic& music = IntroMusicOf(game);
    // With a start at 10.0, the test can first pass at 14.5. If "Underscore" already plays,
    // started stays false and the test is repeated at each call, so music that falls silent during
    // the intro is started then.
    if (music.start && !music.started && game.Now() - *music.start >= MusicStart && !game.Slot->IsSoundPlaying("Underscore")) {
        game.BonusUtility->UnderscoreVoice = game.Slot->PlaySound("Underscore", "loop");
        music.started = true;
    }
    // The free game count is part of the asset's name: 10 games give "TransitionIntro10", so the
    // layout needs a movie for each count that can occur.
    return Cat("TransitionIntro", RealFreeGames(game));
}

// Handed to MovieIterations as a function, so the award need not be known when Load builds the
// states.
int AwardedMultiplier(Game& game) {
    return Awarded(game).multiplier;
}

// The stored voice is emptied as it is taken, so a second call has no old voice to stop again.
// Callers pass the surface that the voice was started on: the slot for "Underscore", the bonus
// stage for "PickUnderscore".
void StopMusic(Game& game, Surface& on) {
    on.StopVoice(std::exchange(game.BonusUtility->UnderscoreVoice, {}));
}

// --- State hooks, each after the state's own ---------------------------------------------------------------------------

void RememberIntroStart(Previous<&State::OnStateStart> previous, State& self, State* from) {
    previous(self, from);
    IntroMusicOf(self.game).start = self.game.Now();
}

void ForgetIntroStart(Previous<&State::OnStateEnd> previous, State& self, State* next) {
    previous(self, next);
    // Clears the started flag along with the time; if it stayed set, the next intro would never
    // start its music.
    IntroMusicOf(self.game) = {};
}

void StopMusicOnSlot(Previous<&State::OnStateStart> previous, State& self, State* from) {
    previous(self, from);
    StopMusic(self.game, *self.game.Slot);
}

// For the math screen's exit, whose component list has no "MusicTerm"; the BonusComplete state
// lists that sound itself and so uses StopMusicOnSlot.
void StopMusicWithTerm(Previous<&State::OnStateStart> previous, State& self, State* from) {
    previous(self, from);
    StopMusic(self.game, *self.game.Slot);
    self.game.Slot->PlaySound("MusicTerm");
}

void PlayPickUnderscore(Previous<&State::OnStateStart> previous, State& self, State* from) {
    previous(self, from);
    Game& game = self.game;
    // Overwrites the stored voice. StopMusicOnSlot has already stopped and emptied it on entering
    // "IntoPick"; without that, the bonus music's voice would be lost here while still playing.
    game.BonusUtility->UnderscoreVoice = game.BonusStage->PlaySound("PickUnderscore");
}

// The flag lives in the layout and outlasts the state, so this hook must stay paired with
// ShowRollupPopUp. That one sets it to true rather than restoring an earlier value.
void HideRollupPopUp(Previous<&State::OnStateStart> previous, State& self, State* from) {
    previous(self, from);
    self.game.LYT.Set("PRESENTATION.ROLLUP_POPUP", false);
}

void ShowRollupPopUp(Previous<&State::OnStateEnd> previous, State& self, State* next) {
    previous(self, next);
    self.game.LYT.Set("PRESENTATION.ROLLUP_POPUP", true);
}

void EndPickMusic(Previous<&State::OnStateEnd> previous, State& self, State* next) {
    previous(self, next);
    Game& game = self.game;
    // The pick music was started on the bonus stage, so it is stopped there, although its closing
    // sound plays on the slot.
    StopMusic(game, *game.BonusStage);
    game.Slot->PlaySound("MusicTerm");
}

// --- The states --------------------------------------------------------------------------------------------------------

void BuildBonusTransitions(Game& game) {
    Transition& t = *game.Transition;
    Conditions& when = *t.Condition;
    // Components count from 1, so the state waits for the movie and not for its sound.
    const Ref<TransitionState> intro =
        t.IntoBonus({t.Movie(IntroMovie), t.Sound("TransitionIntro")}, when.AssetComplete(1), when.TimeElapsed(1.5));
    intro->OnStateStart.Wrap(RememberIntroStart);
    intro->OnStateEnd.Wrap(ForgetIntroStart);
    AddTransitionState(game, "TransitionIntro", intro);

    const double fadeIn = game.LYT.Number("PRESENTATION.TRANSITION.OUTRO_FONT_FADEIN", 0);
    const double fadeInTill = game.LYT.Number("PRESENTATION.TRANSITION.OUTRO_FONT_FADEIN_FADETILL", 0);
    // Without these layout entries the fade-out falls at 999 seconds, so the total simply stays up
    // for the whole wait step.
    const double fadeOut = game.LYT.Number("PRESENTATION.TRANSITION.OUTRO_FONT_FADEOUT", Never);
    const double fadeOutTill = game.LYT.Number("PRESENTATION.TRANSITION.OUTRO_FONT_FADEOUT_FADETILL", Never);
    const Ref<TransitionState> mathscreen = t.New({t.Movie("BonusToMathscreenInit"), t.EnduringSound("TranBonusSummary"),
                                                   t.AlphaText("TotalBonusWin", TotalBonusWin, fadeIn, fadeInTill, Never, Never)},
                                                  when.AssetComplete(1), {});
    // Draws the same total with a fade-in of zero, so the text carries on from the previous step
    // without a second fade. The movie loops, and the step ends on its second iteration.
    const Ref<TransitionState> wait =
        t.New({t.Movie("BonusToMathscreen", true), t.AlphaText("TotalBonusWin", TotalBonusWin, 0.0, 0.0, fadeOut, fadeOutTill),
               t.EnduringSound("MathscreenLoop")},
              when.MovieIterations(1, 2), when.TimeElapsed(0.5));
    // Only this last step leaves the bonus, and only here does the music stop; the two steps
    // before it let the music run on.
    const Ref<TransitionState> exit =
        t.FromBonus({t.Movie("BonusToMathscreenOutro"), t.EnduringSound("TranSummaryInter")}, when.AssetComplete(1), {});
    exit->OnStateStart.Wrap(StopMusicWithTerm);
    // The inner call links wait to exit first, then mathscreen is linked to wait, so they play in
    // the order mathscreen, wait, exit.
    mathscreen->Chain(wait->Chain(*exit));
    AddTransitionState(game, "Mathscreen", mathscreen);
    AddTransitionState(game, "MathscreenWait", wait);
    AddTransitionState(game, "MathscreenExit", exit);

    const Ref<TransitionState> complete = t.FromBonus({t.Movie("BonusComplete"), t.Sound("BonusComplete"), t.Sound("MusicTerm")},
                                                      when.AssetComplete(1), when.TimeElapsed(1.5));
    complete->OnStateStart.Wrap(StopMusicOnSlot);
    AddTransitionState(game, "BonusComplete", complete);
}

void BuildPick(Game& game) {
    Transition& t = *game.Transition;
    Conditions& when = *t.Condition;
    // Must match the position of the bounce movie in the "PickBounce" list below; the same
    // constant drives that state's end condition.
    game.Transition->Ext<PickBounceLayout>().BounceComponent = BounceComponent;
    // Takes the first list by value and appends the second, so the first list's parts keep their
    // numbers. The end conditions below refer to parts by number, so inserting one earlier in a
    // list shifts them.
    const auto with = [](Components parts, const Components& more) {
        for (const Ref<Component>& part : more) parts.push_back(part);
        return parts;
    };

    // "IntoPick" and "FromPick" are looked up rather than built here, so they must already be in
    // the table when this runs.
    TransitionState& intro = *game.TransitionStates.Slot<TransitionState>("IntoPick");
    intro.OnStateStart.Wrap(StopMusicOnSlot);

    const Ref<TransitionState> loop =
        t.New(with({t.Movie("PickLoop", true), FreeSpinsWinAt(t, FSWinStart()), t.Sound("PickLoop", true)}, RegionSprites(t)),
              when.Pick(TouchRegion), {});
    loop->OnStateStart.Wrap(PlayPickUnderscore);

    const Ref<TransitionState> trans =
        t.New({t.Movie("PickTrans"), FreeSpinsWinMoving(t), t.EnduringSound("PickTrans"), t.EnduringSound("CrownBounce")},
              when.AssetComplete(1), {});

    // The background is part 1 and the touched bounce movie part 2, whose iterations are counted:
    // an awarded multiplier of 3 ends the state after three bounces.
    const Ref<TransitionState> bounce =
        t.New(with({t.Movie("PickBG", true), t.Movie(TouchedBounceMovie, true), FreeSpinsWinAt(t, FSWinFinish()), CountedOnTouched(t)},
                   with(CountedTexts(t), {t.Sound("CrownBounce", true)})),
              when.MovieIterations(BounceComponent, AwardedMultiplier), {});

    const Ref<TransitionState> reveal = t.New(with({t.Movie("PickBG", true)}, PickRevealTexts(t)), when.TimeElapsed(5.0), {});

    // Holds the win and the counted texts in place for one second while the movie leads over to
    // the roll-up.
    const Ref<TransitionState> toRollup =
        t.New(with({t.Movie("PickToCongrats"), t.Sound("PickReveal"), FreeSpinsWinAt(t, FSWinFinish())}, CountedTexts(t)),
              when.TimeElapsed(1.0), {});

    // The 5 has to point at the credit roll-up, which is appended last: the loop is part 1, the
    // win part 2, and CountedTexts must supply exactly parts 3 and 4. If it gives another number
    // of texts, this condition has to change with it.
    const Ref<TransitionState> rollup =
        t.New(with(with({t.Movie("PickCongratsLoop", true), FreeSpinsWinAt(t, FSWinFinish())}, CountedTexts(t)), {PickCreditRollup(t)}),
              when.AssetComplete(5), {});
    rollup->OnStateStart.Wrap(HideRollupPopUp);
    rollup->OnStateEnd.Wrap(ShowRollupPopUp);

    TransitionState& outro = *game.TransitionStates.Slot<TransitionState>("FromPick");
    // Hooked to the outro's end rather than its start, so the pick music plays from the pick loop
    // until the outro is over.
    outro.OnStateEnd.Wrap(EndPickMusic);

    // Play order, read from left to right: intro, loop, trans, bounce, reveal, toRollup, rollup,
    // outro. A new step has to be linked in here as well as registered below.
    intro.Chain(loop->Chain(trans->Chain(bounce->Chain(reveal->Chain(toRollup->Chain(rollup->Chain(outro)))))));
    AddTransitionState(game, "PickLoop", loop);
    AddTransitionState(game, "PickTrans", trans);
    AddTransitionState(game, "PickBounce", bounce);
    AddTransitionState(game, "PickReveal", reveal);
    AddTransitionState(game, "RollupTransition", toRollup);
    AddTransitionState(game, "PickRollup", rollup);
}

void Load(Game& game) {
    BuildBonusTransitions(game);
    BuildPick(game);
}

const Module module{"Transitions", Load};

}  // namespace
}  // namespace rw
