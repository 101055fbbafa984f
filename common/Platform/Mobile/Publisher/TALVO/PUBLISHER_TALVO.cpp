// The root of the publisher, loaded last of the mobile bonus overloads.
#include "common/Game.h"
#include "common/Platform/Mobile/Publisher/Publisher.h"

namespace rw {
namespace {

// Experience per spin, the interface the host's, and the bet as the host chose it.
const RealMoneyRules rules{.folder = "TALVO",
                           .experience = RealMoneyRules::Experience::PerSpin,
                           .hostInterface = true,
                           .initialBet = false,
                           .barRecords = false,
                           .gaffeAtLeave = true};

void Load(Game& game) {
    LoadRealMoneyRoot(game, rules);
}

const Module module{"Platform/Mobile/Publisher/TALVO/PUBLISHER_TALVO", Load};

// Paths of the root that keep the mobile platform's members as they are.
const Module slot{"Platform/Mobile/Publisher/TALVO/Legacy/Slot"};
const Module reelSpinner{"Platform/Mobile/Publisher/TALVO/ReelSpinner"};

}  // namespace
}  // namespace rw
