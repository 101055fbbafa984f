// What the scatter-tallex modules share: the table of values on and around the reels, the layout's switches and the act's
// strip values.
#include "features/SCATTERTALLEX/ScatterTallex.h"

#include "common/StageUtility.h"
#include "core/Error.h"

namespace rw {

namespace {

// Static, so that At can return a reference to it that outlives the call.
const std::string& Blank() {
    static const std::string blank;
    return blank;
}

// Indexes start at 1, and index must be at least that. A list of 2 asked for 5 gets three blanks,
// then returns the fifth.
std::string& Grow(List<std::string>& list, int index) {
    while (list.size() < index) list.push_back("");
    return list[index];
}

}  // namespace

// Reading never grows the table, unlike Slot; a missing reel or row reads as blank.
const std::string& ScatterValueTable::At(int reel, int row) const {
    if (!rows.Has(reel) || !rows[reel].Has(row)) return Blank();
    return rows[reel][row];
}

// On an empty table Slot(3, 2) makes three reels and gives only the third its two rows.
std::string& ScatterValueTable::Slot(int reel, int row) {
    while (rows.size() < reel) rows.push_back({});
    return Grow(rows[reel], row);
}

std::string& ScatterValueTable::AboveOf(int reel) {
    return Grow(Above, reel);
}

std::string& ScatterValueTable::BelowOf(int reel) {
    return Grow(Below, reel);
}

// Replaces the whole table, so the values held before are lost.
void ScatterValueTable::Fill(int reels, int rowsPerReel) {
    rows.clear();
    for (int reel = 1; reel <= reels; ++reel) rows.push_back(List<std::string>::Filled(rowsPerReel));
    Above = List<std::string>::Filled(reels);
    Below = List<std::string>::Filled(reels);
}

void ScatterValueTable::Clear(int reels) {
    rows = Grid<std::string>::Filled(reels);
    Above = List<std::string>::Filled(reels);
    Below = List<std::string>::Filled(reels);
}

int VisibleSymbolAt(Game& game, int reel, int segment) {
    const VisibleSymbolGrid& visible = game.Utility().VisibleSymbols;
    return visible.Has(reel) && visible[reel].Has(segment) ? visible[reel][segment] : -1;
}

// The result is a reference, so the fallback table is static. Callers can read switches from it
// without a check, and an entry that is not a table counts as none.
const Tree& ScatterTallexConfig(Game& game) {
    static const Tree none = Tree::Table("SCATTERTALLEX_CONFIG");
    const Tree& config = game.LYT.Find("FEATURE.SCATTERTALLEX_CONFIG");
    return config.IsTable() ? config : none;
}

bool UsesPresentationComponent(Game& game) {
    return ScatterTallexConfig(game).IsTrue("PRESENTATION_COMPONENT");
}

// The choice is made anew on each call, from the stage in play and the layout's switch. Readers
// and writers must both come through here to meet in the same table.
ScatterValueTable& ValuesInUse(Game& game) {
    ScatterTallexStage& stage = game.Utility().Ext<ScatterTallexStage>();
    return UsesPresentationComponent(game) ? stage.VisibleWYSIWYG : stage.scatterValues;
}

// The result refers into the act and must not outlive it. Callers check UsesPresentationComponent
// first, since an act without the data fails here.
const List<List<std::string>>& StripValues(const host::Act& act) {
    const ScatterTallexAct* fields = act.FindExt<ScatterTallexAct>();
    if (!fields || !fields->WYSIWYGData) Fail("the act has no WYSIWYGData, which the scatter values' presentation component needs");
    return *fields->WYSIWYGData;
}

}  // namespace rw
