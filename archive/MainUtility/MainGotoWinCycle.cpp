// The older way into the win cycle: a tumbling act shows first its first award that wins, unless it leads to another stage;
// an act's win is booked into the meters once, however often the step runs for it; and it leaves the payline layer and the
// underscore to the states that present the win.
#include "common/MainUtility/MainGotoWinCycle.h"

#include <set>
#include <tuple>

#include "common/Game.h"
#include "common/Library/Events.h"
#include "common/MainStates/WinCycle.h"
#include "common/RollupPlayer.h"
#include "common/StageUtility.h"
#include "common/SystemText.h"

namespace rw {
namespace {

// The acts whose win is booked since the last start of a spin state: by stage, act, and whether the main stage presents
// the bonus's win on its way back.
struct BookedActs {
    std::set<std::tuple<std::string, int, bool>> booked;
};

void BookOnce(Previous<&GoToWinCycle::AddToMeters> previous, GoToWinCycle& self, const Money& win) {
    Game& game = self.game;
    const auto act = std::make_tuple(std::string(game.StageName()), game.Utility().CurrentAct, game.MainUtility->returnFromBonus);
    if (game.Ext<BookedActs>().booked.insert(act).second) previous(self, win);
}

host::Award* GetFirstAward(Previous<&GoToWinCycle::GetFirstAward> previous, GoToWinCycle& self) {
    Game& game = self.game;
    StageUtility& utility = game.Utility();
    if (!utility.tumbling) return previous(self);
    host::Act& act = game.CurrentAct();
    int first = 1;
    if (!act.nextStageKey)
        while (first <= act.awards.size() && act.awards[first].win <= 0) ++first;
    utility.CurrentAward = first;
    utility.CurrentLine = 1;
    return act.awards.Find(first);
}

void Start(GoToWinCycle& self) {
    Game& game = self.game;
    StageUtility& utility = game.Utility();
    const Money win = self.ComputeWin();
    game.RollupPlayer->Start(win, utility.GetBet());
    self.AddToMeters(win);
    utility.allAwardsShown = false;
    const Ref<WinCycle> winCycle = game.StageState(&StageStates::winCycle);
    if (winCycle) winCycle->totalWin = 0;
    if (win > 0) {
        self.ShowTotalWin(win);
        if (winCycle) winCycle->totalWin = win;
    }
    if (const host::Award* const first = self.GetFirstAward()) {
        const host::Tint color = winCycle && winCycle->GetAwardColor ? winCycle->GetAwardColor(*first) : host::Tint();
        game.SystemText->Update->ShowWin(*first, 1, color);
    } else {
        utility.allAwardsShown = true;
    }
}

void Load(Game& game) {
    GoToWinCycle& goToWinCycle = *game.MainUtility->GoToWinCycle;
    goToWinCycle.exec = Start;
    goToWinCycle.AddToMeters.Wrap(BookOnce);
    goToWinCycle.GetFirstAward.Wrap(GetFirstAward);
    game.Event->Register("SpinStateStarted", [](Game& game, const EventArgs&) { game.Ext<BookedActs>().booked.clear(); });
}

const Module module{"MainUtility/MainGotoWinCycle", Load};

}  // namespace
}  // namespace rw
