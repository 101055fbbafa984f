#pragma once

#include <optional>
#include <string>

#include "core/Functor.h"
#include "core/List.h"
#include "core/Maybe.h"
#include "core/Money.h"
#include "host/Results.h"
#include "host/Screen.h"

namespace rw {

struct GameStage;
struct State;
struct Surface;

// The developer menus and overlays that are showing.
struct DeveloperFlags {
    bool gaffes = false, shortcuts = false, replays = false, pays = false, stops = false, symbols = false, overlay = false;
    // The older development platform's help menu is drawn.
    bool helpMenu = false;
};

// One message line: its text, and its colour, or none for the area's own.
struct MessageLine {
    std::string text;
    host::Tint color;
};

// The three message areas of a stage, which the platform draws every frame, and the developer notices beside them.
struct Messages {
    MessageLine left, center, right;
    std::string assetMessage;
    double assetTimer = 0;
    // The forced outcome chosen in the developer tools.
    std::string CurrentGaffe;

    // "left", "center" or "right"; any other name is an Error.
    MessageLine& Area(std::string_view name) {
        if (name == "left") return left;
        if (name == "center") return center;
        if (name == "right") return right;
        Fail("there is no message area \"{}\"", name);
    }
};

// The symbols of the reel window [reel][segment], and per reel those just above its top row and below its bottom row.
struct VisibleSymbolGrid : Grid<int> {
    Grid<int> Above, Below;
};

// One visible cell. Layers keep fields of their own in `cell.Ext<T>()`.
struct SymbolCell : Extensible {
    int index = 0;
    // The symbol's short name: its resting image, and the prefix of its movies.
    std::string name;
    // The resting image is drawn.
    bool show = true;
    // Part of a winning award of the act; with a win animation prepared; of the award that the win cycle shows now.
    bool win = false, animatedWin = false, winningSymbol = false;
};

// A run of adjacent reels wholly covered by one symbol, which the stacks feature presents as one movie; or a run of one
// symbol down one reel.
struct SuperStack {
    int startReel = 1;
    // In reels.
    int width = 0;
    std::string symbolName;
    // A tall stack down one reel instead: its top segment, from 1, and its length in segments; 0 for a superstack.
    int startSegment = 0, length = 0;
};

// `newBet` of a stage: asks the host for a new spin and names the next state ("wait" while the answer is pending).
struct NewBet : Functor<NewBet, std::string()> {
    using Functor::Functor;

    // Resets the act indices and names "wait" or "spin"; the bonus new bet uses the same.
    HOOK(StartSpin, std::string());
    // Takes the stage's bet from the credits and clears the win meter; false, taking nothing, when the credits fall short.
    HOOK(TakeBet, bool());
    // A developer replay of a stored spin.
    HOOK(Replay, std::string());
    // The last act of the stage's previous result.
    Maybe<host::Act> PrevGameResults;
};

// The presentation of the spin in play in one stage, and the steps that carry it along: `game.MainUtility` and
// `game.BonusUtility`, the one in play being `game.Utility()`. The step slots are shared handles: the bonus record
// holds copies of some and the very same object of others.
struct StageUtility : Kind<StageUtility> {
    using Kind::Kind;

    // Meters in cents.
    Money credits, winMeter;
    // When the state last changed; bet changes and spinning reels set it too.
    double timer = 0;
    int CurrentAct = 1, CurrentAward = 1, CurrentLine = 1;
    bool allAwardsShown = false;
    bool returnFromBonus = false;
    // Set by finish act when another act of the same spin follows.
    bool isRespin = false;
    // The stage spins with the cascading spinner.
    bool tumbling = false;
    // The stage spins every cell as a reel of its own.
    bool independent = false;
    // The symbol whose win sound plays for the act.
    Maybe<int> highestWin;
    bool BetLevelChanged = false;
    bool justBootedUp = true;

    DeveloperFlags flags;
    Messages messages;
    // The developer shortcut row chosen this frame, or -1.
    int shortcutSelected = -1;
    bool coinIn = false, coinIsIn = false, coinJustPutIn = false, coinJustRemoved = false;
    double coinTimer = 0;

    // The bonus: free spins shown as awarded, its total win, and whether it was just retriggered.
    int totalFreeSpinsMeter = 0;
    Money totalBonusWin;
    bool justRetriggered = false;
    // A part of the bonus win that a later layer keeps apart from winMeter, credited after the bonus.
    Money extraWin;
    // The playing underscore loop, if any.
    host::Voice UnderscoreVoice;
    // The act's bonus is a bonus select or a pick bonus.
    bool bonusSelect = false, pickBonus = false;
    // The option, from 1, that the player touched in a bonus-choice transition; 0 while none has been made. The families
    // that offer such a choice set it.
    int pickChoice = 0;
    // Set by jackpot features while the stage presents a jackpot that was just paid.
    bool returnFromJackpot = false;

