// Every bonus frame shows the capture meters that roll up, each in its own font, as short numbers.
#include "common/BonusStates/WebCapture.h"
#include "common/Game.h"
#include "common/Library/Stage.h"
#include "common/MainUtility/MainCommonRender.h"
#include "common/StageUtility.h"

namespace rw {
namespace {

constexpr std::string_view Id = "ArchiveCapture.CommonRender";

void CommonRenderBody(CommonRender& self) {
    self.Parent(Id).CallFor(self);
    Game& game = self.game;
    CaptureMeters& meters = CaptureMetersOf(game);
    const int layer = game.Layer("CaptureMeters");
    for (const int meter : {2, 3, 4})
        game.Slot->DrawString(Cat("CaptureText", meter), game.SHORTNUM_FORMAT(meters.Shown(meter)), 0, 0, layer, Align::Right, {},
                              std::nullopt, std::nullopt, {});
}

void Load(Game& game) {
    const Ref<CommonRender> render = extendWithId(game.BonusUtility->CommonRender, Id);
    render->exec = CommonRenderBody;
    game.BonusUtility->CommonRender = render;
}

const Module module{"BonusUtility/BonusCommonRender", Load};

}  // namespace
}  // namespace rw
