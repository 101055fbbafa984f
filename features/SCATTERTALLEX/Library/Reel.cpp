// Scatter values in the spinning reels: each symbol pulled in brings its value, which moves down the window with it and is
// drawn over it wherever the reel drawer draws a scatter.
#include "common/Library/Reel.h"

#include "common/Library/AdvanceStrip.h"
#include "common/Library/Settings.h"
#include "common/Library/Symbol.h"
#include "common/StageUtility.h"
#include "features/SCATTERTALLEX/ScatterTallex.h"

namespace rw {
namespace {

// The value that the last pull brought, for the slam, whose earlier body keeps only the symbol.
struct PulledValue {
    std::string value;
};

// With the presentation component the value is the strip position's; otherwise every scatter of a reel carries the reel's value,
// and a reel without one spins symbol 0 in their place.
PulledSymbol PullValue(Previous<&Reel::PullNewSymbol> previous, Reel& self, SpinRecord& record) {
    PulledSymbol pulled = previous(self, record);
    Game& game = self.game;
    const List<int>& strip = record.advanceReelStrip;
    if (UsesPresentationComponent(game) && !strip.empty()) {
        const int entry = WrapPulledEntry(record, strip.size());
        const int symbol = strip[entry];
        pulled.symbol = record.replacementData ? self.ReplacementCheck(record, symbol) : symbol;
        const List<std::string>& values = record.Ext<ScatterTallexReel>().advanceWYSIWYG;
        pulled.value = values.Has(entry) ? values[entry] : "";
    } else if (game.Symbol->Attr(pulled.symbol, "Scatter")) {
        const ScatterTallexAct* fields = game.CurrentAct().FindExt<ScatterTallexAct>();
        const List<std::string>* wilds = fields && fields->wilds ? &*fields->wilds : nullptr;
        if (!wilds || !wilds->Has(record.reelIndex) || (*wilds)[record.reelIndex] == "0")
            pulled = PulledSymbol(0);
        else
            pulled.value = (*wilds)[record.reelIndex];
    } else {
        pulled.value.clear();
    }
    record.Ext<PulledValue>().value = pulled.value;
    return pulled;
}

// Always downward, whatever the reel's direction: the values keep to their symbols.
void ShiftWithValues(Reel& self, SpinRecord& record, Column& visible, Column& above, Column& below) {
    const PulledSymbol pulled = self.PullNewSymbol(record);
    ScatterValueTable& values = ValuesInUse(self.game);
    const int reel = record.reelIndex, rows = visible.size();
    if (rows == 0) return;
    for (int slot = below.size(); slot >= 2; --slot) below[slot] = below[slot - 1];
    if (!below.empty()) below[1] = visible[rows];
    values.BelowOf(reel) = values.At(reel, rows);
    for (int row = rows; row >= 2; --row) {
        visible[row] = visible[row - 1];
        values.Slot(reel, row) = values.At(reel, row - 1);
    }
    visible[1] = above.empty() ? pulled.symbol : above[above.size()];
    values.Slot(reel, 1) = above.empty() ? pulled.value : values.AboveOf(reel);
    for (int slot = above.size(); slot >= 2; --slot) above[slot] = above[slot - 1];
    if (!above.empty()) above[1] = pulled.symbol;
    values.AboveOf(reel) = pulled.value;
}

// The entering symbol goes into the last slot above the window, with its value, whichever way the reel turns.
void SlamIntoAbove(Previous<&ReelSlam::exec> previous, ReelSlam& self, SpinRecord& record, Column& visible, Column& above, Column& below) {
    if (record.slammed) return previous(self, record, visible, above, below);
    const bool intoBelow = record.direction != "Down" && !below.empty();
    const int leaving = intoBelow ? below[below.size()] : 0;
    previous(self, record, visible, above, below);
    if (intoBelow) {
        if (!above.empty()) above[above.size()] = below[below.size()];
        below[below.size()] = leaving;
    }
    ValuesInUse(self.game).AboveOf(record.reelIndex) = record.Ext<PulledValue>().value;
}

DrawnSymbol DrawValue(Previous<&Reel::DrawSymbol> previous, Reel& self, int symbol, int reel, int segment, double x, double y,
                      double symbolOffset, bool noClip) {
    const DrawnSymbol drawn = previous(self, symbol, reel, segment, x, y, symbolOffset, noClip);
    Game& game = self.game;
    if (!game.Symbol->Attr(symbol, "Scatter")) return drawn;
    ScatterValueTable& values = ValuesInUse(game);
    const std::string value = symbolOffset < 0 ? values.AboveOf(reel) : symbolOffset == 0 ? values.At(reel, segment) : values.BelowOf(reel);
    const Settings& settings = ActiveSettings(game);
    if (value.empty() || !settings.reel.Has(reel) || !settings.reel[reel].Has(segment)) return drawn;
    const bool onScatterNumber = symbolOffset == 0 || self.Ext<ScatterTallexReelValues>().edgeRowsOnScatterNumber;
    int layer = onScatterNumber && game.LYT.Has("LAYERS.ScatterNumber") ? game.Layer("ScatterNumber") : game.Layer("SymbolStatic");
    if (game.Symbol->Attr(VisibleSymbolAt(game, reel, segment), "Oversized")) layer = game.Layer("OversizedStatic");
    game.Symbol->Ext<ScatterTallexSymbol>().DrawScatterNumber(
        value, reel, settings.Cell(reel, 1).x + x, settings.Cell(reel, segment).y + y + symbolOffset * settings.symbolHeight, layer);
    return drawn;
}

void Load(Game& game) {
    Reel& reel = *game.Reel;
    reel.PullNewSymbol.Wrap(PullValue);
    reel.ShiftSymbolMatrix = ShiftWithValues;
    reel.Slam->exec.Wrap(SlamIntoAbove);
    reel.DrawSymbol.Wrap(DrawValue);
}

const Module module{"Library/Reel", Load};

}  // namespace
}  // namespace rw
