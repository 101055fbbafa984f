// The exploding wilds' results: in each stage that the layout enables, an activator on the layout's cell turns the eight
// cells around it into the wild, whatever they showed, and the act pays what that picture shows.
#include "devhost/packs/Converted.h"

namespace rw::dev {
namespace {

void Shape(PackSpin& spin) {
    DevHost& host = spin.host;
    if ((spin.gaffe && spin.gaffe->result) || !EnabledFor(host, "EXPLODING_WILDS_CONFIG", spin.stage)) return;
    const Tree config = ConvertTableTypes(host.config.layout.At("GAME_FEATURE").At("EXPLODING_WILDS_CONFIG").Clone());
    const int reel = config.Int("ACTIVATOR_REEL", 0) - 1, row = config.Int("ACTIVATOR_SEGMENT", 0) - 1;
    const std::string activator(config.Text("ACTIVATOR_ATTR", ""));
    const int wild = host.GetSymbolAtAttributeIndex(spin.stage, config.Text("CONVERTED_ATTR", ""), 0);
    for (host::Act& act : spin.result.acts) {
        Picture picture = LandedPicture(host, spin.stage, act);
        if (reel < 1 || reel + 1 >= static_cast<int>(picture.size()) || row < 1 || row + 1 >= static_cast<int>(picture[reel].size()))
            continue;
        if (!host.CheckSymbolAttr(spin.stage, picture[reel][row], activator)) continue;
        for (int r = reel - 1; r <= reel + 1; ++r)
            for (int s = row - 1; s <= row + 1; ++s)
                if (r != reel || s != row) picture[r][s] = wild;
        Repaint(spin, act, picture);
    }
    Total(spin.result);
}

const PackRegistration registration{{.layer = "features/EXPLODINGWILDS", .shape = Shape, .shown = ShownConverted}};

}  // namespace
}  // namespace rw::dev
