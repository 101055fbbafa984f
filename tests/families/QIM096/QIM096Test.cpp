#include "common/Game.h"
#include "common/Library/Reel.h"
#include "common/Library/Settings.h"
#include "common/Library/Spinner.h"
#include "common/MainStates/Bell.h"
#include "common/MainStates/WinCycle.h"
#include "common/MainUtility/MainDrawSymbols.h"
#include "common/Platform.h"
#include "common/StageUtility.h"
#include "common/TransitionState.h"
#include "families/QIM096/QIM096.h"
#include "tests/common/LayerTest.h"
#include "tests/features/TUMBLING/Play.h"

namespace rw::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;
using testing::SizeIs;

// Cells of 234 by 173 from (144, 85); symbol movies 47 left and 41 up of their cell.
struct QIM096 : LayerGame {
    explicit QIM096(std::string platform = "PROTOTYPE") {
        testHost.platform = platform;
        if (platform != "PROTOTYPE") testHost.subDirectory = "Mobile";
        testHost.SetScene({{"SYMBOL/WIDTH", "234"},
                           {"SYMBOL/HEIGHT", "173"},
                           {"REELS_TOP_LEFT/X", "144"},
                           {"REELS_TOP_LEFT/Y", "85"},
                           {"SYMBOL_ANIMATION_OFFSET/X", "-47"},
                           {"SYMBOL_ANIMATION_OFFSET/Y", "-41"},
                           {"SYMBOL_ANIM_SCALE/X", "1"},
                           {"SYMBOL_ANIM_SCALE/Y", "1"},
                           {"GAME_BG/WIDTH", "1440"},
                           {"GAME_BG/HEIGHT", "900"},
                           {"PRESENTATION/RETRIGGER_POPUP_DURATION", "2"},
                           {"RETRIGGER_ADD_SPIN_FONT/X", "720"},
                           {"RETRIGGER_LIMIT_FONT/X", "700"},
                           {"RETRIGGER_CAP_FONT/X", "740"},
                           {"BRELKIN_EYE_ANIM/X", "10"},
                           {"BRELKIN_EYE_ANIM/Z", "-25"},
                           {"BRELKIN_TAIL_ANIM/X", "900"},
                           {"BRELKIN_TAIL_ANIM/Z", "-24"},
                           {"BRELKIN_EYE_ANIM/ScaleX", "1"},
                           {"BRELKIN_EYE_ANIM/ScaleY", "1"},
                           {"BRELKIN_TAIL_ANIM/ScaleX", "1"},
                           {"BRELKIN_TAIL_ANIM/ScaleY", "1"}});
        testHost.main.movies = {"B1WinCycle", "BrelkinEye", "BrelkinTail"};
        testHost.main.sprites = {"M1", "M2", "M3"};
        Boot({{"families/QIM096"}}, "34443_SETTINGS");
    }
    Game& game() { return *owned; }
    // Every cell shows symbol 3 but those listed, {reel, segment, symbol}.
    void Show(std::vector<std::tuple<int, int, int>> cells) {
        StageUtility& utility = game().Utility();
        utility.VisibleSymbols = {};
        for (int reel = 1; reel <= 5; ++reel) utility.VisibleSymbols.push_back(List<int>::Filled(3, 3));
        for (const auto& [reel, segment, shown] : cells) utility.VisibleSymbols[reel][segment] = shown;
        utility.BuildSymbolAttr();
    }
    // Draws symbol 1 at a cell of reel 2 through the reel library, offset by whole symbol heights.
    const host::MovieDraw* DrawSymbolOne(int segment, double symbolOffset) {
        testHost.main.movieDrawn.clear();
        game().Reel->DrawSymbol(1, 2, segment, 0, 0, symbolOffset);
        const auto found = testHost.main.movieDrawn.find("B1WinCycle");
        return found == testHost.main.movieDrawn.end() ? nullptr : &found->second;
    }
};

struct QIM096Test : testing::Test, QIM096 {};

