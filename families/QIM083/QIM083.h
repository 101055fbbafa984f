#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>

#include "common/Library/Settings.h"
#include "common/Library/Spinner.h"
#include "common/Library/State.h"

// Family QIM083: between the acts of one spin the feature symbols turn wild and every row slides sideways to the act's stop.
namespace rw {

// One row of the remix: its place on the common spline table.
struct RemixRow {
    // Curve seconds into the segment; negative while the row waits for its start.
    double splineTime = 0;
    std::string state = "BuckUp";
    int advances = 0;
    int splineIndex = 1;
};

// The row spinner's members of `StandardSpinner`, which the common spinner leaves alone. Rows count from 1 at the top.
struct RemixSpinner : Extension<StandardSpinner> {
    // Per row: its motion, and the advances that the layout gives it.
    List<RemixRow> reelState;
    List<int> currentAdvanceCount;
    double lastUpdateTime = 0;
    // The "<name>RemixIntro" movies whose sound the remix state has played this time.
    std::set<std::string, std::less<>> RemixIntroSoundsPlayed;
    // Per row: its six symbols as the remix began, the symbol waiting left of reel 1, and the one that left on the right.
    Grid<int> RemixBuffer;
    List<int> RemixAbove, RemixBelow;
    // The spin button was pressed since the last start: the rows run at the slam speed.
    bool slammed = false;

    // Prepares every row for the current act.
    HOOK(StartRemix, void());
    // Moves and draws the rows for a frame; true once every row rests and its outro movies have played.
    HOOK(UpdateRemix, bool());
    // Draws a symbol of row r at (x, y), cut at the reel window.
    HOOK(DrawSymbol, void(int symbol, int row, double x, double y));
    HOOK(GetSymbolOffset, Point(std::string_view symbolName));
};

RemixSpinner& RemixOf(Game& game);

// The family's screen point of the full-screen "ReelFade" sprite, which the win cycle cuts its pieces out of.
struct RemixSettings : Extension<Settings> {
    Point reelFade;
};

// Of the anticipation record: the reels whose stop picture holds a feature symbol (only the last reel is ever marked).
struct FeatureLanding : Extension<AnticipationHandler> {
    std::map<int, bool> featureSymbol;
};

// Of each reel record: the landing callback that the spinner installed, which the family's runs first.
struct RemixLanding : Extension<SpinRecord> {
    BodyOf<&SpinRecord::OnReelLand> CommonOnReelLand;
};

// "remix" of the main states, which serves both stages: the feature symbols play their movie and turn wild, then the next act spins.
struct Remix : Kind<Remix, State> {
    using Kind::Kind;

    bool slammed = false;
    bool playedTransformSound = false;
    // When the state started, for the fade over the reels.
    double fadeStartTime = 0;
};

// The new members of the family's spin state.
struct RemixSpin : Extension<State> {
    HOOK(RemixOnStateStart, void());
};

// The cells of the current stage holding a symbol with the attribute "Feature".
bool AnyFeatureSymbol(Game& game);

}  // namespace rw
