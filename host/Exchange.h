#pragma once

#include <map>
#include <optional>
#include <string>

#include "host/Results.h"

namespace rw::host {

// A swipe on a touch screen, as the host measured it.
struct Swipe {
    double startX = 0, startY = 0, endX = 0, endY = 0;
    double velocityX = 0, velocityY = 0;
};

// What the host and the game write for each other between calls: results, requests in flight, and flags.
struct Exchange {
    ResultsByStage GameResults;
    // One stage result for each stored free spin.
    List<StageResult> StoredBonusSpins;

    // True while a spin or pick request is outstanding.
    bool WAIT_FOR_SERVER_RESPONSE = false;
    bool SPIN_RESPONSE_RECEIVED = false;
    // Text of a failed request. "SERVER_RECONNECTED" and "RELEASE MODE ERROR. IGNORE" have meanings of their own.
    std::optional<std::string> SERVER_ERROR_MESSAGE;
    bool NOT_ENOUGH_CASH = false;
    // Set by the host while it plays a transition of its own, so that the game starts none meanwhile.
    bool TransitionPlaying = false;
    bool SPIN_BUTTON_WAIT = false;
    // Set by the host while a maximum-bet spin waits: the canvas shows its Max button pressed.
    bool MAX_BUTTON_WAIT = false;
    // Starting credits of a replayed spin.
    std::optional<Money> REPLAY_START_CREDITS;
    // The id of the host's own button pressed this frame; "REPLAY" asks for a replay.
    std::string PRESSED_BUTTON;
    std::optional<Swipe> SWIPE_DATA;
    // How much larger the host shows the design screen: a layout point times these is where the pointer finds it.
    double GAME_SCALE_X = 1, GAME_SCALE_Y = 1;
    // The currency of real-money builds: "", "USD", "EUR" or "GBP"; anything else shows no sign.
    std::string RAZ_CURRENCY;
    bool PENDING_PAYTABLE_STATE_REQUEST = false;
    // Set by builds that have no room for the banner strip.
    bool SizeOverride = false;
    // The stage start-up flags of the current host generation; an older host publishes none, and gets the older drawing.
    std::optional<std::string> STAGE_INIT_FLAGS = std::string();
    // Set by social builds, whose banners some families draw at half their size.
    bool Social = false;
    // Reels that the game marks, by reel from 1, as holding a bonus symbol that still counts towards the bonus.
    std::map<int, int> SmartReels;
    // The mobile operators' switch of the development host, which the M key toggles.
    bool ActivateMobileOps = false;
};

}  // namespace rw::host
