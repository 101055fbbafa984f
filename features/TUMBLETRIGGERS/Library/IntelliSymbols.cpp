// Activators announce themselves as they land, but only when the bonus symbols have nothing to announce, and never slow a
// reel down.
#include "common/Game.h"
#include "common/Library/Spinner.h"
#include "features/TUMBLETRIGGERS/TumbleTriggers.h"

namespace rw {
namespace {

bool AnyReelMarked(const AnticipationHandler& record) {
    for (const bool marked : record.smartSound)
        if (marked) return true;
    for (const bool marked : record.antiTrigger)
        if (marked) return true;
    return false;
}

// Runs the wrapped processing once for the bonus symbols and, if that marks no reel, a second time
// with the activator's settings put into the same record. The three fields are copied first
// because the second run overwrites them.
void ProcessBySymbol(Previous<&IntelliSymbols::ProcessBySymbol> previous, IntelliSymbols& self, AnticipationHandler& record) {
    Game& game = self.game;
    const auto symbol = record.symbol;
    const List<std::string> symbolByReel = record.symbolByReel;
    const int threshold = record.threshold;
    previous(self, record);
    if (AnyReelMarked(record)) {
        game.Event->Trigger("BO1Smart");
        return;
    }
    const FeatureSymbols& feature = self.Ext<FeatureSymbols>();
    bool marked = false;
    {
        // The layout's threshold offset is replaced for the second run only; the end of this block
        // puts it back.
        const ScopedValue offset(game.LYT, "SPINNER.ANTICIPATION.SYMBOL.THRESHOLD_OFFSET", Tree(feature.FeatureThresholdOffset));
        record.symbol = Needed(TriggersOf(game).ActivatorSymbol, "ACTIVATOR_SYMBOL");
        record.symbolByReel = feature.FeatureSymbolByReel;
        record.threshold = feature.FeatureThreshold;
        previous(self, record);
        marked = AnyReelMarked(record);
        // Clearing these marks keeps the reels at full speed while the smartSound marks stay. The
        // result is read beforehand, so a reel marked only here still triggers "SFSmart".
        for (bool& anticipates : record.antiTrigger) anticipates = false;
    }
    if (marked) game.Event->Trigger("SFSmart");
    record.symbol = symbol;
    record.symbolByReel = symbolByReel;
    record.threshold = threshold;
}

void Load(Game& game) {
    game.IntelliSymbols->ProcessBySymbol.Wrap(ProcessBySymbol);
}

const Module module{"Library/IntelliSymbols", Load};

}  // namespace
}  // namespace rw
