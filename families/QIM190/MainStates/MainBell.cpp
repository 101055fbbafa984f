// The bell fades every cell that is not of the bonus symbol under its own "Dim" sprite, to full strength over two seconds,
// where the framework lays one dim over the reels. The bonus stage's copy of the bell was taken before this change and
// keeps the framework's dim.
#include "common/Library/Helper.h"
#include "common/Library/Settings.h"
#include "common/Library/Stage.h"
#include "common/Library/Symbol.h"
#include "common/MainStates/Bell.h"
#include "common/StageUtility.h"

namespace rw {
namespace {

constexpr double FadeSeconds = 2;

host::Color GetDimColor(Previous<&Bell::GetDimColor> previous, Bell& self, double elapsed) {
    if (self.game.InBonus()) return previous(self, elapsed);
    return Surface::GenerateColor(std::min(elapsed / FadeSeconds, 1.0), 1, 1, 1);
}

// The earlier bodies are not called in the main stage.
void DrawDim(Previous<&Bell::DrawDim> previous, Bell& self) {
    Game& game = self.game;
    if (game.InBonus()) return previous(self);
    const Settings& settings = *game.Settings2;
    const host::Color color = self.GetDimColor(game.Now() - game.Utility().timer);
    const double bridge = XBridgeScale(game);
    const bool smartLoop = game.LYT.IsSet("PRESENTATION.BELL.DRAW_SMART_LOOP");
    ForEachCell(game.Utility().VisibleSymbols, [&](int reel, int segment, int symbol) {
        if (self.SymbolShouldDim(reel, segment)) {
            const CellPoint& cell = settings.Cell(reel, segment);
            game.Stage->DrawSprite(Cat(game.Stage->GetSymbolName(symbol), "Dim"), cell.x, cell.y, game.Layer("WinBox"), color, nullptr,
                                   settings.horizontalSymbolScale * bridge, settings.verticalSymbolScale * bridge);
        } else if (smartLoop) {
            self.DrawSmartLoop(reel, segment);
        }
    });
}

void Load(Game& game) {
    Bell& bell = *game.MainStates.bell;
    bell.DrawDim.Wrap(DrawDim);
    bell.GetDimColor.Wrap(GetDimColor);
}

const Module module{"MainStates/MainBell", Load};

}  // namespace
}  // namespace rw
