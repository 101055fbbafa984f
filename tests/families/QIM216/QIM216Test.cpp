/*
 * Boots whole games from the "family-QIM216" configuration pack and checks what the family changes
 * in them. The fixture's game serves as it is where the plain pack will do; tests that need other
 * settings or another layer stack boot a Play of their own with extra configuration text. Some
 * tests call a state's methods directly on hand-built grids and award lists, others run rounds
 * frame by frame and look for lines in the trace. The trace is shared by all that a Play does, so
 * it is cleared before a step whose own lines matter.
 */
#include <gmock/gmock.h>

#include <algorithm>

#include "common/Game.h"
#include "common/Library/Settings.h"
#include "common/Library/Stage.h"
#include "common/Library/Symbol.h"
#include "common/MainStates/Animate.h"
#include "common/MainStates/Spin.h"
#include "common/MainUtility/MainParseAwards.h"
#include "common/StageUtility.h"
#include "common/UnderscoreMusic.h"
#include "tests/features/TUMBLING/Play.h"

namespace rw::test {
namespace {

using testing::ElementsAre;
using Cell = std::pair<int, int>;

// The configuration's symbols.
constexpr int WW = 0, M1 = 2, F5 = 6, F6 = 7;

// The order of the two members matters: game is a reference taken from play, so play has to be
// constructed first.
struct QIM216Test : testing::Test {
    Play play{PackConfig("family-QIM216")};
    Game& game = play.game();

