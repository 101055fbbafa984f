#pragma once

#include <map>
#include <optional>
#include <string>

#include "common/Game.h"
#include "common/Library/Spinner.h"
#include "common/Library/Stage.h"
#include "common/Library/State.h"
#include "common/StageUtility.h"
#include "core/List.h"
#include "core/Maybe.h"

// The block bonus: three or more adjacent main-stage reels that each show one symbol in every row start free spins on those
// reels alone. Collect symbols of three groups land there; each flies as a gem into its group's meter above the block, every
// few gems complete a tier that raises the group's cash value, and jackpot symbols pay a progressive with a pop-up.
// Bonus reels are counted from the block's first reel.
namespace rw {

// What the host adds to a bonus act: `act.Ext<BlockTallexAct>()`.
struct BlockTallexAct {
    // By group ("SF1" ...), the pay multiples of the bet by completed tier, from 1.
    Maybe<std::map<std::string, List<Money>, std::less<>>> collection;
    // On the first bonus act: "AuxSize<n>", the auxiliary strip length of each block reel, n being the act's stop count.
    Maybe<std::map<std::string, List<int>, std::less<>>> sizes;
};

// The block: its width in reels, its first reel (none without one) and whether it is a block of wilds.
struct Block {
    int width = 0;
    Maybe<int> start;
    bool isWild = true;
};

// `CheckReel` of the bonus record: the block tests, each a member that later layers may replace.
struct CheckReelTable : Extension<StageUtility> {
    // Whether the reel is a full stack of a major symbol in the current act's picture.
    HOOK(CheckReel, bool(int reel));
    HOOK(CheckTwoReels, bool(int reel1, int reel2));
    HOOK(CheckIfMajor, bool(int index));
    // Whether the cell breaks the stack under the reel's top symbol.
    HOOK(RegulateStackCondition, bool(int index, int topSymbol, int segment, int reel));
    HOOK(FindLargestWidth, int(int maxWidth, int stackWidth));
    // The block on the main stage's visible symbols, in whatever stage it is asked.
    HOOK(GetWidth, Block());
};

// The block bonus record, on both stage records: `utility.Ext<BlockStage>()`. The main stage keeps reel 1 and five reels.
struct BlockStage {
    int reelPos = 1;
    int boxWidth = 5;
    int collectPaysGroups = 0;
    // By "SF<g>", the cash value last shown on group g's meter.
    std::map<std::string, Money, std::less<>> pays;
    // By group from 1: gems collected in this bonus; a tier just completed still shows the previous value; at the maximum.
    List<int> collect;
    List<bool> hold, maxReached;
    // By group symbol, the cells of the screen that hold it: reel within the block and segment, both from 1.
    std::map<int, List<std::pair<int, int>>> collectMatrix;
    double flyUpTimer = 0;
    bool collectDone = false;
    int numGroups = 0, startIndex = 0;
};

// The stack tests again on `IntelliSymbols`, for later layers: the major test asks the symbol table (false for a negative
// index), and the pair compares the two top symbols alone, both reels having passed the first.
struct BlockIntelliSymbols : Extension<IntelliSymbols> {
    HOOK(CheckReel, bool(int reel));
    HOOK(CheckTwoReels, bool(int reel1, int reel2));
};

// What the block's anticipation adds to the anticipation record: per reel, the run of major stacks that its landing sound counts.
struct BlockSmartCounts {
    std::map<int, int> counts;
};

// The block tests of the bonus record, which the main stage reads too.
CheckReelTable& CheckReel(Game& game);
BlockStage& BlockOf(StageUtility& utility);
BlockStage& BonusBlock(Game& game);

// The values of the transitions that the bonus reads: `game.Ext<BlockTransitions>()`.
struct BlockTransitions {
    // The stack movie of the transition into the bonus, chosen once per bonus; none after each return.
    Maybe<std::string> stackAnim;
    int pos = 1;
    std::string reelAnim = "TransitionIntro3";
    // The chosen sound, the reel movie's delay and the block's first cell.
    std::string sound = "TransitionIntro3";
    double reelMovieDelay = 0;
    Point blockPosition;
    // The main stage's divider size as the pack loaded.
    double mainDividerWidth = 0, mainDividerHeight = 0;
    // The first award was moved into the bonus award by the return's win cycle; kept across level-ups and the pay table.
    bool movedAward = false;
};
BlockTransitions& BlockValues(Game& game);

// The layout's BLOCKTALLEX_CONFIG table of the FEATURE section; an Error naming it where the layout lacks it.
const Tree& BlockConfig(Game& game);
int NumGroups(Game& game);
int StartingIndex(Game& game);
// The group symbol of a symbol index, from 1, or none.
std::optional<int> GroupOf(Game& game, int symbol);

// The empty block cell, which takes a collected symbol's place.
inline constexpr int FillerSymbol = 11;

// `progressivePopup` of the bonus states: the jackpots of this bonus, which the return from it carries to the main stage.
struct ProgressivePopupState : Kind<ProgressivePopupState, State> {
    using Kind::Kind;
    Money progressiveWinAmount;
    double startTime = 0;
    // The layout's roll-up pop-up switch when the pack loaded, put back after every pop-up.
    Tree rollupPopup;
    HOOK(DoCelebration, void());
};
ProgressivePopupState* ProgressivePopup(Game& game);

// The block's origin on the bonus screen, from the settings and the first reel of the block.
Point BonusReelStripStart(Game& game);

// The pack's settings: `Settings_Definition->Ext<BlockSettings>()`.
struct BlockSettings {
    double dividerWidthBonus = 0, dividerHeightBonus = 0;
    Point bonusOrigin;
    Point bezelOffset, bezelScale{1, 1};
    // The three group wins and the total on the outro.
    Point collectDisplay1, collectDisplay2, collectDisplay3, collectDisplayP;
    // The three groups' collect texts.
    Point collectText1, collectText2, collectText3;
};

// The win of the stage's result, 0 before its first.
Money ResultWin(Game& game, std::string_view stage);

// The pack's settings of the published record.
const BlockSettings& BlockSettingsOf(Game& game);

}  // namespace rw
