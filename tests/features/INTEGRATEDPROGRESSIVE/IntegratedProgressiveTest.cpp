// The integrated progressive on the development host: its start, meter text, eligibility, opening display, and the jackpot
// spin's bell with what the bridge hears.
#include <gmock/gmock.h>

#include "common/Game.h"
#include "common/Library/ProgressiveHelper.h"
#include "common/StageUtility.h"
#include "devhost/DevHost.h"
#include "features/INTEGRATEDPROGRESSIVE/IntegratedProgressive.h"
#include "tests/features/TUMBLING/Play.h"

namespace rw::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::SizeIs;

// The platform is each test's choice: tests of the running meter take a touch one, while the bet
// test stays on the default and calls the draw itself.
struct Integrated : Play {
    explicit Integrated(std::string_view platform = "PROTOTYPE/VRX") : Play(PackConfig("integratedprogressive"), platform) {}
    ProgressiveHelper& helper() { return *game().ProgressiveHelper; }
    // Runs exactly this many frames whatever state the game is in, unlike Until, which is given a
    // state to reach.
    void Steps(int frames) {
        for (int frame = 0; frame < frames; ++frame) session.Step();
    }
    // The meter's text this frame.
    std::vector<std::string> MeterTexts() const {
        std::vector<std::string> texts;
        // Text is picked by its font as well as its kind, so strings drawn in another font are not
        // counted. The texts keep the order in which they were drawn.
        for (const dev::DrawCall& draw : session.host.recorder.draws)
            if (draw.kind == dev::DrawCall::Kind::String && draw.name == "common_DigitalFont") texts.push_back(draw.text);
        return texts;
    }
};

