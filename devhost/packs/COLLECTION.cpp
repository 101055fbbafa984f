// The collection pack's results, by the layout's implementation (GAME_FEATURE.COLLECTION.IMPLEMENTATION):
// - collect to free games and to pick: every free spin with symbols of the attribute "Collection" in view has an award of
//   them, which pays nothing, so that the meter finds them inside the awards;
// - collect to pick and its tiered form: the last free spin of a bonus whose meter (tier 1 of the tiered one) the bonus's
//   collection symbols have filled is a pick act of the pick bonus, whose award pays the pick without a symbol, unless the
//   configuration's `pickbonus = 0` leaves the pick to the game's family;
// - collect to multiplier: every free spin carries `collection.multiplier`, 1 plus the meters that the bonus's collection
//   symbols have filled so far, held at MAX_MULT_LEVEL;
// - stack collection: the last free spin pays the award of the highest tier that the bonus's full reels of the collecting
//   symbol (the first symbol with the attribute "Collection") have filled, as an award without a symbol.
#include <set>

#include "core/Numbers.h"
#include "core/Text.h"
#include "devhost/DevHost.h"
#include "devhost/Evaluate.h"
#include "devhost/Pack.h"
#include "devhost/packs/Picks.h"
#include "features/COLLECTION/CollectionImplementations/Implementations.h"

