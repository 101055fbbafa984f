#pragma once

#include <array>
#include <optional>
#include <set>
#include <string>

#include "common/Library/Events.h"
#include "common/Library/State.h"
#include "core/Maybe.h"
#include "core/Money.h"
#include "core/Numbers.h"
#include "host/Results.h"
#include "host/Screen.h"

namespace rw {

struct WinCycle;

// `CycleAward` of a win cycle: steps to the next payline of the shown award, or to the next award, and answers the award
// now shown (null when the act has none). Its members receive the functor; the state is the argument.
struct CycleAward : Functor<CycleAward, host::Award*(WinCycle& state)> {
    using Functor::Functor;

    // Every resting symbol is drawn again; the next award's drawing hides what it covers.
    HOOK(ShowSymbols, void());
    // Moves CurrentAward past the awards that the main win cycle's SkipAward passes over; null past the end.
    HOOK(GetNextAward, host::Award*());
    // Rewinds the win movies of the award shown before, when the award changed and no animation runs continuously.
    HOOK(RewindMovies, void(WinCycle& state, int previousAward));
};

// What DrawTexture works on, the state's `Ext<AwardInDrawing>()`: the award that DrawAward draws, and this frame's flash
// phase. A layer's own DrawAward sets it around its DrawTexture calls.
struct AwardInDrawing {
    const host::Award* award = nullptr;
    bool flashing = false;
};

// Whether an award has wilds, and whether those wilds pay double or triple.
struct WildsPresent {
    bool wild = false, split = false, triple = false;
};

// `winCycle` of the stage tables: one kind for the main, bonus and return-from-bonus win cycles, and a pack's multi-win
// cycle. It shows the act's awards one after another for as long as it runs: it never leaves by itself, since its exit
// rule (DeriveNextState) belongs to the platform and publisher layers. The start-up writes the presentation members
// below when the layout applies; the win cycle's own module reads the rest from the layout when it makes the state.
// Reels and segments of the members count from 1.
struct WinCycle : Kind<WinCycle, State> {
    using Kind::Kind;
    using Award = host::Award;

    struct Size {
        double Width = 0, Height = 0;
    };

    // Seconds that each award, or each payline of an award, shows; also one zoom pulse.
    double CycleLength = 0;
    // Of every second, the part during which a winning symbol without a movie is not drawn.
    double FlashLength = 0;
    // Read by later layers' drawing; the common drawing reads the layout's switch.
    bool ShowPaylines = true;
    // Win boxes are drawn as movies.
    bool AnimatedWinbox = false;
    // The natural size of the win-box asset.
    Size WinBoxSize;
    // Every winner animates at once.
    bool ContinuousAnimation = false;
    // Bonus symbols keep animating while an act into or out of the bonus cycles its other awards.
    bool ContinuousBonusAnimation = false;
    // The resting symbol is hidden under a playing win movie; always read from the main win cycle.
    bool HideStatics = false;
    // The tile overlay is drawn behind winning cells; the symbol's plain movie serves as its win movie.
    bool UseBGImage = false, UseAnimateMovie = false;
    std::string BackgroundOverlayAsset;
    std::string TileOverlayAsset = "BG";
    double ScalePercent = 0;
    // The glow takes the colour of the award's payline.
    bool PaylineGlowColor = false;
    // Movies that ended during this frame's drawing, rewound at the end of DrawAward.
    std::set<std::string, std::less<>> MoviesToRewind;

    // -1 while the roll-up runs; then the time of the first frame without it, which autoplay exits wait after.
    double rollupEndTime = -1;
    // The cell given to a capture-win award, from 0.
    host::Cell captureSegment{.reel = 2, .segment = 1};
    double startTime = 0, animateStartTime = 0, blendTimer = 0;
    Maybe<double> GameOverStart;
    // The zoom of this frame, computed by the first cell that needs it.
    Maybe<double> zoomScale;
    Maybe<int> SavedAnimLayer;
    // The act's win as the total-win message shows it; zero counts as present.
    Maybe<Money> totalWin;
    double MessageLeftCycleDuration = 3;
    std::string CelebrationMovie = "MobileCelebration";
    host::Point CelebrationPosition;

    // The state's own members, in order.
    HOOK(DrawAward, void(const Award& award));
    HOOK(ShouldDrawAward, bool(int symbol));
    HOOK(DrawTexture, void(int reel, int segment));
    // Called on the main win cycle for both stages.
    HOOK(SkipAward, bool(const Award& award));
    HOOK(ShouldDimNonWinningSymbols, bool());
    HOOK(DimNonWinningSymbols, void());
    Ref<rw::CycleAward> CycleAward;
    // The win banner of the award shown; none once the act has no award left to show.
    HOOK(CycleWinBanner, void(const Award* award));

