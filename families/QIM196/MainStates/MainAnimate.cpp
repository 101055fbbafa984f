// The chosen symbol's scatter frame in the main stage's win presentation: its sound when the chosen symbol leads the win,
// stopped by a slam, and its movie looping for as long as the award shows.
#include "common/Game.h"
#include "common/Library/Stage.h"
#include "common/MainStates/Animate.h"
#include "common/MainStates/WinCycle.h"
#include "common/StageUtility.h"
#include "families/QIM196/QIM196.h"

namespace rw {
namespace {

constexpr std::string_view WinFrame = "FeatureFrame_Win";

void SoundWhenChoiceLeads(Previous<&State::OnStateStart> previous, State& self, State* from) {
    Game& game = self.game;
    game.Stage->RewindMovie(WinFrame);
    previous(self, from);
    if (game.Utility().highestWin == MainChoice(game).Choice) game.Stage->PlaySound(WinFrame);
}

std::string SilenceOnSlam(Previous<&Animate::FinishState> previous, Animate& self, std::string_view next) {
    if (self.Slammed) self.game.Stage->StopSound(WinFrame);
    return previous(self, next);
}

void LoopWinFrame(Previous<&WinCycle::DrawSymbolMovieAtPosition> previous, WinCycle& self, int reel, int segment, std::string_view name,
                  std::optional<int> layer) {
    previous(self, reel, segment, name, layer);
    if (self.game.Stage->MovieIsDone(WinFrame)) self.MoviesToRewind.insert(std::string(WinFrame));
}

void Load(Game& game) {
    Animate& animate = *game.MainStates.animate;
    animate.OnStateStart.Wrap(SoundWhenChoiceLeads);
    animate.FinishState.Wrap(SilenceOnSlam);
    game.MainStates.winCycle->DrawSymbolMovieAtPosition.Wrap(LoopWinFrame);
}

const Module module{"MainStates/MainAnimate", Load};

}  // namespace
}  // namespace rw
