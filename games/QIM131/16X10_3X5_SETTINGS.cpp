// The common five-by-three template with symbol art of 256 pixels, the background's source as large as the bezel, no
// banner point (banners draw at the origin), and the places of the respin banner, the eagles and the fires.
#include "features/RESPINS/Respins.h"
#include "games/QIM131/QIM131.h"

namespace rw::QIM131 {
namespace {

EdgePoints Edges(host::Scenes& scenes, std::string_view tag) {
    return {.Left = LayeredPoint(scenes, Cat(tag, ".LEFT")), .Right = LayeredPoint(scenes, Cat(tag, ".RIGHT"))};
}

FireSettings Fire(host::Scenes& scenes, std::string_view tag) {
    const std::string image = Cat(tag, ".IMAGE_SIZE");
    FireSettings fire{Edges(scenes, tag)};
    fire.scale = scenes.GetSceneFloat(tag, "SCALE");
    fire.imageSize = {.width = scenes.GetSceneFloat(image, "WIDTH"), .height = scenes.GetSceneFloat(image, "HEIGHT")};
    return fire;
}

void Load(Game& game) {
    Settings& settings = *game.Settings_Definition;
    host::Scenes& scenes = LayoutScenes(game);
    // The template's art size, where the family has its own.
    settings.symbolImageWidth = settings.symbolImageHeight = 256;
    settings.symbolAnimationWidth = settings.symbolAnimationHeight = 256;
    for (const char* stage : {"Main", "Bonus"}) {
        BackgroundSize& background = settings.backgroundDimensions[stage];
        background.SrcImageWidth = scenes.GetSceneFloat("GAME_BEZEL", "WIDTH");
        background.SrcImageHeight = scenes.GetSceneFloat("GAME_BEZEL", "HEIGHT");
    }
    settings.banner.reset();
    RespinBannerSettings& banner = settings.Ext<RespinBannerSettings>();
    banner.respinEagle = Edges(scenes, "EAGLE");
    banner.redFire = Fire(scenes, "FIRE.RED");
    banner.blueFire = Fire(scenes, "FIRE.BLUE");
    banner.FadeLimit = scenes.GetSceneFloat("FADE_LIMIT", "SECONDS");
}

const Module module{"16X10_3X5_SETTINGS", Load};

}  // namespace
}  // namespace rw::QIM131
