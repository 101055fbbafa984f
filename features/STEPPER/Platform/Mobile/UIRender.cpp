// The stepper's touch render: its background with the reel texture on both sides of the overlay, the anticipation movie in
// place of the bezel while a reel anticipates, its reel-area dim, its developer stop numbers and its own win meter.
#include "common/Library/Settings.h"
#include "common/Library/Stage.h"
#include "common/Platform.h"
#include "common/Platform/Mobile/Mobile.h"
#include "common/Platform/Mobile/StopList.h"
#include "common/Platform/StopOverlay.h"
#include "common/StageUtility.h"
#include "features/STEPPER/Stepper.h"
#include "host/Host.h"

namespace rw {
namespace {

// The developer overlays' layer.
constexpr int overlayLayer = 6;

void DrawAppBackground(PlatformUI& self, std::optional<int> layerOverride) {
    Game& game = self.game;
    MobileUI& ui = self.Ext<MobileUI>();
    const std::string asset = ui.GetBackgroundAsset();
    const int layer = layerOverride.value_or(game.Layer("Background"));
    GameStage& stage = *game.Stage;
    // A movie on either surface wins over a sprite, and within each kind the stage wins over the
    // slot. The slot's sprite is the last resort and is drawn without a test that it exists.
    if (stage.MovieExists(asset) || game.Slot->MovieExists(asset))
        (stage.MovieExists(asset) ? static_cast<Surface&>(stage) : *game.Slot).DrawMovie(asset, 0, 0, layer, 1, 1);
    else
        (stage.SpriteExists(asset) ? static_cast<Surface&>(stage) : *game.Slot).DrawSprite(asset, 0, 0, layer, {}, nullptr, 1, 1);
    // This copy follows the layer override, the one after the overlay does not: with an override
    // of 3 the first goes to layer 3 and the second still to the Background layer.
    stage.DrawSprite("ReelTexture", 0, 0, layer, {}, nullptr, 1, 1);
    ui.DrawAppBackgroundOverlay();
    stage.DrawSprite("ReelTexture", 0, 0, game.Layer("Background"), {}, nullptr, 1, 1);
}

// The looping anticipation movie stands above the anticipating reel's neighbour, from the trigger to the next landing.
void DrawBezel(PlatformUI& self) {
    Game& game = self.game;
    GameStage& stage = *game.Stage;
    const std::optional<int> reel = game.StandardSpinner->Ext<StepperSpinner>().AnticipatingReel;
    // While BezelVisible is true the ordinary bezel is drawn even with a reel anticipating, so the
    // movie needs both the flag cleared and a reel noted.
    if (game.Ext<StepperRender>().BezelVisible || !reel) {
        if (stage.MovieExists("Bezel"))
            stage.DrawMovie("Bezel", 0, 0, game.Layer("Bezel"), 1, 1);
        else
            stage.DrawSprite("Bezel", 0, 0, game.Layer("Bezel"), {}, nullptr, 1, 1);
        return;
    }
    const Settings& settings = ActiveSettings(game);
    const CellPoint& cell = settings.Cell(*reel, 1);
    host::Scenes& scenes = LayoutScenes(game);
    // The stored reel is the one whose landing raised AnticipationTriggered. The layout offsets
    // are subtracted from its top cell, so positive values move the movie left and up: with a cell
    // y of 200, a symbol height of 100 and a Y offset of 10 it is drawn at y 90.
    const double x = cell.x - scenes.GetSceneInt("ANTI_OVERLAY.OFFSET", "X");
    const double y = cell.y - settings.symbolHeight - scenes.GetSceneInt("ANTI_OVERLAY.OFFSET", "Y");
    stage.DrawMovie("Anticipation", x, y, game.Layer("AnticipationOverlay"), 1, 1);
    if (stage.MovieIsDone("Anticipation")) stage.RewindMovie("Anticipation");
}

void DrawDimOnReelArea(PlatformUI& self, int layer) {
    Game& game = self.game;
    GameStage& stage = *game.Stage;
    // The surface is settled before the sprite: a stage that has only common_Dim uses it even
    // where the slot has a ReelFade.
    Surface& owner = stage.SpriteExists("ReelFade") || stage.SpriteExists("common_Dim") ? static_cast<Surface&>(stage) : *game.Slot;
    if (owner.SpriteExists("ReelFade"))
        owner.DrawSprite("ReelFade", 0, 0, layer, {}, nullptr, 1, 1);
    else
        owner.DrawSprite("common_Dim", 0, 0, layer, {}, nullptr, 1, 1, {.renderKey = "REEL_AREA"});
}

// Each cell's strip position; on independent reels the cell's own stop, with its place in the list in cyan beneath.
void DrawStopIndices(PlatformUI& self) {
    Game& game = self.game;
    const List<int>& stops = RefreshStopList(self);
    const bool independent = game.Utility().independent;
    const std::string& rowMajor = self.Ext<IndependentMobileUI>().independentRowMajor;
    const Settings& settings = ActiveSettings(game);
    const int reels = game.Stage->GetReelCount();
    for (int reel = 1; reel <= reels; ++reel) {
        const int rows = game.Stage->GetSegmentCount(reel);
        for (int segment = 1; segment <= rows; ++segment) {
            const CellPoint& cell = settings.Cell(reel, segment);
            // The text is right-aligned, so its anchor is the cell's right edge: a cell at x 100
            // with symbols 120 wide anchors it at 220.
            const double x = cell.x + settings.symbolWidth;
            const int index = OverlayCellIndex(rowMajor, reel, segment, reels, rows);
            const int stop = independent ? stops.ValueOr(index) : OverlayReelStop(game, stops, reel, segment);
            game.Slot->DrawString("common_MenuText", std::to_string(stop), x, cell.y, overlayLayer, Align::Right, {}, 1, 1);
            if (independent)
                game.Slot->DrawString("common_MenuText", std::to_string(index), x, cell.y + 25, overlayLayer, Align::Right,
                                      Surface::GenerateColor(1, 0, 1, 1), 1, 1);
        }
    }
}

void DrawCustomizedUI(PlatformUI& self) {
    Game& game = self.game;
    const StepperSettings& meter = ActiveSettings(game).Ext<StepperSettings>();
    const int layer = game.Layer("UIBase");
    // Win is drawn as the text already held by the touch UI; its place and scale come from the
    // stepper's settings, and one scale serves both axes.
    game.Slot->DrawString("common_MenuText", self.Ext<MobileUI>().Win, meter.winValue.x, meter.winValue.y, layer, Align::VCenter, {},
                          meter.winScale, meter.winScale);
    game.Slot->DrawSprite("CUSTOM_UI_METER_OVERLAY", 0, 0, layer, {}, nullptr, 1, 1);
}

void Load(Game& game) {
    PlatformUI& ui = *game.Platform->UI;
    ui.DrawAppBackground = DrawAppBackground;
    ui.DrawDimOnReelArea = DrawDimOnReelArea;
    ui.DrawCustomizedUI = DrawCustomizedUI;
    ui.Ext<MobileUI>().DrawBezel = DrawBezel;
    ui.Ext<MobileUI>().DrawStopIndices = DrawStopIndices;
    // Starting true keeps the ordinary bezel in DrawBezel even during anticipation, until the flag
    // is cleared.
    game.Ext<StepperRender>().BezelVisible = true;
}

const Module module{"Platform/Mobile/UIRender", Load};

}  // namespace
}  // namespace rw
