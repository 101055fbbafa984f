// The spinner's start in a respin holds the locked block's reels, and the start after a respin plays the sound of the reels
// shrinking back; every start sets the spin-overlay counters afresh. Respin acts land with their own stop sounds.
#include "common/Game.h"
#include "common/Library/Spinner.h"
#include "games/QIM231/QIM231.h"

namespace rw {
namespace {

void HoldBlock(Previous<&StandardStart::SpinnerStart> previous, StandardStart& self) {
    previous(self);
    Game& game = self.game;
    LockedRespinStart& respin = game.StandardSpinner->Ext<LockedRespinStart>();
    if (game.Stage->IsSoundPlaying("ShrinkingReelSpin")) game.Stage->StopSound("ShrinkingReelSpin");
    if (std::exchange(respin.PostRespin, false)) game.Stage->PlaySound("ShrinkingReelSpin");
    if (InRespin(game)) {
        respin.PostRespin = true;
        for (int reel = 1; reel <= game.SpinnerState.size(); ++reel)
            if (InBlock(game, reel)) game.SpinnerState[reel]->state = "Done";
    }
    respin.startTime = game.Now();
    std::map<int, List<int>>& counters = game.MainUtility->Ext<SpinOverlays>().SpinOverlayCounter;
    const int scope = game.LYT.Int("FEATURE.SPIN_OVERLAY.HEIGHT_SCOPE");
    for (int reel = 1; reel <= game.Stage->GetReelCount(); ++reel) {
        List<int>& places = counters[reel] = {};
        for (int place = 1; place <= game.Stage->GetSegmentCount(reel) + scope; ++place) places.push_back(place);
    }
}

std::string GetReelStopSound(StandardSpinner& self, int reel, std::optional<int>) {
    return Cat(InRespin(self.game) ? "ReSpinReelStop" : "ReelStop", reel);
}

void Load(Game& game) {
    StandardSpinner& spinner = *game.StandardSpinner;
    spinner.start().SpinnerStart.Wrap(HoldBlock);
    spinner.GetReelStopSound = GetReelStopSound;
}

const Module module{"ReelSpinner", Load};

}  // namespace
}  // namespace rw
