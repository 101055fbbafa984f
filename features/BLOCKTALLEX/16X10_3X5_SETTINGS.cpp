// The block bonus's screen, every point, layer and alignment read from the layout's scene keys: in the bonus only the block's
// reels move to the bonus reel area with the bonus dividers, while the reels beside it stay where the main stage has them.
// The block's frame, its bezel and the outro's pay points come from the layout too.
#include "common/Library/Settings.h"
#include "features/BLOCKTALLEX/BlockTallex.h"
#include "host/Scenes.h"

namespace rw {
namespace {

// Load fills the common settings and the pack's BlockSettings from scene keys, mostly through
// CanvasPoint, and then wraps CalculateSettings. Each later calculation therefore runs the
// standard one first, and PlaceTheBlock reworks its cells and divider lists for the bonus with the
// values Load stored.
Point CanvasPoint(host::Scenes& scenes, std::string_view tag, std::string_view x = "X", std::string_view y = "Y") {
    return {scenes.GetSceneX(tag, x), scenes.GetSceneY(tag, y)};
}

// The standard calculation must come first, since the reels, sizes and offsets used here are taken
// from the settings it works on. A call without a stage name, or before the bonus record exists,
// keeps the standard result.
void PlaceTheBlock(Previous<&Settings::CalculateSettings> previous, Settings& self, const List<int>& reels,
                   std::optional<std::string_view> stageName) {
    previous(self, reels, stageName);
    Game& game = self.game;
    if (stageName != "Bonus" || !game.BonusUtility) return;
    const BlockSettings& own = self.Ext<BlockSettings>();
    const Block block = CheckReel(game).GetWidth();
    // A block starting at reel 2 with width 3 covers reels 2 to 4. With width 0 and no start, last
    // becomes 0 and no reel counts as part of the block.
    const int first = block.start.value_or(1), last = first + block.width - 1;
    self.dividerX.clear();
    self.dividerY.clear();
    int longest = 0;
    for (int reel = 1; reel <= self.reel.size(); ++reel) {
        longest = std::max(longest, self.reel[reel].size());
        for (int segment = 1; segment <= self.reel[reel].size(); ++segment) {
            CellPoint& cell = self.reel[reel][segment];
            const double offset = self.reelOffsets.Has(reel) ? self.reelOffsets[reel].y : 0;
            // The bonus origin and spacing set x for all reels; the block test below changes y
            // alone.
            cell.x = own.bonusOrigin.x + (self.symbolWidth + own.dividerWidthBonus) * (reel - 1);
            cell.y = own.bonusOrigin.y + self.symbolHeight * (segment - 1) + offset + own.dividerHeightBonus * (segment - 1);
            // Takes the bonus origin and dividers out of y again and puts the main ones in. With a
            // strip start of 100, a bonus origin of 150, symbols 80 high and dividers of 10 in the
            // bonus and 4 in the main stage, segment 3 goes from 330 to 268, which is 100 + 160 +
            // 8.
            if (reel < first || reel > last)
                cell.y += (self.reelStripStart.y - own.bonusOrigin.y) - own.dividerHeightBonus * (segment - 1) +
                          self.dividerHeight * (segment - 1);
        }
    }
    // Each divider lies one bonus divider width left of its reel's first cell, so a reel needs at
    // least one cell.
    for (int reel = 1; reel <= self.reel.size(); ++reel) self.dividerX.push_back(self.reel[reel][1].x - own.dividerWidthBonus);
    // Rows are measured on reel 1 and end with it: if the longest reel has 4 segments and reel 1
    // has 3, three dividers result.
    for (int segment = 1; segment <= longest && self.reel.Has(1) && self.reel[1].Has(segment); ++segment)
        self.dividerY.push_back(self.reel[1][segment].y - own.dividerHeightBonus);
}

void Load(Game& game) {
    Settings& settings = MakeSceneSettings(game);
    host::Scenes& scenes = LayoutScenes(game);
    settings.screen = {1366, 768};
    for (auto& [stage, size] : settings.backgroundDimensions) size.SrcImageHeight = 512;
    settings.animationsLayout = settings.animationsLoop = true;
    // Only the jackpot and the first high symbol are offset.
    settings.symbolOffsets = {{"B1", {Point{}, Point{}}},
                              {"JP1",
                               {CanvasPoint(scenes, "SPRITE_SIZES.JP1.All", "XOFFSET", "YOFFSET"),
                                CanvasPoint(scenes, "MOVIE_SIZES.JP1.ALL", "XOFFSET", "YOFFSET")}},
                              {"HP1",
                               {CanvasPoint(scenes, "SPRITE_SIZES.HP1.ALL", "XOFFSET", "YOFFSET"),
                                CanvasPoint(scenes, "MOVIE_SIZES.HP1.ALL", "XOFFSET", "YOFFSET")}}};
    BlockSettings& own = settings.Ext<BlockSettings>();
    own.bonusOrigin = CanvasPoint(scenes, "REELS_TOP_LEFT.BONUS");
    own.dividerWidthBonus = scenes.GetSceneWidth("DIVIDER.BONUS");
    own.dividerHeightBonus = scenes.GetSceneHeight("DIVIDER.BONUS");
    CheckDividers(settings, own.dividerWidthBonus, own.dividerHeightBonus, "DIVIDER.BONUS");
    own.bezelOffset = CanvasPoint(scenes, "BEZEL_OFFSET");
    // The same scene entry holds the bezel's offset and its scale, so x and y are factors here,
    // not positions.
    own.bezelScale = CanvasPoint(scenes, "BEZEL_OFFSET", "SCALEX", "SCALEY");
    own.collectDisplay1 = CanvasPoint(scenes, "COLLECT_DISPLAY.DISPLAY1");
    own.collectDisplay2 = CanvasPoint(scenes, "COLLECT_DISPLAY.DISPLAY2");
    own.collectDisplay3 = CanvasPoint(scenes, "COLLECT_DISPLAY.DISPLAY3");
    own.collectDisplayP = CanvasPoint(scenes, "COLLECT_DISPLAY.DISPLAYP");
    own.collectText1 = CanvasPoint(scenes, "COLLECTION.COLLECT_TEXT_1");
    own.collectText2 = CanvasPoint(scenes, "COLLECTION.COLLECT_TEXT_2");
    own.collectText3 = CanvasPoint(scenes, "COLLECTION.COLLECT_TEXT_3");
    // The wrapper reads BlockSettings when a calculation runs, so the values stored above have to
    // be in place by then.
    settings.CalculateSettings.Wrap(PlaceTheBlock);
}

const Module module{"16X10_3X5_SETTINGS", Load};

}  // namespace
}  // namespace rw
