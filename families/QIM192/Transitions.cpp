// The free games are entered and left through movies the width of the superstack, drawn over it: the reels outside it are
// dimmed in as the intro plays and out as the outro plays, and the superstack's reels turn to symbol 10 with no values.
#include "common/Game.h"
#include "common/Library/Banners.h"
#include "common/Library/Settings.h"
#include "common/Library/Spinner.h"
#include "common/Library/VisibleSymbolAttr.h"
#include "common/Transition/Conditions.h"
#include "common/TransitionState.h"
#include "families/QIM192/QIM192.h"
#include "families/QIM192/UnderscorePlayer.h"

namespace rw {
namespace {

constexpr double DimTime = 0.6, DimOpacity = 0.6, IntroSwap = 0.6, OutroSwap = 0.45;

// The main stage's superstack: first reel 1 and width 0 before there is one.
SuperStack Superstack(Game& game) {
    const std::optional<List<SuperStack>>& stacks = game.MainUtility->stackMovies;
    return stacks && !stacks->empty() ? stacks->front() : SuperStack{.startReel = 1, .width = 0};
}

// At the top cell of the superstack's first reel, moved by the scene of its width.
double SceneX(Game& game, std::string_view prefix) {
    const SuperStack stack = Superstack(game);
    const CellPoint* const top = FindCell(ActiveSettings(game).reel, stack.startReel, 1);
    return (top ? top->x : 0) + LayoutScenes(game).GetSceneX(Cat(prefix, stack.width), "XOFFSET");
}

double SceneY(Game& game, std::string_view prefix) {
    const SuperStack stack = Superstack(game);
    const CellPoint* const top = FindCell(ActiveSettings(game).reel, stack.startReel, 1);
    return (top ? top->y : 0) + LayoutScenes(game).GetSceneY(Cat(prefix, stack.width), "YOFFSET");
}

std::string IntroMovie(Game& game) {
    return Cat(Superstack(game).width, "ReelIntro");
}
std::string OutroMovie(Game& game) {
    return Cat(Superstack(game).width, "ReelOutro");
}
std::string IntroSound(Game& game) {
    return Cat("TransIntro", Superstack(game).width);
}
std::string OutroSound(Game& game) {
    return Cat("TransOutro", Superstack(game).width);
}
double MovieX(Game& game) {
    return SceneX(game, "STACK_TRANSITION_");
}
double MovieY(Game& game) {
    return SceneY(game, "STACK_TRANSITION_");
}

// The names and the place are worked out each time the transition plays.
Components SizedTransition(Game& game, std::string (*movie)(Game&), std::string (*sound)(Game&)) {
    Transition& t = *game.Transition;
    return {t.Position(t.Movie(Word(movie)), {Number(MovieX), Number(MovieY)}, std::nullopt, std::nullopt), t.EnduringSound(Word(sound))};
}

bool OutsideBonusReels(Game& game, int reel) {
    const StackReels& range = RangeOf(*game.BonusUtility);
    return range.startReel && (reel < *range.startReel || reel > *range.endReel);
}

void IntroStart(Previous<&State::OnStateStart> previous, State& self, State* from) {
    Game& game = self.game;
    DimOf(game).transitionDimming = true;
    game.BannerManager->EnableBanner(Cat("SpinsAwardedBanner", Superstack(game).width), false);
    UnderscorePlayerOf(game).stopUnderscoreAbrupt();
    previous(self, from);
}

// The dim of the outside reels fades in while they are stopped and the superstack's reels turn to symbol 10, every frame
// before and after the swap, so that the bonus stage's first picture is set however early it draws.
void IntroUpdate(TransitionState& self) {
    Game& game = self.game;
    ReelDim& dim = DimOf(game);
    const double factor = (game.Now() - self.StartTime) / DimTime;
    for (int reel = 1; reel <= game.SpinnerState.size(); ++reel) {
        if (!OutsideBonusReels(game, reel)) continue;
        if (factor >= 1) dim.transitionDimming = false;
        if (dim.transitionDimming) DrawReelDim(game, reel, factor * DimOpacity);
        game.SpinnerState[reel]->isDisabled = true;
    }
    ResetCreditValues(game);
    for (int reel = 1; reel <= game.BonusUtility->VisibleSymbols.size(); ++reel) ShowBonusStartSymbols(game, reel);
    if (game.Utility().HasSymbolAttr()) game.VisibleSymbolAttr->UpdateAll();
}

void OutroStart(Previous<&State::OnStateStart> previous, State& self, State* from) {
    previous(self, from);
    Game& game = self.game;
    DimOf(game).transitionDimming = true;
    UnderscorePlayerOf(game).stopUnderscoreAbrupt();
}

void OutroUpdate(TransitionState& self) {
    Game& game = self.game;
    const SuperStack stack = Superstack(game);
    const double factor = std::max(0.0, 1 - (game.Now() - self.StartTime) / DimTime);
    for (int reel = 1; reel <= ActiveSettings(game).reel.size(); ++reel)
        if (reel < stack.startReel || reel >= stack.startReel + stack.width) DrawReelDim(game, reel, factor * DimOpacity);
}

void Load(Game& game) {
    Transition& t = *game.Transition;
    Conditions& when = *t.Condition;
    const Ref<TransitionState> intro =
        t.IntoBonus(SizedTransition(game, IntroMovie, IntroSound), when.AssetComplete(1), when.TimeElapsed(IntroSwap));
    intro->NextState = std::string("freeSpinMeterRollup");
    intro->OnStateStart.Wrap(IntroStart);
    intro->OnStateUpdate = IntroUpdate;
    game.TransitionStates["TransitionIntro"] = intro;

    const Ref<TransitionState> outro =
        t.FromBonus(SizedTransition(game, OutroMovie, OutroSound), when.AssetComplete(1), when.TimeElapsed(OutroSwap));
    outro->NextState = std::string("returnFromBonus");
    outro->OnStateStart.Wrap(OutroStart);
    outro->OnStateUpdate = OutroUpdate;
    game.TransitionStates["Mathscreen"] = outro;
    game.TransitionStates["BonusComplete"] = outro;
}

const Module module{"Transitions", Load};

}  // namespace
}  // namespace rw
