// The five-by-four template with movies of 256 x 166 at their computed scale, touching rows, the meter panel and buttons
// lower, no gauges, labels or information meter, the border scales of super stacks, and a second reel geometry for the host.
#include "common/Game.h"
#include "games/QIM012/QIM012.h"
#include "games/QIM078/QIM078.h"

namespace rw::QIM078 {
namespace {

constexpr Point WinBox{232, 150};

// The layout's tag of each stack width's border scales.
constexpr std::pair<int, std::string_view> BorderScalingTags[] = {
    {3, "BORDER_SCALING.3_STACK"}, {4, "BORDER_SCALING.4_STACK"}, {5, "BORDER_SCALING.5_STACK"}};

PanelPoint At(double x, double y) {
    return {.x = x, .y = y};
}

void Load(Game& game) {
    Settings& settings = *game.Settings_Definition;
    host::Scenes& scenes = LayoutScenes(game);
    settings.symbolAnimationWidth = 256;
    settings.symbolAnimationHeight = 166;
    settings.animationsLayout = false;
    settings.symbolAnimationScale = {1, 1};
    settings.dividerHeight = 0;
    settings.backgroundClipping = true;
    settings.creditMeter = At(340, 694), settings.creditDisplay = At(432, 706);
    settings.winMeter = At(535, 694), settings.winDisplay = At(675, 706);
    settings.betMeter = At(825, 694), settings.betDisplay = At(915, 706);
    settings.messageArea = MessageAreas{At(70, 660), At(660, 660), At(1300, 660)};
    for (auto [button, x] : {std::pair(&settings.doubleUpButton, 118.0),
                             {&settings.gameOptionsButton, 15.0},
                             {&settings.denomButton, 1184.0},
                             {&settings.autoPlayButton, 1080.0}})
        if (*button) (*button)->x = x, (*button)->y = 690;
    for (std::optional<PanelPoint>* removed : {&settings.leftGauge, &settings.rightGauge, &settings.creditLabel, &settings.winLabel,
                                               &settings.betLabel, &settings.informationMeter})
        removed->reset();
    AddBonusGeometry(settings, WinBox);
    for (const auto& [width, tag] : BorderScalingTags) {
        const std::string entry = BorderScalingEntry(width);
        settings.Keys.Set(Cat(entry, ".height"), scenes.GetSceneFloat(tag, "X"));
        settings.Keys.Set(Cat(entry, ".width"), scenes.GetSceneFloat(tag, "Y"));
    }
}

const Module module{"16X10_4X5_SETTINGS", Load};

}  // namespace

std::string BorderScalingEntry(int width) {
    return Cat("BorderScaling.Width", width);
}

}  // namespace rw::QIM078
