#pragma once

#include <map>
#include <numbers>
#include <optional>

#include "common/Game.h"
#include "common/Library/Settings.h"
#include "common/Library/Stage.h"
#include "common/Library/State.h"
#include "common/StageUtility.h"
#include "core/Maybe.h"

// The game QIM231: a spin may have further acts, each a respin. Before a respin the symbol on top of the middle reel is the
// stack symbol and the first run of reels that it covers whole is the locked block; the block stands still and every cell of
// the stack symbol or a wild keeps its symbol, while the rest spin again. The first act plays in a reduced reel area centred
// on the layout's; a respin enlarges it about that centre by the respin scale, which stays until the next first act.
namespace rw {

// What the respin keeps in each stage utility record: `utility.Ext<LockedBlock>()`. Kept after a sequence until the next
// intro clears it, so that every reader asks first whether the act is a respin.
struct LockedBlock {
    // The stack symbol, from 0.
    Maybe<int> StackMajor;
    // The block's first reel, from 1; absent when no reel was covered whole.
    Maybe<int> startReel;
    int LockReelWidth = 0;
};

// The centre of the reduced reel area, which both stages share: `game.Ext<RespinArea>()`.
struct RespinArea {
    Point centerPoint;
    // The cells of the reduced layout of the spin's first act, which every respin's enlargement starts from.
    Grid<CellPoint> reducedReel;
    // The active settings are the enlarged layout.
    bool enlarged = false;
};

// What the locked respin adds to the standard spinner: `game.StandardSpinner->Ext<LockedRespinStart>()`.
struct LockedRespinStart {
    // The last start was of a respin act: the next start plays the sound of the reels shrinking back.
    bool PostRespin = false;
    double startTime = 0;
};

// Per reel, one counter per place from the top of the window down past its bottom (FEATURE.SPIN_OVERLAY HEIGHT_SCOPE
// places): it starts at its place's number and each shift lowers it, so 0 marks a symbol that came in during the spin.
// `game.MainUtility->Ext<SpinOverlays>()`, for both stages.
struct SpinOverlays {
    std::map<int, List<int>> SpinOverlayCounter;
};

// The spin overlay's sizes in the settings record: `settings.Ext<SpinOverlaySize>()`. Drawn width and height in design
// pixels, and the movie's own in its pixels.
struct SpinOverlaySize {
    double spinOverlayWidth = 0, spinOverlayHeight = 0;
    double spinOverlayImageWidth = 0, spinOverlayImageHeight = 0;
};
// The cell, the divider width and the spin overlay at the layout's sizes times the scale, whole pixels.
void ScaleCellToScene(struct Settings& settings, double scale);

// The respin voice of the reel-spin sound: `game.ReelSpinSound->Ext<RespinVoice>()`.
struct RespinVoice {
    Voice RespinSound;
};

// What the game adds to its spin state, in both stages: `spin.Ext<ScaleUpSounds>()`. The spin's start and end events call the
// main spin's. On a respin act they play, and stop while it plays, the Slot sound "ScaleUp"; on a first act nothing.
struct ScaleUpSounds : Extension<State> {
    HOOK(PlayScaleUpSound, void());
    HOOK(StopScaleUpSound, void());
};

LockedBlock& BlockOf(Game& game);
// The act in play is a further act of the spin.
bool InRespin(Game& game);
// The cell keeps its symbol through a respin: its symbol attribute is the stack symbol or a wild.
bool IsLockedCell(Game& game, int reel, int segment);
// The reel is one of the locked block's; none is when the spin has no block.
bool InBlock(Game& game, int reel);
// FEATURE.RESPIN SCALE: the enlargement of the reel area in a respin.
double RespinScale(Game& game);
// The scene symbol scale, SYMBOL SCALE.
double SymbolSceneScale(Game& game);
// The offset function of both stage records, the main record's body in both: `utility.Ext<AreaOffset>()`. How far the cell
// moves when the reel area is scaled by (sx, sy) about the centre.
struct AreaOffset : Extension<StageUtility> {
    HOOK(GetOffset, Point(int reel, int segment, double scaleX, double scaleY));
};
// The current stage's GetOffset.
Point GetOffset(Game& game, int reel, int segment, double scaleX, double scaleY);
// The offset at the respin scale of a locked or spinning cell: GetOffset, and a pixel a reel out from the middle one.
Point RespinOffset(Game& game, int reel, int segment, double scale);

// How a cell is drawn while the reel area stands scaled by `scale`: its extra scale and offset about the centre, nudged at
// the full respin scale. In an area that an earlier respin of the spin enlarged already, only growth past the respin scale
// shows, so that a third act looks as the second.
struct CellScale {
    double scale = 1;
    Point offset;
};
CellScale ScaleCell(Game& game, int reel, int segment, double scale);
// The part of an area scale that the active settings do not already hold: the scale itself in the reduced layout.
double AreaScale(Game& game, double scale);

// In the free spins with their music playing, the music's volume (a SOUND.RESPIN_SOUND key, or 1 for none).
void DuckBonusMusic(Game& game, std::optional<std::string_view> key);

// "RespinIntro", in both stages: the locked block's corners and the lock movies of the other locked cells.
struct RespinIntroState : Kind<RespinIntroState, State> {
    using Kind::Kind;

    // Forgets the block of the last respin.
    HOOK(Reset, void());
    // Finds the stack symbol and the block.
    HOOK(StackCheck, void());
    // Every cell of the reel shows the symbol.
    HOOK(StackSymbolsOnReel, bool(int reel, int symbol));
    HOOK(GetLockStackMovie, std::string());
    HOOK(GetLockingSound, std::string());
};

// "RespinScale", in both stages: the locked symbols grow to the respin scale while the bezel effect plays.
struct RespinScaleState : Kind<RespinScaleState, State> {
    using Kind::Kind;

    // The scale of the area now: up to the oversize scale, then back to the respin scale.
    HOOK(GetScale, double());
    // The lock overlay of a locked cell outside the block.
    HOOK(DrawSymbolOverlay, void(int reel, int segment, double scale));
    // The block's two corner pieces and the lock overlays, at the scale.
    HOOK(DrawLockIntroStackCorner, void(double scale));

    double timer = 0;
};

RespinScaleState& RespinScaleOf(Game& game);

// One half turn about the asset's own corner: the top-left corner piece drawn so serves as the bottom-right one.
inline const Rotation HalfTurn{std::numbers::pi, 0, 0};

}  // namespace rw
