// The publisher sets the win cycle's exits anew: those that pass by the end of the act lead into its pending pick again.
#include "families/QIM146/QIM146.h"

namespace rw {
namespace {

void Load(Game& game) {
    QIM146::WinCycleLeadsIntoPendingPick(game);
}

const Module module{"Platform/Mobile/Publisher/TALVO/MainStates/MainWinCycle", Load};

}  // namespace
}  // namespace rw
