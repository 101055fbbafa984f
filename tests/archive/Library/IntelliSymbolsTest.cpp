// The older intelligent symbols: the three rules of the base, and the reel pattern that they read as digits.
#include <gmock/gmock.h>

#include "common/Library/AnticipationRun.h"
#include "core/Error.h"
#include "tests/archive/ArchiveGame.h"

namespace rw::test {
namespace {

// A picture of blanks (symbol 9) with the bonus symbol 1 on the reels given, one cell per reel unless said.
struct ArchivedIntelliSymbols : testing::Test {
    ArchiveGame archive;
    Game& game = archive.Boot();
    TestHost& testHost = archive.testHost;
    AnticipationHandler record{game};

    ArchivedIntelliSymbols() {
        record.symbol = 1;
        testHost.scene["SPINNER.ANTICIPATION.SYMBOL/TYPE"] = "SYMBOL";
    }
    void Picture(std::string_view digits, int rows, const List<int>& bonusReels) {
        record.symbolByReel.clear();
        for (const char digit : digits) record.symbolByReel.push_back(std::string(1, digit));
        record.ReelPicture = Grid<int>::Filled(digits.size(), List<int>::Filled(rows, 9));
        for (const int reel : bonusReels) record.ReelPicture[reel][1] = 1;
        record.antiTrigger = List<bool>::Filled(digits.size());
        record.smartSound = List<bool>::Filled(digits.size());
    }
    static std::vector<int> Set(const List<bool>& flags) {
        std::vector<int> set;
        for (int reel = 1; reel <= flags.size(); ++reel)
            if (flags[reel]) set.push_back(reel);
        return set;
    }
};

TEST_F(ArchivedIntelliSymbols, TheBaseCountsBySymbolAndByIndependentReel) {
    using testing::ElementsAre;
    record.threshold = 2;
    Picture("11110", 3, {2, 3});
    game.IntelliSymbols->ProcessBySymbol(record);
    EXPECT_THAT(Set(record.smartSound), ElementsAre(2, 3));
    EXPECT_THAT(Set(record.antiTrigger), ElementsAre(3)) << "after reel 4 the bonus is out of reach: reel 5 cannot carry it";

    // Fifteen one-cell reels: the cell itself counts towards what is still possible, and no offset applies.
    record.threshold = 3;
    Picture("111111111111111", 1, {2, 14});
    game.IntelliSymbols->Ext<IndependentIntelliSymbols>().ProcessByIndependentSymbol(record);
    EXPECT_THAT(Set(record.smartSound), ElementsAre(2, 14));
    EXPECT_THAT(Set(record.antiTrigger), ElementsAre());
}

TEST_F(ArchivedIntelliSymbols, APatternOfOtherThanDigitsIsRefusedByName) {
    record.threshold = 2;
    for (const std::string_view digits : {"11x11", "1 111"}) {
        Picture(digits, 3, {1, 2});
        try {
            game.IntelliSymbols->ProcessBySymbol(record);
            ADD_FAILURE() << digits << " was read as a pattern";
        } catch (const Error& error) {
            EXPECT_THAT(error.what(), testing::HasSubstr("SYMBOL_BY_REEL")) << digits;
        }
        EXPECT_THROW(game.IntelliSymbols->Ext<IndependentIntelliSymbols>().ProcessByIndependentSymbol(record), Error) << digits;
    }
    // The rule by stack reads no pattern.
    Picture("1x111", 3, {});
    record.symbol = List<int>{8, 9};
    game.IntelliSymbols->ProcessByStack(record);
    EXPECT_THAT(Set(record.antiTrigger), testing::ElementsAre(3, 4, 5)) << "reels of blanks stack from reel 1 on";
}

}  // namespace
}  // namespace rw::test
