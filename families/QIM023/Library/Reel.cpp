// Oversized symbols overhang their cells only while their reel rests or winds up, and in the bottom row as it lands; they
// are cut at the window while the reel scrolls. Every sprite goes to the stage in play, at the settings' own scales.
#include "common/Library/Reel.h"

#include "common/Game.h"
#include "common/Library/Events.h"

namespace rw {
namespace {

OversizedPlacement OverhangWhileResting(Reel& self, const SpinRecord& record, int reel, int segment, double symbolOffset) {
    Game& game = self.game;
    const bool resting = record.state == "BuckUp" || record.state == "BuckDown" || record.state == "Done";
    const bool landingAtTheBottom = record.advances >= record.currentAdvanceCount && segment == game.Stage->GetSegmentCount(reel);
    if (symbolOffset == 0 && (resting || landingAtTheBottom)) return {game.Layer("OversizedStatic"), true};
    return {game.Layer("SymbolStatic"), false};
}

Surface& OnTheStage(Reel& self) {
    return *self.game.Stage;
}

// The next draws read the new stage's settings and layout records.
void ResetSymbolInfoCache(Game& game) {
    game.Reel->drawInfo.clear();
}

void Load(Game& game) {
    Reel& reel = *game.Reel;
    reel.PlaceOversized = OverhangWhileResting;
    reel.GetSymbolSurface = OnTheStage;
    reel.RoundSourceTop = reel.BridgeScalesSymbols = false;
    for (const std::string_view event : {"SwapStages:Main", "SwapStages:Bonus"}) game.Event->Register(event, ResetSymbolInfoCache);
    reel.Configure();
}

const Module module{"Library/Reel", Load};

}  // namespace
}  // namespace rw
