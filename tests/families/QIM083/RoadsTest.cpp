#include <gmock/gmock.h>

#include "common/Game.h"
#include "common/StageUtility.h"
#include "devhost/Evaluate.h"
#include "tests/features/TUMBLING/Play.h"

namespace rw::test {
namespace {

using testing::IsEmpty;
using testing::Not;

// The states of the list in this order, others between them allowed.
bool InOrder(const std::vector<std::string>& states, std::initializer_list<std::string_view> wanted) {
    auto at = states.begin();
    for (const std::string_view state : wanted) {
        at = std::find(at, states.end(), state);
        if (at == states.end()) return false;
        ++at;
    }
    return true;
}

// Plays the gaffe's round until it rests in idle, or in the win cycle of its last act; whether it came to rest.
bool PlayRound(Play& play, std::string_view gaffe) {
    play.Start(gaffe);
    for (int frame = 0; frame < 20000; ++frame) {
        if (frame > 3 && (play.session.AtRest() || play.session.SettledInWinCycle())) return true;
        play.session.Step();
    }
    return false;
}

int Count(const std::vector<std::string>& states, std::string_view state) {
    return std::ranges::count(states, state);
}

// What the first act's picture becomes: the feature symbols wild, and each row turned by the act's stop for it.
dev::Picture Remixed(Play& play, const host::Act& first, const host::Act& remix) {
    const dev::Config& config = play.session.host.config;
    dev::Picture picture = dev::PictureOf(config.maths.Stage("Main"), first);
    for (std::vector<int>& column : picture)
        for (int& symbol : column)
            if (config.maths.Carries(symbol, "Feature")) symbol = 0;
    dev::Picture turned = picture;
    for (int row = 0; row < 4; ++row)
        for (int reel = 0; reel < 6; ++reel) turned[reel][row] = picture[(remix.stops[row + 1] + reel) % 6][row];
    return turned;
}

// The first act lands a feature symbol on the last reel, which announces the remix; the feature symbols play their movie and
// turn wild, and the rows slide to the second act's stops, one after the other from the top.
TEST(QIM083Roads, AFeatureSymbolRemixesTheRowsIntoTheNextAct) {
    Play play(PackConfig("family-QIM083"), "PROTOTYPE/VRX");
    ASSERT_TRUE(PlayRound(play, "remix"));
    EXPECT_TRUE(InOrder(play.States(), {"Main:spin", "Main:remix", "Main:spin"}));
    const int remix = play.FrameOf("state Main:remix");
    const int announced = play.FrameOf("PlaySound \"RemixIntro\"");
    EXPECT_GT(announced, 0);
    EXPECT_LT(announced, remix) << "at the last reel's landing";
    EXPECT_GT(play.FrameOf("PlaySound \"SF1Transform\""), remix);
    const std::vector<std::string> stops = play.Lines({"PlaySound \"RemixStop"});
    ASSERT_EQ(stops.size(), 4u);
    for (int row = 1; row <= 4; ++row) EXPECT_THAT(stops[row - 1], testing::HasSubstr(Cat("RemixStop", row))) << row;
    // The first act's spin only, stopped as it ends.
    EXPECT_EQ(play.Lines({"PlaySound \"ReelSpinIntro\""}).size(), 1u);
    EXPECT_LT(play.FrameOf("PlaySound \"ReelSpinIntro\""), play.FrameOf("StopSound \"ReelSpinIntro\""));
    EXPECT_LE(play.FrameOf("StopSound \"ReelSpinIntro\""), remix + 1) << "a state's hooks run on the frame after its line";

    Game& game = play.game();
    const host::StageResult& result = game.GameResults["Main"];
    ASSERT_EQ(result.acts.size(), 2);
    const dev::Picture expected = Remixed(play, result.acts[1], result.acts[2]);
    for (int reel = 1; reel <= 6; ++reel)
        for (int row = 1; row <= 4; ++row)
            EXPECT_EQ(game.MainUtility->VisibleSymbols[reel][row], expected[reel - 1][row - 1]) << reel << ", " << row;
    EXPECT_EQ(game.MainUtility->credits, play.session.host.GetCredits());
}

TEST(QIM083Roads, AFeatureSymbolBeforeTheLastReelIsNotAnnounced) {
    Play play(PackConfig("family-QIM083"), "PROTOTYPE/VRX");
    ASSERT_TRUE(PlayRound(play, "remix-unannounced"));
    EXPECT_EQ(Count(play.States(), "Main:remix"), 1);
    EXPECT_THAT(play.Lines({"PlaySound \"RemixIntro\""}), IsEmpty());
}

// Before the third act the feature symbols are wild already: with none on the reels the remix goes on at once, where the
// movie that nothing draws would have held it until the player pressed spin.
TEST(QIM083Roads, ARemixWithoutFeatureSymbolsGoesOnAtOnce) {
    Play play(PackConfig("family-QIM083"), "PROTOTYPE/VRX");
    ASSERT_TRUE(PlayRound(play, "remix-twice"));
    EXPECT_EQ(Count(play.States(), "Main:remix"), 2);
    std::vector<int> remixes;
    for (const std::string& line : play.Lines({"state Main:remix"})) remixes.push_back(std::stoi(line));
    const std::vector<std::string> after = play.Lines({"state Main:spin"});
    const auto next = std::ranges::find_if(after, [&](const std::string& line) { return std::stoi(line) > remixes[1]; });
    ASSERT_NE(next, after.end());
    EXPECT_LE(std::stoi(*next) - remixes[1], 2);
    EXPECT_EQ(play.Lines({"PlaySound \"SF1Transform\""}).size(), 1u) << "nothing transforms the second time";
    EXPECT_EQ(play.Lines({"PlaySound \"SF1\""}).size(), 1u) << "nor sounds";
    EXPECT_EQ(play.game().MainUtility->credits, play.session.host.GetCredits());
}

// An act whose only award the last act carries goes from its spin straight to the remix; the remix act leads into the free
// spins, whose first spin has two acts and remixes too, through the main stage's remix state.
TEST(QIM083Roads, AnActWithoutAwardsRemixesAtOnceAndFreeSpinsRemixToo) {
    Play play(PackConfig("family-QIM083"), "PROTOTYPE/VRX");
    play.Start("remix-bonus");
    ASSERT_TRUE(play.Until("Main:returnFromBonusWinCycle")) << play.session.StateName();
    const std::vector<std::string> states = play.States();
    ASSERT_GE(states.size(), 4u);
    EXPECT_TRUE(InOrder(states, {"Main:spin", "Main:remix", "Main:spin", "Main:bell"}));
    const auto remix = std::ranges::find(states, "Main:remix");
    EXPECT_EQ(*(remix - 1), "Main:spin") << "no presentation of an act without awards";
    EXPECT_TRUE(InOrder(states, {"Bonus:spin", "Bonus:remix", "Bonus:spin", "Main:returnFromBonus"}));
}

// A press during the transformation turns the feature symbols wild at once, and its sounds stop as the state ends.
TEST(QIM083Roads, APressDuringTheTransformationEndsIt) {
    Play play(PackConfig("family-QIM083"), "PROTOTYPE/VRX");
    ASSERT_TRUE(play.Enter("remix", "Main:remix"));
    for (int frame = 0; frame < 10; ++frame) play.session.Step();
    play.Press();
    for (int frame = 0; frame < 3; ++frame) play.session.Step();
    play.session.host.ReleaseKey(dev::KeySpace);
    EXPECT_EQ(play.session.StateName(), "Main:spin") << "within three frames of the press";
    EXPECT_THAT(play.Lines({"StopSound \"SF1\""}), Not(IsEmpty()));
    EXPECT_THAT(play.Lines({"PlaySound \"SF1Transform\""}), IsEmpty());
}

}  // namespace
}  // namespace rw::test
