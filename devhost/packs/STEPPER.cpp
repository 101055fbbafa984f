// The stepper pack's results are the plain lines and scatters of its three-by-three window: the pack only presents them.
// What it asks of the maths is that every strip is of even length and alternates a symbol and a blank (the first symbol with
// the attribute "Blank"), so that a spin of an even number of advances keeps the pattern; a strip that does not is an Error
// naming it.
#include "devhost/DevHost.h"
#include "devhost/Pack.h"

namespace rw::dev {
namespace {

void CheckStrips(DevHost& host, std::string_view stage) {
    const int blank = host.GetSymbolAtAttributeIndex(stage, "Blank", 0);
    if (blank < 0) Fail("the stepper maths of the {} stage have no symbol with the attribute \"Blank\"", stage);
    const StageMaths& reels = host.Reels(stage);
    for (std::size_t reel = 0; reel < reels.strips.size(); ++reel) {
        const std::vector<int>& strip = reels.strips[reel];
        if (strip.empty() || strip.size() % 2 != 0)
            Fail("the {} strip of reel {} has {} stops; a stepper strip has an even number", stage, reel + 1, strip.size());
        for (std::size_t stop = 0; stop < strip.size(); ++stop)
            if ((strip[stop] == blank) == (strip[(stop + 1) % strip.size()] == blank))
                Fail("the {} strip of reel {} does not alternate symbols and blanks at stops {} and {}", stage, reel + 1, stop,
                     (stop + 1) % strip.size());
    }
}

void Shape(PackSpin& spin) {
    CheckStrips(spin.host, spin.stage);
}

const PackRegistration registration{{.layer = "features/STEPPER", .shape = Shape}};

}  // namespace
}  // namespace rw::dev
