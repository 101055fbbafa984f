// The phone's and tablet's envelopes beside and below transition movies are tinted black; the rest of the render is the
// platform's.
#include "common/Game.h"
#include "common/Library/Stage.h"
#include "common/Platform/Mobile/Mobile.h"

namespace rw::QIM130 {
namespace {

void Load(Game& game) {
    game.Platform->UI->Ext<MobileUI>().TransitionEnvelopeColor = Surface::GenerateColor(1, 0, 0, 0);
}

const Module module{"Platform/Mobile/UIRender", Load};

}  // namespace
}  // namespace rw::QIM130
