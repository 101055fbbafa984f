// The wild-multiplier pack's results: every act of a stage whose layout enables the pack, and on which wilds (symbol 0) land,
// carries a multiplier for each of them in WILD_MULTIPLIER_VALUES, reels from the first and rows from the top, drawn from the
// layout's VALUES. The reels show each landing wild as the multiplier wild of its reel's first value, and an award pays its
// win times the sum of the values that its wild cells show.
//
// Gaffe keys: `multipliers`, the values of the forced spin's landing wilds in turn; `values`, an act's whole list as the host
// sends it, which may hold fewer values than wilds land; `replacements`, each reel's replacement for the stage's starting
// region, in the act's replacement data.
#include "features/WILDMULTIPLIERS/WildMultipliers.h"

#include "core/Text.h"
#include "devhost/DevHost.h"
#include "devhost/Evaluate.h"
#include "devhost/Pack.h"

namespace rw::dev {
namespace {

constexpr int Wild = 0;

// GAME_FEATURE.WILD_MULTIPLIER of the stage, typed; absent where the stage is off.
Tree StageConfig(const DevHost& host, std::string_view stage) {
    const Tree& raw = host.config.layout.Find(Cat("GAME_FEATURE.WILD_MULTIPLIER.", ToUpper(stage)));
    if (!raw.IsTable()) return {};
    Tree config = ConvertTableTypes(raw.Clone());
    return config.IsTrue("ENABLED") ? config : Tree();
}

// The value that each cell's multiplier wild shows: a reel's wilds all show the value of its first landing wild.
std::map<std::pair<int, int>, int> ShownValues(const host::Act& act, const Picture& picture) {
    std::map<std::pair<int, int>, int> shown;
    const WildMultiplierAct* const fields = act.FindExt<WildMultiplierAct>();
    if (!fields || !fields->WILD_MULTIPLIER_VALUES || fields->WILD_MULTIPLIER_VALUES->empty()) return shown;
    const List<int>& values = *fields->WILD_MULTIPLIER_VALUES;
    int counter = 0;
    for (std::size_t reel = 0; reel < picture.size(); ++reel) {
        std::optional<int> first;
        for (std::size_t row = 0; row < picture[reel].size(); ++row) {
            if (picture[reel][row] != Wild) continue;
            if (!values.Has(++counter)) counter = 1;
            if (!first) first = values[counter];
            shown[{static_cast<int>(reel), static_cast<int>(row)}] = *first;
        }
    }
    return shown;
}

void Shape(PackSpin& spin) {
    DevHost& host = spin.host;
    const Tree config = StageConfig(host, spin.stage);
    if (!config.IsTable()) return;
    const List<Tree>& choices = config.Items("VALUES");
    if (choices.empty()) Fail("GAME_FEATURE.WILD_MULTIPLIER.{} has no VALUES", ToUpper(spin.stage));
    const auto gaffeItems = [&spin](std::string_view key) {
        return spin.gaffe && spin.gaffe->options.Has(key) ? &spin.gaffe->options.Items(key) : nullptr;
    };
    const List<Tree>* forced = gaffeItems("multipliers");
    const List<Tree>* listed = gaffeItems("values");
    const List<Tree>* replacements = gaffeItems("replacements");
    const int region = host.GetStartingRegionIndex(spin.stage);
    int drawn = 0;
    for (host::Act& act : spin.result.acts) {
        if (replacements) {
            host::Act::Replacement& replacement = act.replacement.emplace();
            for (const Tree& each : *replacements) {
                replacement.reels.push_back({{region, each.Int()}});
                replacement.prev.push_back({});
            }
        }
        const Picture picture = PictureOf(host.Reels(spin.stage), act);
        List<int> values;
        for (const std::vector<int>& reel : picture)
            for (const int symbol : reel) {
                if (symbol != Wild) continue;
                ++drawn;
                values.push_back(forced && forced->Has(drawn)
                                     ? (*forced)[drawn].Int()
                                     : choices[std::min(choices.size(), static_cast<int>(host.uniform() * choices.size()) + 1)].Int());
            }
        if (values.empty()) continue;
        if (listed) {
            values.clear();
            for (const Tree& each : *listed) values.push_back(each.Int());
        }
        act.Ext<WildMultiplierAct>().WILD_MULTIPLIER_VALUES = values;
        const auto shown = ShownValues(act, picture);
        act.win = 0;
        for (host::Award& award : act.awards) {
            int multiplier = 0;
            for (const host::Cell& cell : award.involved)
                if (const auto found = shown.find({cell.reel, cell.segment}); found != shown.end()) multiplier += found->second;
            if (multiplier > 0) award.win *= Money(multiplier);
            act.win += award.win;
        }
    }
    Total(spin.result);
}

std::optional<int> Shown(DevHost& host, std::string_view stage, const host::Act& act, int reel, int row) {
    const Tree config = StageConfig(host, stage);
    if (!config.IsTable()) return std::nullopt;
    const auto shown = ShownValues(act, PictureOf(host.Reels(stage), act));
    const auto found = shown.find({reel - 1, row - 1});
    if (found == shown.end()) return std::nullopt;
    return SymbolOfValue(config, found->second);
}

const PackRegistration registration{{.layer = "features/WILDMULTIPLIERS", .shape = Shape, .shown = Shown}};

}  // namespace
}  // namespace rw::dev
