#include "common/Game.h"
#include "common/Library/Banners.h"
#include "common/Library/DirectInputKeys.h"
#include "common/Library/Settings.h"
#include "common/MainStates/WinCycle.h"
#include "common/MainUtility/MainFinishAct.h"
#include "common/MainUtility/MainPrepStage.h"
#include "common/RollupPlayer.h"
#include "common/StageUtility.h"
#include "common/Transition/ChoiceChain.h"
#include "families/QIM167/QIM167.h"
#include "tests/common/LayerTest.h"
#include "tests/features/TUMBLING/Play.h"

namespace rw::test {
namespace {

// Three areas of 100 by 100, 200 apart, the second overlapping the first by its left edge; option counts 10, 7 and 5.
struct QIM167 : LayerGame {
    Game& game = BootGame();

    Game& BootGame() {
        testHost.SetScene({{"PICK_AREAS.ONE/LEFT", "100"},    {"PICK_AREAS.ONE/RIGHT", "250"},  {"PICK_AREAS.ONE/TOP", "300"},
                           {"PICK_AREAS.ONE/BOTTOM", "400"},  {"PICK_AREAS.TWO/LEFT", "200"},   {"PICK_AREAS.TWO/RIGHT", "400"},
                           {"PICK_AREAS.TWO/TOP", "300"},     {"PICK_AREAS.TWO/BOTTOM", "400"}, {"PICK_AREAS.THREE/LEFT", "500"},
                           {"PICK_AREAS.THREE/RIGHT", "600"}, {"PICK_AREAS.THREE/TOP", "300"},  {"PICK_AREAS.THREE/BOTTOM", "400"},
                           {"SYMBOL/SRCWIDTH", "256"},        {"SYMBOL/SRCHEIGHT", "256"},      {"SYMBOL_ANIM/SRCWIDTH", "224"},
                           {"SYMBOL_ANIM/SRCHEIGHT", "224"},  {"GAME_BG/WIDTH", "1536"},        {"GAME_BG/HEIGHT", "768"},
                           {"GAME_BG/SRCWIDTH", "1536"},      {"GAME_BG/SRCHEIGHT", "768"},     {"PICK_FONT/FADEIN_DURATION", "1"},
                           {"PICK_FONT.FONT_2/X", "300"},     {"SRCRECT/ASSET", "Overlay"}});
        testHost.slot.movies = {"TransitionIntro", "TransitionLoop", "TransitionOutro1", "TransitionOutro2", "TransitionOutro3"};
        testHost.slot.fonts = {"GamesAwarded", "AwardChoice"};
        testHost.main.sounds = testHost.bonus.sounds = {"Underscore2"};
        Game& booted = Boot({{"families/QIM167"}});
        booted.LYT.Set("FEATURE.BONUS_SPINS.HP1", 10);
        booted.LYT.Set("FEATURE.BONUS_SPINS.HP2", 7);
        booted.LYT.Set("FEATURE.BONUS_SPINS.HP3", 5);
        booted.LYT.Set("LAYERS.TransitionIntoBonus", 100);
        return booted;
    }
    // A trigger by `bonus` bonus symbols.
    void InChoiceLoop(int bonus) {
        StartIntro(10);
        game.GameResults["Main"].acts[1].awards.push_back({.type = 1, .ofAKindCount = bonus});
        for (int frame = 0; frame < 6 && Current() != "PickLoop"; ++frame) Frame();
        ASSERT_EQ(Current(), "PickLoop");
    }
    void Frame(std::optional<Point> press = std::nullopt) {
        if (press) testHost.buttonsPressed = {MOUSE_LEFT}, testHost.mouse = {press->x, press->y};
        testHost.now += 0.1;
        host::Frame(game);
    }
    std::string Current() { return game.CurrentMainState->Name; }
    std::vector<std::string> Requests() { return testHost.log.Starting("DoPickProcess"); }
};

struct QIM167Test : testing::Test, QIM167 {};

// Five bonus symbols triple each count; the numbers fade in over the layout's second; a press on the overlap of two areas
// sends the first only, once; the results and the act come back once the host has answered.
TEST_F(QIM167Test, FiveBonusSymbolsTripleTheOffersAndOnePressSendsOneChoice) {
    EXPECT_EQ(game.Settings2->screen.width, 1536);
    EXPECT_EQ(game.Settings2->Ext<ChoiceSettings>().PickActivator[3].right, 600);
    InChoiceLoop(5);
    EXPECT_EQ(game.Ext<OptionChoice>().multiplier, 3);
    EXPECT_EQ(OfferedSpins(game, 2), 21);
    Frame();
    Frame();
    EXPECT_THAT(testHost.log.lines, testing::Contains(testing::StartsWith("Slot.DrawString GamesAwarded \"21\" 300")));
    const double early = game.Ext<OptionChoice>().color.alpha;
    EXPECT_GT(early, 0);
    EXPECT_LT(early, 1);
    game.MainUtility->CurrentAct = 3;
    Frame(Point{225, 350});
    EXPECT_THAT(Requests(), testing::ElementsAre("DoPickProcess 1"));
    Frame(Point{550, 350});
    EXPECT_THAT(Requests(), testing::SizeIs(1));
    game.WAIT_FOR_SERVER_RESPONSE = false;
    Frame();
    EXPECT_EQ(Current(), "PickReveal");
    EXPECT_EQ(game.MainUtility->CurrentAct, 1);
}

// The bonus opens with the option's music, overlay and banner and a total of its own; a retrigger keeps the music and
// any other way out stops it.
TEST_F(QIM167Test, TheBonusWearsTheChosenOptionAndItsMusicStopsOnlyOnTheWayOut) {
    game.MainUtility->pickChoice = 2;
    game.Stage = game.BonusStage;
    StageUtility& bonus = *game.BonusUtility;
    for (int reel = 1; reel <= 5; ++reel)
        for (int segment = 1; segment <= 3; ++segment) bonus.VisibleSymbols.Grow(reel).Grow(segment) = 6;
    bonus.totalBonusWin = Money(500);
    bonus.OnStageStart();
    EXPECT_THAT(testHost.log.lines, testing::Contains("Bonus.PlaySound Underscore2 loop"));
    EXPECT_TRUE(bonus.UnderscoreVoice);
    EXPECT_EQ(game.RollupPlayer->UnderscoreName, "Underscore2");
    EXPECT_EQ(game.BonusStates.winCycle->BackgroundOverlayAsset, "Overlay2");
    EXPECT_EQ(bonus.totalBonusWin, Money(0));
    EXPECT_EQ(bonus.CurrentAct, 1);
    // A retrigger's entry into the free games starts their banners afresh, the option's among them.
    for (const bool retriggered : {false, true}) {
        if (retriggered) bonus.PrepStage->SetBannerMessages(*game.BonusStage);
        for (const Banner& banner : game.BannerManager->Current())
            if (banner.tag.starts_with("Stacked")) {
                EXPECT_EQ(banner.enabled, banner.tag == "Stacked2") << banner.tag << retriggered;
            }
    }
    host::Act& act = game.GameResults["Bonus"].acts.push_back({});
    act.nextStageKey = "Main";
    FinishAct& finish = *bonus.finishAct;
    testHost.log.clear();
    finish.HandleTransition("Retrigger");
    EXPECT_TRUE(testHost.log.Starting("Bonus.StopSound Underscore2").empty());
    // The main stage's way out: the act keeps its next stage, and a transition without a state of its own is the host's.
    EXPECT_EQ(finish.HandleTransition("OutOfTheFreeGames"), "invalid");
    EXPECT_THAT(testHost.log.Starting("Bonus.StopSound Underscore2"), testing::SizeIs(1));
    EXPECT_FALSE(bonus.UnderscoreVoice);
    EXPECT_EQ(act.nextStageKey, std::optional<std::string>("Main"));
}

TEST_F(QIM167Test, TheFirstTierOfTheFreeGamesSoundsTheOptionsRollup) {
    game.MainUtility->pickChoice = 3;
    RollupPlayer& player = *game.RollupPlayer;
    for (const auto& [stage, index, rollup, term] : std::vector<std::tuple<std::string, int, std::string, std::string>>{
             {"Bonus", 1, "RollupHP3", "RollupTermHP3"}, {"Bonus", 2, "Rollup2", "RollupTerm2"}, {"Main", 1, "Rollup1", "RollupTerm1"}}) {
        game.Stage = stage == "Bonus" ? game.BonusStage : game.MainStage;
        player.index = index;
        const RollupSounds sounds = player.GetRollupSounds(Money(100), Money(10));
        EXPECT_EQ(sounds.rollup, rollup) << stage << index;
        EXPECT_EQ(sounds.term, term) << stage << index;
    }
    // The main stage takes its plain dress back as it starts.
    game.RollupPlayer->UnderscoreName = "Underscore3";
    game.Event->Trigger("OnStageStart:Main");
    EXPECT_EQ(game.RollupPlayer->UnderscoreName, "Underscore");
    EXPECT_EQ(game.MainStates.winCycle->BackgroundOverlayAsset, "Overlay");
}

// On the development platform the main stage draws its own art, and the free games the second option's background, reel
// texture and bezel.
TEST(QIM167Play, TheFreeGamesDrawTheChosenOptionsArtAndTheMainStageItsOwn) {
    Play play(PackConfig("family-QIM167"));
    for (int frame = 0; frame < 10; ++frame) play.session.Step();
    EXPECT_THAT(play.Lines({"\"Background\""}), testing::Not(testing::IsEmpty()));
    play.Start("choice");
    ASSERT_TRUE(play.Until("Main:PickLoop"));
    play.Tap({770, 400});
    ASSERT_TRUE(play.Until("Bonus:freeSpinMeterRollup"));
    // The offers were drawn one layer above the transition's.
    const std::vector<std::string> offers = play.Lines({"\"GamesAwarded\" \"10\""});
    ASSERT_FALSE(offers.empty());
    EXPECT_NE(offers.front().find(Cat(" 380 520 ", play.session.game->Layer("TransitionIntoBonus") + 1, " ")), std::string::npos)
        << offers.front();
    play.trace.clear();
    for (int frame = 0; frame < 60; ++frame) play.session.Step();
    EXPECT_EQ(play.session.game->MainUtility->pickChoice, 2);
    for (const std::string_view art : {"\"Background2\"", "\"ReelTexture2\"", "\"Bezel2\""})
        EXPECT_THAT(play.Lines({art}), testing::Not(testing::IsEmpty())) << art;
    EXPECT_THAT(play.Lines({"\"Bezel\""}), testing::IsEmpty());
}

}  // namespace
}  // namespace rw::test
