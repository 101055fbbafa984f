// "pickReveal": the unpicked objects show what they held, then the total-win movie shows the credits, the multiplier and
// their product, the base game comes back under it, and the return from the pick follows.
#include <algorithm>

#include "common/Game.h"
#include "common/Library/Banners.h"
#include "common/Library/Helper.h"
#include "common/Library/Stage.h"
#include "common/Library/State.h"
#include "common/MainStates/AddState.h"
#include "common/MainStates/WinCycle.h"
#include "common/MainUtility/MainCommonRender.h"
#include "common/MainUtility/MainDrawSymbols.h"
#include "common/Platform.h"
#include "common/StageUtility.h"
#include "common/SystemText.h"
#include "common/Transition/Components.h"
#include "families/QIM199/QIM199.h"
#include "host/Scenes.h"

namespace rw::QIM199 {
namespace {

// Tells whether PBTotalWin has been started in this entry; outroStart holds a real time only once
// this is true.
struct RevealOutro {
    bool playingOutro = false;
};

// Every value that was not picked lands on exactly one unpicked object, in a random order.
void AssignUnpickedValues(Game& game) {
    // Works on a copy of the values on offer, in which 0 means nothing left to place; the act's
    // own list is not changed.
    Pick& pick = PickOf(game);
    const host::Act& act = game.CurrentAct();
    List<double> copy;
    for (int n = 1; n <= pick.numPicks; ++n) copy.push_back(act.optionsList.Has(n) ? act.optionsList[n] : 0);
    // The picked indices count from 0 and the copy from 1, so a picked index 0 clears copy[1]. The
    // range check skips an index with no entry.
    for (const int index : act.pickedList)
        if (copy.Has(index + 1)) copy[index + 1] = 0;
    int left = static_cast<int>(std::count_if(copy.begin(), copy.end(), [](double value) { return value != 0; }));
    for (int n = 1; n <= pick.numPicks && left > 0; ++n) {
        PickOption& option = pick.options[n];
        if (option.isPicked) continue;
        // Draws the k-th value still in the copy. With 0, 5, 0, 8, 2 there are three left; for k =
        // 2 the 5 lowers k to 1 and the 8 lowers it to 0 and is taken. Zeroing it there and
        // lowering the count together keep later draws in range and stop a value being used twice.
        int k = game.Random(1, left);
        for (double& value : copy) {
            if (value == 0 || --k > 0) continue;
            option.pickWin = value;
            value = 0;
            break;
        }
        --left;
    }
}

void OnStateStart(State& self, State*) {
    Game& game = self.game;
    Pick& pick = PickOf(game);
    // Still true from an earlier pick, this would keep Exec from rewinding the movie, playing its
    // sound and setting outroStart.
    self.Ext<RevealOutro>().playingOutro = false;
    pick.outroStart = -1;
    AssignUnpickedValues(game);
    pick.revealStart = game.Now();
    // From here on the phone's ShowTotalWin no longer shows the bare act win for this pick.
    pick.pickOver = true;
}

void DrawPickScreen(Game& game) {
    const PickBonusLayout& layout = PickBonusOf(game);
    game.Stage->DrawSprite("PickBackground", layout.background.x, layout.background.y, layout.background.z, {}, nullptr, 1, 1, {});
    DrawPickPlatformPanel(game);
    MainPickOf(game).DrawPickMeter();
    MainPickOf(game).handleFlyUps();
    const Pick& pick = PickOf(game);
    // Bounded by both the layout and the option list, so a layout with more places than the pick
    // has options does not read past its end.
    for (int n = 1; n <= std::min(layout.numPicks, pick.options.size()); ++n) DrawRevealedObject(game, n, pick.options[n].isPicked);
}

void DrawBaseGame(Game& game) {
    StageUtility& utility = game.Utility();
    utility.CommonRender();
    utility.DrawSymbols();
    if (game.MainStates.winCycle->ContinuousBonusAnimation) game.MainStates.returnFromBonusWinCycle->DoContinuousBonusAnimation();
}

void DrawOutroTexts(Game& game) {
    const Pick& pick = PickOf(game);
    const int layer = PickBonusOf(game).pickTransition.z;
    game.Stage->DrawString("PBTotalWinCredits", PickMoney(game, pick.creditsWon), 330, 65, layer, Align::Center, {}, std::nullopt,
                           std::nullopt, {});
    game.Stage->DrawString("PBTotalWinMultiplier", Cat("x", pick.multiplier), 330, 220, layer, Align::Center, {}, std::nullopt,
                           std::nullopt, {});
    host::Scenes& scenes = LayoutScenes(game);
    // The product is worked out here for display only: credits of 50 and a multiplier of 3 show as
    // 50, x3 and 150, while both meters keep their values.
    game.Stage->DrawString("PBTotalWinFont", PickMoney(game, pick.creditsWon * pick.multiplier), scenes.GetSceneX("PBTOTALWINFONT", "X"),
                           scenes.GetSceneY("PBTOTALWINFONT", "Y"), layer,
                           AlignmentOf(scenes.GetSceneString("PBTOTALWINFONT", "ALIGNMENT")), {}, std::nullopt, std::nullopt, {});
    game.BannerManager->EnableBanner("PBAwardedBanner", false);
    game.BannerManager->GoTo("LogoBanner", false);
    game.SystemText->Update->Clear("left");
}

// Runs on two clocks: revealStart times how long the revealed objects stay, and outroStart times
// the background swap and the texts. The outro block below runs once, and the state is left when
// the movie has ended.
Ref<State> Exec(State& self) {
    Game& game = self.game;
    Pick& pick = PickOf(game);
    const PickBonusLayout& layout = PickBonusOf(game);
    bool& playingOutro = self.Ext<RevealOutro>().playingOutro;
    const double now = game.Now();
    const double swap = game.LYT.Number("FEATURE.PICK_BONUS.PICK_REVEAL_BG_SWAP", 0);
    // playingOutro is tested first because outroStart is -1 until the movie starts. Even with a
    // swap time of 0, the call that starts the movie still draws the pick screen, and the next one
    // draws the base game.
    if (playingOutro && now - pick.outroStart >= swap) {
        // Fly-ups still in the air land now: the meters the outro shows are the whole pick's.
        for (FlyUpRecord& flyUp : pick.flyUps) {
            // Only records still in the air are counted, and each is then marked "end", so
            // repeated calls add nothing twice. Credits add and multipliers multiply: 40 credits
            // at x2 with a fly-up of 10 and 3 become 50 at x6. handleFlyUps does not run in this
            // branch, so these amounts would otherwise be missing from the totals.
            if (flyUp.state != "fly" && flyUp.state != "preBurst") continue;
            pick.creditsWon += flyUp.creditAdd;
            pick.multiplier *= flyUp.multiplierAdd;
            pick.winsRemaining += flyUp.remainingAdd;
            flyUp.state = "end";
        }
        DrawBaseGame(game);
    } else {
        DrawPickScreen(game);
    }
    RewindSharedLoops(game);
    if (now - pick.revealStart < layout.pickRevealDuration) return self.DeriveNextState("pickReveal");
    if (!playingOutro) {
        // The rewind comes before the MovieEnded test below, which could otherwise find the movie
        // still ended from an earlier pick and leave at once. Likewise the sounds are stopped
        // before the movie's own sound starts.
        game.Stage->RewindMovie("PBTotalWin");
        playingOutro = true;
        pick.outroStart = now;
        game.Stage->StopAllSounds();
        game.Slot->StopAllSounds();
        game.Stage->StopSound("PBUnderscore");
        game.Stage->PlaySound("PBTotalWin", std::nullopt);
    }
    const PlaceAndLayer& at = layout.pickTransition;
    if (!MovieEnded(game, "PBTotalWin")) {
        game.TransitionPlaying = game.Stage->DrawMovie("PBTotalWin", at.x, at.y, at.z, 1, 1, {}, nullptr, {});
        const double since = now - pick.outroStart;
        // Both bounds are inclusive and count from the movie's start: a delay of 2 and a duration
        // of 6 show the texts from 2 to 6, as long as the movie is still playing.
        if (since >= layout.pickWinDelay && since <= layout.pickOutroDuration) DrawOutroTexts(game);
        return self.DeriveNextState("pickReveal");
    }
    // Draws the movie once more on the way out, so that the base game is not bare for this call.
    game.Stage->DrawMovie("PBTotalWin", at.x, at.y, at.z, 1, 1, {}, nullptr, {});
    game.TransitionPlaying = false;
    // Marks the act itself, so the award texts change from awarded to the pick's total.
    game.CurrentAct().Ext<PickActDone>().pickBonusDone = true;
    return self.DeriveNextState("returnFromBonus");
}

void OnStateEnd(State& self, State*) {
    Game& game = self.game;
    // Undoes what the start of pickIntro set up: the input was disabled there, and the cleared
    // flag below lets the next pick start its intro.
    game.Platform->Input->Enable(true);
    PickTransitionPlaying(game) = false;
    StageUtility& utility = game.Utility();
    if (utility.UnderscoreVoice)
        game.Stage->SetVoiceVolume(utility.UnderscoreVoice, 1);
    else
        utility.UnderscoreVoice = game.Stage->PlaySound("Underscore", "loop");
    Quillon(game, "OnTransitionEnd");
}

void Load(Game& game) {
    const Ref<State> state = AddMainState(game, "pickReveal");
    state->exec = Exec;
    state->OnStateStart = OnStateStart;
    state->OnStateEnd = OnStateEnd;
}

const Module module{"MainStates/PickReveal", Load};

}  // namespace
}  // namespace rw::QIM199
