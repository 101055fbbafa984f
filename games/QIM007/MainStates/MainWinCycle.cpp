// Behind each winning cell the free spins show the background of the major picked on the way in; every other stage the
// plain one. Chosen at every start, so that each bonus follows its own pick.
#include "common/Game.h"
#include "common/MainStates/WinCycle.h"
#include "features/PICKBONUSMAJOR/PickBonusMajor.h"

namespace rw {
namespace {

void PickedBackground(Previous<&State::OnStateStart> previous, State& self, State* from) {
    previous(self, from);
    Game& game = self.game;
    const std::string_view major = game.StageName() == "Bonus" ? std::string_view(PBMajorOf(game).pickSymbol) : std::string_view();
    self.As<WinCycle>().BackgroundOverlayAsset = Cat("GameBackground", major);
}

void Load(Game& game) {
    game.MainStates.winCycle->OnStateStart.Wrap(PickedBackground);
}

const Module module{"MainStates/MainWinCycle", Load};

}  // namespace
}  // namespace rw
