// The sixteen-reel family on the development host, where the independent-reels pack spins its cells.
#include <gmock/gmock.h>

#include "common/Game.h"
#include "common/Library/Banners.h"
#include "common/Library/Settings.h"
#include "common/Library/Stage.h"
#include "common/MainUtility/MainParseAwards.h"
#include "common/Platform.h"
#include "common/Platform/Mobile/Mobile.h"
#include "common/StageUtility.h"
#include "common/SystemText.h"
#include "families/QIM055/QIM055.h"
#include "features/INDEPENDENTREELS/IndependentReels.h"
#include "tests/features/TUMBLING/Play.h"

namespace rw::test {
namespace {

// Runs the family's pack in the Play harness: a test starts a named gaffe, steps until a state is
// reached and reads the trace. The phone and tablet tests pass a platform of their own.
struct Sixteen : Play {
    explicit Sixteen(std::string_view platform = "PROTOTYPE/VRX") : Play(PackConfig("family-QIM055"), platform) {}

    // Plays the gaffe's round until the free games' first state after the intro.
    void IntoFreeGames(std::string_view gaffe) {
        Start(gaffe);
        // A failed ASSERT leaves this helper alone, so the calling test still goes on with its
        // next line.
        ASSERT_TRUE(Until("Bonus:freeSpinMeterRollup", 40000));
    }
    // Goes by the enabled flag, in the manager's own order. Comparing the result with a
    // one-element list therefore also proves that no other banner is enabled.
    std::vector<std::string> Enabled() {
        std::vector<std::string> tags;
        for (const Banner& banner : game().BannerManager->Current())
            if (banner.enabled) tags.push_back(banner.tag);
        return tags;
    }
};

TEST(QIM055Test, TheSettingsAreTheTemplatesWithTheBackgroundOfTheLayoutsSourceImage) {
    Sixteen play;
    const Settings& settings = *play.game().Settings2;
    EXPECT_EQ(settings.backgroundDimensions.at("Bonus").SrcImageWidth, 1440);
    EXPECT_EQ(settings.backgroundDimensions.at("Main").SrcImageHeight, 900);
    EXPECT_EQ(settings.reelStripStart, (Point{272, 85}));
    EXPECT_FALSE(settings.animationsLayout);
    EXPECT_EQ(settings.Keys.Number("frameOffset.left.x"), -12);
    EXPECT_EQ(settings.Keys.Number("frameOffset.bottomRight.y"), 0);
    EXPECT_EQ(std::pair(settings.fontOffset->x, settings.fontOffset->y), std::pair(725.0, 330.0));
    EXPECT_EQ(settings.FeatureIndicators, -1);
    // Rows step by 168 from the strip's start at 85, so row 4 is at 85 + 504 = 589.
    EXPECT_EQ(settings.Cell(4, 4).y, 85 + 3 * 168);
}

// A column sounds once, as its bottom cell lands; a bonus symbol's cell plays its landing movie, then its loop.
TEST(QIM055Test, AColumnSoundsAtItsBottomCellAndASmartCellLoopsItsMovie) {
    Sixteen play;
    // Looked up before the round starts: the component is reported while the game is set up.
    EXPECT_EQ(play.Lines({"presentation component LockingWildPC"}).size(), 1);
    play.Start("bonus-four");
    ASSERT_TRUE(play.Until("Main:bell"));
    // A column has four cells, so exactly one line for each column means that its other three
    // cells land without this sound. Sixteen cells make four columns, hence no fifth stop.
    for (int reel = 1; reel <= 4; ++reel) EXPECT_EQ(play.Lines({Cat("PlaySound \"ReelStop", reel, "\"")}).size(), 1) << reel;
    EXPECT_TRUE(play.Lines({"PlaySound \"ReelStop5\""}).empty());
    // Its bottom cell, not another: the cells above it are silent.
    IndependentSpinner& spinner = IndependentSpinnerOf(play.game());
    for (int segment = 1; segment <= 4; ++segment)
        EXPECT_EQ(spinner.GetReelStopSound(3, segment), segment == 4 ? "ReelStop3" : "") << segment;
    // The bonus symbol of column 1 lies in its second row: independent reel 2.
    const int intro = play.FrameOf("movie \"FGSmartIntro2\"");
    // Must hold before the comparison below, which would mean nothing for an intro that is not in
    // the trace. Cells are numbered down the columns, so column 1, row 2 is reel 2; numbered along
    // the rows it would be 5.
    ASSERT_GE(intro, 0);
    EXPECT_GT(play.FrameOf("movie \"FGSmartLoop2\""), intro);
    EXPECT_TRUE(play.Lines({"movie \"FGSmartIntro1\""}).empty()) << "a cell without a bonus symbol";
}

// Whatever draws the win frame finds its eight pieces at their first frame whenever a win cycle starts, in either stage.
TEST(QIM055Test, EveryWinCycleStartsTheWinFrameAgain) {
    Sixteen play;
    play.Start("small-win");
    Game& game = play.game();
    // The wrapper prints the name and then calls the function it wraps, so the rewinds still take
    // place and each leaves a line that the test can read from the trace.
    game.Slot->RewindMovie.Wrap([](Previous<&Surface::RewindMovie> previous, Surface& self, std::string_view name) {
        self.game.Print("rewound {}", name);
        previous(self, name);
    });
    ASSERT_TRUE(play.Until("Main:winCycle"));
    play.session.Step();
    std::vector<std::string> rewound;
    // "rewound " has 8 characters; what follows is the movie's name.
    for (const std::string& line : play.Lines({"console rewound "})) rewound.push_back(line.substr(line.find("rewound ") + 8));
    // A superset is enough here, since other movies may be rewound as well.
    EXPECT_THAT(rewound, testing::IsSupersetOf({"BottomRightCorner", "TopRightCorner", "BottomLeftCorner", "TopLeftCorner", "TopFrame",
                                                "BottomFrame", "LeftFrame", "RightFrame"}));
    const auto at = std::ranges::find(rewound, "BottomRightCorner");
    // Counted from the first BottomRightCorner: had the frame also been rewound earlier, more than
    // eight names would remain from there. If the name is missing, the distance is 0 and the
    // comparison with the full list fails.
    ASSERT_LE(std::distance(at, rewound.end()), 8) << "the last rewinds, in their order";
    EXPECT_EQ(std::vector<std::string>(at, rewound.end()),
              (std::vector<std::string>{"BottomRightCorner", "TopRightCorner", "BottomLeftCorner", "TopLeftCorner", "TopFrame",
                                        "BottomFrame", "LeftFrame", "RightFrame"}));
}

TEST(QIM055Test, EverySpinStartsTheSixteenLandingMoviesAgain) {
    Sixteen play;
    play.Start("no-win");
    ASSERT_TRUE(play.Until("Main:spin"));
    play.session.Step();
    std::vector<std::string> reset;
    for (const std::string& line : play.Lines({"console Resetting "})) reset.push_back(line.substr(line.find("Resetting ")));
    // Sixteen intros and sixteen loops. It is an ASSERT because front() and back() of an empty
    // vector are undefined.
    ASSERT_EQ(reset.size(), 32);
    EXPECT_EQ(reset.front(), "Resetting FGSmartIntro1");
    EXPECT_EQ(reset.back(), "Resetting FGSmartLoop16");
}

// Three bonus symbols open on the three-symbol banner, four on the four-symbol one, read from the act that led in.
TEST(QIM055Test, TheFreeGamesOpenOnTheBannerOfTheirTriggerCount) {
    for (const auto& [gaffe, banner] : {std::pair{"bonus", "3WWBanner"}, {"bonus-four", "4WWBanner"}}) {
        // A new game for each gaffe, so that the frozen banners of the first cannot carry over to
        // the second.
        Sixteen play;
        play.IntoFreeGames(gaffe);
        play.session.Step();
        EXPECT_EQ(play.Enabled(), (std::vector<std::string>{banner})) << gaffe;
        EXPECT_TRUE(play.game().BannerManager->frozen);
    }
    // The count is the main stage's first act's, also when a later act of the spin led into the free games.
    Sixteen play;
    play.IntoFreeGames("bonus");
    play.session.Step();
    Game& game = play.game();
    host::StageResult& main = game.GameResults["Main"];
    // Acts count from 1, so this is the spin's first act, kept before the list is replaced.
    const host::Act trigger = main.acts[1];
    main.acts = {trigger, host::Act{}};
    // The empty second act is now the current one; a count read from it would not lead to the
    // three-symbol banner.
    game.MainUtility->CurrentAct = 2;
    // The bonus banners are put back so that the end of the intro, called by hand below, has to
    // choose among them again.
    game.BannerManager->Current() = game.BannerManager->BonusBanners;
    game.TransitionStates["TransitionIntro"]->OnStateEnd(nullptr);
    EXPECT_EQ(play.Enabled(), (std::vector<std::string>{"3WWBanner"}));
}

TEST(QIM055Test, TheWildHasItsOwnSoundInTheFreeGamesAlone) {
    Sixteen play;
    Game& game = play.game();
    EXPECT_EQ(game.BonusUtility->parseAwards->GetWinSoundForSymbolType(0), "Lockin' Wild");
    // The M1 symbol keeps its name as its sound, so the free games do not rename every symbol.
    EXPECT_EQ(game.BonusUtility->parseAwards->GetWinSoundForSymbolType(2), "M1");
    EXPECT_EQ(game.MainUtility->parseAwards->GetWinSoundForSymbolType(0), "WW");
}

TEST(QIM055Test, TheMessagesSpeakOfSixteenReelsAndCountNoTotal) {
    Sixteen play;
    Game& game = play.game();
    EXPECT_EQ(game.SystemText->BetMessage(), Cat("Playing 16 Reels for ", game.MONETARY_FORMAT(game.Stage->GetBet())));
    game.Stage = game.BonusStage;
    // Gives the counter a known number without playing three spins; the expected text has no total
    // after it.
    game.Stage->spinsPlayed = [](GameStage&) { return 3; };
    game.SystemText->Update->FGCounter();
    EXPECT_EQ(game.Utility().messages.left.text, "Free Game 3");
}

TEST(QIM055Phone, TheMeterPanelAndTheMessagesCountReels) {
    Sixteen play("SMARTPHONE/VRX");
    Game& game = play.game();
    // Cleared so that the checks of the trace below see the lines of the one step alone.
    play.trace.clear();
    play.session.Step();
    EXPECT_TRUE(game.Platform->UI->Ext<QIM055UI>().IndependentReels);
    host::Scenes& scenes = *game.host.scenes;
    EXPECT_EQ(scenes.GetSceneString("LINES_TEXT", "CAPTION"), "REELS");
    EXPECT_EQ(scenes.GetSceneString("PER_LINE_TEXT", "CAPTION"), "MULTIPLIER");
    // The label's middle, 1.5 times its text's width, ends at the right end's x, and the left end stands before it.
    const double width = scenes.GetSceneFloat("FREE_GAME_LABEL_CENTER", "WIDTH");
    EXPECT_EQ(width, 1.5 * game.Slot->GetStringPixelWidth("common_FreeGameLabelText", ""));
    EXPECT_EQ(scenes.GetSceneFloat("FREE_GAME_LABEL_CENTER", "X"), 900 - width);
    EXPECT_EQ(scenes.GetSceneFloat("FREE_GAME_LABEL_LEFT", "X"), 900 - width - 40 + 1);
    EXPECT_FALSE(play.Lines({"\"common_LinesValue\"", "\"16\""}).empty());
    EXPECT_FALSE(play.Lines({"\"common_LinesMeterPHONE\"", "\"REELS\""}).empty());
    EXPECT_FALSE(play.Lines({"\"common_PerLineMeterPHONE\"", "\"MULTIPLIER\""}).empty());

    EXPECT_EQ(game.SystemText->BetMessageDef(), "InGame.PlayingReels");
    game.SystemText->Update->ShowLines();
    EXPECT_EQ(game.Utility().messages.left.text, "InGame.WinClustertallexNoPayout");
}

TEST(QIM055Talvo, TheRealMoneyPanelShowsTheHostsLinesUnderTheReelsCaption) {
    Sixteen play("TABLET/TALVO");
    // The set-up has already filled the trace; the panel is judged by what one step draws.
    play.trace.clear();
    play.session.Step();
    // Asked of the game and not written as 16: this panel shows the host's number of lines, where
    // the phone's shows the count of reels.
    const std::string lines = std::to_string(play.game().Utility().GetNumberOfLines());
    EXPECT_FALSE(play.Lines({"\"common_LinesValue\"", Cat("\"", lines, "\"")}).empty());
    EXPECT_FALSE(play.Lines({"\"creditValue\""}).empty()) << "on a tablet";
    EXPECT_EQ(LayoutScenes(play.game()).GetSceneString("LINES_TEXT", "CAPTION"), "REELS");
    EXPECT_EQ(play.game().SystemText->BetMessage(), "InGame.PlayingReels") << "the edition binds the family's bet message";
}

}  // namespace
}  // namespace rw::test
