// The family's start-up: its two flags, both clear, and the pick screen's drawer.
#include "common/Game.h"
#include "common/StageUtility.h"
#include "families/QIM095/QIM095.h"

namespace rw {
namespace {

void Load(Game& game) {
    QIM095Utility& family = QIM095Of(game);
    family.FGBanner = false;
    family.InPayTableState = false;
    family.DrawPicks = game.Make<SpinsPickDraw>();
    family.DrawPicks->exec = DrawSpinsPicks;
}

const Module module{"Main", Load};

}  // namespace
}  // namespace rw
