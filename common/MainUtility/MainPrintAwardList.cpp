// The stage's whole spin result on the console, at the start of every spin.
#include "common/MainUtility/MainPrintAwardList.h"

#include "common/Game.h"
#include "common/Library/Debug.h"
#include "common/StageUtility.h"

namespace rw {
namespace {

// An award without paylines still reports size 0 but gets no line list, while the involved cells
// are printed even when there are none.
void PrintAward(Game& game, const Award& award, const AwardListStyle& style) {
    game.Print("paylineSize: {}", award.paylines.size());
    if (!award.paylines.empty()) {
        std::string lines;
        for (const int line : award.paylines) lines += Cat(lines.empty() ? "" : ", ", line);
        game.Print("Paylines: {}", lines);
    }
    game.Print("Win: {}", award.win.ToText());
    if (style.printTypes && (award.type || style.typeWhenAbsent)) game.Print("Type: {}", award.type ? NumberText(*award.type) : "none");
    std::string cells;
    for (const host::Cell& cell : award.involved) cells += Cat(" (", cell.reel, ", ", cell.segment, ")");
    game.Print("Involved: {}", cells);
    game.Print("");
}

void PrintAwardList(StageUtility& self) {
    PrintAwardListWith(self.game, {});
}

void Load(Game& game) {
    // One function serves both stages.
    game.MainUtility->_printAwardList = PrintAwardList;
}

const Module module{"MainUtility/MainPrintAwardList", Load};

}  // namespace

void PrintAwardListWith(Game& game, const AwardListStyle& style) {
    const std::string_view stage = game.StageName();
    game.Print("==================");
    game.Print("GameResults[{}]:", stage);
    // A stage without a result prints only the heading and the closing rule; the lookup adds no
    // entry.
    if (const auto found = game.GameResults.find(stage); found != game.GameResults.end()) {
        const host::StageResult& result = found->second;
        game.Print("Win: {}", result.win.ToText());
        game.Print("-Acts:-");
        // The list counts from 1, so the loop includes the size itself, and the index doubles as
        // the act number printed.
        for (int index = 1; index <= result.acts.size(); ++index) {
            const Act& act = result.acts[index];
            game.Print("Act {} win: {}", index, act.win.ToText());
            std::string stops;
            for (const int stop : act.stops) stops += Cat(stop, " ");
            game.Print("Stops: {}", stops);
            // Skips only this act's awards: its win and stops are already printed, and the loop
            // goes on to the next act.
            if (style.obeySuppressFlag && game.Debug->Flags.SuppressPrintAwards) continue;
            game.Print("- Awards: {} -", act.awards.size());
            if (act.awards.empty()) game.Print("------------------");
            for (const Award& award : act.awards) PrintAward(game, award, style);
        }
    }
    game.Print("==================");
}

}  // namespace rw
