// The pan state: no state goes to it, but its members are the clock that pans super symbols, and it pans in 2 s itself.
#include "families/QIM060/QIM060.h"

namespace rw {
namespace {

std::string PreShow(Game&) {
    return "preShow";
}

void Load(Game& game) {
    AddPanState(game, PreShow);
}

const Module module{"MainStates/MainPan", Load};

}  // namespace
}  // namespace rw
