// The chosen symbol's scatter frame as the main stage's wins are shown: its sound when the chosen symbol leads the win,
// stopped by a slam. The bonus copy of the state, which carries these wrappers, keeps the framework's behaviour.
#include "common/Game.h"
#include "common/Library/Stage.h"
#include "common/MainStates/Animate.h"
#include "common/StageUtility.h"
#include "families/QIM196/QIM196.h"

namespace rw::QIM196 {
namespace {

constexpr std::string_view WinFrame = "FeatureFrame_Win";

void SoundWhenChoiceLeads(Previous<&State::OnStateStart> previous, State& self, State* from) {
    Game& game = self.game;
    if (game.StageName() != "Main") return previous(self, from);
    game.Stage->RewindMovie(WinFrame);
    previous(self, from);
    if (game.Utility().highestWin == MainChoice(game).Choice) game.Stage->PlaySound(WinFrame);
}

std::string SilenceOnSlam(Previous<&Animate::FinishState> previous, Animate& self, std::string_view next) {
    if (self.Slammed && self.game.StageName() == "Main") self.game.Stage->StopSound(WinFrame);
    return previous(self, next);
}

void Load(Game& game) {
    Animate& animate = *game.MainStates.animate;
    animate.OnStateStart.Wrap(SoundWhenChoiceLeads);
    animate.FinishState.Wrap(SilenceOnSlam);
}

const Module module{"MainStates/MainAnimate", Load};

}  // namespace
}  // namespace rw::QIM196
