// The reel stops share the tumbler's smart-sound record: a reel whose bonus-stop sound played on landing gets none from
// the later tumbles of the spin. The spinner's first start prepares the tumbler too, and no progressive symbol sounds.
#include "common/Game.h"
#include "common/Library/ReelLanding.h"
#include "common/Library/Spinner.h"
#include "common/Library/Stage.h"
#include "common/StageUtility.h"
#include "features/TUMBLING/Tumbling.h"

namespace rw {
namespace {

SmartSounds& SmartOf(Game& game) {
    return game.Ext<TumblerState>().SmartSoundHandler->Ext<SmartSounds>();
}

void PlayFromStage(Game& game, std::string_view sound, std::optional<std::string_view> option = {}) {
    if (game.Stage->SoundExists(sound))
        game.Stage->PlaySound(sound, option);
    else
        game.Slot->PlaySound(sound, option);
}

void ClearSmartSounds(Previous<&SpinnerStartStep::exec> previous, SpinnerStartStep& self, const Grid<bool>* pops) {
    previous(self, pops);
    Game& game = self.game;
    SmartOf(game).smartSoundFinished = List<bool>::Filled(game.Stage->GetReelCount(), false);
}

void ReelLand(SpinRecord& self) {
    Game& game = self.game;
    StandardSpinner& spinner = *game.StandardSpinner;
    spinner.SettleTrailingRows(self);
    const int reel = self.reelIndex;
    const int reels = game.Utility().SymbolAttr().size();
    const double pan = game.LYT.IsSet("SOUND.PAN_REEL_STOP") && reels > 1 ? -1 + 2.0 * (reel - 1) / (reels - 1) : 0;
    PlayFromStage(game, spinner.GetReelStopSound(reel), Cat("pan=", NumberText(pan)));
    if (!game.AnticipationHandler->smartSound.ValueOr(reel, false)) return;
    self.smartReel = true;
    PlayFromStage(game, spinner.GetSmartSound(reel));
    List<bool>& finished = SmartOf(game).smartSoundFinished;
    finished.Grow(reel) = true;
}

void InstallReelLand(SpinnerInit& self, int numReels) {
    InstallOnEveryReel(self.game, numReels, &SpinRecord::OnReelLand, ReelLand);
}

// The tumbler's records first, then the spinner's own.
void PrepareBoth(SpinnerStartStep& self) {
    Game& game = self.game;
    TumblerInit& tumbler = game.ReelTumbler->As<ReelTumbler>().start().init();
    tumbler.SmartSoundHandler();
    tumbler.TumblerState();
    tumbler.OnTumbleDone();
    SpinnerInit& init = *self.Init;
    init.AnticipationHandler();
    init.SpinnerState();
}

void Load(Game& game) {
    SpinnerStartStep& start = *game.StandardSpinner->Start;
    start.exec.Wrap(ClearSmartSounds);
    start.OnFirstCall = PrepareBoth;
    start.Init->OnReelLand = InstallReelLand;
}

const Module module{"ReelSpinner", Load};

}  // namespace
}  // namespace rw
