#include <gmock/gmock.h>

#include "common/Library/Banners.h"
#include "common/Library/Stage.h"
#include "common/StageUtility.h"
#include "features/EXPANDINGWILDS/ExpandingWilds.h"
#include "tests/features/TUMBLING/Play.h"
#include "tests/features/TUMBLING/TraceLines.h"

namespace rw::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::SizeIs;

constexpr int Wild = 0;

// Plays until the feature state has run its first frame.
ExpandingWildsState& Feature(Play& play, std::string_view gaffe) {
    play.Start(gaffe);
    EXPECT_TRUE(play.Until("Main:ExpandingWildsFeature"));
    play.session.Step();
    return play.game().MainStates.Slot<ExpandingWildsState>("ExpandingWildsFeature")->As<ExpandingWildsState>();
}

Expansion& RecordOf(ExpandingWildsState& state) {
    return *state.Expansions[1];
}

struct Anchor {
    int reel, segment, expansion, startReel;
    bool operator==(const Anchor&) const = default;
};

std::vector<Anchor> Anchors(const Expansion& expansion) {
    std::vector<Anchor> anchors;
    for (const MoviePosition& position : expansion.MoviePositions)
        anchors.push_back({position.Reel, position.Segment, position.Expansion, position.StartReel});
    return anchors;
}

List<int> Row(Game& game, int row) {
    List<int> symbols;
    for (int reel = 1; reel <= 5; ++reel) symbols.push_back(game.MainUtility->VisibleSymbols[reel][row]);
    return symbols;
}

TEST(ExpandingWilds, ALeftwardTriggerGrowsToReelTwoFadingItsRowAndTurnsItWild) {
    Play play(PackConfig("expandingwilds"));
    Game& game = play.game();
    ExpandingWildsState& state = Feature(play, "expand");
    // The wild on reel 4's middle row is anchored at reel 2, two reels beyond its own.
    EXPECT_THAT(Anchors(RecordOf(state)), ElementsAre(Anchor{2, 2, 2, 4}));
    EXPECT_THAT(play.Lines({"draw Main.movie \"EW2\" 384 309 -3"}), Not(IsEmpty()));
    EXPECT_THAT(play.Lines({"PlaySound \"EW2\""}), SizeIs(1));
    // The covered cells fade by their distance from the trigger; the trigger's own cell does not.
    const ExpansionFade& near = game.MainUtility->SymbolAttr()[3][2].Ext<ExpansionFade>();
    const ExpansionFade& far = game.MainUtility->SymbolAttr()[2][2].Ext<ExpansionFade>();
    EXPECT_TRUE(near.fade && far.fade);
    EXPECT_NEAR(far.fadeStart - near.fadeStart, 0.2, 1e-9);
    EXPECT_DOUBLE_EQ(near.fadeEnd, 0.3);
    EXPECT_FALSE(game.MainUtility->SymbolAttr()[4][2].Ext<ExpansionFade>().fade);
    // The trigger banner holds while the expansion plays, and leaves the rotation after it.
    BannerManager& banners = *game.BannerManager;
    EXPECT_TRUE(banners.frozen);
    EXPECT_EQ(banners.Current()[banners.currentBanner].tag, "FGEWTriggeredBanner");

    ASSERT_TRUE(play.Until("Main:animate"));
    EXPECT_THAT(play.Lines({"draw Main.sprite \"FGEWTriggeredBanner\""}), Not(IsEmpty()));
    // Reel 3's M4 was drawn fading before it was hidden.
    EXPECT_THAT(play.Lines({"draw Main.sprite \"M4\" 608 309 -10 0.875 0.875 0.5"}), Not(IsEmpty()));
    EXPECT_THAT(Row(game, 2), ElementsAre(2, Wild, Wild, Wild, 4));
    EXPECT_EQ(game.MainUtility->SymbolAttr()[2][2].name, "WW");
    // The symbols are drawn before the conversion on the last frame, and a hidden cell stays hidden until the state ends.
    EXPECT_FALSE(AnyHolds(LinesIn(play, "Main:ExpandingWildsFeature"), "draw Main.sprite \"WW\" 384 309"));
    // The awards parsed after the expansion see the wilds: four M1.
    EXPECT_EQ(game.CurrentAct().awards[1].ofAKindCount, 4);
    play.session.Step();
    EXPECT_TRUE(game.MainUtility->SymbolAttr()[2][2].show);
    for (const Banner& banner : banners.Current())
        if (banner.tag == "FGEWTriggeredBanner") {
            EXPECT_FALSE(banner.enabled);
        }
}

TEST(ExpandingWilds, InARowOnlyOneTriggerGrowsAndATriggerOnReelTwoGrowsNoFurther) {
    struct Case {
        const char* config;
        std::vector<Anchor> anchors;
    };
    // Top row: wilds on reels 3 and 5; bottom row: a wild on reel 2.
    const Case cases[] = {
        {"expandingwilds", {{2, 3, 0, 2}, {2, 1, 3, 5}}},
        // Rightward, at most two reels.
        {"expandingwilds-right", {{2, 3, 2, 2}, {3, 1, 2, 3}}},
        // Vertical: every trigger, anchored at its reel's top.
        {"expandingwilds-vertical", {{2, 1, 0, 2}, {3, 1, 0, 3}, {5, 1, 0, 5}}},
    };
    for (const Case& test : cases) {
        Play play(PackConfig(test.config));
        EXPECT_EQ(Anchors(RecordOf(Feature(play, "expand-two-rows"))), test.anchors) << test.config;
    }
}

