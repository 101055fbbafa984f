#include <gmock/gmock.h>

#include "common/Game.h"
#include "common/Library/Settings.h"
#include "common/Library/Spinner.h"
#include "common/StageUtility.h"
#include "families/QIM206/QIM206.h"
#include "features/PICKBONUS/PickBonus.h"
#include "tests/features/TUMBLING/Play.h"

namespace rw::test {
namespace {

using testing::IsEmpty;
using testing::Not;

// Touches the middle of a pick object of the tier, from 1.
void Pick(Play& play, int tier, int option) {
    const Ref<PickObject>& object = TierObjects(play.game(), tier)[option];
    const Area area = object->TouchArea();
    play.Tap({area.x + area.width / 2, area.y + area.height / 2});
}

// Picks until the pick leaves its loop for good or the frames run out, touching each tier's objects in order, a pick every
// `between` frames; each frame's collected credits go to `credits` when it is given.
void PlayPick(Play& play, std::string_view gaffe, int between = 90, std::vector<Money>* credits = nullptr) {
    play.Start(gaffe);
    ASSERT_TRUE(play.Until("Main:PickLoop"));
    const auto step = [&] {
        play.session.Step();
        if (credits && (credits->empty() || credits->back() != PickBonusOf(play.game()).CurrentCreditValue))
            credits->push_back(PickBonusOf(play.game()).CurrentCreditValue);
    };
    for (int frame = 0, next = 1; frame < 3000 && play.session.StateName() != "Main:PickOutro"; ++frame) {
        if (play.session.StateName() == "Main:PickLoop") {
            const PickBonus& pick = PickBonusOf(play.game());
            const List<Ref<PickObject>>& objects = TierObjects(play.game(), pick.CurrentTier);
            next = 1;
            while (next <= objects.size() && objects[next]->Status == "Picked") ++next;
            if (next <= objects.size()) Pick(play, pick.CurrentTier, next);
            for (int wait = 0; wait < between; ++wait) step();
        } else {
            step();
        }
    }
}

// Lives land with their fly-up, credits and a continue pay when theirs land, a grobble costs a life, and the outro with
// lives left shows the credits earned and added.
TEST(QIM206Pick, AwardsCountWhenTheirFlyUpsLand) {
    Play play(PackConfig("family-QIM206"));
    PlayPick(play, "pick");
    ASSERT_EQ(play.session.StateName(), "Main:PickOutro");
    const PickBonus& pick = PickBonusOf(play.game());
    EXPECT_EQ(pick.NumberLives, 2);
    EXPECT_EQ(pick.CurrentCreditValue, play.game().Stage->GetBet() * 7);
    EXPECT_THAT(play.Lines({"PickLifeFlyUp"}), Not(IsEmpty()));
    EXPECT_THAT(play.Lines({"PickGrobbleFlyUp"}), Not(IsEmpty()));
    for (int frame = 0; frame < 120; ++frame) play.session.Step();
    EXPECT_THAT(play.Lines({"movie \"PickOutroLives\""}), Not(IsEmpty()));
}

// Picks made faster than their fly-ups fly: each landing adds its own pick's credits, in the order they were picked.
TEST(QIM206Pick, FlyUpsInFlightTogetherEachDeliverTheirOwnPick) {
    Play play(PackConfig("family-QIM206", "[layout.FLYUP_GOAL]\nTIME = \"3\"\n"));
    std::vector<Money> credits;
    PlayPick(play, "pick", 3, &credits);
    ASSERT_EQ(play.session.StateName(), "Main:PickOutro");
    // The continue left before the credits' fly-up had landed.
    const int continued = play.FrameOf("PlaySound \"PickContinueFlyUp\""), landed = play.FrameOf("PlaySound \"PickCreditsBurst\"");
    ASSERT_GE(continued, 0);
    EXPECT_LT(continued, landed);
    const Money bet = play.game().Stage->GetBet();
    EXPECT_THAT(credits, testing::ElementsAre(Money{}, bet * 4, bet * 7));
    EXPECT_EQ(PickBonusOf(play.game()).NumberLives, 2);
}

// Without the lives switch a grobble ends the pick when its fly-up lands, however many lives are left: no later pick is made.
TEST(QIM206Pick, WithoutGrobbleLivesAGrobbleEndsThePick) {
    Play play(PackConfig("family-QIM206-grobble"));
    PlayPick(play, "pick");
    ASSERT_EQ(play.session.StateName(), "Main:PickOutro");
    const PickBonus& pick = PickBonusOf(play.game());
    EXPECT_TRUE(pick.EndPick);
    EXPECT_EQ(pick.NumberLives, 3);
    EXPECT_EQ(pick.CurrentCreditValue, play.game().Stage->GetBet() * 4);
    EXPECT_EQ(play.FrameOf("PlaySound \"PickContinueFlyUp\""), -1);
}

// The last life lost ends the pick, which shows the plain outro.
TEST(QIM206Pick, TheLastLifeLostEndsThePick) {
    Play play(PackConfig("family-QIM206"));
    PlayPick(play, "pick-lost");
    ASSERT_EQ(play.session.StateName(), "Main:PickOutro");
    EXPECT_EQ(PickBonusOf(play.game()).NumberLives, 0);
    for (int frame = 0; frame < 120; ++frame) play.session.Step();
    EXPECT_THAT(play.Lines({"movie \"PickOutroLives\""}), IsEmpty());
}

// The earlier rules that the family wraps stay on their objects under their own names, and the family's rules call them: a
// game that puts another earlier rule there changes what the family's answers fall back on.
TEST(QIM206Parse, TheWrappedRulesCallTheEarlierOnesKeptUnderTheirNames) {
    Play play(PackConfig("family-QIM206"));
    Game& game = play.game();
    ParseAwards& parse = *game.MainUtility->parseAwards;
    QIM206Parse& earlier = parse.Ext<QIM206Parse>();
    List<host::Award> awards;
    earlier.common_ShouldGoToAnimate = [](ParseAwards&, List<host::Award>&) { return true; };
    EXPECT_TRUE(parse.ShouldGoToAnimate(awards));
    earlier.common_ShouldGoToAnimate = [](ParseAwards&, List<host::Award>&) { return false; };
    EXPECT_FALSE(parse.ShouldGoToAnimate(awards));
    awards.push_back({.type = -1});
    EXPECT_TRUE(parse.ShouldGoToAnimate(awards)) << "a jackpot goes to the animate state";
    earlier.common_GetWinSoundForSymbolType = [](ParseAwards&, int) { return std::string("EarlierSound"); };
    EXPECT_EQ(parse.GetWinSoundForSymbolType(3), "EarlierSound");
    WinCycle& winCycle = *game.MainStates.winCycle;
    winCycle.Ext<QIM206WinCycle>().common_GetMovieForPosition = [](WinCycle&, int, int) {
        return std::optional<std::string>("EarlierMovie");
    };
    EXPECT_EQ(winCycle.GetMovieForPosition(1, 1), "EarlierMovie");
}

// A pick award that the host sends without a symbol takes the pick-bonus symbol and the cells of the bonus symbols on reels
// 2 to 4 at the spin's start; the base game rolls up the act's win without the pick award's, and nothing while the act has
// options but no award of the pick symbol.
TEST(QIM206Parse, AnUnmarkedPickAwardTakesThePickSymbolAndTheMiddleReelsBonusCells) {
    Play play(PackConfig("family-QIM206"));
    ASSERT_TRUE(play.Enter("pick-unmarked", "Main:bell"));
    Game& game = play.game();
    host::Act& act = game.MainUtility->ActInPlay();
    host::Award* pick = nullptr;
    for (host::Award& award : act.awards)
        if (IsPickAward(award)) pick = &award;
    ASSERT_NE(pick, nullptr);
    EXPECT_EQ(pick->type, PickBonusSymbol(game));
    ASSERT_EQ(pick->involved.size(), 1);
    EXPECT_EQ(std::pair(pick->involved[1].reel, pick->involved[1].segment), std::pair(2, 1)) << "reel 3's, not reel 1's";
    ParseAwards& parse = *game.MainUtility->parseAwards;
    act.win = Money(1500), pick->win = Money(1200);
    EXPECT_EQ(parse.ComputeWin(), Money(300));
    pick->type = 3;
    EXPECT_EQ(parse.ComputeWin(), Money{});
}

// A jackpot on a spin that wins nothing else still plays the animate state, for as long as "TopAward" plays, and every win
// sound is the jackpot's.
TEST(QIM206Jackpot, TheJackpotPlaysTheAnimateStateToTheEndOfItsMovie) {
    Play play(PackConfig("family-QIM206"));
    play.Round("jackpot");
    const int animate = play.FrameOf("state Main:animate");
    ASSERT_GE(animate, 0);
    EXPECT_GE(play.FrameOf("movie \"TopAward\""), animate);
    EXPECT_THAT(play.Lines({"console Hit JackpotActive"}), Not(IsEmpty()));
    EXPECT_THAT(play.Lines({"PlaySound \"Jackpot\""}), Not(IsEmpty()));
}

// The act gives reel 4 the variant twelve places on from the first wild: that reel's wild lands as it, the others' as
// themselves.
TEST(QIM206Reels, EachReelsWildIsTheActsVariantForIt) {
    Play play(PackConfig("family-QIM206"));
    play.Round("wild-variant");
    const List<int>& reel4 = play.game().Utility().VisibleSymbols[4];
    EXPECT_NE(std::find(reel4.begin(), reel4.end(), 12), reel4.end());
    EXPECT_THAT(play.Lines({"sprite \"WX\""}), Not(IsEmpty()));
}

// The scatters of reels 1 and 2 became the pick-bonus symbol: their smart stops count up in the pick's sound, and the
// anticipation that reel 2 starts is the pick's; reel 3's, whose bonus symbol stayed, is the free games'.
TEST(QIM206Reels, TheSmartSoundsSayWhatTheBonusSymbolBecame) {
    Play play(PackConfig("family-QIM206"));
    play.Round("pick-stops");
    const int first = play.FrameOf("PlaySound \"BO2BonusStop1\""), second = play.FrameOf("PlaySound \"BO2BonusStop2\"");
    ASSERT_GE(first, 0);
    EXPECT_GT(second, first);
    EXPECT_EQ(play.FrameOf("PlaySound \"BO2Anticipation\""), second);
    EXPECT_GT(play.FrameOf("PlaySound \"BO1Anticipation\""), second);
}

// A slam stops both trigger symbols' anticipation sounds with the spinner's own.
TEST(QIM206Reels, ASlamStopsBothAnticipationSounds) {
    Play play(PackConfig("family-QIM206"));
    play.game().StandardSpinner->Slam();
    for (const char* sound : {"StopSound \"BO1Anticipation\"", "StopSound \"BO2Anticipation\""})
        EXPECT_THAT(play.Lines({sound}), Not(IsEmpty())) << sound;
}

// The pick's bottom banner shows for five seconds from the loop's start, then gives way to the other of its pair, which
// starts from nothing.
TEST(QIM206Pick, TheBottomBannerGivesWayToTheOtherOfItsPairAfterFiveSeconds) {
    Play play(PackConfig("family-QIM206"));
    play.Start("pick");
    ASSERT_TRUE(play.Until("Main:PickLoop"));
    const double start = play.game().Now();
    const std::string one = "sprite \"PickOneBanner\"", cycle = "sprite \"SavesCycleBanner\"";
    const std::size_t before = play.Lines({one}).size();
    play.session.Step();
    const std::string& other = play.Lines({one}).size() > before ? cycle : one;
    const std::size_t shown = play.Lines({other}).size();
    for (int frame = 0; frame < 600 && play.Lines({other}).size() == shown; ++frame) play.session.Step();
    EXPECT_NEAR(play.game().Now() - start, 5.0, 0.05);
    EXPECT_THAT(play.Lines({other}).back(), testing::HasSubstr(" 0,1,1,1 "));
}

}  // namespace
}  // namespace rw::test
