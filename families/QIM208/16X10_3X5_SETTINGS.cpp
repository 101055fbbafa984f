// The common sixteen-by-ten three-by-five template with the wide first reel, the three-segment progressive image and the
// offsets of the row presentation. The first reel's symbols stand left of their cells by the reel's extra width.
#include "common/Game.h"
#include "common/Library/Settings.h"
#include "families/QIM208/QIM208.h"
#include "host/Scenes.h"

namespace rw::QIM208 {
namespace {

// Fills the game's settings from the layout's scene values: symbol sizes, panel positions, symbol
// offsets and the row presentation's own block. Load takes the scenes once and hands them to
// ReadRowSettings, which gathers the row values, partly through the two small readers. The
// finished block is stored as an extension of the settings, where the drawing and state code looks
// it up through RowSettingsOf.
Point ScenePair(host::Scenes& scenes, std::string_view tag, std::string_view x, std::string_view y) {
    return {scenes.GetSceneFloat(tag, x), scenes.GetSceneFloat(tag, y)};
}

// The side is the prefix of four keys: TOP reads TOPX, TOPY, TOP_ANIM_X and TOP_ANIM_Y, so only
// the ANIM keys have an underscore after the side.
RowSettings::LineOffset ReadLineOffset(host::Scenes& scenes, std::string_view side) {
    constexpr std::string_view Tag = "INACTIVE_LINE_OFFSET";
    return {.x = scenes.GetSceneFloat(Tag, Cat(side, "X")),
            .y = scenes.GetSceneFloat(Tag, Cat(side, "Y")),
            .AnimX = scenes.GetSceneFloat(Tag, Cat(side, "_ANIM_X")),
            .AnimY = scenes.GetSceneFloat(Tag, Cat(side, "_ANIM_Y"))};
}

RowSettings ReadRowSettings(host::Scenes& scenes) {
    RowSettings row;
    row.jackpotSymbolImageWidth = scenes.GetSceneFloat("SYMBOL", "JACKPOTIMAGEWIDTH");
    row.jackpotSymbolImageHeight = scenes.GetSceneFloat("SYMBOL", "JACKPOTIMAGEHEIGHT");
    row.SF1AwardOffest = ScenePoint(scenes, "DOLLAR_AWARD_OFFSET");
    row.JP1AwardOffest = ScenePoint(scenes, "JACKPOT_AWARD_OFFSET");
    row.winboxOffset = ScenePoint(scenes, "WINBOX_ROW_OFFSET");
    row.InactiveLineOffsetTop = ReadLineOffset(scenes, "TOP");
    row.InactiveLineOffsetBot = ReadLineOffset(scenes, "BOT");
    row.extraAdvance = scenes.GetSceneInt("SPINNER", "EXTRA_ADVANCE");
    // Load moves the first reel's symbols left by the same scene value, so this width and those
    // offsets stay in step.
    row.extraFirstSymbolWidth = scenes.GetSceneFloat("FIRST_REEL", "EXTRA_WIDTH");
    row.JackpotFont = ScenePair(scenes, "JACKPOT_FONT", "XSCALE", "YSCALE");
    return row;
}

void Load(Game& game) {
    Settings& settings = *game.Settings_Definition;
    host::Scenes& scenes = LayoutScenes(game);
    settings.symbolImageWidth = settings.symbolAnimationWidth = scenes.GetSceneInt("SYMBOL", "IMAGEWIDTH");
    settings.symbolImageHeight = settings.symbolAnimationHeight = scenes.GetSceneInt("SYMBOL", "IMAGEHEIGHT");
    for (const char* stage : {"Main", "Bonus"}) settings.backgroundDimensions[stage].SrcImageWidth = 1536;
    settings.messageArea = MessageAreas{{.x = 125, .y = 780}, {.x = 720, .y = 780}, {.x = 1287, .y = 780}};
    settings.doubleUpButton = PanelPoint{.x = 118, .y = 819};
    settings.denomButton = PanelPoint{.x = 1304, .y = 819};

    const double extraWidth = scenes.GetSceneFloat("FIRST_REEL", "EXTRA_WIDTH");
    const double jackpotOffset = scenes.GetSceneFloat("FIRST_REEL", "JPOFFSET");
    // Each offset is added to the cell's position: with an extra width of 40, a cell at x 200
    // draws its symbol at 160. JP1 also moves vertically, and DrawResting takes a negative
    // vertical offset as the sign of the tall image that it must cut in the top and bottom rows.
    settings.symbolOffsets = {{"JP1", {Point{-extraWidth, jackpotOffset}, Point{}}},
                              {"SF1", {Point{-extraWidth, 0}, Point{}}},
                              {"BL", {Point{-extraWidth, 0}, Point{}}}};

    // The panel has no gauges, meters or labels of its own, and the background is not clipped.
    settings.backgroundClipping = false;
    for (std::optional<PanelPoint>* removed : {&settings.leftGauge, &settings.rightGauge, &settings.creditDisplay, &settings.creditMeter,
                                               &settings.creditLabel, &settings.winDisplay, &settings.winMeter, &settings.winLabel,
                                               &settings.betDisplay, &settings.betMeter, &settings.betLabel, &settings.informationMeter})
        removed->reset();
    settings.FeatureIndicators = 1;
    // The whole block is assigned, so row values set before this point are lost.
    settings.Ext<RowSettings>() = ReadRowSettings(scenes);
}

const Module module{"16X10_3X5_SETTINGS", Load};

}  // namespace
}  // namespace rw::QIM208
