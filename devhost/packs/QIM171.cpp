// Family QIM171's results: the pick award that the collection pack makes on the last free spin of a bonus whose first tier
// is full is of the stage's first symbol with the attribute "PickBonus", as the family's host names it: the award whose win
// the pick rolls up.
#include "devhost/DevHost.h"
#include "devhost/Pack.h"

namespace rw::dev {
namespace {

void Shape(PackSpin& spin) {
    if (spin.stage != "Bonus" || spin.result.acts.empty()) return;
    host::Act& act = spin.result.acts[1];
    if (act.pickedList.empty()) return;
    const int symbol = spin.host.GetSymbolAtAttributeIndex("Bonus", "PickBonus", 0);
    if (symbol < 0) return;
    for (host::Award& award : act.awards)
        if (award.involved.empty()) {
            award.type = symbol;
            return;
        }
}

const PackRegistration registration{{.layer = "families/QIM171", .shape = Shape}};

}  // namespace
}  // namespace rw::dev
