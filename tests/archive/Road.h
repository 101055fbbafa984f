#pragma once

#include <deque>

#include "common/Game.h"
#include "common/Library/Spinner.h"
#include "common/Library/Stage.h"
#include "common/Library/State.h"
#include "common/MainStates/Animate.h"
#include "common/MainStates/ReturnFromBonus.h"
#include "common/MainStates/WinCycle.h"
#include "common/Platform.h"
#include "common/StageUtility.h"
#include "tests/archive/ArchiveGame.h"
#include "tests/archive/Flow.h"
#include "tests/common/MainStates/FakeReels.h"

namespace rw::test {

// The host's answers to the next spin requests, one result each, which DoGame puts in place.
struct RoadAnswers {
    std::deque<host::StageResult> queued;
};

// A game of the older base on the test host, on the road of one spin: fake reels, answers queued for the host, resting
// states where the presentation states are still to come, and the platform's interface out of the way; on the development
// platform its input stays.
struct ArchiveRoad {
    ArchiveGame archive;
    Game& game;
    TestHost& testHost = archive.testHost;

    explicit ArchiveRoad(std::vector<Layer> layers = {}, bool onPrototype = false)
        : game(archive.Boot(std::move(layers), true, onPrototype)) {
        for (const char* name : {"bell", "preShow", "lowCredits", "explode"})
            if (!game.MainStates.Find(name)) game.MainStates.Add(Resting(game.Make<State>(name)));
        if (!game.MainStates.winCycle) game.MainStates.winCycle = Resting(game.Make<WinCycle>("winCycle"));
        if (!game.MainStates.returnFromBonus) game.MainStates.returnFromBonus = Resting(game.Make<ReturnFromBonus>("returnFromBonus"));
        if (!game.MainStates.animate) game.MainStates.animate = Resting(game.Make<Animate>("animate"));
        SetRoadTimings(game);
        for (const Ref<StageUtility>& utility : {game.MainUtility, game.BonusUtility}) {
            if (!utility) continue;
            for (int reel = 1; reel <= 5; ++reel)
                for (int segment = 1; segment <= 3; ++segment) utility->VisibleSymbols.Grow(reel).Grow(segment) = (reel + segment) % 10;
            utility->BuildSymbolAttr();
            utility->ReelSpinner = MakeFakeReels(game);
        }
        Platform& platform = *game.Platform;
        if (platform.Input && !onPrototype) {
            platform.Input->Update = [](PlatformInput&) {};
            platform.Input->SpinPressed = [](PlatformInput&) { return false; };
        }
        if (platform.UI) {
            platform.UI->Update = [](PlatformUI&) {};
            platform.UI->Render = [](PlatformUI&, std::optional<int>) {};
        }
        for (GameStage* stage : {game.MainStage.get(), game.BonusStage.get()})
            if (stage) stage->DoGame.Wrap(AnswerAtOnce);
        testHost.log.clear();
        testHost.printed.clear();
    }

    static bool AnswerAtOnce(Previous<&GameStage::DoGame> previous, GameStage& stage) {
        const bool played = previous(stage);
        Game& game = stage.game;
        std::deque<host::StageResult>& queued = game.Ext<RoadAnswers>().queued;
        if (!queued.empty()) {
            game.GameResults[std::string(game.StageName())] = std::move(queued.front());
            queued.pop_front();
        }
        return played;
    }

    FakeReels& Reels() { return game.Ext<FakeReels>(); }

    static host::Act ActOf(Money win, List<host::Award> awards = {}) {
        host::Act act;
        act.win = win;
        act.stops = {0, 1, 2, 3, 4};
        act.awards = std::move(awards);
        return act;
    }
    static host::Award AwardOf(Money win, List<int> paylines, int type = 3, List<host::Cell> cells = {{0, 1}, {1, 1}, {2, 1}}) {
        host::Award award;
        award.win = win;
        award.type = type;
        award.paylines = std::move(paylines);
        award.involved = std::move(cells);
        return award;
    }
    static host::StageResult ResultOf(List<host::Act> acts) {
        host::StageResult result;
        for (const host::Act& act : acts) result.win += act.win;
        result.acts = std::move(acts);
        return result;
    }
    // The answer to the next request.
    void Answer(List<host::Act> acts) { game.Ext<RoadAnswers>().queued.push_back(ResultOf(std::move(acts))); }
    // The result in place now, as if the host had answered.
    List<host::Act>& Result(List<host::Act> acts, std::string_view stage = "Main") {
        return (game.GameResults[std::string(stage)] = ResultOf(std::move(acts))).acts;
    }

    // One frame a tenth of a second on, of the current state of the current stage; the name of the state it leads to.
    std::string Frame(double step = 0.1) {
        testHost.now += step;
        host::Frame(game);
        const Ref<State>& current = game.InBonus() ? game.CurrentBonusState : game.CurrentMainState;
        return current ? current->Name : "";
    }
    // Frames until the state is another or the count runs out; the name of the state then.
    std::string FramesWhile(std::string_view state, int most = 100) {
        std::string now(state);
        for (int frame = 0; frame < most && now == state; ++frame) now = Frame();
        return now;
    }
    // The state becomes current, and starts on the next frame: a frame of idle comes between where the state ran last.
    void Enter(std::string_view state) {
        Ref<State>& current = game.InBonus() ? game.CurrentBonusState : game.CurrentMainState;
        const Ref<State>& last = game.SlotState->lastState;
        if (last && last->Name == state && state != "idle") {
            current = game.States().Find("idle");
            Frame(0);
        }
        current = game.States().Find(state);
    }
    std::vector<std::string> Logged(std::string_view prefix) const { return testHost.log.Starting(prefix); }
};

}  // namespace rw::test
