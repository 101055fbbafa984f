// The common five-by-three template with 212 by 192 symbol art, rows that touch, 1920 by 1128 bezel art (the bonus one of
// its own size and place), symbol movies placed by their centre, and the points of the tumble meter and the win frame.
#include "common/Library/WinboxScale.h"

namespace rw {
namespace {

constexpr double BezelArtWidth = 1920, BezelArtHeight = 1128;

void SetPoint(Settings& settings, std::string_view key, double x, double y) {
    SetPointKey(settings, key, {x, y});
}

void SetScenePoint(Settings& settings, host::Scenes& scenes, std::string_view key, std::string_view tag) {
    SetPoint(settings, key, scenes.GetSceneX(tag, "X"), scenes.GetSceneY(tag, "Y"));
}

// The ten pieces of the win frame, each from its "WINBOX." tag, both offsets through the horizontal query.
void SetFrameOffsets(Settings& settings, host::Scenes& scenes) {
    static constexpr std::pair<std::string_view, std::string_view> pieces[] = {
        {"left", "LEFT"},
        {"right", "RIGHT"},
        {"topShort", "TOP_SHORT"},
        {"topLong", "TOP_LONG"},
        {"topLeft", "TOP_LEFT"},
        {"topRight", "TOP_RIGHT"},
        {"bottomShort", "BOTTOM_SHORT"},
        {"bottomLong", "BOTTOM_LONG"},
        {"bottomLeft", "BOTTOM_LEFT"},
        {"bottomRight", "BOTTOM_RIGHT"},
    };
    for (const auto& [piece, tag] : pieces) {
        const std::string item = Cat("WINBOX.", tag);
        SetPoint(settings, Cat("frameOffset.", piece), scenes.GetSceneX(item, "X_OFF"), scenes.GetSceneX(item, "Y_OFF"));
    }
}

void Load(Game& game) {
    Settings& settings = *game.Settings_Definition;
    host::Scenes& scenes = LayoutScenes(game);
    settings.symbolImageWidth = 212;
    settings.symbolImageHeight = 192;
    settings.symbolAnimationWidth = 212;
    settings.symbolAnimationHeight = 192;
    settings.backgroundDimensions["Main"] = {scenes.GetSceneWidth("GAME_BEZEL", "WIDTH"), scenes.GetSceneHeight("GAME_BEZEL", "HEIGHT"),
                                             BezelArtWidth, BezelArtHeight};
    settings.backgroundDimensions["Bonus"] = {scenes.GetSceneWidth("BONUS_BEZEL", "WIDTH"), scenes.GetSceneHeight("BONUS_BEZEL", "HEIGHT"),
                                              BezelArtWidth, BezelArtHeight};
    (*settings.backgroundOffsets)["Bonus"] = {scenes.GetSceneX("BONUS_BEZEL", "X"), scenes.GetSceneY("BONUS_BEZEL", "Y")};
    settings.dividerHeight = 0;
    settings.symbolAnimationOffset = {-scenes.GetSceneWidth("SYMBOL", "WIDTH") / 2, -scenes.GetSceneHeight("SYMBOL", "HEIGHT") / 2};
    settings.transitionOffset = {.x = 0, .y = -124};
    settings.FeatureIndicators = -1;

    // The complimentary tumble award's amount, meter and movie in the bonus.
    SetPoint(settings, "bannerText", 1260, 680);
    SetPoint(settings, "TumbleBanner", 1163, 680);
    SetPoint(settings, "FeaureMovie", 943, 174);
    settings.totalWin = PanelPoint{.x = scenes.GetSceneX("TOTALWIN", "X"), .y = scenes.GetSceneY("TOTALWIN", "Y")};
    SetFrameOffsets(settings, scenes);
    // Points that the family's games may place art by.
    SetPoint(settings, "winBoxOffset", -8, 0);
    settings.Keys.Set("winBoxOffset.left", -8);
    settings.Keys.Set("winBoxOffset.right", 8);
    SetPoint(settings, "freeGamesWinText", 700, 330);
    SetPoint(settings, "tumblesCollectedText", 680, 380);
    SetScenePoint(settings, scenes, "BonusWin", "BONUSWIN");
    SetScenePoint(settings, scenes, "bonusCreditsText", "BONUSCREDIT");

    settings.CalculateSettings.Wrap(WinboxAtSymbolScale);
}

const Module module{"16X10_3X5_SETTINGS", Load};

}  // namespace
}  // namespace rw
