// On touch screens every spin of the standard spinner starts reel by reel, a swipe's too: each reel bucks up after the
// layout's start delay, at the layout's main speed, and makes one advance more.
#include "common/Game.h"
#include "common/Library/Events.h"
#include "common/Library/Settings.h"
#include "common/Library/Spinner.h"

namespace rw {
namespace {

void StartReelByReel(Previous<&StandardStart::SpinnerStart> previous, StandardStart& self) {
    previous(self);
    Game& game = self.game;
    if (game.SpinnerState.empty() || game.SpinnerState[1]->advances <= 0) return;
    host::Scenes& scenes = LayoutScenes(game);
    for (int reel = 1; reel <= game.SpinnerState.size(); ++reel) {
        SpinRecord& record = *game.SpinnerState[reel];
        record.state = "BuckUp";
        game.Event->Trigger("ReelSpinnerBuckUp", reel);
        record.advances = 0;
        SeedEnteringRow(game, record);
        record.splineIndex = 1;
        record.splineTime = scenes.GetSceneFloat("SPINNER.START_DELAY", Cat("REEL", reel));
        record.speed = scenes.GetSceneFloat("SPINNER", "SPEED");
    }
}

void Load(Game& game) {
    game.StandardSpinner->start().SpinnerStart.Wrap(StartReelByReel);
}

const Module module{"Platform/Mobile/ReelSpinner", Load};

}  // namespace
}  // namespace rw
