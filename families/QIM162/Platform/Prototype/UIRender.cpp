// The development platform: the background is drawn again over the reels outside their four-row window, so that super
// symbols hanging beyond it are covered; the symbol-name overlay marks the cells whose shown symbol is not the evaluated one.
#include "common/Library/Settings.h"
#include "common/Library/Stage.h"
#include "common/Platform.h"
#include "common/Platform/Prototype/Prototype.h"
#include "common/StageUtility.h"

namespace rw {
namespace {

// Replaces two drawing hooks of the prototype platform's interface. DrawBackground starts out as a
// chooser that swaps itself, on its first call, for the banded or the whole drawing, which then
// answers the later calls directly. DrawSymbolNames writes two names over each visible cell and
// only reads the grid and the act. Positions and layers come from the active settings.
constexpr int OverlayLayer = 6;
constexpr int WindowRows = 4;

// The layer that the settings give the place, or the named one where the place is missing or has
// no z of its own.
int LayerOf(Game& game, const std::optional<PanelPoint>& place, std::string_view fallback) {
    return place && place->z ? *place->z : game.Layer(fallback);
}

// A place that the settings leave out is drawn at a default point rather than skipped.
Point At(const std::optional<PanelPoint>& place) {
    return place ? Point{place->x, place->y} : Point{};
}

void DrawWithBands(PlatformUI& self) {
    Game& game = self.game;
    const Settings& settings = ActiveSettings(game);
    GameStage& stage = *game.Stage;
    const Point texture = At(settings.reelTexture), background = At(settings.background);
    stage.DrawSprite("ReelTexture", texture.x, texture.y, LayerOf(game, settings.reelTexture, "ReelTexture"), {}, nullptr, 1, 1);
    const int layer = LayerOf(game, settings.background, "Background");
    stage.DrawMovie("Background", background.x, background.y, layer, 1, 1, {}, nullptr);
    // The bands above and below the window, which stays uncovered.
    const double right = settings.screen.width - background.x;
    const double top = settings.reelStripStart.y - background.y;
    const double window = WindowRows * settings.symbolHeight;
    // Both rectangles are measured from the background's own corner, as left, top, right and
    // bottom. With the background at y 20, the strips at 120 and symbols 100 high, the upper one
    // ends at 100 and the lower one starts at 500. Its copy is drawn at 120 + 400 = 520, which is
    // 20 + 500, so the bands line up with the full picture beneath.
    const Rect above{0, 0, right, top}, below{0, top + window, right, settings.screen.height - background.y};
    stage.DrawMovie("Background", background.x, background.y, layer + 2, 1, 1, {}, &above);
    stage.DrawMovie("Background", background.x, settings.reelStripStart.y + window, layer + 2, 1, 1, {}, &below);
    // A finished movie is rewound, so that the background keeps looping.
    if (stage.MovieIsDone("Background")) stage.RewindMovie("Background");
    stage.DrawSprite("Bezel", background.x, background.y, LayerOf(game, settings.bezel, "Bezel"), {}, nullptr, 1, 1);
}

void DrawWhole(PlatformUI& self) {
    Game& game = self.game;
    const Settings& settings = ActiveSettings(game);
    GameStage& stage = *game.Stage;
    for (const auto& [sprite, place, layer] :
         {std::tuple{"ReelTexture", &settings.reelTexture, "ReelTexture"}, std::tuple{"Background", &settings.background, "Background"},
          std::tuple{"Bezel", &settings.bezel, "Bezel"}}) {
        const Point at = At(*place);
        stage.DrawSprite(sprite, at.x, at.y, LayerOf(game, *place, layer), {}, nullptr, 1, 1);
    }
}

// Whether the background moves is settled on the first frame.
void ChooseBackground(PlatformUI& self) {
    PrototypeUI& parts = self.Ext<PrototypeUI>();
    // The hook is replaced before it is called again, so that the call below already draws this
    // frame by the chosen method.
    parts.DrawBackground = self.game.Stage->MovieExists("Background") ? DrawWithBands : DrawWhole;
    parts.DrawBackground();
}

void DrawSymbolNames(PlatformUI& self) {
    Game& game = self.game;
    const Settings& settings = ActiveSettings(game);
    GameStage& stage = *game.Stage;
    SlotObject& slot = *game.Slot;
    const VisibleSymbolGrid& visible = game.Utility().VisibleSymbols;
    const int act = game.Utility().CurrentAct;
    const Tint grey = Surface::GenerateColor(1, 128, 128, 128);
    for (int reel = 1; reel <= visible.size(); ++reel)
        for (int segment = 1; segment <= visible[reel].size(); ++segment) {
            const CellPoint& cell = settings.Cell(reel, segment);
            const std::string shown = stage.GetSymbolName(visible[reel][segment]);
            const std::string evaluated = stage.GetSymbolName(stage.GetReelPicture(act, reel, segment));
            // Only a difference brings the X; both names are written either way, the evaluated one
            // in grey and 50 units to the right.
            if (shown != evaluated) slot.DrawSprite("X", cell.x, cell.y, OverlayLayer, {}, nullptr, 177.0 / 256, 144.0 / 256);
            slot.DrawString("Message", shown, cell.x, cell.y, OverlayLayer, Align::Left, {}, 1, 1);
            slot.DrawString("Message", evaluated, cell.x + 50, cell.y, OverlayLayer, Align::Left, grey, 1, 1);
        }
}

void Load(Game& game) {
    PrototypeUI& parts = game.Platform->UI->Ext<PrototypeUI>();
    parts.DrawBackground = ChooseBackground;
    parts.DrawSymbolNames = DrawSymbolNames;
}

const Module module{"Platform/Prototype/UIRender", Load};

}  // namespace
}  // namespace rw
