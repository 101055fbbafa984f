// The five-by-three template with the layout's symbol image size, the family's draw layers and stack attributes, looping
// win movies laid out by the layout, no meter panel, and the four choice areas. The calculation leaves the animation scales
// at 1 and names each reel's segment count.
#include "common/Game.h"
#include "families/QIM155/QIM155.h"

namespace rw {
namespace {

// Load copies sizes, layers, points and scales from the layout's scenes into the game's settings
// and their MajorSettings extension, then wraps CalculateSettings so that later calculations end
// with animation scales of 1. ReadChoiceAreas fills two parallel lists, a touch rectangle and a
// spin-number point for each major, and empties both first so that a repeated call does not
// append. ShownSpins reads the spins table of the same extension.
void ReadChoiceAreas(Settings& settings, host::Scenes& scenes) {
    MajorSettings& majors = settings.Ext<MajorSettings>();
    majors.TouchArea.clear();
    majors.freeSpinsAwardedOffsets.clear();
    for (int area = 1; area <= MajorCount; ++area) {
        const std::string tag = Cat("TOUCH_AREA_", area);
        const double left = scenes.GetSceneX(tag, "LEFT"), top = scenes.GetSceneY(tag, "TOP");
        // The reference is filled in place and must not be kept past this pass, since the next
        // push may move the entries.
        ChoiceArea& touch = majors.TouchArea.push_back({});
        touch.left = left;
        touch.top = top;
        // The area stores edges, not sizes: a left of 100 and a width of 50 give a right of 150.
        touch.right = left + scenes.GetSceneWidth(tag, "WIDTH");
        touch.bottom = top + scenes.GetSceneHeight(tag, "HEIGHT");
        touch.alpha = scenes.GetSceneFloat(tag, "ALPHA");
        majors.freeSpinsAwardedOffsets.push_back(ScenePoint(scenes, Cat(tag, ".SPIN_NUMBER")));
    }
}

void WithoutAnimationScales(Previous<&Settings::CalculateSettings> previous, Settings& self, const List<int>& reels,
                            std::optional<std::string_view> stageName) {
    std::string segments;
    for (const int count : reels) segments += Cat(count, " ");
    self.game.Print("Segments: {}", segments);
    previous(self, reels, stageName);
    // Must follow the earlier calculation, which could otherwise overwrite the scales.
    self.horizontalAnimationScale = self.verticalAnimationScale = 1;
}

// Sets the layer alone; x and y keep their defaults, so callers that need a position add it
// themselves.
PanelPoint OnLayer(host::Scenes& scenes, std::string_view layer) {
    return {.z = scenes.GetSceneInt("LAYERS", layer)};
}

void Load(Game& game) {
    Settings& settings = *game.Settings_Definition;
    host::Scenes& scenes = LayoutScenes(game);
    settings.symbolImageWidth = scenes.GetSceneInt("SYMBOL", "IMAGEWIDTH");
    settings.symbolImageHeight = scenes.GetSceneInt("SYMBOL", "IMAGEHEIGHT");
    settings.stackAnimation = scenes.GetSceneInt("LAYERS", "StackAnimation");
    settings.reelTextureRect = scenes.GetSceneInt("LAYERS", "ReelTextureRect");
    settings.reelFade = scenes.GetSceneInt("LAYERS", "ReelFade");
    settings.background = PanelPoint{.x = scenes.GetSceneX("BACKGROUND", "X"), .y = scenes.GetSceneY("BACKGROUND", "Y")};
    settings.reelTexture = PanelPoint{
        .x = scenes.GetSceneX("REEL_TEXTURE", "X"), .y = scenes.GetSceneY("REEL_TEXTURE", "Y"), .z = OnLayer(scenes, "ReelTexture").z};
    settings.dividerWidth = scenes.GetSceneFloat("DIVIDER", "WIDTH");
    settings.dividerHeight = scenes.GetSceneFloat("DIVIDER", "HEIGHT");
    settings.animationsLoop = true;
    settings.animationsLayout = true;
    settings.symbolAnimationScale = ScenePoint(scenes, "SYMBOL_ANIM_SCALE");
    settings.groupedPaylines = scenes.GetSceneBool("PRESENTATION.GROUPPAYLINES", "VALUE");
    settings.winboxScale = ScenePoint(scenes, "WINBOXSCALE");
    settings.postRollup = scenes.GetSceneString("PRESENTATION", "POST_ROLL_UP");
    settings.transitionOffset = {.x = 0, .y = 0};
    DropPanelPoints(settings);
    MajorSettings& majors = settings.Ext<MajorSettings>();
    majors.StackOffset = scenes.GetSceneFloat("STACK_ATTRIBUTES", "OFFSET");
    majors.StackScale = ScenePoint(scenes, "STACK_ATTRIBUTES.SCALE");
    ReadChoiceAreas(settings, scenes);
    // The wrapper affects only calculations run from here on.
    settings.CalculateSettings.Wrap(WithoutAnimationScales);
}

const Module module{"16X10_3X5_SETTINGS", Load};

}  // namespace

// Areas count from 1 and scatters from 3, while the table counts from 0: area 2 with 4 scatters
// reads table[1][1]. Anything outside areas 1 to MajorCount or 3 to 5 scatters gives no number, so
// callers must handle an empty result.
std::optional<int> ShownSpins(Settings& settings, int area, int scatters) {
    const SpinsTable& table = settings.Ext<MajorSettings>().NumberSpins;
    if (area < 1 || area > MajorCount || scatters < 3 || scatters > 5) return std::nullopt;
    return table[area - 1][scatters - 3];
}

}  // namespace rw
