#include "common/Library/Banners.h"
#include "common/MainStates/WinCycle.h"
#include "common/MetaGame.h"
#include "common/Platform/Mobile/Mobile.h"
#include "common/StageUtility.h"
#include "common/TransitionState.h"
#include "families/QIM101/QIM101.h"
#include "features/EXPANDINGWILDS/ExpandingWilds.h"
#include "tests/features/TUMBLING/Play.h"

namespace rw::test {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

constexpr int Bet = 5000;

// Plays the gaffe's round into the free games and back to the main stage, touching the first position of every tier.
void PlayRound(Play& play, std::string_view gaffe) {
    if (!gaffe.empty()) play.Start(gaffe);
    for (int frame = 0; frame < 40000 && play.session.StateName() != "Main:returnFromBonus"; ++frame) {
        if (play.session.StateName() == "Bonus:jackpotLoop") {
            const Area target = play.game().PickTargets().front();
            play.Tap({target.x + 1, target.y + 1});
            continue;
        }
        play.session.Step();
    }
    EXPECT_EQ(play.session.StateName(), "Main:returnFromBonus") << gaffe;
}

// The states from the ladder's intro to the return to the main stage.
std::vector<std::string> LadderStates(const Play& play) {
    std::vector<std::string> states = From(play.States(), "Bonus:jackpotIntro");
    const auto back = std::find(states.begin(), states.end(), "Main:returnFromBonus");
    if (back != states.end()) states.erase(back + 1, states.end());
    return states;
}

std::string Money(Play& play, long long cents) {
    return play.game().MONETARY_FORMAT(rw::Money(cents), false);
}

struct LadderCase {
    std::string_view gaffe;
    int reveals;
    // The prize in bets.
    int prize;
};

// The ladder ends the same way on the development platform as on phones: the roll-up, then the summary, then the main stage.
TEST(QIM101, TheLadderClimbsToTheHostsTierAndPaysTheActsWinOnEveryPlatform) {
    for (const LadderCase& road : {LadderCase{"ladder-collect", 0, 5}, {"ladder-climb", 4, 100}, {"ladder-top", 8, 1000}})
        for (const std::string_view platform : {"PROTOTYPE/VRX", "TABLET/VRX", "SMARTPHONE/VRX"}) {
            Play play(PackConfig("family-QIM101"), platform);
            PlayRound(play, road.gaffe);
            const std::vector<std::string> states = LadderStates(play);
            ASSERT_FALSE(states.empty()) << road.gaffe << " " << platform;
            EXPECT_EQ(std::count(states.begin(), states.end(), "Bonus:Reveal"), road.reveals) << road.gaffe << " " << platform;
            EXPECT_THAT(states, Contains("Bonus:jackpotRollup")) << road.gaffe;
            EXPECT_EQ(states.back(), "Main:returnFromBonus") << road.gaffe << " " << platform;
            EXPECT_THAT(play.Lines({"\"JackpotWin\"", Cat("\"", Money(play, road.prize * Bet), "\"")}), Not(IsEmpty()))
                << road.gaffe << " " << platform << " " << Money(play, road.prize * Bet);
            EXPECT_FALSE(InJackpot(play.game()));
        }
}

// On the touch platforms the ladder's exit comes with the bonus overrides, listed after the publisher's root; elsewhere the
// bonus states bring it.
TEST(QIM101, TheTouchPlatformsBonusOverridesGiveTheLaddersExit) {
    for (const std::string_view platform : {"PROTOTYPE/VRX", "TABLET/VRX", "SMARTPHONE/VRX"}) {
        Play play(PackConfig("family-QIM101"), platform);
        Game& game = play.game();
        EXPECT_TRUE(game.BonusStates.Find("jackpotRollup")->DeriveNextState.Is(&RollupExit)) << platform;
        if (platform.starts_with("PROTOTYPE")) continue;
        const List<std::string>& bonus = game.Platform->Overloads["Bonus"];
        ASSERT_GE(bonus.size(), 2) << platform;
        EXPECT_EQ(bonus[bonus.size() - 1], "Publisher/VRX/PUBLISHER_VRX") << platform;
        EXPECT_EQ(bonus[bonus.size()], "BonusStates/BonusJackpot") << platform;
    }
}

// In a tournament the ladder writes its tiers as the tournament bet's, not monetary: abbreviated by the family's own format
// on phones, by the common one on tablets; and it still ends through the summary.
TEST(QIM101, TheTournamentConfigurationWritesTheLadderInTheTournamentsFormat) {
    for (const auto& [platform, tier] : {std::pair{"SMARTPHONE/VRX", "\"1.5M\""}, {"TABLET/VRX", "\"1,500K\""}}) {
        Play play(PackConfig("family-QIM101-tournament"), platform);
        PlayRound(play, "ladder-climb");
        EXPECT_EQ(LadderStates(play).back(), "Main:returnFromBonus") << platform;
        EXPECT_THAT(play.Lines({"\"JackpotFontDim\"", tier}), Not(IsEmpty())) << platform;
    }
}

// A level gained during the ladder's act shows its pop-ups after the roll-up, over the board, and before the summary.
TEST(QIM101, ALevelGainedDuringTheLadderComesBeforeTheSummary) {
    Play play(PackConfig("family-QIM101"), "TABLET/VRX");
    play.Start("ladder-collect");
    ASSERT_TRUE(play.Until("Bonus:jackpotLoop", 40000));
    play.game().MetaGame->Metagame.Game.AdvancedDuringThisAct = true;
    PlayRound(play, "");
    std::vector<std::string> states = LadderStates(play);
    states.erase(std::remove(states.begin(), states.end(), "Bonus:jackpotLoop"), states.end());
    EXPECT_THAT(states, ElementsAre("Bonus:jackpotIntro", "Bonus:Collect", "Bonus:jackpotRollup", "Bonus:levelUp", "Bonus:jackpotRollup",
                                    "Bonus:JackpotMathscreen", "Main:JackpotMathscreen", "Main:returnFromBonus"));
}

TEST(QIM101, TheTopPrizeGlowsAndLightsTheTenthTierValue) {
    Play play(PackConfig("family-QIM101"));
    PlayRound(play, "ladder-top");
    EXPECT_THAT(play.Lines({"\"JackpotGlow\""}), Not(IsEmpty()));
    EXPECT_THAT(play.Lines({"\"MaxJackpotFontLit\"",
                            Cat("\"", play.game().SOCIAL_CONCISE_FORMAT(rw::Money(1000 * Bet), 4, true, true, false), "\"")}),
                Not(IsEmpty()));
}

// Touching the first position of a tier whose collect the host put elsewhere shows collect there.
TEST(QIM101, TheTouchedPositionShowsTheHostsOutcome) {
    Play play(PackConfig("family-QIM101"));
    play.Start("ladder-collect");
    ASSERT_TRUE(play.Until("Bonus:jackpotLoop", 40000));
    const Jackpot before = JackpotOf(play.game());
    play.trace.clear();
    play.Tap({300 + 75, 690 + 35});
    ASSERT_TRUE(play.Until("Bonus:Collect"));
    const Jackpot& after = JackpotOf(play.game());
    EXPECT_THAT(after.pickedList, ElementsAre(1));
    EXPECT_EQ(after.options[1][1], 0) << "collect";
    int collects = 0;
    for (const double option : before.options[1]) collects += option == 0;
    int shown = 0;
    for (const double option : after.options[1]) shown += option == 0;
    EXPECT_EQ(shown, collects) << "a swap, nothing lost";
    play.session.Step();
    EXPECT_THAT(play.Lines({"\"CollectLit\" 300 690"}), Not(IsEmpty()));
}

// The intro takes its swap condition from its member at its start: a layer that changes the member changes when the ladder
// takes the screen.
TEST(QIM101, TheIntroSwapsOnItsOwnCondition) {
    Play play(PackConfig("family-QIM101"));
    Game& game = play.game();
    game.TransitionStates.Find("jackpotIntro")->Ext<LadderIntro>().SwapCondition = game.Transition->Condition->TimeElapsed(1.5);
    play.Start("ladder-collect");
    ASSERT_TRUE(play.Until("Bonus:jackpotIntro", 40000));
    const double start = game.Now();
    while (game.Now() - start < 1) play.session.Step();
    EXPECT_FALSE(InJackpot(game)) << "a second into the intro";
    while (game.Now() - start < 1.6) play.session.Step();
    EXPECT_TRUE(InJackpot(game));
}

// The expansion is admitted for an act in which a reel expands, but not before the bell: with a bonus trigger it comes after.
TEST(QIM101, TheExpansionIsAdmittedButNotBeforeTheBell) {
    Play play(PackConfig("family-QIM101"));
    Game& game = play.game();
    ExpandingReels& marks = ExpandingReelsOf(game);
    marks.reels = List<ExpandingReel>::Filled(5);
    InsertedState& expansion = *ExpandingWildsOf(game).State;
    EXPECT_FALSE(expansion.EntryCondition("animate")) << "no reel expands";
    marks.reels[2].expand = true;
    EXPECT_FALSE(expansion.EntryCondition("bell"));
    EXPECT_FALSE(marks.expandComplete);
    EXPECT_TRUE(expansion.EntryCondition("animate"));
    EXPECT_TRUE(marks.expandComplete);
}

// The character climbs with the time since the reveal began, on the last frame too: half a second past the reveal's second it
// stands half a row beyond the next row.
TEST(QIM101, TheCharacterClimbsWithTheRevealsTime) {
    Play play(PackConfig("family-QIM101"));
    play.Start("ladder-climb");
    ASSERT_TRUE(play.Until("Bonus:jackpotLoop", 40000));
    play.Tap({300 + 75, 690 + 35});
    ASSERT_TRUE(play.Until("Bonus:Reveal"));
    play.session.Step();
    Game& game = play.game();
    for (const auto& [elapsed, y] : {std::pair{0.5, 610.0}, {1.5, 530.0}}) {
        game.Utility().timer = game.Now() - elapsed;
        play.trace.clear();
        play.session.Step();
        const std::vector<std::string> drawn = play.Lines({"\"CaptainFloat\" 0 "});
        ASSERT_THAT(drawn, testing::SizeIs(1)) << elapsed;
        const std::string_view line = drawn.front();
        const std::size_t at = line.find("\"CaptainFloat\" 0 ") + std::string_view("\"CaptainFloat\" 0 ").size();
        // One frame's time more than the state's timer says.
        EXPECT_NEAR(std::stod(std::string(line.substr(at))), y, 2) << elapsed;
    }
}

// A host whose picked list ends before the tier, or points past the options, ends the ladder with the act's win.
TEST(QIM101, PicksPastTheHostsListsCollect) {
    for (const bool pastTheOptions : {false, true}) {
        Play play(PackConfig("family-QIM101"));
        play.Start("ladder-climb");
        ASSERT_TRUE(play.Until("Bonus:jackpotLoop", 40000));
        host::Act& act = play.game().CurrentAct();
        if (pastTheOptions)
            act.pickedList[1] = 45;
        else
            act.pickedList.clear();
        play.Tap({480 + 75, 690 + 35});
        EXPECT_TRUE(play.Until("Bonus:Collect")) << pastTheOptions;
        EXPECT_TRUE(play.Until("Main:returnFromBonus", 5000)) << pastTheOptions;
    }
}

TEST(QIM101, TierValuesInPhoneTournamentsKeepTheirFractionsWithinTheirLength) {
    Play play(PackConfig("family-QIM101"));
    Game& game = play.game();
    struct Case {
        long long number;
        int maxLength;
        std::string_view text;
    };
    for (const Case& each : {Case{500, 3, "500"},
                             {1500, 3, "1.5K"},
                             {20'000, 3, "20K"},
                             {3'500'000, 3, "3.5M"},
                             {12'500, 3, "0.012M"},
                             {1'250'000, 4, "1,250K"},
                             {1500, 0, "1,500"},
                             {999, 4, "999"}})
        EXPECT_EQ(BONUS_JACKPOT_I_HATE_FORMATTING(game, rw::Money(each.number), each.maxLength, true, false, false), each.text)
            << each.number;
    EXPECT_EQ(BONUS_JACKPOT_I_HATE_FORMATTING(game, "12x456", 3, true, false, false), "1,2x4");
}

// On phones the ladder's tournament values take the family's format; elsewhere and outside the ladder the common ones.
TEST(QIM101, TheConciseFormatFollowsPlatformLadderAndTournament) {
    for (const std::string_view platform : {"SMARTPHONE/VRX", "TABLET/VRX"}) {
        Play play(PackConfig("family-QIM101"), platform);
        Game& game = play.game();
        const rw::Money value(12'500);
        const std::string common = game.SOCIAL_CONCISE_FORMAT(value, 3, true, false, false);
        game.MetaGame->Tournament.IsEnabled = true;
        EXPECT_EQ(game.SOCIAL_CONCISE_FORMAT(value, 3, true, false, false), "12500") << platform << ": every tournament number in full";
        JackpotUtilityOf(game).InJackpot = true;
        EXPECT_EQ(game.SOCIAL_CONCISE_FORMAT(value, 3, true, false, false), platform == "SMARTPHONE/VRX" ? "0.012M" : common) << platform;
    }
}

// Reel 2's wild takes part in the M1 line: it rests as one tall wild, plays the reel-high movies at its top cell, sounds as
// the wild, and each award shows for one play of its longest movie.
TEST(QIM101, AWildReelThatWinsExpands) {
    Play play(PackConfig("family-QIM101"));
    play.Start("expand");
    ASSERT_TRUE(play.Until("Main:winCycle", 5000));
    play.session.Step();
    Game& game = play.game();
    const ExpandingReels& marks = ExpandingReelsOf(game);
    EXPECT_TRUE(marks.expandComplete);
    EXPECT_TRUE(ReelExpands(game, 2));
    EXPECT_FALSE(ReelExpands(game, 1)) << "no wild";
    EXPECT_FALSE(ReelExpands(game, 4)) << "no win";
    const CellPoint& top = game.Settings2->Cell(2, 1);
    EXPECT_THAT(play.Lines({"\"WWExpanded\"", fmt::format(" {} {} ", top.x, top.y)}), Not(IsEmpty()));
    EXPECT_THAT(play.Lines({"\"WW\"", fmt::format(" {} {} ", top.x, top.y)}), Not(IsEmpty())) << "the animate movie at the top cell";
    EXPECT_THAT(play.Lines({"PlaySound \"WW\""}), Not(IsEmpty())) << "the wild's win sound";
    EXPECT_DOUBLE_EQ(game.MainStates.winCycle->CycleLength, 3.5) << "WWLoop";
    play.session.Step();
    EXPECT_THAT(play.Lines({"\"WWLoop\"", fmt::format(" {} {} ", top.x, top.y)}), Not(IsEmpty()));

    for (int frame = 0; frame < 5000 && play.session.StateName() != "Main:spin"; ++frame) {
        play.Start("no-win");
        play.session.Step();
    }
    ASSERT_TRUE(play.Until("Main:idle", 5000));
    EXPECT_FALSE(ReelExpands(game, 2)) << "the next spin marks afresh";
}

// Game layers lead to "expand": each wild of a marked reel plays its row's movie from the reel's top cell, then the awards go on.
TEST(QIM101, TheExpandStatePlaysTheMarkedReelsMoviesAndMovesOn) {
    Play play(PackConfig("family-QIM101"));
    play.Start("expand");
    ASSERT_TRUE(play.Until("Main:winCycle", 5000));
    Game& game = play.game();
    play.trace.clear();
    game.CurrentMainState = game.MainStates.Find("expand");
    ASSERT_TRUE(play.Until("Main:animate", 600));
    const CellPoint& top = game.Settings2->Cell(2, 1);
    EXPECT_THAT(play.Lines({"\"WWExpand2\"", fmt::format(" {} {} ", top.x, top.y)}), Not(IsEmpty())) << "reel 2's wild is on row 2";
    EXPECT_THAT(play.Lines({"\"WWExpand1\""}), IsEmpty());
    EXPECT_THAT(play.Lines({"PlaySound \"WWExpand\""}), Not(IsEmpty()));
}

// The capture intro draws no envelopes, turns them on for every later transition whatever the layout's switch, and starts the
// bonus underscore once the initiate music has ended.
TEST(QIM101, TheCaptureIntroStartsTheUnderscoreAndTurnsTheEnvelopesOn) {
    Play play(PackConfig("family-QIM101", "[layout.PRESENTATION]\nSHOW_TRANSITION_ENVELOPE = \"FALSE\"\n"), "TABLET/VRX");
    Game& game = play.game();
    ASSERT_EQ(game.Platform->UI->Ext<MobileUI>().TransitionEnvelope, "FALSE");
    play.Start("bonus-summary");
    ASSERT_TRUE(play.Until("Bonus:CaptureIntro", 20000));
    play.session.Step();
    EXPECT_EQ(game.Platform->UI->Ext<MobileUI>().TransitionEnvelope, "");
    const int captureStart = play.FrameOf("state Bonus:CaptureIntro");
    ASSERT_TRUE(play.Until("Bonus:freeSpinMeterRollup", 2000));
    play.session.Step();
    EXPECT_EQ(game.Platform->UI->Ext<MobileUI>().TransitionEnvelope, "TRUE");
    const std::vector<std::string> underscores = play.Lines({"PlaySound \"Underscore\""});
    ASSERT_EQ(underscores.size(), 1u);
    EXPECT_GE(std::stoi(underscores.front()), captureStart);
}

TEST(QIM101, AwardsWithoutMoviesShowForTwoSeconds) {
    Play play(PackConfig("family-QIM101", "[assets.movies]\n\"{symbol}WinCycle\" = [0, 0, 0]\n\"{symbol}\" = [0, 0, 0]\n"));
    play.Start("small-win");
    ASSERT_TRUE(play.Until("Main:winCycle", 5000));
    play.session.Step();
    EXPECT_DOUBLE_EQ(play.game().MainStates.winCycle->CycleLength, 2.0);
}

TEST(QIM101, TheReelsNeverAnticipate) {
    Play play(PackConfig("family-QIM101"));
    play.Round("anticipation");
    ASSERT_THAT(play.Lines({"ReelStop5"}), Not(IsEmpty()));
    EXPECT_THAT(play.Lines({"AnticipationTriggered"}), IsEmpty());
}

// A static banner rises out of the window's bottom edge, stays, and sinks back before the next; the sixth stays once arrived.
TEST(QIM101, StaticBannersSlideInStayAndSlideOut) {
    Play play(PackConfig("family-QIM101"));
    Game& game = play.game();
    BannerManager& banners = *game.BannerManager;
    const SlidingBanners& slide = banners.Ext<SlidingBanners>();
    const auto shownFor = [&](int banner, double seconds) {
        banners.currentBanner = banner;
        banners.timer = game.Now() - seconds;
        banners.lastTime = game.Now();
        banners.Update();
    };
    // 120 pixels high, half a second to slide, four seconds a banner.
    for (const auto& [seconds, offset] : {std::pair{0.25, 60.0}, {1.0, 0.0}, {3.75, 60.0}}) {
        shownFor(2, seconds);
        EXPECT_NEAR(slide.offset, offset, 1e-6) << seconds;
        EXPECT_EQ(banners.currentBanner, 2);
    }
    banners.GoTo("FGAwardedBanner", true);
    shownFor(6, 1);
    ASSERT_TRUE(slide.neutralPosition);
    shownFor(6, 4.5);
    EXPECT_EQ(banners.currentBanner, 6) << "never advanced from";
    EXPECT_EQ(slide.offset, 0);
}

}  // namespace
}  // namespace rw::test
