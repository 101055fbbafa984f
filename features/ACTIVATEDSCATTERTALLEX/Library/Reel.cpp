// The reel drawer puts scatters above the other symbols and a value on every value symbol; a reel pulls its advance strip
// round and round, as the host gave it.
#include "common/Library/Reel.h"

#include "common/Library/AdvanceStrip.h"
#include "common/Library/Settings.h"
#include "common/Library/Symbol.h"
#include "features/ACTIVATEDSCATTERTALLEX/ActivatedScatterTallex.h"

namespace rw {
namespace {

DrawnSymbol DrawWithValue(Previous<&Reel::DrawSymbol> previous, Reel& self, int symbol, int reel, int segment, double x, double y,
                          double symbolOffset, bool noClip) {
    Game& game = self.game;
    std::optional<ScopedValue> above;
    if (game.Symbol->Attr(symbol, "Scatter")) above.emplace(game.LYT, "LAYERS.SymbolStatic", game.Layer("OversizedSymbolStatic"));
    const DrawnSymbol drawn = previous(self, symbol, reel, segment, x, y, symbolOffset, noClip);
    above.reset();
    if (symbol <= LastPlainSymbol) return drawn;
    const Settings& settings = ActiveSettings(game);
    if (!settings.reel.Has(reel) || !settings.reel[reel].Has(segment)) return drawn;
    game.MainUtility->Ext<ActivatedScatterTallexUtility>().DrawScatterNumber(
        ScatterValue(game, symbol), settings.Cell(reel, 1).x + x, settings.Cell(reel, segment).y + y + symbolOffset * settings.symbolHeight,
        game.Layer("SymbolStatic"));
    return drawn;
}

PulledSymbol PullFromStrip(Reel&, SpinRecord& record) {
    const List<int>& strip = record.advanceReelStrip;
    if (strip.empty()) return 0;
    return strip[WrapPulledEntry(record, strip.size())];
}

void Load(Game& game) {
    Reel& reel = *game.Reel;
    reel.DrawSymbol.Wrap(DrawWithValue);
    reel.PullNewSymbol = PullFromStrip;
}

const Module module{"Library/Reel", Load};

}  // namespace
}  // namespace rw
