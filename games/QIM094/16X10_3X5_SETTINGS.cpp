// The family's screen, with both stages' bezel art cut from one source rectangle of the layout, the banner's multiplier one
// layer lower, and the start values of each symbol's super stack carried for the host.
#include "common/Game.h"
#include "common/Library/Settings.h"
#include "families/QIM065/QIM065.h"

namespace rw {
namespace {

constexpr int BannerFontDepth = 4;
constexpr const char* StackSymbols[] = {"M1", "M2", "M3", "M4", "M5", "WW"};

void Load(Game& game) {
    Settings& settings = *game.Settings_Definition;
    host::Scenes& scenes = LayoutScenes(game);
    const BackgroundSize art{scenes.GetSceneWidth("SRCRECT_IMAGE", "WIDTH"), scenes.GetSceneHeight("SRCRECT_IMAGE", "HEIGHT"),
                             scenes.GetSceneFloat("SRCRECT_IMAGE", "IMG_WIDTH"), scenes.GetSceneFloat("SRCRECT_IMAGE", "IMG_HEIGHT")};
    const Point offset{scenes.GetSceneX("SRCRECT_IMAGE", "X"), scenes.GetSceneY("SRCRECT_IMAGE", "Y")};
    settings.backgroundDimensions["Main"] = settings.backgroundDimensions["Bonus"] = art;
    settings.backgroundOffsets = {{{"Main", offset}, {"Bonus", offset}}};
    settings.Ext<StackMultiplierSettings>().bannerFont.z = BannerFontDepth;
    // Per stage and symbol, the values for stacks three, four and five reels wide; nothing here reads them.
    for (const char* stage : {"Main", "Bonus"})
        for (const char* symbol : StackSymbols) {
            const std::string tag = Cat(symbol, "superStackStart", stage);
            const std::string key = Cat("superStackStart.", stage, ".", symbol);
            settings.Keys.Set(Cat(key, ".x"), scenes.GetSceneFloat(tag, "3X"));
            settings.Keys.Set(Cat(key, ".y"), scenes.GetSceneFloat(tag, "4X"));
            settings.Keys.Set(Cat(key, ".z"), scenes.GetSceneFloat(tag, "5X"));
        }
}

const Module module{"16X10_3X5_SETTINGS", Load};

}  // namespace
}  // namespace rw
