// The activated wilds' results: in each stage that the layout enables, every pair whose activator lands with at least one of
// its converters turns those converters into the activator, a wild, and the act pays what that picture shows.
#include "devhost/packs/Converted.h"

namespace rw::dev {
namespace {

void Shape(PackSpin& spin) {
    DevHost& host = spin.host;
    // A literal result is the host's whole answer.
    if ((spin.gaffe && spin.gaffe->result) || !EnabledFor(host, "ACTIVATED_WILDS_CONFIG", spin.stage)) return;
    const Tree config = ConvertTableTypes(host.config.layout.At("GAME_FEATURE").At("ACTIVATED_WILDS_CONFIG").Clone());
    const int pairs = config.Int("TOTAL_ACTIVATORS", 0);
    const std::string activatorAttr(config.Text("ACTIVATOR_ATTR", "")), converterAttr(config.Text("CONVERTED_ATTR", ""));
    for (host::Act& act : spin.result.acts) {
        Picture picture = LandedPicture(host, spin.stage, act);
        bool converted = false;
        for (int pair = 0; pair < pairs; ++pair) {
            const int activator = host.GetSymbolAtAttributeIndex(spin.stage, activatorAttr, pair);
            const int converter = host.GetSymbolAtAttributeIndex(spin.stage, converterAttr, pair);
            bool landed = false;
            std::vector<int*> majors;
            for (std::vector<int>& column : picture)
                for (int& symbol : column) {
                    if (symbol == activator)
                        landed = true;
                    else if (symbol == converter)
                        majors.push_back(&symbol);
                }
            if (!landed || majors.empty()) continue;
            for (int* const symbol : majors) *symbol = activator;
            converted = true;
        }
        if (converted) Repaint(spin, act, picture);
    }
    Total(spin.result);
}

const PackRegistration registration{{.layer = "features/ACTIVATEDWILDS", .shape = Shape, .shown = ShownConverted}};

}  // namespace
}  // namespace rw::dev
