// The win animation names the multiplier when a lucky symbol wins, and the borders of the lucky symbols that do not
// animate fade out meanwhile.
#include "common/Library/Stage.h"
#include "common/MainStates/Animate.h"
#include "features/LUCKYSYMBOLS/LuckySymbols.h"

namespace rw {
namespace {

bool AwardsHaveLuckyCell(Game& game) {
    for (const host::Award& award : game.CurrentAct().awards)
        for (const host::Cell& cell : award.involved)
            if (IsLucky(game, cell.reel + 1, cell.segment + 1)) return true;
    return false;
}

void OnStateStart(Previous<&State::OnStateStart> previous, State& self, State* from) {
    previous(self, from);
    Game& game = self.game;
    const std::string intro = Cat(MultiplierText(game), "xMultiplierIntro");
    if (AwardsHaveLuckyCell(game) && !game.Stage->IsSoundPlaying(intro)) game.Stage->PlaySound(intro);
}

void ProcessAnimations(Previous<&Animate::ProcessAnimations> previous, Animate& self) {
    previous(self);
    Lucky(self.game).DrawLuckyAnticipationOutro(4);
}

void Load(Game& game) {
    Animate& animate = *game.MainStates.animate;
    animate.OnStateStart.Wrap(OnStateStart);
    animate.ProcessAnimations.Wrap(ProcessAnimations);
}

const Module module{"MainStates/MainAnimate", Load};

}  // namespace
}  // namespace rw
