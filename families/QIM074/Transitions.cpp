// The family's transitions: the intro with the real free games won, the math screen and the plain bonus end, and the
// six-region multiplier pick in six chained states, whose won multiplier the main stage applies to the bonus win.
#include <array>

#include "common/Game.h"
#include "common/StageUtility.h"
#include "common/TransitionLookup.h"
#include "common/TransitionState.h"
#include "families/QIM009/QIM009.h"
#include "families/QIM074/QIM074.h"

namespace rw {
namespace {

// What region n shows, dimmed, in the reveal; the touched region shows the won value at full colour instead.
template <int Region>
std::string DimmedValue(Game& game) {
    if (Region == Touched(game)) return "";
    // The region number leads to its option through the pick's region-to-option table, and the
    // cast drops any fraction: an option of 5 reads "X5".
    const int option = PickProgressionOf(game).IndexToOption[Region];
    return Cat("X", static_cast<int>(game.CurrentAct().optionsList[option]));
}

}  // namespace

Ref<Component> RevealFading(Transition& t, const Ref<Component>& shown) {
    // The fade ends at 5 s, the moment the reveal state's own time runs out, so a change to either
    // time has to be made to both.
    return t.AlphaBlend(shown, 0.0, 0.0, 4.0, 5.0, false);
}

Components DimmedOptions(Transition& t) {
    const ColorValues dimmed{1.0, 0.5, 0.5, 0.5};
    const auto dim = [&](std::string_view font, Word value) {
        return RevealFading(t, t.Text(std::string(font), std::move(value), "center", dimmed));
    };
    // The region is a template argument because a text's function receives only the game; each
    // text therefore needs its own instance.
    return {dim("PickDim1", DimmedValue<1>), dim("PickDim2", DimmedValue<2>), dim("PickDim3", DimmedValue<3>),
            dim("PickDim4", DimmedValue<4>), dim("PickDim5", DimmedValue<5>), dim("PickDim6", DimmedValue<6>)};
}

// The end condition counts components from 1, so the movie has to stay first in the list for the
// state to last as long as it.
Ref<TransitionState> CrownMathscreen(Transition& t, const TextFade& fade) {
    Conditions& when = *t.Condition;
    return t.FromBonus(
        {t.Movie("BonusToMathscreen"), t.AlphaText("TotalBonusWin", TotalBonusWin, fade.inStart, fade.inDone, fade.outStart, fade.outDone),
         t.EnduringSound("BonusToMathscreen")},
        when.AssetComplete(1), when.TimeElapsed(1.5));
}

void AddPickChain(Game& game, const std::array<Ref<TransitionState>, 6>& states) {
    // The innermost call links the fifth state to the sixth, and each result feeds the call around
    // it, so play runs from the first state to the last.
    states[0]->Chain(states[1]->Chain(states[2]->Chain(states[3]->Chain(states[4]->Chain(*states[5])))));
    // Names pair with states by position alone: reordering one list without the other would
    // register a state under the wrong name.
    for (std::size_t i = 0; i < states.size(); ++i)
        AddTransitionState(game, std::array{"IntoPick", "PickLoop", "PickTrans", "PickBounce", "PickReveal", "FromPick"}[i], states[i]);
}

namespace {

// The bounce movie is the second component of PickBounce.
constexpr int BounceComponent = 2;

// --- The free spins' intro and ends ---------------------------------------------------------------------------------

std::string IntroSpins(Game& game) {
    return std::to_string(RealFreeGames(game));
}

void BuildBonusTransitions(Game& game) {
    Transition& t = *game.Transition;
    Conditions& when = *t.Condition;
    // The spin count starts to fade in at 1.5 s, as the stages swap, is full from 2.0 to 4.5 s and
    // gone at 5.0 s.
    AddTransitionState(game, "TransitionIntro",
                       t.IntoBonus({t.Movie("TransitionIntro"), t.AlphaText("IntroSpins", IntroSpins, 1.5, 2.0, 4.5, 5.0),
                                    t.EnduringSound("TransitionIntro")},
                                   when.AssetComplete(1), when.TimeElapsed(1.5)));
    AddTransitionState(game, "Mathscreen", CrownMathscreen(t, {.inStart = 1.5, .inDone = 2.0, .outStart = 3.5, .outDone = 4.0}));
    AddTransitionState(
        game, "BonusComplete",
        t.FromBonus({t.Movie("BonusComplete"), t.EnduringSound("BonusComplete")}, when.AssetComplete(1), when.TimeElapsed(1.5)));
}

// --- The multiplier pick ---------------------------------------------------------------------------------------------

int GetMultiplier(Game& game) {
    // The count is read from the state registered as "PickBounce", so that name and the movie's
    // place in its list both matter here.
    return CountedMultiplier(game, "PickBounce", BounceComponent);
}

int AwardedMultiplier(Game& game) {
    return Awarded(game).multiplier;
}

// Any value above 0 makes the main stage's win cycle multiply: with 5 kept and a win meter of 200,
// the meter becomes 1000 and 800 rolls up.
void KeepMultiplier(Previous<&State::OnStateStart> previous, State& self, State* from) {
    previous(self, from);
    MultiplierOf(self.game) = AwardedMultiplier(self.game);
}

void BuildPick(Game& game) {
    Transition& t = *game.Transition;
    Conditions& when = *t.Condition;
    // The win text stands at the start point in the loop, moves during the transition state and
    // rests at the finish point from the bounce on.
    const PointValues start = FSWinStart(), finish = FSWinFinish();
    const auto freeSpinsWin = [&t](const PointValues& at) { return FreeSpinsWinAt(t, at); };

    const Ref<TransitionState> intro = t.New({t.Movie("PickInit"), t.EnduringSound("PickInit")}, when.AssetComplete(1), {});

    Components loopParts{t.Movie("PickLoop", true), freeSpinsWin(start), t.Sound("PickLoop", true)};
    for (const Ref<Component>& region : RegionSprites(t)) loopParts.push_back(region);
    // The loop ends only on the player's touch; no time limit is given.
    const Ref<TransitionState> loop = t.New(loopParts, when.Pick(TouchRegion), {});

    const Ref<TransitionState> trans =
        t.New({t.Movie("PickTrans"), t.Movie(TouchedBounceMovie), FreeSpinsWinMoving(t), t.EnduringSound("PickTrans")},
              when.TimeElapsed(1.0), {});

    // The bounce movie repeats as often as the awarded multiplier says, and the texts follow the
    // count: at 3, a free-spins win of 20 shows "X3" and a total of 60. The movie must stay second
    // in the list, where both the count and the end condition look for it.
    const Ref<TransitionState> bounce =
        t.New({t.Movie("PickBG", true), t.Movie(TouchedBounceMovie, true), freeSpinsWin(finish),
               t.Text(TouchedAwardFont, TimesText<GetMultiplier>), t.Text("PickMultiplier", TimesText<GetMultiplier>),
               t.Text("PickTotalWin", TimesTotal<GetMultiplier>), t.Sound(BounceSoundOf<GetMultiplier>, true)},
              when.MovieIterations(BounceComponent, AwardedMultiplier), {});

    Components revealParts{t.Movie("PickBG", true), t.Sound("PickReveal"), freeSpinsWin(finish),
                           t.Text("PickMultiplier", TimesText<AwardedMultiplier>), t.Text("PickTotalWin", TimesTotal<GetMultiplier>)};
    for (const Ref<Component>& option : DimmedOptions(t)) revealParts.push_back(option);
    // This fills the place that the dimmed texts leave empty, and fades together with them.
    revealParts.push_back(RevealFading(t, t.Text(TouchedAwardFont, TimesText<AwardedMultiplier>)));
    const Ref<TransitionState> reveal = t.New(revealParts, when.TimeElapsed(5.0), {});
    // The multiplier is kept before the outro swaps the stages, so the main stage finds it on the
    // way back.
    reveal->OnStateStart.Wrap(KeepMultiplier);

    const Ref<TransitionState> outro =
        t.FromBonus({t.Movie("PickOutro"), t.EnduringSound("PickOutro")}, when.AssetComplete(1), when.TimeElapsed(1.0));

    AddPickChain(game, {intro, loop, trans, bounce, reveal, outro});
    OfferPickRegions(game);
}

void Load(Game& game) {
    UseCommonTransitionLookup(game);
    BuildBonusTransitions(game);
    BuildPick(game);
}

const Module module{"Transitions", Load};

}  // namespace
}  // namespace rw
