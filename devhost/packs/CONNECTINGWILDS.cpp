// The connecting wilds' results: every act of the main stage carries its connection. A row whose left connector has a right
// connector further along it, with at least one cell between, connects: both connectors and the cells between them turn into
// the layout's TRANFORMED_ID, and the act pays what that picture shows. The first such row from the top wins.
#include "features/CONNECTINGWILDS/ConnectingWilds.h"

#include "devhost/packs/Converted.h"

namespace rw::dev {
namespace {

void Shape(PackSpin& spin) {
    DevHost& host = spin.host;
    if (spin.stage != "Main" || (spin.gaffe && spin.gaffe->result)) return;
    const Tree config = ConvertTableTypes(host.config.layout.At("GAME_FEATURE").At("CONNECTING_WILDS").Clone());
    const std::string left(config.Text("LEFT_CONNECTOR_ATTR", "")), right(config.Text("RIGHT_CONNECTOR_ATTR", ""));
    const int transformed = config.Int("TRANFORMED_ID", 0);
    for (host::Act& act : spin.result.acts) {
        WildConnections& connection = act.Ext<ConnectingAct>().WildConnections.emplace();
        Picture picture = LandedPicture(host, spin.stage, act);
        const int reels = static_cast<int>(picture.size());
        for (int row = 0; row < static_cast<int>(picture[0].size()) && !connection.exist; ++row)
            for (int from = 0; from < reels && !connection.exist; ++from) {
                if (!host.CheckSymbolAttr(spin.stage, picture[from][row], left)) continue;
                for (int to = from + 2; to < reels; ++to) {
                    if (!host.CheckSymbolAttr(spin.stage, picture[to][row], right)) continue;
                    connection = {.exist = true, .left = {from + 1, row + 1}, .right = {to + 1, row + 1}};
                    for (int reel = from; reel <= to; ++reel) {
                        picture[reel][row] = transformed;
                        if (reel != from && reel != to) connection.wild.push_back({reel + 1, row + 1});
                    }
                    break;
                }
            }
        if (connection.exist) Repaint(spin, act, picture);
    }
    Total(spin.result);
}

const PackRegistration registration{{.layer = "features/CONNECTINGWILDS", .shape = Shape, .shown = ShownConverted}};

}  // namespace
}  // namespace rw::dev
