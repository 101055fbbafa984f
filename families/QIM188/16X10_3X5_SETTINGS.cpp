// The common five-by-three template with the symbol sizes from the layout, the pick's tiers and touch areas, the capture
// cell and the respin music thresholds.
#include "common/Game.h"
#include "common/Library/Settings.h"
#include "families/QIM188/QIM188.h"
#include "host/Scenes.h"

namespace rw::QIM188 {
namespace {

// Every spot of a tier has the tier's one width and height; only the corners differ.
void CalculateTiers(Previous<&Settings::CalculateSettings> previous, Settings& self, const List<int>& reels,
                    std::optional<std::string_view> stageName) {
    // The common calculation runs first and the tiers are built after it, so a second calculation
    // reads them from the layout again.
    previous(self, reels, stageName);
    host::Scenes& scenes = LayoutScenes(self.game);
    PickSettings& pick = self.Ext<PickSettings>();
    pick.numTiers = scenes.GetSceneInt("PICK_BONUS", "NUM_TIERS");
    // The list is emptied before it is filled. Otherwise a repeated calculation would append after
    // the old tiers, and index t would still give the earlier reading of tier t.
    pick.tierData.clear();
    for (int t = 1; t <= pick.numTiers; ++t) {
        const std::string tag = Cat("PICK_BONUS.TIER_", t);
        PickSettings::Tier tier{.playerPicks = scenes.GetSceneInt(tag, "PLAYER_PICKS"), .numPicks = scenes.GetSceneInt(tag, "NUM_PICKS")};
        const std::string areas = Cat(tag, ".TOUCH_AREAS");
        const int w = scenes.GetSceneInt(areas, "WIDTH"), h = scenes.GetSceneInt(areas, "HEIGHT");
        for (int p = 1; p <= tier.numPicks; ++p) {
            const std::string box = Cat(areas, ".BOX_", p);
            // The corner is read through the scene's X and Y calls, while width and height are
            // plain whole numbers added to it: a left of 100 with a width of 80 gives a right of
            // 180.
            const double left = scenes.GetSceneX(box, "X"), top = scenes.GetSceneY(box, "Y");
            tier.touchAreas.push_back({.left = left, .right = left + w, .top = top, .bottom = top + h});
        }
        // Tiers are appended in ascending order to a list that counts from 1, so tierData's entry
        // t is tier t. The pick's states look tiers up by that number.
        pick.tierData.push_back(std::move(tier));
    }
}

// The single values are read once here. The tiers are left to the wrapped CalculateSettings, which
// can run again.
void Load(Game& game) {
    Settings& settings = *game.Settings_Definition;
    host::Scenes& scenes = LayoutScenes(game);
    settings.symbolImageWidth = scenes.GetSceneFloat("SYMBOL", "IMAGEWIDTH");
    settings.symbolImageHeight = scenes.GetSceneFloat("SYMBOL", "IMAGEHEIGHT");
    settings.symbolAnimationWidth = scenes.GetSceneFloat("SYMBOL", "ANIMWIDTH");
    settings.symbolAnimationHeight = scenes.GetSceneFloat("SYMBOL", "ANIMHEIGHT");
    // All three points go back to a default-constructed PanelPoint, whatever the template had put
    // there.
    settings.reelTexture = settings.background = settings.bezel = PanelPoint{};

    PickSettings& pick = settings.Ext<PickSettings>();
    pick.capAnti.symbolsToSkip = scenes.GetSceneInt("SPINNER.CAPTURE_ANTI", "SYMBOLS_TO_SKIP");
    pick.capAnti.speed = scenes.GetSceneFloat("SPINNER.CAPTURE_ANTI", "SPEED");
    // This cell is shared by several parts of the family: CheckSF tests the symbol that stands in
    // it, and the animate state compares a symbol's segment with this one to choose the respin
    // movie's name.
    pick.capture.reel = scenes.GetSceneInt("CAPTURE", "R");
    pick.capture.segment = scenes.GetSceneInt("CAPTURE", "S");
    pick.capture.offsetX = scenes.GetSceneInt("CAPTURE.OFFSET", "X");
    pick.capture.offsetY = scenes.GetSceneInt("CAPTURE.OFFSET", "Y");
    pick.RSOverlay2Threshold = scenes.GetSceneInt("GAME_FEATURE.RESPIN", "OVERLAY2_THRESHOLD");
    pick.RSOverlay1Threshold = scenes.GetSceneInt("GAME_FEATURE.RESPIN", "OVERLAY1_THRESHOLD");
    // The pick screen combines two offsets from a spot's corner. A flyup starts at
    // pickRevealOffset, an uncovered value stands at revealedAssetOffset, and the reveal movie
    // plays at the sum of both.
    pick.pickRevealOffset = {scenes.GetSceneX("PICK_BONUS.REVEAL_OFFSET", "X"), scenes.GetSceneY("PICK_BONUS.REVEAL_OFFSET", "Y")};
    pick.charAnim = {scenes.GetSceneX("PICK_BONUS.CHAR_ANIM", "X"), scenes.GetSceneY("PICK_BONUS.CHAR_ANIM", "Y")};
    pick.revealedAssetOffset = ScenePoint(scenes, "PICK_BONUS.REVEALED_ASSET_OFFSET");
    pick.totalWin = {scenes.GetSceneX("TOTALWIN", "X"), scenes.GetSceneY("TOTALWIN", "Y"), scenes.GetSceneFloat("TOTALWIN", "SCALE")};
    settings.CalculateSettings.Wrap(CalculateTiers);
}

const Module module{"16X10_3X5_SETTINGS", Load};

}  // namespace
}  // namespace rw::QIM188
