// The stop overlay's list on an independent stage has an entry for every cell, by independent reel.
#include "common/Library/Stage.h"
#include "common/Platform/Mobile/Mobile.h"
#include "features/INDEPENDENTREELS/IndependentReels.h"

namespace rw {
namespace {

void InitStops(PlatformUI& self) {
    Game& game = self.game;
    if (!IsIndependentStage(game)) return self.Ext<IndependentMobileUI>().independent_InitStops();
    IndependentSpinner& spinner = IndependentSpinnerOf(game);
    MobileUI& mobile = self.Ext<MobileUI>();
    for (const std::string_view stage : {"Main", "Bonus"}) {
        List<int>& stops = mobile.Stops[std::string(stage)];
        for (int reel = 1; reel <= game.Stage->GetReelCount(); ++reel)
            for (int segment = 1; segment <= game.Stage->GetSegmentCount(reel); ++segment)
                stops.Grow(spinner.GetIndependentReel(reel, segment)) = 0;
    }
}

void Load(Game& game) {
    PlatformUI& ui = *game.Platform->UI;
    MobileUI& mobile = ui.Ext<MobileUI>();
    ui.Ext<IndependentMobileUI>().independent_InitStops = mobile.InitStops.Get();
    mobile.InitStops = InitStops;
}

const Module module{"Platform/Mobile/UIUpdate", Load};

}  // namespace
}  // namespace rw
