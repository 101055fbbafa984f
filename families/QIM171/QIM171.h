#pragma once

#include <optional>
#include <string>

#include "common/Game.h"
#include "common/Library/Settings.h"
#include "common/MainStates/WinCycle.h"
#include "common/MainUtility/MainParseAwards.h"
#include "common/Platform.h"
#include "common/StageUtility.h"
#include "core/List.h"
#include "core/Maybe.h"
#include "core/Money.h"
#include "features/SUPERSYMBOLS/SuperSymbols.h"

// Family QIM171: super symbols broken into singles for the win cycle under a partial-win overlay ("transfer"), and free games
// with a tiered collection meter whose last game may end in a credit pick. Game layers reach these members by name.
namespace rw::QIM171 {

// What the family adds to each stage record: `utility.Ext<FamilyStage>()`.
struct FamilyStage : Extension<StageUtility> {
    // The credit pick runs: from the pick intro until the swap back to the main stage. Only the bonus record sets it.
    bool inPick = false;
    // The cells broken out of super symbols by the last award parsing, each from 1; absent before the first. The main
    // record's serves both stages.
    Maybe<List<BrokenCell>> replacedSymbol;
    // The break-up of this act has been made (by the spin's look-ahead or by the parse), so a second decision keeps its list.
    bool replacementMade = false;
};
FamilyStage& FamilyOf(StageUtility& utility);
// The bonus record's `inPick`; false in a game without a bonus stage.
bool InPick(Game& game);
// The main record's `replacedSymbol`, made empty where absent.
List<BrokenCell>& ReplacedSymbol(Game& game);

// What the family's award parsing adds: `parseAwards->Ext<FamilyParse>()`.
struct FamilyParse : Extension<ParseAwards> {
    std::remove_const_t<BodyOf<&ParseAwards::ShouldGoToAnimate>> common_ShouldGoToAnimate;
    // A visible symbol of the stage has the attribute "Collection".
    HOOK(checkCollection, bool());
    // The act's win without the pick award's, which becomes the pick win.
    HOOK(GetCurrentActWin, Money());
    HOOK(GetFirstAward, host::Award*());
};
FamilyParse& FamilyParseOf(Game& game);

// What the win cycle adds: `winCycle.Ext<FamilyWinCycle>()`.
struct FamilyWinCycle : Extension<WinCycle> {
    // The win box in place when the family loaded, which the family's draws untinted.
    std::remove_const_t<BodyOf<&WinCycle::DrawWinBox>> common_DrawWinBox;
};

// One option of the credit pick.
struct PickOption {
    // Cents; 0 until revealed or filled in.
    Money value;
    Area pos;
    bool picked = false, revealing = false, revealed = false;
};

// `Pick`: the running credit pick.
struct PickRecord {
    List<PickOption> optionsList;
    int numPicksRemaining = 0;
    // The pick win in cents, set by award parsing before the pick starts.
    Money totalWin;
};
struct PickGlobals : Extension<Game> {
    PickRecord Pick;
    // Seconds of the clock at which the reveal hold began.
    double holdStart = 0;
};
PickRecord& PickOf(Game& game);

// The family's value texts: `game.Ext<FamilyTexts>()`. The mobile layer replaces DoFormatting; elsewhere it is the money text.
struct FamilyTexts : Extension<Game> {
    GAME_HOOK(DoFormatting, std::string(const Amount& value));
};
std::string DoFormatting(Game& game, const Amount& value);

// The compact number text of tournaments: a "K" form above maxLength characters, an "M" form of the whole thousands above
// maxLength less the symbol offset; see the family's mobile layer.
std::string KESTO_HATES_FORMATTING(Game& game, const Amount& number, int maxLength, bool addCommas, bool isMonetary,
                                   bool lengthIncludesSymbols);

// The win cycle starts past an award without cells: the current award 1, or 2 when award 1 is the pick award; that award.
host::Award* GetFirstAward(Game& game);
// The bet that the pick's options multiply: the host's tournament bet in a tournament off the prototype, else the stage's.
Money PickBet(Game& game);
// Super symbols are in use: the layout's indicator index is below 10000.
bool SuperSymbolsInUse(Game& game);
// The first award of the act without involved cells: the pick award; none without one.
host::Award* PickAward(host::Act& act);
// An option's face sprite and value text at its place, at the board's scales.
void DrawOptionFace(Game& game, const PickOption& option, std::string_view sprite, std::string_view font);
// The option sprites' and movies' scale: the layout's, times the host's scaling where it scales.
Point OptionScale(Game& game);
// The board background and each option as the reveal hold shows it: received lit, the others dim.
void DrawBackground(Game& game);
void DrawRevealedBoard(Game& game);

}  // namespace rw::QIM171
