#pragma once

#include <map>
#include <string_view>

#include "common/Game.h"
#include "common/Library/Banners.h"
#include "common/Library/Reel.h"
#include "common/Library/ShadowState.h"
#include "common/Library/Spinner.h"
#include "common/Library/VisibleSymbolAttr.h"
#include "common/MainStates/Animate.h"
#include "common/StageUtility.h"
#include "features/SUPERSYMBOLS/SuperSymbols.h"

// The paired-reel super-symbol family: six reels of four rows that spin in pairs, two-reel-wide super symbols of several
// heights, broken up into their own symbol where they win.
namespace rw {

// The bonus stage may mirror "Major" symbols: a cell's symbol so mirrored.
bool FlippedInBonus(Game& game, int symbol);
// A super symbol's art so mirrored: every one but the wilds ("WD" in the name).
bool FlippedSuperInBonus(Game& game, std::string_view art);
// A mirrored picture is drawn with a negative x scale from its right edge, so that it covers its own cells.
double SuperWidth(Game& game, SuperSize size);

// What the family's spinner adds to its start: `start.Ext<PairedStart>()`.
struct PairedStart : Extension<StandardStart> {
    // Per reel, the target stop of the spin before; empty before the first spin.
    std::map<int, int> lastTargetStop;
    // The strip entries that each reel pulls before its own, for a super symbol left cut above the window, and after them,
    // for one that enters first.
    List<int> extraPre, extraPost;
    HOOK(CalculateExtraSuperSymbolData, std::pair<List<int>, List<int>>());
    // The anticipation run of the pair that begins at `reel`; rewrites its rows above the window to match.
    HOOK(AdjustAdvanceCount, int(int reel, int run));
};

// The value that strip position `position` (from 1) of a reel shows in the act: its super symbol there, else the strip's.
int DisplayValue(Game& game, int reel, int position);

// What the family's spinner adds to the anticipation record: `record.Ext<PairedAnticipation>()`.
struct PairedAnticipation {
    // The advances of the super-symbol anticipation sound's run.
    double ssLength = 0;
    int ssAdvance = 0;
    // [reel][row]: the act's picture with each super symbol's indicator value at its top-left cell.
    Grid<int> BigReelPicture;
    bool playedAnti = false, playedSSAnti = false;
};

// The family's fields of a cell: `cell.Ext<PairedCell>()`.
struct PairedCell {
    // Drawn from a super symbol: an indicator value of 220 up (two by two of symbol 0 and more), or 20.
    bool superSymbol = false;
    // Its win movie is that of the symbol the evaluation saw there.
    bool drawSmallSuperSymbol = false;
    // Broken up by the animate state: statics stand in for its movies.
    bool replaced = false;
};

// What the family's attribute builder keeps: `game.VisibleSymbolAttr->Ext<FirstScreens>()`.
struct FirstScreens : Extension<VisibleSymbolAttr> {
    // The main stage builds its first screen once; the bonus stage at every start.
    bool mainFirstInit = false;
    // The symbols that a first screen's super symbols may show, ascending.
    List<int> SSTypes;
    int SSMaxValue = 5;
    int SSMinHeight = 2;
    // The symbols that first screens draw from: every "Major", "Split", "Wild" and "Bonus" symbol.
    HOOK(SetupSSTypes, void());
    // The window's rows from the layout's initial stops, and a reel's rows above the window.
    HOOK(InitVisibleSymbolFromLYT, void());
    HOOK(InitAboveSymbolFromLYT, void(int reel));
    // Turns a strip indicator of the matrix (the window, or the rows above or below it) into an indicator value with a
    // random symbol.
    HOOK(FillOutSuperSymbol, void(int reel, int segment, Grid<int>& matrix));
};

// The family's members of the stage utility, `MainUtility->Ext<PhoneBanners>()`: on phones, at boot, every banner but the
// logo is disabled in both stages' lists and their pristine copies.
struct PhoneBanners : Extension<StageUtility> {
    HOOK(DisableNonLogoBanners, void(BannerList& list));
    HOOK(SetPhoneBanners, void());
};

// The family's member of the reels, `Reel.Ext<SuperLanding>()`: a landing movie over two by two cells; false once it has
// played or the block lies wholly outside the window.
struct SuperLanding : Extension<Reel> {
    HOOK(AnimateSuperSymbol, bool(int reel, int segment, std::string_view movie, double x, double y));
};

// `BurstSomething`, after the spin of each stage: the movie over the cells of the super symbols that the award parsing broke
// up for the win cycle or the pre-show, before the roll-up starts.
struct BurstState : Kind<BurstState, InsertedState> {
    using Kind::Kind;

    List<ReplacedLocation> ReplacedSS;
    std::string MovieName = "PartialWinOverlay";
    // The pause after the movies, and when it ends (0 while it has not begun).
    double ExtraDelay = 0.5;
    double ExtraDelayTimer = 0;
};

// The stage's burst state.
BurstState& BurstOf(Game& game);

// Every cell of a replaced location, reels and rows from 1.
template <class Visit>
void ForEachCell(const ReplacedLocation& location, Visit visit) {
    for (int reel = location.reel; reel < location.reel + location.size.width; ++reel)
        for (int row = location.segment; row < location.segment + location.size.height; ++row) visit(reel, row);
}

// What the family adds to the animate state: `animate.Ext<PairedAnimate>()`.
struct PairedAnimate : Extension<Animate> {
    // The super symbols fade out over this many seconds before their movie ends, as they break up.
    double FadeDuration = 0.25;
    // What this animate state broke up; empty at its start and after it.
    List<ReplacedLocation> ReplacedLocations;
    // The broken-up cells show their symbol where they do not win, and draw statics in place of movies.
    HOOK(UpdateReplacedSymbols, void());
};

// A break-up stands on the stage: a level of saved cells that its undoing pops.
bool HasBreakUp(Game& game);

// Both stages' launch: the stage spins its reels with the standard spinner, in pairs.
void LaunchPairedSpinner(Previous<&StageUtility::OnGameLaunch> previous, StageUtility& self);

}  // namespace rw