    // The drawing, in order.
    HOOK(DrawPaylines, void(const Award& award));
    HOOK(DrawShadow, void(int reel, int segment));
    HOOK(GetAwardColor, host::Tint(const Award& award));
    HOOK(AreWildsPresent, WildsPresent(const Award& award));
    HOOK(ShouldDoContinuousAnimation, bool());
    HOOK(DoContinuousAnimation, void(const Award* award));
    HOOK(DoContinuousBonusAnimation, void());
    // Nothing without a symbol.
    HOOK(DrawWinBox, void(std::optional<int> symbol, int reel, int segment, const host::Tint& color, bool split, bool triple));
    HOOK(AdjustWinboxScale, host::Point(double scaleX, double scaleY));
    HOOK(AdjustWinboxOffset, host::Point(double x, double y));
    // For later layers: dims a cell that holds no winning symbol.
    HOOK(DimNonWinningSymbol, void(std::optional<int> symbol, int reel, int segment, const host::Tint& color, bool split));
    // The per-cell marker that DrawAward calls: DrawWinBox as it was when the state was made.
    HOOK(DrawWinIndicator, void(std::optional<int> symbol, int reel, int segment, const host::Tint& color, bool split, bool triple));
    HOOK(DrawBackgroundOverlay, void(int reel, int segment));
    HOOK(GetLoopSoundForSymbolType, std::string(int symbol));
    // None where the symbol asset owner lacks the movie.
    HOOK(GetMovieForPosition, std::optional<std::string>(int reel, int segment));
    HOOK(UseLoopMovie, bool());
    HOOK(GetSpriteForPosition, std::string(int reel, int segment, const Award* award));
    // A movie of that name when there is one, else the sprite. Without a layer, the symbol-animation layer.
    HOOK(DrawSymbolMovieAtPosition, void(int reel, int segment, std::string_view name, std::optional<int> layer));
    HOOK(DrawFadedSpriteAtPosition, void(int reel, int segment, std::string_view sprite, std::optional<int> layer));
    // The zoom scales of this frame, equal; the argument is for layers that scale by movie.
    HOOK(GetScale, host::Point(std::optional<std::string_view> movie));
    // A zoomed cell's shift; the movie drawn there, where there is one, for layers that shift by movie.
    HOOK(GetOffset, host::Point(int reel, int segment, double scaleX, double scaleY, std::optional<std::string_view> movie));
    HOOK(DrawSymbolSpriteAtPosition, void(int reel, int segment, std::string_view sprite, std::optional<int> layer));

    HOOK(DoCelebration, void());
    // Marks the award's cells as the shown ones; null clears every mark.
    HOOK(MarkWinningSegments, void(const Award* award));
    HOOK(GetSymbol, int(int reel, int segment));
    // Hands the body's name to DeriveNextState, so that a game can wrap the platform's rule.
    HOOK(SubDeriveNextState, Ref<State>(std::string_view name));
    HOOK(ShouldSwapLeftMessage, bool());
    // The act in play ends the round, so the player's controls come back once its roll-up is over: the main stage's last act,
    // leading to no other stage. A layer whose round goes on past that act (a respin sequence to its outro) says otherwise.
    HOOK(ActEndsRound, bool());
    // Nothing of the round is left to play: the act ends the round and its roll-up is over. A bet change that came with the
    // spin's own press opens the payline screen only then, so that the round's win is booked first. A layer that plays more
    // after that act's win cycle (a pick on a screen of its own) says otherwise.
    HOOK(RoundAtRest, bool());
    // The handler of "ToggleMonetaryFormat" while the state runs.
    GAME_HOOK(UpdateWinTextFormat, void(const EventArgs& event));
    // The win cycle after a bonus: the handler of "SwapMessageLeftBonusReturn", which swaps game over and the bonus total.
    GAME_HOOK(HandleSwapMessageLeftBonusReturn, void(const EventArgs& event));
    // Steps of each frame of the win cycle after a bonus: the awards shown in turn with their win messages, and the platform
    // input given back once the roll-up is over.
    HOOK(CycleAwards, void());
    HOOK(RestoreInput, void());

