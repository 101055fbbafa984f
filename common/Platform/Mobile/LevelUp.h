#pragma once

#include "common/Library/State.h"
#include "core/Money.h"

namespace rw {

// "levelUp": the host's level-up and big-win pop-ups over a win cycle, which it returns to. With the presentation bridge the
// state times and closes the level-up pop-ups itself; without it the host closes them and reports each.
struct LevelUp : Kind<LevelUp, State> {
    using Kind::Kind;

    // Bridge-less: the state may be left, and the host's pop-ups still open.
    bool endState = true;
    int numPopups = 0;
    // Asked for by the caller before entering.
    bool showBigWinPopup = false;
    Money BigWinAmount;
    // The big-win form, else the bonus-win form; and whether it is the total of a bonus.
    bool IsBigWin = false, returnFromBonus = false;
    // The big-win pop-up of this spin was asked for.
    bool BigWinPopupDone = false;
    // Set by families: the symbols' show state stays as it is.
    bool LockSymbolAttr = false;
    // Seconds that a level-up pop-up stays in bridge mode, and the win-to-bet ratios of the big-win forms.
    double WaitTime = 0;
    Money BigWinThreshold, BonusWinThreshold;
    // Of the canvas's buttons and crown.
    double Alpha = 1;

    HOOK(CommonDraw, void());
    HOOK(GoingToSpin, void());
    HOOK(PlayerHasSkipped, bool(const struct Area& popupArea, const struct Area& closeButton));
    // The player's pop-up gives way to the game's.
    HOOK(OnPlayerToGameTransition, void());

    // Between frames: which pop-ups are pending, when the shown one's timer started, and the controls as they were.
    bool playerPending = false, gamePending = false;
    std::optional<double> popupStart;
    bool uiWasEnabled = true;
};

}  // namespace rw
