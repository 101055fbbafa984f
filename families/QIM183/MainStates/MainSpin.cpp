// The spin with the precognition tease: an act that wins more than 15 times the bet, with neither random wilds nor an
// anticipating reel, teases on half of its main-stage spins with a "PreCog" sound and movie and a longer spin. Every spin
// clears the climb pick's return, so that a later spin can enter the pick again.
#include <algorithm>

#include "common/Game.h"
#include "common/Library/Settings.h"
#include "common/Library/Spinner.h"
#include "common/Library/Stage.h"
#include "common/Library/State.h"
#include "common/MainStates/Spin.h"
#include "common/ReelSpinSound.h"
#include "common/StageUtility.h"
#include "families/QIM183/QIM183.h"
#include "features/RANDOMWILDS/RandomWilds.h"

namespace rw::QIM183 {
namespace {

constexpr int TeaseTimesBet = 15;

// What the spin state keeps of its tease: `spin.Ext<PreCogSpin>()`.
struct PreCogSpin {
    bool preCog = false;
    // The underscore and the spin sound have been muted in this spin.
    bool underscoreDucked = false;
};

void MuteUnderscore(Game& game) {
    if (const host::Voice voice = game.Utility().UnderscoreVoice) game.Stage->SetVoiceVolume(voice, 0);
}

// A big win in the main stage, with no reel to anticipate, teases on a draw of 1 in 2.
bool TeasesNow(Game& game) {
    const bool big = game.CurrentAct().win > game.Stage->GetBet() * Money::FromNumber(TeaseTimesBet);
    return big && !AnticipationOf(game).willAnticipated && game.StageName() == "Main" && game.Random(1, 2) == 1;
}

void Start(Previous<&State::OnStateStart> previous, State& self, State* previousState) {
    Game& game = self.game;
    MysteryUtility& mystery = MysteryOf(game);
    PreCogSpin& tease = self.Ext<PreCogSpin>();
    mystery.precog = tease.preCog = tease.underscoreDucked = false;
    mystery.returnFromPick = false;
    previous(self, previousState);
    RandomWilds& wilds = game.Ext<RandomWilds>();
    const bool randomWilds = wilds.Check && wilds.Check();
    if (!randomWilds && TeasesNow(game)) {
        mystery.precog = tease.preCog = true;
        AnticipationOf(game).willAnticipated = false;
        MuteUnderscore(game);
    }
    // Planned again at the length that the tease or the random wilds call for.
    game.StandardSpinner->start().SpinnerStart();
    if (tease.preCog) game.Stage->PlaySound("PreCog", {});
    game.Stage->RewindMovie("PreCog");
}

Ref<State> Frame(Previous<&State::exec> previous, State& self) {
    Game& game = self.game;
    PreCogSpin& tease = self.Ext<PreCogSpin>();
    if (tease.preCog) {
        if (!tease.underscoreDucked) {
            MuteUnderscore(game);
            if (const SpinSound* const sound = SpinSoundOf(game); sound && sound->SpinSoundName)
                game.Stage->SetSoundVolume(*sound->SpinSoundName, 0);
            tease.underscoreDucked = true;
        }
        if (!game.Stage->MovieIsDone("PreCog")) {
            const std::optional<PanelPoint>& at = ActiveSettings(game).background;
            game.Stage->DrawMovie("PreCog", at ? at->x : 0, at ? at->y : 0, game.Layer("Celebration"), 1, 1, {}, nullptr, {});
        }
    }
    return previous(self);
}

void End(Previous<&State::OnStateEnd> previous, State& self, State* next) {
    previous(self, next);
    self.game.Stage->StopSound("PreCog");
}

double PreCogLength(Previous<&StandardSpinner::GetSpinDuration> previous, StandardSpinner& self) {
    Game& game = self.game;
    if (MysteryOf(game).precog) return game.LYT.Number("FEATURE.EXTEND_REELSPIN.PRECOG");
    return previous(self);
}

void Load(Game& game) {
    Spin& spin = *game.MainStates.spin;
    spin.OnStateStart.Wrap(Start);
    spin.exec.Wrap(Frame);
    spin.OnStateEnd.Wrap(End);
    game.StandardSpinner->GetSpinDuration.Wrap(PreCogLength);
}

const Module module{"MainStates/MainSpin", Load};

}  // namespace
}  // namespace rw::QIM183
