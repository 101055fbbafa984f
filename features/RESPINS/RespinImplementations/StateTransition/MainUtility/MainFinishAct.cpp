// The act end in a respin sequence: act 1 leads to the intro, the last respin to the outro, and no new paid spin starts
// while the respin reels show.
#include "common/MainUtility/MainFinishAct.h"

#include "features/RESPINS/RespinImplementations/StateTransition/StateTransition.h"

namespace rw {
namespace {

// Extends the act end so that a respin sequence decides where the main stage goes next. The respin
// phase tells act 1 from the later acts, while InRespin tells whether the outro is still due.
constexpr std::string_view Id = "Respin_FinishAct";

bool LastAct(Game& game) {
    // Acts count from 1: with 4 acts this holds from act 4 on.
    return game.Utility().CurrentAct >= game.GameResults.at(std::string(game.StageName())).acts.size();
}

std::string Finish(FinishAct& self, bool userInitiated) {
    // The parent runs first in any case, so its effects stay even where its answer is replaced.
    const std::string next = self.Parent(Id).CallFor(self, userInitiated);
    Game& game = self.game;
    if (InMainStage(game) && LastAct(game) && RespinsOf(game).InRespin) return "RespinOutro";
    return next;
}

std::string StateAfterPresentation(Previous<&FinishAct::StateAfterPresentation> previous, FinishAct& self) {
    Game& game = self.game;
    // The intro's start ends the inactive phase, so later acts of the sequence get the earlier
    // answer.
    if (InMainStage(game) && MainRespins(game).Inactive()) return "RespinIntro";
    return previous(self);
}

bool PlatformCanGoToNextAct(Previous<&FinishAct::PlatformCanGoToNextAct> previous, FinishAct& self) {
    Game& game = self.game;
    if (InMainStage(game) && LastAct(game) && !MainRespins(game).Inactive()) return false;
    return previous(self);
}

std::string CallNewBet(Previous<&FinishAct::CallNewBet> previous, FinishAct& self) {
    // The earlier hook is not called, so no bet is placed through it.
    if (RespinsOf(self.game).InRespin) return "";
    return previous(self);
}

void Load(Game& game) {
    const Ref<FinishAct> finishAct = extendWithId(game.MainUtility->finishAct, Id);
    finishAct->exec = Finish;
    finishAct->StateAfterPresentation.Wrap(StateAfterPresentation);
    finishAct->PlatformCanGoToNextAct.Wrap(PlatformCanGoToNextAct);
    finishAct->CallNewBet.Wrap(CallNewBet);
    game.MainUtility->finishAct = finishAct;
}

const Module module{"RespinImplementations/StateTransition/MainUtility/MainFinishAct", Load};

}  // namespace
}  // namespace rw
