#include <map>

#include "common/Library/Banners.h"
#include "common/Library/Stage.h"
#include "common/MainStates/WinCycle.h"
#include "common/MainUtility/MainParseAwards.h"
#include "common/Platform/Mobile/LevelUp.h"
#include "common/StageUtility.h"
#include "families/QIM165/QIM165.h"
#include "tests/features/TUMBLING/Play.h"

namespace rw::test {
namespace {

using testing::Contains;
using testing::IsEmpty;
using testing::Not;

constexpr int HP1 = 1, HP1S = 13, Scatter = 11;

// The states from the main spin on, up to the first main idle after it.
std::vector<std::string> Road(const Play& play) {
    std::vector<std::string> states = From(play.States(), "Main:spin");
    const auto idle = std::find(states.begin(), states.end(), "Main:idle");
    if (idle != states.end()) states.erase(idle + 1, states.end());
    return states;
}

bool Follows(const std::vector<std::string>& states, std::string_view first, std::string_view then) {
    const auto at = std::find(states.begin(), states.end(), first);
    return at != states.end() && at + 1 != states.end() && *(at + 1) == then;
}

bool Hidden(Game& game, int reel, int segment) {
    return !game.MainUtility->SymbolAttr()[reel][segment].show;
}

// Which roads lead through the transform: two or more whole-reel stacks of one major, whatever the award.
TEST(QIM165, TheSpinTransformsOnlyTwoOrMoreWholeReelsOfOneMajor) {
    struct Case {
        std::string_view gaffe, before, after;
    };
    for (const Case road : {Case{"transform", "Main:spin", "Main:animate"},
                            {"reels-apart", "Main:spin", "Main:idle"},
                            {"two-groups", "Main:spin", "Main:idle"},
                            {"stack-bonus", "Main:bell", "Main:animate"}}) {
        Play play(PackConfig("family-QIM165"));
        play.Round(road.gaffe);
        const std::vector<std::string> states = Road(play);
        EXPECT_TRUE(Follows(states, road.before, "Main:transform")) << road.gaffe;
        EXPECT_TRUE(Follows(states, "Main:transform", road.after)) << road.gaffe;
    }
    Play play(PackConfig("family-QIM165"));
    play.Round("single-stack");
    EXPECT_THAT(play.States(), Not(Contains("Main:transform")));
    EXPECT_THAT(play.Lines({"PlaySound", "Transform\""}), IsEmpty());
}

// The stacked symbol stands in the first segment of each transformed reel, the others hidden under it, until the next spin.
TEST(QIM165, TransformedReelsRestAsOneStackedSymbolUntilTheNextSpin) {
    Play play(PackConfig("family-QIM165"));
    play.Round("transform");
    Game& game = play.game();
    const VisibleSymbolGrid& visible = game.MainUtility->VisibleSymbols;
    for (const int reel : {1, 2, 3}) {
        EXPECT_EQ(visible[reel][1], HP1S) << reel;
        EXPECT_TRUE(Hidden(game, reel, 2) && Hidden(game, reel, 3)) << reel;
    }
    EXPECT_FALSE(Hidden(game, 4, 2));
    EXPECT_EQ(CurrentTransform(game).highestSymbol, HP1S);
    EXPECT_EQ(Transforms(*game.MainUtility).currentStackBanner, std::nullopt) << "the payline award dropped the banner";

    play.Start("");
    ASSERT_TRUE(play.Until("Main:spin"));
    play.session.Step();
    for (const int reel : {1, 2, 3}) EXPECT_EQ(visible[reel][2], HP1) << reel;
    // The transform's symbol outlasts the spin: a later win whose sound would be symbol 0's still takes the stacked one.
    EXPECT_EQ(CurrentTransform(game).highestSymbol, HP1S);
    ParseAwards::Awards awards = ParseAwards::Awards::Filled(1);
    awards[1].type = 0;
    game.MainUtility->CurrentAward = 1;
    EXPECT_EQ(game.MainUtility->parseAwards->GetWinningSymbolSoundType(awards), HP1S);
}

// The pre-show after a transform leaves the transformed reels' lower segments hidden.
TEST(QIM165, ThePreShowKeepsTheLowerSegmentsHidden) {
    Play play(PackConfig("family-QIM165"));
    ASSERT_TRUE(play.Enter("stacked-line", "Main:preShow"));
    Game& game = play.game();
    for (const int reel : {1, 2}) EXPECT_TRUE(Hidden(game, reel, 2) && Hidden(game, reel, 3)) << reel;
}

// The group with more reels, else the lower stacked symbol, names the sound and banner; a paying scatter overrides both, and
// an act into the free games shows no stacked banner.
TEST(QIM165, SoundAndBannerFollowTheLargestGroupOrAPayingScatter) {
    struct Case {
        std::string_view gaffe, sound;
        int banner;
        // The banner shown: the stacked one, or the bell's.
        bool stacked;
    };
    for (const Case road : {Case{"two-groups", "HP1Transform", HP1, true}, {"stack-bonus", "ScatterTransform", Scatter, false}}) {
        Play play(PackConfig("family-QIM165"));
        ASSERT_TRUE(play.Enter(road.gaffe, "Main:transform")) << road.gaffe;
        EXPECT_THAT(play.Lines({"PlaySound", Cat("\"", road.sound, "\"")}), Not(IsEmpty())) << road.gaffe;
        EXPECT_EQ(play.Lines({"PlaySound", "Transform\""}).size(), 1u) << road.gaffe;
        Game& game = play.game();
        EXPECT_EQ(Transforms(*game.MainUtility).currentStackBanner, road.banner) << road.gaffe;
        BannerManager& banners = *game.BannerManager;
        EXPECT_EQ(banners.Current()[banners.currentBanner].tag == "StackedHP1", road.stacked) << road.gaffe;
    }
}

// A spin press swaps at once, stops the sound and leaves on the next frame; a movie that the host lacks is done at once,
// and a movie shorter than the swap delay still leaves the stacked symbols shown.
TEST(QIM165, HoweverTheTransformEndsTheStacksAreShown) {
    enum class End { Press, NoMovie, ShortMovie };
    for (const End end : {End::Press, End::NoMovie, End::ShortMovie}) {
        dev::Config config = end == End::ShortMovie ? PackConfig("family-QIM165", "[assets.movies]\nStackTransform = [240, 576, 0.3]\n")
                                                    : PackConfig("family-QIM165");
        if (end == End::NoMovie)
            for (auto& [screen, assets] : config.assets)
                std::erase_if(assets, [](const dev::AssetDecl& asset) { return asset.name == "StackTransform"; });
        Play play(std::move(config));
        Game& game = play.game();
        ASSERT_TRUE(play.Enter("transform", "Main:transform"));
        if (end == End::Press) play.Press();
        for (int frame = 0; frame < (end == End::ShortMovie ? 30 : 2); ++frame) play.session.Step();
        const int label = static_cast<int>(end);
        EXPECT_NE(play.session.StateName(), "Main:transform") << label;
        EXPECT_EQ(game.MainUtility->VisibleSymbols[1][1], HP1S) << label;
        EXPECT_EQ(play.Lines({"StopSound", "\"HP1Transform\""}).empty(), end != End::Press) << label;
    }
}

// The stacked symbols show 0.75 s into the transform, while its movie still plays.
TEST(QIM165, TheStacksShowThreeQuartersOfASecondIntoTheTransform) {
    Play play(PackConfig("family-QIM165"));
    Game& game = play.game();
    ASSERT_TRUE(play.Enter("transform", "Main:transform"));
    const double start = CurrentTransform(game).transformTimer;
    while (game.Now() - start < 0.7) play.session.Step();
    EXPECT_EQ(game.MainUtility->VisibleSymbols[1][1], HP1);
    while (game.Now() - start < 0.8) play.session.Step();
    EXPECT_EQ(game.MainUtility->VisibleSymbols[1][1], HP1S);
    EXPECT_EQ(play.session.StateName(), "Main:transform");
}

// Awards without paylines take the ways colours by their place: the first the second colour, the tenth the first.
TEST(QIM165, AnAwardWithoutPaylinesTakesTheWayColourAfterItsPlace) {
    Play play(PackConfig("family-QIM165"));
    Game& game = play.game();
    WinCycle& winCycle = *game.MainStates.winCycle;
    const host::Award scatter;
    for (const auto& [place, colour] : {std::pair{1, 2}, {9, 10}, {10, 1}}) {
        game.MainUtility->CurrentAward = place;
        EXPECT_EQ(winCycle.GetAwardColor(scatter), host::Tint(WayColor(colour))) << place;
    }
}

// An award without paylines over transformed reels: one movie and one stacked frame per reel, and its stacked banner.
TEST(QIM165, AWinWithoutPaylinesFramesEachTransformedReelOnce) {
    Play play(PackConfig("family-QIM165"));
    ASSERT_TRUE(play.Enter("stacked-scatter", "Main:winCycle"));
    for (int frame = 0; frame < 30; ++frame) play.session.Step();
    std::map<int, int> framesPerFrame, moviesPerFrame;
    for (const std::string& line : play.Lines({"draw", "\"StackedWinBox\""})) ++framesPerFrame[std::stoi(line)];
    for (const std::string& line : play.Lines({"draw", "\"HP1SWinCycle\""})) ++moviesPerFrame[std::stoi(line)];
    ASSERT_THAT(framesPerFrame, Not(IsEmpty()));
    for (const auto& [frame, count] : framesPerFrame) EXPECT_EQ(count, 2) << frame;
    for (const auto& [frame, count] : moviesPerFrame) EXPECT_EQ(count, 2) << frame;
    EXPECT_EQ(Transforms(*play.game().MainUtility).currentStackBanner, HP1);
    EXPECT_TRUE(play.game().BannerManager->frozen);
}

// Grouped paylines name every cell of a transformed reel in one award: its stacked symbol is still drawn once a frame.
TEST(QIM165, APaylineAwardDrawsEachStackedSymbolOnce) {
    Play play(PackConfig("family-QIM165", "[layout.WINCYCLE]\nGROUP_PAYLINES = \"TRUE\"\n"));
    ASSERT_TRUE(play.Enter("transform", "Main:winCycle"));
    for (int frame = 0; frame < 30; ++frame) play.session.Step();
    std::map<int, int> moviesPerFrame;
    for (const std::string& line : play.Lines({"draw", "\"HP1SWinCycle\""})) ++moviesPerFrame[std::stoi(line)];
    ASSERT_THAT(moviesPerFrame, Not(IsEmpty()));
    for (const auto& [frame, count] : moviesPerFrame) EXPECT_EQ(count, 3) << frame;
}

// The free games transform with their own state, and the main reels show their stacks again on the return.
TEST(QIM165, TheReturnFromTheFreeGamesShowsTheMainStacksAgain) {
    Play play(PackConfig("family-QIM165"));
    play.Start("stack-bonus");
    ASSERT_TRUE(play.Until("Main:returnFromBonusWinCycle", 40000));
    EXPECT_THAT(play.States(), Contains("Bonus:transform"));
    Game& game = play.game();
    for (const int reel : {1, 3}) {
        EXPECT_EQ(game.MainUtility->VisibleSymbols[reel][1], HP1S) << reel;
        EXPECT_TRUE(game.MainUtility->SymbolAttr()[reel][1].win) << reel;
        EXPECT_TRUE(Hidden(game, reel, 2)) << reel;
    }
}

// Each triggering reel has its own anticipation sound.
TEST(QIM165, EachTriggeringReelPlaysItsOwnAnticipationSound) {
    Play play(PackConfig("family-QIM165"));
    play.Round("anticipation");
    EXPECT_THAT(play.Lines({"PlaySound", "\"Anticipation1\""}), Not(IsEmpty()));
    EXPECT_THAT(play.Lines({"PlaySound", "\"Anticipation2\""}), Not(IsEmpty()));
    EXPECT_THAT(play.Lines({"PlaySound", "\"Anticipation\""}), IsEmpty());
}

TEST(QIM165, ALevelUpOnPhonesLeavesTheHiddenSegmentsAlone) {
    Play play(PackConfig("family-QIM165"), "SMARTPHONE/VRX");
    EXPECT_TRUE(play.game().MainStates.Slot<LevelUp>("levelUp")->LockSymbolAttr);
}

}  // namespace
}  // namespace rw::test
