#pragma once

#include <algorithm>

#include "common/RollupPlayer.h"
#include "common/StageUtility.h"
#include "tests/features/TUMBLING/Play.h"

// The loot-line picks played on the development host: a gaffe's round up to the pick, a touch on one of the places the pick
// offers, and the rest of the round.
namespace rw::test {

// The states of the list in this order, others between them allowed.
inline bool InOrder(const std::vector<std::string>& states, const std::vector<std::string_view>& wanted) {
    auto at = states.begin();
    for (const std::string_view state : wanted) {
        at = std::find(at, states.end(), state);
        if (at == states.end()) return false;
    }
    return true;
}

// In the pick's return, with what it credits rolled up; it cycles the act's awards until the player spins again.
inline bool Settled(Play& play) {
    return play.session.StateName() == "Main:returnFromBonusWinCycle" && !play.game().RollupPlayer->IsRollingUp();
}

// Plays the gaffe's round until the pick's return has settled, touching the pick's place number `place` from 0 (in reel
// order) once the loop offers it.
inline void PlayPick(Play& play, std::string_view gaffe, int place = 0, int frames = 6000) {
    play.Start(gaffe);
    bool touched = false;
    int frame = 0;
    for (; frame < frames && play.session.StateName() != "Main:returnFromBonusWinCycle"; ++frame) {
        if (!touched && play.session.StateName() == "Main:PickLoop") {
            const std::vector<Area> targets = play.game().PickTargets();
            if (static_cast<int>(targets.size()) > place) {
                const Area& area = targets[place];
                play.Tap({area.x + area.width / 2, area.y + area.height / 2});
                touched = true;
                continue;
            }
        }
        play.session.Step();
    }
    // The return starts on the frame after it is chosen, and may roll up the rest of the act.
    play.session.Step();
    for (; frame < frames && !Settled(play); ++frame) play.session.Step();
}

// The game's credits meter against the wallet once the round is at rest: a pick that pays twice, or leaves part of the act
// unpaid, shows here.
inline Money CreditsGap(Play& play) {
    return play.game().MainUtility->credits - play.session.host.GetCredits();
}

}  // namespace rw::test
