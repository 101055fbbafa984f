#pragma once

#include <optional>
#include <string>

#include "core/Functor.h"
#include "core/List.h"
#include "core/Money.h"
#include "host/Results.h"

namespace rw {

struct GameStage;
struct State;

// The developer menus and overlays that are showing.
struct DeveloperFlags {
    bool gaffes = false, shortcuts = false, replays = false, pays = false, stops = false, symbols = false, overlay = false;
};

// The presentation of the spin in play in one stage, and the steps that carry it along.
struct StageUtility : Kind<StageUtility> {
    using Kind::Kind;

    Money credits, winMeter;
    // When the state last changed; bet changes and spinning reels set it too.
    double timer = 0;
    int CurrentAct = 1, CurrentAward = 1, CurrentLine = 1;
    bool allAwardsShown = false;
    bool returnFromBonus = false;
    bool isRespin = false;
    bool tumbling = false;
    std::optional<int> highestWin;
    bool BetLevelChanged = false;
    bool justBootedUp = true;

    DeveloperFlags flags;
    int shortcutSelected = -1;
    bool coinIn = false, coinJustPutIn = false, coinJustRemoved = false;
    double coinTimer = 0;

    Ref<struct Spinner> ReelSpinner;

    // What the host calls.
    HOOK(OnStageStart, void());
    HOOK(OnGameLaunch, void());
    HOOK(OnBetLevelChange, void(int level));
    HOOK(OnBetMultiplierChange, void());
    HOOK(LYTOverride, void());
    HOOK(InitializeShaders, void());
    // Each frame's interface and banners, and the resting symbols: every state draws them first.
    HOOK(CommonRender, void());
    HOOK(DrawSymbols, void());

    // These answer for the stage in play, whichever record they are reached through.
    HOOK(GetCurrentAct, host::Act&());
    bool CheckFeature(std::string_view name) const;
};

}  // namespace rw
