#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "common/Library/Formatting.h"
#include "common/Library/Generations.h"
#include "common/Library/Settings.h"
#include "common/Library/Symbol.h"
#include "common/MainStates/Spin.h"
#include "common/MainStates/WinCycle.h"
#include "common/MainUtility/MainDrawSymbols.h"
#include "common/ReelSpinSound.h"
#include "common/StageUtility.h"
#include "core/Maybe.h"
#include "host/Results.h"
#include "host/Screen.h"

// The block family: a window of six columns by four rows shown and paid as six 2x2 blocks. The host spins it as twelve
// independent reels, each the top or bottom half of a column with a two-cell window; a block is two of them side by side.
// Blocks count from 1 (1-3 the upper row, left to right; 4-6 the lower), block columns 1-3 and block rows 1-2.
namespace rw {

constexpr int BlockCount = 6;

// What an award adds: `award.Ext<BlockAward>()`. The blocks that it pays, from 0 (block number - 1).
struct BlockAward {
    List<int> blocks;
};

// The award's blocks; none when the host gave it none.
const List<int>& BlocksOf(const host::Award& award);

// One of the six blocks, as the settings calculation lays them out.
struct BlockDefinition {
    // Its tile mapper's place: block column and block row.
    int TileMapperReel = 1, TileMapperSegment = 1;
    // Its top-left display cell.
    int DrawReel = 1, DrawSegment = 1;
    // The render keys of its flat and extruded mappers.
    std::string SpriteObj, Sprite3DObj;
};

// The family's settings beside the template's: `settings.Ext<BlockGeometry>()`, read from the layout's BLOCK_SETTINGS.
struct BlockGeometry {
    int numOfBigReels = 3, numOfBigSegments = 2, numOfReelsPerBlock = 2, numOfSegmentsPerBlock = 2;
    double defaultXangle = 0, defaultYangle = 0, defaultXscale = 1, defaultYscale = 1;
    double angleDelta = 0, minBigSymbolScaleX = 1, minBigSymbolScaleY = 1;
    Point BezelOffset, TextureOffset, TextureScale{1, 1}, BigSymbolScale{1, 1};
    int numOfBlocks = BlockCount;
    List<BlockDefinition> BlockDefinitions;
};

BlockGeometry& BlockGeometryOf(Game& game);

// Six flags, one a block, indexed by block number.
struct BlockFlags {
    std::array<bool, BlockCount> flags{};
    static BlockFlags All(bool value) {
        BlockFlags made;
        made.flags.fill(value);
        return made;
    }
    bool& operator[](int block) { return flags.at(block - 1); }
    bool operator[](int block) const { return flags.at(block - 1); }
    bool operator==(const BlockFlags&) const = default;
};

// A display cell, both from 1.
struct BlockCell {
    int reel = 1, segment = 1;
    bool operator==(const BlockCell&) const = default;
};

// What each stage's utility record holds of the blocks: `utility.Ext<BlockUtility>()`, made by the family's root.
struct BlockUtility : Extension<StageUtility> {
    // Not being shown: dimmed, and shrinking in the win animation.
    BlockFlags InactiveBlocks = BlockFlags::All(true);
    // Drawn as one 2x2 picture rather than four cells.
    BlockFlags BigSymbols;
    // The 2x2 win movie plays rather than the still picture.
    BlockFlags AnimateSymbols;

