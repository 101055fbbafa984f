#include "tests/common/Library/SpinnerFixture.h"

namespace rw::test {
namespace {

// Anticipation counting on a 5x3 picture of blanks (symbol 9), the bonus symbol being 1.
struct IntelliSymbolsTest : SpinnerTest {
    IntelliSymbolsTest() {
        record.threshold = 2;
        record.symbol = 1;
        record.ReelPicture = Grid<int>::Filled(5, List<int>::Filled(3, 9));
        testHost.scene["SPINNER.ANTICIPATION.SYMBOL/TYPE"] = "SYMBOL";
    }

    void Digits(std::string_view digits) {
        record.symbolByReel.clear();
        for (const char digit : digits) record.symbolByReel.push_back(std::string(1, digit));
    }
    // The reels whose flag is set, as digits.
    static std::string Set(const List<bool>& flags) {
        std::string set;
        for (int reel = 1; reel <= flags.size(); ++reel)
            if (flags[reel]) set += char('0' + reel);
        return set;
    }
    void Process() {
        record.antiTrigger = List<bool>::Filled(5);
        record.smartSound = List<bool>::Filled(5);
        game.IntelliSymbols->ProcessBySymbol(record);
    }

    AnticipationHandler record{game};
};

TEST_F(IntelliSymbolsTest, AReelAnticipatesOnceTheThresholdIsReachedAndCanStillBeBettered) {
    struct Case {
        std::string_view digits;
        List<int> bonusReels;
        std::string antiTrigger, smartSound;
    };
    for (const Case& c : {
             Case{"11111", {1, 2}, "234", "12"},
             Case{"11111", {1, 4}, "4", "14"},
             // After reel 3 the last two reels can bring one more of the two needed.
             Case{"01110", {2, 4}, "", "2"},
             // Reel 3 cannot show the symbol, so it is passed over: reel 4 is next.
             Case{"11011", {1, 2}, "34", "12"},
             Case{"11111", {}, "", ""},
         }) {
        record.ReelPicture = Grid<int>::Filled(5, List<int>::Filled(3, 9));
        for (const int reel : c.bonusReels) record.ReelPicture[reel][2] = 1;
        Digits(c.digits);
        Process();
        EXPECT_EQ(Set(record.antiTrigger), c.antiTrigger) << c.digits;
        EXPECT_EQ(Set(record.smartSound), c.smartSound) << c.digits;
    }
}

TEST_F(IntelliSymbolsTest, TheCountIsBySymbolByQuantityOrByReel) {
    // Two bonus symbols on reel 1, one on reel 3.
    Digits("11111");
    record.ReelPicture[1][1] = record.ReelPicture[1][3] = record.ReelPicture[3][2] = 1;
    struct Case {
        std::string_view type;
        std::string antiTrigger, smartSound;
    };
    for (const Case& c : {
             Case{"SYMBOL", "1234", "13"},
             // The reel counts once: the threshold comes with reel 3.
             Case{"REEL", "34", "13"},
             // Any other counting mode counts nothing, "Bonus" among them: the symbols sound only while the threshold, never
             // approached, can still be reached by the reels to come, which reel 3 can no longer say.
             Case{"Bonus", "", "1"},
             Case{"symbol", "", "1"},
             Case{"SCATTER", "", "1"},
             Case{"", "", "1"},
         }) {
        SCOPED_TRACE(c.type);
        testHost.scene["SPINNER.ANTICIPATION.SYMBOL/TYPE"] = std::string(c.type);
        Process();
        EXPECT_EQ(Set(record.antiTrigger), c.antiTrigger);
        EXPECT_EQ(Set(record.smartSound), c.smartSound);
    }
    // With nothing counted, a threshold of 0 is still reached.
    record.threshold = 0;
    Process();
    EXPECT_EQ(Set(record.antiTrigger), "1234");

    // A symbol of the bonus type that counts double, and the progressive symbol, which counts for nothing.
    game.MainStage->GetSymbolQuantity = [](GameStage&, int symbol) { return symbol == 1 ? 2 : 1; };
    const int progressive = -99;
    EXPECT_EQ(game.IntelliSymbols->NumOfSymOnReel({1, 9, progressive, 1}, 1), 4);
}

TEST_F(IntelliSymbolsTest, TheThresholdOffsetAsksForMoreReelsStillToCome) {
    Digits("11111");
    record.ReelPicture[1][1] = record.ReelPicture[2][1] = 1;
    game.LYT.Set("SPINNER.ANTICIPATION.SYMBOL.THRESHOLD_OFFSET", 3);
    Process();
    // After reel 2 the three reels left can bring 3 against the 2 - 2 + 3 needed; after reel 3, only 2.
    EXPECT_EQ(Set(record.antiTrigger), "2");
    EXPECT_EQ(Set(record.smartSound), "12");
}

TEST_F(IntelliSymbolsTest, StacksAnticipateAlongRunsOfFullReelsFromTheFirst) {
    record.threshold = 1;
    record.symbol = List<int>{4, 5};
    const auto fill = [&](int reel, int symbol) { record.ReelPicture[reel] = List<int>::Filled(3, symbol); };
    const auto process = [&] {
        record.antiTrigger = List<bool>::Filled(5);
        game.IntelliSymbols->ProcessByStack(record);
        return Set(record.antiTrigger);
    };
    fill(1, 5), fill(2, 5);
    EXPECT_EQ(process(), "2");
    fill(3, 5);
    EXPECT_EQ(process(), "23");
    // A gap ends the run.
    fill(3, 9), fill(4, 5);
    EXPECT_EQ(process(), "2");
    // Only a listed symbol that fills reel 1 makes a stack.
    fill(1, 4);
    EXPECT_EQ(process(), "");
    fill(1, 7), fill(2, 7);
    EXPECT_EQ(process(), "");
}

}  // namespace
}  // namespace rw::test
