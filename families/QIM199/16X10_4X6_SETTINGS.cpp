// The common six-by-four template with the symbol image size and the reel corner from the layout, symbol animations
// scaled by the layout's own factors, and the pick's layout record.
#include "common/Game.h"
#include "common/Library/Settings.h"
#include "common/Library/SettingsCells.h"
#include "families/QIM199/QIM199.h"
#include "host/Scenes.h"

namespace rw::QIM199 {
namespace {

constexpr std::string_view Prefix = "GAME_FEATURE.PICK_BONUS";

// An empty rest gives the prefix itself, so the root's own fields and its nested tables share one
// helper: Tag("") is "GAME_FEATURE.PICK_BONUS" and Tag("BACKGROUND") is
// "GAME_FEATURE.PICK_BONUS.BACKGROUND".
std::string Tag(std::string_view rest) {
    return rest.empty() ? std::string(Prefix) : Cat(Prefix, ".", rest);
}

// X and Y go through the scene's coordinate readers; Z is a plain integer, which the draw calls
// later take as their layer.
PlaceAndLayer ReadPlace(host::Scenes& scenes, std::string_view tag) {
    return {scenes.GetSceneX(tag, "X"), scenes.GetSceneY(tag, "Y"), scenes.GetSceneInt(tag, "Z")};
}

// FONTX and FONTY are a position of their own for the centred text, not an offset from X and Y,
// and the two scales stretch only the meter's sprite. The text takes pickMeterFontScale instead.
PickMeterPlace ReadMeter(host::Scenes& scenes, std::string_view tag) {
    return {.x = scenes.GetSceneX(tag, "X"),
            .y = scenes.GetSceneY(tag, "Y"),
            .fontX = scenes.GetSceneX(tag, "FONTX"),
            .fontY = scenes.GetSceneY(tag, "FONTY"),
            .xScale = scenes.GetSceneFloat(tag, "XSCALE"),
            .yScale = scenes.GetSceneFloat(tag, "YSCALE")};
}

// Unlike a meter's, the font and animation values here are offsets, added to the object's position
// when it is drawn. The touch circle has its centre in the middle of the width and height, with
// the radius read here.
PickObjectPlace ReadObject(host::Scenes& scenes, int n) {
    const std::string object = Tag(Cat("PICK_OPTION_", n));
    const std::string position = Cat(object, ".POSITION"), dimensions = Cat(object, ".DIMENSIONS");
    const std::string font = Cat(object, ".FONT_OFFSET"), anim = Cat(object, ".ANIM_OFFSET");
    return {.x = scenes.GetSceneX(position, "X"),
            .y = scenes.GetSceneY(position, "Y"),
            .width = scenes.GetSceneWidth(dimensions, "WIDTH"),
            .height = scenes.GetSceneHeight(dimensions, "HEIGHT"),
            .radius = static_cast<double>(scenes.GetSceneInt(dimensions, "RADIUS")),
            .fontX = scenes.GetSceneX(font, "X"),
            .fontY = scenes.GetSceneY(font, "Y"),
            .animX = scenes.GetSceneX(anim, "X"),
            .animY = scenes.GetSceneY(anim, "Y")};
}

PickBonusLayout ReadPickBonus(host::Scenes& scenes) {
    PickBonusLayout pick;
    const std::string root = Tag("");
    pick.numPicks = scenes.GetSceneInt(root, "NUM_PICKS");
    pick.background = ReadPlace(scenes, Tag("BACKGROUND"));
    // The bounds, in seconds, of the random wait that spaces an object's highlights.
    pick.highlight = {scenes.GetSceneFloat(Tag("HIGHLIGHT_WAIT_TIME"), "MIN"), scenes.GetSceneFloat(Tag("HIGHLIGHT_WAIT_TIME"), "MAX")};
    pick.pickLayer = scenes.GetSceneInt(root, "PICK_LAYER");
    pick.pickMeterLayer = scenes.GetSceneInt(root, "PICK_METER_LAYER");
    pick.pickAmountFontScale = ScenePoint(scenes, Tag("PICK_AMOUNT_FONT_SCALE"));
    pick.pickMeterFontScale = ScenePoint(scenes, Tag("PICK_METER_FONT_SCALE"));
    pick.pickRevealDuration = scenes.GetSceneFloat(root, "PICK_REVEAL_DURATION");
    pick.pickOutroDuration = scenes.GetSceneFloat(root, "PICK_OUTRO_DURATION");
    // The layout's key for this field has another name, OUTRO_TEXT_DELAY.
    pick.pickWinDelay = scenes.GetSceneFloat(root, "OUTRO_TEXT_DELAY");
    pick.pickTransition = ReadPlace(scenes, Tag("PICK_TRANSITION"));
    pick.remainMeter = ReadMeter(scenes, Tag("PICKS_REMAIN_METER"));
    pick.creditMeter = ReadMeter(scenes, Tag("CREDIT_METER"));
    pick.multMeter = ReadMeter(scenes, Tag("MULT_METER"));
    // Pushed in order from 1, so options[n] is the place of PICK_OPTION_n. Every slot is read
    // whatever NUM_PICKS says; the pick itself draws no more objects than the act has options.
    for (int n = 1; n <= PickBonusLayout::Slots; ++n) pick.options.push_back(ReadObject(scenes, n));
    return pick;
}

// The symbol scales, cells and dividers only: the animation scales and the background scale table are not computed and stay
// unset, as animations take the layout's own factors.
void CalculateSettings(Settings& self, const List<int>& reels, std::optional<std::string_view>) {
    CalculateCellsWithoutBackgroundScales(self, reels, {.animationScales = false});
}

void Load(Game& game) {
    Settings& settings = *game.Settings_Definition;
    host::Scenes& scenes = LayoutScenes(game);
    settings.symbolImageWidth = scenes.GetSceneInt("SYMBOL", "IMAGEWIDTH");
    settings.symbolImageHeight = scenes.GetSceneInt("SYMBOL", "IMAGEHEIGHT");
    settings.reelStripStart = {scenes.GetSceneX("REELS_TOP_LEFT", "X"), scenes.GetSceneY("REELS_TOP_LEFT", "Y")};
    // Goes together with .animationScales = false in CalculateSettings: the factors read on the
    // next line stand in place of calculated ones.
    settings.animationsShouldScale = false;
    settings.symbolAnimationScale = ScenePoint(scenes, "SYMBOL_ANIM_SCALE");
    settings.symbolAnimationWidth = 192;
    settings.symbolAnimationHeight = 166;
    // One entry for each of the six reels, so a lookup by reel number from 1 to 6 finds one.
    settings.reelOffsets = List<Point>::Filled(6);
    settings.Ext<PickBonusLayout>() = ReadPickBonus(scenes);
    settings.CalculateSettings = CalculateSettings;
}

const Module module{"16X10_4X6_SETTINGS", Load};

}  // namespace
}  // namespace rw::QIM199
