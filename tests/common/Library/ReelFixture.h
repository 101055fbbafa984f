/*
 * Gives reel tests a fixed layout of five reels by three rows and turns drawing and events into
 * text to compare. The constructor sets sizes, motion, layers and symbols, then wraps the stage's
 * sprite and movie calls so that they print. A test makes a reel with Record, draws it or moves it
 * with Step, and reads the outcome from Printed or events. Step and StepUntilDone share the stage
 * timer and the three symbol columns, so successive steps continue from one another.
 */
#pragma once

#include "common/Library/Events.h"
#include "common/Library/Reel.h"
#include "common/Library/Settings.h"
#include "common/StageUtility.h"
#include "tests/common/TestHost.h"

namespace rw::test {

// A booted game with reels of 100-pixel cells, the standard motion, and a log of the spinner's events.
struct ReelTest : GameTest {
    ReelTest() {
        Settings& settings = *game.Settings2;
        // The sizes go in before CalculateSettings and Configure, so that both work with them.
        // With cells of 100, the rows' tops lie at 0, 100 and 200.
        settings.symbolWidth = settings.symbolHeight = 100;
        settings.symbolImageWidth = settings.symbolImageHeight = 100;
        settings.CalculateSettings({3, 3, 3, 3, 3});
        game.Reel->Configure();
        if (!game.SpinnerConfig) game.SpinnerConfig = game.Make<SpinnerConfig>();
        game.SpinnerConfig->states = StandardMotion();
        if (!game.AnticipationHandler) game.AnticipationHandler = game.Make<AnticipationHandler>();
        game.LYT.Set("SPINNER.SPEED", 1.0);
        for (const auto& [layer, depth] :
             {std::pair{"SymbolStatic", 10}, {"OversizedStatic", 20}, {"SymbolAnimation", 30}, {"ReelTexture", 5}, {"OverLayDepth", 40}})
            game.LYT.Set(Cat("LAYERS.", layer), depth);
        StageUtility& utility = game.Utility();
        utility.VisibleSymbols.clear();
        for (int reel = 1; reel <= 5; ++reel) utility.VisibleSymbols.push_back({2, 3, 4});
        utility.symbolAttr.emplace();
        for (int reel = 1; reel <= 5; ++reel) {
            List<SymbolCell>& cells = utility.symbolAttr->push_back({});
            // Row 1 takes name 2 and row 3 name 4, the same numbers that VisibleSymbols holds for
            // those rows.
            for (int row = 1; row <= 3; ++row) cells.push_back({}).name = testHost.symbolNames[1 + row];
        }
        // Sprites and movies print where they go, how they are cut and how large they are.
        game.MainStage->DrawSprite.Wrap([](Previous<&Surface::DrawSprite>, Surface& self, std::string_view name, double x, double y,
                                           int layer, const Tint& color, const Rect* source, double scaleX, double scaleY,
                                           const SpriteOptions& options) {
            // The sprite call ends here, as the previous body is not called. Tint, cut and render
            // key are printed only when given, so an uncut sprite has no brackets: "sprite M1 0
            // 100 10 1 1" against "sprite M3 0 0 10 [0 90 100 100] 1 1".
            self.game.Print("sprite {} {} {} {}{}{} {} {}{}", name, x, y, layer, color ? fmt::format(" alpha {}", color->alpha) : "",
                            source ? fmt::format(" [{} {} {} {}]", source->left, source->top, source->right, source->bottom) : "", scaleX,
                            scaleY, options.renderKey.empty() ? "" : Cat(" ", options.renderKey));
        });
        game.MainStage->DrawMovie.Wrap([](Previous<&Surface::DrawMovie> previous, Surface& self, std::string_view name, double x, double y,
                                          int layer, double scaleX, double scaleY, const Tint& color, const Rect* source,
                                          const MovieOptions& options) {
            self.game.Print("movie {} {} {} {}{} {} {}", name, x, y, layer,
                            source ? fmt::format(" [{} {} {} {}]", source->left, source->top, source->right, source->bottom) : "", scaleX,
                            scaleY);
            // Unlike sprites, movies still go on to the previous body, and the caller gets its
            // result.
            return previous(self, name, x, y, layer, scaleX, scaleY, color, source, options);
        });
        game.SymbolDrawObject = game.MainStage;
        // Drops whatever the setup printed, so that a test sees its own lines only.
        testHost.printed.clear();
        for (const char* name : {"ReelSpinnerBuckDown", "ReelSpinnerAdvance", "ReelSpinnerBounceDown", "ReelSpinnerBounceUp",
                                 "ReelSpinnerDone", "Spinner:PullNewSymbol"})
            game.Event->Register(name, Callback::Capturing([this](Game&, const EventArgs& event) {
                                     // An event without a first argument is logged by name alone;
                                     // otherwise the number follows, as in "ReelSpinnerDone 2".
                                     events.push_back(event.p1.IsAbsent() ? std::string(event.name) : Cat(event.name, " ", event.p1.Int()));
                                 }));
    }

    // A reel of `currentAdvanceCount` advances whose strip holds 100 + its position.
    SpinRecord& Record(int currentAdvanceCount = 30, std::string_view state = "BuckUp", int reel = 1) {
        const Ref<SpinRecord> record = game.Make<SpinRecord>();
        record->reelIndex = reel;
        record->segCount = 3;
        record->currentAdvanceCount = currentAdvanceCount;
        record->state = state;
        // Thirty advances give 101 to 130, so a value on the strip tells its position.
        for (int i = 1; i <= currentAdvanceCount; ++i) record->advanceReelStrip.push_back(100 + i);
        // The spinner state keeps the record alive for the returned reference. Another call for
        // the same reel fills the slot anew, so the earlier reference should not be used after it.
        game.SpinnerState.Grow(reel) = record;
        return *record;
    }

    // Steps the reel one frame of `seconds` on the stage timer.
    bool Step(SpinRecord& record, double seconds = 1.0 / 60) {
        // The timer moves first, so that Spin sees the time at the end of the frame.
        game.Utility().timer += seconds;
        return game.Reel->Spin(record, visible, above, below, game.AnticipationHandler.get());
    }

    // Returns the frames taken, 0 for a reel already done. The limit keeps a reel that never
    // reaches Done from hanging the test; it then returns 10000.
    int StepUntilDone(SpinRecord& record) {
        int frames = 0;
        while (record.state != "Done" && frames < 10000) Step(record), ++frames;
        return frames;
    }

    // What was printed, from the lines that begin with this text.
    std::vector<std::string> Printed(std::string_view prefix) const {
        // The lines are copied, so the result survives clearing testHost.printed. The match is on
        // plain text: "sprite M1" also finds "sprite M1_Glow".
        std::vector<std::string> found;
        for (const std::string& line : testHost.printed)
            if (line.starts_with(prefix)) found.push_back(line);
        return found;
    }

    Column above{1}, visible{2, 3, 4}, below{5};
    std::vector<std::string> events;
};

}  // namespace rw::test
