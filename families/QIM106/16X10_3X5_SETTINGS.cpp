// The common five-by-three template with the layout's symbol sizes and animation offset, plain looping win movies scaled by
// the layout, no meter panel of its own, banners at the origin, and the choice's five buttons.
#include "common/Game.h"
#include "families/QIM106/QIM106.h"

namespace rw {
namespace {

// The buttons follow a reloaded layout: each calculation reads them afresh, after the reel positions.
void ThenPickButtons(Previous<&Settings::CalculateSettings> previous, Settings& self, const List<int>& reels,
                     std::optional<std::string_view> stageName) {
    previous(self, reels, stageName);
    host::Scenes& scenes = LayoutScenes(self.game);
    PickButtonSettings& choice = self.Ext<PickButtonSettings>();
    List<Area>& buttons = choice.PickButtons;
    buttons.clear();
    const double width = scenes.GetSceneWidth("PICK_BONUS", "WIDTH"), height = scenes.GetSceneHeight("PICK_BONUS", "HEIGHT");
    for (int button = 1; button <= choice.count; ++button) {
        const std::string tag = Cat("PICK_BONUS.CHOICE_", button);
        buttons.push_back({.x = scenes.GetSceneX(tag, "X"), .y = scenes.GetSceneY(tag, "Y"), .width = width, .height = height});
    }
}

void Load(Game& game) {
    Settings& settings = *game.Settings_Definition;
    host::Scenes& scenes = LayoutScenes(game);
    settings.symbolImageWidth = scenes.GetSceneFloat("SYMBOL", "SRCWIDTH");
    settings.symbolImageHeight = scenes.GetSceneFloat("SYMBOL", "SRCHEIGHT");
    settings.symbolAnimationWidth = 240;
    settings.symbolAnimationHeight = 192;
    settings.symbolAnimationOffset = {scenes.GetSceneFloat("SYMBOL_ANIM_OFFSET", "X"), scenes.GetSceneFloat("SYMBOL_ANIM_OFFSET", "Y")};
    settings.symbolAnimationScale = {scenes.GetSceneFloat("SYMBOL_ANIM_SCALE", "X"), scenes.GetSceneFloat("SYMBOL_ANIM_SCALE", "Y")};
    settings.transitionOffset = {.x = 0, .y = -124};
    settings.animationsShouldScale = false;
    settings.animationsLoop = true;
    settings.animationsLayout = true;
    settings.groupedPaylines = true;
    DropMeterPanel(settings);
    settings.banner = PanelPoint{.x = 0, .y = 0, .z = 5};
    settings.FeatureIndicators = -1;
    settings.Keys.Set("totalWinFont.x", 725);
    settings.Keys.Set("totalWinFont.y", 315);
    UsePickButtons(settings, PickButtonCount);
}

const Module module{"16X10_3X5_SETTINGS", Load};

}  // namespace

void UsePickButtons(Settings& settings, int count) {
    host::Scenes& scenes = LayoutScenes(settings.game);
    settings.Keys.Set("bannerText.x", scenes.GetSceneX("BANNER_TEXT", "X"));
    settings.Keys.Set("bannerText.y", scenes.GetSceneY("BANNER_TEXT", "Y"));
    settings.Keys.Set("bannerText.scale", scenes.GetSceneFloat("BANNER_TEXT", "SCALE"));
    settings.Ext<PickButtonSettings>().count = count;
    settings.CalculateSettings.Wrap(ThenPickButtons);
}

}  // namespace rw
