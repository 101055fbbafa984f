/*
 * Boots the family over the tumbling pack on a test host with fixed scene values and checks the
 * settings, how awards are sorted, split and cycled, the reveal's sprites, the free-spin meter and
 * the credit roll-up. Tests that need a win put one act into the main stage's results, then call a
 * state or helper directly and move the host's clock by hand instead of playing a round. The act's
 * RevealMatrix links several of them: its presence sets mystery credits aside from the primary
 * win, and its -1 cells are the free-game cells that the explode state draws.
 */
#include "common/BonusStates/FreeSpinMeterRollup.h"
#include "common/Game.h"
#include "common/Library/Settings.h"
#include "common/Library/Stage.h"
#include "common/MainStates/WinCycle.h"
#include "common/MainUtility/MainParseAwards.h"
#include "common/MainUtility/MainPrepStage.h"
#include "common/RollupPlayer.h"
#include "common/StageUtility.h"
#include "common/TransitionState.h"
#include "families/QIM117/QIM117.h"
#include "features/TUMBLING/Tumbling.h"
#include "tests/common/LayerTest.h"

namespace rw::test {
namespace {

constexpr int MysterySymbol = 9;

// The family over the tumbling pack, after any layers that a test puts before them.
Game& BootFamily(LayerGame& layered, std::vector<Layer> before = {}) {
    TestHost& testHost = layered.testHost;
    // The settings test expects the scene's values right after the boot, so attribute and scene
    // must be in place before it.
    testHost.attributes[MysterySymbol] = "MysteryTallex";
    testHost.SetScene({{"SYMBOL/SRCWIDTH", "250"},
                       {"SYMBOL/SRCHEIGHT", "240"},
                       {"SYMBOL_ANIM_OFFSET/X", "-120"},
                       {"SYMBOL_ANIM_OFFSET/Y", "-110"},
                       {"SYMBOL_ANIM_SCALE/X", "1.5"},
                       {"SYMBOL_ANIM_SCALE/Y", "2"},
                       {"MYSTERY_TALLEX/WIDTH", "130"},
                       {"MYSTERY_TALLEX/SCALE_Y", "0.8"},
                       {"MYSTERY_TALLEX/SYMBOL_OFFSET", "10"},
                       {"MYSTERY_TALLEX/OFFSET_X", "4"},
                       {"MYSTERY_TALLEX/OFFSET_Y", "-40"},
                       {"DIVIDER/WIDTH", "4"},
                       {"DIVIDER/HEIGHT", "6"}});
    // The family goes last, so it loads over the tumbling pack and over a layer that a test passes
    // in.
    before.insert(before.end(), {Layer{"features/TUMBLING"}, Layer{"families/QIM117"}});
    return layered.Boot(std::move(before));
}

struct QIM117Test : testing::Test, LayerGame {
    Game& game = BootFamily(*this);

