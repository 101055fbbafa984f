// The development platform's drawing of a stepper game: the symbol names of the rows above and below the window with the
// window's own, and a background whose bezel is drawn by a flag of the render.
#include "common/Library/Settings.h"
#include "common/Library/Stage.h"
#include "common/Platform.h"
#include "common/Platform/Prototype/Prototype.h"
#include "common/StageUtility.h"
#include "features/STEPPER/Stepper.h"

namespace rw {
namespace {

constexpr int overlayLayer = 6;

// Each reel from the row above its window to the row below it; a cell whose shown symbol differs from the evaluation's is
// crossed out at the symbol scales.
void DrawSymbolNames(PlatformUI& self) {
    Game& game = self.game;
    const Settings& settings = ActiveSettings(game);
    GameStage& stage = *game.Stage;
    SlotObject& slot = *game.Slot;
    const VisibleSymbolGrid& visible = game.Utility().VisibleSymbols;
    const int act = game.Utility().CurrentAct;
    const Tint red = Surface::GenerateColor(1, 0.5, 0, 0), grey = Surface::GenerateColor(1, .5, .5, .5);
    for (int reel = 1; reel <= visible.size(); ++reel) {
        const CellPoint& top = settings.Cell(reel, 1);
        if (const List<int>* const above = visible.Above.Find(reel); above && above->Has(2))
            slot.DrawString("Message", stage.GetSymbolName((*above)[2]), top.x, top.y - settings.symbolHeight, overlayLayer, Align::Left,
                            red, 1, 1);
        for (int segment = 1; segment <= visible[reel].size(); ++segment) {
            const CellPoint& cell = settings.Cell(reel, segment);
            const std::string shown = stage.GetSymbolName(visible[reel][segment]);
            const std::string evaluated = stage.GetSymbolName(stage.GetReelPicture(act, reel, segment));
            if (shown != evaluated)
                slot.DrawSprite("X", cell.x, cell.y, overlayLayer, {}, nullptr, settings.horizontalSymbolScale,
                                settings.verticalSymbolScale);
            slot.DrawString("Message", shown, cell.x, cell.y, overlayLayer, Align::Left, {}, 1, 1);
            slot.DrawString("Message", evaluated, cell.x, cell.y + 25, overlayLayer, Align::Left, grey, 1, 1);
        }
        const CellPoint& bottom = settings.Cell(reel, visible[reel].size());
        if (const List<int>* const below = visible.Below.Find(reel); below && below->Has(1))
            slot.DrawString("Message", stage.GetSymbolName((*below)[1]), bottom.x, bottom.y + settings.symbolHeight, overlayLayer,
                            Align::Left, red, 1, 1);
    }
    self.Ext<PrototypeUI>().DrawStopIndices();
}

void DrawFrame(PlatformUI& self, bool movie) {
    Game& game = self.game;
    const Settings& settings = ActiveSettings(game);
    GameStage& stage = *game.Stage;
    const auto at = [](const std::optional<PanelPoint>& point) { return point ? *point : PanelPoint{}; };
    stage.DrawSprite("ReelTexture", at(settings.reelTexture).x, at(settings.reelTexture).y, game.Layer("ReelTexture"), {}, nullptr, 1, 1);
    const PanelPoint background = at(settings.background);
    if (movie) {
        stage.DrawMovie("Background", background.x, background.y, game.Layer("Background"), 1, 1, {}, nullptr);
        if (stage.MovieIsDone("Background")) stage.RewindMovie("Background");
    } else {
        stage.DrawSprite("Background", background.x, background.y, game.Layer("Background"), {}, nullptr, 1, 1);
    }
    if (self.Ext<PrototypeBezel>().DrawBezel)
        stage.DrawSprite("Bezel", at(settings.bezel).x, at(settings.bezel).y, game.Layer("Bezel"), {}, nullptr, 1, 1);
}

void DrawFrameWithMovie(PlatformUI& self) {
    DrawFrame(self, true);
}

void DrawFrameWithSprite(PlatformUI& self) {
    DrawFrame(self, false);
}

// Whether the background moves is settled at the first frame.
void ChooseBackground(PlatformUI& self) {
    PrototypeUI& parts = self.Ext<PrototypeUI>();
    parts.DrawBackground = self.game.Stage->MovieExists("Background") ? DrawFrameWithMovie : DrawFrameWithSprite;
    parts.DrawBackground();
}

void Load(Game& game) {
    PlatformUI& ui = *game.Platform->UI;
    PrototypeUI& parts = ui.Ext<PrototypeUI>();
    parts.DrawSymbolNames = DrawSymbolNames;
    parts.DrawBackground = ChooseBackground;
    ui.Ext<PrototypeBezel>().DrawBezel = true;
}

const Module module{"Platform/Prototype/UIRender", Load};

}  // namespace
}  // namespace rw
