// The revealed credits as the family draws them, with their letters closer together.
#include "common/Game.h"
#include "common/Library/Helper.h"
#include "families/QIM151/QIM151.h"

namespace rw {
namespace {

// Pixels between letters on an unscaled build; a scaled build's smaller assets take it larger, in step.
constexpr double CreditSpacing = -20;

void DrawTightCredit(Game& game, int reel, int segment, std::string_view fontBase) {
    QIM151::DrawRevealedCredit(game, reel, segment, fontBase, CreditSpacing / GetCrossbridgeScale(game));
}

void Load(Game& game) {
    QIM151::PickBonusOf(game).drawRevealedFont = DrawTightCredit;
}

const Module module{"MainStates/MainPickBonus", Load};

}  // namespace
}  // namespace rw
