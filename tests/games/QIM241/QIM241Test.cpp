// The game QIM241 on the development host: the banner a celebrated win holds, and reel 1's strip through a long
// anticipation.
#include <gmock/gmock.h>

#include "common/Game.h"
#include "common/Library/AdvanceStrip.h"
#include "common/Library/Banners.h"
#include "common/Library/Spinner.h"
#include "common/StageUtility.h"
#include "families/QIM208/QIM208.h"
#include "tests/features/TUMBLING/Play.h"

namespace rw::test {
namespace {

struct QIM241 : Play {
    explicit QIM241(const std::string& extra = {}) : Play(PackConfig("game-QIM241", extra)) {
        for (int frame = 0; frame < 5; ++frame) session.Step();
    }
    // Runs the gaffe's spin until reel 1 is anticipated; false if it never is.
    bool UntilAnticipated(std::string_view gaffe) {
        Start(gaffe);
        for (int frame = 0; frame < 2000; ++frame) {
            if (!QIM208::RowsOf(game()).speedControllers.empty()) return true;
            session.Step();
        }
        return false;
    }
    const Banner& ShownBanner() {
        BannerManager& banners = *game().BannerManager;
        return banners.Current()[banners.currentBanner];
    }
};

// A celebrated progressive win holds the jackpot banner, any other celebrated win the big-win banner, and a win that is not
// celebrated goes to neither.
TEST(QIM241WinCycle, ACelebratedWinHoldsTheBannerOfItsHighestSymbol) {
    struct Case {
        std::string_view gaffe;
        std::optional<std::string_view> banner;
    };
    for (const Case& each : {Case{"progressive", "JPAwardedBanner"}, Case{"big-dollar-row", "BigWinBanner"}, Case{"dollar-row", {}}}) {
        QIM241 play;
        ASSERT_TRUE(play.Enter(each.gaffe, "Main:winCycle")) << each.gaffe;
        if (each.banner) {
            EXPECT_EQ(play.ShownBanner().tag, *each.banner) << each.gaffe;
        } else {
            EXPECT_THAT(play.ShownBanner().tag, testing::Not(testing::AnyOf("JPAwardedBanner", "BigWinBanner")));
        }
        EXPECT_EQ(play.game().BannerManager->frozen, each.banner.has_value()) << each.gaffe;
        EXPECT_FALSE(play.game().LYT.IsSet("WINCYCLE.ZOOM.ZOOM")) << each.gaffe;
        EXPECT_TRUE(play.game().MainStates.winCycle->ContinuousAnimation) << each.gaffe;
    }
}

// The game's start follows the family's and starts the jackpot loop once more for a progressive win, in the same frame; a
// win without the progressive symbol starts none.
TEST(QIM241WinCycle, TheStartPlaysTheJackpotLoopAgainAfterTheFamilys) {
    QIM241 play;
    ASSERT_TRUE(play.Enter("progressive", "Main:winCycle"));
    const std::vector<std::string> loops = play.Lines({"PlaySound", "JP1Loop"});
    ASSERT_EQ(loops.size(), 2u);
    EXPECT_EQ(loops[0].substr(0, loops[0].find(' ')), loops[1].substr(0, loops[1].find(' ')));

    QIM241 plain;
    ASSERT_TRUE(plain.Enter("big-dollar-row", "Main:winCycle"));
    EXPECT_TRUE(plain.Lines({"PlaySound", "JP1Loop"}).empty());
}

// Run on past its prepared strip, reel 1 pulls blanks where the family's strip has its dollar and progressive symbols, its
// last window's worth of entries keep the real strip, and it still lands on the act's stops.
TEST(QIM241Spinner, ALongerAnticipationPullsBlanksUntilTheLastWindow) {
    QIM241 play;
    ASSERT_TRUE(play.UntilAnticipated("dollar-row"));
    Game& game = play.game();
    StandardSpinner& spinner = *game.StandardSpinner;
    // The anticipation has run reel 1 past the strip that its start prepared, and the game's strip has taken its place.
    const SpinRecord& first = *game.SpinnerState[1];
    ASSERT_EQ(first.advanceReelStrip.size(), first.currentAdvanceCount);
    EXPECT_EQ(first.advanceReelStrip, spinner.Ext<QIM208::RowSpinner>().AnticipationStrip(first));
    SpinRecord record = first;
    const int window = game.Settings2->reel[1].size();
    const auto real = [&](int entry) { return spinner.start().GetSymbolFromReel(1, AdvanceStripPosition(spinner.start(), record, entry)); };
    record.currentAdvanceCount = 40;
    const int n = record.currentAdvanceCount;
    // A landing stop whose first kept entry is neither the blank nor the symbol after it, so that the window's edge shows.
    const int stops = game.Stage->GetStopCount(1);
    for (int stop = 0; stop < stops; ++stop)
        if (record.targetStop = stop; real(n - window) != 12 && real(n - window) != 13) break;
    ASSERT_NE(real(n - window), 12);
    ASSERT_NE(real(n - window), 13);
    const List<int> strip = spinner.Ext<QIM208::RowSpinner>().AnticipationStrip(record);
    ASSERT_EQ(strip.size(), n);
    bool leadSymbolsPassed = false;
    for (int entry = 1; entry <= n; ++entry) {
        if (entry >= n - window) {
            EXPECT_EQ(strip[entry], real(entry)) << entry;
        } else {
            EXPECT_TRUE(strip[entry] == 12 || strip[entry] == 13) << entry;
            leadSymbolsPassed = leadSymbolsPassed || real(entry) == 10 || real(entry) == 11;
        }
    }
    EXPECT_TRUE(leadSymbolsPassed);

    ASSERT_TRUE(play.Until("Main:animate", 3000));
    EXPECT_EQ(game.MainUtility->VisibleSymbols[1], (List<int>{10, 10, 12}));
}

}  // namespace
}  // namespace rw::test
