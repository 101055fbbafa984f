// The older underscore: a postponed start pauses the music at the first boot, inactivity pauses it at once, a start asks
// neither whether the sound exists nor sets its volume, every fade-in rises from silence and is no fade at all where the
// layout gives it no length, and the level that other modules set goes on the voice as it is. It has no fade-out, and
// does not restart the music as the win cycle after the bonus begins.
#include "common/UnderscoreMusic.h"

#include <algorithm>

#include "common/Game.h"
#include "common/Library/Stage.h"
#include "common/StageUtility.h"

namespace rw {
namespace {

constexpr std::string_view Underscore = "Underscore", FadeIn = "UnderScoreMusic:FadeIn";

bool InMain(Game& game) {
    return game.StageName() == "Main";
}

void OnBootUp(Game& game) {
    if (game.LYT.IsSet("SOUND.POSTPONE_BASE_UNDERSCORE") && game.LYT.IsSet("SOUND.START_BASE_UNDERSCORE_ON_START"))
        game.Event->Trigger("UnderScoreMusic:Pause");
}

// The fade-in's request goes out with no length where the layout has none, and so changes nothing.
void StartFadingInFromSilence(Game& game) {
    game.Event->Trigger("UnderScoreMusic:Start");
    const std::optional<double> duration = game.LYT.FindNumber("SOUND.UNDERSCORE_FADE_IN_DURATION");
    game.Event->TriggerOnCondition(FadeIn, true, 0, true, game.Now(), duration ? EventValue(*duration) : EventValue());
}

void OnInactiveStart(Game& game) {
    if (!game.LYT.IsSet("SOUND.START_BASE_UNDERSCORE_ON_IDLE")) return game.Event->Trigger("UnderScoreMusic:Pause");
    if (InMain(game)) StartFadingInFromSilence(game);
}

bool LeavesTheStage(Game& game) {
    const Act* const act = game.FindCurrentAct();
    return act && act->nextStageKey && !act->nextStageKey->empty();
}

// A roll-up whose act stays in the main stage brings the music back; every one arms the wait for inactivity.
void OnRollupDone(Game& game) {
    if (game.LYT.IsSet("SOUND.START_BASE_UNDERSCORE_ON_START") && InMain(game) && !LeavesTheStage(game)) StartFadingInFromSilence(game);
    game.UnderscoreMusic->OnIdleStart();
}

// At the first play, where the layout switches the loop on.
void SetLoopPoints(Game& game, Voice voice) {
    const Tree& lyt = game.LYT;
    if (lyt.Number("SOUND.UNDERSCORE_LOOP_START", 0) > 0 && lyt.Has("SOUND.UNDERSCORE_LOOP_END"))
        game.MainStage->SetSoundLoopPoints(voice, lyt.Number("SOUND.BASE_UNDERSCORE_LOOP_START"),
                                           lyt.Number("SOUND.BASE_UNDERSCORE_LOOP_END"));
}

// Plays the music afresh unless it plays, with its loop points only where it had no voice: a sound that was stopped or
// ended plays again from its start without them. A paused one goes on, from the next point of the sequence where there is
// one.
void StartUnderscoreMusic(Game& game) {
    if (!InMain(game)) return;
    GameStage& stage = *game.MainStage;
    Voice& voice = game.MainUtility->UnderscoreVoice;
    if (!voice) {
        voice = stage.PlaySound(Underscore, "loop");
        return SetLoopPoints(game, voice);
    }
    if (!stage.IsSoundPlaying(Underscore)) {
        voice = stage.PlaySound(Underscore, "loop");
        return;
    }
    if (!stage.GetPauseSound || !stage.GetPauseSound(voice)) return;
    stage.PauseSound(voice, false);
    if (!game.LYT.Items("SOUND.UNDERSCORE_SEQUENCE").empty()) stage.SetSoundPosition(Underscore, game.UnderscoreMusic->GetRestartTime());
}

// The music keeps no level of its own: another module's level goes straight on the stage's voice, where there is one, and
// leaves a fade that runs to go on.
void SetUnderscoreVolume(UnderscoreMusic& self, double volume, std::optional<std::string_view> stageName) {
    Game& game = self.game;
    const std::string_view stage = stageName.value_or(game.StageName());
    GameStage& object = stage == "Bonus" ? *game.BonusStage : *game.MainStage;
    if (const Voice voice = game.Utility(stage).UnderscoreVoice) object.SetVoiceVolume(voice, volume);
}

// From silence to full over the duration. A request that has no start, no duration or no voice to fade changes nothing
// and stays armed: once a voice exists, a whole request fades it.
void FadeInUnderscoreMusic(Game& game, const EventArgs& event) {
    const Voice voice = game.MainUtility->UnderscoreVoice;
    if (!voice || event.p1.IsAbsent() || event.p2.IsAbsent()) return;
    const double elapsed = game.Now() - event.p1.Number(), duration = event.p2.Number();
    game.MainStage->SetVoiceVolume(voice, duration > 0 ? std::clamp(elapsed / duration, 0.0, 1.0) : 1);
    if (duration <= 0 || elapsed > duration) game.Event->CancelDelayedEvent(FadeIn);
}

void Load(Game& game) {
    UnderscoreMusic& music = *game.UnderscoreMusic;
    EventBus& bus = *game.Event;
    // The handlers are on the bus as bodies: a replaced one leaves its event before the new one joins it.
    const auto replace = [&bus](std::string_view event, auto& handler, const Callback& body) {
        bus.Unregister(event, handler);
        handler = body;
        bus.Register(event, handler);
    };
    replace("JustBootedUp", music.OnBootUp, OnBootUp);
    replace("Inactive:Start", music.OnInactiveStart, OnInactiveStart);
    replace("RollupPlayerSlam", music.OnRollupDone, OnRollupDone);
    replace("UnderScoreMusic:Start", music.StartUnderscoreMusic, StartUnderscoreMusic);
    replace(FadeIn, music.FadeInUnderscoreMusic, FadeInUnderscoreMusic);
    music.SetUnderscoreVolume = SetUnderscoreVolume;
    bus.Unregister("MainreturnFromBonusWinCycle:Start", music.OnReturnFromBonusStart);
    bus.Unregister("UnderScoreMusic:FadeOut", music.FadeOutUnderscoreMusic);
    music.OnReturnFromBonusStart.Clear();
    music.FadeOutUnderscoreMusic.Clear();
}

const Module module{"UnderscoreMusic", Load};

}  // namespace
}  // namespace rw
