// As the reels start, the wilds that will land become the multiplier wilds of the act's values, and the other wilds on the
// strips become multiplier wilds of the configured group.
#include "common/Game.h"
#include "common/Library/Spinner.h"
#include "common/Library/Stage.h"
#include "common/StageUtility.h"
#include "features/WILDMULTIPLIERS/WildMultipliers.h"

namespace rw {
namespace {

constexpr int Wild = 0;
constexpr std::string_view Id = "WILDMULTIPLIERS.ReelSpinner.Start";

// GROUP; else the group of the player's bonus choice; else the first three multiplier wilds.
List<int> Group(Game& game, const Tree& config) {
    const Tree* chosen = &config.At("GROUP");
    const int choice = game.MainUtility->pickChoice;
    if (chosen->IsAbsent() && choice > 0) chosen = &config.At(Cat("GROUP_", choice));
    if (chosen->IsAbsent()) return {1, 2, 3};
    List<int> group;
    for (const Tree& position : chosen->Items()) group.push_back(position.Int());
    return group;
}

void SwapWilds(List<int>& strip, int symbol) {
    for (int& entry : strip)
        if (entry == Wild) entry = symbol;
}

// A progressive symbol that the spin's set-up placed over a landing wild gives the cell back, once its jackpot has been
// shown, with the symbol that the wild became.
void SwapUnderProgressive(Game& game, int reel, int row, int symbol) {
    for (Game::ReplacedSymbol& cell : game.ProgressiveReplacedSymbols)
        if (cell.reel == reel && cell.segment == row && cell.SymbolID == Wild) cell.SymbolID = symbol;
}

// Each landing wild takes the next value; the first that lands on a reel gives every wild of its strip its symbol, so the
// further ones on that reel use up values that nothing shows.
void SwapLandingWilds(Game& game, const Tree& config, const List<int>& values) {
    GameStage& stage = *game.Stage;
    int counter = 0;
    for (int reel = 1; reel <= game.SpinnerState.size(); ++reel) {
        std::optional<int> shown;
        for (int row = 1; row <= stage.GetSegmentCount(reel); ++row) {
            if (stage.GetReelPicture(1, reel, row) != Wild) continue;
            if (!values.Has(++counter)) counter = 1;
            const int symbol = SymbolOfValue(config, values[counter]);
            SwapWilds(game.SpinnerState[reel]->advanceReelStrip, symbol);
            if (!shown) shown = symbol;
            SwapUnderProgressive(game, reel, row, *shown);
        }
    }
}

// The group position of the wild that spins by on a reel: by the reel's replacement for the starting region, or at random.
// A reel without replacement data for that region takes its chance like the others.
int PassingPosition(Game& game, const SpinRecord& record, int groupSize, int region, bool byReplacement) {
    if (byReplacement && record.replacementData)
        if (const auto found = record.replacementData->find(region); found != record.replacementData->end())
            return Modulo(found->second - 1, groupSize) + 1;
    return game.Random(1, groupSize);
}

int PassingSymbol(Game& game, const SpinRecord& record, const List<int>& group, const List<Tree>& symbols, int region, bool byReplacement) {
    const int entry = group[PassingPosition(game, record, group.size(), region, byReplacement)];
    return symbols.Has(entry) ? symbols[entry].Int() : Wild;
}

// The earlier start's records first, through the functor this one extends.
void SpinnerStart(StandardStart& self) {
    self.Parent(Id).SpinnerStart.Get()(self);
    Game& game = self.game;
    const int region = game.Stage->GetStartingRegionIndex();
    const Tree& config = StageMultiplierConfig(game);
    if (MultipliersEnabled(game)) {
        const List<int> group = Group(game, config);
        if (const List<int>* values = MultiplierValues(game); values && !values->empty()) SwapLandingWilds(game, config, *values);
        if (!group.empty())
            for (const Ref<SpinRecord>& record : game.SpinnerState)
                for (int& entry : record->advanceReelStrip)
                    if (entry == Wild)
                        entry =
                            PassingSymbol(game, *record, group, config.Items("SYMBOL_NUMBERS"), region, config.IsTrue("USES_REPLACEMENT"));
    }
    game.Ext<WildMultipliers>().WildCounter = 1;
}

void Load(Game& game) {
    StandardSpinner& spinner = *game.StandardSpinner;
    spinner.Start = extendWithId(spinner.Start, Id);
    spinner.start().SpinnerStart = SpinnerStart;
}

const Module module{"ReelSpinner", Load};

}  // namespace
}  // namespace rw
