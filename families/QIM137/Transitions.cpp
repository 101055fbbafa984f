// The intro into the free games pays the bonus-symbol award that award parsing held out of the trigger: a credit roll-up
// through the layout's window, with its own loop sound and the amount over the movie. The stages swap as the window ends.
#include "common/Game.h"
#include "common/Library/Settings.h"
#include "common/Library/Stage.h"
#include "common/MetaGame.h"
#include "common/Platform/Mobile/Mobile.h"
#include "common/StageUtility.h"
#include "common/SystemText.h"
#include "common/TransitionState.h"
#include "families/QIM137/QIM137.h"
#include "host/Host.h"

namespace rw {
namespace {

struct IntroPayment : Extension<State> {
    // The total-win message of the window has been set.
    bool BonusAwardWinAdded = false;
};

double RollupStartTime(Game& game) {
    return LayoutScenes(game).GetSceneFloat("INTRO_TRANSITION", "ROLLUP_START_TIME");
}

double RollupEndTime(Game& game) {
    return LayoutScenes(game).GetSceneFloat("INTRO_TRANSITION", "ROLLUP_END_TIME");
}

Money HeldBonusAward(Game& game) {
    return StoryWinsOf(*game.MainUtility).BonusAwardWin;
}

// The act's win is whole again while the intro pays the held part; the story starts again.
void StartIntro(Previous<&State::OnStateStart> previous, State& self, State* from) {
    Game& game = self.game;
    if (host::Act* const act = game.FindCurrentAct("Main")) act->win += HeldBonusAward(game);
    previous(self, from);
    self.Ext<IntroPayment>().BonusAwardWinAdded = false;
    StoryWinsOf(*game.MainUtility).SceneNo = 0;
    game.BonusUtility->justRetriggered = false;
}

std::string AmountText(Game& game, const Money& amount) {
    return TournamentEnabled(game) && game.host.control ? HostMoneyText(game, amount, "") : game.MONETARY_FORMAT(amount, false);
}

void PlayWindow(TransitionState& self) {
    Game& game = self.game;
    const double t = game.Now() - self.StartTime;
    const double start = RollupStartTime(game), end = RollupEndTime(game);
    if (t > start && t < end) {
        game.Slot->DrawString("TranIntroFont", AmountText(game, HeldBonusAward(game)), 0, 0, game.Layer("TransitionFromBonus") + 1,
                              Align::Center, {}, std::nullopt, std::nullopt, {});
        if (!game.Slot->IsSoundPlaying("TranLoop")) {
            game.Slot->StopSound("TranIntro");
            game.Slot->PlaySound("TranLoop", std::nullopt);
        }
        IntroPayment& payment = self.Ext<IntroPayment>();
        if (!payment.BonusAwardWinAdded) {
            payment.BonusAwardWinAdded = true;
            game.SystemText->Update->ShowTotalWin(game.CurrentAct().win, true);
        }
    } else if (t > end && game.Slot->IsSoundPlaying("TranLoop")) {
        game.Slot->StopSound("TranLoop");
        game.Slot->PlaySound("TranOutro", std::nullopt);
    }
}

void Load(Game& game) {
    Transition& t = *game.Transition;
    Conditions& when = *t.Condition;
    // A movie that ends before the roll-up has paid waits for it, in the main stage: the held award is never lost.
    const Ref<Condition> done = when.And({when.AssetComplete(1), when.AssetComplete(2)});
    const Ref<TransitionState> intro =
        t.IntoBonus({t.Movie("TransitionIntro"), t.CreditRollup(RollupStartTime, HeldBonusAward, 0.0), t.Sound("TranIntro")}, done,
                    when.Or({when.TimeElapsed(RollupEndTime), done}));
    intro->OnStateStart.Wrap(StartIntro);
    intro->OnStateUpdate = PlayWindow;
    game.TransitionStates["TransitionIntro"] = intro;
}

const Module module{"Transitions", Load};

}  // namespace
}  // namespace rw
