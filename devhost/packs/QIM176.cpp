// The expanding-wild family's results: in the free spins, the rightmost expanding wild ("EW") of each row among the middle
// reels covers the cells from reel 2 up to it, and the host shows those cells as the covered-cell symbol ("NA"); the act
// pays what that picture shows. The first and last reels never grow.
#include "devhost/packs/Converted.h"

namespace rw::dev {
namespace {

void Shape(PackSpin& spin) {
    DevHost& host = spin.host;
    if (spin.stage != "Bonus" || (spin.gaffe && spin.gaffe->result)) return;
    const int covered = host.GetSymbolAtAttributeIndex(spin.stage, "NA", 0);
    if (covered < 0) return;
    for (host::Act& act : spin.result.acts) {
        const Picture landed = LandedPicture(host, spin.stage, act);
        Picture picture = landed;
        const int reels = static_cast<int>(picture.size());
        for (int row = 0; reels > 2 && row < static_cast<int>(picture[1].size()); ++row)
            for (int reel = reels - 2; reel >= 1; --reel) {
                if (row >= static_cast<int>(picture[reel].size()) || !host.CheckSymbolAttr(spin.stage, picture[reel][row], "EW")) continue;
                for (int cell = 1; cell < reel; ++cell)
                    if (row < static_cast<int>(picture[cell].size())) picture[cell][row] = covered;
                break;
            }
        if (picture != landed) Repaint(spin, act, picture);
    }
    Total(spin.result);
}

const PackRegistration registration{{.layer = "families/QIM176", .shape = Shape, .shown = ShownConverted}};

}  // namespace
}  // namespace rw::dev
