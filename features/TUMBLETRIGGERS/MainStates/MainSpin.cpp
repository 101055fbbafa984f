// Once the reels stop: an act with awards is parsed; one without that another act follows goes straight to the activators'
// explosion; the last rests in idle. The acts that follow tumble on the reel tumbler, and each marks its exploding cells to pop.
#include "common/Game.h"
#include "common/Library/Spinner.h"
#include "common/MainStates/Spin.h"
#include "common/MainStates/WinCycle.h"
#include "common/MainUtility/MainParseAwards.h"
#include "common/Platform.h"
#include "common/StageUtility.h"
#include "common/SystemText.h"
#include "features/TUMBLETRIGGERS/TumbleTriggers.h"

namespace rw {
namespace {

void MarkAwards(Game& game) {
    if (Spin& main = *game.MainStates.spin; main.ModifyAwardList) main.ModifyAwardList(game.CurrentAct().awards);
}

std::string DetermineNextState(Spin& self) {
    Game& game = self.game;
    if (self.HasAwards()) {
        MarkAwards(game);
        return (*game.Utility().parseAwards)();
    }
    if (self.HasMoreActs()) {
        MarkAwards(game);
        return "explode";
    }
    game.Autoplay->TimeOfLastSpin = game.Now();
    if (game.StageName() == "Main") game.SystemText->Update->GameOver();
    return "idle";
}

// The awards themselves are not looked at: every exploding symbol pops before the next act.
void ModifyAwardList(Spin& self, List<host::Award>&) {
    Game& game = self.game;
    if (!self.HasMoreActs()) return;
    TumbleAct* const act = game.CurrentAct().FindExt<TumbleAct>();
    if (!act || !act->pops)
        Fail("act {} of the {} stage has no \"pops\", which the tumble triggers mark", game.Utility().CurrentAct, game.StageName());
    GameStage& stage = *game.Stage;
    for (int reel = 1; reel <= stage.GetReelCount(); ++reel)
        for (int segment = 1; segment <= stage.GetSegmentCount(reel); ++segment)
            if (ExplodesAt(game, reel, segment)) act->pops->Grow(reel).Grow(segment) = true;
}

void DetermineSpinnerType(Spin& self) {
    Game& game = self.game;
    StageUtility& utility = game.Utility();
    const bool more = self.HasMoreActs();
    if (more) {
        game.Print("Switch to ReelTumbler");
        utility.ReelSpinner = game.ReelTumbler;
    } else {
        game.Print("Staying as a StandardSpinner");
        utility.ReelSpinner = game.StandardSpinner;
    }
    utility.tumbling = more;
    if (const Ref<WinCycle> winCycle = game.StageState(&StageStates::winCycle)) winCycle->ContinuousAnimation = more;
}

void OnStateEnd(Previous<&State::OnStateEnd> previous, State& state, State* next) {
    previous(state, next);
    state.As<Spin>().Ext<TriggerSpin>().DetermineSpinnerType();
}

void Load(Game& game) {
    Spin& spin = *game.MainStates.spin;
    spin.DetermineNextState = DetermineNextState;
    spin.ModifyAwardList = ModifyAwardList;
    spin.OnStateEnd.Wrap(OnStateEnd);
    spin.Ext<TriggerSpin>().DetermineSpinnerType = DetermineSpinnerType;
}

const Module module{"MainStates/MainSpin", Load};

}  // namespace
}  // namespace rw
