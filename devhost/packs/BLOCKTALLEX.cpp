// The block bonus's results. A main spin whose reels make a block (three or more adjacent reels each full of one symbol, the
// same on each) leads into `spins` free spins, played on the block's reels alone: a bonus act has stops for the block's reels
// only, on the auxiliary strips (the bonus stage's strips of those reels), with their lengths in `sizes.AuxSize<n>` and the
// groups' pay multiples in `collection`. Three or more jackpot symbols (attribute "Progressive") on the block win `jackpot`,
// paid beside the result's win. The last free spin pays each group the bet times the multiple of its completed tiers, in
// collect awards of the group symbols; the game collects the group symbols that the reels beside the block show too.
//
// [features.BLOCKTALLEX]: `spins` (5 by default), `jackpot` (cents, 100000 by default), `collection` (a table of groups "SF<g>",
// each a list of multiples of the bet by tier). The gems per tier are the layout's BONUS_BANNERS.OFFSETS NUM_GEMS.
#include "features/BLOCKTALLEX/BlockTallex.h"

#include "core/Numbers.h"
#include "devhost/DevHost.h"
#include "devhost/Evaluate.h"
#include "devhost/Pack.h"

namespace rw::dev {
namespace {

// The leftmost run of three or more full reels of one symbol, as the game finds it: first reel from 1, and width.
std::pair<int, int> BlockOf(const Picture& picture) {
    int start = 0, width = 0;
    for (std::size_t reel = 0; reel < picture.size(); ++reel) {
        const std::vector<int>& rows = picture[reel];
        const bool full = std::all_of(rows.begin(), rows.end(), [&](int symbol) { return symbol == rows.front(); });
        if (full && width > 0 && picture[start - 1].front() == rows.front()) {
            ++width;
            continue;
        }
        if (width >= 3) break;
        start = full ? static_cast<int>(reel) + 1 : 0;
        width = full ? 1 : 0;
    }
    return width >= 3 ? std::pair{start, width} : std::pair{0, 0};
}

Picture MainPicture(DevHost& host) {
    const host::StageResult* main = host.Result("Main");
    if (!main || main->acts.empty()) return {};
    const host::Act& act = main->acts[1];
    return PictureOf(host.Reels("Main"), act);
}

// The block's reels at the act's stops, on the auxiliary strips: [block reel][row], both from 0. The stops may be a stored
// answer that a game kept as it came, so a stop wraps round its strip and stops past the strips are left out.
Picture BlockPicture(const StageMaths& bonus, int start, const List<int>& stops) {
    Picture picture;
    for (int k = 1; k <= stops.size(); ++k) {
        const int reel = start + k - 2;
        if (reel < 0 || reel >= static_cast<int>(bonus.strips.size()) || bonus.strips[reel].empty()) break;
        const std::vector<int>& strip = bonus.strips[reel];
        std::vector<int>& rows = picture.emplace_back();
        for (int row = 0; row < bonus.rows; ++row) rows.push_back(strip[Modulo(stops[k] + row, static_cast<int>(strip.size()))]);
    }
    return picture;
}

std::map<std::string, List<Money>, std::less<>> Collection(const PackSpin& spin) {
    std::map<std::string, List<Money>, std::less<>> collection;
    const Tree& given = spin.options.At("collection");
    if (given.IsTable())
        for (const Tree::Entry& entry : given.Entries())
            for (const Tree& multiple : entry.value.Items()) collection[entry.key].push_back(Money(multiple.Int()));
    if (collection.empty()) collection = {{"SF1", {1, 2, 5}}, {"SF2", {2, 4, 10}}, {"SF3", {5, 10, 25}}};
    return collection;
}

void ShapeMain(PackSpin& spin) {
    host::Act& act = spin.result.acts[1];
    const Picture picture = PictureOf(spin.host.Reels("Main"), act);
    const auto [start, width] = BlockOf(picture);
    act.nextStageKey.reset();
    act.nextStageSpins = 0;
    if (width == 0) return;
    act.nextStageKey = "Bonus";
    act.nextStageSpins = spin.options.Has("spins") ? spin.options.Int("spins") : 5;
    if (!act.awards.empty()) return;
    host::Award& award = act.awards.push_back({});
    award.type = picture[start - 1].front();
    for (int reel = start; reel < start + width; ++reel)
        for (int row = 0; row < static_cast<int>(picture[reel - 1].size()); ++row) award.involved.push_back({reel - 1, row});
}

// Group symbol -> its cells on the block, this act's and the bonus's so far.
int GroupCount(const Picture& picture, int symbol) {
    int count = 0;
    for (const std::vector<int>& rows : picture) count += static_cast<int>(std::count(rows.begin(), rows.end(), symbol));
    return count;
}

void ShapeBonus(PackSpin& spin) {
    DevHost& host = spin.host;
    const auto [start, width] = BlockOf(MainPicture(host));
    if (width == 0) return;
    const StageMaths& bonus = host.Reels("Bonus");
    host::Act& act = spin.result.acts[1];
    List<int> stops;
    for (int reel = start; reel < start + width; ++reel) stops.push_back(act.stops[reel]);
    act.stops = stops;
    act.awards.clear();
    act.win = 0;
    act.replacement.reset();
    BlockTallexAct& fields = act.Ext<BlockTallexAct>();
    List<int>& sizes = fields.sizes.emplace()[Cat("AuxSize", width)];
    for (int reel = start; reel < start + width; ++reel) sizes.push_back(static_cast<int>(bonus.strips[reel - 1].size()));
    fields.collection = Collection(spin);

    const Picture picture = BlockPicture(bonus, start, stops);
    host::Award jackpot;
    for (std::size_t reel = 0; reel < picture.size(); ++reel)
        for (std::size_t row = 0; row < picture[reel].size(); ++row)
            if (host.config.maths.Carries(picture[reel][row], "Progressive")) {
                jackpot.type = picture[reel][row];
                jackpot.involved.push_back({static_cast<int>(reel), static_cast<int>(row)});
            }
    if (jackpot.involved.size() >= 3) {
        jackpot.win = Money(spin.options.Has("jackpot") ? spin.options.Int("jackpot") : 100000);
        jackpot.ofAKindCount = jackpot.involved.size();
        act.JackpotCreditsValue = jackpot.win;
        act.awards.push_back(std::move(jackpot));
    }

    if (act.nextStageKey == "Main") {
        const int perTier = std::max(1, static_cast<int>(host.config.layout.Number("BONUS_BANNERS.OFFSETS.NUM_GEMS", 3)));
        std::vector<Picture> played;
        if (Game* game = host.game())
            for (const host::StageResult& earlier : game->StoredBonusSpins)
                if (!earlier.acts.empty()) played.push_back(BlockPicture(bonus, start, earlier.acts[1].stops));
        played.push_back(picture);
        Picture beside = MainPicture(host);
        beside.erase(beside.begin() + start - 1, beside.begin() + start - 1 + width);
        const int first = host.config.layout.Int("GAME_FEATURE.BLOCKTALLEX_CONFIG.STARTING_INDEX", 8);
        for (const auto& [group, multiples] : *fields.collection) {
            const int symbol = first + std::stoi(group.substr(2)) - 1;
            // The game collects every group symbol on the screen, the main stage's beside the block included.
            int count = 0;
            for (const Picture& each : played) count += GroupCount(each, symbol) + GroupCount(beside, symbol);
            const int tiers = std::min(count / perTier, multiples.size());
            if (tiers == 0) continue;
            host::Award& award = act.awards.push_back({});
            award.type = symbol;
            award.win = host.RoundBet() * multiples[tiers];
            act.win += award.win;
        }
    }
    spin.result.win = act.win;
}

void Shape(PackSpin& spin) {
    if (spin.result.acts.empty()) return;
    if (spin.stage == "Main")
        ShapeMain(spin);
    else
        ShapeBonus(spin);
}

// The block reels of a bonus act show the auxiliary strips, which are the bonus stage's; the others keep the main stage's symbols.
std::optional<int> Shown(DevHost& host, std::string_view stage, const host::Act& act, int reel, int row) {
    if (stage != "Bonus") return std::nullopt;
    const auto [start, width] = BlockOf(MainPicture(host));
    if (width == 0) return std::nullopt;
    if (reel < start || reel >= start + width) {
        const Picture main = MainPicture(host);
        return main[reel - 1][row - 1];
    }
    const std::vector<int>& strip = host.Reels("Bonus").strips[reel - 1];
    return strip[(act.stops[reel - start + 1] + row - 1) % strip.size()];
}

const PackRegistration registration{{.layer = "features/BLOCKTALLEX", .shape = Shape, .shown = Shown, .winMeterShowsBonusJackpots = true}};

}  // namespace
}  // namespace rw::dev
