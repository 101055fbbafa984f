#pragma once

#include <optional>
#include <string>

#include "common/Game.h"
#include "common/Library/Reel.h"
#include "common/Library/Settings.h"
#include "common/Library/Spinner.h"
#include "common/Library/State.h"
#include "common/Library/Symbol.h"
#include "common/MainStates/Animate.h"
#include "common/MainStates/WinCycle.h"
#include "common/MainUtility/MainCommonRender.h"
#include "common/MainUtility/MainDescribeAward.h"
#include "common/MainUtility/MainParseAwards.h"
#include "common/StageUtility.h"
#include "core/Maybe.h"

// The loot line: every regular symbol has a loot form, drawn as the symbol with an overlay. A panel beside the reels shows a
// character, the line multiplier, a border and the loot symbols that the act collected; a loot line that wins sends the
// character into a dance before the win is shown.
namespace rw {

// One loot symbol of an act: its base symbol from 0, and its cell, both from 0.
struct LootEntry {
    int symbol = 0;
    host::Cell position;
};

// What the host adds to an act: `act.Ext<LootAct>()`. An act without the fields has an empty line that wins nothing.
struct LootAct {
    Maybe<List<LootEntry>> LootLine;
    Maybe<Money> LootLineWin;
};
// And to the loot-line award: its involved list carries the host's mark that the win sound comes from the loot line.
struct LootAward {
    bool ChangeToDisp = false;
};

const List<LootEntry>& LootLineOf(const Act& act);
Money LootLineWinOf(const Act& act);
// The current act's loot line; empty before the host's first answer.
const List<LootEntry>& CurrentLootLine(Game& game);
// The loot-line award: no involved cells, and an ofAKindCount.
bool IsLootLineAward(const host::Award& award);
// The cell of a loot-line entry, from 1.
std::pair<int, int> CellOf(const LootEntry& entry);

// The layout's LOOT_LINE_CONFIG, read afresh at every use. The required keys are an Error naming them when missing; a missing
// switch is off.
struct LootConfig {
    static std::string SymbolAttr(Game& game);
    static int Offset(Game& game);
    static std::string StaticOverlay(Game& game);
    static std::optional<std::string> Asset(Game& game, std::string_view key);
    static bool Switch(Game& game, std::string_view key);
    static const Tree& Section(Game& game);
};

// Whether the symbol is a loot form, and the base of a symbol (itself when it is none).
bool IsLoot(Game& game, int symbol);
int BaseOf(Game& game, int symbol);
// The symbol that the current stage shows in the cell, from 1; nullopt outside the window.
std::optional<int> ShownAt(Game& game, int reel, int segment);

// One dance movie's placement: its offset from the character, its scale, and how many sound variants it has.
struct DanceMovie {
    double x = 0, y = 0, scale = 1;
    int numSounds = 1;
    // The height's own scale, where the layout gives one; `scale` serves both otherwise.
    Maybe<double> scaleY;
};
// What the pack reads of `Settings2`: `settings.Ext<LootSettings>()`, filled by the game's settings module.
struct LootSettings {
    Point zantor, assetScale{1, 1}, multiplier;
    Point vardleLineBorder, vardleLineBorderScale{1, 1};
    Point vardleLineColorCyc, vardleLineColorCycScale{1, 1};
    // One place per reel; entry i shows loot-line entry i.
    List<Point> lootLine;
    double lootLineSizeX = 1, lootLineSizeY = 1;
    // By dance movie number, from 1.
    List<DanceMovie> zantorDance;
};
LootSettings& LootSettingsOf(Game& game);

// The flags of `MainUtility`.
struct LootFlags {
    // From a spin's start until the reels have stopped; families set it too.
    bool IsSpinning = false;
    // While the dance plays the character movie.
    bool IsCharacterAnimating = false;
};
LootFlags& LootFlagsOf(Game& game);

// The earlier members that the pack's wrappers call, kept for later layers.
struct LootReel : Extension<Reel> {
    HOOK(lootlineDrawSymbol, DrawnSymbol(int symbol, int reel, int segment, double x, double y, double symbolOffset, bool noClip));
    // What a drawn loot cell adds while its reel's chain landing is fresh: the landing movie and the line's colour cycle.
    HOOK(DrawSmartLanding, void(int reel, const DrawnSymbol& drawn));
};
// Whether the reel is a smart reel whose chain landing came less than the scene's SMART_ANIMATION LENGTH ago.
bool InSmartLanding(Game& game, int reel);
struct LootSymbol : Extension<Symbol> {
    HOOK(lootlineDraw, std::optional<Point>(int reel, int segment, std::string_view sprite, std::optional<int> depth,
                                            std::optional<double> alpha, std::optional<double> scaleX, std::optional<double> scaleY,
                                            std::optional<double> x, std::optional<double> y));
    HOOK(lootLineAnimateStatic, bool(int reel, int segment, std::string_view sprite, bool oversize, std::optional<int> depth,
                                     double scaleX, double scaleY, std::optional<double> x, std::optional<double> y));
};
struct LootNewBet : Extension<NewBet> {
    HOOK(lootlineStartSpin, std::string());
};
struct LootParseAwards : Extension<ParseAwards> {
    HOOK(lootlineHandleAnimate, void(List<host::Award>& awards));
    HOOK(lootlineGetAudioControlInvolved, void(List<host::Award>& awards));
};
struct LootAnimate : Extension<Animate> {
    HOOK(lootlineDrawSymbolMovieAtPosition, bool(int reel, int segment, std::string_view name, std::optional<int> layer));
    HOOK(DrawVardleOverlayAtPosition, void(int reel, int segment));
};
struct LootWinCycle : Extension<WinCycle> {
    HOOK(lootlineDrawAward, void(const host::Award& award));
    HOOK(commonDrawSymbolMovieAtPosition, void(int reel, int segment, std::string_view name, std::optional<int> layer));
    HOOK(DrawVardleOverlayAtPosition, void(int reel, int segment));
};
struct LootDescribe : Extension<DescribeAward> {
    HOOK(DescribeLootLine, std::string(const host::Award& award));
};

// The scatter description in an act whose loot line wins: the loot line's, of the award's own amount; else the earlier one.
std::string DescribeAsLootLine(Previous<&DescribeAward::DescribeScatterWin> previous, DescribeAward& self, const host::Award& award);

// The panel's drawing, which the common render calls each frame: its members in order. Families replace single members.
struct DrawLootLineUI : Functor<DrawLootLineUI, void()> {
    using Functor::Functor;
    HOOK(DrawCharacter, void());
    // The idle character's layer.
    HOOK(CharacterLayer, int());
    HOOK(DrawMultiplier, void());
    HOOK(DrawBorder, void());
    HOOK(DrawSymbols, void());
};
struct LootCommonRender {
    Ref<rw::DrawLootLineUI> DrawLootLineUI;
};
// Draws the first `count` loot-line entries of the act into the panel at this layer.
void DrawPanelSymbols(Game& game, const List<LootEntry>& line, int count, int layer);

// The spinner's record of the loot symbols that landed in the spin, and the chain's expected symbol (-1 for none).
struct LootSpinner {
    List<int> vardleReel;
    int PreviousVardleSym = -1;
};
LootSpinner& LootSpinnerOf(Game& game);
// Of each reel's record: the process time of its last chain landing; 0 for none in this spin.
struct LootReelRecord {
    double smartTimer = 0;
};

// "VardleLineDance": the character's dance for a loot line that wins.
struct VardleLineDance : Kind<VardleLineDance, State> {
    using Kind::Kind;
    int MovieNo = 1;
    std::string SoundName = "ZantorDance";
    int NumLootSymbols = 0;
    // True while the character movie plays.
    HOOK(DrawCharacter, bool());
    HOOK(StateAfterDance, std::string());
};
VardleLineDance& DanceOf(Game& game);
// The character's animation `number` as the movie, at the character plus that animation's offset and at its scales, on the
// layer; true while it plays.
bool DrawCharacterAnimation(Game& game, std::string_view movie, int number, int layer);

// `VardleSymbolHighlightRender` of `MainUtility`: the loot symbols' highlight during the dance.
struct VardleSymbolHighlightRender : Functor<VardleSymbolHighlightRender, void()> {
    using Functor::Functor;
};
struct LootUtility {
    Ref<rw::VardleSymbolHighlightRender> VardleSymbolHighlightRender;
};

}  // namespace rw
