// The pay table may draw a backdrop of its own under its pages, as the layout says each frame.
#include "common/Library/Settings.h"
#include "common/Library/Stage.h"
#include "common/MainStates/Paytable.h"
#include "families/QIM146/QIM146.h"

namespace rw {
namespace {

using namespace QIM146;

constexpr std::string_view Id = "QIM146.paytable";

Ref<State> Frame(Paytable& self) {
    Game& game = self.game;
    if (LayoutScenes(game).GetSceneBool("PRESENTATION.PAYTABLE", "REDRAW_BACKGROUND"))
        game.Stage->DrawSprite("PaytableBackground", 0, 0, game.Layer("Paytable"), {}, nullptr, 1, 1, {});
    return self.Parent(Id).CallFor(self);
}

void Load(Game& game) {
    game.MainStates.paytable = extendWithId("paytable", game.MainStates.paytable, Id);
    game.MainStates.paytable->exec = Frame;
}

const Module module{"MainStates/MainPaytable", Load};

}  // namespace
}  // namespace rw
