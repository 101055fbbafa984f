#pragma once

#include "common/Library/Stage.h"

namespace rw {

// What the older generation's stage objects add, through Slot: `game.Stage->Ext<OlderStage>().ImplicitShare()`.
struct OlderStage : Extension<GameStage> {
    // Posts the bet of the current stage, with its name.
    HOOK(ImplicitShare, void());
    HOOK(RateMyApp, void());
};

// Gives the stage those members ("Legacy/MainStage", "Legacy/BonusStage").
void InstallOlderStageServices(GameStage& stage);

}  // namespace rw
