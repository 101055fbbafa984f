// The common five-by-three template with the bezels' art at the layout's source size, the meter panel of the family's games,
// and the border, multiplier and crop values of its stack multipliers.
#include "common/Library/Settings.h"
#include "families/QIM065/QIM065.h"

namespace rw {
namespace {

// Fills the game's settings from two sources: sizes, scales and crop edges read from the layout's
// scenes, and panel points written as fixed numbers. Bezel and Pair turn a scene tag into a ready
// value, and Load puts them in place. The stack multiplier values go into the family's own
// extension, where the animation and the banner strip read them later.
BackgroundSize Bezel(host::Scenes& scenes, std::string_view tag) {
    return {scenes.GetSceneWidth(tag, "WIDTH"), scenes.GetSceneHeight(tag, "HEIGHT"), scenes.GetSceneFloat("BEZEL_SIZE", "WIDTH"),
            scenes.GetSceneFloat("BEZEL_SIZE", "HEIGHT")};
}

Point Pair(host::Scenes& scenes, std::string_view tag) {
    return {scenes.GetSceneFloat(tag, "X"), scenes.GetSceneFloat(tag, "Y")};
}

void Load(Game& game) {
    Settings& settings = *game.Settings_Definition;
    host::Scenes& scenes = LayoutScenes(game);
    // The movies scale as the statics do.
    settings.symbolAnimationWidth = settings.symbolImageWidth;
    settings.symbolAnimationHeight = settings.symbolImageHeight;
    settings.backgroundDimensions["Main"] = Bezel(scenes, "GAME_BEZEL");
    settings.backgroundDimensions["Bonus"] = Bezel(scenes, "BONUS_BEZEL");
    (*settings.backgroundOffsets)["Bonus"] = {scenes.GetSceneX("BONUS_BEZEL", "X"), scenes.GetSceneY("BONUS_BEZEL", "Y")};
    settings.backgroundX = 0;
    settings.backgroundY = -40;
    settings.dividerHeight = 0;
    const Point transition = Pair(scenes, "TRANSITION");
    settings.transitionOffset = {.x = transition.x, .y = transition.y};
    settings.creditDisplay = PanelPoint{857, 840};
    settings.creditMeter = PanelPoint{732, 835};
    settings.creditLabel = PanelPoint{790, 817};
    settings.winDisplay = PanelPoint{1111, 840};
    settings.winMeter = PanelPoint{986, 835};
    settings.winLabel = PanelPoint{1010, 817};
    settings.betDisplay = PanelPoint{393, 840};
    settings.betMeter = PanelPoint{332, 835};
    settings.betLabel = PanelPoint{359, 817};
    settings.informationMeter = PanelPoint{104, 765};
    settings.totalSpins = std::nullopt;
    settings.spinsPlayed = PanelPoint{230, 21};
    settings.messageArea = MessageAreas{{120, 780}, {700, 780}, {1317, 780}};
    settings.banner = PanelPoint{80, -20, 4};
    // An empty optional leaves these four without a point, which differs from a point at 0, 0.
    settings.doubleUpButton = settings.gameOptionsButton = settings.denomButton = settings.autoPlayButton = std::nullopt;
    settings.creditsSummary = PanelPoint{720, 350, 6};

    StackMultiplierSettings& stacks = settings.Ext<StackMultiplierSettings>();
    stacks.Borderscale = Pair(scenes, "BORDER_SCALE");
    // The x scale divides the stack's width when the movie is cropped, so the layout must give a
    // value other than 0.
    stacks.Multiplierscale = Pair(scenes, "MULTIPLIER_SCALE");
    const Point font = Pair(scenes, "BANNERFONT");
    // The third number is the depth handed to the drawing of the multiplier; left out, it would
    // count as 0.
    stacks.bannerFont = {font.x, font.y, 5};
    stacks.spinsPlayedMeter = {165, 17};
    stacks.spinsPlayedLabel = {130, 0};
    stacks.spinsLeft = {1177, 21};
    stacks.spinsLeftMeter = {1120, 17};
    stacks.spinsLeftLabel = {1050, 0};
    for (const char* stage : {"Main", "Bonus"})
        for (const int multiplier : {2, 3, 5}) {
            // For 3 in the bonus the tag is 3xMultiplierStartBonus.
            const std::string tag = Cat(multiplier, "xMultiplierStart", stage);
            // Stored under Bonus and x3, the key the animation builds from the act multiplier; a
            // multiplier with no entry, such as 4, gets no movie. The three edges serve stacks 3,
            // 4 and 5 reels wide.
            stacks.MultiplierStart[stage][Cat("x", multiplier)] = {scenes.GetSceneFloat(tag, "3X"), scenes.GetSceneFloat(tag, "4X"),
                                                                   scenes.GetSceneFloat(tag, "5X")};
        }
}

const Module module{"16X10_3X5_SETTINGS", Load};

}  // namespace
}  // namespace rw
