// The family's anticipation: a run of the major symbol or of wilds along the middle row from reel 1 anticipates first; only
// when it finds nothing do the stepper's bonus-symbol and big-win rules decide.
#include "common/Game.h"
#include "common/Library/Events.h"
#include "common/Library/Spinner.h"
#include "common/Library/Stage.h"
#include "families/QIM246/QIM246.h"
#include "features/STEPPER/Stepper.h"

namespace rw::QIM246 {
namespace {

constexpr int MiddleRow = 2;
constexpr std::string_view ThresholdOffset = "SPINNER.ANTICIPATION.SYMBOL.THRESHOLD_OFFSET";

MiddleRun& RunOf(Game& game) {
    return game.IntelliSymbols->Ext<MiddleRun>();
}

int Digit(const List<std::string>& digits, int reel) {
    const std::string* const text = digits.Find(reel);
    return text && text->size() == 1 && (*text)[0] >= '0' && (*text)[0] <= '9' ? (*text)[0] - '0' : 0;
}

void ProcessByLines(IntelliSymbols& intelli, AnticipationHandler& record) {
    Game& game = intelli.game;
    MiddleRun& self = intelli.Ext<MiddleRun>();
    GameStage& stage = *game.Stage;
    const int offset = game.LYT.Int(ThresholdOffset, 1);
    const int symbol = record.Symbol();
    const int reels = record.ReelPicture.size();
    // remaining[r]: the most that reels r to the last can still bring.
    List<int> remaining = List<int>::Filled(reels + 1);
    for (int reel = reels; reel >= 1; --reel) remaining[reel] = remaining.ValueOr(reel + 1) + Digit(record.symbolByReel, reel);

    int run = 0;
    for (int reel = 1; reel <= reels; ++reel) {
        const int cell = record.ReelPicture[reel].ValueOr(MiddleRow, -1);
        const int type = cell >= 0 ? stage.GetBasicSymbolType(cell) : -1;
        if (type != symbol && type != Wild) break;
        ++run;
        if (reel < reels) {
            if (remaining[reel + 1] < record.threshold - run + offset) break;
            if (run >= record.threshold && Digit(record.symbolByReel, reel + 1) > 0) {
                record.antiTrigger.Grow(reel) = true;
                ++record.Ext<MiddleRunTriggers>().numLines;
            }
        }
        if (intelli.NumOfSymOnReel({cell}, symbol) <= 0) continue;
        record.smartSound.Grow(reel) = true;
        if (type == Major) {
            self.isMajor.Grow(reel) = true;
            self.hasMajor = true;
        }
    }
}

void ProcessBySymbol(IntelliSymbols& self, AnticipationHandler& record) {
    Game& game = self.game;
    MiddleRun& run = RunOf(game);
    const List<std::string> symbolByReel = record.symbolByReel;
    const int threshold = record.threshold;
    // The earlier rules may read with an offset of their own; the layout's is back for the next spin.
    const ScopedValue offset(game.LYT, ThresholdOffset, game.LYT.Find(ThresholdOffset));
    run.isMajor.clear();
    run.hasMajor = false;

    record.symbol = Major;
    record.Ext<MiddleRunTriggers>().numLines = 0;
    run.ProcessByLines(record);
    std::string& sound = game.StandardSpinner->Ext<StepperSpinner>().AnticipationSound;
    const bool smart = record.smartSound.Contains(true);
    if (smart) {
        game.Event->Trigger("AnticipationSymbol", run.hasMajor ? Major : Wild);
        bool majorBeforeLast = false;
        for (int reel = 1; reel < record.ReelPicture.size(); ++reel) majorBeforeLast = majorBeforeLast || run.isMajor.ValueOr(reel);
        sound = majorBeforeLast ? "Anticipation_HP1" : "Anticipation_WD1";
    } else {
        const int bonus = game.Stage->GetBonusSymbol();
        game.Event->Trigger("AnticipationSymbol", bonus);
        sound = "Anticipation";
        record.symbol = bonus;
        run.common_ProcessBySymbol(self, record);
    }
    record.symbolByReel = symbolByReel;
    record.threshold = threshold;
}

// The bonus symbol is counted over a reel as before; any other symbol in one cell, where a wild counts as it.
int NumOfSymOnReel(IntelliSymbols& self, const List<int>& symbols, int type) {
    GameStage& stage = *self.game.Stage;
    if (type == stage.GetBonusSymbol()) return RunOf(self.game).common_NumOfSymOnReel(self, symbols, type);
    int count = 0;
    for (const int symbol : symbols) {
        const int basic = symbol >= 0 ? stage.GetBasicSymbolType(symbol) : -1;
        if (basic == Wild || basic == type) count += stage.GetSymbolQuantity(symbol);
    }
    return count;
}

void Load(Game& game) {
    IntelliSymbols& intelli = *game.IntelliSymbols;
    MiddleRun& run = intelli.Ext<MiddleRun>();
    run.common_ProcessBySymbol = intelli.ProcessBySymbol.Get();
    run.common_NumOfSymOnReel = intelli.NumOfSymOnReel.Get();
    intelli.ProcessBySymbol = ProcessBySymbol;
    intelli.NumOfSymOnReel = NumOfSymOnReel;
    run.ProcessByLines = ProcessByLines;
}

const Module module{"Library/IntelliSymbols", Load};

}  // namespace
}  // namespace rw::QIM246
