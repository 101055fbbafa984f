/*
 * Boots a game into a fixed starting state for reel tests: the constructor sets sizes and spin
 * timings, fills the stage utility with known symbols and subscribes to the reels' events.
 * SetStops then puts one act into the main results, and the picture callback reads its stops back
 * at each call, so that act must be in place before a picture is asked for.
 */
#pragma once

#include "common/Library/Events.h"
#include "common/Library/Reel.h"
#include "common/Library/Settings.h"
#include "common/Library/Spinner.h"
#include "common/Library/Stage.h"
#include "common/StageUtility.h"
#include "tests/archive/ArchiveGame.h"
#include "tests/archive/Flow.h"

namespace rw::test {

// A game of the older base with five reels of three 100-pixel cells, the act's picture where its strips put it, and a log
// of the reels' events.
struct ArchiveReels : testing::Test {
    ArchiveGame archive;
    TestHost& testHost = archive.testHost;
    // Boot runs as a member initializer, so archive has to stay declared above.
    Game& game = archive.Boot();
    std::vector<std::string> events;

    ArchiveReels() {
        Settings& settings = *game.Settings2;
        settings.symbolWidth = settings.symbolHeight = 100;
        settings.symbolImageWidth = settings.symbolImageHeight = 100;
        settings.CalculateSettings({3, 3, 3, 3, 3});
        game.LYT.Set("SPINNER.SPEED", 1.0);
        game.LYT.Set("SPINNER.DURATION", 2.0);
        for (const auto& [layer, depth] : {std::pair{"SymbolStatic", 10}, {"SymbolAnimation", 30}, {"OverLayDepth", 40}})
            game.LYT.Set(Cat("LAYERS.", layer), depth);
        game.MainStage->GetReelPicture = [](GameStage& self, int act, int reel, int segment) {
            const int stop = self.game.GameResults[self.name].acts[act].stops[reel];
            // Stops count from zero and strip positions from one, wrapping at the strip's end: on
            // a strip of ten, stop 9 shows positions 10, 1 and 2.
            return self.GetSymbolFromReel(reel, Modulo(stop + segment - 1, self.GetStopCount(reel)) + 1);
        };
        StageUtility& utility = game.Utility();
        utility.VisibleSymbols = {};
        utility.symbolAttr.emplace();
        for (int reel = 1; reel <= 5; ++reel) {
            utility.VisibleSymbols.push_back({2, 3, 4});
            utility.VisibleSymbols.Above.push_back({1});
            utility.VisibleSymbols.Below.push_back({5});
            List<SymbolCell>& cells = utility.symbolAttr->push_back({});
            // Rows 1 to 3 take names 2 to 4, matching the numbers in VisibleSymbols.
            for (int row = 1; row <= 3; ++row) cells.push_back({}).name = testHost.symbolNames[1 + row];
        }
        game.SymbolDrawObject = game.MainStage;
        game.Reel->Configure();
        for (const char* name :
             {"ReelSpinnerBuckUp", "ReelSpinnerBuckDown", "ReelSpinnerAdvance", "ReelSpinnerBounceDown", "ReelSpinnerBounceUp",
              "ReelSpinnerDone", "ReelSpinnerStart", "AnticipationTriggered", "AnticipationCancelled", "Spinner:PullNewSymbol"})
            game.Event->Register(name, Callback::Capturing([this](Game&, const EventArgs& event) {
                                     // An event whose p1 is 3 is logged as its name, a space and
                                     // 3.
                                     events.push_back(event.p1.IsAbsent() ? std::string(event.name) : Cat(event.name, " ", event.p1.Int()));
                                 }));
        testHost.log.clear();
        testHost.printed.clear();
    }

    // One act with these stops in the main stage's results.
    Act& SetStops(List<int> stops) {
        host::StageResult& result = game.GameResults["Main"];
        // Replaces all earlier acts, so a reference returned by a previous call no longer holds.
        result.acts = {Act()};
        result.acts[1].stops = std::move(stops);
        game.MainUtility->CurrentAct = 1;
        return result.acts[1];
    }

    // The lines of the host's log that begin with this text.
    std::vector<std::string> Logged(std::string_view prefix) const { return testHost.log.Starting(prefix); }
};

}  // namespace rw::test
