// The common five-by-three template with symbol-sized movies, the sliding banners' window, and the places of the ladder, the
// capture glows and the wild movies, all from the layout's scenes.
#include "common/Library/Settings.h"
#include "families/QIM101/QIM101.h"
#include "features/MAJORCAPTURE/MajorCapture.h"

namespace rw {

// Fills the common settings and the family's own from the layout's scenes when the module loads.
// Load writes through the game's settings definition, while the ladder and banner code read back
// through this accessor, which starts from the active settings. ReadLadder gathers the values of
// the jackpot ladder, and Load adds the banner window, the wild movies' places and the capture
// glows. Lists are emptied before they are filled, so a second load replaces the places instead of
// adding to them.
const QIM101Settings& QIM101SettingsOf(Game& game) {
    return ActiveSettings(game).Ext<QIM101Settings>();
}

namespace {

// These counts decide which numbered scene keys are read: X1 to X5 and Y1 to Y9 for the ladder, X1
// to X4 and Y1 to Y4 for the glows. The ladder itself counts by the fields of Jackpot, so the two
// must agree.
constexpr int Positions = 5, Tiers = 9, Majors = 4;

void ReadLadder(host::Scenes& scenes, QIM101Settings& family) {
    QIM101Settings::Picks& picks = family.picks;
    picks.x.clear();
    picks.y.clear();
    // The lists count from one, so entry 3 of picks.x holds key X3, and RowY and ColumnX can look
    // up a tier or position directly.
    for (int position = 1; position <= Positions; ++position) picks.x.push_back(scenes.GetSceneFloat("PICKS", Cat("X", position)));
    for (int tier = 1; tier <= Tiers; ++tier) picks.y.push_back(scenes.GetSceneFloat("PICKS", Cat("Y", tier)));
    picks.touchWidth = scenes.GetSceneFloat("PICKS", "TOUCH_AREA_WIDTH");
    picks.touchHeight = scenes.GetSceneFloat("PICKS", "TOUCH_AREA_HEIGHT");
    family.pickCredits = {scenes.GetSceneY("PICK_CREDITS", "OFFSET_Y"), scenes.GetSceneFloat("PICK_CREDITS", "MIN_SCALE"),
                          scenes.GetSceneFloat("PICK_CREDITS", "MAX_SCALE")};
    // The leading zero stands where pickCredits has its vertical offset. The top prize is drawn at
    // height 0, so just the two scales matter here.
    family.jackpotCredits = {0, scenes.GetSceneFloat("JACKPOT_CREDITS", "MIN_SCALE"), scenes.GetSceneFloat("JACKPOT_CREDITS", "MAX_SCALE")};
    family.pickStripOffset = scenes.GetSceneFloat("PICK_STRIP", "OFFSET_Y");
    family.rowHighlightOffset = scenes.GetSceneFloat("ROW_HIGHLIGHT", "OFFSET_Y");
    family.revealDuration = scenes.GetSceneFloat("REVEAL", "DURATION");
    family.blinkInterval = scenes.GetSceneFloat("REVEAL", "BLINK_INTERVAL");
    family.captainFloatOffset = scenes.GetSceneFloat("CAPTAIN_FLOAT", "OFFSET_Y");
    family.flyoffOffset = scenes.GetSceneFloat("FLYOFF", "OFFSET_Y");
    family.jackpotMathscreen = {scenes.GetSceneFloat("JACKPOT_TOTAL_MATHSCREEN", "START_TIME"),
                                scenes.GetSceneFloat("JACKPOT_TOTAL_MATHSCREEN", "END_TIME")};
}

void Load(Game& game) {
    Settings& settings = *game.Settings_Definition;
    host::Scenes& scenes = LayoutScenes(game);
    settings.symbolAnimationWidth = settings.symbolAnimationHeight = 256;

    QIM101Settings& family = settings.Ext<QIM101Settings>();
    // The values go in by position, with the image's height before its width, so a change of order
    // here must follow the order of the struct's fields.
    family.banner = QIM101Settings::SlidingBanner{scenes.GetSceneX("BANNER", "X"),
                                                  scenes.GetSceneY("BANNER", "START_Y"),
                                                  scenes.GetSceneFloat("BANNER", "SCALEX"),
                                                  scenes.GetSceneFloat("BANNER", "SCALEY"),
                                                  scenes.GetSceneFloat("BANNER", "IMG_HEIGHT"),
                                                  scenes.GetSceneFloat("BANNER", "IMG_WIDTH")};
    // The common settings get the same corner as the family's window, so both come from one pair
    // of scene values.
    settings.banner = PanelPoint{.x = family.banner->x, .y = family.banner->y};
    ReadLadder(scenes, family);
    family.wildAnim = {scenes.GetSceneFloat("WILD_MOVIE", "OFFSET_X"), scenes.GetSceneFloat("WILD_MOVIE", "OFFSET_Y"),
                       scenes.GetSceneFloat("WILD_MOVIE", "SCALEX"), scenes.GetSceneFloat("WILD_MOVIE", "SCALEY")};
    family.expandingWild = {scenes.GetSceneFloat("EXPANDING_WILD", "OFFSET_X"), scenes.GetSceneFloat("EXPANDING_WILD", "OFFSET_Y")};

    List<Point>& glows = settings.Ext<CaptureGlow>().captureGlow;
    glows.clear();
    for (int major = 1; major <= Majors; ++major)
        glows.push_back({scenes.GetSceneX("CAPTURED_GLOW", Cat("X", major)), scenes.GetSceneY("CAPTURED_GLOW", Cat("Y", major))});
}

const Module module{"16X10_3X5_SETTINGS", Load};

}  // namespace
}  // namespace rw
