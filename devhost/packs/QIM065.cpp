// The stack-multiplier family's results: each act carries the multiplier of its wins, which multiplies every award.
//
// [features.QIM065]
// multiplier = 2     # of every act; a gaffe's `multiplier` for its spin
#include "devhost/DevHost.h"
#include "devhost/Pack.h"

namespace rw::dev {
namespace {

void Shape(PackSpin& spin) {
    const int multiplier = spin.Setting("multiplier", 1);
    if (multiplier == 1) return;
    for (host::Act& act : spin.result.acts) {
        act.multiplier = multiplier;
        for (host::Award& award : act.awards) award.win = award.win * Money(multiplier);
    }
    SumWins(spin.result);
}

const PackRegistration registration{{.layer = "families/QIM065", .shape = Shape}};

}  // namespace
}  // namespace rw::dev
