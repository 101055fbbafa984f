// On phones and tablets the free spins show the bezel of the picked major, the transition envelopes show only while a
// transition plays, and no progressive meters are drawn.
#include "common/Game.h"
#include "common/Library/Stage.h"
#include "common/Platform.h"
#include "common/Platform/Mobile/Mobile.h"
#include "features/PICKBONUSMAJOR/PickBonusMajor.h"

namespace rw {
namespace {

// A bonus shown with no pick made, as after a restore into the free spins, has the plain bezel.
void DrawPickedMajorBezel(PlatformUI& owner) {
    Game& game = owner.game;
    const std::string& major = PBMajorOf(game).pickSymbol;
    const std::string bezel = game.InBonus() && !major.empty() ? Cat("Bezel", major) : std::string("Bezel");
    game.Stage->DrawSprite(bezel, 0, 0, game.Layer("Bezel"), {}, nullptr, 1, 1);
}

// Not while a chained transition state is current but none plays, as in the major pick.
bool EnvelopesWhileTransitionPlays(Previous<&MobileUI::ShouldDrawTransitionEnvelopes> previous, PlatformUI& self) {
    return self.game.TransitionPlaying && previous(self);
}

void NoProgressiveMeters(PlatformUI&) {}

void Load(Game& game) {
    MobileUI& ui = game.Platform->UI->Ext<MobileUI>();
    ui.DrawBezel = DrawPickedMajorBezel;
    ui.ShouldDrawTransitionEnvelopes.Wrap(EnvelopesWhileTransitionPlays);
    ui.DrawProgressiveMeters = NoProgressiveMeters;
}

const Module module{"Platform/Mobile/UIRender", Load};

}  // namespace
}  // namespace rw
