// The stepper's second anticipation rule: big-win and jackpot symbols that can still complete an active payline. Only a
// middle reel can make the next one anticipate, and the anticipation's sound and movie are named after what builds up.
#include "common/Library/Settings.h"
#include "common/Library/Spinner.h"
#include "common/Library/Stage.h"
#include "features/STEPPER/Stepper.h"

namespace rw {

namespace {

// Adds a pass for big-win and jackpot symbols after the earlier symbol rule has run on the same
// record. The pass walks the reels from left to right, collects the rows where such symbols stand,
// tests them against the active paylines and marks the reels that keep a win possible. Its steps
// call each other through slots that Load fills. They share the found flags on the rule and the
// marks on the record, so the flags are reset before each reel is searched.
StepperIntelliSymbols& Rule(Game& game) {
    return game.IntelliSymbols->Ext<StepperIntelliSymbols>();
}

StepperAnticipation& Marks(AnticipationHandler& record) {
    return record.Ext<StepperAnticipation>();
}

std::string Attribute(Game& game, std::string_view key) {
    return std::string(game.LYT.Text(Cat("FEATURE.STEPPER_CONFIG.", key), ""));
}

void ProcessBySymbol(Previous<&IntelliSymbols::ProcessBySymbol> previous, IntelliSymbols& self, AnticipationHandler& record) {
    StepperAnticipation& marks = Marks(record);
    marks.bonusSmart.clear();
    previous(self, record);
    // Copied before the next call because ProcessSegments writes to the same smartSound, after
    // which the two rules' marks could not be told apart.
    for (int reel = 1; reel <= record.smartSound.size(); ++reel) marks.bonusSmart.Grow(reel) = record.smartSound[reel];
    Rule(self.game).ProcessMajorAndJackpot(record);
}

void ProcessMajorAndJackpot(IntelliSymbols& self, AnticipationHandler& record) {
    Game& game = self.game;
    StepperIntelliSymbols& rule = Rule(game);
    StepperAnticipation& marks = Marks(record);
    marks.wildSmart.clear();
    marks.majorSmart.clear();
    Possibilities possible;
    const int topLeft = record.ReelPicture.Has(1) ? record.ReelPicture[1].ValueOr(1, -1) : -1;
    // With a symbol rather than a blank at the top left, a reel can hold symbols in rows 1 and 3
    // at once, so row 3 needs a bunch of its own.
    const bool second = !game.Stage->CheckSymbolAttr(topLeft, "Blank");
    const int reels = ActiveSettings(game).reel.size();
    for (int last = 1; last <= record.symbolByReel.size(); ++last) {
        SegmentFinding finding;
        if (second) finding.bunch.second.emplace();
        for (int reel = 1; reel <= last; ++reel) {
            rule.majorFound = rule.wildFound = rule.bonusFound = false;
            finding = rule.FindSegments(record, reel, finding.firstSymbol, finding.bunch);
            // Nothing in this pass sets smart back to true, and possible outlives the loop over
            // last, so one failing reel rules out the longer runs too.
            if (possible.smart && rule.EvaluateSmartBunches(finding.bunch))
                possible = rule.ProcessSegments(record, reel, possible);
            else
                possible = {false, false, false};
        }
        // With three reels only last = 2 gets past this test: one reel is too few, and after the
        // final reel there is none left to anticipate.
        if (!possible.smart || last <= 1 || last >= reels || !finding.firstSymbol) continue;
        if (marks.bonusSmart.ValueOr(2) && marks.majorSmart.contains(2)) continue;
        record.antiTrigger.Grow(last) = true;
        std::string name = game.Stage->GetSymbolName(*finding.firstSymbol);
        if (!game.LYT.IsSet("FEATURE.STEPPER_CONFIG.INDIVIDUAL_SYMBOL_ANTICIPATION"))
            name = possible.jackpot || possible.bonus ? "WD1" : "HP1";
        game.Event->Trigger("SetAnticipationSound", Cat("Anticipation_", name));
        game.Event->Trigger("SetAnticipationMovie", Cat("Anticipation_", name));
    }
}

// Takes the bunch by value and returns an extended copy, so the rows of one run build up reel by
// reel. A symbol with both attributes counts as a big win, because that test comes first.
SegmentFinding FindSegments(IntelliSymbols& self, AnticipationHandler& record, int reel, std::optional<int> firstSymbol, SmartBunch bunch) {
    Game& game = self.game;
    StepperIntelliSymbols& rule = Rule(game);
    GameStage& stage = *game.Stage;
    const std::string big = Attribute(game, "BIG_WIN_ATTR"), jackpot = Attribute(game, "JACKPOT_WIN_ATTR");
    const bool middleOnly = stage.GetActivePaylines() == 1;
    const int rows = stage.GetSegmentCount(reel);
    for (int row = middleOnly ? 2 : 1; row <= (middleOnly ? 2 : rows); ++row) {
        const int symbol = record.ReelPicture[reel][row];
        if (stage.CheckSymbolAttr(symbol, big))
            rule.majorFound = true;
        else if (stage.CheckSymbolAttr(symbol, jackpot))
            rule.wildFound = true;
        else
            continue;
        rule.AddToSmartBunch(bunch, reel, row);
        if (!firstSymbol) firstSymbol = symbol;
    }
    return {firstSymbol, std::move(bunch)};
}

// Bunches hold one zero-based row per reel. With a second bunch, symbols in rows 1 and 3 are
// stored as 0 in the first and 2 in the second; without it, row 3 goes into the first bunch as 2.
void AddToSmartBunch(IntelliSymbols&, SmartBunch& bunch, int reel, int row) {
    if (bunch.second && row == 3)
        (*bunch.second)[reel] = 2;
    else
        bunch.first[reel] = row - 1;
}

bool EvaluateSmartBunches(IntelliSymbols& self, const SmartBunch& bunch) {
    GameStage& stage = *self.game.Stage;
    const List<List<int>> paylines = stage.GetPaylines();
    const int active = stage.GetActivePaylines();
    return PaylineActive(paylines, bunch.first, active) || (bunch.second && PaylineActive(paylines, *bunch.second, active));
}

// A jackpot symbol is marked in wildSmart only while a jackpot is still possible. If reel 1 shows
// a big-win symbol, jackpot turns false, so a jackpot symbol on reel 2 is marked in majorSmart and
// the shared anticipation name becomes HP1.
Possibilities ProcessSegments(IntelliSymbols& self, AnticipationHandler& record, int reel, Possibilities possible) {
    const StepperIntelliSymbols& rule = Rule(self.game);
    StepperAnticipation& marks = Marks(record);
    if (rule.wildFound && possible.jackpot) {
        record.smartSound.Grow(reel) = true;
        marks.wildSmart[reel] = true;
    } else if (rule.wildFound || rule.majorFound) {
        record.smartSound.Grow(reel) = true;
        marks.majorSmart[reel] = true;
        possible.jackpot = possible.bonus = false;
    } else if (rule.bonusFound) {
        possible.jackpot = false;
    } else {
        possible = {false, false, false};
    }
    return possible;
}

void Load(Game& game) {
    IntelliSymbols& symbols = *game.IntelliSymbols;
    symbols.ProcessBySymbol.Wrap(ProcessBySymbol);
    StepperIntelliSymbols& rule = Rule(game);
    rule.ProcessMajorAndJackpot = ProcessMajorAndJackpot;
    rule.FindSegments = FindSegments;
    rule.AddToSmartBunch = AddToSmartBunch;
    rule.EvaluateSmartBunches = EvaluateSmartBunches;
    rule.ProcessSegments = ProcessSegments;
}

const Module module{"Library/IntelliSymbols", Load};

}  // namespace
}  // namespace rw
