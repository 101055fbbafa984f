// The pack's configuration and the rules that each reel's stop applies.
#include "features/STACKANTICIPATION/StackAnticipation.h"

#include "common/Game.h"
#include "common/Library/Layout.h"
#include "common/Library/Stage.h"
#include "common/Library/Symbol.h"
#include "common/StageUtility.h"

namespace rw {

// Reads the layout's stack-anticipation settings and answers, for a stopped reel, whether it holds
// a stack, and which speed, sound and movie an anticipation gets. State sits on three owners: the
// settings on the game, the majors and stack lengths on its anticipation handler, the running
// count on the standard spinner. `LoadStackAnticipation` has to fill the settings before the other
// functions read them. `CheckRunningStack` adds to its count for a stacked reel, so it needs one
// call per stop, in reel order.
int StackAnticipation::Threshold() const {
    const std::optional<double> threshold = config.FindNumber("THRESHOLD");
    if (!threshold) Fail("GAME_FEATURE.STACK_ANTICIPATION_CONFIG has no THRESHOLD");
    // A stack length: the reel spinner counts up from it to the reel count, so one far below would hold the spin start.
    if (!(*threshold >= 0 && *threshold < 1 << 24))
        Fail("GAME_FEATURE.STACK_ANTICIPATION_CONFIG THRESHOLD is {}, which is no stack length", *threshold);
    // The negated range check also turns away NaN, for which both comparisons are false; a
    // fraction passes it and is cut here, so 2.7 becomes 2.
    return static_cast<int>(*threshold);
}

List<int> StackAnticipation::Symbols() const {
    List<int> symbols;
    const Tree& listed = config.At("ANTICIPATION_SYMBOLS");
    if (listed.IsNumber()) symbols.push_back(listed.Int());
    if (listed.IsTable())
        for (const Tree& symbol : listed.Items()) symbols.push_back(symbol.Int());
    return symbols;
}

std::optional<double> StackAnticipation::Speed(int length) const {
    // Length 3 reads STACK_LENGTH_SPEEDS.LENGTH3; a length without an entry gives none and does
    // not fall back to ANTICIPATION_SPEED.
    if (Flag("SPEED_BY_STACK_LENGTH")) return config.FindNumber(Cat("STACK_LENGTH_SPEEDS.LENGTH", length));
    return config.FindNumber("ANTICIPATION_SPEED");
}

double AnticipationSpeed(Game& game, int length) {
    // `value_or` has its argument evaluated first, so the anticipation record is required even
    // where the layout supplies the speed.
    return StackAnticipationOf(game).Speed(length).value_or(Require(game.AnticipationHandler.get(), "the anticipation record").speed);
}

StackAnticipation& StackAnticipationOf(Game& game) {
    return game.Ext<StackAnticipation>();
}

void LoadStackAnticipation(Game& game) {
    StackAnticipationOf(game).config = ConvertTableTypes(TagAsTable(game, "GAME_FEATURE.STACK_ANTICIPATION_CONFIG"));
}

bool CheckStageEnabled(Game& game) {
    const StackAnticipation& feature = StackAnticipationOf(game);
    return (game.StageName() == "Bonus" && feature.Flag("BONUS")) || (game.StageName() == "Main" && feature.Flag("MAIN"));
}

bool IsStack(Game& game, int reel) {
    const List<int>& cells = game.Utility().VisibleSymbols[reel];
    if (cells.empty()) return false;
    const List<int>& majors = StackRecordOf(game).symbols;
    // An empty list of majors lets any symbol form a stack. With majors 3 and 4, a reel of 4, 4, 4
    // passes and one of 4, 4, 9 fails in the loop below, even if 9 is a wild.
    if (!majors.empty() && !majors.IndexOf(cells[1])) return false;
    for (const int symbol : cells)
        if (symbol != cells[1]) return false;
    return true;
}

void CheckRunningStack(Game& game, int reel) {
    RunningStack& running = RunningStackOf(game);
    if (!IsStack(game, reel)) {
        running.runningStack = 0;
        return;
    }
    const int top = game.Utility().VisibleSymbols[reel][1];
    // A new symbol restarts the count, and the increment below makes this reel its first: two
    // reels full of 3 and then one full of 4 count 1, 2, 1.
    if (top != running.runningStackSymbol) {
        running.runningStackSymbol = top;
        running.runningStack = 0;
    }
    ++running.runningStack;
    // Only while an anticipation can still follow.
    const int toStop = game.SpinnerState.size() - reel;
    // With five reels and a threshold of 3, a first stack on reel 1 gives 1 + 4 and sounds, while
    // a first one on reel 4 gives 1 + 1 and stays silent.
    if (running.runningStack + toStop > StackAnticipationOf(game).Threshold())
        game.Stage->PlaySound(Cat("SmartSound", running.runningStack));
}

bool isWinningSymbolType(Game& game, int reel) {
    const int top = game.Utility().VisibleSymbols[reel][1];
    const List<Award>& awards = game.CurrentAct().awards;
    for (const Award& award : awards)
        if (award.type == top) return true;
    return game.Symbol->Attr(top, "Wild") && !awards.empty();
}

bool CheckSpinSpeed(Game& game, int reel) {
    const Ref<SpinRecord> record = game.SpinnerState.ValueOr(reel);
    const List<int>& lengths = StackRecordOf(game).StackLength;
    if (!record || !lengths.Has(reel - 1)) return false;
    // The doubles are compared exactly, so a speed that differs by a rounding step from what
    // `AnticipationSpeed` returns does not count.
    return record->speed == AnticipationSpeed(game, lengths[reel - 1]);
}

namespace {

// The major part of an anticipation's names: the symbol on the top cell of the reel before the stopped one.
std::string MajorName(Game& game, int reel) {
    const List<int>* const cells = game.Utility().VisibleSymbols.Find(reel - 1);
    return cells && !cells->empty() ? game.Stage->GetSymbolName((*cells)[1]) : "";
}

}  // namespace

std::string StackAnticipationSound(Game& game, int reel) {
    const StackAnticipation& feature = StackAnticipationOf(game);
    std::string name(feature.config.Text("ASSET_BASE", ""));
    if (feature.Flag("SOUND.PER_MAJOR")) name += MajorName(game, reel);
    // The anticipating reel is the next one, hence the + 1: base "Anti", major "M1", reel 2 and
    // length 2 with all three flags set give "AntiM132".
    if (feature.Flag("SOUND.PER_REEL")) name += std::to_string(reel + 1);
    if (feature.Flag("SOUND.PER_COUNT")) name += std::to_string(StackRecordOf(game).StackLength.ValueOr(reel));
    return name;
}

std::string StackAnticipationMovie(Game& game, int reel) {
    const StackAnticipation& feature = StackAnticipationOf(game);
    std::string name(feature.config.Text("ASSET_BASE", ""));
    if (feature.Flag("MOVIE.PER_MAJOR")) name += MajorName(game, reel);
    if (feature.Flag("MOVIE.PER_REEL")) name += std::to_string(reel + 1);
    return name;
}

void GetStackAnticipationAssets(Game& game, int reel) {
    AnticipationHandler& record = *game.AnticipationHandler;
    record.antiMovie.Grow(reel) = true;
    // The anticipation has moved on, so the flag of the reel before goes off; the null test covers
    // reel 1, which has none before it.
    if (bool* const before = record.antiMovie.Find(reel - 1)) *before = false;
    const std::string movie = StackAnticipationMovie(game, reel);
    if (StackAnticipationOf(game).Flag("HAS_INTRO_ASSET")) game.Stage->RewindMovie(Cat(movie, "Intro"));
    game.Stage->PlaySound(StackAnticipationSound(game, reel));
    game.Stage->RewindMovie(movie);
}

StackAnticipationRecord& StackRecordOf(Game& game) {
    return Require(game.AnticipationHandler.get(), "the anticipation record").Ext<StackAnticipationRecord>();
}

RunningStack& RunningStackOf(Game& game) {
    return game.StandardSpinner->Ext<RunningStack>();
}

}  // namespace rw
