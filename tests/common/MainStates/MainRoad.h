#pragma once

#include "common/Library/Spinner.h"
#include "common/Library/Stage.h"
#include "common/MainStates/Animate.h"
#include "common/MainStates/ReturnFromBonus.h"
#include "common/MainStates/WinCycle.h"
#include "common/Platform.h"
#include "common/StageUtility.h"
#include "tests/common/TestHost.h"

namespace rw::test {

// Reels that land a set number of frames after they start, and note what the spin state asks of them.
struct FakeReels {
    int framesToLand = 3;
    int frames = 0;
    std::vector<std::string> calls;
};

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
        game.LYT.Set("SPINNER.DURATION", 2);
        for (const char* stage : {"Main", "Bonus"}) {
            const std::string rollup = Cat("ROLLUP.", stage, ".");
            game.LYT.Set(Cat(rollup, "NUM_ROLLUP"), 3);
            game.LYT.Set(Cat(rollup, "ROLLUP_1"), 1);
            game.LYT.Set(Cat(rollup, "ROLLUP_2"), 5);
            game.LYT.Set(Cat(rollup, "TERM_OFFSET"), 0);
        }
        game.LYT.Set("ROLLUP.CELEBRATION.CAP", 50);
        game.LYT.Set("ROLLUP.CELEBRATION.SPEED", 10);
        game.LYT.Set("PRESENTATION.ROLLUP_POPUP", false);

        StageUtility& main = *game.MainUtility;
        for (int reel = 1; reel <= 5; ++reel)
            for (int segment = 1; segment <= 3; ++segment) main.VisibleSymbols.Grow(reel).Grow(segment) = (reel + segment) % 10;
        main.BuildSymbolAttr();
        main.ReelSpinner = MakeFakeReels();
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

    // A state that stays.
    template <class T>
    static Ref<T> Resting(Ref<T> state) {
        state->exec = [](State& self) { return self.DeriveNextState("invalid"); };
        return state;
    }

    Ref<Spinner> MakeFakeReels() {
        const Ref<Spinner> reels = game.Make<Spinner>();
        reels->Start = game.Make<SpinnerStartStep>();
        reels->Start->exec = [](SpinnerStartStep& self) {
            FakeReels& fake = self.game.Ext<FakeReels>();
            fake.calls.push_back("Start");
            fake.frames = 0;
        };
        reels->Update = game.Make<SpinnerUpdate>();
        reels->Update->exec = [](SpinnerUpdate& self) {
            FakeReels& fake = self.game.Ext<FakeReels>();
            return ++fake.frames >= fake.framesToLand;
        };
        reels->Slam = game.Make<SpinnerStep>();
        reels->Slam->exec = [](SpinnerStep& self) {
            FakeReels& fake = self.game.Ext<FakeReels>();
            fake.calls.push_back("Slam");
            fake.frames = fake.framesToLand;
        };
        reels->Seek = game.Make<SpinnerSeek>();
        reels->Seek->exec = [](SpinnerSeek& self, const List<int>& stops, const ReplacementMaps*) {
            FakeReels& fake = self.game.Ext<FakeReels>();
            fake.calls.push_back(Cat("Seek ", stops.size()));
            fake.frames = 0;
        };
        return reels;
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
