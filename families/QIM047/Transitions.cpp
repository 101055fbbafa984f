// The family's transitions: an intro of three movies that swaps at 8 s and ends at 12 s, a random-award intro, a math screen
// and a bonus-complete screen in several steps, and a retrigger pop-up of four kinds by whether the spins reach the cap.
// Loading them also traces every change of state and quiets the warnings about missing assets.
#include "common/Game.h"
#include "common/Library/Banners.h"
#include "common/Library/Debug.h"
#include "common/Library/Settings.h"
#include "common/Library/Stage.h"
#include "common/StageUtility.h"
#include "common/TransitionState.h"
#include "core/Maybe.h"

namespace rw {
namespace {

constexpr double IntroSwap = 8, IntroEnd = 12, SwapTime = 1.5;
constexpr std::string_view IntroMovies[] = {"TransitionIntro", "TransitionLoop", "TransitionOutro"};

// The retrigger pop-up's choice, made once a retrigger.
struct CappedRetrigger : Extension<State> {
    int spinsAwarded = 0;
    Maybe<int> RetriggerIndex;
    std::string OutroSound;
};

CappedRetrigger& RetriggerOf(Game& game) {
    return game.TransitionStates.Find("Retrigger")->Ext<CappedRetrigger>();
}

// --- TransitionIntro -----------------------------------------------------------------------------------------------------

// Each movie once, one after another; nothing after the outro until the state ends.
void DrawIntroMovies(TransitionState& self) {
    Game& game = self.game;
    const Settings& settings = *game.Settings2;
    for (const std::string_view movie : IntroMovies) {
        if (game.Slot->MovieIsDone(movie)) continue;
        game.Slot->DrawMovie(movie, settings.transitionOffset.x, settings.transitionOffset.y, self.Layer,
                             settings.horizontalTransitionScale, settings.verticalTransitionScale);
        return;
    }
}

void RewindIntroMovies(Previous<&State::OnStateStart> previous, State& self, State* before) {
    previous(self, before);
    for (const std::string_view movie : IntroMovies) self.game.Slot->RewindMovie(movie);
}

// --- Mathscreen ------------------------------------------------------------------------------------------------------------

// The terminator that the way out of the free games started stops as the math screen begins.
void StopTerminator(Previous<&State::OnStateStart> previous, State& self, State* before) {
    self.game.Stage->StopSound("UnderscoreTerm");
    previous(self, before);
}

// --- Retrigger -------------------------------------------------------------------------------------------------------------

struct Branch {
    std::string_view intro, outro;
};
// By index: below the cap, at it with more than one spin, with one, with none.
constexpr Branch Branches[] = {{"XAdditionalIntro", "XAdditionalOutro"},
                               {"XLimitIntro", "XLimitOutro"},
                               {"1LimitIntro", "1LimitOutro"},
                               {"NoAdditionalIntro", "NoAdditionalOutro"}};

int ChooseBranch(Game& game, int spins) {
    if (game.Stage->totalSpins() + spins < game.Stage->spinCap()) return 1;
    return spins > 1 ? 2 : spins == 1 ? 3 : 4;
}

// Chosen when the branch state asks, and kept for the rest of the retrigger, so that its intro sound plays once.
int RetriggerBranch(Game& game) {
    CappedRetrigger& retrigger = RetriggerOf(game);
    if (retrigger.RetriggerIndex) return *retrigger.RetriggerIndex;
    const int index = ChooseBranch(game, retrigger.spinsAwarded);
    retrigger.RetriggerIndex = index;
    const Branch& branch = Branches[index - 1];
    game.Stage->PlaySound(branch.intro);
    retrigger.OutroSound = branch.outro;
    return index;
}

void ResetRetrigger(Previous<&State::OnStateStart> previous, State& self, State* before) {
    CappedRetrigger& retrigger = self.Ext<CappedRetrigger>();
    retrigger.RetriggerIndex.reset();
    retrigger.OutroSound.clear();
    retrigger.spinsAwarded = self.game.CurrentAct().nextStageSpins;
    previous(self, before);
}

// The branch state hands its choice to the inner state on its first frame and ends: the outro sound starts one frame after
// the intro sound, and the banners, which the bell froze, cycle again while the pop-up shows.
void EndBranch(Previous<&State::OnStateEnd> previous, State& self, State* next) {
    Game& game = self.game;
    const std::string& outro = self.Ext<CappedRetrigger>().OutroSound;
    if (!outro.empty()) game.Stage->PlaySound(outro);
    game.BannerManager->frozen = false;
    if (previous) previous(self, next);
}

std::string SpinsAwardedText(Game& game) {
    return Cat(RetriggerOf(game).spinsAwarded);
}

std::string SpinCapText(Game& game) {
    return Cat(game.Stage->spinCap());
}

// --- Building --------------------------------------------------------------------------------------------------------------

Ref<TransitionState> BuildIntro(Transition& t) {
    Conditions& when = *t.Condition;
    const Ref<TransitionState> intro =
        t.IntoBonus({t.EnduringSound("IntroComplete")}, when.TimeElapsed(IntroEnd), when.TimeElapsed(IntroSwap));
    intro->OnStateUpdate = DrawIntroMovies;
    intro->OnStateStart.Wrap(RewindIntroMovies);
    return intro;
}

Ref<TransitionState> BuildMathscreen(Transition& t) {
    Game& game = t.game;
    Conditions& when = *t.Condition;
    const Number fromBonus = TransitionLayer(game, "TransitionFromBonus");
    const Ref<Component> fadingTotal =
        t.Position(LayoutFadingText(t, "TotalBonusWin", TotalBonusWin, "TRANSITION.OUTRO_FONT_"), {0.0, 0.0}, fromBonus, {});
    const Ref<TransitionState> intro =
        t.New({t.Movie("BonusToMathscreenIntro"), fadingTotal, t.EnduringSound("BonusToMathscreen")}, when.AssetComplete(1), std::nullopt);
    const Ref<TransitionState> loop =
        t.New({t.Movie("BonusToMathscreenLoop"), t.EnduringSound("MathscreenLoop"), t.Text("TotalBonusWin", TotalBonusWin)},
              when.AssetComplete(1), when.AssetComplete(1));
    const Ref<TransitionState> outro = t.FromBonus({t.Movie("BonusToMathscreenOutro")}, when.AssetComplete(1), std::nullopt);
    intro->Chain(loop->Chain(*outro));
    intro->OnStateStart.Wrap(StopTerminator);
    return intro;
}

Ref<TransitionState> BuildBonusComplete(Transition& t) {
    Conditions& when = *t.Condition;
    const Ref<TransitionState> intro =
        t.New({t.Movie("BonusCompleteIntro"), t.EnduringSound("BonusComplete")}, when.AssetComplete(1), when.TimeElapsed(SwapTime));
    const Ref<TransitionState> outro = t.FromBonus({t.Movie("BonusCompleteOutro")}, when.AssetComplete(1), std::nullopt);
    intro->Chain(*outro);
    return intro;
}

Ref<TransitionState> BuildRandomAwardIntro(Transition& t) {
    Conditions& when = *t.Condition;
    const Ref<TransitionState> intro =
        t.New({t.Movie("RandomAwardIntro"), t.EnduringSound("RandomAward")}, when.AssetComplete(1), when.AssetComplete(1));
    const Ref<TransitionState> loop = t.New({t.Movie("RandomAwardLoop")}, when.AssetComplete(1), std::nullopt);
    const Ref<TransitionState> outro =
        t.IntoBonus({t.Movie("RandomAwardOutro"), t.EnduringSound("IntroComplete")}, when.AssetComplete(1), std::nullopt);
    intro->Chain(loop->Chain(*outro));
    return intro;
}

// The spin counts fade in from 0.5 s to 1.5 s and out from 2.5 s to 3 s.
Ref<Component> PopUpText(Transition& t, std::string_view font, Word text) {
    return t.AlphaText(std::string(font), std::move(text), 0.5, 1.5, 2.5, 3.0);
}

Ref<BranchState> BuildRetrigger(Transition& t) {
    Game& game = t.game;
    Conditions& when = *t.Condition;
    const auto list = [&game](Components components) { return game.Make<ComponentList>(std::move(components)); };
    const Ref<Component> spins = PopUpText(t, "PopUpRetrigger", SpinsAwardedText), cap = PopUpText(t, "PopUpLimit", SpinCapText);
    t.GetRetriggerBranch = RetriggerBranch;
    const Ref<BranchState> retrigger = t.Retrigger(t.GetRetriggerBranch.Get(), list({t.Movie("XAdditional"), spins}),
                                                   list({t.Movie("LimitX"), spins, cap}), list({t.Movie("Limit01"), spins, cap}),
                                                   list({t.Movie("NoAdditional"), cap}), when.AssetComplete(1), when.TimeElapsed(SwapTime));
    retrigger->OnStateStart.Wrap(ResetRetrigger);
    retrigger->OnStateEnd.Wrap(EndBranch);
    return retrigger;
}

void Load(Game& game) {
    Transition& t = *game.Transition;
    game.TransitionStates["TransitionIntro"] = BuildIntro(t);
    game.TransitionStates["Mathscreen"] = BuildMathscreen(t);
    game.TransitionStates["BonusComplete"] = BuildBonusComplete(t);
    game.TransitionStates["RandomAwardIntro"] = BuildRandomAwardIntro(t);
    // For games of the family whose lookup names a single random-award movie.
    game.TransitionStates["RandomAward"] = t.IntoBonus({t.Movie("RandomAward"), t.EnduringSound("RandomAward")},
                                                       t.Condition->AssetComplete(1), t.Condition->TimeElapsed(SwapTime));
    game.TransitionStates["Retrigger"] = BuildRetrigger(t);
    game.Debug->Flags.TraceStateMachine = true;
    game.Debug->Flags.SuppressAssetWarnings = true;
}

const Module module{"Transitions", Load};

}  // namespace
}  // namespace rw
