// The main stage's render draws the capture boxes over the middle cells of reels 1 and 5, except during "Capture" and on a
// side whose smart movie plays. The free games' render, a copy of this one, draws none.
#include "common/MainUtility/MainCommonRender.h"

#include "common/Game.h"
#include "common/Library/Helper.h"
#include "common/Library/Settings.h"
#include "common/Library/Stage.h"
#include "families/QIM205/QIM205.h"

namespace rw {
namespace {

constexpr std::string_view Id = "QIM205.CommonRender";

void DrawBox(Game& game, std::string_view sprite, int reel, double scaleX, double scaleY) {
    Settings& settings = *game.Settings2;
    const CellPoint& cell = settings.Cell(reel, 2);
    const Point& offset = settings.Ext<CaptureBoxOffset>().offset;
    game.Stage->DrawSprite(sprite, cell.x + offset.x, cell.y + offset.y, game.Layer("StaticActivator"), {}, nullptr, scaleX, scaleY, {});
}

void FeatureDraw(CommonRender& self) {
    Game& game = self.game;
    const Ref<State>& current = game.CurrentState();
    if (current && current->Name == "Capture") return;
    const Settings& settings = *game.Settings2;
    const double scale = GetCrossbridgeScale(game);
    const double scaleX = settings.horizontalSymbolScale * scale, scaleY = settings.verticalSymbolScale * scale;
    const CaptureUtility& capture = CaptureOf(*game.MainUtility);
    if (!capture.capSmartMovieplaying_left) DrawBox(game, "Left", 1, scaleX, scaleY);
    if (!capture.capSmartMovieplaying_right) DrawBox(game, "Right", 5, scaleX, scaleY);
}

void Render(CommonRender& self) {
    self.Parent(Id).CallFor(self);
    if (self.game.StageName() == "Main") self.Ext<CaptureRender>().FeatureDraw();
}

void Load(Game& game) {
    const Ref<CommonRender> render = extendWithId(game.MainUtility->CommonRender, Id);
    render->exec = Render;
    render->Ext<CaptureRender>().FeatureDraw = FeatureDraw;
    game.MainUtility->CommonRender = render;
}

const Module module{"MainUtility/MainCommonRender", Load};

}  // namespace
}  // namespace rw
