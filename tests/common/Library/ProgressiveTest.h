/*
 * Prepares a game for progressive jackpot tests and records what it sends to its presentation. The
 * fixture's constructor only fills in host tags, scene values and settings; the three tiers reach
 * the game when a test calls Init, and Bet then moves the bet. The bridge writes to testHost.log,
 * and the fixture builds it without attaching it to the game.
 */
#pragma once

#include "common/Library/ProgressiveHelper.h"
#include "common/Library/ScrollingText.h"
#include "common/Library/Settings.h"
#include "common/Platform.h"
#include "common/StageUtility.h"
#include "host/Entry.h"
#include "tests/common/TestHost.h"

namespace rw::test {

// A presentation bridge that offers every event and logs each with its arguments: "Bridge <event> <arguments>".
struct ArgumentBridge final : host::Bridge {
    explicit ArgumentBridge(Log& log) : log(log) {}
    // Held by reference, so the log must outlive the bridge.
    Log& log;
    bool Offers(std::string_view) const override { return true; }
    void Send(std::string_view event, std::initializer_list<host::BridgeValue> arguments) override {
        std::string line = Cat("Bridge ", event);
        for (const host::BridgeValue& argument : arguments)
            std::visit(
                [&](const auto& value) {
                    using T = std::decay_t<decltype(value)>;
                    // Exactly one branch is compiled for each alternative, and a type without a
                    // branch of its own must have ToText. Strings are quoted so that an empty one,
                    // or one with spaces, still reads as one argument: event Hit with true and the
                    // string p1 gives: Bridge Hit true "p1".
                    if constexpr (std::is_same_v<T, bool>)
                        line += value ? " true" : " false";
                    else if constexpr (std::is_same_v<T, double>)
                        line += Cat(" ", NumberText(value));
                    else if constexpr (std::is_same_v<T, std::string>)
                        line += Cat(" \"", value, "\"");
                    else
                        line += Cat(" ", value.ToText());
                },
                argument);
        log.Add(line);
    }
};

// A game with jackpots enabled, the layers and layout values that they read, and three tiers of a minimum bet of 1000.
struct ProgressiveTest : GameTest {
    ProgressiveTest() {
        testHost.tags["LAYERS"] = Tree::Table("LAYERS");
        // The list takes its element type from the first entry, which is why only that one spells
        // out std::pair.
        for (const auto& [layer, depth] : {std::pair{"Progressives", "30"},
                                           {"ProgressivesBacking", "28"},
                                           {"UIBase", "40"},
                                           {"ReelFade", "20"},
                                           {"SymbolStatic", "10"},
                                           {"SymbolAnimation", "11"}})
            testHost.tags["LAYERS"].SetAt(layer, depth);
        for (const char* tier : {"MINOR", "MAJOR", "GRAND"}) {
            Tree clip = Tree::Table(Cat("PROGRESSIVE_METER_TEXT_", tier));
            clip.SetAt("CLIP_WINDOW", "10,20,110,40");
            testHost.tags[Cat("PROGRESSIVE_METER_TEXT_", tier)] = clip;
        }
        testHost.scene["PRESENTATION.PROGRESSIVE/INITIAL_POPUP_DURATION"] = "4";
        testHost.scene["PROGRESSIVE_INFORMATION/SCROLLING_TEXT_CYCLE_DURATION"] = "2";
        testHost.scene["PROGRESSIVE_INFORMATION/SCROLLING_TEXT_TOTAL_DURATION"] = "6";
        for (int tier = 1; tier <= 3; ++tier) {
            // Scene values are text, hence Cat around the number: tier 1 gets "100" and tier 3
            // "300", so no two tiers share an x.
            testHost.scene[Cat("PROGRESSIVE_INFORMATION.PROGRESSIVE_OFFSETS/TIER", tier, "_X")] = Cat(tier * 100);
            testHost.scene[Cat("PROGRESSIVE_INFORMATION.MAX_PROGRESSIVE_LENGTH/TIER", tier)] = "6";
        }
        game.PROGRESSIVE_ENABLED = true;
        // Settings that already exist are kept, and only their symbol size is overwritten.
        if (!game.Settings2) game.Settings2 = game.Make<Settings>();
        game.Settings2->symbolWidth = 256;
        game.Settings2->symbolHeight = 200;
    }

    void Init(std::optional<List<std::string>> types = {}) {
        // The lists run in parallel: position 0 is p1, which starts at 1000 and goes on to 2000.
        // Without an argument, progressiveTypes stays an empty optional rather than an empty list.
        host::INIT_PROGRESSIVES(game, {.timeToLiveMilliseconds = 10000,
                                       .minimumBet = 1000,
                                       .progressiveIDs = {"p1", "p2", "p3"},
                                       .startingAmounts = {1000, 10000, 100000},
                                       .nextAmounts = {2000, 20000, 200000},
                                       .progressiveTypes = types});
    }
    void Bet(Money bet) { helper.HandleBetChange(bet); }

    // Bound before the constructor's body runs, so the game must already have its helper by then.
    // Assigning another helper to the game later does not move this reference.
    ProgressiveHelper& helper = *game.ProgressiveHelper;
    ArgumentBridge bridge{testHost.log};
};

}  // namespace rw::test
