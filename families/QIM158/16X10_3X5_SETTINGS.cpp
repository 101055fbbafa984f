// The common five-by-three template with the family's wider, shorter symbol art and the places of its bet panel.
#include "common/Library/Settings.h"
#include "families/QIM158/QIM158.h"

namespace rw {

// Reads the bet panel's places from the layout into ColorBetPlaces, an extension of the settings
// that PlacesOf reaches through Settings2. The work has two steps: Load reads the single places
// once, the pop-up's background among them, and wraps CalculateSettings; CalculatePanel then
// rebuilds the lists for each colour whenever the settings are calculated. The second step depends
// on the first, since the pop-up's pieces are placed from that background.
const ColorBetPlaces& PlacesOf(Game& game) {
    return game.Settings2->Ext<ColorBetPlaces>();
}

namespace {

// The four values are given by position, so their order must stay that of PanelPiece's fields.
PanelPiece Scaled(host::Scenes& scenes, const std::string& tag) {
    return {scenes.GetSceneFloat(tag, "X"), scenes.GetSceneFloat(tag, "Y"), scenes.GetSceneFloat(tag, "SCALEX"),
            scenes.GetSceneFloat(tag, "SCALEY")};
}

// As with Scaled, the values go by position: the corner first, then the size.
Area Rectangle(host::Scenes& scenes, std::string_view tag) {
    return {scenes.GetSceneFloat(tag, "X"), scenes.GetSceneFloat(tag, "Y"), scenes.GetSceneFloat(tag, "WIDTH"),
            scenes.GetSceneFloat(tag, "HEIGHT")};
}

// The deck's columns and the pop-up's colours, whose places are offsets from the pop-up's background.
void CalculatePanel(Previous<&Settings::CalculateSettings> previous, Settings& self, const List<int>& reels,
                    std::optional<std::string_view> stageName) {
    // The common calculation runs first, and the panel's places are added after it.
    previous(self, reels, stageName);
    host::Scenes& scenes = LayoutScenes(self.game);
    ColorBetPlaces& places = self.Ext<ColorBetPlaces>();
    // Scales and touch sizes come from the shared KELPAD tag, so the columns differ only in their
    // positions.
    const auto deck = [&](std::string_view key) { return scenes.GetSceneFloat("KELPAD", key); };
    // The calculation can run more than once; without this clearing, each run would add six more
    // columns behind the old ones.
    places.KelpadColors.clear();
    for (int i = 1; i <= 6; ++i) {
        // For the third column the prefix is "KELPAD.COLOR3.", so its up arrow is looked up as
        // "KELPAD.COLOR3.UP_ARROW".
        const std::string prefix = Cat("KELPAD.COLOR", i, ".");
        const auto arrow = [&](std::string_view name) {
            const Point at = ScenePoint(scenes, prefix + std::string(name));
            return PanelPiece{at.x, at.y, deck("ARROW_STATIC_SCALEX"), deck("ARROW_STATIC_SCALEY")};
        };
        const auto area = [&](std::string_view name, double width, double height) {
            const Point at = ScenePoint(scenes, prefix + std::string(name));
            return Area{at.x, at.y, width, height};
        };
        // The column is added empty and then filled in place through the reference, which is not
        // used after the next column is added.
        ColorBetPlaces::DeckColumn& column = places.KelpadColors.push_back({});
        column.upArrow = arrow("UP_ARROW");
        column.downArrow = arrow("DOWN_ARROW");
        column.upArrowArea = area("UP_ARROW_TOUCH_AREA", deck("ARROW_TOUCH_AREA_WIDTH"), deck("ARROW_TOUCH_AREA_HEIGHT"));
        column.downArrowArea = area("DOWN_ARROW_TOUCH_AREA", deck("ARROW_TOUCH_AREA_WIDTH"), deck("ARROW_TOUCH_AREA_HEIGHT"));
        column.swipeArea = area("SWIPE_AREA", deck("SWIPE_AREA"), deck("SWIPE_AREA_HEIGHT"));
        const Point dim = ScenePoint(scenes, prefix + "DIM_OVERLAY");
        column.dimOverlay = {dim.x, dim.y, deck("DIM_OVERLAY_SCALEX"), deck("DIM_OVERLAY_SCALEY")};
        // Only the first five columns read a number strip; the sixth keeps the default value of
        // numStrip.
        if (i <= 5) column.numStrip = ScenePoint(scenes, prefix + "NUMBER_STRIP");
    }

    // Set in Load and not read again here; it must hold its final place before the loop below adds
    // the offsets to it.
    const PanelPiece& background = places.popupBackground;
    // Cleared for the same reason as the deck's columns.
    places.PopupColors.clear();
    // The pop-up has five colours where the deck has six columns, so an index into one list is not
    // always valid in the other.
    for (int i = 1; i <= 5; ++i) {
        const std::string prefix = Cat("POPUP.COLOR", i, ".");
        // Adds the piece's offset to the background's corner: with the background at x 400 and an
        // offset of 25, the piece lies at 425. The background's own scale is not applied to the
        // offset.
        const auto piece = [&](std::string_view name, double scaleX, double scaleY) {
            const Point offset = ScenePoint(scenes, prefix + std::string(name));
            return PanelPiece{background.x + offset.x, background.y + offset.y, scaleX, scaleY};
        };
        ColorBetPlaces::PopupColor& color = places.PopupColors.push_back({});
        color.static_ =
            piece("STATIC", scenes.GetSceneFloat("POPUP.COLOR_STATIC_SCALE", "X"), scenes.GetSceneFloat("POPUP.COLOR_STATIC_SCALE", "Y"));
        color.creditsSstatic = piece("CREDITS_STATIC", scenes.GetSceneFloat("POPUP.CREDITS_STATIC_SCALE", "X"),
                                     scenes.GetSceneFloat("POPUP.CREDITS_STATIC_SCALE", "Y"));
        // The credits animation has one scale for both axes, unlike the two static pieces, which
        // read X and Y apart.
        const double animScale = scenes.GetSceneFloat("POPUP", "CREDITS_ANIM_SCALE");
        color.creditsAnim = piece("CREDITS_ANIM", animScale, animScale);
        const Point touch = ScenePoint(scenes, prefix + "TOUCH_AREA");
        // The touch area moves with the background too, which keeps it in line with the pieces
        // drawn there.
        color.touchArea = {background.x + touch.x, background.y + touch.y, scenes.GetSceneFloat("POPUP", "COLOR_TOUCH_AREA_WIDTH"),
                           scenes.GetSceneFloat("POPUP", "COLOR_TOUCH_AREA_HEIGHT")};
    }
}

// The panel's touch rectangles, by their layout tags.
constexpr std::pair<Area ColorBetPlaces::*, std::string_view> rectangles[] = {
    {&ColorBetPlaces::popupClose, "POPUP.CLOSE_BUTTON"},
    {&ColorBetPlaces::reelArea, "POPUP.REEL_AREA"},
    {&ColorBetPlaces::popupArea, "POPUP.POPUP_AREA"},
    {&ColorBetPlaces::betMenuButton, "POPUP.BET_MENU_BUTTON"},
    {&ColorBetPlaces::closeStartingPopup, "POPUP.CLOSE_STARTING_POPUP"},
};

void Load(Game& game) {
    Settings& settings = *game.Settings_Definition;
    host::Scenes& scenes = LayoutScenes(game);
    // Images and animations get the same size, 240 by 192, so the two pairs should be changed
    // together.
    settings.symbolImageWidth = settings.symbolAnimationWidth = 240;
    settings.symbolImageHeight = settings.symbolAnimationHeight = 192;
    settings.dividerHeight = 0;

    ColorBetPlaces& places = settings.Ext<ColorBetPlaces>();
    places.bannerFont = {.x = scenes.GetSceneFloat("BANNER_TEXT", "X"),
                         .y = scenes.GetSceneFloat("BANNER_TEXT", "Y"),
                         .scale = scenes.GetSceneFloat("BANNER_TEXT", "SCALE")};
    places.spinButton = {scenes.GetSceneFloat("SPIN", "X"), scenes.GetSceneFloat("SPIN", "Y"), scenes.GetSceneFloat("SPIN", "RADIUS")};
    places.spinButtonPressed = Scaled(scenes, "SPIN_PRESSED");
    places.popupBackground = Scaled(scenes, "POPUP.POPUP_BACKGROUND");
    // Each row of the table pairs a member with its layout tag, so another rectangle needs only a
    // new row.
    for (const auto& [rectangle, tag] : rectangles) places.*rectangle = Rectangle(scenes, tag);
    // The wrapped step runs on later calculations, when the background read above is already in
    // place.
    settings.CalculateSettings.Wrap(CalculatePanel);
}

const Module module{"16X10_3X5_SETTINGS", Load};

}  // namespace
}  // namespace rw
