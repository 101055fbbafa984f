// Family QIM206's results, on a gaffe's say: each reel's wild variant for the main act, as an offset from the layout's
// BASE_WILD_INDEX (gaffe key `wilds`, one offset per reel); and the reels on which the bonus symbol becomes the pick-bonus
// symbol (gaffe key `pick_reels`, reels from 1), as the act's replacement. Without them the act sends neither.
#include "families/QIM206/QIM206.h"

#include "devhost/DevHost.h"
#include "devhost/Evaluate.h"
#include "devhost/Pack.h"

namespace rw::dev {
namespace {

void PickReels(PackSpin& spin) {
    DevHost& host = spin.host;
    const int bonus = host.GetBonusSymbol("Main"), pick = host.config.layout.Int("GAME_FEATURE.PICK_BONUS_SYMBOL");
    for (host::Act& act : spin.result.acts) {
        if (!act.replacement) act.replacement.emplace();
        List<std::map<int, int>>& reels = act.replacement->reels;
        while (reels.size() < host.GetReelCount("Main")) reels.push_back({});
        for (const Tree& reel : spin.gaffe->options.Items("pick_reels"))
            if (reels.Has(reel.Int())) reels[reel.Int()][bonus] = pick;
    }
}

void Shape(PackSpin& spin) {
    if (spin.stage != "Main" || !spin.gaffe || spin.result.acts.empty()) return;
    if (spin.gaffe->options.Has("pick_reels")) PickReels(spin);
    if (!spin.gaffe->options.Has("wilds")) return;
    List<int> wilds;
    for (const Tree& offset : spin.gaffe->options.Items("wilds")) wilds.push_back(offset.Int());
    for (host::Act& act : spin.result.acts) act.Ext<QIM206Act>().wilds = wilds;
}

// A wild at rest is its reel's variant.
std::optional<int> Shown(DevHost& host, std::string_view stage, const host::Act& act, int reel, int row) {
    const QIM206Act* const variants = act.FindExt<QIM206Act>();
    if (!variants || !variants->wilds || !variants->wilds->Has(reel) || act.stops.empty()) return std::nullopt;
    const Picture picture = PictureOf(host.Reels(stage), act);
    if (reel > static_cast<int>(picture.size()) || row > static_cast<int>(picture[reel - 1].size())) return std::nullopt;
    if (!host.CheckSymbolAttr(stage, picture[reel - 1][row - 1], "Wild")) return std::nullopt;
    return host.config.layout.Int("GAME_FEATURE.BASE_WILD_INDEX", 0) + (*variants->wilds)[reel];
}

const PackRegistration registration{{.layer = "families/QIM206", .shape = Shape, .shown = Shown}};

}  // namespace
}  // namespace rw::dev
