// The family's intro with the trigger's win sound silenced, its math screen with the total shown a second longer, and the
// game's multiplier pick between the family's pick intro and outro: the multiplier counts up on the bouncing region, one
// step late in each pass of the bounce movie, and the reveal hands the multiplier on show to the main stage, which applies
// it to the free-spins win.
#include <cmath>

#include "common/Game.h"
#include "common/Library/Stage.h"
#include "common/StageUtility.h"
#include "common/TransitionState.h"
#include "families/QIM009/QIM009.h"
#include "families/QIM074/QIM074.h"

namespace rw {
namespace {

// PickBounce's bounce movie, its second component.
constexpr int BounceComponent = 2;
// Into a pass of the bounce movie, the count steps up; into a pass of the transition movie, its "X1" appears.
constexpr double CountPoint = 0.642, FirstMultiplierPoint = 0.4;

// The multiplier counted so far in the bounce: 1 when the bounce starts; the reveal reads what the bounce left.
struct CountUp {
    int MultCount = 1;
};
int& MultCount(Game& game) {
    return game.Transition->Ext<CountUp>().MultCount;
}

// How far into its current pass a movie on the screen is, as a part of its length; 0 for a movie that is not there.
double PassFraction(Game& game, std::string_view movie) {
    const double length = game.Slot->GetMovieDuration(movie);
    if (!(length > 0)) return 0;
    return std::fmod(game.Slot->GetMovieTime(movie), length) / length;
}

int Picked(Game& game) {
    return Awarded(game).multiplier;
}

int OnShow(Game& game) {
    return std::min(MultCount(game), Picked(game));
}

// While the family's intro plays in the main stage, the trigger's win sound "BS" stays silent.
Ref<State> SilenceWinSound(Previous<&State::exec> previous, State& self) {
    Game& game = self.game;
    if (!game.InBonus()) game.Stage->StopSound("BS");
    return previous(self);
}

std::string FirstMultiplier(Game& game) {
    return PassFraction(game, "PickTrans") > FirstMultiplierPoint ? Times(1) : "";
}

// Counts up once a pass of the bounce movie is past its count point and the count lags the passes.
std::string CountingText(Game& game) {
    const Ref<State> bounce = game.TransitionStates.Find("PickBounce");
    const int passes = bounce->As<TransitionState>().Components[BounceComponent]->Innermost().LoopCount;
    int& count = MultCount(game);
    // A host without the bounce movie gives no time into a pass: each pass counts as it starts, so the count still ends on
    // the multiplier that the host pays.
    const std::string movie = TouchedBounceMovie(game);
    const bool past = !(game.Slot->GetMovieDuration(movie) > 0) || PassFraction(game, movie) > CountPoint;
    if (past && count < passes + 1) ++count;
    return Times(OnShow(game));
}

// The reveal's total hands on the multiplier that it shows.
std::string RevealedTotal(Game& game) {
    MultiplierOf(game) = OnShow(game);
    return TimesTotal<OnShow>(game);
}

std::string RevealSprite(Game& game) {
    return Cat("PickReveal", Touched(game));
}

void PlayPickLoop(Previous<&State::OnStateStart> previous, State& self, State* from) {
    previous(self, from);
    self.game.Slot->PlaySound("PickLoop", "loop");
}

void StartCount(Previous<&State::OnStateStart> previous, State& self, State* from) {
    previous(self, from);
    MultCount(self.game) = 1;
}

void StopPickLoop(Previous<&State::OnStateStart> previous, State& self, State* from) {
    previous(self, from);
    self.game.Slot->StopSound("PickLoop");
}

void Load(Game& game) {
    Transition& t = *game.Transition;
    Conditions& when = *t.Condition;
    game.TransitionStates.Slot<TransitionState>("TransitionIntro")->exec.Wrap(SilenceWinSound);
    // The bonus total stays a second longer than the family's.
    AddTransitionState(game, "Mathscreen", CrownMathscreen(t, {.inStart = 1.5, .inDone = 2.0, .outStart = 4.5, .outDone = 5.0}));

    Components loopParts{t.Movie("PickLoop", true), FreeSpinsWinAt(t, FSWinStart())};
    for (const Ref<Component>& region : RegionSprites(t)) loopParts.push_back(region);
    const Ref<TransitionState> loop = t.New(loopParts, when.Pick(TouchRegion), {});
    loop->OnStateStart.Wrap(PlayPickLoop);

    const Ref<TransitionState> trans = t.New({t.Movie("PickTrans"), t.Movie(TouchedBounceMovie), FreeSpinsWinMoving(t),
                                              t.Text("PickMultiplier", FirstMultiplier), t.EnduringSound("PickTrans")},
                                             when.TimeElapsed(1.0), {});

    const Ref<TransitionState> bounce = t.New({t.Movie("PickBG", true), t.Movie(TouchedBounceMovie, true), FreeSpinsWinAt(t, FSWinFinish()),
                                               t.Text(TouchedAwardFont, CountingText), t.Text("PickMultiplier", TimesText<OnShow>),
                                               t.Text("PickTotalWin", TimesTotal<OnShow>), t.Sound(BounceSoundOf<OnShow>, true)},
                                              when.MovieIterations(BounceComponent, Picked), {});
    bounce->OnStateStart.Wrap(StartCount);

    Components revealParts{t.Movie("PickBG", true),
                           t.Sound("PickReveal"),
                           FreeSpinsWinAt(t, FSWinFinish()),
                           t.Text("PickMultiplier", TimesText<Picked>),
                           t.Text("PickTotalWin", RevealedTotal),
                           t.Sprite(RevealSprite)};
    for (const Ref<Component>& option : DimmedOptions(t)) revealParts.push_back(option);
    revealParts.push_back(RevealFading(t, t.Text(TouchedAwardFont, TimesText<Picked>)));
    const Ref<TransitionState> reveal = t.New(revealParts, when.TimeElapsed(5.0), {});
    reveal->OnStateStart.Wrap(StopPickLoop);

    TransitionState& intro = game.TransitionStates.Find("IntoPick")->As<TransitionState>();
    TransitionState& outro = game.TransitionStates.Find("FromPick")->As<TransitionState>();
    intro.Chain(loop->Chain(trans->Chain(bounce->Chain(reveal->Chain(outro)))));
    AddTransitionState(game, "PickLoop", loop);
    AddTransitionState(game, "PickTrans", trans);
    AddTransitionState(game, "PickBounce", bounce);
    AddTransitionState(game, "PickReveal", reveal);
}

const Module module{"Transitions", Load};

}  // namespace
}  // namespace rw
