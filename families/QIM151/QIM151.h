#pragma once

#include <map>
#include <optional>
#include <string>

#include "common/Library/Banners.h"
#include "common/Library/Settings.h"
#include "common/Library/Spinner.h"
#include "common/Library/State.h"
#include "common/MainUtility/MainDescribeAward.h"
#include "common/MainUtility/MainFinishAct.h"
#include "common/Platform.h"
#include "core/List.h"
#include "core/Maybe.h"
#include "core/Money.h"
#include "host/Results.h"

// The reel-by-reel pick on reels of 3, 4, 5, 4 and 3 cells, played on the main stage: a volatility choice sent to the host,
// one pick a reel from left to right revealing credits or the losing Grobble, a win cycle of the pick and a math screen.
// What the family's game folders read and replace; its names live in a namespace of their own (QIM079 has a pick board of
// another shape).
namespace rw::QIM151 {

// The bonus symbols by index, and the joint win of both.
inline constexpr int BO1 = 11, BO2 = 12, BonusScatter = 20;

// One scale-and-offset set of the pick board: the assets' scales, and their offset from the cell's point.
struct PickSymbolSet {
    double x = 1, y = 1, xOff = 0, yOff = 0;
};

struct PickSymbolSets {
    PickSymbolSet Intro, Loop, Reveal, Fade, CreditFrame;
};

// What the family's settings add: `settings.Ext<PickSettings>()`.
struct PickSettings : Extension<Settings> {
    // The pick grid: its corner and gaps, and the top-left point of each cell, the same diamond as the main reels.
    Point PBreelStripStart;
    double PBdividerWidth = 0, PBdividerHeight = 0;
    Grid<Point> PBReel;
    PickSymbolSets PBSymbols;
    // The oversized symbols' source image sizes, by name.
    std::map<std::string, Size, std::less<>> symbolSize;
    Point anticipationOffset;
};

// The sound phases of the pick.
namespace SoundState {
inline constexpr std::string_view none = "NONE", intro = "INTRO", loop = "LOOP", reveal = "REVEAL";
}

// `pickBonus` of MainStates: the pick's data and its drawing. `PickBonusOf(game)`.
struct PickBonus : Extension<Game> {
    int picksMade = 0;
    // The reel whose pick is awaited: one past the last picked reel.
    int pickReel = 1;
    // Cell number to option number, from 1; the identity when the pick loop starts.
    List<int> index;
    // -1 while no level is chosen.
    int volatility = -1;
    // The main game's results, saved when the level is chosen.
    Maybe<host::StageResult> MainActs;
    // The pick board replaces the main game, from the pick outro's start to the reset for the main stage.
    bool inPick = false;
    bool overlayDrawMovie = false, overlayPlaySound = false;
    Money winAmount;
    // The latest pick's reveal still plays: no pick is taken and the next reel's intro waits.
    bool waitForReveal = false;
    // -1 when the pick loop starts, 0 after each pick; game layers time their reveals by it.
    Maybe<double> revealDelay;
    std::string SoundState;
    bool soundPlayed = false;
    // The pick win rolls up: the roll-up player takes the pick's sounds and the bonus stage's tiers.
    bool rollup = false;

