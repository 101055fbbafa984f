// The framework's reels of 3, 4, 5, 4 and 3 cells with the game's sizes and points, and the capture panel.
#include "common/Game.h"
#include "games/QIM161/QIM161.h"

namespace rw {
namespace {

// Copies layout points and sizes into the settings when the module loads, beside a few fixed
// values. The panel slots filled here are read later by the bonus transform, which adds each to
// the banner's point.
void Load(Game& game) {
    Settings& settings = *game.Settings_Definition;
    host::Scenes& scenes = LayoutScenes(game);
    settings.symbolAnimationWidth = scenes.GetSceneInt("SYMBOL", "ANIMWIDTH");
    settings.symbolAnimationHeight = scenes.GetSceneInt("SYMBOL", "ANIMHEIGHT");
    const Point texture{scenes.GetSceneX("REEL_TEXTURE", "X"), scenes.GetSceneY("REEL_TEXTURE", "Y")};
    // Both stages share one bezel size and one texture point; backgroundOffsets must already hold
    // its map, since it is dereferenced unchecked.
    for (const std::string_view stage : {"Main", "Bonus"}) {
        BackgroundSize& size = settings.backgroundDimensions[std::string(stage)];
        size.SrcImageWidth = scenes.GetSceneFloat("GAME_BEZEL", "IMAGEWIDTH");
        size.SrcImageHeight = scenes.GetSceneFloat("GAME_BEZEL", "IMAGEHEIGHT");
        (*settings.backgroundOffsets)[std::string(stage)] = texture;
    }
    settings.totalWin = PanelPoint{.x = scenes.GetSceneX("TOTALWIN", "X"), .y = scenes.GetSceneY("TOTALWIN", "Y")};
    settings.symbolAnimationOffset = {-108, -64};
    // With this on, the bonus win cycle plays an uncaptured symbol's movie under its bare name,
    // without "Loop" or "WinCycle".
    settings.animationsLoop = true;
    settings.symbolOffsets.clear();
    CapturePanel& panel = settings.Ext<CapturePanel>();
    panel.captureBanner = {.x = scenes.GetSceneX("CAPTURE_BANNER", "X"), .y = scenes.GetSceneY("CAPTURE_BANNER", "Y")};
    // The transform looks slots up by symbol number, so the order of HighSymbols has to agree with
    // that numbering.
    for (const std::string_view name : HighSymbols) {
        const std::string tag = Cat("CAPTURE_BANNER.", name);
        panel.slots.push_back({scenes.GetSceneX(tag, "X"), scenes.GetSceneY(tag, "Y")});
    }
}

const Module module{"34543_SETTINGS", Load};

}  // namespace
}  // namespace rw
