/*
 * Stands in for the host's developer menus during tests. Calls that act, ClearGaffe apart, are
 * written to the log, counted or collected, and calls that ask are answered from plain values,
 * nearly all of them fields that a test sets beforehand. The fixture hands this object to the test
 * host and sees to it that the game has an Input, so that a test can set the input, run the game
 * and then read what the menus were asked.
 */
#pragma once

#include "common/Library/Stage.h"
#include "host/Developer.h"
#include "tests/common/TestHost.h"

namespace rw::test {

// The host's developer menus, writing what the game asks of them to the test's log.
struct TestDeveloper final : host::Developer {
    explicit TestDeveloper(Log& log) : log(log) {}

    Log& log;
    bool measures = true;
    // Clearing is only logged, so this value stays as the test set it: with 2 here,
    // GetMouseHeldDuration still answers 2 after ClearMouseHeldDuration.
    double heldDuration = 0;
    int shortcutIndex = 0;
    int breakpoints = 0;
    std::vector<std::string> observed;

    void UpdateGaffes(bool held) override { log.Add(Cat("UpdateGaffes ", held ? "held" : "free")); }
    bool MeasuresMouseHeld() const override { return measures; }
    double GetMouseHeldDuration() override { return heldDuration; }
    void ClearMouseHeldDuration() override { log.Add("ClearMouseHeldDuration"); }
    // Whether the account may use the developer menus.
    bool canGaffe = true;
    bool CanGaffe() override { return canGaffe; }
    std::string CurrentGaffe() override { return ""; }
    void SetMenuPosition(int x, int y) override { log.Add(Cat("SetMenuPosition ", x, " ", y)); }
    void ClearGaffe() override {}
    void UpdateReplays(bool held) override { log.Add(Cat("UpdateReplays ", held ? "held" : "free")); }
    void UpdateShortcuts(bool held) override { log.Add(Cat("UpdateShortcuts ", held ? "held" : "free")); }
    int GetShortcutIndex() override { return shortcutIndex; }
    void PrintGaffe(std::string_view text) override { log.Add(Cat("PrintGaffe \"", text, "\"")); }
    void Breakpoint() override { ++breakpoints; }
    // The text is copied into a string, because the view may not outlive the call while the test
    // reads the list later.
    void ObserveTable(std::string_view description) override { observed.emplace_back(description); }
    void StartDataScrape(std::string_view state) override { log.Add(Cat("StartDataScrape ", state)); }
    bool debugBuild = false;
    bool IsDebugBuild() const override { return debugBuild; }
    void FlagGameSceneTagAsUsed(std::string_view tag, std::string_view key) override {
        log.Add(Cat("FlagGameSceneTagAsUsed ", tag, " ", key));
    }
};

// A game of the common layer with developer menus, and an Input whose members ask the test host.
struct DeveloperTest : GameTest {
    // The base fixture holds the log, so the log is built before this member and outlives it.
    TestDeveloper developer{testHost.log};

    DeveloperTest() {
        testHost.host.developer = &developer;
        if (!game.Input) game.Input = game.Make<InputObject>();
        InputObject& input = *game.Input;
        // GetMouseButton stands for the whole group: if it already has a body, none of the six
        // members is touched. The bodies capture nothing and reach the host through the Input's
        // own game.
        if (!input.GetMouseButton) {
            input.GetKey = [](InputObject& self, int key) { return self.game.host.input->GetKey(key); };
            input.GetBufferedKey = [](InputObject& self, int key) { return self.game.host.input->GetBufferedKey(key); };
            input.GetMouseButton = [](InputObject& self, int button) { return self.game.host.input->GetMouseButton(button); };
            input.GetBufferedMouseButton = [](InputObject& self, int button) {
                return self.game.host.input->GetBufferedMouseButton(button);
            };
            input.GetMouseButtonReleased = [](InputObject& self, int button) {
                return self.game.host.input->GetMouseButtonReleased(button);
            };
            input.GetMouseCoords = [](InputObject& self) { return self.game.host.input->GetMouseCoords(); };
        }
    }

    // What was printed since the last call.
    std::vector<std::string> Printed() { return std::exchange(testHost.printed, {}); }
};

}  // namespace rw::test
