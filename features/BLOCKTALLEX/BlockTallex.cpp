// What the block bonus's modules share: its records, its layout table, the group of a symbol and the block's place on the
// bonus screen.
#include "features/BLOCKTALLEX/BlockTallex.h"

#include "common/Library/Settings.h"
#include "core/Error.h"

namespace rw {

// Gives the pack's modules one way to their shared data, which lives in extensions of the game,
// stage and settings records. Access through the bonus record fails with an error while that
// record does not exist, and so does a layout without the pack's table, on which the group lookups
// rest.
CheckReelTable& CheckReel(Game& game) {
    return Require(game.BonusUtility.get(), "the bonus stage record").Ext<CheckReelTable>();
}

BlockStage& BlockOf(StageUtility& utility) {
    return utility.Ext<BlockStage>();
}

BlockStage& BonusBlock(Game& game) {
    return BlockOf(Require(game.BonusUtility.get(), "the bonus stage record"));
}

BlockTransitions& BlockValues(Game& game) {
    return game.Ext<BlockTransitions>();
}

const Tree& BlockConfig(Game& game) {
    const Tree& config = game.LYT.Find("FEATURE.BLOCKTALLEX_CONFIG");
    if (!config.IsTable()) Fail("the layout has no FEATURE.BLOCKTALLEX_CONFIG, which the block bonus needs");
    return config;
}

int NumGroups(Game& game) {
    return BlockConfig(game).Int("NUM_GROUPS");
}

int StartingIndex(Game& game) {
    return BlockConfig(game).Int("STARTING_INDEX");
}

// With a starting index of 5 and 3 groups, symbols 5 to 7 give groups 1 to 3, while 4 and 8 give
// none.
std::optional<int> GroupOf(Game& game, int symbol) {
    const int group = symbol - StartingIndex(game) + 1;
    if (group < 1 || group > NumGroups(game)) return std::nullopt;
    return group;
}

// Null when the bonus states hold no such state, so callers have to test the result.
ProgressivePopupState* ProgressivePopup(Game& game) {
    const Ref<State> state = game.BonusStates.Find("progressivePopup");
    return state ? &state->As<ProgressivePopupState>() : nullptr;
}

// Position 1 adds no shift; at position 3, with symbols 100 wide and dividers of 10, the origin
// moves right by 220. The spacing is the common divider width, not dividerWidthBonus.
Point BonusReelStripStart(Game& game) {
    const Settings& settings = ActiveSettings(game);
    const BlockSettings& own = BlockSettingsOf(game);
    return {settings.reelStripStart.x + own.bezelOffset.x + (BlockValues(game).pos - 1) * (settings.symbolWidth + settings.dividerWidth),
            settings.reelStripStart.y + own.bezelOffset.y};
}

Money ResultWin(Game& game, std::string_view stage) {
    const auto found = game.GameResults.find(stage);
    return found == game.GameResults.end() ? Money() : found->second.win;
}

const BlockSettings& BlockSettingsOf(Game& game) {
    return ActiveSettings(game).Ext<BlockSettings>();
}

}  // namespace rw
