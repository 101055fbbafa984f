/*
 * Boots the common layer on a simulated phone host for one publisher and records what the game
 * tells the host's bridge. The host's platform, layout and bridge are set first, then the game
 * loads, and then the fixture clears the boot's log lines. Tests give results or touches, run the
 * game and read the bridge calls from the same log as the drawing and sound.
 */
#pragma once

#include <fmt/format.h>

#include "common/Game.h"
#include "common/Library/DirectInputKeys.h"
#include "common/Library/Events.h"
#include "common/Library/Stage.h"
#include "common/Library/VisibleSymbolAttr.h"
#include "common/MetaGame.h"
#include "common/Platform.h"
#include "common/Platform/Mobile/Mobile.h"
#include "common/Platform/Mobile/Publisher/Publisher.h"
#include "common/RollupPlayer.h"
#include "common/StageUtility.h"
#include "core/Numbers.h"
#include "tests/common/TestHost.h"

namespace rw::test {

// A bridge that offers every event, or all but those named, and logs each call with its arguments: "Bridge OnRollupStart 1.5".
class RecordingBridge final : public host::Bridge {
public:
    // The log is held by reference, so it has to outlive the bridge.
    explicit RecordingBridge(Log& log) : log_(log) {}
    std::set<std::string, std::less<>> missing;
    bool Offers(std::string_view event) const override { return !missing.contains(event); }
    void Send(std::string_view event, std::initializer_list<host::BridgeValue> arguments) override {
        std::string line = Cat("Bridge ", event);
        for (const host::BridgeValue& argument : arguments)
            line += std::visit(
                [](const auto& value) -> std::string {
                    using T = std::decay_t<decltype(value)>;
                    // Booleans become words, doubles go through NumberText, texts get quotes and
                    // the remaining types use their own ToText. The quotes let a test tell the
                    // text "25" from the number 25.
                    if constexpr (std::is_same_v<T, bool>)
                        return value ? " true" : " false";
                    else if constexpr (std::is_same_v<T, double>)
                        return Cat(" ", NumberText(value));
                    else if constexpr (std::is_same_v<T, std::string>)
                        return Cat(" \"", value, "\"");
                    else
                        return Cat(" ", value.ToText());
                },
                argument);
        log_.Add(line);
    }

private:
    Log& log_;
};

// A phone or tablet host of one publisher, with the bridge present or not, set up before the game boots on it.
struct PublisherHost {
    PublisherHost(std::string_view publisher, bool bridged, bool tournament = false) {
        testHost.platform = "SMARTPHONE";
        testHost.subDirectory = "MOBILE";
        testHost.publisher = std::string(publisher);
        testHost.tournament = tournament;
        testHost.reportsPresentation = true;
        // Each area is 50 by 50 with its top at 100, so SPIN covers 100 to 150 across and a tap at
        // 125, 125 hits its middle.
        for (const auto& [tag, x] : {std::pair{"SPIN", 100.0},
                                     {"AUTOPLAY", 200.0},
                                     {"GAFFE_TOUCH_AREA", 300.0},
                                     {"SHARE_BUTTON", 400.0},
                                     {"BIGWIN_CLOSE_BUTTON", 500.0}})
            for (const auto& [key, value] : {std::pair{"X", x}, {"Y", 100.0}, {"WIDTH", 50.0}, {"HEIGHT", 50.0}})
                testHost.scene[Cat(tag, "/", key)] = NumberText(value);
        // The threshold is in bets: at a bet of 100, a win of 1500 reaches it and 1499 does not.
        testHost.scene["BIGWIN_POPUP_DATA/BIGWIN_THRESHOLD"] = "15";
        // The host keeps a pointer to this object's own member, so the object must stay in place
        // while the game uses it.
        if (bridged) testHost.host.bridge = &bridge;
    }
    // Declared before the bridge, which binds to its log.
    TestHost testHost;
    RecordingBridge bridge{testHost.log};
};

// The common layer booted on such a host, its log cleared, with one act in the current stage's results.
struct PublisherTest : testing::Test, PublisherHost {
    PublisherTest(std::string_view publisher, bool bridged, bool tournament = false) : PublisherHost(publisher, bridged, tournament) {
        testHost.log.clear();
        testHost.printed.clear();
        for (const auto& [layer, depth] : {std::pair{"XPMeter", 200}, {"BetWidgetDim", 210}, {"Max", 300}, {"Paytable", 220}})
            game.LYT.Set(Cat("LAYERS.", layer), depth);
    }
    // This initializer runs after the host base is complete and before the constructor's body,
    // which is why the body can clear the boot's output and write to the layout.
    std::unique_ptr<Game> owned = host::LoadGame(testHost.host, {.layers = {{"common"}}});
    Game& game = *owned;

    // Replaces the stage's acts with a single one and gives the result the same win. The returned
    // reference lets a test add experience; a later call for the same stage clears the act it
    // refers to.
    host::Act& GiveAct(std::string_view stage, const Money& win) {
        host::StageResult& result = game.GameResults[std::string(stage)];
        result.acts.clear();
        host::Act& act = result.acts.push_back({});
        act.win = win;
        result.win = win;
        return act;
    }
    // The resting symbols that states drawing the reels need.
    void GiveReels() {
        // Adds five reels of three symbols before the attributes are initialized. It appends, so
        // one call per game is enough.
        for (int reel = 1; reel <= 5; ++reel) game.MainUtility->VisibleSymbols.push_back({1, 2, 3});
        game.VisibleSymbolAttr->Init();
    }
    std::vector<std::string> Bridge() const { return testHost.log.Starting("Bridge "); }
    // Only sets the pointer and the released button; the test itself must then ask for the press
    // or run a frame.
    void Release(double x, double y) {
        testHost.mouse = {x, y};
        testHost.buttonsReleased = {MOUSE_LEFT};
    }
};

}  // namespace rw::test