    // The overlay and the board; with isWincycle every cell shows its revealed result.
    GAME_HOOK(Render, void(bool isWincycle));
    GAME_HOOK(drawRevealedSpriteAndFont, void(int reel, int segment));
    GAME_HOOK(drawRevealedFont, void(int reel, int segment, std::string_view fontBase));
    GAME_HOOK(swapSoundState, void(std::string_view state));
    GAME_HOOK(playSound, void());
};
PickBonus& PickBonusOf(Game& game);

// The family's globals, which its platform layers, other families' return win cycles and game folders read.
struct Globals : Extension<Game> {
    // Cell numbers start after entry r for reel r.
    List<int> picksoffset{0, 3, 7, 12, 16};
    // Per cell: "" while unpicked, else the revealed amount in cents as decimal text.
    Grid<std::string> RevealedChoices;
    // The act that drives every reveal, captured when the pick loop starts.
    Maybe<host::Act> actData;
    bool PBMathscreenStarted = false;
    // The pick win cycle's roll-up is over, by itself or by a slam.
    bool winCycleSlammed = false;
    // A pick bonus is pending: set by award parsing, cleared by the reset for the main stage.
    bool PickBonusAwarded = false;
    // The bonus symbols show their "Scatter" movies.
    bool PlayScatterAnim = false;
    // Gives the screen back to the main game.
    GAME_HOOK(ResetForMainStage, void());
    // The message that a pick bonus is awarded, `PBAwarded` of the system-text updates: each platform layer gives its own.
    GAME_HOOK(PBAwarded, void());
};
Globals& GlobalsOf(Game& game);

// The pick bonus's texts of the family's award describer: `DescribeAward.Ext<PickDescriptions>()`.
struct PickDescriptions : Extension<DescribeAward> {
    // Before the pick: the award.
    HOOK(DescribePBAward, std::string());
    // After it: what the pick paid, or that it is complete.
    HOOK(DescribePBTotalWin, std::string(const host::Award& award));
};

// The family's members of the standard spinner: `StandardSpinner.Ext<PickSpinner>()`.
struct PickSpinner : Extension<StandardSpinner> {
    // The anticipation's sound, named after the symbol that triggered it.
    HOOK(GetAnticipationSound, std::string());
};

// The family's members of the interface renderer: `UI.Ext<PickRender>()` of `Platform`. While the pick board shows, its
// background takes the game's; on the development platform the game's own is drawn by the helper, which chooses its
// drawing once.
struct PickRender : Extension<PlatformUI> {
    HOOK(DrawPickBackground, void());
    HOOK(DrawBackgroundHelper, void());
};

// The family's member of the anticipation: `IntelliSymbols.Ext<PickAnticipation>()`. ProcessBySymbol runs it for BO1 and
// then for BO2.
struct PickAnticipation : Extension<IntelliSymbols> {
    // Marks the reel where the running count of the watched symbol stands at the threshold, and the smart reels.
    HOOK(ProcessBySymbolHelper, void(AnticipationHandler& record, int watched));
};

// The common finish act's release of the win banner, which the main stage's leaves out and the bonus stage's keeps.
struct CommonFinishAct : Extension<Game> {
    BodyOf<&FinishAct::DisableWinBanners> DisableWinBanners;
};

// "pickLoop": waits for one pick a reel.
struct PickLoop : Kind<PickLoop, State> {
    using Kind::Kind;
    bool awardTriggered = false;
    bool grobbleSoundPlayed = false;
    HOOK(drawOverlay, void());
};
PickLoop& PickLoopOf(Game& game);

// The family's `drawRevealedFont`: the cell's amount in fontBase's size-3 font, centred at the cell's point plus the layout's
// offset, its letters `spacing` pixels apart beyond the font's own.
void DrawRevealedCredit(Game& game, int reel, int segment, std::string_view fontBase, double spacing = 0);

// The cell number of (reel, segment), from 1 in reel-major order.
int CellNumber(Game& game, int reel, int segment);
// The amount that a cell shows: its option's value times the bet multiplier, in cents.
Money CellAmount(Game& game, int reel, int segment);
// The option value that a cell shows; 0 is Grobble.
double CellValue(Game& game, int reel, int segment);
// The cell's point on the pick grid plus a set's offsets.
Point AtSet(Game& game, int reel, int segment, const PickSymbolSet& set);
const PickSymbolSets& SymbolSets(Game& game);
// The touch area of a cell: its credit frame, one symbol in size.
Area CellArea(Game& game, int reel, int segment);

// The cell has been picked: its revealed text is set.
bool Picked(Game& game, int reel, int segment);
// Every cell of the stage's reels unpicked.
void ClearRevealedChoices(Game& game);

// The one exit of the pick win cycle: a second after its roll-up ended, the math screen. What a publisher that adds a
// level-up branch tests first.
bool PickWinCycleMayLeave(Game& game);

// While it lives, what draws on the symbol-animation layer draws on the reel-fade layer.
class OnReelFadeLayer {
public:
    explicit OnReelFadeLayer(Game& game);
    ~OnReelFadeLayer();
    OnReelFadeLayer(const OnReelFadeLayer&) = delete;
    OnReelFadeLayer& operator=(const OnReelFadeLayer&) = delete;

private:
    Game& game_;
    int kept_;
};

// Whether the spin fade music mode is on.
bool SpinFadeMode(Game& game);

// The fade-in owed to music that an idle moment restarts, since the restart silences it and cancels every pending fade; a
// spin's start forgets it, as it cancels a pending fade-in.
struct OwedFadeIn : Extension<Game> {
    Maybe<double> length;
};

}  // namespace rw::QIM151

namespace rw::QIM151 {

// The second banner area of each stage, which holds one selected banner at a time: `BannerManager.Ext<RightBanners>()`.
struct RightBanners : Extension<BannerManager> {
    BannerList MainBannersRight, BonusBannersRight;
    int currentBannerRight = 1;
    // While set, the right banner is drawn at full opacity.
    bool frozenRight = false;
    // The win banner's count stays until the next spin (phones), or shows for one frame (the development platform).
    bool countStays = true;
    // Whether the current stage's left or right list has an entry with that tag.
    HOOK(DoesBannerExist, bool(std::string_view tag));
};

// The two-column banner manager, each platform's variant.
void InstallTwoColumnBanners(Game& game, bool countStays);

}  // namespace rw::QIM151
