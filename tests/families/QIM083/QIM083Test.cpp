#include <gmock/gmock.h>

#include "common/Game.h"
#include "common/Library/Events.h"
#include "common/Library/Settings.h"
#include "common/Library/Spinner.h"
#include "common/Library/Stage.h"
#include "common/MainStates/Spin.h"
#include "common/MainStates/WinCycle.h"
#include "common/StageUtility.h"
#include "common/TransitionState.h"
#include "families/QIM083/QIM083.h"
#include "tests/common/LayerTest.h"

namespace rw::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr int Feature = 2, Royal = 7;

struct QIM083 : LayerGame {
    Game& game = BootSixByFour();

    Game& BootSixByFour() {
        testHost.reels = 6;
        testHost.rows = 4;
        testHost.attributes = {{0, "Wild"}, {1, "Bonus"}, {Feature, "Feature"}, {Royal, "Royal"}};
        testHost.SetScene({{"SYMBOL/WIDTH", "200.5"},
                           {"SYMBOL/HEIGHT", "170.25"},
                           {"SYMBOL/IMAGEWIDTH", "300"},
                           {"SYMBOL/IMAGEHEIGHT", "280"},
                           {"SYMBOL/ANIMWIDTH", "190"},
                           {"SYMBOL/ANIMHEIGHT", "160"},
                           {"REELS_TOP_LEFT/X", "120.5"},
                           {"REELS_TOP_LEFT/Y", "85"},
                           {"SPINNER.ANTICIPATION.SYMBOL/SYMBOL_BY_REEL", "111111"}});
        Game& booted = Boot({{"families/QIM083"}}, "16X10_4X6_SETTINGS");
        booted.LYT.Set("LAYERS.TransitionIntoBonus", Tree("100"));
        return booted;
    }

    // Every cell shows `symbol`, and the main stage's current act has these awards.
    void Lay(int symbol, List<host::Award> awards = {}) {
        StageUtility& main = *game.MainUtility;
        main.VisibleSymbols.clear();
        for (int reel = 1; reel <= 6; ++reel) main.VisibleSymbols.push_back(List<int>::Filled(4, symbol));
        game.GameResults["Main"].acts = {{.awards = std::move(awards)}};
        main.CurrentAct = 1;
    }
};

struct QIM083Test : testing::Test, QIM083 {};

TEST_F(QIM083Test, TheSettingsReadTheSymbolAndTheReelsCornerAsRealValues) {
    const Settings& settings = *game.Settings2;
    EXPECT_EQ(std::pair(settings.symbolWidth, settings.symbolHeight), std::pair(200.5, 170.25));
    EXPECT_EQ(std::pair(settings.symbolImageWidth, settings.symbolImageHeight), std::pair(300.0, 280.0));
    EXPECT_EQ(std::pair(settings.symbolAnimationWidth, settings.symbolAnimationHeight), std::pair(190.0, 160.0));
    EXPECT_EQ(settings.reelStripStart, (Point{120.5, 85}));
    EXPECT_EQ(settings.Cell(2, 1).x, 120.5 + 200.5);
    EXPECT_EQ(std::pair(settings.transitionOffset.x, settings.transitionOffset.y), std::pair(-100.0, -100.0)) << "the template's";
}

// Scatter records of symbols other than the bonus symbol are not presented: an act with only those has no awards. One that
// pays is, or its win would reach no meter.
TEST_F(QIM083Test, OnlyScatterRecordsOfTheBonusSymbolArePresented) {
    const host::Award line{.type = 3}, bonus{.type = 1, .outcomeType = "ScatterRecord"};
    const host::Award other{.type = 4, .outcomeType = "ScatterRecord"}, untyped{.type = std::nullopt, .outcomeType = "ScatterRecord"};
    const host::Award paying{.win = Money(10000), .type = -1, .outcomeType = "ScatterRecord"};
    struct Case {
        List<host::Award> awards;
        bool presented;
        List<std::optional<int>> kept;
    };
    for (const Case& c : {Case{{other}, false, {}},
                          {{other, untyped}, false, {}},
                          {{bonus}, true, {1}},
                          {{other, line, other, bonus}, true, {3, 1}},
                          {{other, paying}, true, {-1}}}) {
        Lay(5, c.awards);
        for (Spin* spin : {&*game.MainStates.spin, &*game.BonusStates.spin}) EXPECT_EQ(spin->HasAwards(), c.presented) << c.awards.size();
        List<host::Award> awards = c.awards;
        game.MainStates.spin->ModifyAwardList(awards);
        List<std::optional<int>> types;
        for (const host::Award& award : awards) types.push_back(award.type);
        EXPECT_EQ(types, c.kept) << c.awards.size();
    }
}

