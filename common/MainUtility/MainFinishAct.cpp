/*
 * Decides, call by call, whether an act's presentation may end and which state follows. Finish
 * tests in a fixed order: a transition already playing, a slam of the roll-up, the platform's
 * hold, a transition to start, a further act, a replay, and last a new bet. The first that applies
 * gives the answer, and "invalid" keeps the game where it is, so the same question can be put
 * again later. The steps go through the object's members, which Load fills with the defaults.
 */
#include "common/MainUtility/MainFinishAct.h"

#include "common/Game.h"
#include "common/Library/Banners.h"
#include "common/Library/DirectInputKeys.h"
#include "common/Library/Stage.h"
#include "common/MainStates/WinCycle.h"
#include "common/Platform.h"
#include "common/RollupPlayer.h"
#include "common/StageUtility.h"
#include "host/Developer.h"
#include "host/Host.h"

namespace rw {

void StopWinLoop(Game& game) {
    const std::optional<int> symbol = game.Utility().highestWin;
    const Ref<WinCycle> winCycle = game.StageState(&StageStates::winCycle);
    // The act may have no highest win, and the stage may have no win cycle or no loop sound
    // lookup; there is then nothing to stop.
    if (!symbol || !winCycle || !winCycle->GetLoopSoundForSymbolType) return;
    const std::string loop = winCycle->GetLoopSoundForSymbolType(*symbol);
    if (game.Stage->IsSoundPlaying(loop)) game.Stage->StopSound(loop);
}

std::string SlamAndFinish(FinishAct& self) {
    self.game.RollupPlayer->Slam();
    return self.StateAfterPresentation();
}

namespace {

std::string Finish(FinishAct& self, bool userInitiated) {
    Game& game = self.game;
    if (game.TransitionPlaying) return self.MainStateBeforeTransitionToBonus();

    StageUtility& utility = game.Utility();
    const Act& act = game.CurrentAct();
    // Empty when no stage follows; the tests below read an empty name as no transition.
    const std::string transition = act.nextStageKey ? game.TransitionLookup(game.StageName(), *act.nextStageKey) : std::string();
    // Asked once, before any slam, so every test below goes by the roll-up as it stood on entry.
    const bool rollingUp = self.RollupRuns();
    const bool automatedSlam = self.honoursAutomatedSlam && game.ShouldSlamEverything;
    // A press during the roll-up is spent on the slam: the state it returns is dropped, and moving
    // on takes a later call.
    if ((userInitiated || automatedSlam) && rollingUp) {
        self.HandleUserSlam();
        return "invalid";
    }
    if (!self.PlatformCanGoToNextAct()) return "invalid";

    // Reached only past the slam and the platform's hold, so a call that ends at either leaves the
    // loop sound alone.
    self.EndWinLoop();
    // A transition held back keeps the act from ending by a new spin or a replay.
    const bool transitionHeld = !transition.empty() && game.DELAY_TRANSITION;
    if (!transition.empty() && !rollingUp && !game.DELAY_TRANSITION) {
        const std::string next = self.TransitionCall(transition);
        self.DisableWinBanners();
        return next;
    }
    const int acts = game.CurrentResult().acts.size();
    // With 3 acts, a CurrentAct of 1 or 2 goes on to the next act, and 3 falls through to the
    // replay and the new bet.
    if (!rollingUp && utility.CurrentAct < acts) {
        const std::string next = self.GoToNextAct();
        self.DisableWinBanners();
        return next;
    }
    if (transitionHeld) return "invalid";
    if (ReplayRequested(game)) return utility.newBet->Replay();
    const bool automated = automatedSlam && game.FrameScraped;
    // No roll-up can be running here: with one, a press or an automated slam has already returned
    // above.
    if (userInitiated || automated) {
        // Only an automated bet updates the flag: it stays set while the developer tools answer
        // true, and drops when there are none. A player's press leaves it as it was.
        if (!userInitiated) game.ShouldSlamEverything = game.host.developer && game.host.developer->AdvanceAutomatedGaffe();
        const std::string next = self.CallNewBet();
        self.DisableWinBanners();
        return next;
    }
    return "invalid";
}

std::string GoToNextAct(FinishAct& self) {
    Game& game = self.game;
    StageUtility& utility = game.Utility();
    // CurrentAct is only read here, not advanced.
    utility.isRespin = true;
    game.Print("Next Act: {} out of {}", utility.CurrentAct, game.CurrentResult().acts.size());
    return self.StateAfterPresentation();
}

std::string TransitionCall(FinishAct& self, std::string_view transition) {
    return self.HandleTransition(transition);
}

std::string CallNewBet(FinishAct& self) {
    return (*self.game.Utility().newBet)();
}

std::string HandleTransition(FinishAct& self, std::string_view transition) {
    Game& game = self.game;
    // A retrigger leaves the underscore playing. Any other transition stops it, by its voice when
    // one is held and by name otherwise, plays the closing sound and clears the voice so that the
    // stopped one is not used again.
    if (transition != "Retrigger") {
        StageUtility& utility = game.Utility();
        if (utility.UnderscoreVoice)
            game.Stage->StopVoice(utility.UnderscoreVoice);
        else
            game.Stage->StopSound("Underscore");
        game.Stage->PlaySound("UnderscoreTerm");
        utility.UnderscoreVoice = {};
    }
    // A transition that has a state of its own is entered by returning its name. Otherwise the
    // slot starts it and the current state stays.
    if (game.TransitionStates.Find(transition)) return std::string(transition);
    game.Slot->StartTransition(transition);
    return "invalid";
}

void DisableWinBanners(FinishAct& self) {
    BannerManager& banners = *self.game.BannerManager;
    // Without win banners, neither the freeze nor the current banner is touched.
    if (banners.WIN_BANNER_QTY <= 0) return;
    banners.frozen = false;
    banners.Next();
}

void Load(Game& game) {
    const Ref<FinishAct> finishAct = game.Make<FinishAct>();
    finishAct->exec = Finish;
    finishAct->HandleUserSlam = SlamAndFinish;
    finishAct->TransitionCall = TransitionCall;
    finishAct->CallNewBet = CallNewBet;
    finishAct->StateAfterPresentation = [](FinishAct&) { return std::string("spin"); };
    finishAct->MainStateBeforeTransitionToBonus = [](FinishAct&) { return std::string("winCycle"); };
    finishAct->PlatformCanGoToNextAct = [](FinishAct&) { return true; };
    finishAct->HandleTransition = HandleTransition;
    finishAct->DisableWinBanners = DisableWinBanners;
    finishAct->EndWinLoop = [](FinishAct& self) { StopWinLoop(self.game); };
    finishAct->GoToNextAct = GoToNextAct;
    finishAct->RollupRuns = [](FinishAct& self) { return self.game.RollupPlayer->index > 0; };
    game.MainUtility->finishAct = finishAct;
}

const Module module{"MainUtility/MainFinishAct", Load};

}  // namespace
}  // namespace rw