// Jackpots are named from J1, with amounts in steps of 100000: three give 100000, 200000 and
// 300000. Types stay unset, so a test that needs sorting must add them.
host::ProgressiveSetup Jackpots(int jackpots) {
    host::ProgressiveSetup setup{.timeToLiveMilliseconds = 30'000, .minimumBet = 50000};
    for (int i = 1; i <= jackpots; ++i) {
        setup.progressiveIDs.push_back(Cat("J", i));
        setup.startingAmounts.push_back(i * 100000);
        setup.nextAmounts.push_back(i * 100000);
    }
    return setup;
}

TEST(IntegratedProgressiveTest, StartSortsTypedJackpotsAndNamesTheMinimumBet) {
    Integrated play;
    host::ProgressiveSetup setup = Jackpots(3);
    // Types pair with IDs by position: J1 is GRAND, J2 MINOR, J3 MAJOR. Sorting puts J2 first and
    // J1 last, which is why the index map, counted from 1, gives 1 and 3 below.
    setup.progressiveTypes = List<std::string>{"GRAND", "MINOR", "MAJOR"};
    play.helper().INIT_PROGRESSIVES(setup);
    List<std::string> order;
    for (const ProgressiveTier& tier : play.helper().progressiveData) order.push_back(*tier.progressiveType);
    EXPECT_THAT(order, ElementsAre("MINOR", "MAJOR", "GRAND"));
    EXPECT_EQ(play.helper().progIdToIndexMap.at("J2"), 1);
    EXPECT_EQ(play.helper().progIdToIndexMap.at("J1"), 3);
    const auto& variables = play.session.host.Screen("Slot").variables();
    // Money counts hundredths of the unit shown, so the minimum bet of 50000 reads 500.
    EXPECT_EQ(variables.find("AMOUNT")->second, "500");
    EXPECT_EQ(variables.find("MIN_BET")->second, "500");
    EXPECT_TRUE(play.helper().IsActive);
    EXPECT_FALSE(play.helper().userID.empty());
    try {
        play.helper().INIT_PROGRESSIVES(Jackpots(4));
        ADD_FAILURE() << "no error";
    } catch (const Error& error) {
        EXPECT_THAT(error.what(), HasSubstr("at most 3 jackpots"));
    }
}

TEST(IntegratedProgressiveTest, TheMeterShowsWholeUnitsRoundedUpWithTheSharedSuffix) {
    Integrated play("TABLET/VRX");
    ProgressiveHelper& helper = play.helper();
    // This is 2,500,750.00 in shown units. The third argument picks the suffix: 3 gives millions
    // and 2 thousands, both dropping the remainder, and 1 gives none.
    const Money amount = 250075000;
    EXPECT_EQ(helper.ProgressiveFormat(amount, std::nullopt, 3), "2M");
    EXPECT_EQ(helper.ProgressiveFormat(amount, std::nullopt, 2), "2,500K");
    EXPECT_EQ(helper.ProgressiveFormat(amount, std::nullopt, 1), "2,500,750");
    EXPECT_EQ(helper.ProgressiveFormat(amount, std::nullopt, std::nullopt), "2,500,750");
    // The configuration allows six digits.
    EXPECT_EQ(helper.ProgressiveFormat(amount, 1, std::nullopt), "2,500K");
    // 101 is 1.01 units, and any fraction lifts the whole unit, here to 2.
    EXPECT_EQ(helper.ProgressiveFormat(101, std::nullopt, std::nullopt), "2");
}

// A bet at or above the minimum scales the meter; the bridge hears only changes of eligibility.
TEST(IntegratedProgressiveTest, EligibilityScalesTheMeterAndIsToldOnlyWhenItChanges) {
    Integrated play;
    ProgressiveHelper& helper = play.helper();
    const Money minimum = *helper.MinimumBetRequirement;
    const auto told = [&play] { return play.Lines({"bridge OnProgressiveEnabled"}).size(); };
    // Messages are counted from here, so any sent during the start do not matter.
    const std::size_t before = told();
    helper.HandleBetChange(minimum / 2);
    EXPECT_EQ(told(), before + 1);
    EXPECT_THAT(play.Lines({"bridge OnProgressiveEnabled false"}), SizeIs(1));
    helper.HandleBetChange(minimum * 2);
    EXPECT_EQ(told(), before + 2);
    // Two and three times the minimum are both eligible, so the count stays put.
    helper.HandleBetChange(minimum * 3);
    EXPECT_EQ(told(), before + 2);

    helper.ProgressiveValue[1] = 100000;
    // Clearing removes the text of earlier frames. No frame is stepped between the two draws
    // below, so both texts stay recorded in order.
    play.session.host.recorder.draws.clear();
    helper.HandleBetChange(minimum * 2);
    helper.DrawProgressiveValues(1, 0, 0, true, "STEPPER_PROGRESSIVE_FONT");
    // At twice the minimum, 100000 was drawn as 2,000. Below the minimum the stored 1,000 is drawn
    // unscaled, not halved.
    helper.HandleBetChange(minimum / 2);
    helper.DrawProgressiveValues(1, 0, 0, false, "STEPPER_PROGRESSIVE_FONT");
    EXPECT_THAT(play.MeterTexts(), ElementsAre("2,000", "1,000"));
}

// The meter runs on the touch platforms.
TEST(IntegratedProgressiveTest, TheOpeningEndsAfterItsTimeOrAClickAfterTheFirstSecond) {
    Integrated play("TABLET/VRX");
    ProgressiveHelper& helper = play.helper();
    ASSERT_EQ(helper.currentState, "ProgressiveInit");
    // Thirty frames are still inside the first second, so this click must leave the opening
    // running.
    play.Steps(30);
    play.session.host.PressButton(MOUSE_LEFT);
    // A frame runs while the button is down, so that the game can see the press before the
    // release.
    play.Steps(1);
    play.session.host.ReleaseButton(MOUSE_LEFT);
    EXPECT_EQ(helper.currentState, "ProgressiveInit");
    // No further click comes, so only the opening's own time can end it here.
    play.Steps(200);
    EXPECT_EQ(helper.currentState, "ProgressiveActive");
    // Tier 1 alone has a meter, and no banner shows.
    EXPECT_THAT(play.MeterTexts(), SizeIs(1));
    for (const dev::DrawCall& draw : play.session.host.recorder.draws) EXPECT_THAT(draw.name, testing::Not(HasSubstr("Banner")));

    // The first game has already left its opening, so the later click needs a fresh one. Ninety
    // frames are past the first second.
    Integrated clicked("TABLET/VRX");
    clicked.Steps(90);
    clicked.session.host.PressButton(MOUSE_LEFT);
    clicked.Steps(1);
    clicked.session.host.ReleaseButton(MOUSE_LEFT);
    clicked.Steps(1);
    EXPECT_EQ(clicked.helper().currentState, "ProgressiveActive");
}

// The jackpot award pays nothing and still marks the spin: its bell shows the message, reseeds the meter and asks for the
// pop-up; the common symbol presentation never runs.
TEST(IntegratedProgressiveTest, AJackpotSpinsBellAnnouncesItAndOpensThePopup) {
    Integrated play;
    play.Start("jackpot");
    ASSERT_TRUE(play.Until("Main:bell"));
    // The checks below look inside the bell: the spin's mark is still set, though the queued win
    // is already used up.
    play.Steps(2);
    EXPECT_TRUE(play.game().ProgressiveHelper->Ext<IntegratedProgressive>().progWinThisSpin);
    EXPECT_FALSE(play.helper().queuedWin);
    EXPECT_EQ(play.game().MainUtility->messages.left.text, "JACKPOT AWARDED!");
    EXPECT_THAT(play.Lines({"bridge OnProgressiveWon true 1 \"\""}), SizeIs(1));
    ASSERT_TRUE(play.Until("Bonus:spin", 40000));
    // The mark must be gone by the time the bonus spins, or it would outlast the jackpot's spin.
    EXPECT_FALSE(play.game().ProgressiveHelper->Ext<IntegratedProgressive>().progWinThisSpin);
    EXPECT_THAT(play.Lines({"bridge OnProgressivePopupOpen 0 ", Cat(" ", play.game().GameResults.at("Main").acts[1].win.ToText())}),
                SizeIs(1));
    // The visited states are read last, so the whole way from the jackpot spin to the bonus is
    // covered.
    for (const std::string& state : play.States()) EXPECT_NE(state, "Main:Progressive");
}

TEST(IntegratedProgressiveTest, TheBridgeIsGivenTheMetersArea) {
    Integrated play("TABLET/VRX");
    // The test steps no frame itself, so the area must have been sent, once, while the game was
    // being set up.
    EXPECT_THAT(play.Lines({"bridge OnProgressiveSet 1000 10 320 60 1000 10 320 60 1440 900 1"}), SizeIs(1));
}

}  // namespace
}  // namespace rw::test
