// Five reels of 3, 4, 5, 4 and 3 cells, the shorter ones centred on the middle reel, with nearly every point read from the
// layout: the scene-key template with the game's sizes, the capture panel and its own cell rows.
#include <cmath>

#include "common/Game.h"
#include "games/QIM161/QIM161.h"

namespace rw {
namespace {

// Each reel lowered by so many symbol heights; the middle reel gives the divider rows.
constexpr double Lowered[] = {1, 0.5, 0, 0.5, 1};
constexpr int MiddleReel = 3;

// The template's cells with the middle reel's divider rows, then each reel lowered, every row from a floored strip start, and
// each cell as tall as the step to the next.
void CalculateCentredReels(Settings& self, const List<int>& reels, std::optional<std::string_view>) {
    CalculateCells(self, reels, {.dividerRowsReel = std::min(MiddleReel, reels.size())});
    Game& game = self.game;
    const double pitch = self.symbolHeight + self.dividerHeight;
    game.Print("Reels: {}", self.reel.size());
    int longest = 0;
    for (int r = 1; r <= self.reel.size(); ++r) {
        game.Print("Reel {}", r);
        List<CellPoint>& cells = self.reel[r];
        const double lowered = r <= static_cast<int>(std::size(Lowered)) ? Lowered[r - 1] * self.symbolHeight : 0;
        for (int s = 1; s <= cells.size(); ++s) cells[s].y = std::floor(self.reelStripStart.y + pitch * (s - 1)) + lowered;
        for (int s = 1; s <= cells.size(); ++s) cells[s].height = s < cells.size() ? cells[s + 1].y - cells[s].y : self.symbolHeight;
        longest = std::max(longest, cells.size());
    }
    game.Print("Longest reel: {}", longest);
    self.dividerY.clear();
    const List<CellPoint>* middle = self.reel.Find(std::min(MiddleReel, self.reel.size()));
    for (int s = 1; middle && s <= std::min(longest, middle->size()); ++s) {
        self.dividerY.push_back((*middle)[s].y - self.dividerHeight);
        game.Print("Divider row {}: {}", s, self.dividerY[s]);
    }
}

void Load(Game& game) {
    Settings& settings = MakeSceneSettings(game);
    host::Scenes& scenes = LayoutScenes(game);
    settings.symbolAnimationWidth = scenes.GetSceneInt("SYMBOL", "ANIMWIDTH");
    settings.symbolAnimationHeight = scenes.GetSceneInt("SYMBOL", "ANIMHEIGHT");
    const Point texture{scenes.GetSceneX("REEL_TEXTURE", "X"), scenes.GetSceneY("REEL_TEXTURE", "Y")};
    for (const std::string_view stage : {"Main", "Bonus"}) {
        BackgroundSize& size = settings.backgroundDimensions[std::string(stage)];
        size.SrcImageWidth = scenes.GetSceneFloat("GAME_BEZEL", "IMAGEWIDTH");
        size.SrcImageHeight = scenes.GetSceneFloat("GAME_BEZEL", "IMAGEHEIGHT");
        (*settings.backgroundOffsets)[std::string(stage)] = texture;
    }
    settings.totalWin = PanelPoint{.x = scenes.GetSceneX("TOTALWIN", "X"), .y = scenes.GetSceneY("TOTALWIN", "Y")};
    settings.symbolAnimationOffset = {-108, -64};
    settings.animationsLoop = true;
    settings.symbolOffsets.clear();
    CapturePanel& panel = settings.Ext<CapturePanel>();
    panel.captureBanner = {.x = scenes.GetSceneX("CAPTURE_BANNER", "X"), .y = scenes.GetSceneY("CAPTURE_BANNER", "Y")};
    for (const std::string_view name : HighSymbols) {
        const std::string tag = Cat("CAPTURE_BANNER.", name);
        panel.slots.push_back({scenes.GetSceneX(tag, "X"), scenes.GetSceneY(tag, "Y")});
    }
    settings.CalculateSettings = CalculateCentredReels;
}

const Module module{"34543_SETTINGS", Load};

}  // namespace
}  // namespace rw
