#pragma once

#include "common/Library/State.h"
#include "common/Platform/Mobile/Publisher/Publisher.h"
#include "core/Maybe.h"
#include "core/Money.h"

namespace rw {

// "levelUp": the host's level-up and big-win pop-ups over a win cycle, which it returns to. With the presentation bridge the
// state times and closes the level-up pop-ups itself; without it the host closes them and reports each.
struct LevelUp : Kind<LevelUp, State> {
    using Kind::Kind;

    // Bridge-less: the state may be left, and the host's pop-ups still open.
    bool endState = true;
    int numPopups = 0;
    // The big-win request of the caller is the state's LevelUpPopup extension.
    // Set by families: the symbols' show state stays as it is.
    bool LockSymbolAttr = false;
    // Seconds that a level-up pop-up stays in bridge mode.
    double WaitTime = 0;
    // Of the canvas's buttons and crown.
    double Alpha = 1;

    HOOK(CommonDraw, void());
    HOOK(GoingToSpin, void());
    HOOK(PlayerHasSkipped, bool(const struct Area& popupArea, const struct Area& closeButton));
    // The player's pop-up gives way to the game's.
    HOOK(OnPlayerToGameTransition, void());

    // Between frames: which pop-ups are pending, when the shown one's timer started, and the controls as they were.
    bool playerPending = false, gamePending = false;
    Maybe<double> popupStart;
    bool uiWasEnabled = true;
};

// A copy of the level-up state under `name` for the pop-ups over a screen of a layer's own: each frame the level-up's body,
// then `drawOver`; "levelUp" resolves to the copy; and while it runs, the host's word that a pop-up closed counts on the copy,
// whose pop-ups the platform's own callback does not know. The caller adds it to a state table.
Ref<LevelUp> ExtendLevelUpOver(Game& game, std::string_view name, void (*drawOver)(Game& game));

}  // namespace rw
