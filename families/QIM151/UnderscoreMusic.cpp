// The spin fade mode's music: it plays on silently through a spin and comes back with a fade-in once the player has been idle
// for the layout's wait. Outside the mode every handler is the earlier one.
#include "common/UnderscoreMusic.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "common/Game.h"
#include "common/Library/Stage.h"
#include "common/StageUtility.h"
#include "families/QIM151/QIM151.h"

namespace rw::QIM151 {
namespace {

bool InMain(Game& game) {
    return game.StageName() == "Main";
}

void OnRollupDone(Previous<&UnderscoreMusic::OnRollupDone> previous, Game& game, const EventArgs& event) {
    if (!SpinFadeMode(game)) return previous(game, event);
    const host::Act* const act = game.FindCurrentAct();
    if (InMain(game) && !(act && act->nextStageKey) && !GlobalsOf(game).PickBonusAwarded) game.Event->Trigger("Inactive:Start");
}

// The wait and the fade's length must both be numbers: without them the music is left as it is.
void OnInactiveStart(Previous<&UnderscoreMusic::OnInactiveStart> previous, Game& game, const EventArgs& event) {
    if (!SpinFadeMode(game)) return previous(game, event);
    UnderscoreMusic& music = *game.UnderscoreMusic;
    const std::optional<double> wait = game.LYT.FindNumber("SOUND.UNDERSCORE_IDLE_WAIT_DURATION");
    const std::optional<double> fade = game.LYT.FindNumber("SOUND.UNDERSCORE_IDLE_FADE_DURATION");
    if (!music.PlayOnStartup && wait && fade) {
        if (!game.Stage->IsSoundPlaying(music.Name)) {
            game.Event->TriggerOnCondition("UnderScoreMusic:Stop", InMain(game));
            game.Event->TriggerDelayedEvent("UnderScoreMusic:Start", InMain(game), *wait);
            if (InMain(game)) game.Ext<OwedFadeIn>().length = *fade;
        }
        game.Event->TriggerDelayedEvent("UnderScoreMusic:FadeIn", InMain(game), *wait, true, game.Now() + *wait, *fade);
    }
    music.PlayOnStartup = false;
}

void StartUnderscoreMusic(Previous<&UnderscoreMusic::StartUnderscoreMusic> previous, Game& game, const EventArgs& event) {
    previous(game, event);
    if (!SpinFadeMode(game) || !InMain(game) || game.UnderscoreMusic->PlayOnStartup) return;
    game.UnderscoreMusic->SetUnderscoreVolume(0, "Main");
    if (const std::optional<double> fade = std::exchange(game.Ext<OwedFadeIn>().length, std::nullopt))
        game.Event->TriggerDelayedEvent("UnderScoreMusic:FadeIn", true, 0, true, game.Now(), *fade);
}

// Unlike the earlier fade-out, the music plays on at volume 0 once the fade is over.
void FadeOutUnderscoreMusic(Previous<&UnderscoreMusic::FadeOutUnderscoreMusic> previous, Game& game, const EventArgs& event) {
    if (!SpinFadeMode(game)) return previous(game, event);
    const host::Voice& voice = game.MainUtility->UnderscoreVoice;
    if (event.p1.IsAbsent() || event.p2.IsAbsent() || !voice) return;
    const double start = event.p1.Number(), length = event.p2.Number();
    const double from = event.p3.IsAbsent() ? 1 : event.p3.Number();
    const double elapsed = game.Now() - start;
    game.MainStage->SetVoiceVolume(voice, from - std::min(length > 0 ? elapsed / length * from : from, from));
    if (elapsed > length) game.Event->CancelDelayedEvent("UnderScoreMusic:FadeOut");
}

template <auto Member, class Wrapper>
void Rewrap(Game& game, std::string_view event, Wrapper wrapper) {
    UnderscoreMusic& music = *game.UnderscoreMusic;
    auto& hook = music.*Member;
    game.Event->Unregister(event, hook);
    hook.Wrap(wrapper);
    game.Event->Register(event, hook);
}

void Load(Game& game) {
    Rewrap<&UnderscoreMusic::OnRollupDone>(game, "RollupPlayerSlam", OnRollupDone);
    Rewrap<&UnderscoreMusic::OnInactiveStart>(game, "Inactive:Start", OnInactiveStart);
    Rewrap<&UnderscoreMusic::StartUnderscoreMusic>(game, "UnderScoreMusic:Start", StartUnderscoreMusic);
    Rewrap<&UnderscoreMusic::FadeOutUnderscoreMusic>(game, "UnderScoreMusic:FadeOut", FadeOutUnderscoreMusic);
}

const Module module{"UnderscoreMusic", Load};

}  // namespace
}  // namespace rw::QIM151