    // Empty until the stage's reels are known.
    VisibleSymbolGrid VisibleSymbols;
    // Cells whose symbol animates in place of its resting image.
    Grid<bool> AnimateMatrix;
    // The super stacks of the win being presented; absent where the layout enables none for the stage.
    Maybe<List<SuperStack>> stackMovies;
    // Reading builds it first when it is absent, with the read rule `BuildSymbolAttr`; an Error when even that leaves
    // none, as before the stage's visible symbols are known.
    Grid<SymbolCell>& SymbolAttr();
    // Whether there are attributes, built now where the visible symbols allow: before the stage's first spin there may be none.
    bool HasSymbolAttr();
    // What there is, built or not: the builder writes it here.
    Maybe<Grid<SymbolCell>> symbolAttr;
    // The same for the cells above and below each reel.
    Grid<SymbolCell> AboveSymbolAttr, BelowSymbolAttr;

    Ref<struct Spinner> ReelSpinner;

    // The steps of a spin.
    Ref<struct NewBet> newBet;
    Ref<struct ParseAwards> parseAwards;
    Ref<struct GoToWinCycle> GoToWinCycle;
    Ref<struct FinishAct> finishAct;
    Ref<struct DescribeAward> DescribeAward;
    Ref<struct PrepStage> PrepStage;
    Ref<struct CommonRender> CommonRender;
    Ref<struct DrawSymbols> DrawSymbols;
    HOOK(_printAwardList, void());
    HOOK(CreditsToZero, void());
    HOOK(CoinIn, void());
    HOOK(SetupCoinObject, void());
    // Given by the layers that have them.
    HOOK(StackCheck, int());
    HOOK(DrawAboveSymbols, void());
    HOOK(DrawSymbolOverLay, void());
    // The overlay sprite of a cell, if any.
    HOOK(DrawReelSymbolOverLay, std::optional<std::string>(int reel, int segment, int symbol));

    // What the host calls.
    HOOK(OnStageStart, void());
    HOOK(OnGameLaunch, void());
    // Family layers call the earlier handler without a level: that counts as a level other than 1.
    HOOK(OnBetLevelChange, void(std::optional<int> level));
    HOOK(OnBetMultiplierChange, void());
    HOOK(LYTOverride, void());
    HOOK(InitializeShaders, void());
    // The read rule of SymbolAttr.
    HOOK(BuildSymbolAttr, void());

    // These answer for the stage in play, whichever record they are reached through.
    // Null where a layer answers nothing before the host's first result.
    HOOK(GetCurrentAct, host::Act*());
    // What `GetCurrentAct` answers; an Error where it answers nothing.
    host::Act& ActInPlay();
    bool CheckFeature(std::string_view name) const;
    // Neither ways nor scatters pay: the host draws paylines.
    bool HasPaylines() const { return !CheckFeature("Ways") && !CheckFeature("Scatter"); }
    // The count that the bet message shows: the active paylines, unless a layer counts otherwise.
    HOOK(GetNumberOfLines, int());
    // The bet in cents that the stage's roll-ups, messages and checks measure against: the stage's own, unless a layer
    // bets otherwise in the bonus.
    HOOK(GetBet, Money());
    double GetBetMultiplier() const;
    int GetBetLevel() const;
    // target[reel][segment] := the symbol that the act shows there once stopped. The target has a list for every reel.
    void CopyReelPicture(Grid<int>& target, int act) const;
    // Sets every cell of the current stage's AnimateMatrix to its resting image ("Library/Helper").
    HOOK(ClearAnimateMatrix, void());

    // For older game modules: the common message setter and bet text, as they were when the message areas loaded.
    HOOK(SetMessage, void(std::string_view text, std::string_view area, const host::Tint& color));
    HOOK(formBetMessage, std::string());
};

// What the free games won so far: the bonus win meter less the main stage's win that it carried in, which it does not
// where the layout rolls that win up before the bonus.
Money WonInFreeGames(Game& game);

// The surface that plays the coin sounds and shows the coin prompts: the stage, or `Slot` where the stage's "CoinIn" sound
// has no length. SetupCoinObject chooses it at the first coin action or prompt, and it is kept.
Surface& CoinObject(Game& game);

}  // namespace rw
