// The upgrade add-on's results: in each explosion, the symbols that survive it and carry "Major" become their split form
// (their index plus the layout's SPLIT_OFFSET) and those that carry "ToWild" become the wild; the next act's picture holds
// them so. The development host's upgrade movies end before its explode movies, so every such symbol upgrades.
#include "devhost/DevHost.h"
#include "devhost/packs/Cascade.h"

namespace rw::dev {
namespace {

int Upgraded(DevHost& host, std::string_view stage, int symbol) {
    if (host.CheckSymbolAttr(stage, symbol, "ToWild")) return 0;
    if (host.CheckSymbolAttr(stage, symbol, "Major"))
        return symbol + host.GetSceneInt("GAME_FEATURE.UPGRADE_ON_RETUMBLE_CONFIG", "SPLIT_OFFSET");
    return symbol;
}

void Shape(PackSpin& spin) {
    DevHost& host = spin.host;
    const std::string stage(spin.stage);
    Cascade(spin, {.keptAs = [&host, stage](int symbol) { return Upgraded(host, stage, symbol); }});
}

// The last act explodes only when it wins (a cut cascade, or the return from the bonus); its survivors then upgrade.
std::optional<int> Shown(DevHost& host, std::string_view stage, const host::Act& act, int reel, int row) {
    if (act.awards.empty() || act.nextStageKey) return std::nullopt;
    const std::optional<int> symbol = TumblePictureCell(act, reel, row);
    if (!symbol) return std::nullopt;
    for (const host::Award& award : act.awards)
        for (const host::Cell& cell : award.involved)
            if (cell.reel == reel - 1 && cell.segment == row - 1) return std::nullopt;
    const int upgraded = Upgraded(host, stage, *symbol);
    return upgraded == *symbol ? std::nullopt : std::optional(upgraded);
}

const PackRegistration registration{{.layer = "features/UPGRADEONRETUMBLE", .shape = Shape, .shown = Shown}};

}  // namespace
}  // namespace rw::dev
