// While the pay table shows, the background leaves out "Couple" and the left banner, the message lines hide and the banner
// is "NoBanner", held; after it the rotation starts again at "FGStarts". The family shares these wrappers with QIM095.
#include "common/Game.h"
#include "common/MainStates/Paytable.h"
#include "families/QIM095/QIM095.h"

namespace rw {
namespace {

void Load(Game& game) {
    Paytable& paytable = *game.MainStates.paytable;
    paytable.OnStateStart.Wrap(HideForPaytable);
    paytable.OnStateEnd.Wrap(ShowAfterPaytable);
}

const Module module{"MainStates/MainPaytable", Load};

}  // namespace
}  // namespace rw
