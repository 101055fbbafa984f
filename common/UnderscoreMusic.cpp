// The main underscore follows the game's events; every volume change of either stage's underscore comes through here.
#include "common/UnderscoreMusic.h"

#include <algorithm>

#include "common/Game.h"
#include "common/Library/Stage.h"
#include "common/RollupPlayer.h"
#include "common/StageUtility.h"

namespace rw {
namespace {

// Starts, pauses, fades and stops the main stage's looping underscore in answer to game events.
// Load puts the functions into the hooks of the UnderscoreMusic object and registers them on the
// event bus. Handlers of spins, idling and rollups mostly raise the UnderScoreMusic events, whose
// own handlers then work on the voice. They share the voice handle in MainUtility and the level
// recorded per stage in `CurrentVolume`. A fade is an event repeated every frame until it cancels
// itself or a new volume cancels it.
constexpr std::string_view Start = "UnderScoreMusic:Start", Pause = "UnderScoreMusic:Pause", Stop = "UnderScoreMusic:Stop",
                           FadeIn = "UnderScoreMusic:FadeIn", FadeOut = "UnderScoreMusic:FadeOut", Inactive = "Inactive:Start";

UnderscoreMusic& Music(Game& game) {
    return *game.UnderscoreMusic;
}

const Tree& Sound(Game& game, std::string_view key) {
    return game.LYT.Find(Cat("SOUND.", key));
}

bool InMain(Game& game) {
    return game.StageName() == "Main";
}

// The recorded level of the stage in play, by reference. Writing to it changes the record alone;
// the voice keeps its volume until something sets it.
double& Volume(Game& game) {
    return Music(game).CurrentVolume[std::string(game.StageName())];
}

Voice& MainVoice(Game& game) {
    return game.MainUtility->UnderscoreVoice;
}

void Raise(Game& game, std::string_view event) {
    game.Event->Trigger(event);
}

// Repeats the event until CancelDelayedEvent ends it. For the fades, p1 is the start time, p2 the
// duration and p3 the level to start from.
void RaiseEveryFrame(Game& game, std::string_view event, EventValue p1, EventValue p2, EventValue p3 = {}) {
    game.Event->TriggerOnCondition(event, true, 0, true, std::move(p1), std::move(p2), std::move(p3));
}

void ArmIdleTimer(Game& game) {
    const double idle = Sound(game, "IDLE_TIMER").Number({}, 0);
    // Only the main stage has an idle timer, and a time of 0 turns it off. OnSpinStart cancels a
    // timer that is still waiting.
    if (idle > 0 && InMain(game)) game.Event->TriggerOnCondition(Inactive, true, idle);
}

void SetLoopRegion(Game& game, Voice voice) {
    const std::optional<double> start = Sound(game, "BASE_UNDERSCORE_LOOP_START").FindNumber();
    const std::optional<double> end = Sound(game, "BASE_UNDERSCORE_LOOP_END").FindNumber();
    // Needs a voice and both ends of the region; a start of 0 counts as no region.
    if (voice && start && end && *start > 0) game.MainStage->SetSoundLoopPoints(voice, *start, *end);
}

// Names other than "Main" and "Bonus" mean the slot itself. The result can be null, which
// SetUnderscoreVolume checks.
Surface* StageObject(Game& game, std::string_view stage) {
    if (stage == "Main") return game.MainStage.get();
    if (stage == "Bonus") return game.BonusStage.get();
    return game.Slot.get();
}

void SetUnderscoreVolume(UnderscoreMusic& self, double volume, std::optional<std::string_view> stageName) {
    Game& game = self.game;
    const std::string stage(stageName.value_or(game.StageName()));
    // Both fades have to go first, or a running one would overwrite the new volume on its next
    // frame.
    game.Event->CancelDelayedEvent(FadeOut);
    game.Event->CancelDelayedEvent(FadeIn);
    Surface* const object = StageObject(game, stage);
    if (object && object->IsSoundPlaying(self.Name)) object->SetVoiceVolume(game.Utility(stage).UnderscoreVoice, volume);
    // Recorded even when nothing is playing, because later fades take their starting level from
    // here.
    self.CurrentVolume[stage] = volume;
}

// Finds where paused music goes on: at the first sequence point not before its position. With
// points 0, 8 and 16, position 9.5 gives 16, while 17 is past them all and gives
// UNDERSCORE_LOOP_START, at least 0. The first match wins, so the points have to ascend. Without a
// sequence the position stays.
double GetRestartTime(UnderscoreMusic& self) {
    Game& game = self.game;
    const double position = game.MainStage->GetSoundPosition(self.Name);
    const List<Tree>& sequence = Sound(game, "UNDERSCORE_SEQUENCE").Items();
    if (sequence.empty()) return position;
    for (const Tree& point : sequence)
        if (point.Number() >= position) return point.Number();
    return std::max(0.0, Sound(game, "UNDERSCORE_LOOP_START").Number({}, 0));
}

std::string GetUnderscoreName(UnderscoreMusic& self) {
    return self.Name;
}

void SetUnderscoreName(UnderscoreMusic& self, std::string_view name) {
    self.Name = name;
    // Forgetting the voice makes the next start a first start, which plays the new name and sets
    // the loop region again.
    MainVoice(self.game) = {};
}

bool IsPaused(GameStage& stage, Voice voice) {
    // Where the stage has no body for GetPauseSound, a voice counts as not paused.
    return stage.GetPauseSound && stage.GetPauseSound(voice);
}

// Handles three cases: a voice whose sound has ended is played anew, a paused one goes on, and
// without a voice the sound starts for the first time. Each ends at volume 1, as does a start
// while the music is already playing.
void StartUnderscoreMusic(Game& game) {
    if (!InMain(game) || game.MainUtility->justBootedUp) return;
    UnderscoreMusic& music = Music(game);
    GameStage& stage = *game.MainStage;
    Voice& voice = MainVoice(game);
    // A fade-out still running would go on to silence the music and then pause it.
    game.Event->CancelDelayedEvent(FadeOut);
    if (voice) {
        if (!stage.IsSoundPlaying(music.Name)) {
            // Played again from the beginning, without the loop region that only the first start gives.
            stage.StopVoice(voice);
            voice = stage.PlaySound(music.Name, "loop");
        } else if (IsPaused(stage, voice)) {
            stage.PauseSound(voice, false);
            // Only a layout with a sequence moves the position; otherwise the music goes on
            // exactly where it was paused.
            if (!Sound(game, "UNDERSCORE_SEQUENCE").Items().empty()) stage.SetSoundPosition(music.Name, music.GetRestartTime());
        }
        music.SetUnderscoreVolume(1);
    } else if (stage.SoundExists(music.Name)) {
        voice = stage.PlaySound(music.Name, "loop");
        music.SetUnderscoreVolume(1);
        SetLoopRegion(game, voice);
    }
}

void PauseUnderscoreMusic(Game& game) {
    if (game.MainStage->PauseSound && MainVoice(game)) game.MainStage->PauseSound(MainVoice(game), true);
}

// Unlike a start, this leaves volume, position and running fades alone.
void ResumeUnderscoreMusic(Game& game) {
    if (game.MainStage->PauseSound && MainVoice(game)) game.MainStage->PauseSound(MainVoice(game), false);
}

void StopUnderscoreMusic(Game& game) {
    // The handle stays set, so the next start takes the path for a voice that no longer plays.
    if (MainVoice(game)) game.MainStage->StopVoice(MainVoice(game));
}

void FadeOutUnderscoreMusic(Game& game, const EventArgs& event) {
    if (!MainVoice(game)) return game.Event->CancelDelayedEvent(FadeOut);
    const double elapsed = game.Now() - event.p1.Number(), duration = event.p2.Number();
    const double starting = event.p3.IsAbsent() ? 1 : event.p3.Number();
    // Scales the starting level down: from 0.8, a quarter of the way through, 0.8 * (1 - 0.25) =
    // 0.6. The recorded level is not touched, so a later fade-in can still read it.
    game.MainStage->SetVoiceVolume(MainVoice(game), starting * (1 - Progress(elapsed, duration)));
    // A fade without length silences at once and pauses on the next frame, once its time has passed.
    if (elapsed > duration) {
        game.Event->CancelDelayedEvent(FadeOut);
        Raise(game, Pause);
    }
}

void FadeInUnderscoreMusic(Game& game, const EventArgs& event) {
    if (!MainVoice(game)) return game.Event->CancelDelayedEvent(FadeIn);
    const double elapsed = game.Now() - event.p1.Number(), duration = event.p2.Number();
    const double from = Volume(game);
    // Climbs from the recorded level to 1: from 0.2 over 2 s, after 1 s it is 0.2 + 0.8 * 0.5 =
    // 0.6. The record stays fixed during the fade, so each frame computes from the same base. The
    // limit of 1 catches the last frame, which comes after the duration.
    game.MainStage->SetVoiceVolume(MainVoice(game), duration > 0 ? std::min(from + (1 - from) * elapsed / duration, 1.0) : from);
    if (elapsed > duration) game.Event->CancelDelayedEvent(FadeIn);
}

void OnStageStart(Game& game) {
    if (Sound(game, "START_BASE_UNDERSCORE_ON_START").IsSet()) Raise(game, Start);
}

void OnCoinOutStart(Game& game) {
    Raise(game, Stop);
}

void OnSpinStart(Game& game) {
    if (!InMain(game)) return;
    if (Sound(game, "START_BASE_UNDERSCORE_ON_SPIN").IsSet()) Raise(game, Start);
    // Music meant for idling rests during the spin. With both settings on, the pause comes after
    // the start and prevails.
    if (Sound(game, "START_BASE_UNDERSCORE_ON_IDLE").IsSet()) Raise(game, Pause);
    if (Sound(game, "IDLE_TIMER").Number({}, 0) > 0) game.Event->CancelDelayedEvent(Inactive);
}

void OnIdleStart(Game& game) {
    ArmIdleTimer(game);
}

// Starts the music and fades it in from the level that it had before the start set it to 1.
void FadeInFromStart(Game& game) {
    const double before = Volume(game);
    Raise(game, Start);
    const double duration = Sound(game, "UNDERSCORE_FADE_IN_DURATION").Number({}, 0);
    // Restored only for a real fade. With a duration of 0 the record keeps the 1 from the start,
    // and the fade-in handler then leaves the volume there.
    if (duration > 0) Volume(game) = before;
    RaiseEveryFrame(game, FadeIn, game.Now(), duration);
}

// Whether the act in play leads to another stage; before the host's first answer none does.
bool LeavesTheStage(Game& game) {
    if (!game.GameResults.contains(game.StageName())) return false;
    const std::optional<std::string>& nextStage = game.CurrentAct().nextStageKey;
    // An empty key counts as no next stage.
    return nextStage && !nextStage->empty();
}

void OnRollupDone(Game& game) {
    // The music stays away when the act leads to another stage; the idle timer below is armed
    // regardless of that.
    if (Sound(game, "START_BASE_UNDERSCORE_ON_START").IsSet() && InMain(game) && !LeavesTheStage(game)) FadeInFromStart(game);
    ArmIdleTimer(game);
}

void OnReturnFromBonusStart(Game& game, const EventArgs& event) {
    // Makes up for a rollup that is not running and so will not bring the music back; music that
    // already plays is left alone.
    if (!game.RollupPlayer->IsRollingUp() && !game.MainStage->IsSoundPlaying(Music(game).Name)) Music(game).OnRollupDone(event);
}

void OnInactiveStart(Game& game) {
    const bool startOnIdle = Sound(game, "START_BASE_UNDERSCORE_ON_IDLE").IsSet();
    // Without the idle setting, inactivity fades the music out from its recorded level; with it,
    // inactivity is what starts the music.
    if (!startOnIdle) RaiseEveryFrame(game, FadeOut, game.Now(), Sound(game, "UNDERSCORE_FADE_OUT_DURATION").Number({}, 0), Volume(game));
    if (startOnIdle && InMain(game)) FadeInFromStart(game);
}

void Load(Game& game) {
    // The object and its hooks come before the registrations, which take the hooks from it.
    game.UnderscoreMusic = game.Make<UnderscoreMusic>();
    UnderscoreMusic& music = *game.UnderscoreMusic;
    music.SetUnderscoreVolume = SetUnderscoreVolume;
    music.GetRestartTime = GetRestartTime;
    music.GetUnderscoreName = GetUnderscoreName;
    music.SetUnderscoreName = SetUnderscoreName;
    music.OnStageStart = OnStageStart;
    // The end of a coin-in starts the music under the same setting as the start of the stage.
    music.OnCoinInEnd = OnStageStart;
    music.OnCoinOutStart = OnCoinOutStart;
    music.OnSpinStart = OnSpinStart;
    music.OnIdleStart = OnIdleStart;
    music.OnReturnFromBonusStart = OnReturnFromBonusStart;
    music.OnInactiveStart = OnInactiveStart;
    music.OnRollupDone = OnRollupDone;
    music.StartUnderscoreMusic = StartUnderscoreMusic;
    music.PauseUnderscoreMusic = PauseUnderscoreMusic;
    music.ResumeUnderscoreMusic = ResumeUnderscoreMusic;
    music.StopUnderscoreMusic = StopUnderscoreMusic;
    music.FadeInUnderscoreMusic = FadeInUnderscoreMusic;
    music.FadeOutUnderscoreMusic = FadeOutUnderscoreMusic;

    EventBus& bus = *game.Event;
    bus.Register("OnStageStart:Main", music.OnStageStart);
    bus.Register("JustBootedUp", music.OnBootUp);
    music.coinInEndHandler = music.OnCoinInEnd;
    bus.Register("CoinIn:End", music.coinInEndHandler);
    bus.Register("CoinOut:Start", music.OnCoinOutStart);
    bus.Register("Mainspin:Start", music.OnSpinStart);
    bus.Register("Mainidle:Start", music.OnIdleStart);
    bus.Register("MainreturnFromBonusWinCycle:Start", music.OnReturnFromBonusStart);
    bus.Register(Inactive, music.OnInactiveStart);
    bus.Register("RollupPlayerSlam", music.OnRollupDone);
    bus.Register("Mainbell:Start", music.PauseUnderscoreMusic);
    // The events that the handlers above raise arrive here, at the functions that act on the
    // voice.
    bus.Register(Start, music.StartUnderscoreMusic);
    bus.Register(Pause, music.PauseUnderscoreMusic);
    bus.Register("UnderScoreMusic:Resume", music.ResumeUnderscoreMusic);
    bus.Register(Stop, music.StopUnderscoreMusic);
    bus.Register(FadeIn, music.FadeInUnderscoreMusic);
    bus.Register(FadeOut, music.FadeOutUnderscoreMusic);
}

const Module module{"UnderscoreMusic", Load};

}  // namespace

// Opens the internal fade to other files, without the checks of setting, stage and next act that
// OnRollupDone makes first.
void StartFadingIn(Game& game) {
    FadeInFromStart(game);
}

}  // namespace rw
