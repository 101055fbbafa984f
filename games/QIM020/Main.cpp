// On phones the collection meter skips its intro animations: from its first start on, the meter's intro goes straight to
// its loop, and its completing intro straight to the completed loop, without drawing the elements' intro.
#include "common/Game.h"
#include "common/StageUtility.h"
#include "features/COLLECTION/Collection.h"

namespace rw {
namespace {

void StraightToLoop(CollectionMeter& meter) {
    meter.SetState("Loop");
}

void StraightToCompleteLoop(CollectionMeter& meter) {
    meter.SetState("CompleteLoop");
}

void SkipIntrosOnPhones(Previous<&StageUtility::OnStageStart> previous, StageUtility& self) {
    Game& game = self.game;
    if (self.justBootedUp && game.OnPhone()) {
        CollectionStateTable<CollectionMeter>& states = CollectionOf(game).CollectionMeterStateFunctions;
        states["Intro"].Update = StraightToLoop;
        states["CompleteIntro"].Update = StraightToCompleteLoop;
    }
    previous(self);
}

void Load(Game& game) {
    game.MainUtility->OnStageStart.Wrap(SkipIntrosOnPhones);
}

const Module module{"Main", Load};

}  // namespace
}  // namespace rw
