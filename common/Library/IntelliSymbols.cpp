// Which reels anticipate and which play a smart sound, decided from the act's final picture before the reels stop.
#include "common/Library/AnticipationRun.h"
#include "common/Library/Settings.h"
#include "common/Library/Spinner.h"
#include "common/Library/Stage.h"

namespace rw {
namespace {

int Digit(std::string_view text) {
    return text.size() == 1 && text[0] >= '0' && text[0] <= '9' ? text[0] - '0' : 0;
}

}  // namespace

// A reel anticipates once the reels before it reached the threshold, while the reels after it can still bring the
// total to threshold + offset, and only when it can show the symbol; a landed symbol sounds while the total is reachable.
namespace {

void AnticipateRun(Game& game, AnticipationHandler& record, const List<int>& counts, bool fromFirstReel) {
    const int offset = game.LYT.Int("SPINNER.ANTICIPATION.SYMBOL.THRESHOLD_OFFSET", 1);
    const std::string type = LayoutScenes(game).GetSceneString("SPINNER.ANTICIPATION.SYMBOL", "TYPE");
    const int reels = record.symbolByReel.size();

    // remaining[r]: the most that reels r to the last can still bring.
    List<int> remaining = List<int>::Filled(reels + 1);
    for (int reel = reels; reel >= 1; --reel) remaining[reel] = remaining.ValueOr(reel + 1) + Digit(record.symbolByReel[reel]);

    int running = 0;
    bool possible = true;
    for (int reel = 1; reel <= reels; ++reel) {
        const int count = counts[reel];
        if (type == "SYMBOL")
            running += count;
        else if (type == "REEL" && count > 0)
            ++running;

        if (reel < reels) {
            if (fromFirstReel ? running != reel : remaining[reel + 1] < record.threshold - running + offset) possible = false;
            if (running >= record.threshold && possible && Digit(record.symbolByReel[reel + 1]) > 0) record.antiTrigger.Grow(reel) = true;
        }
        if (possible && count > 0) record.smartSound.Grow(reel) = true;
    }
}

}  // namespace

void AnticipateByCounts(Game& game, AnticipationHandler& record, const List<int>& counts) {
    AnticipateRun(game, record, counts, false);
}

void AnticipateFromFirstReel(Game& game, AnticipationHandler& record, const List<int>& counts) {
    AnticipateRun(game, record, counts, true);
}

namespace {

int NumOfSymOnReel(IntelliSymbols& self, const List<int>& symbols, int type) {
    GameStage& stage = *self.game.Stage;
    int count = 0;
    for (const int symbol : symbols)
        if (symbol >= 0 && stage.GetBasicSymbolType(symbol) == type) count += stage.GetSymbolQuantity(symbol);
    return count;
}

int CountOnReel(IntelliSymbols& self, const AnticipationHandler& record, int reel, int type) {
    const List<int>* const picture = record.ReelPicture.Find(reel);
    return picture ? self.NumOfSymOnReel(*picture, type) : 0;
}

}  // namespace

List<int> AnticipationCounts(IntelliSymbols& self, const AnticipationHandler& record) {
    List<int> counts;
    for (int reel = 1; reel <= record.symbolByReel.size(); ++reel) counts.push_back(CountOnReel(self, record, reel, record.Symbol()));
    return counts;
}

namespace {

void ProcessBySymbol(IntelliSymbols& self, AnticipationHandler& record) {
    AnticipateByCounts(self.game, record, AnticipationCounts(self, record));
}

// Stacked anticipation: reels from reel 1 on, each full of the same listed symbol.
void ProcessByStack(IntelliSymbols& self, AnticipationHandler& record) {
    if (record.ReelPicture.empty()) return;
    const int height = record.ReelPicture[1].size();
    std::optional<int> stack;
    for (const int type : record.Symbols())
        if (CountOnReel(self, record, 1, type) == height) stack = type;
    if (!stack) return;

    int run = 1;
    for (int reel = 2; reel <= record.ReelPicture.size(); ++reel) {
        if (CountOnReel(self, record, reel, *stack) != record.ReelPicture[reel].size()) break;
        if (++run > record.threshold) record.antiTrigger.Grow(reel) = true;
    }
}

bool MayMark(IntelliSymbols&, AnticipationHandler&, int) {
    return true;
}

// A cell with target symbols is smart while the cells from it on could still bring the symbols seen so far up to the
// threshold; remaining counts the cell itself, and no offset applies.
void ProcessByIndependentSymbol(IntelliSymbols& self, AnticipationHandler& record) {
    const int count = record.symbolByReel.size();
    List<int> remaining = List<int>::Filled(count + 1);
    for (int k = count; k >= 1; --k) remaining[k] = remaining.ValueOr(k + 1) + Digit(record.symbolByReel[k]);
    IndependentIntelliSymbols& marks = self.Ext<IndependentIntelliSymbols>();
    int seen = 0;
    for (int k = 1; k <= count; ++k) {
        const int found = CountOnReel(self, record, k, record.Symbol());
        if (found > 0 && seen + remaining[k] >= record.threshold && marks.MayMark(record, k)) record.smartSound.Grow(k) = true;
        seen += found;
    }
}

void Load(Game& game) {
    game.IntelliSymbols = game.Make<IntelliSymbols>();
    IntelliSymbols& intelli = *game.IntelliSymbols;
    intelli.ProcessBySymbol = ProcessBySymbol;
    intelli.ProcessByStack = ProcessByStack;
    intelli.NumOfSymOnReel = NumOfSymOnReel;
}

const Module module{"Library/IntelliSymbols", Load};

}  // namespace

void GiveIndependentRule(IntelliSymbols& intelli) {
    IndependentIntelliSymbols& marks = intelli.Ext<IndependentIntelliSymbols>();
    marks.ProcessByIndependentSymbol = ProcessByIndependentSymbol;
    marks.MayMark = MayMark;
}

}  // namespace rw
