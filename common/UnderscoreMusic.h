#pragma once

#include <map>
#include <optional>
#include <string>

#include "common/Library/Events.h"
#include "core/Functor.h"

namespace rw {

class Game;

// `game.UnderscoreMusic`: when the main stage's looping music starts, pauses, resumes, stops and fades, and the one place through
// which anything changes an underscore's volume. Its handlers are on the event bus as bodies: a layer that replaces one
// unregisters the old body from its event and registers the new one.
struct UnderscoreMusic : Kind<UnderscoreMusic> {
    using Kind::Kind;

    std::string Name = "Underscore";
    // The music was started at launch: a layer's idle handler leaves it alone until the player's first inactivity.
    bool PlayOnStartup = false;
    // By stage name, the volume last set; where fades start from. The fades themselves leave it alone.
    std::map<std::string, double, std::less<>> CurrentVolume{{"Main", 0}, {"Bonus", 0}};

    // For the current stage unless one is named.
    HOOK(SetUnderscoreVolume, void(double volume, std::optional<std::string_view> stageName));
    // Where a paused underscore resumes, in milliseconds.
    HOOK(GetRestartTime, double());
    HOOK(GetUnderscoreName, std::string());
    // Also forgets the main voice, without stopping it.
    HOOK(SetUnderscoreName, void(std::string_view name));

    GAME_HOOK(OnStageStart, void(const EventArgs& event));
    GAME_HOOK(OnBootUp, void(const EventArgs& event));
    GAME_HOOK(OnCoinInEnd, void(const EventArgs& event));
    // The body registered for "CoinIn:End", which a layer unregisters by its value.
    Callback coinInEndHandler;
    GAME_HOOK(OnCoinOutStart, void(const EventArgs& event));
    GAME_HOOK(OnSpinStart, void(const EventArgs& event));
    GAME_HOOK(OnIdleStart, void(const EventArgs& event));
    GAME_HOOK(OnReturnFromBonusStart, void(const EventArgs& event));
    GAME_HOOK(OnInactiveStart, void(const EventArgs& event));
    GAME_HOOK(OnRollupDone, void(const EventArgs& event));
    GAME_HOOK(StartUnderscoreMusic, void(const EventArgs& event));
    GAME_HOOK(PauseUnderscoreMusic, void(const EventArgs& event));
    GAME_HOOK(ResumeUnderscoreMusic, void(const EventArgs& event));
    GAME_HOOK(StopUnderscoreMusic, void(const EventArgs& event));
    // p1 the start time, p2 the duration.
    GAME_HOOK(FadeInUnderscoreMusic, void(const EventArgs& event));
    // p1 the start time, p2 the duration, p3 the starting volume (1 when absent).
    GAME_HOOK(FadeOutUnderscoreMusic, void(const EventArgs& event));
};

// Starts the main music and fades it in, over the layout's UNDERSCORE_FADE_IN_DURATION, from the volume it had before the
// start set it to 1.
void StartFadingIn(Game& game);

}  // namespace rw
