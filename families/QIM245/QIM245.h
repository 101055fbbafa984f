#pragma once

#include <optional>
#include <string>

#include "common/Game.h"
#include "common/Library/State.h"
#include "common/Library/UIButton.h"
#include "common/MainStates/ReturnFromBonus.h"
#include "common/MainUtility/MainParseAwards.h"
#include "core/List.h"
#include "core/Maybe.h"
#include "core/Money.h"
#include "host/Results.h"

// Family QIM245: three-by-three stepper games with a match-3 pick played inside the main stage. An award without a symbol
// type is the pick: the act rings the bell, the board opens, and the host's reveals fill three meters, one a kind; a kind
// that ends at three wins. The pick's win rolls up on its own, and the return states show the act's other wins.
namespace rw::QIM245 {

// What the family adds to `parseAwards`: the act's pick awards and the win that the pick, not the act's roll-up, pays.
struct PickParse : Extension<ParseAwards> {
    // Collects the award list's pick awards into `pickBonusAwards` and their win into `pickBonusWin`.
    HOOK(SeperatePickBonusAwards, void(List<host::Award>& awards));
    // Absent until the first parse and again from the next spin start; absent counts as empty.
    Maybe<List<host::Award>> pickBonusAwards;
    Money pickBonusWin;
};
PickParse& PickParseOf(Game& game);
// Whether the current act holds a pick award.
bool HasPickAwards(Game& game);

// `enteredPickBonus` of `finishAct`: the current act has been sent into the pick.
struct PickFinishAct {
    bool enteredPickBonus = false;
};

// `DelayWinCycle` of `GoToWinCycle`: the bell sent the act straight into the pick, so its other wins roll up on the return.
struct PickDelay {
    bool DelayWinCycle = false;
};
bool& DelayWinCycle(Game& game);

// The family's flags of `MainUtility`, read every frame by the roll-up, music and screen wrappers.
struct PickFlags {
    // From the start of the intro to the start of the outro.
    bool inPickBonus = false;
    // The board, not the reels, fills the screen.
    bool swappedToPickBonus = false;
    bool showDummyProgressiveMeter = true;
    // The main result as it stood when the pick was entered.
    Maybe<host::StageResult> prevGameResults;
    // From the outro's start until the return win cycle it leads to has started: that return is the pick's, not the free
    // spins'.
    bool returningFromPick = false;
    // The act of the pick also triggers the free spins: its return goes on to them once it has rolled up.
    bool freeSpinsAfterPick = false;
};
PickFlags& PickFlagsOf(Game& game);

// "pickBonus": the board of hidden items. Kinds count from 1 to 3; items from 1.
struct PickBoard : Kind<PickBoard, State> {
    using Kind::Kind;

    HOOK(PrepareRendering, void());
    HOOK(Update, void());
    HOOK(Render, void());
    // Reveals the host's next item on the touched one; true after the last reveal.
    HOOK(MakePick, bool(int item));

    List<int> options;
    List<int> optionIndex;
    List<std::string> optionSprites;
    List<bool> optionUsed;
    List<std::string> optionMovie;
    List<bool> optionIsWin;
    List<int> numPicked{0, 0, 0};
    List<bool> winningSymbol{false, false, false};
    List<int> picked;
    int pickIndex = 1;
    List<Ref<UIButton>> buttons;
    int revealIndex = 0;
    Money win;
    double rollupClock = 0;
    // Where the frame's touch leads; none stays on the board.
    Maybe<std::string> NextState;
};

// "pickBonusRollup": the pick's win on the meters.
struct PickRollup : Kind<PickRollup, State> {
    using Kind::Kind;

    HOOK(Update, void());
    bool waitToStartRollup = false, startedRollup = false, Slammed = false;
    // The roll-up player has ended, or has nothing to roll up.
    bool rollupDone = false;
};

PickBoard& BoardOf(Game& game);

// `pickCompleted` of the act: set when the act enters the pick.
struct PickAct {
    bool pickCompleted = false;
};

// What the family adds to "returnFromBonus".
struct PickReturn : Extension<ReturnFromBonus> {
    // Every visible cell whose symbol has the attribute "Bonus", reel by reel and top to bottom, both from 0.
    HOOK(GetBonusSymbols, List<host::Cell>());
};

// The board's item positions: item `item` from 1, top left, before scaling.
Point ItemPosition(Game& game, int item);

}  // namespace rw::QIM245
