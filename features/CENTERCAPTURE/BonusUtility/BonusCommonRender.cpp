// Every bonus frame shows the web on the capture cell and the meters' values.
#include "common/Library/Settings.h"
#include "common/MainUtility/MainCommonRender.h"
#include "features/CENTERCAPTURE/CenterCapture.h"
#include "host/Host.h"

namespace rw {
namespace {

// Extends the bonus stage's CommonRender: the parent's drawing runs first, then the capture cell's
// sprite and one text per configured meter are added. Positions and layers come from CaptureConfig
// and the active settings, values from the shared CaptureMeters, so a roll-up becomes visible
// simply by changing the shown values.
constexpr std::string_view Id = "CenterCapture.CommonRender";

void CommonRenderBody(CommonRender& self) {
    self.Parent(Id).CallFor(self);
    Game& game = self.game;
    const Settings& settings = ActiveSettings(game);
    const double bridge = XBridgeScale(game);
    const CellPoint& cell = settings.Cell(CaptureConfig::Reel(game), CaptureConfig::Segment(game));
    game.Stage->DrawSprite("WebCapture", cell.x, cell.y, CaptureConfig::CaptureLayer(game), {}, nullptr,
                           settings.horizontalSymbolScale * bridge, settings.verticalSymbolScale * bridge, {});
    // Real money shows the meters as money; elsewhere they shorten.
    const bool money = game.host.metaGame && game.host.metaGame->RAZ();
    CaptureMeters& meters = CaptureMetersOf(game);
    const List<int> shown = CaptureConfig::Meters(game);
    const int layer = CaptureConfig::MetersLayer(game);
    for (int position = 1; position <= shown.size(); ++position) {
        // Text slots go by place in the list, values by meter number: with meters 2 and 4
        // configured, "CaptureText1" shows meter 2 and "CaptureText2" meter 4.
        const Money& value = meters.Shown(shown[position]);
        game.Slot->DrawString(Cat("CaptureText", position), money ? game.MONETARY_FORMAT(value) : game.SHORTNUM_FORMAT(value), 0, 0, layer,
                              Align::Right, {}, std::nullopt, std::nullopt, {});
    }
}

void Load(Game& game) {
    // The Id given here must be the one passed to Parent in the body, which uses it to find the
    // render that was extended.
    const Ref<CommonRender> render = extendWithId(game.BonusUtility->CommonRender, Id);
    render->exec = CommonRenderBody;
    game.BonusUtility->CommonRender = render;
}

const Module module{"BonusUtility/BonusCommonRender", Load};

}  // namespace
}  // namespace rw