// Within the window the whole movie plays at the cell less the animation offset; across the top edge only the part below
// the edge, drawn from the edge; wholly outside, nothing.
TEST_F(QIM096Test, SymbolOneOnTheReelsPlaysItsMovieCutToTheWindow) {
    const host::MovieDraw* inside = DrawSymbolOne(2, 0);
    ASSERT_TRUE(inside);
    EXPECT_EQ(inside->x, 378 - 47);
    EXPECT_EQ(inside->y, 85 + 173 - 41);
    EXPECT_FALSE(inside->source);

    const host::MovieDraw* crossing = DrawSymbolOne(1, -0.5);
    ASSERT_TRUE(crossing);
    EXPECT_EQ(crossing->y, 85);
    ASSERT_TRUE(crossing->source);
    EXPECT_DOUBLE_EQ(crossing->source->top, 41 + 86.5);
    EXPECT_DOUBLE_EQ(crossing->source->right, 164 + 47);

    // At rest in the top row the movie is cut at the window's edge: the same alignment, without what stands above it.
    const host::MovieDraw* top = DrawSymbolOne(1, 0);
    ASSERT_TRUE(top && top->source);
    EXPECT_EQ(top->y, 85);
    EXPECT_DOUBLE_EQ(top->source->top, 41);

    EXPECT_FALSE(DrawSymbolOne(1, -1.2));
    // A scaled build scales the movie, and its cut in the movie's pixels, by the bridge as well.
    const double plainScale = DrawSymbolOne(1, -0.5)->scaleX;
    host::XBridge bridge{.Enabled = true, .Scale = 2};
    game().host.xBridge = &bridge;
    const host::MovieDraw* scaled = DrawSymbolOne(1, -0.5);
    game().host.xBridge = nullptr;
    ASSERT_TRUE(scaled && scaled->source);
    EXPECT_DOUBLE_EQ(scaled->scaleX, 2 * plainScale);
    EXPECT_DOUBLE_EQ(scaled->source->top, (41 + 86.5) / 2);
    // Other symbols are the earlier drawer's.
    testHost.main.movieDrawn.clear();
    game().Reel->DrawSymbol(3, 2, 2, 0, 0, 0);
    EXPECT_THAT(testHost.main.movieDrawn, IsEmpty());
}

// Symbol 1 at rest loops its movie in place of its still. In the win cycle a minor plays its plain movie, and a symbol
// whose movie the stage lacks plays none.
TEST_F(QIM096Test, SymbolOneAnimatesAtRestAndMinorsPlayTheirPlainMovieInTheWinCycle) {
    Game& game = this->game();
    testHost.attributes[2] = "Minor";
    testHost.main.movies = {"B1WinCycle", "M1", "M3WinCycle"};
    Show({{1, 1, 1}, {1, 2, 4}, {1, 3, 2}});
    testHost.log.clear();
    (*game.Utility().DrawSymbols)();
    EXPECT_THAT(testHost.log.Starting("Main.DrawMovie B1WinCycle"), SizeIs(1));
    EXPECT_THAT(testHost.log.Starting("Main.DrawSprite M3"), SizeIs(1));
    WinCycle& winCycle = *game.MainStates.winCycle;
    EXPECT_EQ(winCycle.GetMovieForPosition(1, 1), "B1WinCycle");
    EXPECT_EQ(winCycle.GetMovieForPosition(1, 2), "M3WinCycle");
    EXPECT_EQ(winCycle.GetMovieForPosition(1, 3), "M1");
    EXPECT_EQ(winCycle.GetMovieForPosition(2, 1), std::nullopt);
}

// The award's cells are marked winning with their stills hidden; a cell outside the reels is passed over without a word.
TEST_F(QIM096Test, TheWinCycleMarksTheAwardsCellsAndPassesOverOthers) {
    Game& game = this->game();
    Show({});
    host::Award award;
    award.involved = {host::Cell{0, 1}, host::Cell{7, 0}};
    testHost.printed.clear();
    game.MainStates.winCycle->MarkWinningSegments(&award);
    const Grid<SymbolCell>& cells = game.Utility().SymbolAttr();
    EXPECT_TRUE(cells[1][2].winningSymbol);
    EXPECT_FALSE(cells[1][2].show);
    EXPECT_FALSE(cells[2][2].winningSymbol);
    EXPECT_TRUE(cells[2][2].show);
    EXPECT_THAT(testHost.printed, IsEmpty());
}

// The pop-ups are movies at the top cell of reel 1, each with its sound and its numbers; the one-spin and limit pop-ups
// share their cap text.
TEST_F(QIM096Test, EachRetriggerPopUpHasItsMovieSoundAndNumbers) {
    std::map<std::string, Ref<ComponentList>, std::less<>>& lists = game().Transition->RetriggerComponents;
    EXPECT_THAT(lists["AddSpins"]->items, SizeIs(3));
    EXPECT_THAT(lists["AddSpinsWithCap"]->items, SizeIs(4));
    EXPECT_THAT(lists["AddOneSpin"]->items, SizeIs(3));
    EXPECT_THAT(lists["LimitReached"]->items, SizeIs(3));
    EXPECT_EQ(lists["AddOneSpin"]->items[3].get(), lists["LimitReached"]->items[3].get());
}

// Smart stops are named by the reel, not by how many smart reels came before.
TEST_F(QIM096Test, ASmartStopIsNamedByItsReel) {
    EXPECT_EQ(game().StandardSpinner->GetSmartSound(3), "BonusStop3");
    EXPECT_EQ(game().StandardSpinner->GetSmartSound(5), "BonusStop5");
}

