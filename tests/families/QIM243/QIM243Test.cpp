#include <gmock/gmock.h>

#include "common/Game.h"
#include "common/Library/Banners.h"
#include "common/Library/Reel.h"
#include "common/Library/Settings.h"
#include "common/Library/Spinner.h"
#include "common/Library/Symbol.h"
#include "common/MainStates/Bell.h"
#include "common/MainStates/Spin.h"
#include "common/MetaGame.h"
#include "common/RollupPlayer.h"
#include "common/StageUtility.h"
#include "families/QIM243/QIM243.h"
#include "families/QIM243/Wheel.h"
#include "tests/common/LayerTest.h"
#include "tests/families/QIM243/Layout.h"
#include "tests/features/TUMBLING/Play.h"

namespace rw::test {
namespace {

using namespace QIM243;

constexpr double SymbolHeight = 140;
constexpr int Bonus = 1, M1 = 2, M3 = 4;

struct QIM243 : LayerGame {
    // Without win movies for its symbols a touch build takes the reduced presentation.
    explicit QIM243(std::string platform = "PROTOTYPE", bool winMovies = false) : game(BootOn(std::move(platform), winMovies)) {}
    Game& game;

    Game& BootOn(std::string platform, bool winMovies) {
        if (platform != "PROTOTYPE") testHost.platform = platform, testHost.subDirectory = "Mobile";
        if (winMovies) testHost.main.movies.insert(testHost.symbolNames[1]);
        SettingsScenes(testHost);
        WheelLayout(testHost);
        Tree feature = testHost.tags["GAME_FEATURE"];
        feature.Set("BIG_WAYS_WIN_MULT", Tree(std::string("20")));
        testHost.tags["GAME_FEATURE"] = feature;
        testHost.reelRows = {3, 4, 5, 4, 3};
        testHost.attributes = {{M3, "Oversized"}, {8, "WD2"}, {9, "WD1"}};
        return Boot({{"features/SCATTERTALLEX"}, {"families/QIM243"}});
    }

    // Every visible cell of the main reels shows the symbol.
    void FillReels(int symbol) {
        game.MainUtility->VisibleSymbols = VisibleSymbolGrid{};
        for (int reel = 1; reel <= 5; ++reel)
            for (int segment = 1; segment <= testHost.reelRows[reel - 1]; ++segment)
                game.MainUtility->VisibleSymbols.Grow(reel).Grow(segment) = symbol;
    }