    // Appends an act to the main stage and makes it current. CurrentAct counts from 1, so the
    // fixed 1 is the first act pushed and a test calls this once. The symbol 5 in the visible
    // cells matches neither the mystery symbol nor the line awards' types, 3 and 4.
    Act& ActWith(List<host::Award> awards, Money win) {
        Act& act = game.GameResults["Main"].acts.push_back({});
        act.awards = std::move(awards);
        act.win = win;
        game.MainUtility->CurrentAct = 1;
        StageUtility& utility = *game.MainUtility;
        for (int reel = 1; reel <= 5; ++reel)
            for (int segment = 1; segment <= 3; ++segment) utility.VisibleSymbols.Grow(reel).Grow(segment) = 5;
        return act;
    }
};

host::Award Line(int type, Money win, int payline) {
    return {.win = win, .type = type, .paylines = {payline}};
}

// No payline: a mystery award is a scatter record of the mystery symbol. Because this builder
// takes the plain name, tests here reach the family's per-stage state as rw::Mystery.
host::Award Mystery(Money win) {
    return {.win = win, .type = MysterySymbol, .outcomeType = "ScatterRecord"};
}

TEST_F(QIM117Test, TheSettingsAreTheTemplatesWithTheFamilysDifferences) {
    Settings& settings = *game.Settings2;
    EXPECT_EQ(std::pair(settings.symbolImageWidth, settings.symbolAnimationHeight), std::pair(250.0, 240.0));
    // The scene gives a divider height of 6, so 0 is the family's own value, while the width of 4
    // comes through unchanged.
    EXPECT_EQ(settings.dividerHeight, 0);
    EXPECT_EQ(settings.dividerWidth, 4) << "the template's";
    EXPECT_EQ(settings.symbolAnimationOffset, (Point{-120, -110}));
    EXPECT_EQ(settings.symbolAnimationScale, (Point{1.5, 2}));
    EXPECT_FALSE(settings.animationsShouldScale);
    EXPECT_EQ(settings.FeatureIndicators, 2);
    EXPECT_FALSE(settings.leftGauge || settings.creditMeter || settings.autoPlayButton) << "absent, not the template's";
    const RevealSettings& reveal = settings.Ext<RevealSettings>();
    EXPECT_EQ(reveal.mysterySymbolWidth, 130);
    EXPECT_EQ(reveal.revealNumOffset, (Point{4, -40}));
}

TEST_F(QIM117Test, MysteryAwardsSortLastAndTheWinCycleSeesOnlyThePrimaryWin) {
    Act& act = ActWith({Line(3, 500, 1), Mystery(9000)}, 9500);
    // A matrix of zeros is enough to announce a reveal: its presence, not its values, makes
    // ComputeWin hold the 9000 back and return 500 of the act's 9500.
    act.Ext<TumbleAct>().RevealMatrix = Grid<Money>::Filled(5, List<Money>::Filled(3, Money(0)));
    ParseAwards& parse = *game.MainUtility->parseAwards;
    // SortAwards answers whether its first award goes before its second, so both orders are asked.
    EXPECT_FALSE(parse.SortAwards(Mystery(9000), Line(3, 500, 1))) << "though it pays more";
    EXPECT_TRUE(parse.SortAwards(Line(3, 500, 1), Mystery(9000)));
    EXPECT_EQ(parse.ComputeWin(), Money(500));
    EXPECT_EQ(rw::Mystery(*game.MainUtility).MysteryWin, Money(9000));
}

// An act with no reveal to come pays its mystery awards with the rest, or their credits would never reach the meter.
TEST_F(QIM117Test, AnActWithoutRevealValuesRollsItsMysteryAwardsUpWithTheRest) {
    ActWith({Line(3, 500, 1), Mystery(9000)}, 9500);
    EXPECT_EQ(game.MainUtility->parseAwards->ComputeWin(), Money(9500));
    EXPECT_EQ(rw::Mystery(*game.MainUtility).MysteryWin, Money(0));
}

TEST_F(QIM117Test, TheWinCyclePassesOverMysteryAwards) {
    ActWith({Line(3, 500, 1), Mystery(900), Line(4, 300, 2)}, 1700);
    WinCycle& winCycle = *game.MainStates.winCycle;
    EXPECT_EQ(winCycle.CycleLength, 2.0);
    // The awards stand as 3, mystery, 4. The first call steps past the mystery award to type 4,
    // the second wraps to type 3, and the third passes the mystery award again.
    for (const int expected : {4, 3, 4}) {
        const host::Award* award = (*winCycle.CycleAward)(winCycle);
        ASSERT_TRUE(award);
        EXPECT_EQ(award->type, expected);
    }
}

// Every award a mystery award: the cycle ends after one pass instead of skipping for ever.
TEST_F(QIM117Test, TheCycleEndsWhenEveryAwardIsAMysteryAward) {
    ActWith({Mystery(900), Mystery(400)}, 1300);
    WinCycle& winCycle = *game.MainStates.winCycle;
    // The call still gives back an award, so a caller gets no null here; allAwardsShown is what
    // tells it that the cycle is over.
    const host::Award* award = (*winCycle.CycleAward)(winCycle);
    ASSERT_TRUE(award);
    EXPECT_EQ(award->type, MysterySymbol);
    EXPECT_TRUE(game.MainUtility->allAwardsShown);
}

// A free-game cell's explode sprite that has faded out ends the frame whatever the cells before it still play, but not
// what a later cell plays.
TEST_F(QIM117Test, AFadedExplodeSpriteFinishesTheCellsBeforeIt) {
    testHost.featureEnabled = true;
    testHost.main.movies.insert("UntriggeredExplode");
    testHost.main.sprites.insert("FGUntriggered");
    testHost.main.sprites.insert("FGReveal");
    Act& act = ActWith({Line(3, 500, 1)}, 500);
    State& explode = *game.MainStates["revealExplode"];
    // Cells are taken in reel order and the last animated one decides. In the first case the faded
    // free-game cell on reel 2 follows the blank one, so the state ends; in the second the blank
    // cell on reel 2 is still playing, so the state stays.
    const struct Case {
        int blankReel, freeGameReel;
        bool finished;
    } cases[] = {{1, 2, true}, {2, 1, false}};
    for (const Case& c : cases) {
        Grid<Money>& values = act.Ext<TumbleAct>().RevealMatrix.emplace(Grid<Money>::Filled(5, List<Money>::Filled(3, Money(0))));
        // -1 marks a free-game cell, 0 a blank one; emplace gives each case a fresh matrix, so the
        // mark of the case before is gone.
        values[c.freeGameReel][1] = -1;
        Grid<bool>& animated = game.MainUtility->AnimateMatrix;
        animated = Grid<bool>::Filled(5, List<bool>::Filled(3, false));
        animated[c.blankReel][1] = animated[c.freeGameReel][1] = true;
        explode.OnStateStart(nullptr);
        testHost.now += 2;
        EXPECT_EQ(explode.exec()->Name != "revealExplode", c.finished) << c.freeGameReel;
    }
}

// The reveal's explode sprite fades from full at FADE_OUT_START to nothing FADE_OUT_DURATION later, with no jump where the fade
// starts; the explosion's reveal sprite fades in by the FADE_IN keys and never passes full opacity.
TEST_F(QIM117Test, TheRevealSpritesFadeWithinFullOpacity) {
    // The wrapper below captures nothing, so the alphas are kept in the game's extension storage,
    // where both it and the test can reach them.
    struct Alphas {
        std::vector<double> drawn;
    };
    game.MainStage->DrawSprite.Wrap([](Previous<&GameStage::DrawSprite> previous, GameStage& self, std::string_view name, double x,
                                       double y, int layer, const Tint& color, const Rect* source, double scaleX, double scaleY,
                                       const SpriteOptions& options) {
        if (name == "FGUntriggered" || name == "FGReveal") self.game.Ext<Alphas>().drawn.push_back(color ? color->alpha : 1);
        previous(self, name, x, y, layer, color, source, scaleX, scaleY, options);
    });
    testHost.main.sprites.insert("FGUntriggered");
    testHost.main.sprites.insert("FGReveal");
    game.LYT.Set("PRESENTATION.MYSTERY_TALLEX.FADE_OUT_START", 1);
    game.LYT.Set("PRESENTATION.MYSTERY_TALLEX.FADE_OUT_DURATION", 2);
    Act& act = ActWith({Line(3, 500, 1)}, 500);
    Grid<Money>& values = act.Ext<TumbleAct>().RevealMatrix.emplace(Grid<Money>::Filled(5, List<Money>::Filled(3, Money(0))));
    values[2][1] = -1;
    game.MainUtility->AnimateMatrix = Grid<bool>::Filled(5, List<bool>::Filled(3, false));
    game.MainUtility->AnimateMatrix[2][1] = true;
    State& explode = *game.MainStates["revealExplode"];
    // Once the fade has started, alpha is 1 − (elapsed − 1) / 2: 1.5 s gives 0.75, 2 s gives 0.5
    // and 3 s gives 0.
    for (const auto& [elapsed, alpha] : std::vector<std::pair<double, double>>{{0.5, 1}, {1, 1}, {1.5, 0.75}, {2, 0.5}, {3, 0}}) {
        // The state's time runs from OnStateStart, so each entry restarts it and the clock is put
        // back at the end of the pass.
        explode.OnStateStart(nullptr);
        testHost.now += elapsed;
        game.Ext<Alphas>().drawn.clear();
        explode.exec();
        ASSERT_EQ(game.Ext<Alphas>().drawn.size(), 1u) << elapsed;
        EXPECT_DOUBLE_EQ(game.Ext<Alphas>().drawn[0], alpha) << elapsed;
        testHost.now -= elapsed;
    }

    game.LYT.Set("PRESENTATION.MYSTERY_TALLEX.FADE_IN_START", 1);
    game.LYT.Set("PRESENTATION.MYSTERY_TALLEX.FADE_IN_DURATION", 1);
    // Unlike FADE_IN_DURATION this is 3, so fading in by the wrong key would give about 0.17 at
    // 1.5 s instead of 0.5. At 3.5 s the unbounded ratio would be 2.5, hence the limit of 1.
    game.LYT.Set("PRESENTATION.MYSTERY_TALLEX.FADE_OUT_DURATION", 3);
    Explode& blast = *game.MainStates.Slot<Explode>("explode");
    for (const auto& [elapsed, alpha] : std::vector<std::pair<double, double>>{{1.5, 0.5}, {2, 1}, {3.5, 1}}) {
        blast.explodeStart = testHost.now - elapsed;
        game.Ext<Alphas>().drawn.clear();
        blast.exec();
        ASSERT_EQ(game.Ext<Alphas>().drawn.size(), 1u) << elapsed;
        EXPECT_DOUBLE_EQ(game.Ext<Alphas>().drawn[0], alpha) << elapsed;
    }
}

TEST_F(QIM117Test, DigitMoviesAreSqueezedOnlyAcross) {
    MysteryDrawing& drawing = game.MainUtility->Ext<MysteryDrawing>();
    game.Settings2->symbolWidth = 224;
    // u = 2: three characters and a comma less its 30.
    EXPECT_EQ(drawing.GetNumberMovieWidth("1,5"), 3 * 130 + 15 - 30);
    // One digit fits, so x stays 1 and y is the scene's SCALE_Y of 0.8. Longer text shrinks x
    // alone.
    const Point narrow = drawing.GetNumberMovieScale("7");
    EXPECT_EQ(narrow, (Point{1, 0.8}));
    const Point wide = drawing.GetNumberMovieScale("12,345");
    EXPECT_LT(wide.x, 1);
    EXPECT_EQ(wide.y, 0.8);
}

TEST_F(QIM117Test, BothReturnsFromTheFreeGamesEndInTheMainStagesReveal) {
    for (const std::string_view name : {"Mathscreen", "BonusComplete"}) {
        const Ref<TransitionState> transition = game.TransitionStates.Slot<TransitionState>(name);
        ASSERT_TRUE(transition) << name;
        EXPECT_EQ(std::get<std::string>(transition->NextState), "revealFromBonus") << name;
    }
    // Comparing addresses shows that both stages share one object for each of these states, so
    // whatever such a state stores is common to both.
    for (const std::string_view name : {"explode", "revealIntro", "revealLoop", "revealExplode"})
        EXPECT_EQ(&*game.BonusStates[name], &*game.MainStates[name]) << name << ": the same object";
    EXPECT_FALSE(game.BonusStates.Find("revealFromBonus")) << "the main stage's only";
}

// A layer before the family that answers its own transitions: the family binds the framework's lookup again.
std::string Elsewhere(Game&, std::string_view, std::string_view) {
    return "Elsewhere";
}

void LoadOwnLookup(Game& game) {
    game.TransitionLookup = Elsewhere;
}

// A namespace-scope object, so it exists before the tests run and the layer can be named in the
// boot below.
const Module ownLookup{"families/QIM117LOOKUPTEST", "Transitions", LoadOwnLookup};

TEST(QIM117Transitions, TheFamilyBindsTheFrameworksLookupOverAnEarlierLayers) {
    LayerGame layered;
    Game& game = BootFamily(layered, {Layer{"families/QIM117LOOKUPTEST"}});
    EXPECT_EQ(game.TransitionLookup("Main", "Bonus"), "TransitionIntro");
    EXPECT_EQ(game.TransitionLookup("Bonus", "Bonus"), "Retrigger");
    EXPECT_EQ(game.TransitionLookup("Main", "Main"), "");
}

// The meter counts on from where the last free games left it, to the triggering act's award.
TEST_F(QIM117Test, TheMeterCountsFromWhereItStoodToTheTriggeringAward) {
    // Below the award of 8 the meter rises by one with a sound. At 12, already past it, the meter
    // goes to 8 in silence.
    const struct Case {
        int from, expected;
        bool sound;
    } cases[] = {{0, 1, true}, {3, 4, true}, {12, 8, false}};
    game.GameResults["Main"].acts.push_back({.nextStageKey = "Bonus", .nextStageSpins = 8});
    game.MainUtility->CurrentAct = 1;
    testHost.main.sounds.insert("FSIncrement");
    for (const Case& c : cases) {
        StageUtility& bonus = *game.BonusUtility;
        bonus.totalFreeSpinsMeter = c.from;
        bonus.timer = 0;
        testHost.now += 1;
        testHost.log.clear();
        game.BonusStates.freeSpinMeterRollup->exec();
        EXPECT_EQ(bonus.totalFreeSpinsMeter, c.expected) << c.from;
        EXPECT_EQ(!testHost.log.Starting("Main.PlaySound FSIncrement").empty(), c.sound) << c.from;
    }
}

TEST_F(QIM117Test, EnteringTheFreeGamesKeepsTheHostsCountAndTheMeterAndCarriesTheWin) {
    StageUtility& bonus = *game.BonusUtility;
    bonus.totalFreeSpinsMeter = 5;
    game.MainUtility->winMeter = 700;
    testHost.spinsPlayed = 7;
    PrepStage& prep = *bonus.PrepStage;
    // The argument is the stage being left: from the main stage this is an entry, from the bonus
    // stage a retrigger.
    prep.SetMeterPanelMessages(*game.MainStage);
    EXPECT_EQ(rw::Mystery(bonus).bonusSpinsPlayed, 7);
    EXPECT_EQ(bonus.totalFreeSpinsMeter, 5);
    EXPECT_EQ(bonus.winMeter, Money(700));
    EXPECT_FALSE(bonus.justRetriggered);
    prep.SetMeterPanelMessages(*game.BonusStage);
    EXPECT_TRUE(bonus.justRetriggered);
    EXPECT_EQ(rw::Mystery(bonus).bonusSpinsPlayed, 7) << "a retrigger counts on";
}

TEST_F(QIM117Test, TheMysteryCreditsRollUpUnderTheFeatureTable) {
    RollupPlayer& player = *game.RollupPlayer;
    player.index = 2;
    EXPECT_EQ(player.GetCurrentStage(), "Main");
    EXPECT_EQ(player.GetRollupSounds(500, 100).rollup, "Rollup2");
    // Index and amounts stay the same; the flag alone moves the player from the Main table to
    // Feature and from "Rollup2" to the credit sounds.
    rw::Mystery(*game.MainUtility).inMTReveal = true;
    EXPECT_EQ(player.GetCurrentStage(), "Feature");
    const RollupSounds sounds = player.GetRollupSounds(500, 100);
    EXPECT_EQ(std::pair(sounds.rollup, sounds.term), std::pair(std::string("CreditRollup"), std::string("CreditRollupTerm")));
}

// In a tournament on a device the family's quick roll-ups, the mystery credits' and the win cycle's, still keep to the speed
// table, where the framework's would last their sound.
TEST_F(QIM117Test, ATournamentRollupEndsAtTheSpeedTablesTime) {
    testHost.scene["ROLLUP/TYPE"] = "QEP";
    for (const char* stage : {"Main", "Feature"}) {
        game.LYT.Set(Cat("ROLLUP.", stage, ".NUM_ROLLUP"), 2);
        game.LYT.Set(Cat("ROLLUP.", stage, ".ROLLUP_1"), 1);
    }
    game.LYT.Set("ROLLUP.SPEED.NUM_SPEED", 2);
    // LIMIT is the amount from which a row applies: 1500 is above 500 and takes speed 250, while
    // 400 takes 100. Each is doubled by the bet multiplier of 2.
    game.LYT.Set("ROLLUP.SPEED.LIMIT_1", 0);
    game.LYT.Set("ROLLUP.SPEED.SPEED_1", 100);
    game.LYT.Set("ROLLUP.SPEED.LIMIT_2", 500);
    game.LYT.Set("ROLLUP.SPEED.SPEED_2", 250);
    game.MainStage->GetBetMultiplier = [](GameStage&) { return 2.0; };
    // Sounds of 9 s would stand out against the expected 3 s and 2 s if a roll-up lasted as long
    // as its sound.
    for (const char* sound : {"Rollup1", "Rollup2", "CreditRollup"}) testHost.main.soundDurations[sound] = 9;
    game.PLATFORM = "TABLET";
    testHost.tournament = true;
    RollupPlayer& player = *game.RollupPlayer;
    for (const bool reveal : {false, true}) {
        rw::Mystery(*game.MainUtility).inMTReveal = reveal;
        player.Start(1500, 2000, std::nullopt);
        EXPECT_EQ(player.targetTime - player.startTime, 3) << "1500 ÷ (250 × 2), in the reveal: " << reveal;
        player.Start(400, 2000, std::nullopt);
        EXPECT_EQ(player.targetTime - player.startTime, 2) << "400 ÷ (100 × 2), in the reveal: " << reveal;
        player.Slam();
    }
}

}  // namespace
}  // namespace rw::test