    // The end of a win cycle, which the platform, publisher, feature and family layers give; the common code never calls them.
    // Whether the win cycle ends now, for the proposed name and a downward swipe this frame.
    HOOK(ShouldTransitionStates, bool(std::string_view next, bool downwardSwipe));
    // Whether the act ends through FinishActAlternative instead of finish act, and the state it then goes to.
    HOOK(FinishActAlternativeCheck, bool());
    HOOK(FinishActAlternative, std::optional<std::string>());
    // The proposed name, or the level-up state when a level advanced.
    HOOK(HandleLevelUp, std::string(std::string_view next));
    // Given only by the social publisher: tells whether the spin's presentation is over.
    HOOK(IsPresentationComplete, bool(std::string_view next));
};

// The message swap's side, shared by the win cycle and the win cycle after a bonus: the game-over text is showing.
struct WinCycleMessages {
    bool showingGameOver = false;
};

// The colours of ways awards, by the award's place in the act from 1.
inline constexpr std::array<host::Color, 10> WAY_COLORS{{{1, 1, 0, 0},
                                                         {1, 0.5, 0.5, 1},
                                                         {1, 0, 1, 0},
                                                         {1, 1, 1, 0},
                                                         {1, 1, 0, 1},
                                                         {1, 1, 0, 0},
                                                         {1, 0.5, 0.5, 1},
                                                         {1, 0, 1, 0},
                                                         {1, 1, 1, 0},
                                                         {1, 1, 0, 1}}};
// The colour of a ways award; past the tenth they repeat.
inline host::Color WayColor(int award) {
    return WAY_COLORS[Modulo(award - 1, int(WAY_COLORS.size()))];
}

// The part of the stage background behind a cell, as a source rectangle of the background art, and the art's scale: for
// drawing the background again over a winning cell.
struct BackgroundPiece {
    host::Rect source;
    host::Point scale{1, 1};
};
BackgroundPiece CellBackgroundPiece(Game& game, int reel, int segment);

// A win-movie choice that reads the visible symbols and asks the stage for its movies, for games whose movies do not follow
// the act's win: every symbol's plain movie when all animations loop; the bonus symbol's "Loop" movie, taken without
// asking, or else its "WinCycle" one; the plain movie of a symbol for which `plain` holds; else "Loop" or "WinCycle" by
// UseLoopMovie. None where the stage lacks the movie.
using SymbolRule = bool (*)(Game& game, int symbol);
std::optional<std::string> StageWinMovie(WinCycle& self, int reel, int segment, SymbolRule plain);

struct SymbolCell;
// A test of a cell's symbol, for the continuous animations.
using CellTest = bool (*)(Game& game, const SymbolCell& cell);
// The continuous animation's drawing: the win movie of every cell that passes the filter and is set in the animate matrix,
// on the animation layer where onTop holds, else beneath it on the static layer, its resting symbol hidden when the win
// cycle hides statics. In the reduced presentation a winning cell outside the matrix shows its symbol's movie, unless
// `reducedWins` is false. Layers draw the cells that their own variants choose with it.
void AnimateWinCells(WinCycle& self, CellTest filter, CellTest onTop, bool reducedWins = true);

// The common award step in its two halves, for a layer whose step adds a rule between them. AdvanceAward moves to the
// next payline or award (each award in one step when its paylines are grouped), back to the first after a complete
// pass, and answers the award reached; SettleAward restarts the award's time, marks its cells, rewinds the previous
// award's movies and sets the win banner.
host::Award* AdvanceAward(CycleAward& self, WinCycle& state, bool groupedPaylines);
void SettleAward(CycleAward& self, WinCycle& state, int previousAward, const host::Award* award);

// The frame stays in a win cycle: the proposed state is one, or "invalid". A cycle that leaves by itself proposes the state
// that the act's finish chose, which has moved the act on already: a pay table taken then would drop that act unseen.
bool StaysInAWinCycle(Game& game, std::string_view proposed);

// The win cycle's frame after its awards: once every award is shown and no roll-up runs, "SwapMessageLeft" every
// `MessageLeftCycleDuration` (asking `ShouldSwapLeftMessage` too where `askLayers`); the stage's symbols; and the
// celebration while the roll-up celebrates, with a vibration in the cycle's first length, else its sound stopped.
void SwapMessageAndCelebrate(WinCycle& self, double now, bool askLayers);

// The celebration sound keeps to the underscore's beat: the roll-up player starts it, not the win cycle's celebration step.
bool CelebrationOnTheBeat(Game& game);

}  // namespace rw
