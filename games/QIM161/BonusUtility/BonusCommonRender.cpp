// Every bonus frame ends with the capture panel, its captured slots lit: the main stage's render with the panel after it.
#include "common/Game.h"
#include "common/Library/Settings.h"
#include "common/Library/Stage.h"
#include "common/MainUtility/MainCommonRender.h"
#include "games/QIM161/QIM161.h"

namespace rw {
namespace {

// Load extends the main stage's render under this Id, gives the result its own exec and panel
// hook, and makes it the bonus's render. On each call Render runs the inherited render first,
// found by the same Id, then the hook, which reads the capture state afresh.
constexpr std::string_view Id = "QIM161.CommonRender";

struct CaptureInfo : Extension<CommonRender> {
    HOOK(DrawCaptureInfo, void());
};

void DrawCaptureInfo(CommonRender& self) {
    Game& game = self.game;
    Settings& settings = ActiveSettings(game);
    const CapturePanel& panel = settings.Ext<CapturePanel>();
    const PanelPoint& at = panel.captureBanner;
    const int layer = CaptureLayer(game);
    game.Stage->DrawSprite("FGPayAsScatter", at.x, at.y, layer, {}, nullptr, 1, 1, {});
    // Slots count from 1 but HighSymbols from 0: n = 1 tests "HP1" at index 0, then lights slot 1
    // with "HP1_ScatterLit".
    for (int n = 1; n <= 4; ++n)
        if (IsCaptured(game, HighSymbols[n - 1])) {
            // A slot missing from the settings takes a default Point as its offset.
            const Point slot = panel.slots.ValueOr(n, Point{});
            game.Stage->DrawSprite(Cat("HP", n, "_ScatterLit"), at.x + slot.x, at.y + slot.y, layer, {}, nullptr, 1, 1, {});
        }
}

void Render(CommonRender& self) {
    self.Parent(Id).CallFor(self);
    self.Ext<CaptureInfo>().DrawCaptureInfo();
}

void Load(Game& game) {
    const Ref<CommonRender> render = extendWithId(game.MainUtility->CommonRender, Id);
    render->exec = Render;
    render->Ext<CaptureInfo>().DrawCaptureInfo = DrawCaptureInfo;
    game.BonusUtility->CommonRender = render;
}

const Module module{"BonusUtility/BonusCommonRender", Load};

}  // namespace
}  // namespace rw
