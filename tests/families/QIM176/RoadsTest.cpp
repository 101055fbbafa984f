#include <gmock/gmock.h>

#include <algorithm>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "common/Game.h"
#include "common/Library/Settings.h"
#include "common/Library/Spinner.h"
#include "common/Library/Stage.h"
#include "common/MainStates/ReturnFromBonus.h"
#include "common/MainUtility/MainParseAwards.h"
#include "common/Platform.h"
#include "common/RollupPlayer.h"
#include "common/StageUtility.h"
#include "common/UnderscoreMusic.h"
#include "families/QIM176/QIM176.h"
#include "tests/features/TUMBLING/Play.h"

namespace rw::test {
namespace {

constexpr std::string_view Tablet = "TABLET/VRX";
// The configuration's symbol indices.
constexpr int F9 = 11, EW = 9, NA = 13, M2 = 3, F5 = 6;

int Count(const Play& play, std::string_view text) {
    return play.Lines({text}).size();
}

void Fill(Game& game, int symbol) {
    VisibleSymbolGrid& visible = game.Utility().VisibleSymbols;
    for (int reel = 1; reel <= visible.size(); ++reel)
        for (int segment = 1; segment <= visible[reel].size(); ++segment) visible[reel][segment] = symbol;
}

struct Cell {
    int reel, segment;
};

std::vector<std::vector<int>> Listed(Game& game) {
    std::vector<std::vector<int>> found;
    for (const ExpandedWild& wild : FindExpandedWilds(game)) found.push_back({wild.Reel, wild.Segment, wild.Expansion});
    return found;
}

// Per row, the rightmost wild among reels 2 to 5 grows back to reel 2; the outer reels never grow.
TEST(QIM176Roads, EachRowListsItsRightmostWildOfTheMiddleReels) {
    Play play(PackConfig("family-QIM176"), Tablet);
    play.Round("no-win");
    Game& game = play.game();
    const struct {
        std::vector<Cell> wilds;
        std::vector<std::vector<int>> listed;
    } cases[] = {
        {{{3, 2}, {5, 2}}, {{5, 2, 3}}},
        {{{2, 3}}, {{2, 3, 0}}},
        {{{1, 1}, {6, 2}}, {}},
        {{{4, 1}, {4, 2}, {4, 3}, {4, 4}}, {{4, 1, 2}, {4, 2, 2}, {4, 3, 2}, {4, 4, 2}}},
    };
    for (const auto& [wilds, listed] : cases) {
        Fill(game, F9);
        for (const Cell& cell : wilds) game.Utility().VisibleSymbols[cell.reel][cell.segment] = EW;
        EXPECT_EQ(Listed(game), listed);
    }
}

// The next spin starts with every grown or covered cell as the plain wild.
TEST(QIM176Roads, CoveredCellsBecomeThePlainWild) {
    Play play(PackConfig("family-QIM176"), Tablet);
    play.Round("no-win");
    Game& game = play.game();
    Fill(game, F9);
    game.Utility().VisibleSymbols[2][1] = NA;
    game.Utility().VisibleSymbols[3][1] = EW;
    ClearEW(game);
    EXPECT_EQ(game.Utility().VisibleSymbols[2][1], EW);
    EXPECT_EQ(game.Utility().VisibleSymbols[3][1], EW);
    EXPECT_EQ(game.Utility().VisibleSymbols[4][1], F9);
    EXPECT_EQ(game.Utility().SymbolAttr()[2][1].name, "EW");
}

// The free spins grow their wilds and draw them as slices of the movies of their width; the main game grows none.
TEST(QIM176Roads, TheFreeSpinsPresentAndCycleTheGrownWilds) {
    Play play(PackConfig("family-QIM176"), Tablet);
    play.Round("bonus", 40000);
    for (int round = 0; round < 12 && play.FrameOf("state Main:returnFromBonus") < 0; ++round) play.Round("", 20000);
    ASSERT_GT(play.FrameOf("state Main:returnFromBonus"), 0);
    EXPECT_GT(play.FrameOf("state Bonus:expand"), play.FrameOf("state Bonus:spin"));
    EXPECT_EQ(play.FrameOf("state Main:expand"), -1);
    for (const char* const movie : {"movie \"EW1\"", "movie \"EW3\"", "movie \"EW4\""}) EXPECT_GT(Count(play, movie), 0) << movie;
    EXPECT_EQ(Count(play, "movie \"EW2\""), 0) << "no wild of the gaffe grows across two reels";
    EXPECT_GT(Count(play, "sprite \"EW3\""), 0) << "covered cells outside the award show the still slice";
    Play main(PackConfig("family-QIM176"), Tablet);
    main.Round("main-wilds");
    EXPECT_EQ(Count(main, "movie \"EW"), 0);
}

// In the free spins an award through a covered cell sounds as the wild, unless it retriggers; where wilds pay, only royals.
TEST(QIM176Roads, CoveredCellsGiveTheWildsSoundInTheFreeSpins) {
    Play play(PackConfig("family-QIM176"), Tablet);
    play.Round("no-win");
    Game& game = play.game();
    ParseAwards& parse = *game.BonusUtility->parseAwards;
    const struct {
        int type;
        bool retrigger, wildPays;
        int sound;
    } cases[] = {{M2, false, false, EW}, {M2, true, false, M2}, {F5, false, true, EW}, {M2, false, true, M2}};
    for (const auto& [type, retrigger, wildPays, sound] : cases) {
        ParseAwards::Awards awards;
        awards.push_back({});
        awards[1].type = type;
        game.Utility().CurrentAward = 1;
        game.CurrentAct().nextStageKey = retrigger ? std::optional<std::string>("Bonus") : std::nullopt;
        game.LYT.Set("PRESENTATION.DOES_WILD_PAY", Tree(wildPays));
        parse.winSymbols = {{"NA"}};
        EXPECT_EQ(parse.GetWinningSymbolSoundType(awards), sound) << type << retrigger << wildPays;
    }
}

// Two scatters slow reel 3 alone, the later reels wait for it, and every reel still lands on its stop.
TEST(QIM176Roads, TheReelAfterTheTriggerAnticipatesAndLandsOnItsStop) {
    Play play(PackConfig("family-QIM176"), Tablet);
    play.Round("anticipation");
    EXPECT_EQ(Count(play, "PlaySound \"Anticipation1\""), 1);
    const VisibleSymbolGrid& visible = play.game().MainUtility->VisibleSymbols;
    EXPECT_EQ(visible[3][1], F5 + 1) << "reel 3's window starts with F6";
    EXPECT_EQ(visible[6][1], F5);
}

// A slam during the anticipation stops its numbered sounds, and sets the underscore's voice back to full volume on the stage
// itself: the music player's record of its volume is left as it was.
TEST(QIM176Roads, ASlamStopsTheNumberedAnticipationAndRaisesTheUnderscoresVoice) {
    Play play(PackConfig("family-QIM176", "[assets.sounds]\nUnderscore = 60\n"), Tablet);
    Game& game = play.game();
    const host::Voice voice = game.MainUtility->UnderscoreVoice = game.MainStage->PlaySound("Underscore", "loop");
    ASSERT_TRUE(voice);
    play.Start("anticipation");
    for (int frame = 0; frame < 5000 && play.FrameOf("PlaySound \"Anticipation1\"") < 0; ++frame) play.session.Step();
    ASSERT_GE(play.FrameOf("PlaySound \"Anticipation1\""), 0);
    // The music player's record as the slam leaves it: the anticipation keeps the music ducked until then.
    static std::optional<double> recorded;
    recorded.reset();
    game.StandardSpinner->Slam->exec.Wrap([](Previous<&SpinnerStep::exec> previous, SpinnerStep& self) {
        double& volume = self.game.UnderscoreMusic->CurrentVolume["Main"];
        volume = 0.25;
        previous(self);
        recorded = volume;
    });
    const std::size_t before = play.trace.size();
    play.Press();
    for (int frame = 0; frame < 3; ++frame) play.session.Step();
    const std::vector<std::string> after(play.trace.begin() + before, play.trace.end());
    const auto traced = [&after](const std::string& text) {
        return std::ranges::any_of(after, [&text](const std::string& line) { return line.find(text) != std::string::npos; });
    };
    EXPECT_TRUE(traced("StopSound \"Anticipation1\""));
    EXPECT_TRUE(traced("StopSound \"Anticipation2\""));
    EXPECT_FALSE(traced("StopSound \"Anticipation\"")) << "the plain anticipation sound plays on";
    EXPECT_TRUE(traced(Cat("SetVoiceVolume ", voice.id, " 1")));
    EXPECT_EQ(recorded, 0.25);
}

// The rows step down by the symbol height as it is, fraction and all, with reels 1 and 6 half of it lower and the dividers
// along reel 2's four rows: nothing is rounded to a pixel.
TEST(QIM176Settings, TheOuterReelsSitHalfARowLowerOnUnroundedRows) {
    Play play(PackConfig("family-QIM176", "[layout.SYMBOL]\nHEIGHT = \"150.5\"\n"), Tablet);
    const Settings& settings = *play.game().Settings2;
    ASSERT_EQ(settings.symbolHeight, 150.5);
    const double top = settings.reelStripStart.y, step = settings.symbolHeight + settings.dividerHeight;
    for (int reel = 1; reel <= 6; ++reel) {
        const bool outer = reel == 1 || reel == 6;
        ASSERT_EQ(settings.reel[reel].size(), outer ? 3 : 4) << reel;
        for (int row = 1; row <= settings.reel[reel].size(); ++row)
            EXPECT_DOUBLE_EQ(settings.Cell(reel, row).y, top + step * (row - 1) + (outer ? 150.5 / 2 : 0)) << reel << "," << row;
    }
    ASSERT_EQ(settings.dividerY.size(), 4);
    for (int row = 1; row <= 4; ++row) EXPECT_DOUBLE_EQ(settings.dividerY[row], settings.Cell(2, row).y - settings.dividerHeight);
}

// The return win cycle's start credits the bonus win meter, puts it on the main win meter and rolls it up with post roll-up,
// and does nothing else: no partial post roll-up of the bonus's held-back win.
TEST(QIM176Roads, TheReturnCreditsOnlyTheBonusWinWithPostRollUp) {
    const struct {
        bool post, partial;
        int credited;
        bool rolls;
    } cases[] = {{true, false, 500, true}, {true, true, 500, true}, {false, true, 0, false}, {false, false, 0, false}};
    for (const auto& [post, partial, credited, rolls] : cases) {
        Play play(PackConfig("family-QIM176"), Tablet);
        Game& game = play.game();
        game.LYT.Set("PRESENTATION.POST_ROLL_UP", Tree(post ? "TRUE" : "FALSE"));
        game.LYT.Set("PRESENTATION.PARTIAL_POST_ROLL_UP", Tree(partial ? "TRUE" : "FALSE"));
        game.BonusUtility->winMeter = 500;
        game.BonusUtility->extraWin = 70;
        game.MainUtility->winMeter = 30;
        const Money credits = game.MainUtility->credits;
        game.MainStates.returnFromBonus->CreditBonusWin();
        EXPECT_EQ(game.MainUtility->credits - credits, Money(credited)) << post << partial;
        EXPECT_EQ(game.MainUtility->winMeter, Money(post ? 500 : 30)) << post << partial;
        EXPECT_EQ(game.RollupPlayer->IsRollingUp(), rolls) << post << partial;
    }
}

// The layer of the last widescreen backdrop drawn, or -1.
int BackdropLayer(const Play& play) {
    const std::vector<std::string> lines = play.Lines({"sprite \"WidescreenBackground\" "});
    if (lines.empty()) return -1;
    std::istringstream fields(lines.back().substr(lines.back().find("\"WidescreenBackground\"") + 23));
    double x = 0, y = 0;
    int layer = -1;
    fields >> x >> y >> layer;
    return layer;
}

// On TALVO builds the family draws the widescreen backdrop at the bezel layer; it keeps the publisher's drawer, which draws
// the backdrop at the background layer, as `family_DrawAppBackground` for later layers and never calls it itself.
TEST(QIM176Platform, TheTalvoBackdropSitsOnTheBezelLayerAndThePublishersDrawerIsKept) {
    Play play(PackConfig("family-QIM176"), "TABLET/TALVO");
    Game& game = play.game();
    for (int frame = 0; frame < 3; ++frame) play.session.Step();
    EXPECT_EQ(BackdropLayer(play), game.Layer("Bezel"));
    PlatformUI& ui = *game.Platform->UI;
    const BodyOf<& PlatformUI::DrawAppBackground>& kept = ui.Ext<QIM176Background>().family_DrawAppBackground;
    ASSERT_TRUE(kept);
    ui.DrawAppBackground = kept;
    play.trace.clear();
    play.session.Step();
    EXPECT_EQ(BackdropLayer(play), game.Layer("Background"));
}

}  // namespace
}  // namespace rw::test
