// The spin with the precognition tease: an act that wins more than 15 times the bet, with neither random wilds nor an
// anticipating reel, teases on half of its main-stage spins with a "PreCog" sound and movie and a longer spin. Every spin
// clears the climb pick's return, so that a later spin can enter the pick again.
//
// The start, frame and end are the family's own: no wait for the underscore's beat, no replay seek, no fade of the spin sound
// and no count of the acts, which the finish act keeps. The random wilds are taken out of the act here, once, before the spin
// is planned again at the length that they or the tease call for.
#include "common/Game.h"
#include "common/Library/Settings.h"
#include "common/Library/Spinner.h"
#include "common/Library/Stage.h"
#include "common/Library/State.h"
#include "common/Library/VisibleSymbolAttr.h"
#include "common/MainStates/Spin.h"
#include "common/MainUtility/MainCommonRender.h"
#include "common/ReelSpinSound.h"
#include "common/StageUtility.h"
#include "families/QIM183/QIM183.h"
#include "features/RANDOMWILDS/RandomWilds.h"
#include "host/Scenes.h"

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

void Start(State& self, State*) {
    Game& game = self.game;
    StageUtility& utility = game.Utility();
    MysteryUtility& mystery = MysteryOf(game);
    PreCogSpin& tease = self.Ext<PreCogSpin>();
    utility._printAwardList();
    game.ReelSpinSound->GoingToWinCycle = false;
    mystery.precog = tease.preCog = false;
    self.Ext<SpinSound>().Slammed = false;
    (*utility.ReelSpinner->Start)();
    // The random wilds present themselves; without them a big win may tease.
    std::optional<std::string> sound;
    if (!game.Ext<RandomWilds>().Check() && TeasesNow(game)) {
        sound = "PreCog";
        mystery.precog = tease.preCog = true;
        MuteUnderscore(game);
        AnticipationOf(game).willAnticipated = false;
    }
    game.StandardSpinner->start().SpinnerStart();
    if (sound) game.Stage->PlaySound(*sound, {});
    utility.ClearAnimateMatrix();
    game.Stage->RewindMovie("PreCog");
    mystery.returnFromPick = tease.underscoreDucked = false;
    game.Event->Trigger("SpinStateStarted");
}

// The tease mutes the spin sound on its first spinning frame, once the sound has started, and plays its movie once.
void DrawTease(State& self) {
    Game& game = self.game;
    PreCogSpin& tease = self.Ext<PreCogSpin>();
    if (!tease.underscoreDucked) {
        MuteUnderscore(game);
        if (const SpinSound* const sound = SpinSoundOf(game); sound && sound->SpinSoundName)
            game.Stage->SetSoundVolume(*sound->SpinSoundName, 0);
        tease.underscoreDucked = true;
    }
    if (game.Stage->MovieIsDone("PreCog")) return;
    const host::Point at = BackgroundPoint(game);
    game.Stage->DrawMovie("PreCog", at.x, at.y, game.Layer("Celebration"), 1, 1, {}, nullptr, {});
}

Ref<State> Frame(State& self) {
    Game& game = self.game;
    StageUtility& utility = game.Utility();
    std::string next = self.Name;
    if ((*utility.ReelSpinner->Update)()) {
        utility.ClearAnimateMatrix();
        game.VisibleSymbolAttr->UpdateAll();
        next = self.As<Spin>().DetermineNextState();
    } else if (self.Ext<PreCogSpin>().preCog) {
        DrawTease(self);
    }
    (*utility.CommonRender)();
    return self.DeriveNextState(next);
}

// The spin sound stops with the state unless the layout lets it trail, and always after a slam.
void End(State& self, State*) {
    Game& game = self.game;
    const SpinSound* const sound = SpinSoundOf(game);
    const bool stops = LayoutScenes(game).GetSceneString("SOUND.SPIN_SOUND", "TRAIL") == "FALSE" || self.Ext<SpinSound>().Slammed;
    if (stops && sound && sound->SpinSoundIndex) game.Stage->StopSound(Cat("ReelSpin", *sound->SpinSoundIndex));
    game.Stage->StopSound("PreCog");
    game.Event->Trigger("SpinStateEnded");
}

void Load(Game& game) {
    Spin& spin = *game.MainStates.spin;
    spin.OnStateStart = Start;
    spin.exec = Frame;
    spin.OnStateEnd = End;
}

const Module module{"MainStates/MainSpin", Load};

}  // namespace
}  // namespace rw::QIM183
