// "wait": the game held until the host answers the spin request, with the waiting and server-error messages.
#include <fmt/format.h>

#include "common/Game.h"
#include "common/Library/Settings.h"
#include "common/Library/Stage.h"
#include "common/MainStates/Wait.h"
#include "common/MainUtility/MainCommonRender.h"
#include "common/MainUtility/MainDrawSymbols.h"
#include "common/StageUtility.h"
#include "common/SystemText.h"

namespace rw {

// Layers count reels, segments, strip positions, symbols and paylines from 1 and add spins up, so a host's number near the
// limit of int would overflow there. No game comes near such numbers: an answer that holds one is refused whole. So is one
// that leads to a stage the game has not, or to a negative number of spins, which would leave the game with no state, and
// one whose stop lies outside its strip, which would land the reel on another picture than the act's, and one that wins less
// than nothing, which no meter can show as the host counts it.
void CheckAnswer(Wait& self, const host::StageResult& result) {
    const Game& game = self.game;
    constexpr int Most = 1 << 24;
    const auto check = [](int number, std::string_view what, int act) {
        if (number <= -Most || number >= Most) Fail("act {} has {} {}, which no game has", act, what, number);
    };
    for (int act = 1; act <= result.acts.size(); ++act) {
        const host::Act& played = result.acts[act];
        for (int reel = 1; reel <= played.stops.size(); ++reel) {
            const int stop = played.stops[reel], stops = self.StopCount(played, reel);
            if (stops > 0 && (stop < 0 || stop >= stops))
                Fail("act {} has the stop {} on reel {}, outside its strip of {} stops", act, stop, reel, stops);
            check(stop, "the stop", act);
        }
        check(played.nextStageSpins, "a next stage of spins numbering", act);
        if (played.win < 0) Fail("act {} wins {}, less than nothing", act, played.win);
        if (const std::optional<std::string>& next = played.nextStageKey) {
            if (*next != "Main" && !(*next == "Bonus" && game.BonusStage && game.BonusUtility))
                Fail("act {} leads to the stage \"{}\", which the game has not", act, *next);
            if (played.nextStageSpins < 0) Fail("act {} leads to the {} stage for {} spins", act, *next, played.nextStageSpins);
        }
        for (const host::Award& award : played.awards) {
            if (award.type) check(*award.type, "an award of the symbol", act);
            check(award.ofAKindCount, "an award of a kind numbering", act);
            for (const int payline : award.paylines) check(payline, "an award on the payline", act);
            for (const host::Cell& cell : award.involved) {
                check(cell.reel, "an award cell on the reel", act);
                check(cell.segment, "an award cell on the segment", act);
            }
        }
    }
    self.CheckShown(result);
}

namespace {

constexpr double CountdownThreshold = 1000;
constexpr double ErrorThreshold = 1;

std::string TimedMessage(Wait& self, std::string_view text, bool blinking, double lower, double upper) {
    Game& game = self.game;
    const double elapsed = game.StateTime();
    if (elapsed > upper) {
        game.SERVER_ERROR_MESSAGE.reset();
        return "idle";
    }
    if (elapsed > lower && !(blinking && Floor(elapsed) % 3 == 0)) {
        const Point start = game.Settings2->reelStripStart;
        game.Stage->DrawString("Message", text, start.x + 500, start.y - 50, 6, Align::Center, Surface::GenerateColor(1, 1, 0.2, 0.2));
    }
    return "wait";
}

// The answer is in place: the spin starts.
std::string AcceptAnswer(Wait& self) {
    Game& game = self.game;
    CheckAnswer(self, game.CurrentResult());
    StageUtility& utility = game.Utility();
    utility.CurrentAct = utility.CurrentAward = 1;
    game.SPIN_BUTTON_WAIT = false;
    if (game.REPLAY_START_CREDITS) utility.credits = *std::exchange(game.REPLAY_START_CREDITS, std::nullopt) - utility.GetBet();
    game.SystemText->Update->NewBet();
    return "spin";
}

std::string Choose(Wait& self) {
    Game& game = self.game;
    if (game.NOT_ENOUGH_CASH) {
        game.NOT_ENOUGH_CASH = false;
        game.Slot->PlaySound("lowCredits");
        game.SERVER_ERROR_MESSAGE.reset();
        return "lowCredits";
    }
    if (!game.WAIT_FOR_SERVER_RESPONSE) {
        const std::optional<std::string>& error = game.SERVER_ERROR_MESSAGE;
        if (error == "SERVER_RECONNECTED") {
            game.SERVER_ERROR_MESSAGE.reset();
            return "idle";
        }
        if (error == "RELEASE MODE ERROR. IGNORE") return self.ShowTimedMessage("", true, 0, -1);
        if (error) return self.ShowTimedMessage(std::string(*error), true, ErrorThreshold, self.MaxErrorMsgTime);
        if (game.GameResults.contains(game.StageName())) return AcceptAnswer(self);
        return "idle";
    }
    if (!game.SPIN_RESPONSE_RECEIVED) {
        const int remaining = static_cast<int>(self.MaxWaitTime - game.StateTime());
        return self.ShowTimedMessage(fmt::format("Waiting for server ...  {:5d}", remaining), false, CountdownThreshold, self.MaxWaitTime);
    }
    // The answer has arrived and is on its way into place: no limit.
    return "wait";
}

Ref<State> WaitFrame(Wait& self) {
    Game& game = self.game;
    StageUtility& utility = game.Utility();
    (*utility.DrawSymbols)();
    (*utility.CommonRender)();
    game.UI_ACTIVE = false;
    const std::string chosen = Choose(self);
    // A request that came to nothing or was refused took no bet: the main meter shows the host's credits again, not what new
    // bet left. The host's own sync would come too late, while the interface is off.
    bool& betOnMeter = game.MainUtility->Ext<BetOnMeter>().taken;
    if ((chosen == "idle" || chosen == "lowCredits") && !game.InBonus() && betOnMeter) utility.credits = game.Slot->GetCredits();
    const Ref<State> next = self.DeriveNextState(chosen);
    // Whichever way the wait ends, the spin button is no longer waiting.
    if (next.get() != &self) game.SPIN_BUTTON_WAIT = false, betOnMeter = false;
    return next;
}

int StopCount(Wait& self, const host::Act&, int reel) {
    return self.game.Stage->GetStopCount(reel);
}

void Load(Game& game) {
    const Ref<Wait> wait = game.Make<Wait>("wait");
    wait->exec = WaitFrame;
    wait->StopCount = StopCount;
    wait->CheckShown = [](Wait&, const host::StageResult&) {};
    wait->ShowTimedMessage = TimedMessage;
    game.MainStates.wait = wait;
}

const Module module{"MainStates/MainWait", Load};

}  // namespace
}  // namespace rw
