// The block family's results: the host spins twelve half-column reels and pays by blocks. A block shows a symbol when both
// of its reels land on it, a wild standing in for the other; each symbol pays by the number of blocks that show it, and
// the bonus symbols' award and the pick's name the blocks that hold one. Every award names blocks, not cells.
#include "families/QIM173/QIM173.h"

#include "devhost/DevHost.h"
#include "devhost/Pack.h"
#include "features/PICKBONUS/PickBonus.h"

namespace rw::dev {
namespace {

constexpr int Blocks = 6;

struct BlockPicture {
    // Of each block from 0: the symbols of its left and right reels.
    std::array<std::pair<int, int>, Blocks> reels;
};

BlockPicture PictureOf(const StageMaths& reels, const List<int>& stops) {
    BlockPicture picture;
    for (int block = 0; block < Blocks; ++block) {
        const int column = 2 * (block % 3), half = block / 3;
        const auto at = [&](int reel) {
            const int strip = reels.StripOf(reel, half);
            const std::vector<int>& symbols = reels.strips[strip];
            return symbols[Modulo(stops[strip + 1], static_cast<int>(symbols.size()))];
        };
        picture.reels[block] = {at(column), at(column + 1)};
    }
    return picture;
}

// The symbol that a block shows, or none.
std::optional<int> Shown(const Maths& maths, std::pair<int, int> block) {
    const auto [left, right] = block;
    if (left == right) return left;
    if (maths.IsWild(left)) return right;
    if (maths.IsWild(right)) return left;
    return std::nullopt;
}

void Shape(PackSpin& spin) {
    DevHost& host = spin.host;
    const Maths& maths = host.config.maths;
    const StageMaths& reels = host.Reels(spin.stage);
    const Money unit = host.RoundBet() / Money(reels.betUnits);
    spin.result.win = 0;
    for (host::Act& act : spin.result.acts) {
        const BlockPicture picture = PictureOf(reels, act.stops);
        List<host::Award> awards;
        Money win = 0;
        // The bonus symbols' award and the pick's name the blocks that hold one of their symbols.
        for (host::Award& award : act.awards) {
            if (award.type != maths.scatter && !IsPickAward(award)) continue;
            List<int>& blocks = award.Ext<BlockAward>().blocks;
            for (int block = 0; block < Blocks; ++block)
                if (picture.reels[block].first == award.type || picture.reels[block].second == award.type) blocks.push_back(block);
            award.involved.clear();
            award.ofAKindCount = blocks.size();
            win += award.win;
            awards.push_back(std::move(award));
        }
        for (int symbol = 0; symbol < static_cast<int>(maths.symbols.size()); ++symbol) {
            if (symbol == maths.scatter) continue;
            List<int> blocks;
            for (int block = 0; block < Blocks; ++block)
                if (Shown(maths, picture.reels[block]) == symbol) blocks.push_back(block);
            const auto pays = maths.pays.find(symbol);
            if (blocks.empty() || pays == maths.pays.end() || static_cast<int>(pays->second.size()) < blocks.size()) continue;
            const long long pay = pays->second[blocks.size() - 1];
            if (pay <= 0) continue;
            host::Award& award = awards.push_back({});
            award.type = symbol;
            award.outcomeType = "ScatterRecord";
            award.ofAKindCount = blocks.size();
            award.win = unit * Money(pay);
            award.Ext<BlockAward>().blocks = std::move(blocks);
            win += award.win;
        }
        act.awards = std::move(awards);
        act.win = win;
        spin.result.win += win;
    }
}

// A block is one picture: its cells have no symbol of their own to check.
std::optional<int> Shown(DevHost&, std::string_view, const host::Act&, int, int) {
    return -1;
}

const PackRegistration registration{{.layer = "families/QIM173", .shape = Shape, .shown = Shown}};

}  // namespace
}  // namespace rw::dev
