#include <gmock/gmock.h>

#include <cstdio>

#include "common/Game.h"
#include "common/StageUtility.h"
#include "families/QIM117/QIM117.h"
#include "tests/features/TUMBLING/Play.h"

namespace rw::test {
namespace {

using testing::IsEmpty;
using testing::Not;

int Frame(const std::string& line) {
    return std::stoi(line);
}

// The states of the list in this order, others between them allowed.
bool InOrder(const std::vector<std::string>& states, std::initializer_list<std::string_view> wanted) {
    auto at = states.begin();
    for (const std::string_view state : wanted) {
        at = std::find(at, states.end(), state);
        if (at == states.end()) return false;
    }
    return true;
}

// On touch screens a free-games act with mystery credits explodes, rings, reveals and rolls the credits up under their own
// table before the free games; the loop stays under the transition until the stages swap; the meter counts to the award.
TEST(QIM117Roads, TheRevealRunsBeforeTheFreeGamesAndTheFreeGameCellsExplodeAfterThem) {
    Play play(PackConfig("family-QIM117"), "TABLET/VRX");
    play.Round("free-games-credits");
    ASSERT_TRUE(play.session.AtRest());
    const std::vector<std::string> states = play.States();
    EXPECT_TRUE(InOrder(states, {"Main:winCycle", "Main:explode", "Main:bell", "Main:revealIntro", "Main:revealLoop",
                                 "Bonus:freeSpinMeterRollup", "Bonus:idle", "Main:revealFromBonus", "Main:revealExplode", "Main:idle"}));
    EXPECT_EQ(std::ranges::count(states, "Main:wait"), 1) << "no new bet that the player did not ask for";
    // The bell rings as the explosion ends, and holds the reveal for its length.
    const int bell = play.FrameOf("state Main:bell");
    EXPECT_EQ(play.FrameOf("PlaySound \"Bell\""), bell);
    EXPECT_NEAR(play.FrameOf("state Main:revealIntro") - bell, 90, 2);
    // The payout shows the primary win through the win cycle, and the whole act's once the reveal pays the credits.
    EXPECT_LT(play.FrameOf("\"Game pays 100.00\""), bell);
    EXPECT_GE(play.FrameOf("\"Game pays 200.00\""), play.FrameOf("state Main:revealLoop"));
    // The credits roll up in the reveal loop, with their own sounds.
    const int loop = play.FrameOf("state Main:revealLoop");
    ASSERT_GT(loop, 0);
    EXPECT_EQ(play.FrameOf("PlaySound \"CreditRollup\""), loop);
    EXPECT_THAT(play.Lines({"PlaySound \"CreditRollupTerm\""}), Not(IsEmpty()));

    const int intro = play.FrameOf("state Main:Transition"), swap = play.FrameOf("state Bonus:Transition");
    ASSERT_GT(swap, intro);
    int under = 0, after = 0;
    for (const std::string& line : play.Lines({"movie \"FGLoop\""})) {
        if (Frame(line) > intro && Frame(line) < swap) ++under;
        if (Frame(line) > swap && Frame(line) < play.FrameOf("state Bonus:freeSpinMeterRollup")) ++after;
    }
    EXPECT_GT(under, 0);
    EXPECT_EQ(after, 0);
    // From 0, one step each 0.15 s, to the act's award of ten.
    const std::vector<std::string> steps = play.Lines({"PlaySound \"FSIncrement\""});
    ASSERT_EQ(steps.size(), 10u);
    for (std::size_t step = 1; step < steps.size(); ++step) EXPECT_NEAR(Frame(steps[step]) - Frame(steps[step - 1]), 9, 1);
    EXPECT_THAT(play.Lines({"\"Free game 0 of 10\""}), Not(IsEmpty()));
    EXPECT_EQ(play.game().MainUtility->credits, play.session.host.GetCredits());
    // Back from the free games the free-game cells explode as the ones that led there, never as untriggered cells.
    const int back = play.FrameOf("state Main:revealExplode");
    ASSERT_GT(back, play.FrameOf("state Main:revealFromBonus"));
    const auto since = [&](std::string_view text) {
        return std::ranges::count_if(play.Lines({text}), [&](const std::string& line) { return Frame(line) >= back; });
    };
    EXPECT_GT(since("movie \"FGExplode\""), 0);
    EXPECT_EQ(since("\"FGUntriggered\""), 0);
}

// The win cycle of both stages steps every 2 s, whatever the layout's cycle length.
TEST(QIM117Roads, TheWinCycleStepsEveryTwoSeconds) {
    Play play(PackConfig("family-QIM117", "[layout.WINCYCLE]\nCYCLE_LENGTH = \"5\"\n"));
    EXPECT_EQ(play.game().MainStates.winCycle->CycleLength, 2.0);
    EXPECT_EQ(play.game().BonusStates.winCycle->CycleLength, 2.0);
}

// The font form of the reveal's values and the meter that snaps to its count play through a configuration of their own: the
// credit cells write their values in the "MysteryTallex" font, and the free games start at the award with no count-up.
TEST(QIM117Roads, TheFontConfigurationWritesTheValuesAndSnapsTheMeter) {
    for (const std::string_view platform : {"TABLET/RAZ", "TABLET/VRX"}) {
        Play play(PackConfig("family-QIM117-font"), platform);
        play.Round("free-games-credits");
        ASSERT_TRUE(play.session.AtRest()) << platform;
        EXPECT_THAT(play.Lines({"string \"MysteryTallex\" \"100.00\""}), Not(IsEmpty())) << platform;
        EXPECT_THAT(play.Lines({"PlaySound \"FSIncrement\""}), IsEmpty()) << platform;
        EXPECT_THAT(play.Lines({"\"Free game 0 of 10\""}), Not(IsEmpty())) << platform;
    }
}

// A retriggering free game reveals its values before the retrigger and again after it, and pays them once; one whose
// mystery win shows on no cell pays it too, on the prototype in the reveal after the retrigger, with its roll-up.
TEST(QIM117Roads, ARetriggerPaysTheMysteryCreditsOnce) {
    for (const std::string_view gaffe : {"retrigger", "retrigger-lines"})
        for (const std::string_view platform : {"TABLET/VRX", "PROTOTYPE/VRX"}) {
            Play play(PackConfig("family-QIM117"), platform);
            play.Round(gaffe);
            ASSERT_TRUE(play.session.AtRest()) << gaffe << " on " << platform;
            EXPECT_EQ(play.game().MainUtility->credits, play.session.host.GetCredits()) << gaffe << " on " << platform;
            if (gaffe == "retrigger-lines" && platform == "PROTOTYPE/VRX") {
                EXPECT_TRUE(InOrder(From(play.States(), "Bonus:Branch"),
                                    {"Bonus:freeSpinMeterRollup", "Bonus:revealIntro", "Bonus:revealLoop", "Bonus:revealExplode"}));
            }
        }
}

// The meter takes the retrigger's games as the host adds them: the counter never shows a game past its total, and once the
// free games are over it holds every game that they played.
TEST(QIM117Roads, AfterARetriggerTheCounterCountsTheAddedGames) {
    Play play(PackConfig("family-QIM117"), "TABLET/VRX");
    play.Round("retrigger");
    ASSERT_TRUE(play.session.AtRest());
    Game& game = play.game();
    const int award = 10, played = game.BonusStage->spinsPlayed() - Mystery(*game.BonusUtility).bonusSpinsPlayed;
    EXPECT_GT(played, award);
    EXPECT_EQ(game.BonusUtility->totalFreeSpinsMeter, played);
    int shown = 0;
    for (const std::string& line : play.Lines({"\"Free game "})) {
        int game = 0, total = 0;
        ASSERT_EQ(std::sscanf(line.substr(line.find("\"Free game ")).c_str(), "\"Free game %d of %d", &game, &total), 2) << line;
        EXPECT_LE(game, total) << line;
        ++shown;
    }
    EXPECT_GT(shown, 0);
}

// The prototype's win cycle sends the free-games act straight into the transition, so no reveal pays its mystery credits
// before the free games: the return from them does, and the round ends at rest with the meters on the host's balance.
TEST(QIM117Roads, WithoutARevealBeforeTheFreeGamesTheReturnPaysTheMysteryCredits) {
    Play play(PackConfig("family-QIM117"), "PROTOTYPE/VRX");
    play.Round("free-games-credits");
    ASSERT_TRUE(play.session.AtRest());
    const std::vector<std::string> states = play.States();
    EXPECT_EQ(std::ranges::count(states, "Main:revealIntro"), 0);
    EXPECT_TRUE(InOrder(states, {"Main:winCycle", "Bonus:freeSpinMeterRollup", "Main:revealFromBonus", "Main:revealExplode", "Main:idle"}));
    EXPECT_EQ(std::ranges::count(states, "Main:wait"), 1);
    EXPECT_EQ(play.game().MainUtility->credits, play.session.host.GetCredits());
}

// On real money too the free-games act explodes and reveals before the transition, and a bet change during the win cycle
// does not send it to the payline screen.
TEST(QIM117Roads, OnRealMoneyTheFreeGamesActExplodesWhateverTheBetDid) {
    Play play(PackConfig("family-QIM117"), "TABLET/RAZ");
    play.Start("free-games-credits");
    ASSERT_TRUE(play.Until("Main:winCycle"));
    play.game().MainUtility->BetLevelChanged = true;
    ASSERT_TRUE(play.Until("Bonus:freeSpinMeterRollup"));
    const std::vector<std::string> states = play.States();
    EXPECT_TRUE(InOrder(
        states, {"Main:winCycle", "Main:explode", "Main:bell", "Main:revealIntro", "Main:revealLoop", "Bonus:freeSpinMeterRollup"}));
    EXPECT_EQ(std::ranges::count(states, "Main:paylineSelect"), 0);
}

// A spin press during the mystery roll-up slams it on touch screens; the prototype lets it run.
TEST(QIM117Roads, ATapSlamsTheMysteryRollupOnTouchScreensOnly) {
    for (const std::string_view platform : {"TABLET/VRX", "PROTOTYPE/VRX"}) {
        Play play(PackConfig("family-QIM117"), platform);
        play.Start("mystery");
        ASSERT_TRUE(play.Until("Main:revealLoop"));
        play.session.Step();
        play.session.Step();
        const int pressed = play.session.frame;
        play.Press();
        play.session.Step();
        play.session.Step();
        bool slammed = false;
        for (const std::string& line : play.Lines({"Slammed rollup"}))
            slammed = slammed || (Frame(line) >= pressed && Frame(line) <= pressed + 2);
        EXPECT_EQ(slammed, platform == "TABLET/VRX") << platform;
    }
}

// Drawn with the font, a mystery value is the short figure on the social publisher and the publisher's money on real money.
TEST(QIM117Roads, RealMoneyWritesMysteryValuesAsMoney) {
    for (const std::string_view platform : {"TABLET/VRX", "TABLET/RAZ"}) {
        Play play(PackConfig("family-QIM117"), platform);
        Game& game = play.game();
        const Money amount(250000);
        const std::string expected = platform == "TABLET/RAZ" ? game.MONETARY_FORMAT(amount, false) : game.SHORTNUM_FORMAT(amount);
        EXPECT_EQ(game.MainUtility->Ext<MysteryDrawing>().MysteryTallexFormat(amount), expected) << platform;
    }
}

// On the social devices a level reached while the mystery credits roll up enters the level-up state once they have, and the
// reveal goes on from where it stood: the credits roll up and are paid once, and the meters end on what the host paid.
TEST(QIM117Roads, ALevelReachedInTheRevealEntersTheLevelUpStateAndTheRevealGoesOn) {
    for (const std::string_view platform : {"TABLET/VRX", "SMARTPHONE/VRX"}) {
        SCOPED_TRACE(platform);
        Play play(PackConfig("family-QIM117-levelups"), platform);
        play.Round("mystery");
        ASSERT_TRUE(play.session.AtRest());
        const std::vector<std::string> states = play.States();
        EXPECT_TRUE(InOrder(states, {"Main:winCycle", "Main:explode", "Main:revealIntro", "Main:revealLoop", "Main:levelUp",
                                     "Main:revealLoop", "Main:revealExplode", "Main:spin", "Main:idle"}));
        // Each act's reveal enters the level-up state once and leaves it for the reveal.
        int rollups = 0, levelUps = 0;
        for (std::size_t at = 0; at < states.size(); ++at) {
            if (states[at] == "Main:revealIntro") ++rollups;
            if (states[at] != "Main:levelUp" || at == 0 || states[at - 1] != "Main:revealLoop") continue;
            ++levelUps;
            ASSERT_LT(at + 1, states.size());
            EXPECT_EQ(states[at + 1], "Main:revealLoop");
        }
        EXPECT_EQ(levelUps, rollups);
        const std::vector<std::string> starts = play.Lines({"PlaySound \"CreditRollup\""});
        EXPECT_EQ(starts.size(), static_cast<std::size_t>(rollups)) << "the way back from the level-up starts no roll-up again";
        // The first reveal's level-up waits for the end of its roll-up.
        const int loop = play.FrameOf("state Main:revealLoop");
        const std::vector<std::string> ends = play.Lines({"PlaySound \"CreditRollupTerm\""});
        ASSERT_FALSE(ends.empty());
        int levelUp = -1;
        for (const std::string& line : play.Lines({"state Main:levelUp"}))
            if (levelUp < 0 && Frame(line) > loop) levelUp = Frame(line);
        EXPECT_GE(levelUp, Frame(ends.front()));
        const dev::SpinRecord& spin = play.session.host.spins().back();
        EXPECT_EQ(play.game().MainUtility->credits, play.session.host.GetCredits());
        EXPECT_EQ(play.game().MainUtility->winMeter, play.session.host.GetCredits() - spin.startCredits + spin.bet);
    }
}

}  // namespace
}  // namespace rw::test
