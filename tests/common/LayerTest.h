#pragma once

#include "common/Library/Stage.h"
#include "common/Library/State.h"
#include "common/TransitionState.h"
#include "tests/common/TestHost.h"

namespace rw::test {

// A game of the common layer and the layers after it, booted once the host is set up.
struct LayerGame {
    TestHost testHost;
    std::unique_ptr<Game> owned;

    // A test program links its own folder's layer and those that the folder's file `needs` names, one to a line.
    Game& Boot(std::vector<Layer> layers, std::string settings = "16X10_3X5_SETTINGS", std::string bonusSettings = {}) {
        layers.insert(layers.begin(), Layer{"common"});
        try {
            owned = host::LoadGame(
                testHost.host,
                {.layers = std::move(layers), .settingsModule = std::move(settings), .bonusSettingsModule = std::move(bonusSettings)});
        } catch (const Error& error) {
            if (!std::string_view(error.what()).starts_with("no layer ")) throw;
            throw Error(Cat(error.what(),
                            "; a test folder names the further layers that its tests boot in its file `needs`, one "
                            "folder to a line (tests/features/SUPERSELECT/needs names families/QIM124)"));
        }
        testHost.log.clear();
        return *owned;
    }

    // Enters the main stage's transition into the bonus after an act that awards the spins. The host of these tests swaps
    // no stage, so the state that the transition leads to stands in the main table, and stays.
    void StartIntro(int spins) {
        Game& game = *owned;
        game.GameResults["Main"].acts.push_back({.nextStageKey = "Bonus", .nextStageSpins = spins});
        const Ref<State> rollup = game.Make<State>("freeSpinMeterRollup");
        rollup->exec = [](State& self) { return Ref<State>(self); };
        game.MainStates.Add(rollup);
        game.CurrentMainState = game.TransitionStates.Find("TransitionIntro");
    }

    // What the shared assets' texts of a transition show at each of these seconds: "<font> <alpha>" of the last text drawn,
    // "none" where none is. The font must be among the shared assets.
    std::vector<std::string> TextAlphas(std::string_view transition, std::initializer_list<double> times) {
        Game& game = *owned;
        game.Slot->DrawString.Wrap([](Previous<&Surface::DrawString>, Surface& self, std::string_view font, std::string_view, double,
                                      double, int, Align, const Tint& color, std::optional<double>, std::optional<double>,
                                      const StringOptions&) { self.game.Print("{} {:.2f}", font, color ? color->alpha : 1.0); });
        TransitionState& state = *game.TransitionStates.Slot<TransitionState>(transition);
        std::vector<std::string> alphas;
        for (const double t : times) {
            testHost.printed.clear();
            for (const Owned<Component>& component : state.Components) component->Present(t, 1);
            alphas.push_back(testHost.printed.empty() ? "none" : testHost.printed.back());
        }
        return alphas;
    }

    // Runs frames of the current state, a tenth of a second apart, until the clock reads the given time.
    void RunUntil(double seconds) {
        while (testHost.now + 0.05 < seconds) {
            testHost.now += 0.1;
            host::Frame(*owned);
        }
    }
};

struct LayerTest : testing::Test, LayerGame {};

}  // namespace rw::test
