#pragma once

#include <optional>
#include <string>
#include <utility>

#include "common/Game.h"
#include "common/Library/State.h"
#include "core/List.h"
#include "core/Maybe.h"
#include "core/Money.h"
#include "families/QIM243/QIM243.h"
#include "host/Screen.h"

// The wheel of QIM243: a model that builds the wedges and chooses the one to stop on for the award that the host decided,
// and the states that bring it on screen, spin it, reveal the win and roll it up.
namespace rw::QIM243 {

// Tiers in their fixed order, from 1.
inline constexpr int Minor = 1, Major = 2, Grand = 3, Bonus = 4;
// The tier code of a free-games wheel, and the tier index that a free-games wheel stops on.
inline constexpr int FreeGamesCode = 4, FreeGamesIndex = 3;

// `WheelProgressionOf(game)`: the wheel's wedges, its stop and what it paid.
struct WheelProgression : Extension<Game> {
    // The layout's tiers, Minor, Major, Grand and Bonus: their index (the wedge character), name and value in bets.
    List<int> Indices;
    List<std::string> Strings;
    List<int> Values;
    std::map<std::string, std::string, std::less<>> IndexToString;

    std::string wedgeConfig;
    int assetSuffix = 1;
    // The wedges in drawing order: the tier name and, on a free-games wedge, the free games that it shows.
    List<std::pair<std::string, double>> Options;
    std::string winWedge;
    // The wedge that the wheel stops on, from 1; 0 before a build has found one.
    int WinIndex = 0;
    std::string Win;
    bool Active = false, Initialized = false;
    Money TotalWin;
    std::string ProgressiveEarned;

    HOOK(SetupProgressiveValues, void());
    HOOK(Setup, void());
    HOOK(BuildWheel, void());
    // The amount won (cents; -1 for free games) and the tier name of the stop wedge.
    HOOK(GetWin, std::pair<Money, std::string>());
    HOOK(Activate, void());
    HOOK(Deactivate, void());
    HOOK(IsActive, bool());
    HOOK(CommonRender, void(double alpha));
};
WheelProgression& WheelProgressionOf(Game& game);

// "WheelSpin": the player drags and lets go, and the wheel decelerates onto the stop wedge.
struct WheelSpin : Kind<WheelSpin, State> {
    using Kind::Kind;

    double rotation = 0.0001, initialRotation = 0.0001, targetRotation = 0;
    double acceleration = 0, startVelocity = 0;
    double wheel_scale = 1, x_offset = 0, y_offset = 0;
    bool spinning = false, spinFinished = false;
    int winningSegmentIndex = -1;
    double StateStartTime = 0, SpinStartTime = 0;
    // The drag: the last pointer point, none between drags, and the backward turn so far, which carries over between wheels.
    Maybe<host::Point> previousPoint;
    double backwardTurn = 0;

    HOOK(Update, std::string());
    HOOK(Render, void());
    HOOK(RenderMessages, void());
    HOOK(InitWheel, bool());
    HOOK(TransitionSetup, void());
    HOOK(SpinStart, void());
    HOOK(HandleSoundsOnSpinStart, void());
    HOOK(HandleWheelDrag, void());
    HOOK(GetQuadrent, int(host::Point point));
    HOOK(DetermineRotationDirection, double(double angle, host::Point point, host::Point previous, int quadrant));
    HOOK(SpinEnd, void());
    HOOK(DrawCallToAction, void());
    HOOK(DrawWedges, void());
    HOOK(DrawDividers, void());
    HOOK(DrawHub, void());
    HOOK(DrawFrame, void());
    HOOK(DrawIndicator, void());
    HOOK(DrawFXOverlay, void());
    HOOK(GetFXOverlayAsset, std::string());
    // The sprite of the wedge at this position, from 1.
    HOOK(GetWheelAssetForPosition, std::string(int wedge));
};
WheelSpin& WheelSpinOf(Game& game);

// "WheelReveal": the stop wedge lights up and the tier's win sound plays.
struct WheelReveal : Kind<WheelReveal, State> {
    using Kind::Kind;
    double StartTime = 0;
    HOOK(Render, void());
    HOOK(DrawDimAsset, void());
    HOOK(ExitCondition, bool());
};
WheelReveal& WheelRevealOf(Game& game);

// "WheelRevealRollup": a credit award rolls up under the celebration banner; a free-games award holds its banner.
struct WheelRevealRollup : Kind<WheelRevealRollup, State> {
    using Kind::Kind;
    Money StartWinMeter;
    double StartTime = 0;
    Maybe<double> StopTime;

    HOOK(StartRollup, void());
    HOOK(Render, void());
    HOOK(DrawWinAsset, void());
    HOOK(DoCelebration, void());
    HOOK(DoCelebrationWinBanner, void(struct Surface& surface));
    HOOK(RewindMovies, void());
    HOOK(GetIntroAsset, std::string());
    HOOK(GetWinAsset, std::string());
    // Where the wheel goes once it is done; the current next state given.
    HOOK(DetermineNextState, std::string(std::string_view next));
    // The level-up pop-ups of a level crossed during this act come first: "wheelLevelUp", else the next state given.
    HOOK(HandleLevelUp, std::string(std::string_view next));
};
WheelRevealRollup& WheelRevealRollupOf(Game& game);

// The intro transition's movie, read each time it is drawn.
struct WheelIntroAssets {
    std::string IntroSpinMovie = "TransitionIntroWheelSpin";
};

// The elements for which the test holds, in their order; the test may change state as it goes.
template <class T, class Test>
List<T> ifilter(const List<T>& list, Test test) {
    List<T> kept;
    for (const T& element : list)
        if (test(element)) kept.push_back(element);
    return kept;
}

// A value of the layout's WHEEL group of the FEATURE section.
double WheelNumber(Game& game, Tree::Path key);

// Seeds the game's generator, which chooses among equivalent wedges, with the whole seconds of a clock reading.
void SeedWheel(Game& game, double seconds);

}  // namespace rw::QIM243