    // The outer list holds the reels and the inner ones their segments. The assignment goes
    // through Grid<int>, which lets a plain nested list stand for the picture.
    void Show(const List<List<int>>& columns) { static_cast<Grid<int>&>(game.Utility().VisibleSymbols) = columns; }
    // Moves the game to the bonus stage by hand, without playing a transition, and gives the bonus
    // results an act to work on. Nothing moves it back, so a test that needs both stages has to do
    // the main game first.
    void EnterBonus() {
        game.Stage = game.BonusStage;
        game.GameResults["Bonus"].acts.push_back({});
    }
    // Keeps the order and any duplicates of the involved cells, so comparing the result also
    // checks the order in which cells were added and that none was added twice.
    static std::vector<Cell> Cells(const host::Award& award) {
        std::vector<Cell> cells;
        for (const host::Cell& cell : award.involved) cells.push_back({cell.reel, cell.segment});
        return cells;
    }
};

TEST_F(QIM216Test, TheSettingsAreTheCreditValueFamilysFormWithItsDifferences) {
    Settings& settings = *game.Settings_Definition;
    EXPECT_EQ(std::pair(settings.screen.width, settings.screen.height), std::pair(1366.0, 768.0));
    EXPECT_FALSE(settings.backgroundOffsets.has_value());
    EXPECT_EQ(settings.backgroundDimensions.at("Main").SrcImageHeight, 768);
    EXPECT_EQ(settings.symbolStatic, -10) << "layers from LAYERS by upper-case keys";
    EXPECT_EQ(settings.transitionOffset.z, 100) << "LAYERS.TRANSITION";
    EXPECT_FALSE(settings.reelFade.has_value());
    EXPECT_FALSE(settings.totalWin.has_value());
    EXPECT_EQ(settings.symbolOffsets.size(), 3u);
    EXPECT_TRUE(settings.symbolOffsets.at("EWMove2").animationOffset.has_value());
    EXPECT_TRUE(settings.animationsLoop);
    EXPECT_EQ(settings.Keys.Number("smartOffset.y"), 12) << "an added key of the credit-value family's form";
    EXPECT_FALSE(settings.Keys.Has("scatterClip"));
    // Exactly one line is wanted, so settings that load twice fail here just as settings that
    // don't load at all.
    EXPECT_EQ(std::ranges::count(play.session.host.ConsoleLines(), std::string("Settings loaded")), 1);
}

// A free spin's wilds lend their covered cells to every award of the act, one that does not hold the wild included.
TEST_F(QIM216Test, CoveredCellsJoinEveryAwardOfTheFreeSpin) {
    EnterBonus();
    // Award cells count from zero while the grid's message texts count reels from one: the wild in
    // the fifth column's second row is cell {4, 1}.
    const List<List<int>> wildOnReel5{{M1, F5, F6}, {F5, F6, F5}, {F6, F5, F6}, {F5, F6, F5}, {F6, WW, F6}};
    struct Case {
        const char* what;
        List<List<int>> reels;
        List<host::Cell> involved;
        std::vector<Cell> expected;
    };
    // An award keeps its own cells first, then gains those to the left of each wild, down to reel
    // index 1; index 0 is not added. Cells already there are skipped: {0, 1}, {1, 1} gains only
    // {3, 1} and {2, 1}. With two wilds the left one goes first: reel 3 adds {1, 1}, then reel 5
    // adds {3, 1}, its other cells being present.
    const std::vector<Case> cases{
        {"a wild on reel 5", wildOnReel5, {{4, 1}}, {{4, 1}, {3, 1}, {2, 1}, {1, 1}}},
        {"an award without the wild", wildOnReel5, {{0, 0}}, {{0, 0}, {3, 1}, {2, 1}, {1, 1}}},
        {"a covered cell in the award", wildOnReel5, {{0, 1}, {1, 1}}, {{0, 1}, {1, 1}, {3, 1}, {2, 1}}},
        {"wilds on reels 3 and 5",
         {{M1, F5, F6}, {F5, F6, F5}, {F6, WW, F6}, {F5, F6, F5}, {F6, WW, F6}},
         {{4, 1}, {2, 1}},
         {{4, 1}, {2, 1}, {1, 1}, {3, 1}}},
        {"a wild on reel 2", {{M1, F5, F6}, {F5, WW, F5}, {F6, F5, F6}, {F5, F6, F5}, {F6, F5, F6}}, {{1, 1}}, {{1, 1}}},
    };
    for (const Case& each : cases) {
        Show(each.reels);
        List<host::Award> awards{{.type = M1, .involved = each.involved}};
        game.MainStates.spin->ModifyAwardList(awards);
        // List counts from one, so awards[1] is the first and only award.
        EXPECT_EQ(Cells(awards[1]), each.expected) << each.what;
    }
    EXPECT_FALSE(play.Lines({"POST MODIFIED AWARD LIST:"}).empty());
}

// A shorter movie still leaves the row wild to reel 2, and those cells take part in the award.
TEST_F(QIM216Test, TheCoveredCellsRunToReelTwoWhateverTheMovieCoversAndTheMainGameAddsNone) {
    Play shorter{PackConfig("family-QIM216", "[layout.GAME_FEATURE.EXPANDING_WILDS_CONFIG.HORIZONTAL]\nMAX_EXPANSION = \"1\"\n")};
    Game& other = shorter.game();
    other.Stage = other.BonusStage;
    other.GameResults["Bonus"].acts.push_back({});
    static_cast<Grid<int>&>(other.Utility().VisibleSymbols) =
        List<List<int>>{{M1, F5, F6}, {F5, F6, F5}, {F6, F5, F6}, {F5, F6, F5}, {F6, WW, F6}};
    List<host::Award> awards{{.type = M1, .involved = {{4, 1}}}};
    other.MainStates.spin->ModifyAwardList(awards);
    // An expansion limit of 1 does not shorten the list: all three cells from {3, 1} to {1, 1}
    // still join.
    EXPECT_EQ(Cells(awards[1]), (std::vector<Cell>{{4, 1}, {3, 1}, {2, 1}, {1, 1}})) << "as the row is converted";

    // The fixture's own game has not left the main stage, so the same picture and the same award
    // show the stage alone making the difference.
    Show({{M1, F5, F6}, {F5, F6, F5}, {F6, F5, F6}, {F5, F6, F5}, {F6, WW, F6}});
    awards = {{.type = M1, .involved = {{4, 1}}}};
    game.MainStates.spin->ModifyAwardList(awards);
    EXPECT_EQ(Cells(awards[1]), (std::vector<Cell>{{4, 1}})) << "main stage";
}

// The family's change of the award list is the whole of it: an earlier layer's (here the complimentary award's removal) is
// not made as well.
TEST(QIM216, TheCoveredCellsReplaceAnEarlierLayersChangeOfTheAwards) {
    Play play{PackConfig("family-QIM216",
                         "layers = [\"common\", \"features/TUMBLING\", \"features/COMPLIMENTARYAWARD\", "
                         "\"features/EXPANDINGWILDS\", \"families/QIM216\"]\n")};
    Game& game = play.game();
    game.Stage = game.BonusStage;
    game.GameResults["Bonus"].acts.push_back({.nextStageKey = "Main"});
    static_cast<Grid<int>&>(game.Utility().VisibleSymbols) =
        List<List<int>>{{M1, F5, F6}, {F5, F6, F5}, {F6, F5, F6}, {F5, F6, F5}, {F6, WW, F6}};
    // The award of type -1 comes first and has no cells of its own. Were the earlier layer's
    // removal still made, one award would be left instead of two; as it stays, its three cells can
    // only be the covered ones {3, 1}, {2, 1} and {1, 1}.
    List<host::Award> awards{{.type = -1}, {.type = M1, .involved = {{4, 1}}}};
    game.MainStates.spin->ModifyAwardList(awards);
    ASSERT_EQ(awards.size(), 2);
    EXPECT_EQ(awards[1].involved.size(), 3) << "the complimentary award gains the covered cells too";
}

TEST_F(QIM216Test, AWildGivesItsSoundToMinorsAndItsOverlayToMajors) {
    ParseAwards& parse = *game.MainUtility->parseAwards;
    game.GameResults["Main"].acts.push_back({});
    List<host::Award> awards{{.type = M1}, {.type = F5}};
    // The wild is among the winning symbols in both halves of the test, so the different results
    // come from the award's symbol, M1 or F5, and not from the wild's presence.
    parse.winSymbols = std::set<std::string, std::less<>>{"M1", "WW"};
    EXPECT_EQ(parse.GetWinningSymbolSoundType(awards), M1) << "a major keeps its sound";
    play.trace.clear();
    parse.PlayOverlaySound("M1", awards);
    EXPECT_FALSE(play.Lines({"PlaySound \"WD1Overlay\""}).empty()) << "in the main game";
    // Awards count from one, so 2 selects the F5 award.
    game.Utility().CurrentAward = 2;
    parse.winSymbols = std::set<std::string, std::less<>>{"F5", "WW"};
    EXPECT_EQ(parse.GetWinningSymbolSoundType(awards), WW);
    play.trace.clear();
    parse.PlayOverlaySound("WW", awards);
    EXPECT_TRUE(play.Lines({"Overlay\""}).empty());
    // The same award and winning symbols as before now give F5 instead of WW, so the next stage
    // alone switches the wild's sound off.
    game.CurrentAct().nextStageKey = "Bonus";
    EXPECT_EQ(parse.GetWinningSymbolSoundType(awards), F5) << "an act into the free games";
}

TEST_F(QIM216Test, TheFreeGamesPlayTheBonusOverlayWhichEndsWithTheAnimation) {
    ASSERT_TRUE(play.Enter("bonus-expand", "Bonus:animate"));
    EXPECT_FALSE(play.Lines({"console Playing EW1Overlay"}).empty());
    EXPECT_FALSE(play.Lines({"state Bonus:ExpandingWildsFeature"}).empty());
    ASSERT_TRUE(play.Until("Bonus:winCycle"));
    play.session.Step();
    EXPECT_FALSE(game.Stage->IsSoundPlaying("EW1Overlay"));
}

// A slam ends the animation while the overlay still plays: both overlays stop with it, in either stage.
TEST_F(QIM216Test, TheOverlaysStopWhenTheAnimationEndsEarly) {
    // The main stage has to come first, since EnterBonus is not undone between the passes.
    for (const bool bonus : {false, true}) {
        if (bonus) EnterBonus();
        // Looped sounds do not run out by themselves, so their silence afterwards must come from
        // OnStateEnd. Both are started in each stage, whichever of them that stage would play.
        for (const char* overlay : {"WD1Overlay", "EW1Overlay"}) game.Stage->PlaySound(overlay, "loop");
        game.MainStates.animate->OnStateEnd(nullptr);
        EXPECT_FALSE(game.Stage->IsSoundPlaying("WD1Overlay")) << bonus;
        EXPECT_FALSE(game.Stage->IsSoundPlaying("EW1Overlay")) << bonus;
    }
}

TEST_F(QIM216Test, OversizedSymbolsAnimateOnTheirOwnLayer) {
    // The local game and play hide the fixture's members of the same names, so the rest of the
    // test acts on the oversized configuration.
    Play oversized{PackConfig("family-QIM216", "[maths.attributes]\nM1 = \"Oversized\"\n")};
    Game& game = oversized.game();
    Play& play = oversized;
    static_cast<Grid<int>&>(game.Utility().VisibleSymbols) =
        List<List<int>>{{M1, F5, F6}, {F5, F6, F5}, {F6, F5, F6}, {F5, F6, F5}, {F6, F5, F6}};
    Animate& animate = *game.MainStates.animate;
    play.trace.clear();
    animate.DrawSymbolMovieAtPosition(1, 1, "M1");
    EXPECT_FALSE(play.Lines({"\"M1\"", " -4 "}).empty()) << "LAYERS.OversizedSymbolAnimation";
    // The oversized layer is in force only while the movie is drawn. If it stayed, later
    // animations of ordinary symbols would land on -4 as well, which the F5 call below checks.
    EXPECT_EQ(game.Layer("SymbolAnimation"), -5) << "restored";
    play.trace.clear();
    game.Symbol->Animate(2, 1, "F5", false, std::nullopt, std::nullopt, std::nullopt, std::nullopt, std::nullopt);
    EXPECT_TRUE(play.Lines({"\"F5\"", " -4 "}).empty());
}

// A game's module of the helper's path runs when the family's root loads it, after the family's own.
struct HelperSeen {
    // Kept per game through Ext, so the flag starts false in a newly booted game and turns true
    // only if the module has run for it.
    bool seen = false;
};
void SeeHelper(Game& game) {
    game.Ext<HelperSeen>().seen = true;
}
// The first name has to match the last layer in the test below, and the second is the path under
// which the family loads its helper.
const Module laterHelper{"games/QIM216HELPER", "SpinSoundHelper", SeeHelper};

TEST(QIM216, TheSpinSoundHelperIsAModuleThatALaterLayerCanAddTo) {
    Play play{PackConfig("family-QIM216",
                         "layers = [\"common\", \"features/EXPANDINGWILDS\", \"families/QIM216\", "
                         "\"games/QIM216HELPER\"]\n")};
    EXPECT_TRUE(play.game().Ext<HelperSeen>().seen);
}

TEST_F(QIM216Test, ASlammedMainSpinStopsItsSoundAsTheLastReelLands) {
    play.Start("main-wilds");
    for (int frame = 0; frame < 20; ++frame) play.session.Step();
    play.Press();
    // Waits for the line itself but gives up after 600 frames, so a sound that is not stopped
    // fails the check below instead of hanging the test.
    for (int frame = 0; frame < 600 && play.Lines({"ShadowState stopping Spin Sound"}).empty(); ++frame) play.session.Step();
    EXPECT_FALSE(play.Lines({"ShadowState stopping Spin Sound"}).empty());
}

// The family's own fade event lasts its length and leaves the music playing at 0; a start of the music or a setting of its
// volume half-way ends only the common fade, so this one runs on to silence.
TEST_F(QIM216Test, TheInactivityFadeGoesToSilenceWhateverStartsTheMusicAgain) {
    play.Round("main-wilds");
    game.Event->Trigger("UnderScoreMusic:Start");
    ASSERT_TRUE(game.MainUtility->UnderscoreVoice);
    game.Event->Trigger("Inactive:Start");
    // The two event names differ only in the case of one letter: "Fadeout" is the family's own and
    // "FadeOut" the common one, so the search has to respect case.
    EXPECT_FALSE(play.Lines({"UnderScoreMusic:Fadeout"}).empty());
    EXPECT_TRUE(play.Lines({"UnderScoreMusic:FadeOut"}).empty());
    for (int frame = 0; frame < 30; ++frame) play.session.Step();
    game.Event->Trigger("UnderScoreMusic:Start");
    game.UnderscoreMusic->SetUnderscoreVolume(1);
    // Cleared after the restart and the volume change, so the lines and volume steps checked below
    // can only come from a fade that outlived both.
    play.trace.clear();
    for (int frame = 0; frame < 180; ++frame) play.session.Step();
    EXPECT_FALSE(play.Lines({"UnderScoreMusic:Fadeout"}).empty()) << "neither the restart nor the volume ends it";
    EXPECT_TRUE(game.MainStage->IsSoundPlaying(game.UnderscoreMusic->Name)) << "plays on silently";
    const std::vector<std::string> volumes = play.Lines({"SetVoiceVolume"});
    ASSERT_GT(volumes.size(), 60u) << "a step each frame";
    EXPECT_THAT(volumes.back(), testing::EndsWith(" 0")) << "down to silence";
}

}  // namespace
}  // namespace rw::test
