// Every act after the first of a spin is a remix: the rows slide sideways in place of the reels spinning. Scatter records of
// symbols other than the bonus symbol are not presented. The bonus copy of the spin takes all of it.
#include "common/Game.h"
#include "common/Library/Banners.h"
#include "common/Library/Events.h"
#include "common/Library/Stage.h"
#include "common/Library/VisibleSymbolAttr.h"
#include "common/MainStates/Spin.h"
#include "common/MainUtility/MainCommonRender.h"
#include "common/ReelSpinSound.h"
#include "common/StageUtility.h"
#include "common/UnderscoreMusic.h"
#include "families/QIM083/QIM083.h"

namespace rw {
namespace {

constexpr std::string_view Id = "QIM083.spin";

bool IsRemixAct(Game& game) {
    return game.Utility().CurrentAct > 1;
}

// A scatter record of another symbol than the bonus symbol stays out of sight; one that pays stays, or its win would never
// reach the meters.
bool IsHiddenScatter(Game& game, const host::Award& award) {
    return award.outcomeType == "ScatterRecord" && award.type != game.Stage->GetBonusSymbol() && award.win == 0;
}

// The row spin, until every row rests; then the act goes on as the common spin's would.
Ref<State> SpinFrame(State& self) {
    Game& game = self.game;
    if (!IsRemixAct(game)) return self.Parent(Id).exec.Get()(self);
    Spin& spin = self.As<Spin>();
    StageUtility& utility = game.Utility();
    std::string next = "spin";
    if (RemixOf(game).UpdateRemix()) {
        BannerManager& banners = *game.BannerManager;
        banners.EnableBanner("RemixBanner", false);
        banners.GoTo("LogoBanner", false);
        game.Stage->StopSound("RemixSpin");
        utility.ClearAnimateMatrix();
        game.VisibleSymbolAttr->UpdateAll();
        next = spin.DetermineNextState();
    }
    (*utility.CommonRender)();
    return spin.DeriveNextState(next);
}

// The state machine raises "Mainspin:Start" after this start, so the common spin sound is already off for this spin.
void RemixOnStateStart(State& self) {
    Game& game = self.game;
    game.Stage->PlaySound("RemixSpin");
    const std::optional<double> ducking = game.LYT.FindNumber("SOUND.UNDERSCORE_DUCKING_REMIX_SPIN");
    if (!ducking || !game.Utility().UnderscoreVoice) return;
    game.Event->CancelDelayedEvent("UnderScoreMusic:FadeIn");
    game.Event->CancelDelayedEvent("Inactive:Start");
    game.UnderscoreMusic->SetUnderscoreVolume(*ducking);
    game.LYT.Set("SOUND.START_BASE_UNDERSCORE_ON_SPIN", false);
    game.Event->Unregister("Mainspin:Start", game.ReelSpinSound->OnSpinStart);
}

void StartRemixAct(Previous<&State::OnStateStart> previous, State& self, State* previousState) {
    if (IsRemixAct(self.game)) self.Ext<RemixSpin>().RemixOnStateStart();
    previous(self, previousState);
}

void SpinBegin(Previous<&Spin::SpinBegin> previous, Spin& self) {
    if (!IsRemixAct(self.game)) return previous(self);
    RemixOf(self.game).StartRemix();
    self.HandleSpinFadeSound();
}

bool HasAwards(Spin& self) {
    Game& game = self.game;
    for (const host::Award& award : game.CurrentAct().awards)
        if (!IsHiddenScatter(game, award)) return true;
    return false;
}

void DropHiddenScatters(Spin& self, List<host::Award>& awards) {
    List<host::Award> kept;
    for (host::Award& award : awards)
        if (!IsHiddenScatter(self.game, award)) kept.push_back(std::move(award));
    awards = std::move(kept);
}

void ModifyAwardList(Previous<&Spin::ModifyAwardList> previous, Spin& self, List<host::Award>& awards) {
    previous(self, awards);
    DropHiddenScatters(self, awards);
}

void Load(Game& game) {
    const Ref<Spin> spin = extendWithId("spin", game.MainStates.Slot<Spin>("spin"), Id);
    spin->exec = SpinFrame;
    spin->Ext<RemixSpin>().RemixOnStateStart = RemixOnStateStart;
    spin->OnStateStart.Wrap(StartRemixAct);
    spin->SpinBegin.Wrap(SpinBegin);
    spin->HasAwards = HasAwards;
    if (spin->ModifyAwardList)
        spin->ModifyAwardList.Wrap(ModifyAwardList);
    else
        spin->ModifyAwardList = DropHiddenScatters;
    game.MainStates.spin = spin;
}

const Module module{"MainStates/MainSpin", Load};

}  // namespace
}  // namespace rw