namespace rw::dev {
namespace {

const Tree& Layout(DevHost& host, std::string_view path) {
    return host.config.layout.Find(Cat("GAME_FEATURE.COLLECTION", path.empty() ? "" : ".", path));
}

int LayoutInt(DevHost& host, std::string_view path) {
    return static_cast<int>(Layout(host, path).Number({}, 0));
}

std::string MeterId(DevHost& host) {
    return std::string(Layout(host, "METER_ID").Text({}, ""));
}

Picture PictureOfAct(DevHost& host, const host::Act& act) {
    std::vector<int> stops(act.stops.begin(), act.stops.end());
    return PictureOf(host.Reels("Bonus"), stops);
}

List<host::Cell> CollectionCells(DevHost& host, const Picture& picture) {
    List<host::Cell> cells;
    for (std::size_t reel = 0; reel < picture.size(); ++reel)
        for (std::size_t row = 0; row < picture[reel].size(); ++row)
            if (host.CheckSymbolAttr("Bonus", picture[reel][row], "Collection"))
                cells.push_back({.reel = static_cast<int>(reel), .segment = static_cast<int>(row)});
    return cells;
}

// The acts of this round's earlier free spins, then this one.
template <class Visit>
void ForBonusActs(DevHost& host, const host::Act& current, Visit visit) {
    for (const host::StageResult& result : host.BonusResults())
        for (const host::Act& act : result.acts) visit(act);
    visit(current);
}

void AwardCollectionSymbols(DevHost& host, host::Act& act) {
    const Picture picture = PictureOfAct(host, act);
    List<host::Cell> cells = CollectionCells(host, picture);
    if (cells.empty()) return;
    host::Award award;
    award.type = picture[cells[1].reel][cells[1].segment];
    award.ofAKindCount = cells.size();
    award.involved = std::move(cells);
    award.outcomeType = "ScatterRecord";
    act.awards.push_back(std::move(award));
}

void CarryMultiplier(DevHost& host, host::Act& act) {
    const std::string id = MeterId(host);
    const int elements = std::max(1, LayoutInt(host, Cat(id, ".NUM_ELEMENTS")));
    const int most = std::max(1, LayoutInt(host, Cat(id, ".MAX_MULT_LEVEL")));
    int collected = 0;
    ForBonusActs(host, act, [&](const host::Act& played) { collected += CollectionCells(host, PictureOfAct(host, played)).size(); });
    act.Ext<CollectionAct>().collection = CollectionAct::Record{.multiplier = std::min(1 + collected / elements, most)};
}

// The meter as the client fills it over the bonus: "Spelling" lights the element of each collection symbol's own index from
// SYMBOL_INDEX_START, "Sequential" the next element for every collection symbol; the tiered form's tier 1 alone counts.
bool MeterComplete(DevHost& host, const host::Act& act, bool tiered) {
    const std::string id = MeterId(host);
    const int elements = LayoutInt(host, Cat(id, tiered ? ".TIER1" : "", ".NUM_ELEMENTS"));
    if (elements < 1) return false;
    const bool spelling = Layout(host, "COLLECTION_TYPE").Text({}, "") == "Spelling";
    const int start = LayoutInt(host, "SYMBOL_INDEX_START");
    std::set<int> lit;
    int collected = 0;
    ForBonusActs(host, act, [&](const host::Act& played) {
        const Picture picture = PictureOfAct(host, played);
        for (const host::Cell& cell : CollectionCells(host, picture)) {
            ++collected;
            lit.insert(picture[cell.reel][cell.segment] - start + 1);
        }
    });
    if (!spelling) return collected >= elements;
    for (int element = 1; element <= elements; ++element)
        if (!lit.contains(element)) return false;
    return true;
}

// The pick that a complete meter leads to is the pick bonus's, unless the game's family deals a pick of its own and its
// configuration says `pickbonus = 0`.
bool DealsThePickBonus(const PackSpin& spin) {
    return spin.Setting("pickbonus", 1) != 0;
}

void PickWhenComplete(PackSpin& spin, host::Act& act, bool tiered) {
    if (act.nextStageKey != "Main" || !DealsThePickBonus(spin) || !MeterComplete(spin.host, act, tiered)) return;
    host::Award award;
    award.type = -1;
    AddPickAward(spin, act, std::move(award));
}

bool FullReel(const std::vector<int>& column, int symbol) {
    return std::all_of(column.begin(), column.end(), [symbol](int shown) { return shown == symbol; });
}

void PayStackAward(PackSpin& spin, host::Act& act) {
    DevHost& host = spin.host;
    if (act.nextStageKey != "Main") return;
    const int symbol = host.GetSymbolAtAttributeIndex("Bonus", "Collection", 0);
    if (symbol < 0) return;
    const std::string id = MeterId(host);
    const int elements = std::max(1, LayoutInt(host, Cat(id, ".NUM_ELEMENTS"))), tiers = LayoutInt(host, Cat(id, ".NUM_TIERS"));
    int stacks = 0;
    ForBonusActs(host, act, [&](const host::Act& played) {
        for (const std::vector<int>& column : PictureOfAct(host, played)) stacks += FullReel(column, symbol);
    });
    const int filled = std::min(stacks / elements, tiers);
    const Tree awards = ConvertTableTypes(host.config.layout.Find("GAME_FEATURE.COLLECTION.StackCollection").Clone());
    if (filled < 1 || !awards.Items("TIER_AWARDS").Has(filled)) return;
    host::Award award;
    award.win = host.RoundBet() * Money::FromNumber(awards.Items("TIER_AWARDS")[filled].Number());
    award.outcomeType = "ScatterRecord";
    act.win += award.win;
    spin.result.win += award.win;
    act.awards.push_back(std::move(award));
}

void Shape(PackSpin& spin) {
    if (spin.stage != "Bonus" || spin.result.acts.empty()) return;
    DevHost& host = spin.host;
    const std::string implementation(Layout(host, "IMPLEMENTATION").Text({}, ""));
    host::Act& act = spin.result.acts[1];
    if (implementation == "CollectToFreeGames" || implementation == "CollectToPick") AwardCollectionSymbols(host, act);
    if (implementation == "CollectToPick" || implementation == "TieredCollectToPick")
        PickWhenComplete(spin, act, implementation == "TieredCollectToPick");
    if (implementation == "CollectToMultiplier") CarryMultiplier(host, act);
    if (implementation == "StackCollection") PayStackAward(spin, act);
}

const PackRegistration registration{{.layer = "features/COLLECTION", .shape = Shape}};

}  // namespace
}  // namespace rw::dev
