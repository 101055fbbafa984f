// The respins pack's results: three or more symbols with the attribute "Respin" anywhere in a stage's first act award
// respins; each respin is a further act whose reels spin on the respin strips of [features.RESPINS], evaluated afresh, and
// three more there award one respin more, up to `most` respins. Every act of every stage says how many it awards.
//
// [features.RESPINS]: `strips` (a list of symbol names for each reel), `respins` (awarded by a trigger, 2 by default), `most`
// (6 by default), `pays` (the trigger award, in multiples of the bet; 0 by default, which the fade-in cannot present).
// With `free_games = true` the free spins respin the same way, on the same respin strips.
// Gaffe keys: `respins` awards that many whatever the trigger, 0 none; `respin_stops` gives the stops of the respins in turn;
// `bonus_respins` gives the respins of each free spin in turn, and `bonus_respin_stops` the stops of a free spin's respins.
// The first act of a spin that awards respins is marked `respinTriggered`.
#include "features/RESPINS/Respins.h"

#include "common/StageUtility.h"
#include "core/Numbers.h"
#include "devhost/DevHost.h"
#include "devhost/Evaluate.h"
#include "devhost/Pack.h"

namespace rw::dev {
namespace {

// The respin strips, as symbol indices.
List<List<int>> Strips(const DevHost& host, const Tree& options, std::size_t reels) {
    const List<Tree>& listed = options.Items("strips");
    if (listed.size() != static_cast<int>(reels)) Fail("[features.RESPINS] strips needs a strip for each of the {} reels", reels);
    List<List<int>> strips;
    for (const Tree& reel : listed) {
        List<int>& strip = strips.push_back({});
        for (const Tree& name : reel.Items()) {
            const int symbol = host.config.maths.SymbolIndex(name.Text());
            if (symbol < 0) Fail("[features.RESPINS] strips name \"{}\", which is no symbol", name.Text());
            strip.push_back(symbol);
        }
        if (strip.empty()) Fail("[features.RESPINS] strips has an empty strip");
    }
    return strips;
}

bool IsRespinSymbol(const DevHost& host, int symbol) {
    const auto found = host.config.maths.attributes.find(symbol);
    return found != host.config.maths.attributes.end() && found->second == "Respin";
}

// Three or more respin symbols in the picture: the award that tells of them, worth `pays` times the bet.
std::optional<host::Award> Trigger(const DevHost& host, const Picture& picture, const Money& win) {
    host::Award award;
    for (std::size_t reel = 0; reel < picture.size(); ++reel)
        for (std::size_t row = 0; row < picture[reel].size(); ++row)
            if (IsRespinSymbol(host, picture[reel][row])) {
                award.type = picture[reel][row];
                award.involved.push_back({static_cast<int>(reel), static_cast<int>(row)});
            }
    if (award.involved.size() < 3) return std::nullopt;
    award.ofAKindCount = award.involved.size();
    award.outcomeType = "ScatterRecord";
    award.win = win;
    return award;
}

void Award(host::Act& act, host::Award award) {
    act.win += award.win;
    act.awards.push_back(std::move(award));
}

std::optional<int> StripSymbol(const host::Act& act, int reel, int position) {
    const RespinAct* const fields = act.FindExt<RespinAct>();
    if (!fields || !fields->RespinReel || !fields->RespinReel->Has(reel)) return std::nullopt;
    const List<int>& strip = (*fields->RespinReel)[reel];
    if (strip.empty()) return std::nullopt;
    return strip[Modulo(position - 1, strip.size()) + 1];
}

// Where the intro swaps the reels' symbols, it takes them from the bonus stage's visible symbols: the host puts there what the
// first respin starts from.
void ShowRespinSymbols(DevHost& host, const host::StageResult& result) {
    Game* const game = host.game();
    if (!game || !game->BonusUtility || result.acts.size() < 2 || !host.config.layout.Is("GAME_FEATURE.RESPINS.SWAP_SYMBOLS", "TRUE"))
        return;
    const host::Act& first = result.acts[2];
    VisibleSymbolGrid& visible = game->BonusUtility->VisibleSymbols;
    visible.clear();
    for (int reel = 1; reel <= first.stops.size(); ++reel) {
        List<int>& column = visible.push_back({});
        for (int row = 1; row <= host.Reels("Main").rows; ++row) column.push_back(*StripSymbol(first, reel, first.stops[reel] + row));
    }
}

// The respins that a gaffe forces on this spin: `respins` for the main stage's, `bonus_respins` (one count a free spin, in
// turn) for the free spins'.
std::optional<int> ForcedRespins(const PackSpin& spin) {
    if (!spin.gaffe) return std::nullopt;
    const Tree& options = spin.gaffe->options;
    if (spin.stage == "Main") return options.Has("respins") ? std::optional(options.Int("respins")) : std::nullopt;
    if (!options.Has("bonus_respins")) return std::nullopt;
    const List<Tree>& counts = options.Items("bonus_respins");
    const int freeSpin = spin.host.BonusResults().size() + 1;
    return counts.Has(freeSpin) ? std::optional(counts[freeSpin].Int()) : std::nullopt;
}

void Shape(PackSpin& spin) {
    host::StageResult& result = spin.result;
    for (host::Act& act : result.acts) act.Ext<RespinAct>().RespinsAwarded = 0;
    // A spin that leads to another stage does not respin: the last free spin, a trigger or a retrigger.
    if (result.acts.empty() || result.acts[1].nextStageKey) return;
    const std::optional<int> forced = ForcedRespins(spin);
    if (spin.stage != "Main" && !(spin.stage == "Bonus" && (forced || spin.options.Is("free_games", "TRUE")))) return;
    DevHost& host = spin.host;
    const StageMaths& reels = host.Reels(spin.stage);
    const Money pays = host.RoundBet() * Money(spin.Setting("pays", 0));
    const int most = spin.Setting("most", 6), awarded = spin.options.Has("respins") ? spin.options.Int("respins") : 2;

    host::Act& first = result.acts[1];
    std::vector<int> stops(first.stops.begin(), first.stops.end());
    std::optional<host::Award> trigger = Trigger(host, PictureOf(reels, stops), pays);
    int remaining = forced ? *forced : trigger ? awarded : 0;
    if (remaining <= 0) return;
    if (trigger) Award(first, std::move(*trigger));
    first.Ext<RespinAct>().RespinsAwarded = remaining;
    first.Ext<RespinAct>().respinTriggered = true;

    const List<List<int>> strips = Strips(host, spin.options, reels.strips.size());
    const std::string_view stopsKey = spin.stage == "Main" ? "respin_stops" : "bonus_respin_stops";
    const List<Tree>* forcedStops = spin.gaffe && spin.gaffe->options.Has(stopsKey) ? &spin.gaffe->options.Items(stopsKey) : nullptr;
    for (int played = 1; remaining > 0 && played <= most; ++played, --remaining) {
        std::vector<int> respinStops;
        Picture picture;
        for (int reel = 1; reel <= strips.size(); ++reel) {
            const List<int>& strip = strips[reel];
            const List<Tree>* given = forcedStops && forcedStops->Has(played) ? &(*forcedStops)[played].Items() : nullptr;
            const int stop = given && given->Has(reel) ? Modulo((*given)[reel].Int(), strip.size())
                                                       : std::min(strip.size() - 1, static_cast<int>(host.uniform() * strip.size()));
            respinStops.push_back(stop);
            std::vector<int>& column = picture.emplace_back();
            for (int row = 0; row < reels.rows; ++row) column.push_back(strip[Modulo(stop + row, strip.size()) + 1]);
        }
        host::Act act = EvaluatePicture(host.config.maths, spin.stage, picture, host.RoundBet(), host.GetActivePaylines());
        // A respin never leads into the bonus.
        act.nextStageKey.reset();
        act.nextStageSpins = 0;
        for (const int stop : respinStops) act.stops.push_back(stop);
        RespinAct& fields = act.Ext<RespinAct>();
        fields.RespinReel = strips;
        fields.RespinsAwarded = 0;
        if (std::optional<host::Award> retrigger = Trigger(host, picture, pays); retrigger && played + remaining <= most) {
            Award(act, std::move(*retrigger));
            fields.RespinsAwarded = 1;
            ++remaining;
        }
        result.acts.push_back(std::move(act));
    }
    Total(result);
    if (spin.stage == "Main") ShowRespinSymbols(host, result);
}

const PackRegistration registration{{.layer = "features/RESPINS", .shape = Shape, .stripSymbol = StripSymbol}};

}  // namespace
}  // namespace rw::dev
