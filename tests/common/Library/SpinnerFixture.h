#pragma once

#include "common/Library/Spinner.h"
#include "common/Library/Stage.h"
#include "common/StageUtility.h"
#include "tests/common/TestHost.h"

namespace rw::test {

// The common layer on a TestHost whose stages show the act's final picture as its strips hold it at the act's stops.
// Layout values are set per test in `game.LYT`.
struct SpinnerTest : GameTest {
    SpinnerTest() {
        for (GameStage* stage : {game.MainStage.get(), game.BonusStage.get()}) ShowFinalPicture(*stage);
        game.LYT.Set("SPINNER.SPEED", 1.0);
        game.LYT.Set("SPINNER.DURATION", 2.0);
    }

    static void ShowFinalPicture(GameStage& stage) {
        stage.GetReelPicture = [](GameStage& self, int act, int reel, int segment) {
            const int stop = self.game.GameResults[self.name].acts[act].stops[reel];
            return self.GetSymbolFromReel(reel, Modulo(stop + segment - 1, self.GetStopCount(reel)) + 1);
        };
    }

    // The window of a stage as the host fills it: the strip symbols from these stops, and one symbol above and below.
    void ShowStops(const List<int>& stops, std::string_view stageName = "Main") {
        GameStage& stage = stageName == "Bonus" ? *game.BonusStage : *game.MainStage;
        VisibleSymbolGrid& visible = game.Utility(stageName).VisibleSymbols;
        visible = {};
        for (int reel = 1; reel <= stops.size(); ++reel) {
            const auto at = [&](int segment) {
                return stage.GetSymbolFromReel(reel, Modulo(stops[reel] + segment - 1, stage.GetStopCount(reel)) + 1);
            };
            List<int>& column = visible.push_back({});
            for (int segment = 1; segment <= stage.GetSegmentCount(reel); ++segment) column.push_back(at(segment));
            visible.Above.push_back({at(0)});
            visible.Below.push_back({at(stage.GetSegmentCount(reel) + 1)});
        }
    }

    // One act with these stops in the stage's results.
    Act& SetStops(List<int> stops, std::string_view stage = "Main") {
        host::StageResult& result = game.GameResults[std::string(stage)];
        result.acts = {Act()};
        result.acts[1].stops = std::move(stops);
        return result.acts[1];
    }
};

}  // namespace rw::test
