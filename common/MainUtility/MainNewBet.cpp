// The main stage's newBet: the bet taken, the spin asked of the host, and the spin or the wait started; and a replay's start.
#include "common/MainUtility/MainNewBet.h"

#include "common/Game.h"
#include "common/Library/Stage.h"
#include "common/Library/VisibleSymbolAttr.h"
#include "common/MainStates/Wait.h"
#include "common/Platform.h"
#include "common/StageUtility.h"
#include "common/SystemText.h"
#include "host/Developer.h"
#include "host/Evaluator.h"
#include "host/Host.h"
#include "host/MetaGame.h"

namespace rw {
namespace {

// The paid spin request of the main stage.
std::string RequestSpin(NewBet& self) {
    Game& game = self.game;
    StageUtility& utility = game.Utility();
    host::Developer* const developer = game.host.developer;
    // PrepReplay is asked only where a replay manager exists. TakeBet below works out the credits
    // afresh when it succeeds, so this reread shows only when the bet is refused.
    if (game.IsPrototype() && developer && developer->HasReplayManager() && !developer->PrepReplay())
        utility.credits = game.Slot->GetCredits();

    // TakeBet runs on every platform, but its refusal ends the press only on a prototype.
    // Elsewhere the request still goes to the host, which can refuse it through NOT_ENOUGH_CASH.
    if (!self.TakeBet() && game.IsPrototype()) return "idle";
    return RequestGame(self, game.Autoplay && game.Autoplay->SpinsRemaining > 0);
}

bool TakeBet(NewBet& self) {
    Game& game = self.game;
    StageUtility& utility = game.Utility();
    // Counted from the slot's credits, not the meter's. Credits of 5 and a bet of 5 leave 0 and
    // pass; credits of 4 leave -1 and return before any meter has changed.
    const Money remaining = game.Slot->GetCredits() - utility.GetBet();
    if (remaining < 0) return false;
    utility.credits = remaining;
    utility.winMeter = 0;
    utility.Ext<BetOnMeter>().taken = true;
    return true;
}

// Credits equal to the bet cover it, the same boundary as in TakeBet.
bool CreditsCoverBet(NewBet& self, const Money& credits) {
    return credits >= self.game.Utility().GetBet();
}

std::string StartSpin(NewBet& self) {
    Game& game = self.game;
    StageUtility& utility = game.Utility();
    game.Print("{} New Bet!", game.StageName());
    // Acts and awards count from 1, so the new spin starts at the first of each.
    utility.CurrentAct = utility.CurrentAward = 1;
    utility.flags.gaffes = utility.flags.replays = false;
    if (!game.InBonus()) {
        if (host::Developer* const developer = game.host.developer) {
            developer->ClearGaffe();
            utility.messages.CurrentGaffe = developer->CurrentGaffe();
        }
    }
    game.Platform->Input->Enable(false);
    // Input is already off on both ways out. The wait returns before the new-bet text is updated.
    if (game.WAIT_FOR_SERVER_RESPONSE) {
        game.SPIN_BUTTON_WAIT = true;
        game.Print("Waiting for server...");
        return "wait";
    }
    game.SystemText->Update->NewBet();
    return "spin";
}

std::string Replay(NewBet& self) {
    Game& game = self.game;
    game.host.evaluator->DoReplayProcess(0);
    // No bet is taken here: StartSpin is called directly, through the record's hook so that a
    // replacement applies. Start credits of 100 with a bet of 5 show 95 on "spin"; after "wait"
    // they stay stored.
    const std::string next = game.Utility().newBet->StartSpin();
    StageUtility& utility = game.Utility();
    // Answered at once, the replay's credits are used up here, so that no later spin starts from them.
    if (next == "spin" && game.REPLAY_START_CREDITS)
        utility.credits = *std::exchange(game.REPLAY_START_CREDITS, std::nullopt) - utility.GetBet();
    utility.winMeter = 0;
    return next;
}

void Load(Game& game) {
    const Ref<NewBet> newBet = game.Make<NewBet>();
    newBet->exec = RequestSpin;
    newBet->TakeBet = TakeBet;
    newBet->StartSpin = StartSpin;
    newBet->Replay = Replay;
    newBet->Ext<BetCover>().Covered = CreditsCoverBet;
    game.MainUtility->newBet = newBet;
}

const Module module{"MainUtility/MainNewBet", Load};

}  // namespace

std::string RequestGame(NewBet& self, bool onAutoplay) {
    Game& game = self.game;
    if (host::MetaGame* const metaGame = game.host.metaGame; metaGame && metaGame->CanReportSpinStart()) {
        metaGame->SpinningWithSpaceBar(game.Platform->UI && game.Platform->UI->SpaceBar);
        metaGame->SpinningOnAutoPlay(onAutoplay);
    }
    // Copied before DoGame, while the last act is still the previous spin's. Without an earlier
    // act, PrevGameResults keeps its value.
    if (const auto result = game.GameResults.find(game.StageName()); result != game.GameResults.end() && !result->second.acts.empty())
        self.PrevGameResults = result->second.acts.back();

    game.Stage->DoGame();
    // The flag is cleared as it is read, so one refusal does not also stop the next request.
    if (game.NOT_ENOUGH_CASH) {
        game.NOT_ENOUGH_CASH = false;
        game.Slot->PlaySound("lowCredits");
        return "lowCredits";
    }
    if (game.Utility().HasSymbolAttr()) game.VisibleSymbolAttr->ShowAll();
    return self.StartSpin();
}

bool BetCovered(Game& game) {
    return BetCovered(game, game.MainUtility->credits);
}

bool BetCovered(Game& game, const Money& credits) {
    return game.MainUtility->newBet->Ext<BetCover>().Covered(credits);
}

}  // namespace rw