// A feature symbol, the one after the bonus symbol, marks the last reel, and only that one.
TEST_F(QIM083Test, OnlyAFeatureSymbolOnTheLastReelIsMarked) {
    struct Case {
        int reel;
        std::map<int, bool> marked;
    };
    for (const Case& c : {Case{6, {{6, true}}}, {3, {}}, {1, {}}}) {
        AnticipationHandler& record = MakeAnticipationHandler(game, 1);
        record.ReelPicture.clear();
        for (int reel = 1; reel <= 6; ++reel) record.ReelPicture.push_back(List<int>::Filled(4, reel == c.reel ? Feature : 5));
        game.IntelliSymbols->ProcessBySymbol(record);
        EXPECT_EQ(record.Ext<FeatureLanding>().featureSymbol, c.marked) << c.reel;
    }
}

// Prints the alpha of every "ReelFade" drawn.
void PrintFade(Previous<&Surface::DrawSprite> previous, Surface& self, std::string_view name, double x, double y, int layer,
               const Tint& color, const Rect* source, double scaleX, double scaleY, const SpriteOptions& options) {
    if (name == "ReelFade") self.game.Print("{:.2f}", color ? color->alpha : 1.0);
    previous(self, name, x, y, layer, color, source, scaleX, scaleY, options);
}

// The fade over the reels grows as 1 / (3 - t) from a third to full in two seconds and stays full, once for each feature cell,
// while the feature movie plays; past two seconds the curve would pass 1, fail at 3 s and turn negative.
TEST_F(QIM083Test, TheFadeOverTheReelsGrowsToFullAndStays) {
    testHost.main.movies = testHost.slot.movies = {"SF1"};
    testHost.main.movieFrames = 100000;
    game.Stage->DrawSprite.Wrap(PrintFade);
    Lay(5);
    game.MainUtility->VisibleSymbols[2][3] = Feature;
    game.MainUtility->VisibleSymbols[6][1] = Feature;
    game.CurrentMainState = game.MainStates.Find("remix");
    RunUntil(testHost.now + 0.1);
    const double entered = testHost.now;
    std::vector<std::string> alphas{testHost.printed.back()};
    for (const double t : {1.0, 2.0, 3.0, 4.0}) {
        RunUntil(entered + t);
        alphas.push_back(testHost.printed.empty() ? "none" : testHost.printed.back());
    }
    EXPECT_EQ(testHost.printed.size() % 2, 0u) << "twice a frame";
    EXPECT_THAT(alphas, ElementsAre("0.33", "0.50", "1.00", "1.00", "1.00"));
    EXPECT_EQ(game.CurrentMainState->Name, "remix") << "while the movie plays";
}

TEST_F(QIM083Test, WithoutFeatureSymbolsTheRemixGoesOnAtOnce) {
    testHost.main.movies = testHost.slot.movies = {"SF1", "SF1Transform"};
    for (int row = 1; row <= 4; ++row)
        testHost.SetScene({{Cat("REMIX/REEL", row, "_DURATION"), "8"}, {Cat("REMIX/REEL", row, "_SPEED"), "10"}});
    Lay(5);
    game.GameResults["Main"].acts.push_back({.stops = {0, 0, 0, 0}});
    game.MainUtility->isRespin = true;
    game.CurrentMainState = game.MainStates.Find("remix");
    RunUntil(testHost.now + 0.25);
    EXPECT_EQ(game.CurrentMainState->Name, "spin");
    EXPECT_EQ(game.MainUtility->CurrentAct, 2);
}