    // Sets the angles and scales of both mappers of a block column and row.
    HOOK(SetTileMapperValues, void(int tileReel, int tileSegment, double xangle, double yangle, double xscale, double yscale));
    // The cell whose symbol names the block whose top-left cell this is: the first non-wild of the others, else that one.
    HOOK(CheckForWild, BlockCell(int reel, int segment));
    // Whether the four cells of the block whose right-hand reel and half these are all carry "Bonus", and the name of the
    // symbol at its top-right cell.
    HOOK(CheckForBonusSymbol, std::pair<bool, std::string>(int reel, int half));
};

BlockUtility& BlocksOf(StageUtility& utility);
BlockUtility& BlocksOf(Game& game);
// Whether CheckForWild keeps the family's body, unwatched: it then only reads the shown symbols' attributes.
bool KeepsCheckForWild(const BlockUtility& blocks);

// The host's tile mappers of the blocks, flat and extruded, by block column then block row: `game.Ext<TileMappers>()`.
struct TileMappers {
    std::array<std::array<host::TileMapper, 2>, 3> flat{}, extruded{};
    // The settings calculation makes them while this holds.
    bool tileMapperInit = true;
    host::TileMapper& Flat(int tileReel, int tileSegment) { return flat.at(tileReel - 1).at(tileSegment - 1); }
    host::TileMapper& Extruded(int tileReel, int tileSegment) { return extruded.at(tileReel - 1).at(tileSegment - 1); }
};

// The block of a display cell, and its render keys.
inline int BlockOfCell(int reel, int segment) {
    return (reel + 1) / 2 + (segment > 2 ? 3 : 0);
}
std::string FlatKey(int tileReel, int tileSegment);
// By block column, then block row, for the family's three by two blocks. Every symbol drawn names one, so they are kept
// rather than composed.
inline constexpr std::array<std::array<std::string_view, 2>, 3> FlatKeys{
    {{"TILEMAPPER1_1", "TILEMAPPER1_2"}, {"TILEMAPPER2_1", "TILEMAPPER2_2"}, {"TILEMAPPER3_1", "TILEMAPPER3_2"}}};
// The flat key of one of the family's own blocks, kept rather than composed; empty past them.
inline std::string_view KeptFlatKey(int tileReel, int tileSegment) {
    const bool kept = tileReel >= 1 && tileReel <= std::ssize(FlatKeys) && tileSegment >= 1 && tileSegment <= std::ssize(FlatKeys[0]);
    return kept ? FlatKeys[tileReel - 1][tileSegment - 1] : std::string_view();
}
// The kept flat key of a display cell's block.
inline std::string_view CellFlatKey(int reel, int segment) {
    return KeptFlatKey((reel + 1) / 2, (segment + 1) / 2);
}
std::string ExtrudedKey(int tileReel, int tileSegment);

// Gives both of a block's mappers to the hosts that draw them.
void SendTileMappers(Game& game, int tileReel, int tileSegment);

// The three lists set for a stage: every block dimmed, none big, none animating.
void ResetBlocks(BlockUtility& blocks);
// Every block dimmed but those of the award.
void LightAward(BlockUtility& blocks, const host::Award& award);

// The symbols shown in a block, from the display cell at its top left: that cell, the one right of it and the two below.
using BlockShown = std::array<std::optional<int>, 4>;
BlockShown ShownInBlock(const VisibleSymbolGrid& visible, int reel, int segment);

// The rotation that every movie drawn through a mapper takes.
inline constexpr Rotation ZeroRot{};

// What the family's symbol draws share: the reel window's cut-off offsets and the static layer.
struct BlockShared {
    double cutoffTop = 0, cutoffBottom = 0;
    int staticLayer = 0;
};

// `DrawBigSymbol` and `GetSpriteObj` of the symbol library, which the family adds: `symbol.Ext<BlockSymbol>()`.
struct BlockSymbol : Extension<Symbol> {
    HOOK(GetSpriteObj, std::string(int reel, int segment));
    // Draws a block as one 2x2 picture: its win movie while it animates, else its still; true once the movie ended,
    // else `finished` as given.
    HOOK(DrawBigSymbol, bool(int drawReel, int drawSegment, std::string_view asset, int blockReel, int blockSegment, int blockNumber,
                             bool finished));
    // What the symbols drawn share, asked of the layout once for every frame until it is written to.
    const BlockShared& Shared(Game& game);
    // GetSpriteObj's key of a cell: viewed where the family's body keeps it, else the hook's, held in `room`. Every symbol
    // drawn names one, and the host only looks it up.
    std::string_view SpriteObj(int reel, int segment, std::string& room) const;
    // The same where the family's body keeps it, else empty.
    std::string_view KeptSpriteObj(int reel, int segment) const;
    // Whether GetSpriteObj keeps the family's body, unwatched: a cell's key is then CellFlatKey's.
    bool KeepsSpriteObj() const;

private:
    KeptLayout<BlockShared> shared_;
};

BlockSymbol& BlockSymbolOf(Game& game);

// Held by a resting drawer around its cells: while the symbol's Draw keeps the family's body, unwatched, what the cells share
// is asked once and each is drawn straight, else through the hook. Inside a RestingPass, whether a symbol's sprite exists
// and its look are asked at its first cell, for the cells after it that show the same sprite.
class RestingCells {
public:
    explicit RestingCells(Game& game);

    // How Draw drew a cell, where that holds for the later passes of its lasting era while the layout stays: nothing, or its
    // sprite at its cell's point moved by the look's offset, at the look's scales, on `layer`, through its block's `key`.
    struct Placing {
        bool drawn = false;
        AssetProperties look;
        int layer = 0;
        std::string_view key;
    };
    // The symbol's `Draw(reel, segment, sprite, std::nullopt, 1.0)`; how it drew the cell where that holds, else none.
    std::optional<Placing> Draw(int reel, int segment, std::string_view sprite);

