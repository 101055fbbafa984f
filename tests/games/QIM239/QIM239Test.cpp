// The game QIM239 on the development host: the wilds of the win cycle after the free games, its anticipation passed from reel
// to reel, and its settings.
#include <gmock/gmock.h>

#include <algorithm>

#include "common/Game.h"
#include "common/Library/Settings.h"
#include "common/Library/Spinner.h"
#include "common/Library/Stage.h"
#include "common/StageUtility.h"
#include "families/QIM210/QIM210.h"
#include "tests/features/TUMBLING/Play.h"

namespace rw::test {
namespace {

using testing::IsEmpty;
using testing::Not;

struct QIM239 : Play {
    explicit QIM239(const std::string& extra = {}) : Play(PackConfig("game-QIM239", extra)) {
        for (int frame = 0; frame < 5; ++frame) session.Step();
    }
    // Plays the gaffe's spin until its first anticipation trigger; false if none comes.
    bool UntilTriggered(std::string_view gaffe) {
        Start(gaffe);
        for (int frame = 0; frame < 2000; ++frame) {
            if (!Lines({"Anticipation triggered on reel"}).empty()) return true;
            session.Step();
        }
        return false;
    }
    void ExpectTheActsSymbols() {
        Game& game = this->game();
        for (int reel = 1; reel <= 5; ++reel)
            for (int segment = 1; segment <= 3; ++segment)
                EXPECT_EQ(game.Utility().VisibleSymbols[reel][segment], game.Stage->GetReelPicture(1, reel, segment))
                    << reel << " " << segment;
    }
    // The names of the movies drawn in the frame, in drawing order, and the x of each.
    std::vector<std::pair<std::string, double>> MoviesOfFrame(int frame) const {
        std::vector<std::pair<std::string, double>> movies;
        for (const std::string& line : Lines({".movie \""})) {
            std::istringstream words(line);
            std::string at, time, kind, surface, name;
            double x = 0;
            if (words >> at >> time >> kind >> surface >> name >> x && std::stoi(at) == frame) movies.emplace_back(name, x);
        }
        return movies;
    }
};

// After the free games the line that two wilds complete shows again, its wilds in their win-cycle movie after every other
// movie of the frame, the right-hand wild first.
TEST(QIM239ReturnFromBonus, TheWildsAreDrawnLastRightMostFirst) {
    QIM239 play;
    play.Start("bonus-after-wilds");
    ASSERT_TRUE(play.Until("Main:returnFromBonusWinCycle", 40000));
    Game& game = play.game();
    for (int frame = 0; frame < 2000 && !(game.CurrentAward() && game.CurrentAward()->type == 6); ++frame) play.session.Step();
    ASSERT_TRUE(game.CurrentAward() && game.CurrentAward()->type == 6);
    play.session.Step();
    const auto movies = play.MoviesOfFrame(std::stoi(play.trace.back()));
    ASSERT_GE(movies.size(), 3u);
    const auto& last = movies[movies.size() - 1];
    const auto& before = movies[movies.size() - 2];
    EXPECT_EQ(last.first, "\"WD1WinCycle\"");
    EXPECT_EQ(before.first, "\"WD1WinCycle\"");
    EXPECT_GT(before.second, last.second) << "reel 2 before reel 1";
    EXPECT_NE(movies[movies.size() - 3].first, "\"WD1WinCycle\"");
}

// A landed reel that triggers sends the next one on at the anticipation speed for that reel's own advances and holds the
// later ones; its sound is numbered by the smart reels so far. Every reel still lands on its act's stop.
TEST(QIM239Spinner, TheNextReelRunsOnForItsOwnAdvancesAndTheReelsStillLandOnTheirStops) {
    QIM239 play;
    ASSERT_TRUE(play.UntilTriggered("anticipation"));
    Game& game = play.game();
    AnticipationHandler& record = *game.AnticipationHandler;
    const std::map<int, int>& advance = record.Ext<QIM210::ReelAnticipation>().advance;
    const SpinRecord& third = *game.SpinnerState[3];
    EXPECT_EQ(third.speed, record.speed);
    EXPECT_EQ(third.currentAdvanceCount - third.advances, advance.at(3));
    EXPECT_TRUE(!third.dontStop && game.SpinnerState[4]->dontStop && game.SpinnerState[5]->dontStop);
    EXPECT_THAT(play.Lines({Cat("PlaySound \"Anticipation", game.StandardSpinner->AnticipationNumber, "\"")}), Not(IsEmpty()));
    for (int frame = 0; frame < 20000 && !play.session.AtRest(); ++frame) play.session.Step();
    EXPECT_THAT(play.Lines({"Anticipation Cancelled"}), Not(IsEmpty()));
    play.ExpectTheActsSymbols();
}

// The cancel goes by the landed reel's speed alone: where the anticipation speed is the reels' own, every reel that lands
// without a trigger cancels, releases the reels after it, and they still land on the act's stops.
TEST(QIM239Spinner, AReelThatLandsAtTheAnticipationSpeedWithoutATriggerCancels) {
    QIM239 play;
    Game& game = play.game();
    game.LYT.Set("SPINNER.ANTICIPATION.SYMBOL.SPEED", game.LYT.Number("SPINNER.SPEED"));
    play.Round("wild-award");
    const size_t triggers = play.Lines({"Anticipation triggered on reel"}).size();
    EXPECT_EQ(play.Lines({"Anticipation Cancelled"}).size() + triggers, 5u);
    play.ExpectTheActsSymbols();
}

// A slammed reel passes no anticipation on, and the slammed reels land on the act's stops.
TEST(QIM239Spinner, ASlammedSpinTriggersNothing) {
    QIM239 play;
    play.Start("anticipation");
    for (int frame = 0; frame < 30; ++frame) play.session.Step();
    play.Press();
    play.session.Step();
    // Marked after the slam, as the symbols' intelligence may mark a reel while the reels are still moving.
    Game& game = play.game();
    for (int reel = 2; reel <= 4; ++reel) game.AnticipationHandler->antiTrigger.Grow(reel) = true;
    for (int frame = 0; frame < 20000 && !play.session.AtRest(); ++frame) play.session.Step();
    EXPECT_THAT(play.Lines({"Anticipation triggered on reel"}), IsEmpty());
    play.ExpectTheActsSymbols();
}

// A trigger while one of the family's numbered sounds still plays starts no sound of its own.
TEST(QIM239Spinner, ATriggerStartsNoSoundOverTheFamilysNumberedSounds) {
    QIM239 play("[assets.sounds]\nAnticipation4 = 10\n");
    play.Start("anticipation");
    play.game().Stage->PlaySound("Anticipation4");
    for (int frame = 0; frame < 2000 && play.Lines({"Anticipation triggered on reel"}).empty(); ++frame) play.session.Step();
    ASSERT_THAT(play.Lines({"Anticipation triggered on reel"}), Not(IsEmpty()));
    const std::vector<std::string> sounds = play.Lines({"PlaySound \"Anticipation"});
    ASSERT_EQ(sounds.size(), 1u);
    EXPECT_THAT(sounds[0], testing::HasSubstr("\"Anticipation4\""));
}

// Only reels 3 to 5 have advances of their own: a trigger on reel 1, whose next reel has none, sets nothing off.
TEST(QIM239Spinner, ATriggerWithoutTheNextReelsAdvancesIsIgnored) {
    QIM239 play("[layout.SPINNER.ANTICIPATION.SYMBOL]\nTHRESHOLD = \"1\"\n[gaffes.reel-one]\nstops = [9, 6, 6, 6, 6]\n");
    play.Round("reel-one");
    EXPECT_THAT(play.Lines({"Anticipation triggered on reel 1"}), IsEmpty());
    play.ExpectTheActsSymbols();
}

// The family's scene-keyed record, with its movies at the cell scale and without the points that its scenes lack.
TEST(QIM239Settings, TheMoviesFollowTheCellAndTheMissingPointsAreLeftOut) {
    QIM239 play;
    const Settings& settings = *play.game().Settings2;
    EXPECT_FALSE(settings.animationsLayout);
    EXPECT_TRUE(settings.animationsLoop && settings.animationsShouldScale);
    EXPECT_EQ(std::pair(settings.screen.width, settings.screen.height), std::pair(1366.0, 768.0));
    EXPECT_FALSE(settings.leftGauge || settings.creditLabel || settings.informationMeter || settings.autoPlayButton ||
                 settings.creditsSummary);
    EXPECT_TRUE(settings.creditDisplay && settings.retriggerFont);
    EXPECT_EQ(std::ranges::count(play.session.host.ConsoleLines(), std::string("Settings loaded")), 1);
}

}  // namespace
}  // namespace rw::test