// Prints the source rectangle of every "ReelFade" drawn.
void PrintPiece(Previous<&Surface::DrawSprite>, Surface& self, std::string_view name, double x, double y, int, const Tint&,
                const Rect* source, double, double, const SpriteOptions&) {
    if (name == "ReelFade" && source) self.game.Print("{} {} {} {} {} {}", x, y, source->left, source->top, source->right, source->bottom);
}

// The piece of the fade under a winning cell, with the switch on and a symbol that is not a royal; the bonus copy draws it too.
TEST_F(QIM083Test, TheWinCycleFadesBehindWinningSymbolsButRoyals) {
    game.Stage->DrawSprite.Wrap(PrintPiece);
    struct Case {
        bool on;
        int symbol;
        std::vector<std::string> pieces;
    };
    for (const Case& c : {Case{true, 5, {"321 255.25 321 255.25 521.5 425.5"}}, {true, Royal, {}}, {false, 5, {}}}) {
        game.LYT.Set("WINCYCLE.FADE_BEHIND", c.on);
        Lay(c.symbol);
        for (WinCycle* winCycle : {&*game.MainStates.winCycle, &*game.BonusStates.winCycle}) {
            testHost.printed.clear();
            winCycle->DrawBackgroundOverlay(2, 2);
            EXPECT_EQ(testHost.printed, c.pieces) << c.on << " " << c.symbol;
        }
    }
}

// A roll-up sound turns "BO1" down where it plays, and leaves it alone where it does not.
TEST_F(QIM083Test, ARollupSoundDucksTheBonusSound) {
    game.LYT.Set("SOUND.BO1_ROLLUP_DUCKING", 0.25);
    game.Event->Trigger("PlayRollUpSound");
    EXPECT_THAT(testHost.log.Starting("Main.SetSoundVolume BO1"), IsEmpty());
    testHost.main.sounds.insert("BO1");
    game.Stage->PlaySound("BO1");
    game.Event->Trigger("PlayRollUpSound");
    EXPECT_THAT(testHost.log.Starting("Main.SetSoundVolume BO1"), ElementsAre("Main.SetSoundVolume BO1 0.25"));
}

// The intro swaps at 1.5 s, shows the spins won in its own font without separators, and its sound stops with it.
TEST_F(QIM083Test, TheIntroSwapsAtOneAndAHalfSecondsAndStopsItsSound) {
    testHost.slot.movies = {"TransitionIntro"};
    testHost.slot.sounds = {"TransitionIntro"};
    testHost.slot.soundDurations["TransitionIntro"] = 10;
    testHost.slot.fonts = {"GamesAwarded"};
    testHost.slot.movieFrames = 25;
    testHost.SetScene({{"PRESENTATION.TRANSITION/INTRO_FONT_FADEIN", "0"},
                       {"PRESENTATION.TRANSITION/INTRO_FONT_FADEIN_DURATION", "0.5"},
                       {"PRESENTATION.TRANSITION/INTRO_FONT_FADEOUT", "2"},
                       {"PRESENTATION.TRANSITION/INTRO_FONT_FADEOUT_DURATION", "0.5"}});
    StartIntro(1000);
    RunUntil(testHost.now + 1.4);
    EXPECT_THAT(testHost.log.Starting("SwapStages"), IsEmpty());
    EXPECT_THAT(testHost.log.Starting("Slot.DrawString GamesAwarded"), testing::Contains(testing::HasSubstr("\"1000\"")));
    RunUntil(testHost.now + 0.2);
    EXPECT_EQ(testHost.log.Starting("SwapStages").size(), 1u);
    RunUntil(testHost.now + 2);
    EXPECT_EQ(game.CurrentMainState->Name, "freeSpinMeterRollup");
    EXPECT_THAT(testHost.log.Starting("Slot.StopVoice"), testing::SizeIs(1)) << "still sounding as the intro ends";
}

}  // namespace
}  // namespace rw::test
