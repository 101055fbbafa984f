#include <gmock/gmock.h>

#include <sstream>

#include "common/Game.h"
#include "common/StageUtility.h"
#include "games/QIM207/QIM207.h"
#include "tests/features/TUMBLING/Play.h"
#include "tests/features/TUMBLING/TraceLines.h"

namespace rw::test {
namespace {

using testing::IsEmpty;
using testing::Not;

// A free spin whose wild grows from reel 4 to the anchor on reel 2 across the bottom row: the anchor plays the loop of two
// reels, the wilds it covers play nothing, and the row's win sounds as the bonus symbol.
TEST(QIM207Expansion, TheAnchorPlaysItsLoopAndTheCoveredWildsNothing) {
    Play play(PackConfig("game-QIM207"), "SMARTPHONE/VRX");
    ASSERT_TRUE(play.Enter("expand", "Bonus:animate"));
    const List<MoviePosition>* const expansions = ExpansionListOf(play.game());
    ASSERT_TRUE(expansions);
    ASSERT_EQ(expansions->size(), 1);
    EXPECT_EQ((*expansions)[1].Reel, 2);
    EXPECT_EQ((*expansions)[1].Segment, 4);
    EXPECT_EQ((*expansions)[1].Expansion, 2);
    // The award parse found the covered wilds' movie: they are marked as animated wins, for the win cycle too; the animate
    // state only draws nothing for them.
    StageUtility& bonus = *play.game().BonusUtility;
    for (const int reel : {3, 4}) {
        const SymbolCell* const cell = FindCell(bonus.SymbolAttr(), reel, 4);
        ASSERT_TRUE(cell) << reel;
        EXPECT_TRUE(cell->animatedWin) << reel;
        const bool* const mark = FindCell(bonus.AnimateMatrix, reel, 4);
        EXPECT_TRUE(mark && *mark) << reel;
    }
    play.Round("");
    const std::vector<std::string> animate = LinesIn(play, "Bonus:animate", true);
    // The covered wilds' own movie, never drawn, holds nothing up: the free games end.
    EXPECT_THAT(play.States(), testing::Contains("Main:returnFromBonusWinCycle"));
    EXPECT_TRUE(AnyHolds(animate, "draw Bonus.movie \"EWLoop2\""));
    EXPECT_FALSE(AnyHolds(animate, "draw Bonus.movie \"WW\""));
    EXPECT_TRUE(AnyHolds(animate, "sound Bonus.PlaySound \"B1\""));
}

// A free spin without a trigger symbol finds the list that the last one filled emptied.
TEST(QIM207Expansion, EverySpinnerStartEmptiesTheList) {
    Play play(PackConfig("game-QIM207"), "SMARTPHONE/VRX");
    ASSERT_TRUE(play.Enter("expand", "Bonus:animate"));
    ASSERT_TRUE(play.Until("Bonus:spin"));
    play.session.Step();
    EXPECT_THAT(*ExpansionListOf(play.game()), IsEmpty());
}

// A jackpot symbol's line that an expansion completes sounds as the jackpot symbol, and its movie draws on the jackpot layer.
TEST(QIM207Expansion, TheJackpotSymbolOutranksTheExpansion) {
    Play play(PackConfig("game-QIM207"), "SMARTPHONE/VRX");
    play.Round("jackpot-expand");
    const std::vector<std::string> animate = LinesIn(play, "Bonus:animate", true);
    EXPECT_TRUE(AnyHolds(animate, "sound Bonus.PlaySound \"M4\""));
    EXPECT_FALSE(AnyHolds(animate, "sound Bonus.PlaySound \"B1\""));
    EXPECT_TRUE(AnyHolds(animate, "draw Bonus.movie \"M4\""));
    for (const std::string& line : animate)
        if (line.find("movie \"M4\"") != std::string::npos) {
            EXPECT_THAT(line, testing::HasSubstr(" -2 1 1 "));
        }
}

TEST(QIM207Anticipation, TheMainStageAnticipatesAndTheFreeGamesNever) {
    Play main(PackConfig("game-QIM207"));
    main.Round("anticipation");
    EXPECT_THAT(main.Lines({"event AnticipationTriggered"}), Not(IsEmpty()));

    Play bonus(PackConfig("game-QIM207"));
    bonus.Round("bonus-anticipation");
    const std::vector<std::string> spins = LinesIn(bonus, "Bonus:spin");
    EXPECT_FALSE(AnyHolds(spins, "event AnticipationTriggered"));
    EXPECT_FALSE(AnyHolds(spins, "PlaySound \"Anticipation"));
}

}  // namespace
}  // namespace rw::test
