// The common 3-4-4-4-3 template with the five choice areas, the layout's symbol size, origin and animation scale, the
// free-spin counters, messages and buttons moved, and a background scale for each stage.
#include "common/Game.h"
#include "families/QIM001/QIM001.h"

namespace rw {
namespace {

constexpr int Choices = 5;

// Moves a point of the template and keeps its other fields.
void MoveTo(PanelPoint& point, double x, double y) {
    point.x = x;
    point.y = y;
}

void MoveTo(std::optional<PanelPoint>& point, double x, double y) {
    MoveTo(point.emplace(point.value_or(PanelPoint{})), x, y);
}

void Load(Game& game) {
    Settings& settings = *game.Settings_Definition;
    host::Scenes& scenes = LayoutScenes(game);
    settings.Ext<ChoiceSettings>().PickActivator = PickChoiceAreas(scenes, Choices);
    settings.symbolWidth = scenes.GetSceneWidth("SYMBOL", "WIDTH");
    settings.symbolHeight = scenes.GetSceneHeight("SYMBOL", "HEIGHT");
    settings.symbolImageWidth = 164;
    settings.symbolImageHeight = 128;
    settings.reelStripStart = {scenes.GetSceneX("REELS_TOP_LEFT", "X"), scenes.GetSceneY("REELS_TOP_LEFT", "Y")};
    settings.transitionOffset = {scenes.GetSceneX("TRANSITION_INTRO", "X"), scenes.GetSceneY("TRANSITION_INTRO", "Y")};
    settings.animationsShouldScale = false;
    settings.animationsLayout = true;
    settings.symbolAnimationScale = {scenes.GetSceneFloat("SYMBOL_ANIM_SCALE", "X"), scenes.GetSceneFloat("SYMBOL_ANIM_SCALE", "Y")};
    MoveTo(settings.totalSpins, 255, 27);
    MoveTo(settings.spinsPlayed, 189, 27);
    MessageAreas& messages = settings.messageArea.emplace(settings.messageArea.value_or(MessageAreas{}));
    MoveTo(messages.left, 75, 785);
    MoveTo(messages.center, 720, 785);
    MoveTo(messages.right, 1327, 785);
    MoveTo(settings.denomButton, 1325, 819);
    MoveTo(settings.autoPlayButton, 1222, 819);
    // The meter panel moves its meters to their feature places for bets whose lines are not one credit each.
    settings.FeatureIndicators = -1;
    settings.Keys.Set("multiplierOffset.x", scenes.GetSceneX("BONUS_MULTIPLIER_FONT", "X"));
    settings.Keys.Set("multiplierOffset.y", scenes.GetSceneY("BONUS_MULTIPLIER_FONT", "Y"));
    settings.totalWin = PanelPoint{.x = 720, .y = 340};
    settings.CalculateSettings = Calculate34443PerStage;
}

const Module module{"34443_SETTINGS", Load};

}  // namespace
}  // namespace rw
