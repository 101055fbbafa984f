#pragma once

#include "common/Library/Settings.h"
#include "common/StageUtility.h"
#include "core/List.h"

// Game QIM166 on the four-tier pick family QIM079: what its modules share.
namespace rw::QIM166 {

// The main utility's: from the start of the pick bonus until its outro begins. The roll-up sounds and the meter panel read it.
struct PickUtility : Extension<StageUtility> {
    bool inPick = false;
};
bool& InPick(Game& game);

// What the screen settings add for the picks of a tier, the same on every tier.
struct PickAreaSettings : Extension<Settings> {
    // The touch area and the text box of each pick, which may differ from its sprite's rectangle.
    List<Area> PickAreas;
    // The amount text's distance from the middle of its area.
    Point PickAwardStringOffset;
};

}  // namespace rw::QIM166