    // The symbols' surface and window, the settings, the blocks and whether GetSpriteObj keeps the family's body. The static
    // layer is read at each cell, as a hook between cells may write the layout.
    struct Shared {
        Surface* surface = nullptr;
        const VisibleSymbolGrid* visible = nullptr;
        const Settings* settings = nullptr;
        BlockSymbol* blocks = nullptr;
        bool keptKeys = false;
    };
    // What the cells share while they are drawn straight, else null.
    const Shared* Straight() const { return shared_ ? &*shared_ : nullptr; }
    // The era of the pass's looks while the cells are drawn straight and it outlasts the pass, else 0.
    std::uint64_t Era() const { return era_; }

private:
    struct Known;
    struct Kept;

    Symbol& symbol_;
    Maybe<Shared> shared_;
    Kept* kept_ = nullptr;
    // Tells this one's answers from those of the one before, and the era of the pass's looks while it outlasts the pass.
    std::uint64_t stamp_ = 0, era_ = 0;
};

// The layered spin music of the main stage: `ReelSpinLayersOf(game)`, on the reel-spin sound. Its handlers are registered
// by value when the module loads: a layer that replaces one unregisters the earlier from its event and registers its own.
struct SpinLayers : Extension<ReelSpinSound> {
    // Loop layers "ReelSpin1" to "ReelSpin4".
    std::array<bool, 4> isPlaying{};
    // The voices of layers 1 to 4, then of the accents 5 to 8.
    std::array<Voice, 8> LoopVoice{};
    // The lowest layer playing when the spin started, whose beat the next layer waits for; 0 for a beat not yet measured.
    Maybe<int> measured;
    int beat = 0;
    // An underscore fade-out has begun to fade the layers.
    bool fading = false;
    // Marks every layer as not playing.
    HOOK(Reset, void());
    // On "Mainanimate:Start" and "Mainbell:Start": every layer and accent stops.
    GAME_HOOK(OnWinStart, void(const EventArgs& event));
    // Each frame until the measured layer crosses into its next beat, then "StartReelSpinSound".
    GAME_HOOK(CheckCurrentBeat, void(const EventArgs& event));
    // On "UnderScoreMusic:FadeOut" (start time, duration): the layers fade with the underscore and stop at its end.
    GAME_HOOK(FadeOutAll, void(const EventArgs& event));
};
SpinLayers& ReelSpinLayersOf(Game& game);

// The family's member of the spin state, `spin.Ext<BlockSpin>()`: the award-list hook runs it after the pick feature's.
struct BlockSpin : Extension<Spin> {
    // Every award with cells gets the four cells of each full pick block, and then its blocks in their place.
    HOOK(ReparseInvolvedReels, void(List<host::Award>& awards));
};

struct HalfScene;

// Held by the spinner's update around its halves' draws: while one lives, what the halves share and each symbol's layer
// are asked once for all of them, and again after a write to the layout.
class HalfUpdate {
public:
    explicit HalfUpdate(Game& game);
    ~HalfUpdate();
    HalfUpdate(const HalfUpdate&) = delete;
    HalfUpdate& operator=(const HalfUpdate&) = delete;

    // The game's reel's Draw of a half, straight while it keeps the family's body, unwatched.
    void Draw(SpinRecord& record, List<int>& visible, List<int>& above, List<int>& below);

private:
    Game& game_;
    Reel& reel_;
    HalfScene& scene_;
    // An update inside another keeps the outer one's scene.
    bool owner_;
};

// Whether an award's symbol carries one of these attributes.
bool AwardIs(Game& game, const host::Award& award, std::string_view attribute);
bool IsTrigger(Game& game, const host::Award& award);

// Gives a stage's utility record its block members.
void InstallBlockUtility(StageUtility& utility);

// What the resting drawer adds: `drawSymbols.Ext<BlockDrawSymbols>()`.
struct BlockDrawSymbols : Extension<DrawSymbols> {
    // The 2x2 picture of the block whose top-left cell this is.
    HOOK(GetBigSymbol, std::string(int reel, int segment));
};

// What the win cycles add: `winCycle.Ext<BlockWinCycle>()`. The block count of the award being shown, and when it began.
struct BlockWinCycle {
    int NumberOfBlocks = 0;
    double DrawWinTimer = 0;
    // The award's amount on its banner.
    ConciseText amountText;
};

// Starts showing an award on the stage's win cycle: its banner restarts with its block count.
void BeginAward(Game& game, WinCycle& winCycle, const host::Award& award);
// Draws the award's win banner and, from half a second to three seconds after it began, its amount.
void DrawWinBanner(Game& game, const host::Award& award, BlockWinCycle& shown, int bannerLayer, int amountLayer);

struct PickState;
// The pick screen of every tier: "PickBackground", with the pick level's suffix where each level has its own.
void DrawBlockPickBackground(PickState& state);
// The picks left in a tier, the multiplier and the credits collected.
void DrawPickMeters(Game& game, int tier);
}  // namespace rw
