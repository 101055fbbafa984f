#pragma once

#include "common/Library/Spinner.h"
#include "common/Library/Stage.h"
#include "common/StageUtility.h"
#include "host/Host.h"
#include "tests/common/TestHost.h"

namespace rw::test {

// The common layer on a TestHost whose stage answers the reel and symbol queries from the host's evaluator, with the act's
// final picture read off the strips at the act's stops. Layout values are set per test in `game.LYT`.
struct SpinnerTest : GameTest {
    SpinnerTest() {
        for (GameStage* stage : {game.MainStage.get(), game.BonusStage.get()})
            if (stage) AnswerQueries(*stage);
        game.LYT.Set("SPINNER.SPEED", 1.0);
        game.LYT.Set("SPINNER.DURATION", 2.0);
    }

    static host::Evaluator& Evaluator(GameStage& stage) { return *stage.game.host.evaluator; }

    // Where no module has given the stage its host queries yet.
    static void AnswerQueries(GameStage& stage) {
        if (!stage.GetReelCount) stage.GetReelCount = [](GameStage& self) { return Evaluator(self).GetReelCount(self.name); };
        if (!stage.GetSegmentCount)
            stage.GetSegmentCount = [](GameStage& self, int reel) { return Evaluator(self).GetSegmentCount(self.name, reel); };
        if (!stage.GetStopCount)
            stage.GetStopCount = [](GameStage& self, int reel) { return Evaluator(self).GetStopCount(self.name, reel); };
        if (!stage.GetSymbolFromReel)
            stage.GetSymbolFromReel = [](GameStage& self, int reel, int position) {
                return Evaluator(self).GetSymbolFromReel(self.name, reel, position);
            };
        if (!stage.GetBasicSymbolType)
            stage.GetBasicSymbolType = [](GameStage& self, int symbol) { return Evaluator(self).GetBasicSymbolType(symbol); };
        if (!stage.GetSymbolQuantity)
            stage.GetSymbolQuantity = [](GameStage& self, int symbol) { return Evaluator(self).GetSymbolQuantity(symbol); };
        if (!stage.GetSymbolName)
            stage.GetSymbolName = [](GameStage& self, int symbol) { return Evaluator(self).GetSymbolName(self.name, symbol); };
        if (!stage.GetBonusSymbol) stage.GetBonusSymbol = [](GameStage& self) { return Evaluator(self).GetBonusSymbol(self.name); };
        if (!stage.spinsPlayed) stage.spinsPlayed = [](GameStage& self) { return Evaluator(self).SpinsPlayed(self.name); };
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
