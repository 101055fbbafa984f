// The pick-bonus message: its key, in red on the left.
#include "common/SystemText.h"

#include "common/Game.h"
#include "families/QIM151/QIM151.h"

namespace rw::QIM151 {
namespace {

void PBAwarded(Game& game) {
    game.SystemText->SetMessage("InGame.PickBonusAwarded", SystemText::Left, host::Color{1, 1, 0, 0});
}

void Load(Game& game) {
    GlobalsOf(game).PBAwarded = PBAwarded;
}

const Module module{"Platform/Mobile/SystemText", Load};

}  // namespace
}  // namespace rw::QIM151
