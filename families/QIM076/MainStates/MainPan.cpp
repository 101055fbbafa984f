// The pan state: no state goes to it, but its members are the clock that pans super symbols, and it pans in 2 s itself
// before the pre-show, where the layout shows one, else the win cycle.
#include "common/Library/Settings.h"
#include "families/QIM060/QIM060.h"

namespace rw {
namespace {

std::string AfterPan(Game& game) {
    return LayoutScenes(game).GetSceneString("PRESENTATION.PRESHOW", "SHOW") == "TRUE" ? "preShow" : "winCycle";
}

void Load(Game& game) {
    AddPanState(game, AfterPan);
}

const Module module{"MainStates/MainPan", Load};

}  // namespace
}  // namespace rw
