// The main stage's music plays inside the pick only, started by the family's own rule: a music that plays resumes where the
// underscore sequence restarts it, a voice whose music has stopped starts it again, and a first start takes the base game's
// loop points, when the layout gives the underscore's.
#include "common/UnderscoreMusic.h"

#include "common/Game.h"
#include "common/Library/Events.h"
#include "common/Library/Stage.h"
#include "common/StageUtility.h"
#include "families/QIM245/QIM245.h"

namespace rw::QIM245 {
namespace {

const Tree& Sound(Game& game, std::string_view key) {
    return game.LYT.Find(Cat("SOUND.", key));
}

void StartUnderscoreMusic(Game& game, const EventArgs&) {
    if (!PickFlagsOf(game).inPickBonus) return;
    UnderscoreMusic& music = *game.UnderscoreMusic;
    GameStage& stage = *game.MainStage;
    host::Voice& voice = game.MainUtility->UnderscoreVoice;
    game.Event->CancelDelayedEvent("UnderScoreMusic:FadeOut");
    if (voice && stage.IsSoundPlaying(music.Name)) {
        if (stage.GetPauseSound && stage.GetPauseSound(voice)) {
            stage.PauseSound(voice, false);
            if (!Sound(game, "UNDERSCORE_SEQUENCE").Items().empty()) stage.SetSoundPosition("Underscore", music.GetRestartTime());
        }
        // The voice's volume alone: only the fade-out is cancelled, and a pending fade-in goes on.
        stage.SetVoiceVolume(voice, 1);
        music.CurrentVolume["Main"] = 1;
        return;
    }
    const bool first = !voice;
    voice = stage.PlaySound(music.Name, "loop");
    if (!first) return;
    // The underscore's pair decides; the base game's pair is the one set.
    const std::optional<double> start = Sound(game, "UNDERSCORE_LOOP_START").FindNumber();
    const std::optional<double> end = Sound(game, "UNDERSCORE_LOOP_END").FindNumber();
    const std::optional<double> baseStart = Sound(game, "BASE_UNDERSCORE_LOOP_START").FindNumber();
    const std::optional<double> baseEnd = Sound(game, "BASE_UNDERSCORE_LOOP_END").FindNumber();
    if (voice && start && end && *start > 0 && baseStart && baseEnd) stage.SetSoundLoopPoints(voice, *baseStart, *baseEnd);
}

void Load(Game& game) {
    UnderscoreMusic& music = *game.UnderscoreMusic;
    game.Event->Unregister("UnderScoreMusic:Start", music.StartUnderscoreMusic);
    music.StartUnderscoreMusic = StartUnderscoreMusic;
    game.Event->Register("UnderScoreMusic:Start", music.StartUnderscoreMusic);
}

const Module module{"UnderscoreMusic", Load};

}  // namespace
}  // namespace rw::QIM245