    host::Act& Act(std::vector<host::Award> awards) {
        host::Act& act = game.GameResults["Main"].acts.push_back({});
        for (host::Award& award : awards) act.awards.push_back(std::move(award));
        game.MainUtility->CurrentAct = game.GameResults["Main"].acts.size();
        game.MainUtility->CurrentAward = 1;
        return act;
    }
};
struct QIM243Test : testing::Test, QIM243 {};

// An earlier layer's edit of the symbols' draw information, which the family's reels put aside as they load.
void GlowEdit(Game& game) {
    game.Reel->SetModifySymbolInfo([](Reel&, int, SymbolDrawInfo& info) { info.name += "_Glow"; });
}
const Module glowEdit{"tests/QIM243Glow", "Library/Reel", GlowEdit};

TEST(QIM243Reels, NoEarlierSymbolInfoEditStaysInForce) {
    for (const bool family : {false, true}) {
        LayerGame layers;
        SettingsScenes(layers.testHost);
        WheelLayout(layers.testHost);
        std::vector<Layer> stack{{"features/SCATTERTALLEX"}, {"tests/QIM243Glow"}};
        if (family) stack.push_back({"families/QIM243"}), layers.testHost.reelRows = {3, 4, 5, 4, 3};
        const Game& game = layers.Boot(std::move(stack));
        EXPECT_EQ(static_cast<bool>(game.Reel->ModifySymbolInfo), !family) << family;
    }
}

// Reels of 3, 4, 5, 4 and 3 rows are centred on the middle reel, and the divider rows follow the middle reel, the longest.
TEST_F(QIM243Test, TheReelsAreStaggeredAboutTheMiddleReel) {
    const Settings& settings = ActiveSettings(game);
    const double top = settings.Cell(3, 1).y, bottom = settings.Cell(3, 5).y;
    EXPECT_EQ(settings.Cell(1, 1).y, top + SymbolHeight);
    EXPECT_EQ(settings.Cell(1, 3).y, bottom - SymbolHeight);
    EXPECT_EQ(settings.Cell(2, 1).y, top + SymbolHeight / 2);
    EXPECT_EQ(settings.Cell(4, 4).y, bottom - SymbolHeight / 2);
    EXPECT_EQ(settings.Cell(5, 1).y, settings.Cell(1, 1).y);
    ASSERT_EQ(settings.dividerY.size(), 5);
    for (int s = 1; s <= 5; ++s) EXPECT_EQ(settings.dividerY[s], settings.Cell(3, s).y) << s;
    EXPECT_TRUE(settings.animationsLoop);
    EXPECT_EQ(settings.FeatureIndicators, -1);
    // The legacy panel centres the retrigger texts at the origin; the family's stay at their layout point.
    EXPECT_EQ(settings.retriggerFont->x, 720);
    EXPECT_EQ(settings.retriggerLimitFont->y, 450);
}

// A late reel anticipates only while the bonus symbol has landed on every reel from the first.
TEST_F(QIM243Test, AnticipationRunsFromTheFirstReelWithoutAGap) {
    struct Case {
        std::string_view type;
        Grid<int> picture;
        std::vector<bool> anticipates, sounds;
    };
    const List<int> none{5, 6, 7};
    const List<int> one{Bonus, 6, 7};
    const List<int> two{Bonus, Bonus, 7};
    for (const Case& c : {Case{"SYMBOL", {one, one, one, none, none}, {false, true, true, false}, {true, true, true, false, false}},
                          Case{"SYMBOL", {none, one, one, none, none}, {false, false, false, false}, {false, false, false, false, false}},
                          Case{"SYMBOL", {two, one, none, none, none}, {false, false, false, false}, {false, false, false, false, false}},
                          Case{"REEL", {two, one, none, none, none}, {false, true, false, false}, {true, true, false, false, false}}}) {
        testHost.SetSceneValue("SPINNER.ANTICIPATION.SYMBOL", "TYPE", c.type);
        AnticipationHandler record(game);
        record.threshold = 2;
        record.symbol = Bonus;
        record.symbolByReel = {"1", "1", "1", "1", "1"};
        record.ReelPicture = c.picture;
        game.IntelliSymbols->ProcessBySymbol(record);
        for (int reel = 1; reel <= 4; ++reel) EXPECT_EQ(record.antiTrigger.ValueOr(reel), c.anticipates[reel - 1]) << c.type << reel;
        for (int reel = 1; reel <= 5; ++reel) EXPECT_EQ(record.smartSound.ValueOr(reel), c.sounds[reel - 1]) << c.type << reel;
    }
}

// Three oversized symbols stacked on a reel: the upper one of each pair is in front, at rest and animated alike.
TEST_F(QIM243Test, StackedOversizedSymbolsPutTheUpperOneInFront) {
    FillReels(M1);
    for (int segment = 1; segment <= 3; ++segment) game.MainUtility->VisibleSymbols[2][segment] = M3;
    const int oversized = game.Layer("OversizedStatic");
    EXPECT_EQ(OversizedBelow(game, 2, 1), 2);
    EXPECT_EQ(OversizedAbove(game, 2, 3), 2);
    testHost.main.sprites.insert("M3");
    testHost.log.clear();
    for (int segment = 1; segment <= 3; ++segment) game.Symbol->Draw(2, segment, "M3", std::nullopt, std::nullopt, 1, 1, 0, 0);
    std::vector<int> layers;
    for (const std::string& line : testHost.log.Starting("Main.DrawSprite M3")) layers.push_back(std::stoi(line.substr(line.rfind(' '))));
    EXPECT_THAT(layers, testing::ElementsAre(oversized, oversized - 1, oversized - 2));
}

// The banner for each kind of award, tried in order: a cash-value award shows its banner whatever its symbol.
TEST_F(QIM243Test, EachKindOfAwardShowsItsBanner) {
    game.BannerManager->RestoreStage("Main");
    struct Case {
        std::string outcome;
        int symbol;
        bool returning;
        std::string banner;
        int count;
    };
    for (const Case& c : {Case{"ScatterTallex", Bonus, false, "STAwardedBanner", 0}, Case{"Ways", M1, false, "WaysBanner", 12},
                          Case{"Ways", Bonus, false, "FGAwardedBanner", 0}, Case{"Ways", Bonus, true, "Blank", 0},
                          Case{"ScatterRecord", Bonus, false, "FGAwardedBanner", 0}}) {
        host::Act& act = Act({});
        act.ways = std::map<int, int>{{M1, 12}};
        game.MainUtility->returnFromBonus = c.returning;
        game.BannerManager->WIN_BANNER_QTY = 0;
        host::Award award;
        award.outcomeType = c.outcome;
        award.type = c.symbol;
        ShowAwardBanner(game, award);
        BannerManager& banners = *game.BannerManager;
        EXPECT_EQ(banners.Current()[banners.currentBanner].tag, c.banner) << c.outcome << c.symbol;
        EXPECT_EQ(banners.WIN_BANNER_QTY, c.count) << c.outcome;
        EXPECT_TRUE(banners.frozen);
    }
    BannerHolder(game) = 1;
    RestoreHeldBanner(game);
    EXPECT_EQ(game.BannerManager->currentBanner, 1);
    EXPECT_EQ(game.BannerManager->WIN_BANNER_QTY, 0);
    EXPECT_FALSE(game.BannerManager->frozen);
    EXPECT_FALSE(BannerHolder(game));
}

// The win cycle's start puts away the cash-value banner that the intake raised, and shows the current award's own.
TEST_F(QIM243Test, TheWinCycleStartPutsTheCashBannerAway) {
    FillReels(M1);
    for (const std::string_view layer : {"SymbolAnimation", "SymbolAnimation_WinCycle"}) game.LYT.Set(Cat("LAYERS.", layer), 4);
    host::Act& act = Act({host::Award{.win = Money(300), .type = M1, .involved = {{0, 0}}, .outcomeType = "Ways"}});
    act.ways = std::map<int, int>{{M1, 3}};
    MainWays(game).showSTBanner();
    game.MainStates.winCycle->OnStateStart(nullptr);
    EXPECT_FALSE(MainWays(game).STAwarded);
    BannerManager& banners = *game.BannerManager;
    EXPECT_EQ(banners.Current()[banners.currentBanner].tag, "WaysBanner");
    const auto cash = std::ranges::find(banners.Current(), std::string("STAwardedBanner"), &Banner::tag);
    ASSERT_NE(cash, banners.Current().end());
    EXPECT_FALSE(cash->enabled);
}

// Once rung, the bell hands over to the routing; a routing that names the bell again goes on to animate, never back.
TEST_F(QIM243Test, TheBellNeverKeepsItself) {
    FillReels(M1);
    Act({});
    Bell& bell = *game.MainStates.bell;
    bell.BellDuration["Main"] = 1;
    game.MainStates.spin->Ext<WaysSpin>().CommonDetermineNextState = [](Spin&) { return std::string("bell"); };
    game.MainUtility->timer = testHost.now;
    EXPECT_EQ(bell()->Name, "bell");
    testHost.now += 1.5;
    EXPECT_EQ(bell()->Name, "animate");
    game.MainStates.spin->Ext<WaysSpin>().CommonDetermineNextState = [](Spin&) { return std::string("winCycle"); };
    EXPECT_EQ(bell()->Name, "winCycle");
    // A wheel act left with no award of its own skips the routing, yet leads on to the wheel as a routed one does.
    game.MainStates.spin->Ext<WaysSpin>().CommonDetermineNextState = [](Spin&) { return std::string("idle"); };
    MainWays(game).wheelAward.win = 1;
    EXPECT_EQ(bell()->Name, "winCycle");
    EXPECT_EQ(game.CurrentAct().nextStageKey, std::string(WheelIntro));
}

// A ways award above the multiple of the bet starts the celebration; one exactly at it, or a cash award however large, not.
TEST_F(QIM243Test, OnlyAWaysWinAboveTheMultipleCelebrates) {
    InsertedState& celebration = game.ShadowStates.at("BigWaysWin")->As<InsertedState>();
    const Money threshold = testHost.bet * Money(20);
    struct Case {
        std::string outcome;
        Money win;
        bool celebrates;
    };
    for (const Case& c : {Case{"Ways", threshold, false}, Case{"Ways", threshold + Money(1), true},
                          Case{"ScatterTallex", threshold * Money(10), false}, Case{"ScatterRecord", threshold * Money(10), false}}) {
        host::Award award;
        award.outcomeType = c.outcome;
        award.win = c.win;
        Act({award});
        EXPECT_EQ(celebration.EntryCondition(""), c.celebrates) << c.outcome << " " << c.win.ToText();
    }
}

// The wheel's meter: two decimals, grouped from a thousand up; the roll-up's sounds by tier.
TEST_F(QIM243Test, TheMeterAndRollupTexts) {
    for (const auto& [cents, text] : std::vector<std::pair<Amount, std::string>>{
             {Money(99999), "999.99"}, {Money(100000), "1,000.00"}, {Money(123456789), "1,234,567.89"}, {Money(5), "0.05"}})
        EXPECT_EQ(PROGRESSIVE_METER_FORMAT(game, cents), text);
    EXPECT_EQ(GET_FORMATTED_AS_CURRENCY(game, Money(250)), "2.50");
    RollupPlayer& rollup = *game.RollupPlayer;
    rollup.index = 3;
    rollup.celebration = false;
    EXPECT_EQ(rollup.GetRollupSounds(Money(1), Money(1)).rollup, "Rollup3");
    EXPECT_EQ(rollup.GetRollupSounds(Money(1), Money(1)).term, "RollupTerm");
    rollup.celebration = true;
    EXPECT_EQ(rollup.GetRollupSounds(Money(1), Money(1)).rollup, "Rollup10");
    EXPECT_EQ(rollup.GetRollupSounds(Money(1), Money(1)).term, "RollupTerm10");
}

// A bonus-symbol award that pays is a wheel award; other symbols are described by their lines or ways.
TEST_F(QIM243Test, TheAwardDescriptionKnowsTheWheel) {
    host::Award wheel;
    wheel.type = Bonus;
    wheel.win = Money(2000);
    wheel.outcomeType = "ScatterRecord";
    host::Award ways;
    ways.type = M1;
    ways.win = Money(240);
    ways.outcomeType = "Ways";
    host::Act& act = Act({wheel, ways});
    act.ways = std::map<int, int>{{M1, 12}};
    DescribeAward& describe = *game.MainUtility->DescribeAward;
    EXPECT_EQ(describe(wheel, 1), "BONUS WHEEL AWARDED!");
    MainWays(game).returnFromWheel = true;
    EXPECT_THAT(describe(wheel, 1), testing::StartsWith("WHEEL PAYS "));
    EXPECT_THAT(describe(ways, 1), testing::HasSubstr("X 12 WAYS"));
    wheel.outcomeType = "Ways";
    EXPECT_THAT(describe(wheel, 1), testing::StartsWith("SCATTER PAYS"));
    EXPECT_EQ(describe.DescribePickBonusAward(), "InGame.BonusWheelAwarded");
}

struct QIM243Phone : testing::Test, QIM243 {
    QIM243Phone() : QIM243("SMARTPHONE") {}
};

struct QIM243Tablet : testing::Test, QIM243 {
    QIM243Tablet() : QIM243("TABLET", true) {}
};

// The win cycle celebrates with the game's own movie on the tablets as on the prototype, and the wheel's roll-up with it.
TEST_F(QIM243Tablet, TheCelebrationIsTheGamesOwnMovie) {
    testHost.slot.movies.insert("Celebration");
    testHost.log.clear();
    EXPECT_EQ(game.MainStates.winCycle->CelebrationMovie, "Celebration");
    game.MainStates.winCycle->DoCelebration();
    EXPECT_THAT(testHost.log.lines, testing::Contains("Slot.DrawMovie Celebration"));
    EXPECT_TRUE(testHost.log.Starting("Slot.DrawMovie MobileCelebration").empty());
}

// On the touch screens a wheel award after the wheel shows its jackpot pay in the short number format.
TEST_F(QIM243Phone, AWheelAwardIsAKey) {
    host::Award wheel;
    wheel.type = Bonus;
    wheel.win = Money(2000);
    wheel.outcomeType = "ScatterRecord";
    Act({wheel});
    DescribeAward& describe = *game.MainUtility->DescribeAward;
    EXPECT_EQ(describe(wheel, 1), "InGame.BonusWheelAwarded");
    MainWays(game).returnFromWheel = true;
    testHost.log.clear();
    EXPECT_EQ(describe(wheel, 1), "InGame.WinJackpot");
    EXPECT_THAT(testHost.log.lines, testing::Contains(testing::HasSubstr("JACKPOT_PAYOUT")));
}

// The wheel award's part of the experience and of the first level-up: 101 credits split in half give the wheel 50 and
// leave 51; an act whose wins and wheel award are both nothing keeps everything.
TEST(QIM243Split, TheWheelTakesItsShareRoundedDown) {
    struct Case {
        Money standard, wheel, credits;
        Money wheelCredits, actCredits;
    };
    for (const Case& c :
         {Case{Money(100), Money(100), Money(101), Money(50), Money(51)}, Case{Money(0), Money(300), Money(101), Money(101), Money(0)},
          Case{Money(0), Money(0), Money(101), Money(0), Money(101)}}) {
        const WinShare share{c.standard, c.wheel};
        EXPECT_EQ(share.WholeWheelPart(c.credits), c.wheelCredits);
        EXPECT_EQ(c.credits - share.WholeWheelPart(c.credits), c.actCredits);
    }
}

// The roads of the configuration: the celebration before animate, the overlay over the anticipated reel, the cash wild
// shown as the standard wild, and the side banners on the tablet alone.
TEST(QIM243Play, TheFamilysRoads) {
    {
        Play play(PackConfig("family-QIM243"));
        play.Round("big-win");
        const std::vector<std::string> states = play.States();
        const auto celebration = std::find(states.begin(), states.end(), "Main:BigWaysWin");
        ASSERT_NE(celebration, states.end());
        EXPECT_EQ(*std::next(celebration), "Main:animate");
        EXPECT_FALSE(play.Lines({"CelebWaysWin"}).empty());
    }
    {
        Play play(PackConfig("family-QIM243"));
        play.Round("anticipation");
        EXPECT_FALSE(play.Lines({"movie", "BonusAnticipation"}).empty());
    }
    // A wheel act whose only award is the wheel's own still enters the wheel from its win cycle, where the wheel waits for the
    // player's spin (the plan of runs checks that it pays).
    for (const std::string_view gaffe : {"wheel-minor", "wheel-alone"}) {
        Play play(PackConfig("family-QIM243"));
        play.Round(gaffe);
        EXPECT_THAT(play.States(), testing::IsSupersetOf({"Main:bell", "Main:winCycle", "Main:WheelSpin"})) << gaffe;
    }
    // On the phone a downward swipe over the reels ends a win cycle whose roll-up is over: with the wheel waiting it leads
    // into the wheel, never past it to a new bet.
    {
        Play play(PackConfig("family-QIM243"), "SMARTPHONE/VRX");
        play.Start("wheel-credit");
        ASSERT_TRUE(play.Until("Main:winCycle"));
        Game& game = play.game();
        for (int frame = 0; frame < 600 && game.RollupPlayer->IsRollingUp(); ++frame) play.session.Step();
        ASSERT_EQ(play.session.StateName(), "Main:winCycle");
        ASSERT_FALSE(game.MainUtility->allAwardsShown);
        const Area reels = game.Platform->Settings->reelArea;
        const double x = reels.x + reels.width / 2, y = reels.y + 10;
        play.session.host.SetSwipe({x, y, x, y + reels.height / 2, 0, 2000});
        play.session.Step();
        EXPECT_THAT(From(play.States(), "Main:winCycle"), testing::Not(testing::Contains("Main:wait")));
        EXPECT_TRUE(play.Until("Main:WheelSpin"));
    }
    for (const auto& [platform, drawn] : {std::pair{"TABLET/VRX", true}, std::pair{"SMARTPHONE/VRX", false}}) {
        Play play(PackConfig("family-QIM243"), platform);
        play.Round("no-win");
        EXPECT_EQ(!play.Lines({"WaysLeft"}).empty(), drawn) << platform;
    }
}

// On the social touch screens an act whose only win is the wheel's keeps its experience for the wheel, whose roll-up puts it
// back. A level reached before the wheel shows the wheel's part of its award in its own pop-up, so the part never lands on a
// later level; a level crossed during the wheel's roll-up is shown in "wheelLevelUp" before the wheel is left.
TEST(QIM243Play, TheWheelsLevelUps) {
    Play play(PackConfig("family-QIM243-levelups"), "SMARTPHONE/VRX");
    play.Start("wheel-level-up");
    ASSERT_TRUE(play.Until("Main:winCycle"));
    Game& game = play.game();
    WheelAward& wheel = WheelOf(game);
    MetaGame& meta = *game.MetaGame;
    XPTargets& player = meta.XP_PACKET.player;
    ASSERT_TRUE(wheel.award);
    EXPECT_GT(wheel.PickPlayerXP, 0);
    EXPECT_EQ(game.CurrentAct().playerXP, player.curActXP);

    wheel.PickPlayerCreditLevelupAward = Money(40);
    wheel.PickPlayerSpinsLevelupAward = 1;
    player.levelUps = {{.level = 9, .credits = Money(300), .spins = 2}};
    meta.Metagame.Player.AwardCredits = Money(60);
    meta.Metagame.Player.AwardSpins = 1;
    State& levelUp = *game.MainStates["levelUp"];
    levelUp.OnStateStart(game.MainStates.Find("winCycle").get());
    EXPECT_FALSE(play.Lines({"player level-up pop-up", ": 100, 2 spins"}).empty());
    levelUp.OnStateEnd(game.MainStates.Find("winCycle").get());
    EXPECT_TRUE(WheelBonusOf(game).HandledPlayerLevelup);
    EXPECT_FALSE(wheel.PickPlayerCreditLevelupAward);

    const Money wheelXP = wheel.PickPlayerXP;
    WheelRevealRollup& rollup = WheelRevealRollupOf(game);
    rollup.OnStateStart(game.MainStates.Find("WheelReveal").get());
    EXPECT_EQ(player.levelUps.front().credits, Money(300));
    EXPECT_EQ(game.CurrentAct().playerXP, player.curActXP + wheelXP);

    meta.Metagame.Player.AdvancedDuringThisAct = true;
    EXPECT_EQ(rollup.DetermineNextState("WheelRevealRollup"), "wheelLevelUp");
    meta.Metagame.Player.AdvancedDuringThisAct = false;
    EXPECT_EQ(rollup.DetermineNextState("WheelRevealRollup"), "returnFromBonusWinCycle");

    // Played through: the wheel's roll-up crosses the level, shows it over the wheel and goes back to the roll-up.
    for (const std::string_view platform : {"SMARTPHONE/VRX", "TABLET/VRX"}) {
        Play round(PackConfig("family-QIM243-levelups"), std::string(platform));
        round.Start("wheel-level-up");
        ASSERT_TRUE(round.Until("Main:WheelSpin")) << platform;
        round.Tap({720, 450});
        ASSERT_TRUE(round.Until("Main:wheelLevelUp")) << platform;
        EXPECT_TRUE(round.Until("Main:WheelRevealRollup")) << platform;
        EXPECT_TRUE(round.Until("Main:returnFromBonusWinCycle")) << platform;
    }
}

// A level-up that pays, as a real host's does: with no ordinary win the act keeps none of it, the wheel's roll-up puts all of
// it back, and the pop-up over the wheel shows and pays it whole once the host closes it.
TEST(QIM243Play, TheWheelPaysAPayingLevelUpWhole) {
    // A level of spins alone keeps its spins too; it opens no pop-up, which only credits do.
    for (const auto& [credits, spins, popup] : {std::tuple{Money(300), 2, true}, std::tuple{Money(0), 3, false}}) {
        Play play(PackConfig("family-QIM243-levelups"), "SMARTPHONE/VRX");
        play.Start("wheel-level-up");
        ASSERT_TRUE(play.Until("Main:bell"));
        Game& game = play.game();
        XPTargets& player = game.MetaGame->XP_PACKET.player;
        ASSERT_EQ(player.levelUps.size(), 1u);
        player.levelUps.front().credits = credits;
        player.levelUps.front().spins = spins;
        ASSERT_TRUE(play.Until("Main:WheelSpin"));
        const WheelAward& wheel = WheelOf(game);
        EXPECT_EQ(wheel.PickPlayerCreditLevelupAward, credits);
        EXPECT_EQ(wheel.PickPlayerSpinsLevelupAward, spins);
        ASSERT_EQ(player.levelUps.size(), 1u);
        EXPECT_EQ(player.levelUps.front().credits, Money(0));
        EXPECT_EQ(player.levelUps.front().spins, 0);
        WheelRevealRollupOf(game).OnStateStart.Wrap([](Previous<&State::OnStateStart> previous, State& self, State* left) {
            previous(self, left);
            const XPTargets& targets = self.game.MetaGame->XP_PACKET.player;
            self.game.Print("put back: {}, {} spins", targets.levelUps.empty() ? Money(-1) : targets.levelUps.front().credits,
                            targets.levelUps.empty() ? -1 : targets.levelUps.front().spins);
        });
        play.Tap({720, 450});
        ASSERT_TRUE(play.Until("Main:wheelLevelUp"));
        play.session.Step();
        EXPECT_FALSE(play.Lines({"put back: ", Cat(credits.ToText(), ", ", spins, " spins")}).empty()) << spins;
        EXPECT_EQ(play.Lines({"player level-up pop-up", Cat(": ", credits.ToText(), ", ", spins, " spins")}).empty(), !popup) << spins;
        EXPECT_TRUE(play.Until("Main:WheelRevealRollup"));
        EXPECT_TRUE(play.Until("Main:returnFromBonusWinCycle"));
        EXPECT_TRUE(player.levelUps.empty());
    }
}

}  // namespace
}  // namespace rw::test
