#pragma once

#include "common/Library/Spinner.h"
#include "common/Library/Stage.h"
#include "common/MainStates/Animate.h"
#include "common/MainStates/ReturnFromBonus.h"
#include "common/MainStates/WinCycle.h"
#include "common/Platform.h"
#include "common/StageUtility.h"
#include "tests/common/MainStates/FakeReels.h"
#include "tests/common/TestHost.h"

namespace rw::test {

// The common layer on the 5x3 test host, with the states that the main road leads into, resting reels showing
// symbol (reel + segment) modulo 10, and fake reels.
struct MainRoadTest : GameTest {
    MainRoadTest() {
        for (const char* name : {"bell", "preShow", "paytable"}) game.MainStates.Add(Resting(game.Make<State>(name)));
        game.MainStates.winCycle = Resting(game.Make<WinCycle>("winCycle"));
        game.MainStates.animate = Resting(game.Make<Animate>("animate"));
        game.MainStates.returnFromBonus = Resting(game.Make<ReturnFromBonus>("returnFromBonus"));
        game.LYT.Set("LAYERS.Banners", 70);
        game.LYT.Set("LAYERS.SymbolStatic", 20);
        SetRoadTimings(game);

        StageUtility& main = *game.MainUtility;
        for (int reel = 1; reel <= 5; ++reel)
            for (int segment = 1; segment <= 3; ++segment) main.VisibleSymbols.Grow(reel).Grow(segment) = (reel + segment) % 10;
        main.BuildSymbolAttr();
        main.ReelSpinner = MakeFakeReels(game);
        // The main road alone: the development platform's per-frame input, meters and drawing, and its low-credit
        // callback, stand aside.
        Platform& platform = *game.Platform;
        platform.Input->Update = [](PlatformInput&) {};
        platform.Input->SpinPressed = [](PlatformInput&) { return false; };
        platform.UI->Update = [](PlatformUI&) {};
        platform.UI->Render = [](PlatformUI&, std::optional<int>) {};
        game.NotEnoughCash.Clear();
        testHost.log.clear();
    }

    FakeReels& Reels() { return game.Ext<FakeReels>(); }

    // The host's answer to the spin request: one act per entry.
    List<Act>& Result(List<Act> acts, std::string_view stage = "Main") {
        host::StageResult& result = game.GameResults[std::string(stage)];
        result.acts = std::move(acts);
        result.win = 0;
        for (const Act& act : result.acts) result.win += act.win;
        return result.acts;
    }
    static Award LineAward(Money win, List<int> paylines, int type = 3) {
        Award award;
        award.win = win;
        award.type = type;
        award.paylines = std::move(paylines);
        award.involved = {{0, 1}, {1, 1}, {2, 1}};
        return award;
    }
    static Award ScatterAward(Money win, int type) {
        Award award;
        award.win = win;
        award.type = type;
        award.involved = {{0, 0}, {2, 2}};
        return award;
    }
    static Act ActOf(Money win, List<Award> awards) {
        Act act;
        act.win = win;
        act.stops = {0, 1, 2, 3, 4};
        act.awards = std::move(awards);
        return act;
    }

    // One frame of the current main state; the name of the state it leads to.
    std::string Frame() {
        host::Frame(game);
        return game.CurrentMainState ? game.CurrentMainState->Name : "";
    }
    void Enter(std::string_view state) { game.CurrentMainState = game.MainStates.Find(state); }
    std::string Money(const rw::Money& amount) { return game.MONETARY_FORMAT(amount); }
};

}  // namespace rw::test
