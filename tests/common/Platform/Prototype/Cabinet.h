#pragma once

#include "common/Game.h"
#include "common/Library/Events.h"
#include "common/Library/Settings.h"
#include "common/Library/Stage.h"
#include "common/Platform/Prototype/Prototype.h"
#include "common/StageUtility.h"
#include "tests/common/TestHost.h"

namespace rw::test {

// A game on one of the development platform's cabinets, with a top screen, a topper and a button deck.
struct CabinetTest : testing::Test {
    CabinetTest() {
        testHost.host.screens = {{"Top", &top}, {"DigitalTopper", &topper}, {"Kelpad", &kelpad}};
        // The large meter panel's records.
        for (const char* tag : {"CREDIT_METER", "CREDIT_METER_FONT", "WIN_METER_FONT", "BET_METER_FONT"}) {
            Tree record = Tree::Table(tag);
            record.Set("X", Tree("100"));
            record.Set("Y", Tree("800"));
            record.Set("ALIGNMENT", Tree("center"));
            testHost.tags[tag] = record;
        }
    }

    Game& Boot(std::string publisher) {
        testHost.publisher = std::move(publisher);
        owned = host::LoadGame(testHost.host, {.layers = {{"common"}}});
        Game& game = *owned;
        game.GameResults["Main"].acts.push_back({});
        game.GameResults["Bonus"].acts.push_back({});
        testHost.log.clear();
        return game;
    }
    Game& game() { return *owned; }
    Messages& Lines() { return game().Utility().messages; }
    PrototypeUI& Ui() { return game().Platform->UI->Ext<PrototypeUI>(); }
    void EnterBonus() {
        game().Stage = game().BonusStage;
        game().BonusUtility->GetCurrentAct = game().MainUtility->GetCurrentAct;
    }
    // Moves the clock on and runs the frame's delayed events.
    void Wait(double seconds) {
        testHost.now += seconds;
        game().Event->Update();
    }

    TestHost testHost;
    TestScreen top{"Top", testHost.log}, topper{"DigitalTopper", testHost.log}, kelpad{"Kelpad", testHost.log};
    std::unique_ptr<Game> owned;
};

}  // namespace rw::test
