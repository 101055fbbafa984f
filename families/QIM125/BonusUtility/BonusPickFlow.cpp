// The free games around the pick: each act rolls up its win less the pick award, which the pick pays; the act that ends the
// free games with a pick list enters the pick in place of the transition out; every bonus entry resets the collection slots
// and the pick win.
#include "common/Game.h"
#include "common/Library/Banners.h"
#include "common/Library/Stage.h"
#include "common/MainStates/WinCycle.h"
#include "common/MainUtility/MainFinishAct.h"
#include "common/MainUtility/MainGotoWinCycle.h"
#include "common/MainUtility/MainParseAwards.h"
#include "common/MainUtility/MainPrepStage.h"
#include "common/RollupPlayer.h"
#include "common/SystemText.h"
#include "families/QIM125/QIM125.h"

namespace rw::QIM125 {
namespace {

// An act with a pick list enters the pick whatever the lookup named; it keeps its next stage, which the pick's reveal clears.
// Any other act leaves as the main stage's step has it, then by the free games' own ways out.
std::string HandleTransition(FinishAct& self, std::string_view transition) {
    Game& game = self.game;
    StageUtility& bonus = *game.BonusUtility;
    if (!game.CurrentAct().pickedList.empty()) {
        game.Stage->StopSound("Underscore");
        bonus.UnderscoreVoice = {};
        return "pickIntro";
    }
    std::string next = game.MainUtility->finishAct->HandleTransition.Get()(self, transition);
    const bool hasState = static_cast<bool>(game.TransitionStates.Find(transition));
    if (transition == "Retrigger") {
        if (!hasState) next = "freeSpinMeterRollup";
        game.Print("BONUS RETRIGERRED");
        return next;
    }
    game.Stage->StopSound("Underscore");
    bonus.UnderscoreVoice = {};
    game.CurrentAct().nextStageKey.reset();
    if (!hasState) next = "winCycle";
    return next;
}

// The act's win without its pick award, which is remembered as the pick win.
Money ComputeWin(ParseAwards& self) {
    Game& game = self.game;
    const host::Act& act = game.CurrentAct();
    Money win = act.win;
    if (const host::Award* const pick = FirstAwardWithoutCells(act)) {
        CollectToPickOf(game).pickWin = pick->win;
        win -= pick->win;
    }
    return win;
}

Money BonusComputeWin(GoToWinCycle& self) {
    return self.game.BonusUtility->parseAwards->ComputeWin();
}

// The first award, past a leading pick award; CurrentLine stays.
host::Award* GetFirstAward(GoToWinCycle& self) {
    Game& game = self.game;
    StageUtility& utility = game.Utility();
    List<host::Award>& awards = game.CurrentAct().awards;
    utility.CurrentAward = 1;
    host::Award* award = awards.Find(1);
    if (award && award->involved.empty()) {
        utility.CurrentAward = 2;
        award = awards.Find(2);
    }
    return award;
}

// A retrigger's win waits for the post roll-up; so does every win of the return, while the main stage shows it. The flag of
// the return stays set after a return through the ordinary win cycle, so in the free games it is never read as current.
void AddToMeters(GoToWinCycle& self, const Money& win) {
    Game& game = self.game;
    StageUtility& utility = game.Utility();
    const bool postRollUp = game.LYT.Is("PRESENTATION.POST_ROLL_UP", "TRUE");
    const bool returning = game.MainUtility->returnFromBonus && !game.InBonus();
    if (!(game.CurrentAct().nextStageKey == "Bonus" && postRollUp) && !returning) utility.credits += win;
    if (returning && postRollUp)
        utility.winMeter = game.BonusUtility->totalBonusWin;
    else
        utility.winMeter += win;
    if (game.InBonus()) utility.totalBonusWin += win;
}

Tint AwardColor(Game& game, const host::Award& award) {
    StageUtility& utility = game.Utility();
    if (const int* payline = award.paylines.Find(utility.CurrentLine)) return game.Stage->GetPaylineColor(*payline - 1);
    if (utility.CheckFeature("Ways")) return WAY_COLORS[0];
    return {};
}

void Start(GoToWinCycle& self) {
    Game& game = self.game;
    StageUtility& utility = game.Utility();
    const Money win = self.ComputeWin();
    game.RollupPlayer->Start(win, utility.GetBet(), std::nullopt);
    self.AddToMeters(win);
    utility.allAwardsShown = false;
    if (win > 0) self.ShowTotalWin(win);
    if (const host::Award* const first = self.GetFirstAward())
        game.SystemText->Update->ShowWin(*first, 1, AwardColor(game, *first));
    else
        utility.allAwardsShown = true;
}

void ShowTotalWin(GoToWinCycle& self, const Money& win) {
    self.game.SystemText->Update->ShowTotalWin(win, true);
}

void ResetCollection(StageUtility& self) {
    Game& game = self.game;
    CollectToPickStage& records = CollectToPickOf(game);
    records.collectionStates = List<std::string>::Filled(5, "down");
    records.allCollected = false;
    GameStage& stage = *game.Stage;
    stage.RewindMovie("CollectAllIntro");
    stage.RewindMovie("CollectAllLoop");
    for (int slot = 1; slot <= 5; ++slot) {
        stage.RewindMovie(Cat("U", slot, "Collected"));
        stage.RewindMovie(Cat("U", slot, "FlyUp"));
    }
}

// The bonus banner lists have no logo banner: the call only unfreezes the manager.
void SetBannerMessages(PrepStage& self, GameStage&) {
    Game& game = self.game;
    game.BannerManager->GoTo("LogoBanner", false);
    CollectToPickStage& stage = CollectToPickOf(game);
    stage.ResetCollection();
    stage.pickWin = 0;
}

void Load(Game& game) {
    StageUtility& bonus = *game.BonusUtility;
    // A copy of the main stage's step: the framework's bonus copy, and what earlier layers set on it, are left behind.
    bonus.finishAct = extend(game.MainUtility->finishAct);
    bonus.finishAct->HandleTransition = HandleTransition;
    bonus.parseAwards->ComputeWin = ComputeWin;
    const Ref<GoToWinCycle> goToWinCycle = game.Make<GoToWinCycle>();
    goToWinCycle->exec = Start;
    goToWinCycle->ComputeWin = BonusComputeWin;
    goToWinCycle->GetFirstAward = GetFirstAward;
    goToWinCycle->AddToMeters = AddToMeters;
    goToWinCycle->ShowTotalWin = ShowTotalWin;
    bonus.GoToWinCycle = goToWinCycle;
    bonus.PrepStage->SetBannerMessages = SetBannerMessages;
    CollectToPickStage& stage = CollectToPickOf(game);
    stage.ResetCollection = ResetCollection;
    stage.collectionStates = List<std::string>::Filled(5, "down");
}

const Module module{"BonusUtility/BonusPickFlow", Load};

}  // namespace
}  // namespace rw::QIM125
