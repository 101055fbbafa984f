// Every symbol that lands in a tumble plays the tumbler's stop sound; a reel marked for a smart sound plays it with its
// first landing symbol, named as the standard reels name theirs.
#include "common/Game.h"
#include "common/Library/Spinner.h"
#include "common/Library/Stage.h"
#include "features/TUMBLETRIGGERS/TumbleTriggers.h"
#include "host/Host.h"

namespace rw {
namespace {

void OnTumbleDone(TumbleReel& self, int) {
    Game& game = self.game;
    GameStage& stage = *game.Stage;
    const int reel = self.reelIndex;
    const int reels = stage.GetReelCount();
    // One reel has no width to pan across.
    const double pan = game.LYT.IsSet("SOUND.PAN_REEL_STOP") && reels > 1 ? -1 + 2.0 * (reel - 1) / (reels - 1) : 0;
    stage.PlaySound("TumblerStop", Cat("pan=", NumberText(pan)));
    AnticipationHandler& record = *game.Ext<TumblerState>().SmartSoundHandler;
    if (!record.smartSound.ValueOr(reel, false) || self.smartReel) return;
    StandardSpinner& spinner = game.StandardSpinner->As<StandardSpinner>();
    if (!record.Ext<SmartSounds>().lineTriggeredBonus) {
        stage.PlaySound(spinner.GetSmartSound(reel));
    } else {
        const int active = Require(game.host.metaGame, "the host's meta-game").GetActivePaylines();
        if (PaylineActive(stage.GetPaylines(), BonusPositions(record, reel), active)) stage.PlaySound(spinner.GetSmartSound(reel));
    }
    self.smartReel = true;
}

void InitOnTumbleDone(TumblerInit& self) {
    for (const Ref<SpinRecord>& record : self.game.Ext<TumblerState>().reels) record->As<TumbleReel>().onTumbleDone = OnTumbleDone;
}

void Load(Game& game) {
    game.ReelTumbler->As<ReelTumbler>().start().init().OnTumbleDone = InitOnTumbleDone;
}

const Module module{"ReelTumbler", Load};

}  // namespace
}  // namespace rw
