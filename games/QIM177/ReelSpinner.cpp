// Anticipation passes from reel to reel: a landed reel with a trigger slows the next reel alone and holds the later ones
// spinning, with a sound named by the reels that have landed smart; an anticipated reel that lands without a trigger lets
// the held reels stop in turn. A slam stops every reel and silences the anticipation.
#include "common/Game.h"
#include "common/Library/AnticipationRelease.h"
#include "common/Library/Events.h"
#include "common/Library/ReelLanding.h"
#include "common/Library/Spinner.h"
#include "common/Library/Stage.h"
#include "common/StageUtility.h"
#include "families/QIM074/QIM074.h"

namespace rw {
namespace {

void Slam(SpinnerStep& self) {
    Game& game = self.game;
    SlamReels(game);
    for (const std::string_view sound : {"Anticipation", "Anticipation4", "Anticipation5"}) game.Stage->StopSound(sound);
    if (const Voice voice = game.Utility().UnderscoreVoice) game.Stage->SetVoiceVolume(voice, 1);
}

std::string AnticipationSound(Game& game) {
    int landed = 1;
    for (const Ref<SpinRecord>& record : game.SpinnerState)
        if (record->smartReel) ++landed;
    return landed <= 3 ? "Anticipation" : Cat("Anticipation", landed);
}

void Land(SpinRecord& self) {
    Game& game = self.game;
    const AnticipationHandler& anticipation = *game.AnticipationHandler;
    const int reel = self.reelIndex;
    if (anticipation.antiTrigger.ValueOr(reel, false) && !self.slammed) {
        // The last reel has none after it to slow; the next reel goes round its strip where it has too few advances left, so
        // that it still lands on its act's stop.
        AnticipateReelAfter(game, self, AnticipationSound(game));
    } else if (self.speed == anticipation.speed) {
        CancelHeldReels(game, self);
    }
}

void InstallLandings(SpinnerInit& self, int numReels) {
    InstallOnEveryReel(self.game, numReels, &SpinRecord::OnSpinDone, Land);
}

void Load(Game& game) {
    Spinner& spinner = *game.StandardSpinner;
    spinner.Slam->exec = Slam;
    spinner.Start->Init->OnSpinDone = InstallLandings;
}

const Module module{"ReelSpinner", Load};

}  // namespace
}  // namespace rw
