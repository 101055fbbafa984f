// The wild-multiplier family QIM247's results: every act on which wilds (symbol 0) land carries in `wilds` the multiplier of
// each such reel, as numeric text. Where the wild-multiplier pack gave the act's values, a reel takes the value of its first
// landing wild, as the pack's reels show it; otherwise a value is drawn from the stage's VALUES.
//
// Gaffe key: `wilds`, a table of reel numbers (from 1) to the text sent for them, which may name no multiplier wild.
#include "families/QIM247/QIM247.h"

#include <algorithm>

#include "core/Text.h"
#include "devhost/DevHost.h"
#include "devhost/Evaluate.h"
#include "devhost/Pack.h"
#include "features/WILDMULTIPLIERS/WildMultipliers.h"

namespace rw::dev {
namespace {

constexpr int Wild = 0;

Tree StageConfig(const DevHost& host, std::string_view stage) {
    const Tree& raw = host.config.layout.Find(Cat("GAME_FEATURE.WILD_MULTIPLIER.", ToUpper(stage)));
    return raw.IsTable() ? ConvertTableTypes(raw.Clone()) : Tree();
}

// Reel (from 1) to the value of its first landing wild, walking the pack's values in the pack's order.
std::map<int, std::string> PackValues(const host::Act& act, const Picture& picture) {
    std::map<int, std::string> values;
    const WildMultiplierAct* const fields = act.FindExt<WildMultiplierAct>();
    if (!fields || !fields->WILD_MULTIPLIER_VALUES || fields->WILD_MULTIPLIER_VALUES->empty()) return values;
    const List<int>& drawn = *fields->WILD_MULTIPLIER_VALUES;
    int counter = 0;
    for (std::size_t reel = 0; reel < picture.size(); ++reel)
        for (const int symbol : picture[reel]) {
            if (symbol != Wild) continue;
            if (!drawn.Has(++counter)) counter = 1;
            values.try_emplace(static_cast<int>(reel) + 1, std::to_string(drawn[counter]));
        }
    return values;
}

void Shape(PackSpin& spin) {
    DevHost& host = spin.host;
    const Tree config = StageConfig(host, spin.stage);
    if (!config.IsTable()) return;
    const List<Tree>& choices = config.Items("VALUES");
    const Tree* forced = spin.gaffe ? &spin.gaffe->options.At("wilds") : nullptr;
    for (host::Act& act : spin.result.acts) {
        const Picture picture = PictureOf(host.Reels(spin.stage), act);
        const std::map<int, std::string> packValues = PackValues(act, picture);
        std::map<int, std::string> wilds;
        for (std::size_t reel = 0; reel < picture.size(); ++reel) {
            if (std::ranges::find(picture[reel], Wild) == picture[reel].end()) continue;
            const int number = static_cast<int>(reel) + 1;
            if (forced && forced->Has(std::to_string(number)))
                wilds[number] = std::string(forced->At(std::to_string(number)).Text());
            else if (const auto found = packValues.find(number); found != packValues.end())
                wilds[number] = found->second;
            else if (!choices.empty())
                wilds[number] =
                    std::string(choices[std::min(choices.size(), static_cast<int>(host.uniform() * choices.size()) + 1)].Text());
        }
        if (!wilds.empty()) act.Ext<QIM247::WildValuesAct>().wilds = std::move(wilds);
    }
}

// A landing wild shows its reel's multiplier wild: the plain wild for a value that the layout pairs with none, a text that
// is no number among them.
std::optional<int> Shown(DevHost& host, std::string_view stage, const host::Act& act, int reel, int row) {
    const QIM247::WildValuesAct* const fields = act.FindExt<QIM247::WildValuesAct>();
    if (!fields || !fields->wilds) return std::nullopt;
    const auto found = fields->wilds->find(reel);
    if (found == fields->wilds->end() || PictureOf(host.Reels(stage), act)[reel - 1][row - 1] != Wild) return std::nullopt;
    const std::optional<double> value = ParseNumber(found->second);
    if (!value) return Wild;
    const Tree config = StageConfig(host, stage);
    return SymbolOfValue(config, *value);
}

const PackRegistration registration{{.layer = "families/QIM247", .shape = Shape, .shown = Shown}};

}  // namespace
}  // namespace rw::dev