// Without "ReelFade" each cell that is not a bonus symbol darkens to 0.6 over 1.2 s, the top cells of reels 1 and 5 a
// pixel taller.
TEST_F(QIM096Test, TheBellDimsEachCellButTheBonusSymbols) {
    Game& game = this->game();
    testHost.slot.sprites.insert("common_Dim");
    game.LYT.Set("LAYERS.WinBox", 50);
    Show({{1, 1, 1}});
    game.Utility().timer = testHost.now;
    testHost.now += 2;
    testHost.log.clear();
    game.MainStates.bell->DrawDim();
    EXPECT_THAT(testHost.log.Starting("Slot.DrawSprite common_Dim"), SizeIs(14));
    const host::SpriteDraw& last = testHost.slot.spriteDrawn["common_Dim"];
    ASSERT_TRUE(last.color);
    EXPECT_DOUBLE_EQ(last.color->alpha, 0.6);
    EXPECT_DOUBLE_EQ(last.scaleY, 173 / 100.0);

    // The top cells of reels 1 and 5 take a pixel more.
    for (const int edge : {1, 5}) {
        std::vector<std::tuple<int, int, int>> bonus;
        for (int reel = 1; reel <= 5; ++reel)
            for (int segment = 1; segment <= 3; ++segment)
                if (reel != edge || segment != 1) bonus.push_back({reel, segment, 1});
        Show(bonus);
        testHost.log.clear();
        game.MainStates.bell->DrawDim();
        EXPECT_THAT(testHost.log.Starting("Slot.DrawSprite common_Dim"), SizeIs(1)) << edge;
        EXPECT_DOUBLE_EQ(testHost.slot.spriteDrawn["common_Dim"].scaleY, 174 / 100.0) << edge;
    }
}

// The main stage's two character movies stand at each other's settings points: the tail at the eye's, the eye at the tail's.
TEST(QIM096Background, TheCharactersStandAtEachOthersPoints) {
    QIM096 phone("TABLET");
    phone.game().Platform->UI->DrawAppBackground(std::nullopt);
    ASSERT_TRUE(phone.testHost.main.movieDrawn.contains("BrelkinEye"));
    EXPECT_EQ(phone.testHost.main.movieDrawn["BrelkinTail"].x, 10);
    EXPECT_EQ(phone.testHost.main.movieDrawn["BrelkinTail"].layer, -25);
    EXPECT_EQ(phone.testHost.main.movieDrawn["BrelkinEye"].x, 900);
    EXPECT_EQ(phone.testHost.main.movieDrawn["BrelkinEye"].layer, -24);
}

// Twenty free games, then retriggers of twenty until the host adds the 8 that the cap of 108 leaves, then the limit.
TEST(QIM096Retrigger, RetriggersRunUpToTheCapAndThenShowTheLimit) {
    Play play(PackConfig("family-QIM096"));
    play.Start("retrigger-to-the-cap");
    for (int frame = 0; frame < 40000 && play.FrameOf("FGRetriggerNoAddSpins") < 0; ++frame) play.session.Step();
    ASSERT_GE(play.FrameOf("FGRetriggerNoAddSpins"), 0);
    for (int frame = 0; frame < 30; ++frame) play.session.Step();
    EXPECT_THAT(play.Lines({"PlaySound \"AdditionalSpins\""}), SizeIs(5));
    EXPECT_THAT(play.Lines({"string \"LargeRetriggerFont\" \"8\""}), Not(IsEmpty()));
    EXPECT_THAT(play.Lines({"PlaySound \"NoAdditionalSpins\""}), SizeIs(1));
    EXPECT_THAT(play.Lines({"string \"SmallRetriggerFont\" \"108\""}), Not(IsEmpty()));
}

// On a host that reports a retrigger's whole award, the two pop-ups that pass the cap show: past it from 100, the games added
// up to the cap and the room left ("108" and "8"); from 107, the one game left. The limit follows either.
TEST(QIM096Retrigger, AnAwardReportedWholeShowsThePopUpsPastTheCap) {
    struct Case {
        std::string_view gaffe, movie;
        std::vector<std::string_view> texts;
    };
    const Case cases[] = {
        {"retrigger-to-the-cap",
         "FGRetriggerAddSpinsWithCap",
         {"string \"SmallRetriggerFont\" \"108\"", "string \"LargeRetriggerFont\" \"8\""}},
        {"retrigger-one-under-the-cap", "FGRetriggerOneAddSpin", {"string \"SmallRetriggerFont\" \"108\""}},
    };
    for (const Case& test : cases) {
        Play play(PackConfig("family-QIM096-uncapped"));
        play.Start(test.gaffe);
        for (int frame = 0; frame < 60000 && play.FrameOf("FGRetriggerNoAddSpins") < 0; ++frame) play.session.Step();
        ASSERT_GE(play.FrameOf("FGRetriggerNoAddSpins"), 0) << test.gaffe;
        const int shown = play.FrameOf(Cat("movie \"", test.movie, "\""));
        ASSERT_GE(shown, 0) << test.gaffe;
        EXPECT_LT(shown, play.FrameOf("FGRetriggerNoAddSpins")) << test.gaffe;
        for (const std::string_view text : test.texts) EXPECT_THAT(play.Lines({text}), Not(IsEmpty())) << test.gaffe << " " << text;
        EXPECT_EQ(play.game().BonusUtility->totalFreeSpinsMeter, 108) << test.gaffe;
    }
}

}  // namespace
}  // namespace rw::test
