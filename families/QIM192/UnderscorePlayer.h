#pragma once

#include <array>
#include <map>
#include <optional>
#include <string>

#include "common/Game.h"
#include "core/Maybe.h"

// The main game's music of family QIM192: a calm low-impact loop in ordinary play and a high-impact loop after wins, swapped
// on the beats of the loop that plays, the way back to low through a one-shot transition sound. A state machine stepped once
// a frame; requests between two steps only change members.
namespace rw {

// `UnderscorePlayerOf(game)`: the one record of the game. Sounds play on the current stage.
struct UnderscorePlayer : Extension<Game> {
    // By index from 1: the low loop, the high loop, the high-to-low transition.
    std::array<std::string, 3> underscores{"LowImpactUnderscore", "HighImpactUnderscore", "HighLowImpactTrans"};
    int currentUnderscore = 1;
    std::string currentState = "Off", prevState = "Off";
    // Seconds of quiet after the last win or roll-up frame before the high loop gives way to the low one.
    double highImpactTimer = 5;
    // The beat of the sound being worked on, from 1; the count restarts as a loop wraps.
    int beatCount = 0;
    double timeSinceUnderscoreStart = 0, mainUnderscoreFadeTimer = 0, underscoreFadeInTimer = 0;
    // The sound position at the last start, in milliseconds; beats are counted while it is set.
    Maybe<double> lastSoundTime;
    // Kept by an abrupt stop for the next start to resume from.
    Maybe<double> underscoreSoundPosition;
    // The step of each state, by name.
    std::map<std::string, void (*)(Game&), std::less<>> states;

    // The beat length, from the layout's tempo at load; the master volume, applied at the next step; a win came during the
    // high-to-low transition.
    double beatLength = 0;
    double masterVolume = 1;
    bool masterVolumeChanged = false;
    bool backToHigh = false;

    GAME_HOOK(Init, void());
    GAME_HOOK(GetCurrentUnderscore, std::string());
    GAME_HOOK(countBeat, void());
    GAME_HOOK(startMainUnderscore, void());
    GAME_HOOK(stopMainUnderscore, void());
    GAME_HOOK(stopUnderscoreAbrupt, void());
    GAME_HOOK(swapToHighImpact, void());
    GAME_HOOK(setMasterVolume, void(double volume));
    GAME_HOOK(handleMainUnderscore, void());
};

UnderscorePlayer& UnderscorePlayerOf(Game& game);

}  // namespace rw
