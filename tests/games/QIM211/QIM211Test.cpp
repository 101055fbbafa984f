#include <gmock/gmock.h>

#include <sstream>

#include "common/Game.h"
#include "common/Library/Settings.h"
#include "common/Library/Stage.h"
#include "common/MainStates/Animate.h"
#include "common/MainStates/WinCycle.h"
#include "common/MainUtility/MainParseAwards.h"
#include "common/StageUtility.h"
#include "common/TransitionState.h"
#include "families/QIM151/QIM151.h"
#include "games/QIM211/QIM211.h"
#include "tests/features/TUMBLING/Play.h"
#include "tests/features/TUMBLING/TraceLines.h"

namespace rw::test {
namespace {

constexpr int B1 = 1, F5 = 6, F6 = 7, F7 = 8, BO1 = QIM151::BO1;

host::Award AwardOf(int type, int win, List<int> paylines = {}) {
    host::Award award;
    award.type = type;
    award.win = Money(win);
    award.paylines = std::move(paylines);
    return award;
}

// The awards in presentation order, as award parsing sorts them.
std::vector<int> SortedTypes(ParseAwards& parse, const std::vector<host::Award>& awards) {
    List<host::Award> list;
    for (const host::Award& award : awards) list.push_back(award);
    SortInPresentationOrder(parse, list);
    std::vector<int> types;
    for (const host::Award& award : list) types.push_back(*award.type);
    return types;
}

// Each pair with the award that goes first, or none. BO1 has the "Bonus" attribute without being the stage's bonus symbol;
// a pair where either award has no paylines compares whole wins, line awards their wins per payline unless grouped.
TEST(QIM211Awards, TheBonusAttributeFirstThenTheWinWholeOrPerLine) {
    struct Case {
        host::Award a, b;
        bool grouped;
        std::optional<bool> aFirst;
        const char* why;
    };
    const std::vector<Case> cases{
        {AwardOf(BO1, 100), AwardOf(F5, 1000), false, true, "a bonus award without lines, though it pays less"},
        {AwardOf(F5, 2000, {1}), AwardOf(BO1, 100), false, false, "against a line award too"},
        {AwardOf(B1, 100), AwardOf(BO1, 300), false, false, "both bonus: the higher win"},
        {AwardOf(F5, 1000), AwardOf(F6, 500), false, true, "neither bonus: the higher win"},
        {AwardOf(F5, 1000), AwardOf(F6, 2000, {1, 2, 3, 4}), false, false, "a line award's whole win against one without lines"},
        {AwardOf(F6, 2000, {1, 2, 3, 4}), AwardOf(F7, 800, {5}), false, false, "500 a line below 800"},
        {AwardOf(F7, 1000, {1, 2, 3}), AwardOf(F6, 333, {4}), false, true, "333.33 a line above 333"},
        {AwardOf(F6, 600, {1, 2, 3}), AwardOf(F7, 400, {4, 5}), false, std::nullopt, "200 a line each"},
        {AwardOf(F6, 2000, {1, 2, 3, 4}), AwardOf(F7, 800, {5}), true, true, "grouped: the whole win"},
        {AwardOf(F7, 800, {1}), AwardOf(F6, 800, {2, 3}), true, false, "grouped, equal wins: the lower symbol"},
    };
    for (const bool grouped : {false, true}) {
        Play play(PackConfig("game-QIM211", grouped ? "[layout.WINCYCLE]\nGROUP_PAYLINES = \"TRUE\"\n" : ""));
        ParseAwards& parse = *play.game().MainUtility->parseAwards;
        for (const Case& c : cases) {
            if (c.grouped != grouped) continue;
            EXPECT_EQ(parse.SortAwards(c.a, c.b), c.aFirst == true) << c.why;
            EXPECT_EQ(parse.SortAwards(c.b, c.a), c.aFirst == false) << c.why;
        }
    }
}

// The three awards whose rules go round in a circle: sorted from every order that the host may give, all three stay.
TEST(QIM211Awards, AwardsThatTheRulesCannotOrderAreAllKept) {
    Play play(PackConfig("game-QIM211"));
    ParseAwards& parse = *play.game().MainUtility->parseAwards;
    std::vector<host::Award> awards{AwardOf(F5, 1000), AwardOf(F6, 2000, {1, 2, 3, 4}), AwardOf(F7, 800, {5})};
    const auto byType = [](const host::Award& a, const host::Award& b) { return a.type < b.type; };
    do {
        std::vector<int> sorted = SortedTypes(parse, awards);
        std::ranges::sort(sorted);
        EXPECT_EQ(sorted, (std::vector<int>{F5, F6, F7}));
    } while (std::ranges::next_permutation(awards, byType).found);
}

// What the stage drew: asset, point, scales, and the text and spacing of strings.
struct Drawn {
    std::string name;
    double x = 0, y = 0, scaleX = 0, scaleY = 0;
    std::string text;
    double spacing = 0;
    bool operator==(const Drawn&) const = default;
};
std::vector<Drawn> drawn;

void RecordSprite(Previous<&Surface::DrawSprite>, Surface&, std::string_view name, double x, double y, int, const Tint&, const Rect*,
                  double scaleX, double scaleY, const SpriteOptions&) {
    drawn.push_back({std::string(name), x, y, scaleX, scaleY});
}
bool RecordMovie(Previous<&Surface::DrawMovie>, Surface&, std::string_view name, double x, double y, int, double scaleX, double scaleY,
                 const Tint&, const Rect*, const MovieOptions&) {
    drawn.push_back({std::string(name), x, y, scaleX, scaleY});
    return true;
}
void RecordString(Previous<&Surface::DrawString>, Surface&, std::string_view font, std::string_view text, double x, double y, int, Align,
                  const Tint&, std::optional<double> scaleX, std::optional<double> scaleY, const StringOptions& options) {
    drawn.push_back({std::string(font), x, y, scaleX.value_or(1), scaleY.value_or(1), std::string(text), options.spacing});
}

// Whether the reveal movie has ended, as the test says.
bool revealEnded = false;
bool RevealEnded(Previous<&Surface::MovieIsDone> previous, Surface& self, std::string_view name) {
    return name == "PickReveal" ? revealEnded : previous(self, name);
}

struct QIM211Board : testing::Test {
    Play play{PackConfig("game-QIM211")};
    Game& game = play.game();
    QIM151::PickBonus& pick = QIM151::PickBonusOf(game);

