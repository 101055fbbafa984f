// The spin state of both stages with respins: a spin that has a further act goes on to "RespinIntro" instead of presenting
// its awards, and a respin act draws its locked cells enlarged over the reels, hears no smart sounds, plays the scale-up
// sound and takes the respin banner down at its end.
#include "common/Game.h"
#include "common/Library/Banners.h"
#include "common/Library/Spinner.h"
#include "common/Library/Symbol.h"
#include "common/MainStates/Spin.h"
#include "common/MainUtility/MainGotoWinCycle.h"
#include "common/MainUtility/MainParseAwards.h"
#include "games/QIM231/QIM231.h"

namespace rw {
namespace {

constexpr std::string_view Id = "QIM231.spin";

void QuietRespin(Previous<&State::OnStateStart> previous, State& self, State* before) {
    previous(self, before);
    Game& game = self.game;
    if (!InRespin(game)) return;
    DuckBonusMusic(game, "UNDERSCORE_DUCKING_RESPIN");
    for (bool& smart : game.AnticipationHandler->smartSound) smart = false;
}

// The locked cells stand over the reels at the respin scale, the block's corners with them; then the spin the game derives
// from runs its frame.
Ref<State> DrawLockedThenSpin(State& self) {
    Game& game = self.game;
    if (InRespin(game)) {
        const double scale = RespinScale(game);
        const int layer = game.Layer("SymbolStatic") + 1;
        Grid<SymbolCell>& cells = game.Utility().SymbolAttr();
        for (int reel = 1; reel <= cells.size(); ++reel)
            for (int segment = 1; segment <= cells[reel].size(); ++segment) {
                if (!IsLockedCell(game, reel, segment)) continue;
                const CellScale cell = ScaleCell(game, reel, segment, scale);
                game.Symbol->Draw(reel, segment, cells[reel][segment].name, layer, 1.0, cell.scale, cell.scale, cell.offset.x,
                                  cell.offset.y);
            }
        RespinScaleOf(game).DrawLockIntroStackCorner(scale);
    }
    return self.Parent(Id).CallFor(self);
}

// An act before the last goes to the respin, its awards unpresented. Its win, which no win cycle presents, goes to the
// meters now, so that a host that pays each act its own win pays them all. The last act's awards are parsed at once.
std::string DetermineNextState(Spin& self) {
    Game& game = self.game;
    game.Event->Trigger("MainSpin:DetermineNextState");
    self.GrabCaptureWins();
    if (self.HasMoreActs()) {
        if (const Money& win = game.CurrentAct().win; win > 0) game.MainUtility->GoToWinCycle->AddToMeters(win);
        return "RespinIntro";
    }
    List<host::Award>& awards = game.CurrentAct().awards;
    if (!awards.empty()) {
        if (Spin& main = *game.MainStates.spin; main.ModifyAwardList) main.ModifyAwardList(awards);
        return (*game.Utility().parseAwards)();
    }
    self.GoToIdle();
    return "idle";
}

void TakeRespinBannerDown(Previous<&State::OnStateEnd> previous, State& self, State* next) {
    Game& game = self.game;
    BannerManager& banners = *game.BannerManager;
    const BannerList& list = banners.Current();
    if (list.Has(banners.currentBanner) && list[banners.currentBanner].tag == "ReSpinBanner") {
        banners.EnableBanner("ReSpinBanner", false);
        banners.GoTo("LogoBanner", false);
    }
    if (InRespin(game)) DuckBonusMusic(game, std::nullopt);
    previous(self, next);
}

void PlayScaleUpSound(State& self) {
    Game& game = self.game;
    if (InRespin(game)) game.Slot->PlaySound("ScaleUp");
}

void StopScaleUpSound(State& self) {
    Game& game = self.game;
    if (InRespin(game) && game.Slot->IsSoundPlaying("ScaleUp")) game.Slot->StopSound("ScaleUp");
}

void OnSpinStateStarted(Game& game) {
    game.MainStates.spin->Ext<ScaleUpSounds>().PlayScaleUpSound();
}

void OnSpinStateEnded(Game& game) {
    game.MainStates.spin->Ext<ScaleUpSounds>().StopScaleUpSound();
}

void Load(Game& game) {
    const Ref<Spin> derived = extendWithId("spin", game.MainStates.Slot<Spin>("spin"), Id);
    Spin& spin = *derived;
    spin.exec = DrawLockedThenSpin;
    spin.OnStateStart.Wrap(QuietRespin);
    spin.DetermineNextState = DetermineNextState;
    spin.OnStateEnd.Wrap(TakeRespinBannerDown);
    ScaleUpSounds& sounds = spin.Ext<ScaleUpSounds>();
    sounds.PlayScaleUpSound = PlayScaleUpSound;
    sounds.StopScaleUpSound = StopScaleUpSound;
    game.MainStates.spin = derived;
    game.Event->Register("SpinStateStarted", OnSpinStateStarted);
    game.Event->Register("SpinStateEnded", OnSpinStateEnded);
}

const Module module{"MainStates/MainSpin", Load};

}  // namespace
}  // namespace rw
