#include "common/Game.h"
#include "common/Library/Banners.h"
#include "common/Library/DirectInputKeys.h"
#include "common/Library/Events.h"
#include "common/Library/ShadowState.h"
#include "common/Library/VisibleSymbolAttr.h"
#include "common/MainStates/Bell.h"
#include "common/MainStates/Paytable.h"
#include "common/MainStates/ReturnFromBonus.h"
#include "common/MainStates/WinCycle.h"
#include "common/MainUtility/MainFinishAct.h"
#include "common/MainUtility/MainParseAwards.h"
#include "common/Platform.h"
#include "common/Platform/Mobile/Mobile.h"
#include "common/RollupPlayer.h"
#include "common/StageUtility.h"
#include "families/QIM191/QIM191.h"
#include "tests/common/LayerTest.h"

namespace rw::test {
namespace {

using QIM191::BoardOf;
using QIM191::ChoiceOf;

// The free games' offer left of x = 700 and the picks' right of it; the board's eight positions of 100 by 100 in a row.
struct QIM191 : LayerGame {
    explicit QIM191(bool phone = false) : game(BootGame(phone)) {}
    Game& game;

    Game& BootGame(bool phone) {
        if (phone) testHost.platform = "SMARTPHONE", testHost.subDirectory = "Mobile";
        testHost.SetScene({{"INITIAL_PICK_AREAS.FREE_GAMES/LEFT", "100"},
                           {"INITIAL_PICK_AREAS.FREE_GAMES/TOP", "100"},
                           {"INITIAL_PICK_AREAS.FREE_GAMES/WIDTH", "500"},
                           {"INITIAL_PICK_AREAS.FREE_GAMES/HEIGHT", "400"},
                           {"INITIAL_PICK_AREAS.FREE_PICKS/LEFT", "700"},
                           {"INITIAL_PICK_AREAS.FREE_PICKS/TOP", "100"},
                           {"INITIAL_PICK_AREAS.FREE_PICKS/WIDTH", "500"},
                           {"INITIAL_PICK_AREAS.FREE_PICKS/HEIGHT", "400"},
                           {"SYMBOL/SRCWIDTH", "256"},
                           {"SYMBOL/SRCHEIGHT", "256"}});
        for (int position = 1; position <= 8; ++position) {
            const std::string tag = Cat("PICK_AREAS.PICK_", position);
            testHost.SetScene({{Cat(tag, "/LEFT"), Cat(150 * position)},
                               {Cat(tag, "/TOP"), "100"},
                               {Cat(tag, "/WIDTH"), "100"},
                               {Cat(tag, "/HEIGHT"), "100"}});
        }
        testHost.slot.movies = {"InitialPickBonusTransition",  "InitialPickBonusLoopBackground", "TransitionIntro",
                                "TransitionToRewardPickBonus", "RewardPickBonusLoopBackground",  "PickRewardsMathOutro"};
        testHost.slot.fonts = {"FGAwarded", "PBAwarded"};
        return Boot({{"families/QIM191"}});
    }
    void Frame(std::optional<Point> press = std::nullopt) {
        if (press) testHost.buttonsPressed = {MOUSE_LEFT}, testHost.mouse = {press->x, press->y};
        testHost.now += 0.1;
        host::Frame(game);
    }
    std::string Current() { return game.CurrentMainState->Name; }
    // The board's roll-ups read the bonus section of the roll-up layout: one tier.
    void OneRollupTier() {
        game.LYT.Set("ROLLUP.Bonus.NUM_ROLLUP", 1);
        game.LYT.Set("ROLLUP.Bonus.ROLLUP_1", 0);
        game.LYT.Set("ROLLUP.Bonus.TERM_OFFSET", 0.5);
        game.LYT.Set("ROLLUP.CELEBRATION.CAP", 1000);
        game.LYT.Set("ROLLUP.CELEBRATION.SPEED", 4);
    }
    void FramesUntil(std::string_view state, int most = 200) {
        for (int frame = 0; frame < most && Current() != state; ++frame) Frame();
        ASSERT_EQ(Current(), state);
    }
    void InChoiceLoop(int bonusSymbols) {
        ChoiceOf(game).BonusSymbols = bonusSymbols;
        game.LYT.Set("LAYERS.TransitionIntoBonus", 100);
        StartIntro(10);
        game.GameResults["Main"].acts[1].awards = {host::Award{.win = 500}};
        game.GameResults["Main"].win = 500;
        FramesUntil("PickLoop");
    }
};

struct QIM191Test : testing::Test, QIM191 {};

struct QIM191PhoneTest : testing::Test, QIM191 {
    QIM191PhoneTest() : QIM191(true) {
        for (const std::string_view layer : {"XPMeter", "TransitionFromBonus"}) game.LYT.Set(Cat("LAYERS.", layer), 100);
    }
};

// The pick screens' fixed places travel in the record, for the host and the games; the family reads none of them.
TEST_F(QIM191Test, TheRecordCarriesThePickScreensFixedPlaces) {
    const Tree& keys = game.Settings2->Keys;
    for (const auto& [key, x, y] :
         {std::tuple{"pickPanel", 0, 585}, {"pickCenter", 610, 535}, {"pickCenterOffset", 0, 0}, {"multiplierNumOffset", 50, 50}}) {
        EXPECT_EQ(keys.Find(Cat(key, ".x")).Number(), x) << key;
        EXPECT_EQ(keys.Find(Cat(key, ".y")).Number(), y) << key;
    }
    const List<Tree>& nudges = keys.Items("pickNudges");
    ASSERT_EQ(nudges.size(), 4);
    for (const Tree& nudge : nudges) EXPECT_EQ(std::pair(nudge.Number("x"), nudge.Number("y")), std::pair(0.0, 0.0));
}

TEST_F(QIM191Test, TheOffersFollowTheBonusSymbols) {
    struct Case {
        int bonusSymbols;
        std::string spins, picks;
    };
    for (const Case& c : {Case{3, "\"10\"", "\"2\""}, {4, "\"15\"", "\"3\""}, {5, "\"25\"", "\"5\""}}) {
        testHost.log.clear();
        InChoiceLoop(c.bonusSymbols);
        Frame();
        EXPECT_THAT(testHost.log.lines, testing::Contains(testing::HasSubstr(Cat("DrawString FGAwarded ", c.spins))));
        EXPECT_THAT(testHost.log.lines, testing::Contains(testing::HasSubstr(Cat("DrawString PBAwarded ", c.picks))));
    }
}

// Free games: the chain goes on into them with the triggering spin's results, whatever the host answered.
TEST_F(QIM191Test, ChoosingFreeGamesPutsTheResultsBackAndGoesOnIntoTheBonus) {
    InChoiceLoop(3);
    testHost.answerPick = [this](int) {
        game.GameResults["Main"].acts[1].nextStageSpins = 99;
        game.WAIT_FOR_SERVER_RESPONSE = false;
    };
    Frame(Point{600, 300});
    EXPECT_TRUE(testHost.log.Starting("DoPickProcess").empty()) << "on the edge";
    Frame(Point{300, 300});
    EXPECT_THAT(testHost.log.Starting("DoPickProcess"), testing::ElementsAre("DoPickProcess 1"));
    Frame();
    EXPECT_EQ(Current(), "ToFreeGames");
    EXPECT_EQ(game.GameResults["Main"].acts[1].nextStageSpins, 10);
}

// Reward picks: the host's picked list decides how many, each press opens one position whose prize is its option times the
// bet multiplier and the lines; the board credits the picks once, and the return credits nothing more.
TEST_F(QIM191Test, TheRewardBoardTakesItsPicksFromTheHostAndPaysThemOnce) {
    InChoiceLoop(5);
    testHost.answerPick = [this](int) {
        host::Act& act = game.GameResults["Main"].acts[1];
        act.optionsList = {10, 20, 30, 40, 50, 60, 70, 80};
        // Fewer picks than five symbols offer, and one that names no option.
        act.pickedList = {2, 0, 12};
        act.awards = {host::Award{.win = 400}};
        game.WAIT_FOR_SERVER_RESPONSE = false;
    };
    game.Stage->GetActivePaylines = [](GameStage&) { return 10; };
    OneRollupTier();
    const Money creditsBefore = game.MainUtility->credits;
    Frame(Point{900, 300});
    FramesUntil("RewardPickBonusLoop");
    Frame();
    EXPECT_EQ(BoardOf(game).allowedPicks, 2);
    EXPECT_EQ(game.MainUtility->credits, creditsBefore + 400);
    Frame(Point{360, 150});
    EXPECT_EQ(BoardOf(game).picksMade, 1) << "the second position";
    EXPECT_EQ(BoardOf(game).currentPickWin, Money(300));
    Frame(Point{380, 150});
    EXPECT_EQ(BoardOf(game).picksMade, 1) << "a press during the reveal opens nothing";
    for (int frame = 0; frame < 60 && BoardOf(game).picksMade < 2; ++frame) Frame(Point{520, 150});
    EXPECT_EQ(BoardOf(game).picksMade, 2);
    EXPECT_EQ(ChoiceOf(game).PBRewardSum, Money(400));
    for (int frame = 0; frame < 200 && !BoardOf(game).finishDelayTimer; ++frame) Frame();
    const double finished = testHost.now;
    FramesUntil("PickReveal");
    EXPECT_GT(testHost.now - finished, 2) << "the board ends two seconds after its last roll-up";
    EXPECT_LT(testHost.now - finished, 2.25);
    FramesUntil("returnFromBonus", 400);
    Frame();
    const host::Act& act = game.GameResults["Main"].acts[1];
    EXPECT_FALSE(act.nextStageKey);
    EXPECT_EQ(act.awards[1].win, Money(500)) << "the triggering spin's acts";
    EXPECT_EQ(game.MainStates.returnFromBonus->freeGamesWin, Money(400));
    const Money credited = game.MainUtility->credits;
    game.LYT.Set("PRESENTATION.POST_ROLL_UP", "TRUE");
    game.MainStates.returnFromBonus->CreditBonusWin();
    EXPECT_EQ(game.MainUtility->credits, credited);
}

// The main win cycle's wild test hands on no triple flag: a symbol of wild multiple above 1, split or triple, sets the split
// flag alone, so a triple symbol's wilds get the double box. The bonus copy keeps the framework's test, which counts wilds
// only, and its background overlay.
TEST_F(QIM191Test, ATripleSymbolGivesTheSplitFlagAloneAndTheBonusKeepsTheFrameworksTest) {
    testHost.attributes[2] = "Triple";
    testHost.attributes[3] = "Split";
    for (GameStage* stage : {&*game.MainStage, &*game.BonusStage}) stage->GetWildMultiple = [](GameStage&, int) { return 2; };
    for (const std::string stage : {"Main", "Bonus"})
        for (int reel = 1; reel <= 5; ++reel)
            for (int segment = 1; segment <= 3; ++segment) game.Utility(stage).VisibleSymbols.Grow(reel).Grow(segment) = reel;
    struct Case {
        List<host::Cell> cells;
        bool split;
    };
    WinCycle& main = *game.MainStates.winCycle;
    for (const Case& c : {Case{{{0, 0}, {1, 0}}, true}, {{{1, 0}, {2, 0}}, true}, {{{0, 0}, {3, 0}}, false}}) {
        const WildsPresent found = main.AreWildsPresent(host::Award{.involved = c.cells});
        EXPECT_EQ(found.split, c.split) << c.cells[c.cells.size()].reel;
        EXPECT_FALSE(found.triple);
    }
    game.Stage = game.BonusStage;
    WinCycle& bonus = *game.BonusStates.winCycle;
    EXPECT_FALSE(bonus.AreWildsPresent(host::Award{.involved = {{0, 0}, {1, 0}}}).split) << "no wild in the award";
    testHost.bonus.sprites.insert("Overlay");
    for (WinCycle* cycle : {&main, &bonus}) cycle->BackgroundOverlayAsset = "Overlay";
    testHost.log.clear();
    bonus.DrawBackgroundOverlay(1, 1);
    EXPECT_EQ(testHost.log.Starting("Bonus.DrawSprite Overlay").size(), 1);
    game.Stage = game.MainStage;
    testHost.main.sprites.insert("Overlay");
    testHost.log.clear();
    main.DrawBackgroundOverlay(1, 1);
    EXPECT_TRUE(testHost.log.Starting("Main.DrawSprite Overlay").empty());
}

// The main win cycle's start and end are the family's own: the zoom and the blend carry on and the symbols stay as the cycle
// left them; the bonus stage's copy keeps the framework's hooks.
TEST_F(QIM191Test, TheMainWinCyclesHooksAreTheFamilysOwn) {
    static int shown;
    game.VisibleSymbolAttr->ShowAll = [](VisibleSymbolAttr&) { ++shown; };
    for (const std::string stage : {"Main", "Bonus"}) {
        game.GameResults[stage].acts = {host::Act{}};
        for (int reel = 1; reel <= 5; ++reel)
            for (int segment = 1; segment <= 3; ++segment) game.Utility(stage).VisibleSymbols.Grow(reel).Grow(segment) = 2;
    }
    for (const bool bonus : {false, true}) {
        shown = 0;
        game.Stage = bonus ? game.BonusStage : game.MainStage;
        WinCycle& winCycle = bonus ? *game.BonusStates.winCycle : *game.MainStates.winCycle;
        game.LYT.Set("LAYERS.SymbolAnimation", 4);
        game.LYT.Set("LAYERS.SymbolAnimation_WinCycle", 9);
        winCycle.zoomScale = 2;
        winCycle.blendTimer = -5;
        winCycle.OnStateStart(nullptr);
        EXPECT_EQ(game.Layer("SymbolAnimation"), 9) << bonus;
        EXPECT_EQ(winCycle.startTime, game.Now()) << bonus;
        EXPECT_EQ(winCycle.zoomScale.has_value(), !bonus) << bonus;
        EXPECT_EQ(winCycle.blendTimer == -5, !bonus) << bonus;
        winCycle.OnStateEnd(nullptr);
        EXPECT_EQ(game.Layer("SymbolAnimation"), 4) << bonus;
        EXPECT_EQ(shown, bonus ? 1 : 0) << bonus;
    }
}

// The host's answer keeps the triggering spin's total in the record: the meter holds back the pick total that the board
// credited, not that total, and so shows the credits from before the picks plus the picks counted so far.
TEST_F(QIM191PhoneTest, TheCreditMeterCountsThePicksUpFromTheCreditsBeforeThem) {
    InChoiceLoop(3);
    testHost.answerPick = [this](int) {
        host::Act& act = game.GameResults["Main"].acts[1];
        act.optionsList = {10, 20, 30, 40, 50, 60, 70, 80};
        act.pickedList = {1, 4};
        act.awards = {host::Award{.win = 700}};
        game.WAIT_FOR_SERVER_RESPONSE = false;
    };
    game.Stage->GetActivePaylines = [](GameStage&) { return 10; };
    OneRollupTier();
    const Money creditsBefore = game.MainUtility->credits;
    const auto meter = [this] { return game.Platform->UI->Ext<MobileUI>().Credits; };
    Frame(Point{900, 300});
    FramesUntil("RewardPickBonusLoop");
    Frame();
    EXPECT_EQ(meter(), creditsBefore);
    for (const double x : {360.0, 520.0})
        for (int frame = 0; frame < 60 && BoardOf(game).picksMade < (x < 400 ? 1 : 2); ++frame) Frame(Point{x, 150});
    for (int frame = 0; frame < 100 && !BoardOf(game).finishDelayTimer; ++frame) Frame();
    Frame();
    EXPECT_EQ(meter(), creditsBefore + 700);
    EXPECT_EQ(game.MainUtility->credits, creditsBefore + 700);
}

// An answer without its award is paid what its picks show, never the record's total, which is the triggering spin's.
TEST_F(QIM191Test, AnAnswerWithoutItsAwardPaysWhatThePicksShow) {
    InChoiceLoop(3);
    testHost.answerPick = [this](int) {
        host::Act& act = game.GameResults["Main"].acts[1];
        act.optionsList = {10, 20, 30, 40, 50, 60, 70, 80};
        act.pickedList = {1, 4};
        act.awards.clear();
        game.WAIT_FOR_SERVER_RESPONSE = false;
    };
    game.Stage->GetActivePaylines = [](GameStage&) { return 10; };
    const Money creditsBefore = game.MainUtility->credits;
    Frame(Point{900, 300});
    FramesUntil("RewardPickBonusLoop");
    Frame();
    EXPECT_EQ(game.MainUtility->credits, creditsBefore + 700);
}

// A pick's celebration is the win cycle's, on the board's own layer; it silences the board's music, and a press that slams
// it gives the music back.
TEST_F(QIM191Test, APicksCelebrationDrawsOnTheBoardsLayerAndSilencesItsMusic) {
    InChoiceLoop(3);
    testHost.answerPick = [this](int) {
        host::Act& act = game.GameResults["Main"].acts[1];
        act.optionsList = {10, 20, 30, 40, 50, 60, 70, 80};
        act.pickedList = {1, 4};
        game.WAIT_FOR_SERVER_RESPONSE = false;
    };
    testHost.main.sounds.insert("PBUnderscore");
    const std::string& movie = game.MainStates.winCycle->CelebrationMovie;
    testHost.slot.movies.insert(movie);
    game.LYT.Set("PICKLAYERS.CELEBRATION", 77);
    game.LYT.Set("LAYERS.Celebration", 20);
    OneRollupTier();
    Frame(Point{900, 300});
    FramesUntil("RewardPickBonusLoop");
    Frame();
    RollupPlayer& rollup = *game.RollupPlayer;
    rollup.Start(Money(100), Money(100), std::nullopt);
    rollup.celebration = true;
    rollup.targetTime = testHost.now + 100;
    game.Event->Trigger("CelebrationStart");
    const std::string voice = std::to_string(ChoiceOf(game).PBUnderscore.id);
    Frame();
    EXPECT_EQ(testHost.slot.movieDrawn[movie].layer, 77);
    EXPECT_EQ(game.Layer("Celebration"), 20);
    EXPECT_THAT(testHost.log.lines, testing::Contains(Cat("Main.SetVoiceVolume ", voice, " 0")));
    testHost.log.clear();
    Frame(Point{1400, 50});
    EXPECT_FALSE(rollup.IsCelebrating());
    EXPECT_THAT(testHost.log.lines, testing::Contains(Cat("Main.SetVoiceVolume ", voice, " 1")));
}

// The family's slam ends the first tier of a speed-table roll-up with its terminator too, and gives the bonus music back only
// after a celebration; the board's music comes back otherwise. Unlike the framework's it raises no "CelebrationEnd".
TEST_F(QIM191Test, TheSlamPlaysEveryTerminatorAndRestoresTheBonusMusicAfterACelebration) {
    testHost.SetScene({{"ROLLUP/TYPE", "QEP"}});
    game.BonusUtility->UnderscoreVoice = host::Voice{41};
    RollupPlayer& rollup = *game.RollupPlayer;
    static int ended, slams;
    ended = slams = 0;
    game.Event->Register("CelebrationEnd", [](Game&, const EventArgs&) { ++ended; });
    game.Event->Register("RollupPlayerSlam", [](Game&, const EventArgs&) { ++slams; });
    for (const bool celebration : {false, true}) {
        game.Stage = game.BonusStage;
        rollup.index = 1, rollup.celebration = celebration, rollup.muteTerm = false;
        rollup.rollupName = "Rollup1", rollup.rollupTermName = "RollupTerm1";
        testHost.log.clear();
        rollup.Slam();
        EXPECT_THAT(testHost.log.lines, testing::Contains(testing::HasSubstr("PlaySound RollupTerm1"))) << celebration;
        EXPECT_EQ(testHost.log.Starting("Bonus.SetVoiceVolume 41 1").size(), celebration ? 1 : 0) << celebration;
        EXPECT_EQ(rollup.index, 0);
        game.Stage = game.MainStage;
        rollup.index = 1, rollup.celebration = false;
        testHost.log.clear();
        rollup.Slam();
        EXPECT_THAT(testHost.log.lines, testing::Contains(testing::HasSubstr("PlaySound RollupTerm1"))) << "main, first tier";
    }
    EXPECT_EQ(slams, 4);
    EXPECT_EQ(ended, 0) << "a celebration's end raises no \"CelebrationEnd\"";
    rollup.Slam();
    EXPECT_EQ(slams, 4) << "no roll-up runs";
}

// The bell's smart movie plays on the bonus cells alone, a layer above the reels' animations.
TEST_F(QIM191Test, TheBellAnimatesEveryBonusCellWithTheOneSmartMovie) {
    testHost.attributes[7] = "Bonus";
    testHost.main.movies.insert("BO1Smart");
    game.LYT.Set("LAYERS.SymbolAnimation", 40);
    for (int reel = 1; reel <= 5; ++reel)
        for (int segment = 1; segment <= 3; ++segment)
            game.MainUtility->VisibleSymbols.Grow(reel).Grow(segment) = reel % 2 == 1 && segment == 2 ? 7 : 2;
    testHost.log.clear();
    game.MainStates.bell->exec();
    EXPECT_EQ(testHost.log.Starting("Main.DrawMovie BO1Smart").size(), 3);
    EXPECT_EQ(testHost.main.movieDrawn["BO1Smart"].layer, 41);
    EXPECT_EQ(game.Layer("SymbolAnimation"), 40);
}

// The main stage's parse prepares the state it chooses without converting the cells, also while a progressive's
// presentation would hold the awards; the bonus stage's copy parses as the framework does.
TEST_F(QIM191Test, TheMainParsePreparesItsStateWithoutConvertingTheCells) {
    static int converted, prepared;
    converted = prepared = 0;
    ParseAwards& main = *game.MainUtility->parseAwards;
    ParseAwards& bonus = *game.BonusUtility->parseAwards;
    main.ConvertInvolvedReelSeg = [](ParseAwards&, ParseAwards::Awards&) { ++converted; };
    for (ParseAwards* parse : {&main, &bonus}) parse->HandleWinCycle = [](ParseAwards&, ParseAwards::Awards&) { ++prepared; };
    game.ShadowStates.at("Progressive")->As<InsertedState>().EntryCondition = [](InsertedState&, std::string_view) { return true; };
    game.ProgressiveReplacedSymbols = {{.reel = 1, .segment = 1}};
    for (const std::string stage : {"Main", "Bonus"}) game.GameResults[stage].acts = {host::Act{.awards = {host::Award{}}}};
    EXPECT_EQ(main(), "winCycle");
    EXPECT_EQ(converted, 0);
    EXPECT_EQ(prepared, 1) << "prepared though a progressive replaced symbols";
    game.Stage = game.BonusStage;
    EXPECT_EQ(bonus(), "winCycle");
    EXPECT_EQ(converted, 1) << "the bonus copy converts";
    EXPECT_EQ(prepared, 2);
}

// A trigger counts the bonus symbols of its first bonus award in the presented order; the main parse alone counts them.
TEST_F(QIM191Test, ATriggerCountsItsBonusSymbolsInTheMainStageOnly) {
    testHost.attributes[1] = "Bonus";
    for (const std::string stage : {"Main", "Bonus"})
        game.GameResults[stage].acts = {
            host::Act{.awards = {host::Award{.win = 50, .type = 2, .ofAKindCount = 3}, host::Award{.win = 10, .type = 1, .ofAKindCount = 4},
                                 host::Award{.win = 5, .type = 1, .ofAKindCount = 5}},
                      .nextStageKey = "Bonus"}};
    (*game.MainUtility->parseAwards)();
    EXPECT_EQ(ChoiceOf(game).BonusSymbols, 4);
    game.Stage = game.BonusStage;
    game.GameResults["Bonus"].acts[1].awards[2].ofAKindCount = 3;
    (*game.BonusUtility->parseAwards)();
    EXPECT_EQ(ChoiceOf(game).BonusSymbols, 4);
}

// On the board a roll-up reads the bonus section of the roll-up layout and plays the pick sounds of its tier, but the bonus
// major's sync sound follows the host's stage: it starts in the free games and never on the board.
TEST_F(QIM191Test, TheBonusMajorSyncFollowsTheHostsStage) {
    OneRollupTier();
    game.LYT.Set("SOUND.BONUS_MAJOR_SYNC", true);
    game.BonusUtility->highestWin = 2;
    RollupPlayer& rollup = *game.RollupPlayer;
    for (const bool board : {true, false}) {
        BoardOf(game).IsInPick = board;
        game.Stage = board ? game.MainStage : game.BonusStage;
        testHost.log.clear();
        rollup.Start(Money(50), Money(100), std::nullopt);
        EXPECT_EQ(rollup.GetCurrentStage(), "Bonus");
        EXPECT_EQ(rollup.rollupName, board ? "PBRollup1" : "Rollup1");
        EXPECT_EQ(rollup.rollupTermName, board ? "PBRollupTerm1" : "RollupTerm1");
        EXPECT_EQ(std::ranges::count_if(testHost.log.lines, [](const std::string& line) { return line.ends_with("PlaySound M1Sync"); }),
                  board ? 0 : 1)
            << board;
        rollup.Slam();
    }
}

// The picks allowed are the offer's, as far as the host's answer names options won; the choice goes to the host once,
// however long it takes to answer.
TEST_F(QIM191Test, TheOfferDecidesThePicksAndTheChoiceIsSentOnce) {
    struct Case {
        int bonusSymbols;
        List<int> picked;
        int allowed;
    };
    for (const Case& c : {Case{3, {0, 1, 2, 3, 4}, 2}, {4, {5, 6, 7}, 3}, {5, {2, 0}, 2}}) {
        InChoiceLoop(c.bonusSymbols);
        testHost.log.clear();
        testHost.answerPick = [](int) {};
        Frame(Point{900, 300});
        for (int frame = 0; frame < 300; ++frame) Frame();
        EXPECT_EQ(testHost.log.Starting("DoPickProcess").size(), 1) << c.bonusSymbols;
        host::Act& act = game.GameResults["Main"].acts[1];
        act.optionsList = {10, 20, 30, 40, 50, 60, 70, 80};
        act.pickedList = c.picked;
        game.WAIT_FOR_SERVER_RESPONSE = false;
        FramesUntil("RewardPickBonusLoop");
        Frame();
        EXPECT_EQ(BoardOf(game).allowedPicks, c.allowed) << c.bonusSymbols;
        BannerManager& banners = *game.BannerManager;
        EXPECT_EQ(banners.Current()[banners.currentBanner].tag, Cat("Pick", c.allowed)) << c.bonusSymbols;
        game.MainUtility->pickChoice = 0;
    }
}

// While the paytable shows, "Nothing" stands in for the three cycling banners; they come back with the logo after it.
TEST_F(QIM191Test, ThePaytableRestsTheBannerStripOnNothing) {
    BannerManager& banners = *game.BannerManager;
    const auto current = [&] { return banners.Current()[banners.currentBanner].tag; };
    const auto enabled = [&](std::string_view tag) {
        for (const Banner& banner : banners.Current())
            if (banner.tag == tag) return banner.enabled;
        return false;
    };
    State& paytable = *game.MainStates.paytable;
    paytable.OnStateStart(nullptr);
    EXPECT_EQ(current(), "Nothing");
    for (const std::string_view tag : {"LogoBanner", "3InitiatesBanner", "5SplitSymbolsEquals10"}) EXPECT_FALSE(enabled(tag)) << tag;
    paytable.OnStateEnd(nullptr);
    EXPECT_EQ(current(), "LogoBanner");
    EXPECT_FALSE(enabled("Nothing"));
    for (const std::string_view tag : {"LogoBanner", "3InitiatesBanner", "5SplitSymbolsEquals10"}) EXPECT_TRUE(enabled(tag)) << tag;
}

// After the reward picks the first main win cycle passes over a first award that pays nothing, once: its end clears the mark.
TEST_F(QIM191Test, AfterThePicksAnUnpaidFirstAwardGivesWayToTheNext) {
    game.GameResults["Main"].acts = {
        host::Act{.awards = {host::Award{.win = 0, .involved = {{0, 0}}}, host::Award{.win = 50, .involved = {{0, 1}}}}}};
    game.MainUtility->CurrentAct = 1;
    for (const std::string_view layer : {"SymbolAnimation", "SymbolAnimation_WinCycle"}) game.LYT.Set(Cat("LAYERS.", layer), 4);
    for (int reel = 1; reel <= 5; ++reel)
        for (int segment = 1; segment <= 3; ++segment) game.MainUtility->VisibleSymbols.Grow(reel).Grow(segment) = 2;
    WinCycle& winCycle = *game.MainStates.winCycle;
    for (const bool afterPicks : {false, true}) {
        BoardOf(game).inPostBonusRollup = afterPicks;
        game.MainUtility->CurrentAward = 1;
        winCycle.OnStateStart(nullptr);
        EXPECT_EQ(game.MainUtility->CurrentAward, afterPicks ? 2 : 1) << afterPicks;
        winCycle.OnStateEnd(nullptr);
        EXPECT_FALSE(BoardOf(game).inPostBonusRollup);
    }
}

// A bonus act whose transition the host plays itself goes idle with nothing to show, and to its win cycle with awards.
TEST_F(QIM191Test, ABonusActWithoutAwardsGoesIdleWhereTheHostPlaysItsTransition) {
    game.Stage = game.BonusStage;
    FinishAct& finish = *game.BonusUtility->finishAct;
    for (const bool awards : {false, true}) {
        game.GameResults["Bonus"].acts = {host::Act{.nextStageKey = "Main"}};
        if (awards) game.GameResults["Bonus"].acts[1].awards = {host::Award{.win = 5}};
        game.BonusUtility->CurrentAct = 1;
        EXPECT_EQ(finish.HandleTransition("HostsOwn"), awards ? "winCycle" : "idle") << awards;
        EXPECT_FALSE(game.GameResults["Bonus"].acts[1].nextStageKey);
    }
}

// Positions dealt in random order, each once; and the shared wait, which answers true once when it runs out.
TEST_F(QIM191Test, TheShuffleAndTheWait) {
    for (const int count : {0, 1, 8}) {
        List<int> order = rw::QIM191::GetShuffle(game, count);
        std::sort(order.begin(), order.end());
        List<int> expected;
        for (int position = 1; position <= count; ++position) expected.push_back(position);
        EXPECT_EQ(order, expected);
    }
    rw::QIM191::Timer& timer = game.Ext<rw::QIM191::Timer>();
    EXPECT_TRUE(timer.Done(game, 0));
    EXPECT_FALSE(timer.Done(game, 1));
    testHost.now += 0.5;
    EXPECT_FALSE(timer.Done(game, 1));
    testHost.now += 0.6;
    EXPECT_TRUE(timer.Done(game, 1));
    EXPECT_FALSE(timer.Done(game, 1)) << "a new wait";
}

}  // namespace
}  // namespace rw::test
