#include <cmath>
#include <set>
#include <string>

#include "common/Game.h"
#include "common/Library/Stage.h"
#include "common/Library/Symbol.h"
#include "common/MainStates/Animate.h"
#include "common/MainStates/WinCycle.h"
#include "common/StageUtility.h"
#include "tests/common/LayerTest.h"
#include "tests/features/TUMBLING/Play.h"

namespace rw::test {
namespace {

// The chosen symbol, M3, at reel 2, row 2 of a window of F5, with one award shown; the frame sits 8 pixels left of and above
// the movie, and moves 0.6 pixels for each point of a per cent of zoom.
struct QIM215 : LayerGame {
    host::Award* award = nullptr;
    Game& game = BootGame();

    Game& BootGame() {
        testHost.SetScene({{"SYMBOL/IMAGEWIDTH", "256"},
                           {"SYMBOL/IMAGEHEIGHT", "256"},
                           {"FEATUREFRAME/X", "-8"},
                           {"FEATUREFRAME/Y", "-8"},
                           {"FEATUREFRAME/ZOOM_X", "3"},
                           {"FEATUREFRAME_WIN/X", "-16"},
                           {"FEATUREFRAME_WIN/Y", "-16"}});
        testHost.main.movies = {"M3", "FeatureFrame_Win", "BO1", "BO1Intro"};
        testHost.main.sprites.insert("FeatureFrame");
        Game& booted = Boot({{"families/QIM196"}, {"games/QIM215"}});
        StageUtility& utility = *booted.MainUtility;
        for (int reel = 1; reel <= 5; ++reel)
            for (int segment = 1; segment <= 3; ++segment) utility.VisibleSymbols.Grow(reel).Grow(segment) = 5;
        utility.VisibleSymbols[2][2] = 3;
        utility.CurrentAct = utility.CurrentAward = 1;
        award = &booted.GameResults["Main"].acts.push_back({}).awards.push_back({.win = 100});
        return booted;
    }
    // The frame's x less the symbol movie's, after one drawing of the chosen symbol.
    double FrameOffsetX(std::string_view frameKind, std::string_view frame) {
        testHost.log.clear();
        game.Symbol->Animate(2, 2, "M3", false, 30, std::nullopt, std::nullopt, std::nullopt, std::nullopt);
        const double movieX = testHost.main.movieDrawn["M3"].x;
        if (frameKind == "movie") return testHost.main.movieDrawn[std::string(frame)].x - movieX;
        return testHost.main.spriteDrawn[std::string(frame)].x - movieX;
    }
};

struct QIM215Test : testing::Test, QIM215 {};

// Scatter awards show the frame movie, line awards the sprite; the zoom of whichever state has one this frame moves it.
TEST_F(QIM215Test, TheFrameMovesSidewaysWithTheZoomOfTheStateThatDrawsIt) {
    struct Case {
        std::string_view zoomed;  // "", "animate", "winCycle" or "returnFromBonusWinCycle"
        double zoom;
        double shift;
    };
    for (const bool scatter : {true, false}) {
        award->paylines.clear();
        if (!scatter) award->paylines.push_back(1);
        const std::string_view kind = scatter ? "movie" : "sprite", frame = scatter ? "FeatureFrame_Win" : "FeatureFrame";
        const double offset = scatter ? -16 : -8;
        for (const Case& c :
             {Case{"", 1, 0}, Case{"winCycle", 1.1, 6}, Case{"animate", 1.2, 12}, Case{"returnFromBonusWinCycle", 1.05, 3}}) {
            auto& states = game.MainStates;
            states.animate->zoomScale.reset();
            states.winCycle->zoomScale.reset();
            states.returnFromBonusWinCycle->zoomScale.reset();
            if (c.zoomed == "animate") states.animate->zoomScale = c.zoom;
            if (c.zoomed == "winCycle") states.winCycle->zoomScale = c.zoom;
            if (c.zoomed == "returnFromBonusWinCycle") states.returnFromBonusWinCycle->zoomScale = c.zoom;
            EXPECT_NEAR(FrameOffsetX(kind, frame), offset + c.shift, 1e-9) << c.zoomed << " " << kind;
        }
    }
    // The win cycle after the bonus comes first, then the stage's win cycle, then its animate state.
    game.MainStates.returnFromBonusWinCycle->zoomScale = 1.1;
    game.MainStates.winCycle->zoomScale = 1.2;
    game.MainStates.animate->zoomScale = 1.3;
    EXPECT_NEAR(FrameOffsetX("sprite", "FeatureFrame"), -8 + 6, 1e-9);
    game.MainStates.returnFromBonusWinCycle->zoomScale.reset();
    EXPECT_NEAR(FrameOffsetX("sprite", "FeatureFrame"), -8 + 12, 1e-9);
}

TEST_F(QIM215Test, ASymbolWithoutItsMovieDrawsNoFrame) {
    game.MainStates.winCycle->zoomScale = 1.1;
    testHost.main.movies.erase("M3");
    testHost.log.clear();
    EXPECT_FALSE(game.Symbol->Animate(2, 2, "M3", false, 30, std::nullopt, std::nullopt, std::nullopt, std::nullopt));
    EXPECT_TRUE(testHost.log.Starting("Main.DrawMovie").empty());
    EXPECT_TRUE(testHost.log.Starting("Main.DrawSprite").empty());
}

// "BO1" starts again on the way back from the level-up pop-up only once its intro is over, and under a transition whenever
// it has ended.
TEST_F(QIM215Test, BO1StartsAgainAfterTheLevelUpOnceItsIntroIsOverAndLoopsUnderATransition) {
    WinCycle& winCycle = *game.MainStates.winCycle;
    game.LYT.Set("LAYERS.SymbolAnimation_WinCycle", 5);
    const Ref<State> levelUp = game.Make<State>("levelUp"), spin = game.Make<State>("spin");
    const auto rewound = [&] {
        return testHost.log.Starting("Main.RewindMovie BO1").size() - testHost.log.Starting("Main.RewindMovie BO1Intro").size();
    };
    struct Case {
        State* from;
        bool introOver;
        std::size_t rewinds;
    };
    for (const Case& c : {Case{levelUp.get(), true, 1}, Case{levelUp.get(), false, 0}, Case{spin.get(), true, 0}, Case{nullptr, true, 0}}) {
        testHost.main.movieDraws.clear();
        if (c.introOver) testHost.main.StopMovie("BO1Intro");
        testHost.log.clear();
        winCycle.OnStateStart(c.from);
        EXPECT_EQ(rewound(), c.rewinds) << (c.from ? c.from->Name : "none") << " " << c.introOver;
        winCycle.OnStateEnd(nullptr);
    }
    for (const bool ended : {false, true}) {
        testHost.main.movieDraws.clear();
        if (ended) testHost.main.StopMovie("BO1");
        testHost.log.clear();
        winCycle.TransitionCallback();
        EXPECT_EQ(rewound(), ended ? 1 : 0) << ended;
    }
}

// The x of a trace line that draws on the main stage.
double DrawnX(const std::string& line, std::string_view drawn) {
    return std::stod(line.substr(line.find(drawn) + drawn.size()));
}

// Played: a level-up interrupts the win cycle of a winning spin at the top bet on the phone, and the chosen symbol's frame
// rides with the win cycle's zoom: its distance from the symbol's movie changes as the zoom grows and shrinks.
TEST(QIM215Phone, TheWinCycleComesBackFromTheLevelUpAndItsZoomMovesTheFrame) {
    Play play(PackConfig("game-QIM215-levelups"), "SMARTPHONE/VRX");
    play.Round("chosen-line");
    const std::vector<std::string> states = play.States();
    const auto levelUp = std::find(states.begin(), states.end(), "Main:levelUp");
    ASSERT_NE(levelUp, states.end());
    ASSERT_NE(levelUp + 1, states.end());
    EXPECT_EQ(*(levelUp + 1), "Main:winCycle");
    constexpr std::string_view movie = "draw Main.movie \"M3\" ", frame = "draw Main.sprite \"FeatureFrame\" ";
    std::set<long> distances;
    for (std::size_t i = 1; i < play.trace.size(); ++i)
        if (play.trace[i - 1].find(movie) != std::string::npos && play.trace[i].find(frame) != std::string::npos)
            distances.insert(std::lround(DrawnX(play.trace[i], frame) - DrawnX(play.trace[i - 1], movie)));
    EXPECT_GT(distances.size(), 2u);
}

// The configuration's bonus symbol BO1 wins as three scatters, its movie "BO1" playing in the animation, and a level a top
// bet brings the pop-up into the win cycle: as the win cycle comes back from it, "BO1" starts again ("BO1Intro", which no
// state plays, is done).
TEST(QIM215Play, TheBonusSymbolsMovieStartsAgainAsTheWinCycleComesBackFromTheLevelUp) {
    Play play(PackConfig("game-QIM215-levelups"), "TABLET/VRX");
    Game& game = play.game();
    game.Stage->RewindMovie.Wrap([](Previous<&GameStage::RewindMovie> previous, GameStage& self, std::string_view name) {
        if (name == "BO1") self.game.Print("rewinds BO1");
        previous(self, name);
    });
    play.Start("choice");
    ASSERT_TRUE(play.Until("Main:levelUp"));
    EXPECT_THAT(play.Lines({"draw Main.movie \"BO1\""}), testing::Not(testing::IsEmpty()));
    ASSERT_TRUE(play.Until("Main:winCycle"));
    const int back = play.session.frame;
    play.session.Step();
    const std::vector<std::string> rewound = play.Lines({"console rewinds BO1"});
    ASSERT_THAT(rewound, testing::Not(testing::IsEmpty()));
    EXPECT_GE(std::stoi(rewound.back()), back);
}

}  // namespace
}  // namespace rw::test
