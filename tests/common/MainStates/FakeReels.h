#pragma once

#include <string>
#include <vector>

#include "common/Game.h"
#include "common/Library/Spinner.h"
#include "common/Library/State.h"
#include "core/Text.h"

// What the roads of the spin state stand on in the tests of both generations: reels that land a set number of frames after
// they start, the roll-up tiers the win's booking reads, and states that stay.
namespace rw::test {

// What the fake reels were asked, and when they land: `game.Ext<FakeReels>()`.
struct FakeReels {
    int framesToLand = 3;
    int frames = 0;
    std::vector<std::string> calls;
};

inline Ref<Spinner> MakeFakeReels(Game& game) {
    const Ref<Spinner> reels = game.Make<Spinner>();
    reels->Start = game.Make<SpinnerStartStep>();
    reels->Start->exec = [](SpinnerStartStep& self, const Grid<bool>* pops) {
        FakeReels& fake = self.game.Ext<FakeReels>();
        fake.calls.push_back(pops ? "Start pops" : "Start");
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

// A spin of two seconds and three roll-up tiers in each stage, a capped celebration and no roll-up pop-up.
inline void SetRoadTimings(Game& game) {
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
}

// A state that stays.
template <class T>
Ref<T> Resting(Ref<T> state) {
    state->exec = [](State& self) { return self.DeriveNextState("invalid"); };
    return state;
}

}  // namespace rw::test