    void SetUp() override {
        host::Act act;
        for (int cell = 1; cell <= 19; ++cell) act.optionsList.push_back(cell == 2 ? 0 : 100 * cell);
        QIM151::GlobalsOf(game).actData = act;
        QIM151::ClearRevealedChoices(game);
        game.Stage->DrawSprite.Wrap(RecordSprite);
        game.Stage->DrawMovie.Wrap(RecordMovie);
        game.Stage->DrawString.Wrap(RecordString);
        drawn.clear();
    }

    // Reel 1 has just been picked on this segment, its reveal movie still playing or ended.
    void PickedOnReel1(int segment, bool ended) {
        pick.pickReel = 2;
        pick.waitForReveal = true;
        pick.revealDelay = 0;
        QIM151::GlobalsOf(game).RevealedChoices[1][segment] = "1";
        revealEnded = ended;
        game.Stage->MovieIsDone.Wrap(RevealEnded);
    }
    // One frame of the board: how many cells of reel 2 showed their intro.
    long Reel2Intros() {
        drawn.clear();
        pick.Render(false);
        return std::ranges::count(drawn, std::string("PickIntro2"), &Drawn::name);
    }
};

// Cells of reel 1: segment 1 pays 100, segment 2 is Grobble. The layout's frame is at scale 1 by 0.9 with no offset, the
// text 112 by 50 off the cell at 0.9 by 0.8 with letters 4 pixels closer.
TEST_F(QIM211Board, EachCellsRevealedFormSitsOnTheCreditFrame) {
    const Point one = ActiveSettings(game).Ext<QIM151::PickSettings>().PBReel[1][1];
    const Point two = ActiveSettings(game).Ext<QIM151::PickSettings>().PBReel[1][2];
    const std::string amount = game.SHORTNUM_FORMAT(QIM151::CellAmount(game, 1, 1));
    const Drawn credit{"PBCreditDim", one.x, one.y, 1, 0.9}, grobble{"PBGrobbleDim", two.x, two.y, 1, 0.9};
    const Drawn dimText{"PBDim3", one.x + 112, one.y + 50, 0.9, 0.8, amount, -4};
    pick.drawRevealedSpriteAndFont(1, 1);
    pick.drawRevealedSpriteAndFont(1, 2);
    EXPECT_EQ(drawn, (std::vector<Drawn>{credit, dimText, grobble}));

    QIM151::GlobalsOf(game).RevealedChoices[1][1] = "100";
    QIM151::GlobalsOf(game).RevealedChoices[1][2] = "0";
    drawn.clear();
    for (int frame = 0; frame < 2; ++frame) {
        pick.drawRevealedSpriteAndFont(1, 1);
        pick.drawRevealedSpriteAndFont(1, 2);
    }
    const Drawn litCredit{"PBCreditLit", one.x, one.y, 1, 0.9}, litText{"PBLit3", one.x + 112, one.y + 50, 0.9, 0.8, amount, -4};
    const Drawn litGrobble{"PBGrobbleLit", two.x, two.y, 1, 0.9};
    EXPECT_EQ(drawn, (std::vector<Drawn>{litCredit, litText, litGrobble, litCredit, litText, litGrobble}));
    EXPECT_TRUE(QIM151::PickLoopOf(game).grobbleSoundPlayed);
    EXPECT_EQ(play.Lines({"GrobbleLit"}).size(), 1u);
}

// After the first pick, reel 1's other cells show nothing until its reveal movie has ended, then their dim forms; reel 2 stays
// empty until the layout's delay has passed as well.
TEST_F(QIM211Board, TheNextReelWaitsForTheRevealAndTheDelay) {
    const auto shown = [&](const char* name) { return std::ranges::count(drawn, std::string(name), &Drawn::name); };
    PickedOnReel1(1, false);
    EXPECT_EQ(Reel2Intros(), 0);
    EXPECT_EQ(pick.SoundState, QIM151::SoundState::reveal);
    for (int frame = 0; frame < 30; ++frame) {
        play.session.Step();
        EXPECT_EQ(Reel2Intros(), 0);
        EXPECT_EQ(shown("PBCreditDim") + shown("PBGrobbleDim"), 0) << "the reel's other cells wait for the reveal";
    }
    revealEnded = true;
    EXPECT_EQ(Reel2Intros(), 0);
    EXPECT_EQ(shown("PBCreditDim"), 1);
    EXPECT_EQ(shown("PBGrobbleDim"), 1);
    const double release = *pick.revealDelay;
    EXPECT_NEAR(release - game.Now(), 0.4, 1e-9);
    while (game.Now() <= release) {
        EXPECT_TRUE(pick.waitForReveal);
        play.session.Step();
        Reel2Intros();
    }
    EXPECT_FALSE(pick.waitForReveal);
    EXPECT_EQ(*pick.revealDelay, -1);
    EXPECT_EQ(Reel2Intros(), 4);
    EXPECT_EQ(pick.SoundState, QIM151::SoundState::intro);
}

// A lost pick holds the next reel back for good: its intro never shows, even once the reveal and the delay are over.
TEST_F(QIM211Board, ALostPickKeepsTheNextReelEmpty) {
    PickedOnReel1(2, true);
    for (int frame = 0; frame < 60; ++frame) {
        EXPECT_EQ(Reel2Intros(), 0) << frame;
        play.session.Step();
    }
    EXPECT_TRUE(QIM151::PickLoopOf(game).grobbleSoundPlayed);
    EXPECT_FALSE(pick.waitForReveal);
    EXPECT_EQ(play.Lines({"GrobbleLit"}).size(), 1u);
}

// While the reveal movie plays, the picked cell's outcome waits for the layout's font delay (0.3 s after the pick): then a
// credit shows its amount in the lit font over the movie, and a Grobble its lit movie with its sound, once.
TEST_F(QIM211Board, DuringTheRevealTheOutcomeWaitsForTheFontDelay) {
    for (const int segment : {1, 2}) {
        QIM151::ClearRevealedChoices(game);
        QIM151::PickLoopOf(game).grobbleSoundPlayed = false;
        PickedOnReel1(segment, false);
        game.MainUtility->timer = game.Now();
        play.trace.clear();
        const std::string outcome = segment == 1 ? "PBLit3" : "PBGrobbleLit";
        const auto frame = [&] {
            drawn.clear();
            pick.Render(false);
            return std::ranges::count(drawn, outcome, &Drawn::name);
        };
        while (game.Now() - game.MainUtility->timer <= 0.3) {
            EXPECT_EQ(frame(), 0) << outcome;
            EXPECT_EQ(std::ranges::count(drawn, std::string("PickReveal"), &Drawn::name), 1) << outcome;
            play.session.Step();
        }
        for (int later = 0; later < 3; ++later) {
            EXPECT_EQ(frame(), 1) << outcome;
            play.session.Step();
        }
        EXPECT_EQ(std::ranges::count(drawn, std::string("PBCreditLit"), &Drawn::name), 0) << "the frame waits for the reveal's end";
        EXPECT_EQ(play.Lines({"\"GrobbleLit\""}).size(), segment == 2 ? 1u : 0u) << outcome;
    }
}

// Once the reveal has ended, the picked cell still shows its outcome as it did over the movie, and its revealed form is
// drawn over that: the amount in the lit font, then the lit frame with its amount; a Grobble's lit movie twice.
TEST_F(QIM211Board, AfterTheRevealThePickedCellsOutcomeLiesUnderItsRevealedForm) {
    struct Case {
        int segment;
        std::vector<std::string> names;
    };
    for (const Case& c : {Case{1, {"PBLit3", "PBCreditLit", "PBLit3"}}, Case{2, {"PBGrobbleLit", "PBGrobbleLit"}}}) {
        QIM151::ClearRevealedChoices(game);
        PickedOnReel1(c.segment, true);
        game.MainUtility->timer = game.Now() - 1;
        drawn.clear();
        pick.Render(false);
        const Point cell = ActiveSettings(game).Ext<QIM151::PickSettings>().PBReel[1][c.segment];
        std::vector<std::string> onCell;
        for (const Drawn& d : drawn)
            if ((d.x == cell.x && d.y == cell.y && d.name != "PickReveal") || (d.x == cell.x + 112 && d.y == cell.y + 50))
                onCell.push_back(d.name);
        EXPECT_EQ(onCell, c.names) << c.segment;
    }
}

// Reel 2 holds BO2 in its second row, at (384, 264); the reel fade is at -7, the bright cells one above it. Under its smart
// loop the bonus symbol's still is hidden; without the loop the still is drawn bright and stays shown.
TEST(QIM211Bell, TheBonusSymbolsStayAboveTheDimAndTheirStillsGoUnderTheirLoops) {
    for (const bool smartLoop : {true, false}) {
        Play play(PackConfig("game-QIM211", smartLoop ? "" : "[layout.PRESENTATION.BELL]\nDRAW_SMART_LOOP = \"FALSE\"\n"));
        ASSERT_TRUE(play.Enter("pick", "Main:bell"));
        for (int frame = 0; frame < 5; ++frame) play.session.Step();
        Game& game = play.game();
        ASSERT_EQ(game.Stage->GetSymbolName(game.MainUtility->VisibleSymbols[2][2]), "BO2");
        EXPECT_EQ(game.MainUtility->SymbolAttr()[2][2].show, !smartLoop) << smartLoop;
        EXPECT_TRUE(game.MainUtility->SymbolAttr()[1][1].show);
        const std::vector<std::string> bell = LinesIn(play, "Main:bell", true);
        EXPECT_TRUE(AnyHolds(bell, "draw Main.sprite \"ReelFade\" 0 0 -7 "));
        EXPECT_EQ(AnyHolds(bell, "draw Main.movie \"BO2Smart\" 384 264 -6 "), smartLoop);
        EXPECT_EQ(AnyHolds(bell, "draw Main.sprite \"BO2\" 384 264 -6 "), !smartLoop);
    }
}

// One draw of a trace line: its kind ("sprite", "movie"), asset, point, layer and horizontal scale.
struct Draw {
    std::string kind, name;
    double x = 0, y = 0;
    int layer = 0;
    double scaleX = 0;
};
std::vector<Draw> DrawsOf(const Play& play, std::string_view name, int layer) {
    std::vector<Draw> draws;
    for (const std::string& line : play.Lines({Cat(" \"", name, "\" ")})) {
        std::istringstream words(line);
        std::string frame, time, what, kind, quoted;
        Draw draw;
        if (!(words >> frame >> time >> what >> kind >> quoted >> draw.x >> draw.y >> draw.layer >> draw.scaleX) || what != "draw")
            continue;
        draw.kind = kind.substr(kind.find('.') + 1);
        draw.name = std::string(name);
        if (draw.layer == layer) draws.push_back(draw);
    }
    return draws;
}

// A zoomed win movie: from the stage's own assets, one layer above the bezel (60), over its glow, which is 4 pixels up and
// left and 0.1 larger; the bonus symbol's movie is rewound like any other once it has played, and a name that is no movie is
// drawn as a sprite and never rewound.
TEST(QIM211WinCycle, ZoomedMoviesGlowAboveTheBezelAndEveryPlayedMovieRewinds) {
    Play play(PackConfig("game-QIM211", "[assets.Main.movies]\nB1 = [224, 136, 0.2]\nF8 = [224, 136, 0.2]\n"));
    Game& game = play.game();
    WinCycle& winCycle = *game.MainStates.winCycle;
    game.TransitionPlaying = false;
    for (const std::string_view name : {"B1", "F8", "M1"}) {
        play.trace.clear();
        winCycle.MoviesToRewind.clear();
        for (int frame = 0; frame < 20; ++frame) {
            winCycle.DrawSymbolMovieAtPosition(1, 1, name, std::nullopt);
            play.session.Step();
        }
        const bool movie = name != "M1";
        EXPECT_EQ(winCycle.MoviesToRewind.contains(name), movie) << name;
        const std::vector<Draw> draws = DrawsOf(play, name, 61);
        ASSERT_EQ(draws.size(), 40u) << name;
        const Draw &glow = draws[0], &symbol = draws[1];
        EXPECT_EQ(glow.kind, "sprite") << name;
        EXPECT_EQ(symbol.kind, movie ? "movie" : "sprite") << name;
        EXPECT_NEAR(symbol.x - glow.x, 4, 1e-9) << name;
        EXPECT_NEAR(symbol.y - glow.y, 4, 1e-9) << name;
        EXPECT_NEAR(glow.scaleX - symbol.scaleX, 0.1, 1e-9) << name;
    }
}

// Unzoomed, under a transition, a win movie lies on the animation layer even where the win cycle asks for the statics' one.
TEST(QIM211WinCycle, AnUnzoomedMovieLiesOnTheAnimationLayerWhateverTheCallerAsks) {
    Play play(PackConfig("game-QIM211", "[assets.Main.movies]\nB1 = [224, 136, 0.2]\n"));
    Game& game = play.game();
    game.TransitionPlaying = true;
    play.trace.clear();
    game.MainStates.winCycle->DrawSymbolMovieAtPosition(1, 1, "B1", game.Layer("SymbolStatic"));
    play.session.Step();
    EXPECT_THAT(DrawsOf(play, "B1", game.Layer("SymbolAnimation")), testing::SizeIs(1));
}

// Before the animate state's win movie, the reel texture's piece of the cell, as the win cycle cuts it.
TEST(QIM211Animate, TheReelTextureLiesBehindEachWinMovie) {
    Play play(PackConfig("game-QIM211", "[assets.Main.movies]\nF8 = [224, 136, 0.5]\n"));
    Game& game = play.game();
    const CellPoint& cell = ActiveSettings(game).Cell(2, 2);
    play.trace.clear();
    game.MainStates.animate->DrawSymbolMovieAtPosition(2, 2, "F8", std::nullopt);
    const std::vector<std::string> lines = play.Lines({"draw Main."});
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_THAT(lines[0], testing::HasSubstr(fmt::format("sprite \"ReelTexture\" {} {} ", cell.x, cell.y)));
    EXPECT_THAT(lines[1], testing::HasSubstr("movie \"F8\""));
}

// After a layout load the win cycle shows its paylines again, and both win cycles the reel texture.
TEST(QIM211Layout, EveryLayoutLoadTurnsThePaylinesAndTheReelTextureBackOn) {
    Play play(PackConfig("game-QIM211"));
    Game& game = play.game();
    game.LoadLYT();
    game.LYT.Set("WINCYCLE.SHOW_PAYLINES", false);
    for (const char* const name : {"winCycle", "returnFromBonusWinCycle"})
        game.MainStates.Slot<WinCycle>(name)->BackgroundOverlayAsset.clear();
    game.MainUtility->LYTOverride();
    EXPECT_TRUE(game.LYT.IsTrue("WINCYCLE.SHOW_PAYLINES"));
    for (const char* const name : {"winCycle", "returnFromBonusWinCycle"})
        EXPECT_EQ(game.MainStates.Slot<WinCycle>(name)->BackgroundOverlayAsset, "ReelTexture") << name;
}

// The family's settings with the bezel's source from the layout, oversized symbols of 448 by 256, the credit frame's own
// vertical scale under "YSCALE", and the keys that the game passes on unread.
TEST(QIM211Settings, TheFourDifferencesFromTheFamily) {
    Play play(
        PackConfig("game-QIM211", "[layout.SYMBOL]\nOVERSIZEWIDTH = \"448\"\n[layout.WINCYCLE.WINBOX_OFFSET]\nX = \"-3\"\nY = \"5\"\n"));
    Settings& settings = ActiveSettings(play.game());
    for (const char* const stage : {"Main", "Bonus"}) {
        EXPECT_EQ(settings.backgroundDimensions[stage].SrcImageWidth, 1440) << stage;
        EXPECT_EQ(settings.backgroundDimensions[stage].SrcImageHeight, 900) << stage;
    }
    const QIM151::PickSettings& pick = settings.Ext<QIM151::PickSettings>();
    for (const char* const symbol : {"HP1", "DHP1", "THP1"}) {
        EXPECT_EQ(pick.symbolSize.at(symbol).width, 448) << symbol;
        EXPECT_EQ(pick.symbolSize.at(symbol).height, 256) << symbol;
    }
    EXPECT_DOUBLE_EQ(pick.PBSymbols.CreditFrame.y, 0.9);
    EXPECT_EQ(settings.Ext<QIM211::GameSettings>().PBFont.fontSpace, -4);
    EXPECT_EQ(settings.Keys.Number("symbolOversizeWidth"), 448);
    EXPECT_EQ(settings.Keys.Number("WinboxOffset.x"), -3);
    EXPECT_EQ(settings.Keys.Number("WinboxOffset.y"), 5);
}

// The choice screen loops the three movies of the game with the family's, at the screen's corner on the into-bonus layer.
TEST(QIM211Choice, TheChoiceScreenLoopsThreeMoreMovies) {
    Play play(PackConfig("game-QIM211"));
    ASSERT_TRUE(play.Enter("pick", "Main:pickBonusIntro_Loop"));
    for (int frame = 0; frame < 90; ++frame) play.session.Step();
    const std::vector<std::string> loop = LinesIn(play, "Main:pickBonusIntro_Loop", true);
    for (const char* const movie : {"PBLoop", "PBLoop1", "PBLoop2", "PBLoop3"})
        EXPECT_TRUE(AnyHolds(loop, Cat("draw Slot.movie \"", movie, "\" 0 0 100 1 1 "))) << movie;
}

// The list that the banner manager draws, the main stage's, though the bonus stage is current when these transitions start.
TEST(QIM211Banners, TheBonusClosingTakesTheFreeGamesBannerOutOfTheMainRightList) {
    Play play(PackConfig("game-QIM211"));
    ASSERT_TRUE(play.Enter("bonus", "Bonus:idle"));
    Game& game = play.game();
    BannerList& right = game.BannerManager->Banners.at("MainRight");
    ASSERT_EQ(right[1].tag, "FGAwardedBanner");
    for (const std::string_view name : {"Mathscreen", "BonusComplete"}) {
        right[1].enabled = true;
        play.trace.clear();
        game.TransitionStates.Slot<State>(name)->OnStateStart(nullptr);
        EXPECT_FALSE(right[1].enabled) << name;
        EXPECT_EQ(play.Lines({"Disabling \"FGAwardedBanner\""}).size(), 1u) << name;
    }
}

}  // namespace
}  // namespace rw::test
