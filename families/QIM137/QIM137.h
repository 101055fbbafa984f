#pragma once

#include <string>

#include "common/Game.h"
#include "common/MainUtility/MainParseAwards.h"
#include "common/RollupPlayer.h"
#include "common/StageUtility.h"

// The story-scene family: a symbol with the "NextAward" attribute pays its award through a full-screen story scene, one
// scene further each act; free games retrigger at once while the symbols animate, with a message when the spin cap cut the
// award; the award of the bonus symbols that start the free games is held out of the main act and paid by the intro.
namespace rw {

// The family's globals: `game.Ext<StoryScenes>()`.
struct StoryScenes : Extension<Game> {
    // The number of scenes; a game layer may set another.
    int MAX_SCENES = 11;
};

// What the family adds to each stage's record: `utility.Ext<StoryWins>()`.
struct StoryWins : Extension<StageUtility> {
    // The scene award of the act, paid by the scene, and the held-back award of the bonus symbols. Zeroed at every spin.
    Money NextAwardWin, BonusAwardWin;
    // Of the main record: the scene shown last, from 1; 0 before the first.
    int SceneNo = 0;
    // Of the main record: when the current phase of the scene sequence began.
    double nextAwardTimer = 0;
    // Of the main record: the act's retrigger was cut by the spin cap.
    bool RetriggerLimit = false;
    // Of the bonus record: the limit message's picture.
    std::string RetriggerLimitSprite = "FreeGameMaxRetrigger";
};

// What the family adds to award parsing, read through the main stage's functor.
struct SceneAwardParse : Extension<ParseAwards> {
    // The state that follows the scene.
    std::string stateAfterSceneAward = "idle";
    // The decision in place before the family's.
    std::remove_const_t<BodyOf<&ParseAwards::DetermineNextState>> common_DetermineNextState;
};

// What the family keeps of the roll-up player: the start that its transition rule wraps, for a game that replaces the rule.
struct StoryRollup : Extension<RollupPlayer> {
    std::remove_const_t<BodyOf<&RollupPlayer::Start>> common_Start;
};

inline StoryWins& StoryWinsOf(StageUtility& utility) {
    return utility.Ext<StoryWins>();
}
inline SceneAwardParse& SceneAwardOf(Game& game) {
    return game.MainUtility->parseAwards->Ext<SceneAwardParse>();
}
// Whether the symbol of an award carries the attribute.
bool AwardHasAttribute(Game& game, const host::Award& award, std::string_view attribute);

}  // namespace rw
