// The family's main root: the pick states, what they share, and the base music that starts from the second game launch on.
#include <cmath>

#include "common/Game.h"
#include "common/Library/Events.h"
#include "common/Library/Settings.h"
#include "common/Library/Stage.h"
#include "common/Library/Symbol.h"
#include "common/MainStates/PreShow.h"
#include "common/MetaGame.h"
#include "common/PrizeBet.h"
#include "common/StageUtility.h"
#include "common/UnderscoreMusic.h"
#include "families/QIM199/QIM199.h"
#include "host/Control.h"
#include "host/Host.h"

namespace rw::QIM199 {

const PickBonusLayout& PickBonusOf(Game& game) {
    return ActiveSettings(game).Ext<PickBonusLayout>();
}

Pick& PickOf(Game& game) {
    return game.Ext<Pick>();
}

MainExtras& MainExtrasOf(Game& game) {
    return game.MainUtility->Ext<MainExtras>();
}

bool PickBonusDone(Game& game) {
    const host::Act* const act = game.FindCurrentAct();
    const PickActDone* const done = act ? act->FindExt<PickActDone>() : nullptr;
    return done && done->pickBonusDone;
}

bool& PickTransitionPlaying(Game& game) {
    return game.MainStates.preShow->Ext<PreShowPick>().transitionPlaying;
}

bool IsPickAct(const host::Act& act) {
    return !act.pickedList.empty();
}

bool IsPickActNow(Game& game) {
    const host::Act* const act = game.FindCurrentAct();
    return act && IsPickAct(*act);
}

bool IsPickAward(Game& game, const host::Award& award) {
    return game.Symbol->Attr(award.type, "PickBonus");
}

Money PickAwardsWin(Game& game, const host::Act& act) {
    Money win;
    for (const host::Award& award : act.awards)
        if (IsPickAward(game, award)) win += award.win;
    return win;
}

Money PickBet(Game& game) {
    PrizeBet& bet = PrizeBetOf(*game.MainUtility);
    if (bet.GetBetNew) return bet.GetBetNew();
    return game.Stage->GetBet();
}

std::string PickMoney(Game& game, const Money& amount) {
    if (TournamentEnabled(game) && game.host.control) return game.host.control->MoneyFormat(amount.ToText(), "");
    return game.MONETARY_FORMAT(amount, false);
}

std::string AssetSuffix(Game& game, int object) {
    return game.LYT.IsSet("FEATURE.USE_SINGLE_PICK_ASSET") ? std::string() : Cat(object);
}

bool MovieEnded(Game& game, std::string_view movie) {
    return !game.Stage->MovieExists(movie) || game.Stage->MovieIsDone(movie);
}

namespace {

struct LaunchFlag {
    bool launched = false;
};

// The base music stays silent through the first launch. From the second on it starts, and main-stage starts reach it again:
// every later launch registers the handler once more, so a stage start runs it once for each of them.
void OnGameLaunch(Previous<&StageUtility::OnGameLaunch> previous, StageUtility& self) {
    Game& game = self.game;
    LaunchFlag& flag = game.Ext<LaunchFlag>();
    if (flag.launched) {
        if (game.LYT.IsSet("SOUND.START_BASE_UNDERSCORE_ON_START")) game.Event->TriggerOnCondition("UnderScoreMusic:Start", true, 0, false);
        game.Event->Register("OnStageStart:Main", game.UnderscoreMusic->OnStageStart);
    }
    flag.launched = true;
    previous(self);
}

void Load(Game& game) {
    game.Load("MainStates/MainPick");
    game.Load("MainStates/PickReveal");
    game.Load("MainStates/PickIntro");
    InstallGetBetNew(game);
    game.MainUtility->OnGameLaunch.Wrap(OnGameLaunch);
}

const Module module{"Main", Load};

}  // namespace
}  // namespace rw::QIM199
