#pragma once

#include <optional>
#include <string>

#include "core/Functor.h"
#include "core/List.h"
#include "core/Money.h"
#include "host/Results.h"
#include "host/Screen.h"

namespace rw {

struct GameStage;
struct State;

// The developer menus and overlays that are showing.
struct DeveloperFlags {
    bool gaffes = false, shortcuts = false, replays = false, pays = false, stops = false, symbols = false, overlay = false;
};

// One message line: its text, and its colour, or none for the area's own.
struct MessageLine {
    std::string text;
    host::Tint color;
};

// The three message areas of a stage, which the platform draws every frame, and the developer notices beside them.
struct Messages {
    MessageLine left, center, right;
    std::string assetMessage;
    double assetTimer = 0;
    // The forced outcome chosen in the developer tools.
    std::string CurrentGaffe;

    // "left", "center" or "right"; any other name is an Error.
    MessageLine& Area(std::string_view name) {
        if (name == "left") return left;
        if (name == "center") return center;
        if (name == "right") return right;
        Fail("there is no message area \"{}\"", name);
    }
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

    Messages messages;
    // The stage's underscore, while one was started.
    host::Voice UnderscoreVoice;
    // Of the bonus: the free spins shown as awarded so far.
    int totalFreeSpinsMeter = 0;

    // What the host calls.
    HOOK(OnStageStart, void());
    HOOK(OnGameLaunch, void());
    HOOK(OnBetLevelChange, void(int level));
    HOOK(OnBetMultiplierChange, void());
    HOOK(LYTOverride, void());
    HOOK(InitializeShaders, void());

    // These answer for the stage in play, whichever record they are reached through.
    HOOK(GetCurrentAct, host::Act&());
    bool CheckFeature(std::string_view name) const;
    // The count that the bet message shows: the active paylines, unless a layer counts otherwise.
    HOOK(GetNumberOfLines, int());
    // The text of an award for the left message line.
    HOOK(DescribeAward, std::string(const host::Award& award, int line));
};

}  // namespace rw
