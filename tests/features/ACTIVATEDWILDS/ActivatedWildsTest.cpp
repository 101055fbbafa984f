#include <gmock/gmock.h>

#include "common/Library/Banners.h"
#include "common/StageUtility.h"
#include "features/ACTIVATEDWILDS/ActivatedWilds.h"
#include "tests/features/TUMBLING/Play.h"
#include "tests/features/TUMBLING/TraceLines.h"

namespace rw::test {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;
using testing::SizeIs;

constexpr int A1 = 11, A2 = 12;

ActivatedWilds& StateOf(Game& game, std::string_view stage = "Main") {
    return game.States(stage).Find("ActivatedWilds")->As<ActivatedWilds>();
}

// The stage's banners, with the two that the pairs name.
void GiveBanners(Game& game) {
    game.BannerManager->Banners["Main"] = {{"LogoBanner"}, {"M4_BannerActivated", false}, {"F5_BannerActivated", false}};
}

// The frames on which the trace has a line holding the text.
std::vector<int> FramesOf(const Play& play, std::string_view text) {
    std::vector<int> frames;
    for (const std::string& line : play.Lines({text})) frames.push_back(std::stoi(line));
    return frames;
}

TEST(ActivatedWilds, EachPairFliesToItsConvertersWhichThenShowTheActivator) {
    Play play(PackConfig("activatedwilds"));
    Game& game = play.game();
    GiveBanners(game);
    play.Start("two-pairs");
    ASSERT_TRUE(play.Until("Main:ActivatedWilds"));
    const ActivatedWilds& state = StateOf(game);
    // A2 on reel 2, A1 on reel 3: a record for each pair, with the converter cells in scanning order.
    ASSERT_THAT(state.TransformData, SizeIs(2));
    const ActivatedTransform& first = state.TransformData[1];
    EXPECT_EQ(first.Activator.index, A1);
    EXPECT_EQ(first.Activator.reel, 3);
    EXPECT_EQ(first.Activator.segment, 2);
    std::vector<std::pair<int, int>> majors;
    for (const WildCell& cell : first.Majors) majors.emplace_back(cell.reel, cell.segment);
    EXPECT_THAT(majors, ElementsAre(std::pair(1, 1), std::pair(2, 3), std::pair(4, 2)));
    EXPECT_EQ(first.Banner, "M4_BannerActivated");
    EXPECT_EQ(first.PostAnimateMovie, "A1PostAnimate");
    EXPECT_EQ(state.TransformData[2].Activator.index, A2);
    EXPECT_EQ(state.TransformData[2].Banner, "F5_BannerActivated");

    play.session.Step();
    // Both banners were enabled in turn and held; the last record's shows.
    BannerManager& banners = *game.BannerManager;
    EXPECT_TRUE(banners.frozen);
    EXPECT_EQ(banners.Current()[banners.currentBanner].tag, "F5_BannerActivated");
    EXPECT_TRUE(banners.Current()[2].enabled);
    EXPECT_THAT(play.Lines({"PlaySound \"ActivatorSound\""}), SizeIs(1));
    // Six fly-outs a frame, from the activators, under one clock; a border over each converter.
    const int start = play.FrameOf("state Main:ActivatedWilds") + 1;
    const std::vector<int> flyouts = FramesOf(play, "draw Main.movie \"WildFlyout\"");
    EXPECT_EQ(std::count(flyouts.begin(), flyouts.end(), start), 6);
    EXPECT_THAT(play.Lines({"draw Main.movie \"WildFlyout\" 608 309"}), SizeIs(3));
    const std::vector<int> borders = FramesOf(play, "\"ConverterBorder\"");
    EXPECT_EQ(std::count(borders.begin(), borders.end(), start), 6);
    // The fly-outs go one layer above the symbol animations, where the borders are.
    EXPECT_EQ(std::stoi(LastDrawOf(play, "movie", "WildFlyout").at(2)), std::stoi(LastDrawOf(play, "movie", "ConverterBorder").at(2)) + 1);

    ASSERT_TRUE(play.Until("Main:animate"));
    play.session.Step();
    // The flight lasted its duration, and the converters show their activators.
    const int end = play.FrameOf("state Main:animate");
    EXPECT_NEAR((end - start) / 60.0, 0.6, 0.05);
    const Grid<int>& visible = game.MainUtility->VisibleSymbols;
    EXPECT_EQ(visible[1][1], A1);
    EXPECT_EQ(visible[4][2], A1);
    EXPECT_EQ(visible[1][2], A2);
    EXPECT_EQ(visible[4][1], A2);
    EXPECT_EQ(game.MainUtility->SymbolAttr()[2][3].name, "A1");
    EXPECT_EQ(visible[3][2], A1);
    // The resting symbols are drawn before the conversion, also on the state's last frame: reel 1's top converter shows A1
    // only once the state has been left.
    EXPECT_FALSE(AnyHolds(LinesIn(play, "Main:ActivatedWilds"), "draw Main.sprite \"A1\" 160 85"));
    EXPECT_THAT(play.Lines({"draw Main.sprite \"A1\" 160 85"}), Not(IsEmpty()));
    // The banners are disabled again and the rotation moves on.
    EXPECT_FALSE(banners.frozen);
    EXPECT_FALSE(banners.Current()[2].enabled);
    EXPECT_FALSE(banners.Current()[3].enabled);
    EXPECT_EQ(banners.Current()[banners.currentBanner].tag, "LogoBanner");
}

TEST(ActivatedWilds, AnActivatorWithoutItsConvertersChangesNothing) {
    Play play(PackConfig("activatedwilds"));
    play.Round("no-converter");
    EXPECT_THAT(play.States(), Not(Contains("Main:ActivatedWilds")));
    EXPECT_THAT(play.Lines({"ActivatorSound"}), IsEmpty());
    EXPECT_THAT(play.Lines({"WildFlyout"}), IsEmpty());
    EXPECT_EQ(play.game().MainUtility->VisibleSymbols[3][2], A1);
}

TEST(ActivatedWilds, ASlamConvertsAtOnceAndStopsTheSound) {
    Play play(PackConfig("activatedwilds-post"));
    Game& game = play.game();
    play.Start("activate");
    ASSERT_TRUE(play.Until("Main:ActivatedWilds"));
    play.session.Step();
    play.Press();
    play.session.Step();
    play.session.Step();
    EXPECT_NE(play.session.StateName(), "Main:ActivatedWilds");
    EXPECT_THAT(play.Lines({"StopSound \"ActivatorSound\""}), Not(IsEmpty()));
    EXPECT_EQ(game.MainUtility->VisibleSymbols[1][1], A1);
    EXPECT_EQ(game.MainUtility->VisibleSymbols[2][2], A1);
    // Neither the terminal sound nor the post-animation had their turn.
    EXPECT_THAT(play.Lines({"ActivatorSoundTerm"}), IsEmpty());
    EXPECT_THAT(play.Lines({"A1PostAnimate"}), IsEmpty());
}

TEST(ActivatedWilds, ThePostAnimationFollowsTheTerminalSoundAndTheArrival) {
    Play play(PackConfig("activatedwilds-post"));
    Game& game = play.game();
    play.Start("activate");
    ASSERT_TRUE(play.Until("Main:ActivatedWilds"));
    const int start = play.FrameOf("state Main:ActivatedWilds") + 1;
    ASSERT_TRUE(play.Until("Main:winCycle"));
    // FLYOUT_DONE (0.4 s) comes before the fly-outs arrive (0.6 s): the sound first, once; then the movie over each M4.
    const int term = play.FrameOf("PlaySound \"ActivatorSoundTerm\"");
    const int post = play.FrameOf("draw Main.movie \"A1PostAnimate\"");
    EXPECT_NEAR((term - start) / 60.0, 0.4, 0.05);
    EXPECT_NEAR((post - start) / 60.0, 0.6, 0.05);
    EXPECT_THAT(play.Lines({"PlaySound \"ActivatorSoundTerm\""}), SizeIs(1));
    const std::vector<int> posts = FramesOf(play, "draw Main.movie \"A1PostAnimate\"");
    EXPECT_EQ(std::count(posts.begin(), posts.end(), post), 3);
    // The state lasted until the post-animation ended (0.8 s after it began), and every cell shows again.
    EXPECT_NEAR((play.FrameOf("state Main:animate") - post) / 60.0, 0.8, 0.05);
    EXPECT_THAT(play.Lines({"console Post Animate"}), Not(IsEmpty()));
    for (int reel = 1; reel <= 5; ++reel)
        for (int segment = 1; segment <= 3; ++segment) EXPECT_TRUE(game.MainUtility->SymbolAttr()[reel][segment].show);
}

TEST(ActivatedWilds, TheFreeSpinsConvertWithTheirOwnCopy) {
    Play play(PackConfig("activatedwilds"));
    Game& game = play.game();
    play.Start("bonus-activate");
    ASSERT_TRUE(play.Until("Bonus:ActivatedWilds", 40000));
    EXPECT_THAT(StateOf(game, "Bonus").TransformData, SizeIs(2));
    ASSERT_TRUE(play.Until("Bonus:animate"));
    EXPECT_EQ(game.BonusUtility->VisibleSymbols[1][1], A1);
    EXPECT_EQ(game.BonusUtility->VisibleSymbols[1][2], A2);
}

}  // namespace
}  // namespace rw::test
