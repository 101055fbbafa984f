// The scatter cash values' results: every reel that shows a symbol with the attribute "Scatter" gives its scatters a cash value,
// and `count` or more scatters on the screen pay the sum of their values in a "ScatterTallex" award. Without the layout's
// presentation component the values are the act's `wilds`, one per reel ("0" where the reel shows none); with it they are
// `WYSIWYGData`, one per strip position of every scatter.
//
// "WYSIWYGReelsPC", the host's component of the credit-value families, gives every cell of the free games a value the same way.
//
// [features.SCATTERTALLEX]: `values` (the multiples of the bet that a value is chosen from; 1, 2, 5 and 10 by default), `count`
// (3 by default). Gaffe key: `values`, the multiple of the bet for each reel in turn, in place of the chosen ones.
#include "features/SCATTERTALLEX/ScatterTallex.h"

#include <algorithm>

#include "core/Numbers.h"
#include "devhost/DevHost.h"
#include "devhost/Evaluate.h"
#include "devhost/Pack.h"

namespace rw::dev {
namespace {

bool IsScatter(const DevHost& host, int symbol) {
    const auto found = host.config.maths.attributes.find(symbol);
    return found != host.config.maths.attributes.end() && found->second == "Scatter";
}

std::vector<int> Multiples(const PackSpin& spin) {
    std::vector<int> multiples;
    if (spin.options.Has("values"))
        for (const Tree& each : spin.options.Items("values")) multiples.push_back(each.Int());
    if (multiples.empty()) multiples = {1, 2, 5, 10};
    return multiples;
}

// The gaffe's multiple for the reel from 0, else one chosen at random.
Money ReelValue(PackSpin& spin, const std::vector<int>& multiples, int reel) {
    if (spin.gaffe && spin.gaffe->options.Has("values")) {
        const List<Tree>& forced = spin.gaffe->options.Items("values");
        if (forced.Has(reel + 1)) return spin.host.RoundBet() * Money(forced[reel + 1].Int());
    }
    const int pick = std::min(static_cast<int>(multiples.size()) - 1, static_cast<int>(spin.host.uniform() * multiples.size()));
    return spin.host.RoundBet() * Money(multiples[pick]);
}

std::vector<Money> BetTimes(const PackSpin& spin, const std::vector<int>& multiples) {
    std::vector<Money> amounts;
    for (const int multiple : multiples) amounts.push_back(spin.host.RoundBet() * Money(multiple));
    return amounts;
}

// Per strip position from 1, a value for every scatter (or, with `everyCell`, for every position): the amounts in turn
// along the strip.
List<List<std::string>> StripValues(PackSpin& spin, const StageMaths& reels, const std::vector<Money>& amounts, bool everyCell = false) {
    List<List<std::string>> values;
    for (std::size_t reel = 0; reel < reels.strips.size(); ++reel) {
        List<std::string>& strip = values.push_back({});
        for (std::size_t position = 0; position < reels.strips[reel].size(); ++position)
            strip.push_back(everyCell || IsScatter(spin.host, reels.strips[reel][position])
                                ? amounts[(position + reel) % amounts.size()].ToText()
                                : "");
    }
    return values;
}

void ShapeAct(PackSpin& spin, host::Act& act, const StageMaths& reels, bool component) {
    const std::vector<int> multiples = Multiples(spin);
    const std::vector<int> stops(act.stops.begin(), act.stops.end());
    const Picture picture = PictureOf(reels, stops);
    ScatterTallexAct& fields = act.Ext<ScatterTallexAct>();
    host::Award award;
    award.outcomeType = "ScatterTallex";
    if (component) fields.WYSIWYGData = StripValues(spin, reels, BetTimes(spin, multiples));
    fields.wilds.emplace();
    for (std::size_t reel = 0; reel < picture.size(); ++reel) {
        std::optional<Money> value;
        for (std::size_t row = 0; row < picture[reel].size(); ++row) {
            if (!IsScatter(spin.host, picture[reel][row])) continue;
            if (component) {
                const int position = Modulo(stops[reel] + static_cast<int>(row), static_cast<int>(reels.strips[reel].size())) + 1;
                value = Money::Parse((*fields.WYSIWYGData)[static_cast<int>(reel) + 1][position]);
            } else if (!value) {
                value = ReelValue(spin, multiples, reel);
            }
            award.type = picture[reel][row];
            award.involved.push_back({static_cast<int>(reel), static_cast<int>(row)});
            award.win += *value;
        }
        fields.wilds->push_back(value ? value->ToText() : "0");
    }
    const int count = spin.options.Has("count") ? spin.options.Int("count") : 3;
    if (award.involved.size() < count) return;
    award.ofAKindCount = award.involved.size();
    act.win += award.win;
    act.awards.push_back(std::move(award));
}

void Shape(PackSpin& spin) {
    const StageMaths& reels = spin.host.Reels(spin.stage);
    const bool component = spin.host.config.layout.Is("GAME_FEATURE.SCATTERTALLEX_CONFIG.PRESENTATION_COMPONENT", "TRUE");
    for (host::Act& act : spin.result.acts)
        if (!act.stops.empty()) ShapeAct(spin, act, reels, component);
    Total(spin.result);
}

// Once the player has picked a major, its values: the layout's WYSIWYG_MULTS M<major>_1 to M<major>_3, multiples of the bet
// that may have fractions. Before a pick, or for a major that the layout gives none, the configured multiples.
std::vector<Money> CellAmounts(const PackSpin& spin) {
    std::vector<Money> amounts;
    if (const std::optional<int> major = spin.host.RoundPick())
        for (int value = 1; value <= 3; ++value)
            if (const double multiple = spin.host.config.layout.Number(Cat("WYSIWYG_MULTS.M", *major, "_", value), 0); multiple > 0)
                amounts.push_back((spin.host.RoundBet() * Money::FromNumber(multiple)).Round());
    return amounts.empty() ? BetTimes(spin, Multiples(spin)) : amounts;
}

// The credit-value families' component: in the free games every cell carries a value, and the values pay nothing themselves.
// The host answers the free spins of the major that the player picked: their count and their values are that major's.
// [features.WYSIWYGReelsPC]: `values`, the multiples of the bet before a pick (1, 2, 5 and 10 by default).
void ShapeCreditCells(PackSpin& spin) {
    if (spin.stage != "Bonus") return;
    const StageMaths& reels = spin.host.Reels(spin.stage);
    const std::vector<Money> amounts = CellAmounts(spin);
    for (host::Act& act : spin.result.acts)
        if (!act.stops.empty()) act.Ext<ScatterTallexAct>().WYSIWYGData = StripValues(spin, reels, amounts, true);
}

// The ways of the bonus symbol: the act's, else the product of its count on each reel from the first while the reels show it.
int BonusWays(DevHost& host, const host::Act& act) {
    const int bonus = host.GetBonusSymbol("Main");
    if (act.ways)
        if (const auto found = act.ways->find(bonus); found != act.ways->end()) return found->second;
    int ways = 0;
    for (const std::vector<int>& reel : PictureOf(host.Reels("Main"), act)) {
        const int count = static_cast<int>(std::count(reel.begin(), reel.end(), bonus));
        if (count == 0) break;
        ways = std::max(ways, 1) * count;
    }
    return ways;
}

// The chosen major gives the layout's SPINS_PER_WAY MAJOR<major> free spins for each way of the bonus symbol.
std::optional<int> MajorSpins(DevHost& host, const host::Act& leading, int major) {
    const int perWay = host.config.layout.Int(Cat("SPINS_PER_WAY.MAJOR", major), 0);
    const int ways = BonusWays(host, leading);
    if (perWay <= 0 || ways <= 0) return std::nullopt;
    return perWay * ways;
}

const PackRegistration registration{{.layer = "features/SCATTERTALLEX", .shape = Shape}};
const PackRegistration creditCells{{.shape = ShapeCreditCells, .pickedSpins = MajorSpins, .component = "WYSIWYGReelsPC"}};

}  // namespace
}  // namespace rw::dev
