#pragma once

#include <string>

#include "common/Game.h"
#include "common/Library/Settings.h"
#include "common/Library/Spinner.h"
#include "common/Library/State.h"
#include "common/MainUtility/MainCommonRender.h"
#include "common/StageUtility.h"
#include "core/List.h"

// Family QIM205: the middle cells of reels 1 and 5 decide a capture, whose awards a state of its own, "Capture", lights one
// cell after another before the award parsing; captured majors and wilds then animate and sound with "Scatter" variants.
namespace rw {

// The capture flags of the act in play: `CaptureFlagsOf(game)`. Set by CheckCapture, cleared at every main-stage spin start.
struct CaptureFlags {
    bool Capture = false;
    // Both deciding cells show a wild; one shows a wild and the other a major.
    bool AllScatter = false, WildScatter = false;
    // The act leads into the free games: the capture waits for the bell.
    bool BellState = false;
};
CaptureFlags& CaptureFlagsOf(Game& game);

// What the family adds to both stage utilities: `CaptureOf(utility)`.
struct CaptureUtility : Extension<StageUtility> {
    // The major that makes the capture; "" for none (two wilds). Cleared at every frame of a spin.
    std::string captureMajor;
    // The capture smart movie of reel 1 (left) or reel 5 (right) plays: that side's capture box is not drawn.
    bool capSmartMovieplaying_left = false, capSmartMovieplaying_right = false;
    // The capture rule over the current act; the bonus utility shares the main one's body.
    HOOK(CheckCapture, void());
};
CaptureUtility& CaptureOf(StageUtility& utility);

// An award of the act that the capture presents: no paylines, and a symbol without the "Bonus" attribute.
bool IsCaptureAward(Game& game, const host::Award& award);

// "Capture" of both stage tables.
struct CaptureState : Kind<CaptureState, State> {
    using Kind::Kind;

    // Seconds between effect starts, and the act win in bets from which the large frame plays.
    static constexpr double STAGGER = 0.3;
    static constexpr int LARGE_FRAME_BETS = 10;

    // The cells to light, from 0 as in the award, each once.
    List<host::Cell> cells;
    // Per cell of the window, in cell order: when its effect started; -1 before.
    List<double> effectStart;
    int effectsStarted = 0;
    // The symbol name of the banner to hold, or "All".
    std::string bannerType;
    std::string frameMovie = "CaptureFrameSmall";

    // Orders the capture cells: by reel, then by segment.
    HOOK(SortAwards, bool(const host::Cell& a, const host::Cell& b));
};

// What the family adds to each reel's spinner record: the capture smart movie plays on this reel, and the reel's earlier
// end-of-spin step, which the family's runs first.
struct CaptureReel : Extension<SpinRecord> {
    bool CapturesmartReel = false;
    HOOK(CommonOnSpinDone, void());
};

// The capture boxes of the main stage's common render, drawn after the earlier render: `render.Ext<CaptureRender>()`.
struct CaptureRender : Extension<CommonRender> {
    HOOK(FeatureDraw, void());
};

// `CaptureBoxOffset` of the settings: both capture boxes' offset from their cell's corner.
struct CaptureBoxOffset {
    Point offset;
};

// The award that the win cycle's movie lookup serves, on the stage's win cycle: `winCycle.Ext<LookupAward>()`. The award
// parsing's preparation and the rewinding of the previous award set it around their lookups; without it the lookup serves
// the current award.
struct LookupAward {
    const host::Award* award = nullptr;
};
// The win cycle's movie of a cell for an award.
std::optional<std::string> WinCycleMovieFor(Game& game, struct WinCycle& winCycle, int reel, int segment, const host::Award* award);

// The animate state's banner step, a member that the family adds: `animate.Ext<CaptureAnimate>().CycleWinBanner(award)`.
struct CaptureAnimate : Extension<struct Animate> {
    HOOK(CycleWinBanner, void(const host::Award& award));
};

// Draws "CaptureFrameSmart<reel>" over the reel's middle cell, oversized; true while it plays.
bool DrawCaptureSmartAnimation(Game& game, int reel);

}  // namespace rw
