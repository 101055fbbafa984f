// The connectors' landing sounds, in every stage: a left connector always, a right one only once a left one has landed since
// the spinner started. Both mark their reel smart.
#include "common/Game.h"
#include "common/Library/Events.h"
#include "common/Library/Spinner.h"
#include "common/Library/Stage.h"
#include "common/ReelSpinSound.h"
#include "common/StageUtility.h"
#include "features/CONNECTINGWILDS/ConnectingWilds.h"

namespace rw {
namespace {

void HandleReelSpinningStart(Game& game) {
    GameStage& stage = *game.Stage;
    stage.RewindMovie(ConnectingWildsConfig(game).Text("LEFT_CONNECTOR_SMARTMOVIE_ASSET", ""));
    stage.RewindMovie(ConnectingWildsConfig(game).Text("RIGHT_CONNECTOR_SMARTMOVIE_ASSET", ""));
    game.Ext<ConnectorLanding>().leftLanded = false;
}

void HandleSmartTrigger(Game& game, const EventArgs& event) {
    const int reel = event.p1.Int();
    const Tree& config = ConnectingWildsConfig(game);
    const std::string_view left = config.Text("LEFT_CONNECTOR_ATTR", ""), right = config.Text("RIGHT_CONNECTOR_ATTR", "");
    const List<int>* const column = game.Utility().VisibleSymbols.Find(reel);
    const Ref<SpinRecord> record = game.SpinnerState.ValueOr(reel);
    if (!column) return;
    bool& leftLanded = game.Ext<ConnectorLanding>().leftLanded;
    GameStage& stage = *game.Stage;
    // Each connector plays its own sound, so two on one reel start it twice.
    for (const int symbol : *column) {
        if (stage.CheckSymbolAttr(symbol, left)) {
            leftLanded = true;
            stage.PlaySound(config.Text("LEFT_CONNECTOR_SMARTSOUND_ASSET", ""));
            if (record) record->smartReel = true;
        } else if (stage.CheckSymbolAttr(symbol, right) && leftLanded) {
            stage.PlaySound(config.Text("RIGHT_CONNECTOR_SMARTSOUND_ASSET", ""));
            if (record) record->smartReel = true;
        }
    }
}

void StopSpinSounds(Game& game) {
    GameStage& stage = *game.Stage;
    if (const SpinSound* const sound = SpinSoundOf(game); sound && sound->SpinSoundName) stage.StopSound(*sound->SpinSoundName);
    stage.StopSound(ConnectingWildsConfig(game).Text("LEFT_CONNECTOR_SMARTSOUND_ASSET", ""));
    stage.StopSound(ConnectingWildsConfig(game).Text("RIGHT_CONNECTOR_SMARTSOUND_ASSET", ""));
}

void Load(Game& game) {
    game.Event->Register("ReelSpinnerStart", HandleReelSpinningStart);
    game.Event->Register("ReelSpinnerDone", HandleSmartTrigger);
    game.Event->Register("SpinStateEnded", StopSpinSounds);
}

const Module module{"ConnectorLanding", Load};

}  // namespace
}  // namespace rw
