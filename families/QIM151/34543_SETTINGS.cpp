// The diamond of 3, 4, 5, 4 and 3 cells as the common template centres it, set 43 pixels higher, with a pick grid of the same
// diamond at a corner and with gaps of its own, the oversized HP1 symbols and the pick board's scale-and-offset sets.
#include <algorithm>

#include "common/Game.h"
#include "common/Library/Settings.h"
#include "families/QIM151/QIM151.h"
#include "host/Host.h"

namespace rw::QIM151 {
namespace {

// How far the whole diamond sits above the template's reel corner.
constexpr double Raised = 43;

// The key for the vertical scale is a parameter because the credit frame's tag is read under
// "YScale" and the other four pick sets under "YSCALE".
PickSymbolSet ReadSet(host::Scenes& scenes, std::string_view tag, std::string_view yScaleKey) {
    return {.x = scenes.GetSceneFloat(tag, "XSCALE"),
            .y = scenes.GetSceneFloat(tag, yScaleKey),
            .xOff = scenes.GetSceneFloat(tag, "XOFFSET"),
            .yOff = scenes.GetSceneFloat(tag, "YOFFSET")};
}

// The pick grid has the main reels' diamond at its own corner, whatever the main corner and dividers.
void BuildPickGrid(Settings& self, const List<int>& reels) {
    PickSettings& pick = self.Ext<PickSettings>();
    // The grid is rebuilt from nothing at each calculation; without the clear, a second
    // calculation would append its reels after the old ones.
    pick.PBReel.clear();
    // The reel list must not be empty here, since the largest element is dereferenced at once.
    const double longest = *std::max_element(reels.begin(), reels.end());
    for (int r = 1; r <= reels.size(); ++r) {
        List<Point> cells;
        // Half the missing cells centre a shorter reel against the longest one. With 5 as the
        // longest, a reel of 3 starts (5 - 3) / 2 = 1 symbol height lower and a reel of 4 half a
        // symbol height lower, each less the 43 pixels of the raise. The reel of 5 is only raised.
        const double lowered = (longest - reels[r]) / 2.0 * self.symbolHeight - Raised;
        for (int s = 1; s <= reels[r]; ++s)
            cells.push_back({pick.PBreelStripStart.x + (self.symbolWidth + pick.PBdividerWidth) * (r - 1),
                             pick.PBreelStripStart.y + (self.symbolHeight + pick.PBdividerHeight) * (s - 1) + lowered});
        pick.PBReel.push_back(std::move(cells));
    }
}

void Calculate(Previous<&Settings::CalculateSettings> previous, Settings& self, const List<int>& reels,
               std::optional<std::string_view> stage) {
    // The wrapped calculation has to come first: it lays out the cells and divider heights that
    // the loops below shift. The pick grid takes its own raise from BuildPickGrid, so the loops
    // leave it alone.
    previous(self, reels, stage);
    for (List<CellPoint>& cells : self.reel)
        for (CellPoint& cell : cells) cell.y -= Raised;
    for (double& y : self.dividerY) y -= Raised;
    BuildPickGrid(self, reels);
}

// Load only reads the layout and stores the values. The grids themselves come from Calculate,
// which uses the pick corner and dividers stored here whenever the settings are next calculated.
void Load(Game& game) {
    Settings& settings = *game.Settings_Definition;
    host::Scenes& scenes = LayoutScenes(game);
    settings.symbolImageWidth = scenes.GetSceneInt("SYMBOL", "IMAGEWIDTH");
    settings.symbolImageHeight = scenes.GetSceneInt("SYMBOL", "IMAGEHEIGHT");
    settings.symbolAnimationWidth = scenes.GetSceneInt("SYMBOL", "ANIMATIONWIDTH");
    settings.symbolAnimationHeight = scenes.GetSceneInt("SYMBOL", "ANIMATIONHEIGHT");
    // The three message areas differ in place and alignment but share the SystemText layer as
    // their depth.
    const auto area = [&](std::string_view tag) {
        return PanelPoint{.x = scenes.GetSceneX(tag, "X"),
                          .y = scenes.GetSceneY(tag, "Y"),
                          .z = scenes.GetSceneInt("LAYERS", "SystemText"),
                          .alignment = scenes.GetSceneString(tag, "ALIGNMENT")};
    };
    settings.messageArea = MessageAreas{area("MSG_AREA_LEFT"), area("MSG_AREA_CENTER"), area("MSG_AREA_RIGHT")};
    settings.animationsLoop = true;
    settings.symbolAnimationScale = ScenePoint(scenes, "SYMBOL_ANIM_SCALE");
    settings.symbolAnimationOffset = ScenePoint(scenes, "SYMBOL_ANIM_OFFSET");
    // The bell's dim image is drawn on this layer; the bell falls back to the game's own ReelFade
    // layer when no value is set.
    settings.reelFade = scenes.GetSceneInt("LAYERS", "ReelFade");
    settings.FeatureIndicators = -1;
    // After the clear only the three names below have an entry, so a lookup for another symbol
    // finds nothing and that symbol is drawn without an offset.
    settings.symbolOffsets.clear();
    PickSettings& pick = settings.Ext<PickSettings>();
    for (const std::string name : {"HP1", "DHP1", "THP1"}) {
        // The offsets are a quarter of the image size, 424 / 4 = 106 and 248 / 4 = 62, which
        // centres the image on a cell half as large, 212 by 124. A change to the size therefore
        // needs a change to both points.
        settings.symbolOffsets[name] = {Point{-106, -62}, Point{-106, -62}};
        pick.symbolSize[name] = {424, 248};
    }
    pick.PBreelStripStart = {scenes.GetSceneX("PBREELS_TOP_LEFT", "X"), scenes.GetSceneY("PBREELS_TOP_LEFT", "Y")};
    pick.PBdividerWidth = scenes.GetSceneX("PBDIVIDER", "WIDTH");
    pick.PBdividerHeight = scenes.GetSceneY("PBDIVIDER", "HEIGHT");
    pick.anticipationOffset = ScenePoint(scenes, "ATICIPATION_ANIM_OFFSET");
    pick.PBSymbols = {.Intro = ReadSet(scenes, "PICK_BONUS_SYMBOL.INTRO", "YSCALE"),
                      .Loop = ReadSet(scenes, "PICK_BONUS_SYMBOL.LOOP", "YSCALE"),
                      .Reveal = ReadSet(scenes, "PICK_BONUS_SYMBOL.REVEAL", "YSCALE"),
                      .Fade = ReadSet(scenes, "PICK_BONUS_SYMBOL.FADE", "YSCALE"),
                      .CreditFrame = ReadSet(scenes, "PICK_BONUS_SYMBOL.CREDIT_FRAME", "YScale")};
    settings.CalculateSettings.Wrap(Calculate);
}

const Module module{"34543_SETTINGS", Load};

}  // namespace
}  // namespace rw::QIM151
