// The tumble triggers' results: a main spin whose activators land on every activator reel cascades. Every act but the last
// pops the cells whose symbols carry the exploding attribute; the activators stay as the wild, the symbols above fall into
// the gaps and the strip drops new ones in above them. Every act carries its pops, the last with none set.
#include "features/TUMBLETRIGGERS/TumbleTriggers.h"

#include "devhost/DevHost.h"
#include "devhost/Evaluate.h"
#include "devhost/packs/Cascade.h"

namespace rw::dev {
namespace {

constexpr int Wild = 0;

void Shape(PackSpin& spin) {
    // A literal result is the host's whole answer.
    if (spin.stage != "Main" || (spin.gaffe && spin.gaffe->result)) return;
    DevHost& host = spin.host;
    const StageMaths& reels = host.Reels(spin.stage);
    host::StageResult& result = spin.result;
    for (host::Act& act : result.acts) act.Ext<TumbleAct>().pops = NoPops(reels);
    host::Act& first = result.acts[1];
    if (first.nextStageKey) return;
    const Tree& config = host.config.layout.At("GAME_FEATURE").At("TUMBLE_TRIGGERS_CONFIG");
    const std::string exploding(config.Text("EXPLODING_SYMBOL_ATTR", ""));
    const int activator = host.GetSymbolAtAttributeIndex(spin.stage, "Activator", 0);
    std::vector<int> stops;
    for (const int stop : first.stops) stops.push_back(stop);
    Picture picture = PictureOf(reels, stops);
    // Every activator reel must hold an activator.
    const Tree layoutReels = ConvertTableTypes(config.Clone());
    bool triggered = activator >= 0 && !layoutReels.Items("ACTIVATOR_REELS").empty();
    for (const Tree& reel : layoutReels.Items("ACTIVATOR_REELS")) {
        const std::vector<int>& column = picture.at(reel.Int() - 1);
        triggered = triggered && std::find(column.begin(), column.end(), activator) != column.end();
    }
    if (!triggered) return;
    const int most = spin.Setting("tumbles", 4);
    first.Ext<TumblePicture>().picture = picture;
    while (result.acts.size() < most) {
        host::Act& act = result.acts[result.acts.size()];
        if (act.nextStageKey) break;
        Grid<bool> pops = NoPops(reels);
        bool any = false;
        for (std::size_t reel = 0; reel < picture.size(); ++reel)
            for (int row = 0; row < reels.rows; ++row)
                if (host.CheckSymbolAttr(spin.stage, picture[reel][row], exploding)) any = pops[int(reel) + 1][row + 1] = true;
        if (!any) break;
        act.Ext<TumbleAct>().pops = pops;
        host::Act following = Tumble(spin, picture, stops, pops, [activator](int symbol) { return symbol == activator ? Wild : symbol; });
        following.Ext<TumbleAct>().pops = NoPops(reels);
        result.acts.push_back(std::move(following));
    }
    Total(result);
}

const PackRegistration registration{{.layer = "features/TUMBLETRIGGERS", .shape = Shape}};

}  // namespace
}  // namespace rw::dev
