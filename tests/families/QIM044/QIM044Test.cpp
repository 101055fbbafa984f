/*
 * Checks one family's settings, banners, bet level step, sounds and transitions. The fixture takes
 * the list of layers to boot, so a test can load another module ahead of the family. Scene and
 * fade times are in the host before Boot, while layout keys, caps and meters are set on the booted
 * game. Timed tests run frames to just before and just after a moment and count the stage swaps in
 * the host's log. That log keeps growing, so the tests that count its lines over several cases
 * boot a fresh game for each.
 */
#include "common/Game.h"
#include "common/Library/Banners.h"
#include "common/Library/Events.h"
#include "common/Library/Settings.h"
#include "common/Library/Stage.h"
#include "common/StageUtility.h"
#include "common/TransitionState.h"
#include "tests/common/LayerTest.h"

namespace rw::test {
namespace {

struct QIM044 : LayerGame {
    explicit QIM044(std::vector<Layer> layers = {{"families/QIM044"}}) : game(BootWithScenes(std::move(layers))) {}
    Game& game;

    Game& BootWithScenes(std::vector<Layer> layers) {
        testHost.SetScene({{"SYMBOL/HEIGHT", "224.5"},
                           {"IMGSOURCE.STATIC/WIDTH", "250"},
                           {"IMGSOURCE.STATIC/HEIGHT", "251"},
                           {"IMGSOURCE.ANIMATION/WIDTH", "448"},
                           {"IMGSOURCE.ANIMATION/HEIGHT", "449"},
                           {"IMGSOURCE.MAINBEZEL/WIDTH", "1400"},
                           {"IMGSOURCE.MAINBEZEL/HEIGHT", "880"},
                           {"IMGSOURCE.BONUSBEZEL/WIDTH", "1300"},
                           {"IMGSOURCE.BONUSBEZEL/HEIGHT", "800"},
                           {"BONUS_BEZEL/X", "12"},
                           {"BONUS_BEZEL/Y", "34"},
                           {"BONUS_BEZEL/WIDTH", "1440"},
                           {"BONUS_BEZEL/HEIGHT", "900"},
                           {"DIVIDER/HEIGHT", "6"},
                           {"D2_OFFSET/Y", "9"}});
        Tree presentation = Tree::Table("PRESENTATION");
        // Each short key is joined to its prefix below, so FADEIN becomes
        // TRANSITION.OUTRO_FONT_FADEIN. The values are seconds, held as text.
        for (const auto& [key, seconds] :
             {std::pair{"FADEIN", "0.5"}, {"FADEIN_DURATION", "1"}, {"FADEOUT", "3"}, {"FADEOUT_DURATION", "0.5"}})
            presentation.Set(Cat("TRANSITION.OUTRO_FONT_", key), Tree(seconds));
        testHost.tags["PRESENTATION"] = presentation;
        return Boot(std::move(layers));
    }
};

struct QIM044Test : testing::Test, QIM044 {};

TEST_F(QIM044Test, TheSettingsTakeTheArtSizesFromTheLayoutAndKeepRowsOnWholePixels) {
    const Settings& settings = *game.Settings2;
    EXPECT_EQ(std::pair(settings.symbolImageWidth, settings.symbolImageHeight), std::pair(250.0, 251.0));
    EXPECT_EQ(std::pair(settings.symbolAnimationWidth, settings.symbolAnimationHeight), std::pair(448.0, 449.0));
    const BackgroundSize& main = settings.backgroundDimensions.at("Main");
    EXPECT_EQ(std::pair(main.SrcImageWidth, main.SrcImageHeight), std::pair(1400.0, 880.0));
    const BackgroundSize& bonus = settings.backgroundDimensions.at("Bonus");
    // Two sizes are kept apart: Width and Height come from BONUS_BEZEL, the Src pair from
    // IMGSOURCE.BONUSBEZEL.
    EXPECT_EQ(std::tuple(bonus.Width, bonus.Height, bonus.SrcImageWidth, bonus.SrcImageHeight), std::tuple(1440, 900, 1300, 800));
    EXPECT_EQ(settings.backgroundOffsets->at("Bonus"), (Point{12, 34}));
    // A cell of 224.5 pixels: rows 2 and 3 stand 224 and 449 pixels below the first, with no divider between them.
    EXPECT_EQ(settings.Cell(2, 2).y - settings.Cell(2, 1).y, 224);
    // The rounding applies to the whole distance and not to each row: two rows of 224.5 make 449,
    // where two rows cut to 224 first would make 448 and drift further with each row.
    EXPECT_EQ(settings.Cell(2, 3).y - settings.Cell(2, 1).y, 449);
    // The 9 is the scene's D2_OFFSET/Y, and the scene has no X beside it, which leaves 0.
    EXPECT_EQ(settings.symbolOffsets.at("D1").offset, (Point{0, 9}));
    // Minus a quarter of the animation art, 448 / 4 and 449 / 4. Unlike the rows, this offset
    // keeps its fraction.
    EXPECT_EQ(settings.symbolOffsets.at("M1").animationOffset, (Point{-112, -112.25}));
    EXPECT_FALSE(settings.symbolOffsets.contains("B1"));
    EXPECT_EQ(std::tuple(settings.totalSpins->x, settings.spinsPlayed->x, settings.denomButton->x), std::tuple(242, 205, 1304));
    EXPECT_EQ(settings.FeatureIndicators, -1);
    EXPECT_THAT(testHost.printed, testing::Contains("Settings loaded"));
    EXPECT_THAT(testHost.printed, testing::Not(testing::Contains(testing::StartsWith("Package path: "))));
}

// The bonus total fades in from 0.5 s to 1.5 s and out from 3 s to 3.5 s, as the layout's outro keys say.
TEST_F(QIM044Test, TheBonusTotalFadesByTheLayoutsOutroTimes) {
    testHost.slot.fonts.insert("TotalBonusWin");
    // At 1.0 s half of the 1 s fade-in has passed, and at 3.25 s half of the 0.5 s fade-out, hence
    // 0.50 twice. The first and last times lie outside both fades and give 0.
    EXPECT_THAT(
        TextAlphas("Mathscreen", {0.4, 1.0, 2.0, 3.25, 3.6}),
        testing::ElementsAre("TotalBonusWin 0.00", "TotalBonusWin 0.50", "TotalBonusWin 1.00", "TotalBonusWin 0.50", "TotalBonusWin 0.00"));
}

TEST_F(QIM044Test, BothStagesAnnounceTheSplitSymbols) {
    // The comparison covers order and the enabled flag too: FGAwardedBanner has its place in the
    // list but starts switched off.
    const BannerList announced{{"LogoBanner"}, {"3InitiatesBanner"}, {"SplitBanner"}, {"FGAwardedBanner", false}, {"OtherBanner"}};
    EXPECT_EQ(game.BannerManager->MainBanners, announced);
    EXPECT_EQ(game.BannerManager->BonusBanners, announced);
}

// The family's own step, with no other family's module loaded: the feature stays on at bet level 1 too.
TEST_F(QIM044Test, TheFeatureStaysOnAtEveryBetLevel) {
    for (const int level : {1, 4}) {
        host::OnBetLevelChange(game, level);
        // The last toggle is the one that counts, since the log also holds those from earlier in
        // the test.
        EXPECT_EQ(testHost.log.Starting("ToggleFeature").back(), "ToggleFeature 1") << level;
    }
}

TEST(QIM044Anticipation, ACancelledAnticipationStopsItsSoundUnlessTheLayoutLetsItTrail) {
    for (const bool trail : {false, true}) {
        QIM044 fresh;
        // The key goes into the layout after the boot and before the event, so the handler has to
        // read it when the anticipation is cancelled. Without the key the sound is stopped.
        if (trail) fresh.game.LYT.Set("SOUND.ANTICIPATION_TRAIL", Tree(true));
        fresh.game.Event->Trigger("AnticipationCancelled", 3);
        EXPECT_EQ(fresh.testHost.log.Starting("Main.StopSound Anticipation").size(), trail ? 0u : 1u) << trail;
    }
}

TEST_F(QIM044Test, TheIntroSwapsAtOneAndAHalfSecondsWhileItsMoviePlays) {
    testHost.slot.movies.insert("TransitionIntro");
    // Thirty frames outlast the 1.6 s run here, so the swap comes by its own time and not by the
    // movie's end, and the transition still plays after it.
    testHost.slot.movieFrames = 30;
    StartIntro(10);
    RunUntil(1.4);
    EXPECT_TRUE(testHost.log.Starting("SwapStages").empty());
    RunUntil(1.6);
    EXPECT_EQ(testHost.log.Starting("SwapStages").size(), 1u);
    EXPECT_TRUE(game.TransitionPlaying);
}

// The pop-up and the swap both wait for the retrigger movie.
TEST(QIM044Retrigger, ShowsTheCapOnceTheMeterHasReachedIt) {
    struct Case {
        int meter;
        std::string movie, sound;
    };
    // The cap is 20. A meter of 19 is below it and gets the ordinary movie and sound; 20 has
    // reached it and 25 is past it, and both get RetriggerMax with NoRetrigger.
    for (const Case& c : {Case{19, "Retrigger5", "Retrigger"}, {20, "RetriggerMax", "NoRetrigger"}, {25, "RetriggerMax", "NoRetrigger"}}) {
        QIM044 fresh;
        Game& game = fresh.game;
        fresh.testHost.slot.movies = {"Retrigger5", "RetriggerMax"};
        fresh.testHost.slot.sounds = {"Retrigger", "NoRetrigger"};
        fresh.testHost.slot.movieFrames = 30;
        game.GameResults["Main"].acts.push_back({});
        game.GameResults["Bonus"].acts.push_back({.nextStageKey = "Bonus", .nextStageSpins = 10});
        game.Stage = game.BonusStage;
        game.BonusStage->spinCap = [](GameStage&) { return 20; };
        game.BonusUtility->totalFreeSpinsMeter = c.meter;
        // The host of these tests swaps no stage: the meter's count stands in the bonus table, and stays.
        const Ref<State> rollup = game.Make<State>("freeSpinMeterRollup");
        // Returning itself keeps the game in this state once the retrigger hands over, so no
        // further state runs and the swap count stays that of the retrigger.
        rollup->exec = [](State& self) { return Ref<State>(self); };
        game.BonusStates.Add(rollup);
        game.CurrentBonusState = game.TransitionStates.Find("Retrigger");
        fresh.RunUntil(0.4);
        const std::vector<std::string> movies = fresh.testHost.log.Starting("Slot.DrawMovie");
        // An assertion that ends the test here, because front() on an empty vector is undefined.
        ASSERT_FALSE(movies.empty()) << c.meter;
        EXPECT_EQ(movies.front(), "Slot.DrawMovie " + c.movie) << c.meter;
        EXPECT_THAT(fresh.testHost.log.lines, testing::Contains("Slot.PlaySound " + c.sound)) << c.meter;
        // The movie of 30 frames ends between this moment and 3.5 s. No swap may come before, and
        // exactly one after.
        fresh.RunUntil(2.5);
        EXPECT_TRUE(fresh.testHost.log.Starting("SwapStages").empty()) << c.meter;
        fresh.RunUntil(3.5);
        EXPECT_EQ(fresh.testHost.log.Starting("SwapStages").size(), 1u) << c.meter;
    }
}

// A layer before the family that answers its own transitions: the family's transitions bind the framework's lookup again.
std::string Elsewhere(Game&, std::string_view, std::string_view) {
    return "Elsewhere";
}

// Replaces the lookup for the whole game, so until it is bound again a query for either pair of
// stages below answers Elsewhere.
void LoadOwnLookup(Game& game) {
    game.TransitionLookup = Elsewhere;
}

// Ties LoadOwnLookup to the path families/LOOKUPTEST. The test below reaches it through that path
// in its list of layers, so the two strings must agree.
const Module ownLookup{"families/LOOKUPTEST", "Transitions", LoadOwnLookup};

TEST(QIM044Transitions, TheFamilyBindsTheFrameworksLookupAgain) {
    // The order is the point: the other module comes first, so its lookup is in place when the
    // family loads. With the family first, Elsewhere would be bound last and both checks would
    // fail.
    QIM044 layered({{"families/LOOKUPTEST"}, {"families/QIM044"}});
    Game& game = layered.game;
    EXPECT_EQ(game.TransitionLookup("Main", "Bonus"), "TransitionIntro");
    EXPECT_EQ(game.TransitionLookup("Bonus", "Bonus"), "Retrigger");
}

}  // namespace
}  // namespace rw::test
