#pragma once

#include <optional>
#include <string>

#include "core/List.h"
#include "core/Money.h"

namespace rw::host {

// What the jackpot server sent when the game started: parallel lists, one entry per jackpot. Amounts in cents.
struct ProgressiveSetup {
    double timeToLiveMilliseconds = 0;
    Money minimumBet;
    List<std::string> progressiveIDs;
    List<Money> startingAmounts, nextAmounts;
    // "STANDARD", "MINI", "MINOR", "MAJOR" or "GRAND" for each, when the server sends types.
    std::optional<List<std::string>> progressiveTypes;
};

struct ProgressiveWin {
    std::string userID;
    std::string progressiveID;
    std::string userDisplayName;
};

// A jackpot's new amounts, and the wins that reset it, oldest first.
struct ProgressiveChange {
    std::string progressiveID;
    Money startingAmount, nextAmount;
    List<ProgressiveWin> wins;
};

struct ProgressiveUpdate {
    double timeToLiveMilliseconds = 0;
    List<ProgressiveChange> entries;
};

}  // namespace rw::host