// Kept as written: the cells become the wild to the record's end reel whatever the threshold lets the movie cover.
TEST(ExpandingWilds, AThresholdShortensTheMovieButNotTheConversion) {
    Play play(PackConfig("expandingwilds-right"));
    Game& game = play.game();
    Feature(play, "expand-two-rows");
    ASSERT_TRUE(play.Until("Main:animate"));
    EXPECT_THAT(Row(game, 3), ElementsAre(6, Wild, Wild, Wild, Wild));
}

TEST(ExpandingWilds, CascadedMoviesPlayOneAfterAnotherEachWithItsSoundAndHoldTheirLastFrame) {
    Play play(PackConfig("expandingwilds-vertical"));
    Game& game = play.game();
    Feature(play, "expand-two-rows");
    ASSERT_TRUE(play.Until("Main:animate"));
    // Reel 2's movie, then reel 3's, then reel 5's: each starts on the frame after the one before has ended.
    const int second = play.FrameOf("draw Main.movie \"EW31\""), third = play.FrameOf("draw Main.movie \"EW51\"");
    const std::vector<std::string> first = play.Lines({"draw Main.movie \"EW23\""});
    ASSERT_THAT(first, Not(IsEmpty()));
    EXPECT_EQ(std::stoi(first.back()) + 1, second);
    EXPECT_GT(third, second + 30);
    // A sound plays once the state's time has passed its delay of 0: the second frame for the first movie.
    EXPECT_EQ(play.FrameOf("PlaySound \"EW3\""), play.FrameOf("draw Main.movie \"EW23\"") + 1);
    EXPECT_EQ(play.FrameOf("PlaySound \"EW1\""), second);
    // A finished one gives way to the loop in each cell of its reel from the frame on which it ends.
    EXPECT_EQ(play.FrameOf("draw Main.movie \"EWLoop\" 384 85"), second - 1);
    EXPECT_THAT(play.Lines({"draw Main.movie \"EWLoop\" 384 533"}), Not(IsEmpty()));
    // Every cell of the three reels is the wild; their statics hid while the movies played.
    for (const int reel : {2, 3, 5})
        for (int row = 1; row <= 3; ++row) EXPECT_EQ(game.MainUtility->VisibleSymbols[reel][row], Wild) << reel << " " << row;
    EXPECT_THAT(play.Lines({"draw Main.sprite \"M2\" 384 85"}), Not(IsEmpty())) << "before the feature";
}

TEST(ExpandingWilds, TheLargeMoviesCoverAnExpandedReelInTheAnimateAndWinCycleStates) {
    Play play(PackConfig("expandingwilds-vertical"));
    Feature(play, "expand-two-rows");
    ASSERT_TRUE(play.Until("Main:winCycle"));
    // Reel 2's wild covered the reel, which wins on every row: one movie at the reel's top, none in its other cells.
    EXPECT_THAT(play.Lines({"draw Main.movie \"EW23Animate\" 384 85"}), Not(IsEmpty()));
    const int animate = play.FrameOf("state Main:animate");
    for (const std::string& line : play.Lines({"draw Main.movie", " 384 309 "})) EXPECT_LE(std::stoi(line), animate) << line;
    // The top row's M2 award shows it in the win cycle.
    for (int frame = 0; frame < 1000 && play.Lines({"draw Main.movie \"EW23WinCycle\" 384 85"}).empty(); ++frame) play.session.Step();
    EXPECT_THAT(play.Lines({"draw Main.movie \"EW23WinCycle\" 384 85"}), Not(IsEmpty()));
}

TEST(ExpandingWilds, TheSpinInputConvertsStopsTheSoundAndLeavesAtOnce) {
    Play play(PackConfig("expandingwilds"));
    Game& game = play.game();
    Feature(play, "expand");
    play.Press();
    play.session.Step();
    EXPECT_THAT(Row(game, 2), ElementsAre(2, Wild, Wild, Wild, 4));
    EXPECT_THAT(play.Lines({"StopSound \"EW2\""}), SizeIs(1));
    play.session.Step();
    EXPECT_NE(play.session.StateName(), "Main:ExpandingWildsFeature");
}

TEST(ExpandingWilds, AStateWithoutItsTypeTableWarnsAndNeitherFadesNorHides) {
    Play play(PackConfig("expandingwilds"));
    Game& game = play.game();
    game.LYT.Erase("FEATURE.EXPANDING_WILDS_CONFIG.HORIZONTAL");
    Feature(play, "expand");
    EXPECT_THAT(play.Lines({"Associated Sub-Tag does not exist!!"}), SizeIs(1));
    EXPECT_THAT(play.Lines({"Specified Config type: HORIZONTAL"}), SizeIs(1));
    EXPECT_FALSE(game.MainUtility->SymbolAttr()[3][2].Ext<ExpansionFade>().fade);
    EXPECT_TRUE(game.MainUtility->SymbolAttr()[3][2].show);
}

TEST(ExpandingWilds, ASoundMadeToLoopPlaysOncePerReset) {
    Play play(PackConfig("expandingwilds"));
    Game& game = play.game();
    Feature(play, "expand");
    const Ref<Component> sound = ExpandingWildsOf(game).SoundComponent("EW1", true, 0.0);
    sound->Reset();
    for (int frame = 0; frame < 200; ++frame) {
        sound->Present(1, 0);
        play.session.Step();
    }
    EXPECT_THAT(play.Lines({"PlaySound \"EW1\""}), SizeIs(1));
    EXPECT_TRUE(sound->IsPresentationDone(0));
    sound->Reset();
    sound->Present(1, 0);
    EXPECT_THAT(play.Lines({"PlaySound \"EW1\""}), SizeIs(2));
}

}  // namespace
}  // namespace rw::test
