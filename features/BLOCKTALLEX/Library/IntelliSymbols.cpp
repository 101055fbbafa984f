// Anticipation and landing sounds by runs of major stacks towards a block: a reel anticipates once enough adjacent reels are
// stacks of one major symbol, while enough trigger reels remain for a block. The bonus stage has neither.
#include "common/Library/Spinner.h"
#include "common/Library/Stage.h"
#include "common/Library/Symbol.h"
#include "common/StageUtility.h"
#include "features/BLOCKTALLEX/BlockTallex.h"

namespace rw {
namespace {

// The reels are walked from left to right with a running count of adjacent stacks of one major
// symbol, which is weighed against the handler's threshold and the trigger reels still to come.
// The results go into the handler's anticipation and sound flags, and the run lengths into its
// extension. Load puts this in place of the processing by symbol, and adds the two reel tests that
// read the current act's pictures.
int Digit(const std::string& text) {
    return text.empty() ? 0 : std::atoi(text.c_str());
}

void ProcessByMajorStacks(IntelliSymbols& self, AnticipationHandler& anti) {
    Game& game = self.game;
    if (game.InBonus()) return;
    std::map<int, int>& counts = anti.Ext<BlockSmartCounts>().counts;
    // Run lengths of an earlier spin must not survive, as only reels that get a sound are written
    // below.
    counts.clear();
    const double offset = game.LYT.Number("SPINNER.ANTICIPATION.SYMBOL.THRESHOLD_OFFSET", 1);
    const int reels = anti.symbolByReel.size();
    List<int> remaining = List<int>::Filled(reels + 1);
    // Each entry sums the trigger digits from its reel to the last: digits 1, 0, 1 give 2, 1, 1.
    // Empty text counts as zero.
    for (int reel = reels; reel >= 1; --reel) remaining[reel] = Digit(anti.symbolByReel[reel]) + (reel < reels ? remaining[reel + 1] : 0);
    CheckReelTable& table = CheckReel(game);
    const int stops = game.CurrentAct().stops.size();
    int running = 0;
    bool possible = true;
    for (int reel = 1; reel <= reels; ++reel) {
        // Two reels of one symbol and a third stacked with another give 1, 2, 1; a reel without a
        // stack resets the run to 0.
        if (table.CheckReel(reel))
            running = reel == 1 || table.CheckTwoReels(reel, reel - 1) ? running + 1 : 1;
        else
            running = 0;
        if (reel < reels) {
            // With threshold 3, a run of 1 and offset 1, at least 3 must remain. Once false,
            // possible stays false for the later reels.
            if (remaining[reel + 1] < anti.threshold - running + offset) possible = false;
            if (possible && running >= anti.threshold && Digit(anti.symbolByReel[reel + 1]) > 0 && reel < stops &&
                anti.antiTrigger.Has(reel))
                anti.antiTrigger[reel] = true;
        }
        if (possible && running > 0 && anti.smartSound.Has(reel)) {
            anti.smartSound[reel] = true;
            counts[reel] = running;
        }
    }
}

int TopOf(Game& game, int reel, int row) {
    return game.Stage->GetReelPicture(game.Utility().CurrentAct, reel, row);
}

bool CheckReel(IntelliSymbols& self, int reel) {
    Game& game = self.game;
    const int top = TopOf(game, reel, 1);
    // A stack means that the top three rows show the same major symbol.
    return game.Symbol->Attr(top, "Major") && TopOf(game, reel, 2) == top && TopOf(game, reel, 3) == top;
}

bool CheckTwoReels(IntelliSymbols& self, int reel1, int reel2) {
    BlockIntelliSymbols& twins = self.Ext<BlockIntelliSymbols>();
    return twins.CheckReel(reel1) && twins.CheckReel(reel2) && TopOf(self.game, reel1, 1) == TopOf(self.game, reel2, 1);
}

void Load(Game& game) {
    IntelliSymbols& intelli = *game.IntelliSymbols;
    intelli.ProcessBySymbol = ProcessByMajorStacks;
    BlockIntelliSymbols& twins = intelli.Ext<BlockIntelliSymbols>();
    twins.CheckReel = CheckReel;
    twins.CheckTwoReels = CheckTwoReels;
}

const Module module{"Library/IntelliSymbols", Load};

}  // namespace
}  // namespace rw
