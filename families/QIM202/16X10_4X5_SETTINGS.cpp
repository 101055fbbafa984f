// The four-by-five template on a 1366 by 768 screen, with nearly every point, layer and alignment read from the layout's
// tags, and the collection meters' points for the game folders.
#include "common/Library/PanelReader.h"
#include "families/QIM202/QIM202.h"

namespace rw {
namespace {

// The retrigger pop-up's points are read through the horizontal query on both axes, as the layouts give them.
PanelPoint RetriggerPoint(const PanelReader& read, std::string_view tag, std::string_view x, std::string_view y, int z,
                          std::optional<std::string_view> alignment) {
    PanelPoint point{.x = read.scenes.GetSceneX(tag, x), .y = read.scenes.GetSceneX(tag, y), .z = z};
    // Without an alignment key the point keeps the default of PanelPoint, as the retrigger movie's
    // own point does; the three fonts pass "ALIGNMENT".
    if (alignment) point.alignment = read.scenes.GetSceneString(tag, *alignment);
    return point;
}

// Wrapped around the settings calculation, it rebuilds both offset lists each time that runs. The
// entries are appended, so without the clearing a second calculation would leave ten per list
// instead of five.
void CollectionOffsets(Previous<&Settings::CalculateSettings> previous, Settings& self, const List<int>& reels,
                       std::optional<std::string_view> stageName) {
    CollectionMeters& meters = self.Ext<CollectionMeters>();
    meters.HP1CollectionOffsets.clear();
    meters.HP2CollectionOffsets.clear();
    previous(self, reels, stageName);
    for (int stack = 1; stack <= CollectionMeters::MAX_STACK_COUNT; ++stack) {
        // Each stack sits 40 further right, starting 72 from the meter: with HP1Meter.x at 100,
        // stack 1 gets 172, stack 2 gets 212 and stack 5 gets 332. The 8 is the same for every
        // stack and does not include the meter's y.
        meters.HP1CollectionOffsets.push_back({meters.HP1Meter.x + 72 + (stack - 1) * 40, 8});
        meters.HP2CollectionOffsets.push_back({meters.HP2Meter.x + 69 + (stack - 1) * 40, 8});
    }
}

void Load(Game& game) {
    Settings& settings = *game.Settings_Definition;
    const PanelReader read{LayoutScenes(game)};
    host::Scenes& scenes = read.scenes;
    settings.screen = {1366, 768};
    settings.symbolImageWidth = settings.symbolAnimationWidth = scenes.GetSceneInt("SYMBOL", "IMAGEWIDTH");
    settings.symbolImageHeight = settings.symbolAnimationHeight = scenes.GetSceneInt("SYMBOL", "IMAGEHEIGHT");
    settings.dividerWidth = scenes.GetSceneX("DIVIDER", "WIDTH");
    settings.dividerHeight = scenes.GetSceneY("DIVIDER", "HEIGHT");
    settings.animationsLoop = true;
    // Whatever this sets is open to change by the lines after it, and the resets at the end must
    // stay behind it so that they have the last word on the points the family lacks.
    ReadLayoutPanel(settings, read);
    settings.background = read.XY("GAME_BG", read.Layer("Background"));
    // The two coordinates are copied from the point just read, so they have to follow it; a later
    // change to the point would not reach them.
    settings.backgroundX = settings.background->x;
    settings.backgroundY = settings.background->y;
    settings.bezel = read.XY("GAME_BEZEL", read.Layer("Bezel"));
    const int retrigger = read.BonusLayer("RetriggerMovie");
    settings.retrigger = RetriggerPoint(read, "RETRIGGER", "OFFSET_X", "OFFSET_Y", retrigger, std::nullopt);
    settings.retriggerFont = RetriggerPoint(read, "RETRIGGER.FONT", "X", "Y", retrigger, "ALIGNMENT");
    settings.retriggerLimitFont = RetriggerPoint(read, "RETRIGGER.LIMIT_FONT", "X", "Y", retrigger, "ALIGNMENT");
    settings.retriggerCapFont = RetriggerPoint(read, "RETRIGGER.CAP_FONT", "X", "Y", retrigger, "ALIGNMENT");
    settings.totalWin = read.XY("TOTALWIN", std::nullopt);
    settings.FeatureIndicators = -1;

    const int banners = read.Layer("Banners");
    CollectionMeters& meters = settings.Ext<CollectionMeters>();
    meters.HP1Meter = read.XY("COLLECTION_METER.HP1METER", banners);
    meters.HP2Meter = read.XY("COLLECTION_METER.HP2METER", banners);
    meters.HP1MeterText = read.Font("COLLECTION_METER.HP1METER", banners);
    meters.HP2MeterText = read.Font("COLLECTION_METER.HP2METER", banners);
    meters.CollectionMeter = read.XY("COLLECTION_METER", banners);
    meters.HP1TotalWin = ScenePoint(scenes, "HP1_TOTAL_WIN");
    meters.HP2TotalWin = ScenePoint(scenes, "HP2_TOTAL_WIN");
    // This only installs the function. The offsets are worked out when the calculation runs, from
    // the meters' x at that moment, so the meters must be filled by then.
    settings.CalculateSettings.Wrap(CollectionOffsets);

    // What the template has and the family does not.
    for (std::optional<PanelPoint>* point :
         {&settings.leftGauge, &settings.rightGauge, &settings.creditLabel, &settings.winLabel, &settings.betLabel,
          &settings.informationMeter, &settings.doubleUpButton, &settings.gameOptionsButton, &settings.denomButton,
          &settings.autoPlayButton, &settings.creditsSummary})
        point->reset();
}

const Module module{"16X10_4X5_SETTINGS", Load};

}  // namespace
}  // namespace rw
