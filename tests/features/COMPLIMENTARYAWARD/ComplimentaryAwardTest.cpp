#include <gmock/gmock.h>

#include "common/Library/Settings.h"
#include "common/Library/Stage.h"
#include "common/MainStates/Spin.h"
#include "common/MainUtility/MainParseAwards.h"
#include "common/MainUtility/MainPrepStage.h"
#include "common/MetaGame.h"
#include "common/Platform/Mobile/Mobile.h"
#include "common/RollupPlayer.h"
#include "common/StageUtility.h"
#include "core/Error.h"
#include "features/COMPLIMENTARYAWARD/ComplimentaryAward.h"
#include "host/Host.h"
#include "tests/features/TUMBLING/Play.h"

namespace rw::test {
namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::SizeIs;

bool InState(Play& play, std::string_view state, int frames = 30000) {
    return play.Until(state, frames);
}

TEST(ComplimentaryAward, EachBonusExplodeAddsABetAndTheMathScreenCreditsTheAwardSilently) {
    Play play(PackConfig("complimentaryaward"));
    Game& game = play.game();
    play.Start("bonus");
    ASSERT_TRUE(InState(play, "Bonus:explode"));
    const Money bet = game.BonusStage->GetBet();
    CompAward& award = CompAwardOf(game);
    EXPECT_EQ(award.compAward, Money(0));
    // The meter shows from the bonus's first frame, its amount only once the award has grown.
    EXPECT_THAT(play.Lines({"draw Bonus.sprite \"TumbleMeter\""}), Not(IsEmpty()));
    EXPECT_THAT(play.Lines({"\"BonusCredits\""}), IsEmpty());
    play.session.Step();
    const double start = game.Now();
    // A second into the explode, or at its end if sooner, the award grows by one bet, once.
    while (award.compAward == 0 && play.session.StateName() == "Bonus:explode") play.session.Step();
    EXPECT_EQ(award.compAward, bet);
    EXPECT_TRUE(game.Now() - start > 1 || play.session.StateName() != "Bonus:explode");
    EXPECT_THAT(play.Lines({"draw Bonus.movie \"FGEventBanner\""}), Not(IsEmpty()));
    while (play.session.StateName() == "Bonus:explode") play.session.Step();
    EXPECT_EQ(award.compAward, bet);
    play.session.Step();
    EXPECT_THAT(play.Lines({"\"BonusCredits\""}), Not(IsEmpty()));

    // The last free spin's act pays the host's award of type -1, which the presentation never shows.
    ASSERT_TRUE(InState(play, "Bonus:Mathscreen", 60000));
    const int explodes = play.Lines({"state Bonus:explode"}).size();
    EXPECT_EQ(award.compAward, bet * Money(explodes));
    const host::Act& last = game.GameResults.at("Bonus").acts[game.BonusUtility->CurrentAct];
    for (const host::Award& shown : last.awards) EXPECT_NE(shown.type, -1);
    const Money credits = game.BonusUtility->credits, meter = game.BonusUtility->winMeter;
    play.session.Step();
    EXPECT_EQ(game.BonusUtility->credits, credits + award.compAward);
    EXPECT_EQ(game.BonusUtility->winMeter, meter + award.compAward);
    EXPECT_EQ(game.GameResults.at("Bonus").acts[game.BonusUtility->CurrentAct].win, award.compAward);
    // The award rolls up in a second and a half, without its pop-up.
    EXPECT_DOUBLE_EQ(game.RollupPlayer->targetTime - game.BonusUtility->timer, 1.5);
    EXPECT_FALSE(game.RollupPlayer->drawRollupPopUp);
    // Total, award and free games' win; the roll-up makes no sound.
    for (int frame = 0; frame < 60; ++frame) play.session.Step();
    const std::string total = game.MONETARY_FORMAT(meter + award.compAward, false), feature = game.MONETARY_FORMAT(award.compAward, false),
                      free = game.MONETARY_FORMAT(meter, false);
    EXPECT_THAT(play.Lines({"\"TotalBonusWin\"", Cat("\"", total, "\"")}), Not(IsEmpty()));
    EXPECT_THAT(play.Lines({"\"FeatureWin\"", Cat("\"", feature, "\"")}), Not(IsEmpty()));
    EXPECT_THAT(play.Lines({"\"FreeGamesWin\"", Cat("\"", free, "\"")}), Not(IsEmpty()));
    EXPECT_TRUE(game.RollupPlayer->rollupName.empty());

    // The development platform's message after the bonus.
    ASSERT_TRUE(InState(play, "Main:returnFromBonus"));
    const Messages& messages = game.MainUtility->messages;
    EXPECT_EQ(messages.left.text, "FREE GAMES COMPLETE");
    EXPECT_EQ(messages.center.text, Cat("FREE GAMES PAY ", total));
    EXPECT_EQ(messages.right.text, "GAME OVER");
    for (int frame = 0; frame < 20000 && !play.session.AtRest(); ++frame) play.session.Step();
    EXPECT_EQ(play.session.host.GetCredits(), game.MainUtility->credits);
    EXPECT_EQ(award.compAward, bet * Money(explodes));
}

// The award then reaches the meters on the bonus-complete road as well, once.
TEST(ComplimentaryAward, ANoWinBonusLeavesByTheBonusCompleteScreenAndStillCreditsTheAward) {
    Play play(PackConfig("complimentaryaward"));
    Game& game = play.game();
    play.Start("bonus-complete");
    ASSERT_TRUE(InState(play, "Bonus:idle"));
    CompAward& award = CompAwardOf(game);
    // As a bonus whose explodes won nothing would have gathered: one bet, which the bonus-complete screen takes.
    award.compAward = game.BonusStage->GetBet();
    ASSERT_TRUE(InState(play, "Bonus:BonusComplete", 60000));
    const Money credits = game.BonusUtility->credits, meter = game.BonusUtility->winMeter;
    EXPECT_EQ(meter, Money(0));
    for (int frame = 0; frame < 30; ++frame) play.session.Step();
    EXPECT_EQ(game.BonusUtility->credits, credits + award.compAward);
    EXPECT_EQ(game.BonusUtility->winMeter, award.compAward);
    ASSERT_TRUE(InState(play, "Main:returnFromBonus"));
    EXPECT_EQ(game.MainUtility->winMeter, award.compAward);
    EXPECT_EQ(game.MainUtility->messages.center.text, Cat("FREE GAMES PAY ", game.MONETARY_FORMAT(award.compAward, false)));
}

TEST(ComplimentaryAward, ARetriggerKeepsTheAwardAndEntryFromTheMainGameStartsItAfresh) {
    Play play(PackConfig("complimentaryaward"));
    Game& game = play.game();
    play.session.Step();
    CompAward& award = CompAwardOf(game);
    PrepStage& prep = *game.BonusUtility->PrepStage;
    for (const auto& [previous, kept] : {std::pair{game.BonusStage.get(), true}, {game.MainStage.get(), false}}) {
        award.compAward = Money(300);
        award.credited = true;
        prep(*game.BonusUtility, *previous);
        EXPECT_EQ(award.compAward, kept ? Money(300) : Money(0)) << previous->GetName();
        EXPECT_EQ(award.credited, kept) << previous->GetName();
    }
}

// A retrigger is not presented, but its scatter pay reaches the meters: the round's credits are the host's.
TEST(ComplimentaryAward, ARetriggersPayIsCreditedThoughItIsNotPresented) {
    Play play(PackConfig("complimentaryaward", R"(
[maths.scatter]
pays = [0, 0, 2, 10, 50]
[maths.Bonus]
strips = [
    ["M1", "M1", "M1", "F9", "F8", "F7", "F5", "F6", "F7", "F5", "B1", "F6", "F6", "M2", "B1", "F9", "M4", "M4", "F9", "M2", "WW", "F5", "M3", "F8", "F5", "F7", "F8", "M1", "F7", "M3", "F6"],
    ["M1", "M1", "M1", "F9", "F8", "F7", "F8", "F9", "M4", "F8", "B1", "F9", "M3", "B1", "F6", "M3", "M4", "F7", "F5", "M4", "WW", "F8", "F6", "M2", "F8", "F5", "F9", "M1", "F7", "F9", "M2"],
    ["M1", "M1", "M1", "F9", "F8", "F7", "M2", "M3", "F5", "F7", "B1", "M3", "F7", "F8", "F6", "M4", "M4", "B1", "WW", "M3", "F9", "F8", "M1", "M2", "F6", "F7", "F5", "F5", "M2", "F9", "M3"],
    ["M1", "M1", "M1", "F5", "F6", "M4", "F6", "M2", "F9", "M4", "F7", "M2", "M4", "F6", "M1", "F7", "F5", "B1", "WW", "F9", "M2", "M2", "M3", "M3", "F8", "F5", "M4", "F6", "F7", "F9", "F8"],
    ["M1", "M1", "M1", "M3", "M2", "F6", "F7", "M4", "M3", "F9", "F5", "M1", "F5", "F9", "F6", "F6", "F8", "M3", "B1", "M1", "WW", "M4", "M4", "F8", "M3", "F7", "F9", "F7", "M2", "M2", "F5"],
]
[gaffes.retrigger]
stops = [9, 9, 9, 6, 6]
bonus = [[9, 9, 9, 6, 6], [6, 6, 6, 6, 6]]
)"));
    Game& game = play.game();
    play.Start("retrigger");
    ASSERT_TRUE(InState(play, "Bonus:spin"));
    ASSERT_TRUE(InState(play, "Bonus:idle"));
    const host::Act& retrigger = game.CurrentAct();
    ASSERT_EQ(retrigger.nextStageKey, "Bonus");
    ASSERT_GT(retrigger.win, Money(0));
    for (int frame = 0; frame < 100000 && !play.session.AtRest(); ++frame) play.session.Step();
    ASSERT_TRUE(play.session.AtRest());
    EXPECT_EQ(play.session.host.GetCredits(), game.MainUtility->credits);
}

// Acts that a host sends after a free spin's act that leads on go unpresented as it does: their wins reach the meters, each
// that would have exploded grows the award, and the host's own award is left to the add-on's count.
TEST(ComplimentaryAward, ActsAfterAFreeSpinThatLeadsOnPayWithoutTheHostsAward) {
    Play play(PackConfig("complimentaryaward"));
    Game& game = play.game();
    play.Start("bonus");
    ASSERT_TRUE(InState(play, "Bonus:spin"));
    const auto act = [](std::optional<std::string> next, std::initializer_list<std::pair<int, int>> awards) {
        host::Act made;
        made.nextStageKey = std::move(next);
        for (const auto& [type, win] : awards) {
            host::Award& award = made.awards.push_back({});
            award.type = type;
            award.win = Money(win);
            made.win += award.win;
        }
        return made;
    };
    StageUtility& utility = *game.BonusUtility;
    List<host::Act>& acts = game.GameResults.at("Bonus").acts;
    acts.resize(utility.CurrentAct);
    acts[utility.CurrentAct] = act("Bonus", {{4, 200}});
    acts.push_back(act(std::nullopt, {{3, 100}}));
    acts.push_back(act("Main", {{5, 50}, {-1, 300}}));
    CompAward& award = CompAwardOf(game);
    const Money meter = utility.winMeter, before = award.compAward;
    EXPECT_EQ((*utility.parseAwards)(), "idle");
    EXPECT_EQ(utility.winMeter, meter + Money(350));
    EXPECT_EQ(award.compAward, before + game.BonusStage->GetBet()) << "one act that would have exploded";
}

TEST(ComplimentaryAward, TheHiddenAwardLeavesTheActsWinAndOnlyInTheBonus) {
    Play play(PackConfig("complimentaryaward"));
    Game& game = play.game();
    Spin& spin = *game.MainStates.spin;
    List<host::Award> awards;
    for (const auto& [type, win] : {std::pair{3, 100}, {-1, 300}, {5, 50}}) {
        host::Award& added = awards.push_back({});
        added.type = type;
        added.win = Money(win);
    }
    play.Start("bonus");
    ASSERT_TRUE(InState(play, "Bonus:spin"));
    host::Act& act = game.CurrentAct();
    // The host pays the award with the free spin that ends the bonus.
    act.nextStageKey = "Main";
    act.win = Money(450);
    List<host::Award> list = awards;
    spin.ModifyAwardList(list);
    ASSERT_THAT(list, SizeIs(2));
    EXPECT_EQ(list[1].type, 3);
    EXPECT_EQ(list[2].type, 5);
    EXPECT_EQ(act.win, Money(150));
    // Any other free spin loses its award of type -1 as well, which the add-on's count pays in its place.
    act.nextStageKey.reset();
    act.win = Money(450);
    list = awards;
    spin.ModifyAwardList(list);
    ASSERT_THAT(list, SizeIs(2));
    EXPECT_EQ(list[1].type, 3);
    EXPECT_EQ(list[2].type, 5);
    EXPECT_EQ(act.win, Money(150));
}

// In a tournament on the social publisher every explode adds the tournament's bet, and the amounts are the host's texts.
TEST(ComplimentaryAward, ATournamentCountsInTheTournamentsBetAndShowsTheHostsMoney) {
    Play play(PackConfig("complimentaryaward-tournament"), "TABLET/VRX");
    Game& game = play.game();
    play.Start("bonus");
    ASSERT_TRUE(InState(play, "Bonus:Mathscreen", 60000));
    ASSERT_TRUE(HostTournament(game));
    const Money bet = game.host.metaGame->GetTournamentBet();
    const int explodes = play.Lines({"state Bonus:explode"}).size();
    EXPECT_EQ(CompAwardOf(game).compAward, bet * Money(explodes));
    EXPECT_EQ(FormatAward(game, Money(300)), MobileMoney(game, Money(300)));
    EXPECT_NE(FormatAward(game, Money(300)), game.MONETARY_FORMAT(Money(300), false));
}

// On the social publisher the act's experience loses the award's share of its gain; an act that wins nothing loses none.
TEST(ComplimentaryAward, TheSocialPublisherHoldsBackTheAwardsExperience) {
    for (const std::string_view gaffe : {"bonus", "bonus-complete"}) {
        Play play(PackConfig("complimentaryaward"), "TABLET/VRX");
        Game& game = play.game();
        play.Start(gaffe);
        ASSERT_TRUE(InState(play, "Bonus:spin"));
        // The act that ended the bonus, as the screen out of it finds it.
        const auto out = [&] {
            return play.session.StateName() == "Bonus:Mathscreen" || play.session.StateName() == "Bonus:BonusComplete";
        };
        for (int frame = 0; frame < 60000 && !out(); ++frame) play.session.Step();
        const host::Act& last = game.CurrentAct();
        ASSERT_TRUE(last.playerXP && last.gameXP) << gaffe;
        EXPECT_EQ(*last.playerXP, play.session.host.GetPlayerXP()) << gaffe;
        EXPECT_EQ(*last.gameXP, play.session.host.GetGameXP()) << gaffe;
    }
}

TEST(ComplimentaryAward, AMeterWithoutItsPlaceNamesTheSetting) {
    Play play(PackConfig("complimentaryaward"));
    Game& game = play.game();
    play.Start("bonus");
    ASSERT_TRUE(InState(play, "Bonus:spin"));
    game.Settings2->Keys.Erase("TumbleBanner");
    try {
        for (int frame = 0; frame < 100; ++frame) play.session.Step();
        ADD_FAILURE() << "no error";
    } catch (const Error& error) {
        EXPECT_THAT(error.what(), HasSubstr("\"TumbleBanner\""));
    }
    // The pack places nothing itself: on the bare template, which has none of its points, the bonus stops with the name.
    Play bare(PackConfig("complimentaryaward", "settings = \"16X10_3X5_SETTINGS\"\n"));
    bare.Start("bonus");
    EXPECT_THAT(ErrorWithin(bare, 3000), testing::AnyOf(HasSubstr("\"TumbleBanner\""), HasSubstr("\"FeaureMovie\"")));
}

}  // namespace
}  // namespace rw::test
