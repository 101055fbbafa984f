// The common five-by-three template with the family's symbol art, and the places of the pick's choices and the respin banners.
#include "common/Game.h"
#include "common/Library/Settings.h"
#include "families/QIM146/QIM146.h"

namespace rw {
namespace {

using namespace QIM146;

// MainPick looks up its rectangles by slot number, so this count bounds the slots that can be
// drawn or touched: a slot past it finds no button and is skipped.
constexpr int Choices = 5;

// Reads both values as plain layout floats, which suits offsets and scales; positions on the
// screen go through GetSceneX and GetSceneY instead.
Point ScenePair(host::Scenes& scenes, std::string_view tag, std::string_view x, std::string_view y) {
    return {scenes.GetSceneFloat(tag, x), scenes.GetSceneFloat(tag, y)};
}

PanelPoint ScenePanelPoint(host::Scenes& scenes, std::string_view tag) {
    return PanelPoint{.x = scenes.GetSceneX(tag, "X"), .y = scenes.GetSceneY(tag, "Y")};
}

// The touch rectangle of each choice is its source image scaled as it is drawn.
void CalculatePickButtons(Previous<&Settings::CalculateSettings> previous, Settings& self, const List<int>& reels,
                          std::optional<std::string_view> stageName) {
    // The common calculation runs first, and the pick's rectangles are then rebuilt on top of it.
    previous(self, reels, stageName);
    host::Scenes& scenes = LayoutScenes(self.game);
    const Point scale = ScenePair(scenes, "PICK_BONUS.BUTTONS", "SCALE_X", "SCALE_Y");
    // One size serves all the choices, which differ only in position. A source 300 wide at a
    // SCALE_X of 0.5 gives a rectangle 150 wide.
    const double width = scenes.GetSceneFloat("PICK_BONUS.BUTTONS", "SRCWIDTH") * scale.x;
    const double height = scenes.GetSceneFloat("PICK_BONUS.BUTTONS", "SRCHEIGHT") * scale.y;
    List<PickSettings::Button>& buttons = self.Ext<PickSettings>().PickButtons;
    // The list is emptied because this body runs again at each calculation. Without that, a second
    // run would append entries 6 to 10, while slots 1 to 5 kept their old places.
    buttons.clear();
    // Tags and list positions both count from 1, so the rectangle of CHOICE_3 lands at position 3,
    // where slot 3 looks for it.
    for (int i = 1; i <= Choices; ++i) {
        const std::string tag = Cat("PICK_BONUS.CHOICE_", i);
        buttons.push_back({.x = scenes.GetSceneX(tag, "X"),
                           .y = scenes.GetSceneY(tag, "Y"),
                           .width = width,
                           .height = height,
                           .scaleX = scale.x,
                           .scaleY = scale.y});
    }
}

void Load(Game& game) {
    Settings& settings = *game.Settings_Definition;
    host::Scenes& scenes = LayoutScenes(game);
    settings.symbolImageWidth = scenes.GetSceneFloat("SYMBOL", "SRCWIDTH");
    settings.symbolImageHeight = scenes.GetSceneFloat("SYMBOL", "SRCHEIGHT");
    // The animation cell has a fixed size, unlike the still symbol image, whose size comes from
    // the layout.
    settings.symbolAnimationWidth = settings.symbolAnimationHeight = 256;
    settings.symbolAnimationOffset = ScenePoint(scenes, "SYMBOL_ANIM_OFFSET");
    settings.symbolAnimationScale = ScenePoint(scenes, "SYMBOL_ANIM_SCALE");
    settings.transitionOffset = {.x = 0, .y = -124};
    settings.animationsShouldScale = false;
    settings.animationsLoop = true;
    settings.animationsLayout = true;
    settings.reelTexture = settings.background = settings.bezel = PanelPoint{};
    settings.banner = PanelPoint{.x = 0, .y = 0, .z = 5};
    DropMeterPanel(settings);

    PickSettings& pick = settings.Ext<PickSettings>();
    // The offsets here are relative: MainPick adds them to the position of a choice's button to
    // place the reveal movie and the credit text.
    pick.PickRevealOffset = ScenePair(scenes, "PICK_BONUS.REVEAL_ANIM", "OFFSET_X", "OFFSET_Y");
    pick.PickAwardStringOffset = ScenePair(scenes, "PICK_BONUS.CREDITS_FONT", "OFFSET_X", "OFFSET_Y");
    pick.PickAwardStringScale = ScenePair(scenes, "PICK_BONUS.CREDITS_FONT", "SCALE_X", "SCALE_Y");
    pick.respinsRemaining = ScenePanelPoint(scenes, "RESPIN.RESPINS_REMAINING");
    pick.lastRespin = ScenePanelPoint(scenes, "RESPIN.LAST_RESPIN");
    // Loading only installs the wrapper; PickButtons is filled when CalculateSettings runs.
    settings.CalculateSettings.Wrap(CalculatePickButtons);
}

const Module module{"16X10_3X5_SETTINGS", Load};

}  // namespace
}  // namespace rw
