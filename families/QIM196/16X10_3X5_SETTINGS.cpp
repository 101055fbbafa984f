// The five-by-three template with most of its points read from the layout, looping win movies, and the boxes of the two
// symbol choices. The bonus stage's record is the same on a smaller screen with reels of its own, and takes no choice.
#include "common/Game.h"
#include "families/QIM196/QIM196.h"

namespace rw::QIM196 {

namespace {

// Reads the X and Y of a layout tag. The layer stays unset unless the caller gives one, as for the
// two feature frames, whose point is reduced to x and y further down.
PanelPoint At(host::Scenes& scenes, std::string_view tag, std::optional<int> z = std::nullopt) {
    return {.x = scenes.GetSceneX(tag, "X"), .y = scenes.GetSceneY(tag, "Y"), .z = z};
}

// The keys of x and y are parameters because one meter tag holds two points: METER.WIN gives FONTX
// and FONTY to the win display, and LABELX and LABELY to the win meter.
PanelPoint Aligned(host::Scenes& scenes, std::string_view tag, std::string_view x, std::string_view y, int z) {
    return {.x = scenes.GetSceneX(tag, x), .y = scenes.GetSceneY(tag, y), .z = z, .alignment = scenes.GetSceneString(tag, "ALIGNMENT")};
}

// The retrigger texts' y is read through the horizontal query too, as the layouts of these games are written; they hold
// the same value for both.
PanelPoint RetriggerText(host::Scenes& scenes, std::string_view tag, int z) {
    return {.x = scenes.GetSceneX(tag, "X"), .y = scenes.GetSceneX(tag, "Y"), .z = z, .alignment = scenes.GetSceneString(tag, "ALIGNMENT")};
}

// Reads BOX_1 up to BOX_ChoiceCount in order. The order matters: the list is indexed from 1, and a
// box's index is also the number of the symbol it chooses, so BOX_2 has to land at index 2.
List<ChoiceBox> Boxes(host::Scenes& scenes, std::string_view group) {
    List<ChoiceBox> boxes;
    for (int box = 1; box <= ChoiceCount; ++box) {
        const std::string tag = Cat(group, ".BOX_", box);
        boxes.push_back({.x = scenes.GetSceneX(tag, "X"),
                         .y = scenes.GetSceneY(tag, "Y"),
                         .width = scenes.GetSceneWidth(tag, "WIDTH"),
                         .height = scenes.GetSceneHeight(tag, "HEIGHT")});
    }
    return boxes;
}

// Called right after the template is made and before the first layout point is assigned, so what
// it drops is the template's and not a point just read.
void DropUnusedTemplateKeys(Settings& settings) {
    DropPanelPoints(settings);
    settings.symbolOffsets.clear();
}

}  // namespace

// The record both stages share; the bonus one then differs in its screen and its reels.
Settings& MakeChoiceSettings(Game& game, bool withChoices) {
    // A reference to the record itself, which is also what the caller gets back: the bonus module
    // sets its screen and reel start through it after this function is done, so those values win
    // over the ones set here.
    Settings& settings = MakeSettings(game, Geometry::k16x10_3x5);
    host::Scenes& scenes = LayoutScenes(game);
    DropUnusedTemplateKeys(settings);
    // One layout size serves both the still image and the movie of a symbol, so the two cannot
    // differ in width, nor in height below.
    settings.symbolImageWidth = settings.symbolAnimationWidth = scenes.GetSceneInt("SYMBOL", "IMAGEWIDTH");
    settings.symbolImageHeight = settings.symbolAnimationHeight = scenes.GetSceneInt("SYMBOL", "IMAGEHEIGHT");
    settings.dividerWidth = scenes.GetSceneX("DIVIDER", "WIDTH");
    settings.dividerHeight = scenes.GetSceneY("DIVIDER", "HEIGHT");
    settings.transitionOffset = At(scenes, "BACKGROUND", scenes.GetSceneInt("LAYERS.TRANSITION", "MOVIE"));
    settings.animationsLoop = true;
    const int text = scenes.GetSceneInt("LAYERS", "SYSTEM_TEXT");
    // The three areas differ in place and alignment but share the system text layer.
    settings.messageArea = MessageAreas{.left = Aligned(scenes, "MESSAGE.LEFT", "X", "Y", text),
                                        .center = Aligned(scenes, "MESSAGE.CENTER", "X", "Y", text),
                                        .right = Aligned(scenes, "MESSAGE.RIGHT", "X", "Y", text)};
    settings.banner = At(scenes, "BANNER", scenes.GetSceneInt("LAYERS", "BANNER"));
    const int meters = scenes.GetSceneInt("LAYERS", "METER_PANEL");
    // For each meter the display takes the FONT point and the meter, set below, the LABEL point of
    // the same tag, all on the meter panel's layer.
    settings.creditDisplay = Aligned(scenes, "METER.CREDIT", "FONTX", "FONTY", meters);
    settings.winDisplay = Aligned(scenes, "METER.WIN", "FONTX", "FONTY", meters);
    settings.betDisplay = Aligned(scenes, "METER.BET", "FONTX", "FONTY", meters);
    settings.creditMeter = Aligned(scenes, "METER.CREDIT", "LABELX", "LABELY", meters);
    settings.winMeter = Aligned(scenes, "METER.WIN", "LABELX", "LABELY", meters);
    settings.betMeter = Aligned(scenes, "METER.BET", "LABELX", "LABELY", meters);
    const int counter = scenes.GetSceneInt("LAYERS.BONUS", "FREE_GAMES_COUNTER");
    // The free games counter sits 100 to the left of the layout's x: a tag that reads 600 gives
    // 500, while y is taken as it is. The label is the one point built without an alignment.
    const auto spinPoint = [&](std::string_view tag, bool aligned) {
        PanelPoint point{.x = scenes.GetSceneX(tag, "X") - 100, .y = scenes.GetSceneY(tag, "Y"), .z = counter};
        if (aligned) point.alignment = scenes.GetSceneString(tag, "ALIGNMENT");
        return point;
    };
    settings.totalSpins = spinPoint("BONUSSPINMETER.TOTALSPINS", true);
    settings.spinsPlayed = spinPoint("BONUSSPINMETER.SPINPLAYED", true);
    settings.spinsMeter = spinPoint("BONUSSPINMETER.LABEL", false);
    settings.reelOffsets = List<Point>::Filled(6);
    settings.background = At(scenes, "GAME_BG", scenes.GetSceneInt("LAYERS", "BACKGROUND"));
    settings.bezel = At(scenes, "GAME_BEZEL", scenes.GetSceneInt("LAYERS", "BEZEL"));
    settings.reelTexture = At(scenes, "REEL_TEXTURE", scenes.GetSceneInt("LAYERS", "REEL_TEXTURE"));
    settings.coinPrompt = At(scenes, "COINPROMPT", scenes.GetSceneInt("LAYERS", "COINPROMPT"));
    const int retrigger = scenes.GetSceneInt("LAYERS.BONUS", "RETRIGGER_MOVIE");
    settings.retriggerFont = RetriggerText(scenes, "RETRIGGER.FONT", retrigger);
    settings.retriggerLimitFont = RetriggerText(scenes, "RETRIGGER.LIMIT_FONT", retrigger);
    settings.retriggerCapFont = RetriggerText(scenes, "RETRIGGER.CAP_FONT", retrigger);

    // These values hang on this settings record, not on the game, so ChoiceSettingsOf gets those
    // of whichever record is active.
    SymbolChoiceSettings& choices = settings.Ext<SymbolChoiceSettings>();
    choices.pickCenter = At(scenes, "CHOICE_PICK", scenes.GetSceneInt("LAYERS", "Choice_Pick"));
    // Only x and y are kept, because the frame is drawn on the layer of the symbol it marks.
    // ffOffset places the frame as a sprite, ffAnimOffset below places it as a movie.
    const PanelPoint frame = At(scenes, "FEATUREFRAME");
    choices.ffOffset = {frame.x, frame.y};
    choices.zoomX = scenes.GetSceneInt("FEATUREFRAME", "ZOOM_X");
    choices.zoomY = scenes.GetSceneInt("FEATUREFRAME", "ZOOM_Y");
    const PanelPoint win = At(scenes, "FEATUREFRAME_WIN");
    choices.ffAnimOffset = {win.x, win.y};
    choices.banner2 = At(scenes, "LEFT_BANNER", scenes.GetSceneInt("LAYERS", "Banners"));
    // Zero is what turns the choice off: the loops that test, offer and draw the boxes run up to
    // numPicks and so do nothing.
    choices.numPicks = withChoices ? ChoiceCount : 0;
    // Emptied on both paths, so a record made without choices holds no boxes.
    choices.mainTouch.clear();
    choices.bonusTouch.clear();
    if (withChoices) {
        choices.mainTouch = Boxes(scenes, "MAIN_TOUCH_AREAS");
        choices.bonusTouch = Boxes(scenes, "BONUS_TOUCH_AREAS");
    }
    return settings;
}

namespace {

void Load(Game& game) {
    MakeChoiceSettings(game, true);
}

const Module module{"16X10_3X5_SETTINGS", Load};

}  // namespace
}  // namespace rw::QIM196
