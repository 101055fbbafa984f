#pragma once

#include <any>
#include <map>
#include <optional>
#include <set>
#include <string>

#include "common/Library/State.h"
#include "core/Maybe.h"
#include "host/Results.h"
#include "host/Screen.h"

namespace rw {

// `animate` of the stage tables: the winning symbols' movies before the win cycle. It ends when every movie has played,
// on a slam, or at its time-out, and goes on to the pre-show or the win cycle. Reels and segments count from 1.
struct Animate : Kind<Animate, State> {
    using Kind::Kind;

    struct Size {
        double Width = 0, Height = 0;
    };

    // No animate movie still plays, or the state was skipped or timed out.
    bool Finished = false;
    // Set by the platform layers on a spin press.
    bool Slammed = false;
    Maybe<bool> FinishCompleted;
    // The start of the presentation: zoom, sheen and time-out count from it.
    Maybe<double> animatestarttimer;
    // The animated cells' movies, rewound on leaving.
    std::set<std::string, std::less<>> MoviesToRewind;
    // Read by the stack features.
    bool CropAnimation = false, SuperAnimationOffset = false;
    bool HideStatics = false;
    // The state ends after ForceQuitAnimatetimer seconds even while movies play.
    bool ForceQuitAnimate = false;
    double ForceQuitAnimatetimer = 0;
    std::any symbolOverlay;
    double ScalePercent = 0;
    // Seconds of the zoom and of the sheen's sweep.
    double ScaleDuration = 0;
    // The centre of the reel area, found once.
    Maybe<host::Point> centerPoint;
    Size Sheen{512, 512};
    // A skipped presentation stops the best award's win sound; a base whose win sound plays on into the win cycle says not.
    bool SkipStopsWinSound = true;
    // An award of the act covers every reel.
    bool FiveOfAKind = false;
    // The light build draws the resting sprite of every cell that does not animate; a base that draws only the zoomed
    // winning ones says not.
    bool LiteDrawsEveryCell = true;
    Maybe<double> zoomScale;

    HOOK(CheckForSkip, bool());
    // The animate movie of a cell, none when the symbol asset owner lacks it.
    HOOK(GetMovieForPosition, std::optional<std::string>(int reel, int segment));
    // True while the movie plays; false for a sprite.
    HOOK(DrawSymbolMovieAtPosition, bool(int reel, int segment, std::string_view name, std::optional<int> layer));
    HOOK(DrawSheen, void(int reel, int segment, int layer, double scaleX, double scaleY, double offsetX, double offsetY));
    // "" when no cell animates; layers may ask about one award.
    HOOK(GetLongestMovie, std::string(const host::Award* award));
    HOOK(GetScale, host::Point(std::string_view movie));
    HOOK(GetOffset, host::Point(int reel, int segment, double scaleX, double scaleY));
    HOOK(GetCenterPoint, host::Point());
    HOOK(ProcessAnimations, void());
    // Called on the main animate state for both stages.
    HOOK(IsStillAnimating, bool(std::string_view movie));
    HOOK(IsAnimatedWin, bool(int reel, int segment, std::optional<std::string_view> movie));
    HOOK(WinShouldZoom, bool(int reel, int segment));
    HOOK(ShouldShowWinCycleAnimOnLastFrame, bool());
    HOOK(ShowWinCycleAnimOnLastFrame, void(int reel, int segment));
    // Answers the name given while the state goes on, else the next state's.
    HOOK(FinishState, std::string(std::string_view next));
    HOOK(GetNextState, std::string());
    // Whether the end starts the act's roll-up (GoToWinCycle) on the way to `next`: into the win cycle, or a state inserted
    // on the way that enters it. A layer that has put the act's win on the meters already says no.
    HOOK(RollsUpInto, bool(State* next));
    HOOK(DrawFade, void());
    // Given by later layers; called after each cell whose movie still plays. The stack features pass which reels no
    // super stack covers.
    HOOK(DrawSymbolMovieOverlay, void(int reel, int segment, std::string_view movie, const std::map<int, bool>* uncovered));
};

// The centre of the reel area: `centerPoint` of the main animate state, computed on first use.
host::Point ReelAreaCentre(Game& game);

// DrawSymbolMovieAtPosition of a movie that the symbol assets are known to have: while that member keeps the library's body,
// unwatched, the movie is not looked for again.
bool DrawFoundSymbolMovie(Animate& self, int reel, int segment, std::string_view movie);

}  // namespace rw
