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
    const TumblePicture* const shown = act.FindExt<TumblePicture>();
    if (!shown || reel < 1 || reel > static_cast<int>(shown->picture.size())) return std::nullopt;
    for (const host::Award& award : act.awards)
        for (const host::Cell& cell : award.involved)
            if (cell.reel == reel - 1 && cell.segment == row - 1) return std::nullopt;
    const std::vector<int>& column = shown->picture[reel - 1];
    if (row < 1 || row > static_cast<int>(column.size())) return std::nullopt;
    const int upgraded = Upgraded(host, stage, column[row - 1]);
    return upgraded == column[row - 1] ? std::nullopt : std::optional(upgraded);
}

const PackRegistration registration{{.layer = "features/UPGRADEONRETUMBLE", .shape = Shape, .shown = Shown}};

}  // namespace
}  // namespace rw::dev
