// Five reels of 3, 4, 5, 4 and 3 cells, the shorter ones centred on the middle one, with nearly every point read from the
// layout: the scene-key template with a calculation that lowers each reel by half the rows it lacks.
#include <cmath>

#include "common/CentredReels.h"
#include "common/Game.h"
#include "common/Library/CalculationTrace.h"
#include "common/Library/LowPanel.h"
#include "common/Library/Settings.h"

namespace rw {

namespace {

// The template's cells with the middle reel's divider rows, then each reel lowered by half the rows that it lacks of the
// longest, and each cell as tall as the step to the next.
void CentreReels(Settings& self, const List<int>& reels, bool flooredStep, CellRules rules = {}) {
    const int middle = (reels.size() + 1) / 2;
    rules.dividerRowsReel = std::max(middle, 1);
    CalculateCells(self, reels, rules);
    Game& game = self.game;
    // A record that traces its calculation in its own words prints no lines of the centring.
    const bool report = !self.FindExt<CalculationTrace>();
    const double pitch = self.symbolHeight + self.dividerHeight;
    if (report) game.Print("Reels: {}", self.reel.size());
    int longest = 0;
    for (const List<CellPoint>& cells : self.reel) longest = std::max(longest, cells.size());
    for (int r = 1; r <= self.reel.size(); ++r) {
        if (report) game.Print("Reel {}", r);
        List<CellPoint>& cells = self.reel[r];
        const double lowered = (longest - cells.size()) / 2.0 * self.symbolHeight;
        for (int s = 1; s <= cells.size(); ++s) {
            const double row = flooredStep ? std::floor(self.reelStripStart.y) + std::floor(pitch) * (s - 1)
                                           : std::floor(self.reelStripStart.y + pitch * (s - 1));
            cells[s].y = row + lowered;
        }
        for (int s = 1; s <= cells.size(); ++s) cells[s].height = s < cells.size() ? cells[s + 1].y - cells[s].y : self.symbolHeight;
    }
    if (report) game.Print("Longest reel: {}", longest);
    self.dividerY.clear();
    const List<CellPoint>* const centre = self.reel.Find(middle);
    for (int s = 1; centre && s <= centre->size(); ++s) {
        self.dividerY.push_back((*centre)[s].y - self.dividerHeight);
        if (report) game.Print("Divider row {}: {}", s, self.dividerY[s]);
    }
}

}  // namespace

void CalculateCentredReels(Settings& self, const List<int>& reels, std::optional<std::string_view>) {
    CentreReels(self, reels, false);
}

void CalculateCentredReelsOnAFlooredStep(Settings& self, const List<int>& reels, std::optional<std::string_view>) {
    CentreReels(self, reels, true);
}

void CentreReelsOnAFlooredStep(Settings& self, const List<int>& reels, const CellRules& rules) {
    CentreReels(self, reels, true, rules);
}

namespace {

void CentreWithMoviesAtScaleOne(Settings& self, const List<int>& reels, std::optional<std::string_view> stageName) {
    CalculateCentredReelsOnAFlooredStep(self, reels, stageName);
    self.horizontalAnimationScale = self.verticalAnimationScale = 1;
}

}  // namespace

Settings& MakeCentredReelsOn3x5(Game& game) {
    Settings& settings = MakeSettings(game, Geometry::k16x10_3x5);
    settings.symbolImageWidth = 224, settings.symbolImageHeight = 136;
    CentreReelsOf(settings);
    settings.animationsLayout = true;
    settings.symbolAnimationScale = ScenePoint(LayoutScenes(game), "SYMBOL_ANIM_SCALE");
    return settings;
}

void CentreReelsOf(Settings& settings) {
    settings.backgroundX = 0, settings.backgroundY = 0;
    settings.dividerHeight = 0;
    settings.transitionOffset = {.x = 0, .y = -80};
    settings.groupedPaylines.reset();
    PlaceLowPanel3x5(settings);
    settings.FeatureIndicators = -1;
    settings.symbolOffsets.clear();
    settings.CalculateSettings = CentreWithMoviesAtScaleOne;
}

namespace {

void CalculateOnTheMiddleRow(Settings& self, const List<int>& reels, std::optional<std::string_view>) {
    CalculateCells(self, reels, {.lowering = {1, 0.5, 0, 0.5, 1}, .dividerPerCell = true});
}

}  // namespace

void CentreColumnsOnTheMiddleRow(Game& game, Settings& settings) {
    settings.transitionOffset = {.x = 0, .y = 0};
    settings.symbolAnimationScale = ScenePoint(LayoutScenes(game), "SYMBOL_ANIM_SCALE");
    PlaceLowPanel3x5(settings);
    settings.FeatureIndicators = -1;
    settings.symbolOffsets.clear();
    settings.CalculateSettings = CalculateOnTheMiddleRow;
}

namespace {

void Load(Game& game) {
    MakeSceneSettings(game).CalculateSettings = CalculateCentredReels;
}

const Module module{"34543_SETTINGS", Load};

}  // namespace
}  // namespace rw
