#include <algorithm>

#include "common/Game.h"
#include "common/Library/Banners.h"
#include "common/Library/Events.h"
#include "common/Library/Settings.h"
#include "common/Library/Spinner.h"
#include "common/Library/Stage.h"
#include "common/Library/VisibleSymbolAttr.h"
#include "common/MainStates/ReturnFromBonus.h"
#include "common/MainStates/WinCycle.h"
#include "common/MainUtility/MainCommonRender.h"
#include "common/MainUtility/MainDescribeAward.h"
#include "common/MainUtility/MainFinishAct.h"
#include "common/MainUtility/MainParseAwards.h"
#include "common/Platform.h"
#include "common/Platform/Mobile/Mobile.h"
#include "common/Platform/Prototype/Prototype.h"
#include "common/RollupPlayer.h"
#include "common/StageNames.h"
#include "common/StageUtility.h"
#include "common/TransitionState.h"
#include "common/UnderscoreMusic.h"
#include "families/QIM151/QIM151.h"
#include "host/Entry.h"
#include "tests/common/LayerTest.h"

namespace rw::test {
namespace {

using namespace rw::QIM151;

const List<int> Diamond{3, 4, 5, 4, 3};

// Every cell of the diamond shows symbol 0.
void ShowReels(Game& game) {
    VisibleSymbolGrid& grid = game.MainUtility->VisibleSymbols;
    grid.clear();
    for (const int rows : Diamond) grid.push_back(List<int>::Filled(rows, 0));
    game.VisibleSymbolAttr->Init();
}

struct ReelPick : LayerGame {
    static inline std::string platform = "PROTOTYPE";
    static inline bool tournament = false;
    // Layers between the framework and the family.
    static inline std::vector<Layer> beneath, above;
    Game& game = BootFamily();

    Game& BootFamily() {
        testHost.platform = platform;
        testHost.tournament = tournament;
        if (platform != "PROTOTYPE") testHost.subDirectory = "Mobile";
        testHost.SetScene({{"SYMBOL/WIDTH", "224"},
                           {"SYMBOL/HEIGHT", "136"},
                           {"SYMBOL/IMAGEWIDTH", "224"},
                           {"SYMBOL/IMAGEHEIGHT", "136"},
                           {"SYMBOL/ANIMATIONWIDTH", "224"},
                           {"SYMBOL/ANIMATIONHEIGHT", "136"},
                           {"SYMBOL_ANIM_SCALE/X", "1"},
                           {"SYMBOL_ANIM_SCALE/Y", "1"},
                           {"REELS_TOP_LEFT/X", "160"},
                           {"REELS_TOP_LEFT/Y", "103"},
                           {"PBREELS_TOP_LEFT/X", "500"},
                           {"PBREELS_TOP_LEFT/Y", "200"},
                           {"PBDIVIDER/WIDTH", "10"},
                           {"PICK_BONUS_SYMBOL.CREDIT_FRAME/XSCALE", "1"}});
        testHost.reels = 5;
        testHost.slot.movies.insert("B1");
        testHost.main.movies = {"PickReveal", "PickLoop", "PickIntro1", "PickFade1", "PBMathscreen"};
        std::vector<Layer> layers = beneath;
        layers.push_back({"families/QIM151"});
        layers.insert(layers.end(), above.begin(), above.end());
        Game& booted = Boot(std::move(layers), "34543_SETTINGS");
        Settings& settings = *booted.Settings2;
        settings.CalculateSettings(Diamond, std::nullopt);
        booted.MainUtility->CommonRender->exec = [](CommonRender&) {};
        // The board is under test, not the reels beneath it.
        booted.VisibleSymbolAttr->ShowAll = [](VisibleSymbolAttr&) {};
        booted.LYT.Set("LAYERS.PBOverlay", 95);
        booted.GameResults["Main"].acts = {host::Act{}};
        return booted;
    }

    PickBonus& pick() { return PickBonusOf(game); }
    StageUtility& main() { return *game.MainUtility; }

    // A board of nineteen options, each worth its cell number times 100, with reel r's pick.
    void Board(List<int> picked, List<double> options = {}) {
        host::Act& act = game.GameResults["Main"].acts[1];
        if (options.empty())
            for (int cell = 1; cell <= 19; ++cell) options.push_back(100 * cell);
        act.optionsList = std::move(options);
        act.pickedList = std::move(picked);
        ClearRevealedChoices(game);
        PickLoopOf(game).OnStateStart(nullptr);
    }
    static inline std::optional<Area> touched;
    void Touch(int reel, int segment) {
        touched = CellArea(game, reel, segment);
        game.ButtonPressed = [](Game&, const Area* button) {
            return touched && button && button->x == touched->x && button->y == touched->y;
        };
    }
    void Frame(State& state) {
        testHost.now += 1.0 / 30;
        game.CurrentState() = game.MainStates.Find(state.Name);
        state();
        touched.reset();
    }
};
struct QIM151Test : testing::Test, ReelPick {};
// The same game on a phone.
struct OnPhone {
    OnPhone() { ReelPick::platform = "SMARTPHONE"; }
    ~OnPhone() { ReelPick::platform = "PROTOTYPE"; }
};
struct QIM151Phone : testing::Test, OnPhone, ReelPick {};

// The family over a layer whose roll-up names and stage, banner walk and partner logo are its own: where the family gives
// the whole member, none of the layer's bodies is left.
void EarlierRollup(Game& game) {
    game.RollupPlayer->GetRollupSounds = [](RollupPlayer& self, const Money&, const Money&) -> RollupSounds {
        return {Cat("Earlier", self.index), "EarlierTerm"};
    };
    game.RollupPlayer->GetCurrentStage = [](RollupPlayer&) -> std::string { return "Elsewhere"; };
}
void EarlierBanners(Game& game) {
    game.BannerManager->Next = [](BannerManager& self) { self.game.Print("earlier Next"); };
}
void EarlierLogo(Game& game) {
    game.Platform->UI->Ext<MobileUI>().DrawPartnerLogo = [](PlatformUI& self, int layer) {
        self.game.Slot->DrawSprite("EarlierLogo", 0, 0, layer, {}, nullptr, 1, 1);
    };
}
const Module earlierRollup{"tests/beneath-QIM151", "RollupPlayer", EarlierRollup};
const Module earlierPrototypeBanners{"tests/beneath-QIM151", "Platform/Prototype/Library/Banners", EarlierBanners};
const Module earlierLogo{"tests/beneath-QIM151", "Platform/Mobile/UIRender", EarlierLogo};
struct OverALayer {
    OverALayer() { ReelPick::beneath = {{"tests/beneath-QIM151"}}; }
    ~OverALayer() { ReelPick::beneath.clear(); }
};
struct QIM151OverALayer : testing::Test, OverALayer, ReelPick {};
struct QIM151PhoneOverALayer : testing::Test, OnPhone, OverALayer, ReelPick {};

// The diamond sits 43 pixels above the corner; the pick grid has the same diamond at its own corner and gaps.
TEST_F(QIM151Test, TheReelsAndThePickGridAreOneDiamond) {
    Settings& settings = *game.Settings2;
    const Grid<Point>& grid = settings.Ext<PickSettings>().PBReel;
    const double top = 103 - 43;
    for (const auto& [reel, lowered] : std::vector<std::pair<int, double>>{{1, 136}, {2, 68}, {3, 0}, {4, 68}, {5, 136}}) {
        EXPECT_DOUBLE_EQ(settings.Cell(reel, 1).y, top + lowered) << reel;
        EXPECT_DOUBLE_EQ(grid[reel][1].y, 200 - 43 + lowered) << reel;
        EXPECT_DOUBLE_EQ(grid[reel][1].x, 500 + (224 + 10) * (reel - 1)) << reel;
        EXPECT_EQ(grid[reel].size(), Diamond[reel]);
    }
    ASSERT_EQ(settings.dividerY.size(), 5);
    EXPECT_DOUBLE_EQ(settings.dividerY[5], top + 4 * 136);
}

// Whichever cell is touched shows the reel's pick; the cell that held it takes the touched one's. A pick that names no cell
// of the reel changes no other reel's cell.
TEST_F(QIM151Test, ATouchedCellShowsTheReelsPickAndNoOtherReelChanges) {
    Board({1, 4, 7, 0, 17});
    game.Stage->GetBetMultiplier = [](GameStage&) { return 2.0; };
    PickLoop& loop = PickLoopOf(game);
    Touch(1, 3);
    Frame(loop);
    EXPECT_EQ(GlobalsOf(game).RevealedChoices[1][3], "400");  // option 2, twice 200
    EXPECT_EQ(CellValue(game, 1, 2), 300);                    // the cell that held option 2 shows option 3
    EXPECT_EQ(pick().winAmount, Money(400));
    pick().waitForReveal = false;
    Touch(2, 1);
    Frame(loop);
    EXPECT_EQ(CellValue(game, 2, 1), 500);
    EXPECT_EQ(CellValue(game, 2, 2), 400);
    pick().waitForReveal = false;
    Touch(3, 1);
    Frame(loop);
    pick().waitForReveal = false;
    Touch(4, 2);  // option 1 belongs to reel 1, already revealed
    Frame(loop);
    EXPECT_EQ(CellValue(game, 4, 2), 100);
    EXPECT_EQ(CellValue(game, 1, 1), 100);
    EXPECT_EQ(CellValue(game, 1, 3), 200);
    EXPECT_FALSE(loop.awardTriggered);
}

TEST_F(QIM151Test, AGrobbleOrTheFifthPickEndsThePicking) {
    List<double> options;
    for (int cell = 1; cell <= 19; ++cell) options.push_back(cell == 5 ? 0 : 100);
    Board({0, 4, 7, 12, 16}, options);
    PickLoop& loop = PickLoopOf(game);
    Touch(1, 1);
    Frame(loop);
    EXPECT_FALSE(loop.awardTriggered);
    pick().waitForReveal = false;
    Touch(2, 3);
    Frame(loop);
    EXPECT_TRUE(loop.awardTriggered);
    EXPECT_EQ(pick().winAmount, Money(100));
    pick().waitForReveal = false;
    Touch(3, 1);  // picking is over: the next reel ignores touches
    Frame(loop);
    EXPECT_EQ(pick().picksMade, 2);
}

// The whole board shows for 0.2 s, or 1.6 s once a Grobble's sound has played.
TEST_F(QIM151Test, TheRevealLastsLongerAfterAGrobble) {
    State& reveal = *game.MainStates.Find("pickReveal");
    const auto next = [&reveal] { return reveal.exec.Get()(reveal)->Name; };
    for (const auto& [grobble, lasts] : {std::pair{false, 0.2}, {true, 1.6}}) {
        PickLoopOf(game).grobbleSoundPlayed = grobble;
        main().timer = game.Now();
        testHost.now += lasts - 0.05;
        EXPECT_EQ(next(), "pickReveal") << grobble;
        testHost.now += 0.1;
        EXPECT_EQ(next(), "pickWinCycle") << grobble;
    }
}

// A pending pick rings the bell on the main stage, with no way into the free games; the bonus stage's bell is the common
// decision's.
TEST_F(QIM151Test, APendingPickRingsTheBellOnTheMainStageOnly) {
    ParseAwards& parse = *main().parseAwards;
    ParseAwards::Awards awards;
    EXPECT_FALSE(parse.ShouldGoToBell(awards));
    GlobalsOf(game).PickBonusAwarded = true;
    EXPECT_TRUE(parse.ShouldGoToBell(awards));
    game.GameResults["Bonus"].acts = {host::Act{}};
    game.BonusUtility->CurrentAct = 1;
    game.Stage = game.BonusStage;
    EXPECT_FALSE(parse.ShouldGoToBell(awards));
    game.Stage = game.MainStage;
}

// On every platform the pick win cycle leaves for the math screen a second after its roll-up, and gives the controls back.
TEST_F(QIM151Test, ThePickWinCycleLeavesASecondAfterItsRollup) {
    State& winCycle = *game.MainStates.Find("pickWinCycle");
    game.RollupPlayer->IsRollingUp = [](RollupPlayer&) { return false; };
    winCycle.OnStateStart(nullptr);
    game.UI_ACTIVE = false;
    testHost.now += 1.0 / 30;
    EXPECT_EQ(winCycle()->Name, "pickWinCycle");
    EXPECT_TRUE(GlobalsOf(game).winCycleSlammed);
    EXPECT_THAT(testHost.log.lines, testing::Contains("Main.StopSound PBUnderscore")) << "a pick that won nothing keeps no music";
    testHost.now += 1.1;
    EXPECT_EQ(winCycle()->Name, "pickBonusMathscreen");
    EXPECT_TRUE(game.UI_ACTIVE);
    GlobalsOf(game).PBMathscreenStarted = true;
    EXPECT_EQ(winCycle()->Name, "pickWinCycle");
}

// The pick win is paid once: what the reset takes from the credits, the return win cycle pays in again.
TEST_F(QIM151Test, TheResetGivesTheMainGameBackAndPaysThePickOnce) {
    pick().MainActs = game.GameResults["Main"];
    game.GameResults["Main"].acts[1].optionsList = {100};
    pick().winAmount = 700;
    pick().inPick = true;
    GlobalsOf(game).PickBonusAwarded = true;
    main().credits = 10000;
    main().winMeter = 900;
    game.LYT.Set("PRESENTATION.POST_ROLL_UP", "TRUE");
    game.LYT.Set("PRESENTATION.PARTIAL_POST_ROLL_UP", "TRUE");
    game.BonusUtility->extraWin = 50;
    GlobalsOf(game).ResetForMainStage();
    EXPECT_EQ(main().credits, Money(10000 - 900 - 50));
    EXPECT_EQ(game.BonusUtility->winMeter, Money(900));
    EXPECT_EQ(game.MainStates.returnFromBonus->freeGamesWin, Money(700));
    EXPECT_TRUE(game.GameResults["Main"].acts[1].optionsList.empty());
    EXPECT_FALSE(pick().inPick);
    EXPECT_FALSE(GlobalsOf(game).PickBonusAwarded);
}

// A math screen that ends before its text has faded in still puts the main game back.
TEST_F(QIM151Test, AShortMathScreenStillGivesTheMainGameBack) {
    pick().MainActs = game.GameResults["Main"];
    pick().inPick = true;
    GlobalsOf(game).PickBonusAwarded = true;
    game.LYT.Set("PRESENTATION.TRANSITION.OUTRO_FONT_FADEIN", 10);
    game.LYT.Set("LAYERS.TransitionFromBonus", 90);
    State& screen = *game.TransitionStates.Find("pickBonusMathscreen");
    screen.OnStateStart(game.MainStates.Find("pickWinCycle").get());
    screen.OnStateEnd(nullptr);
    EXPECT_FALSE(pick().inPick);
    EXPECT_FALSE(GlobalsOf(game).PickBonusAwarded);
}

TEST_F(QIM151Test, APendingPickStartsNoHostTransition) {
    FinishAct& finishAct = *main().finishAct;
    GlobalsOf(game).PickBonusAwarded = true;
    EXPECT_EQ(finishAct.HandleTransition("HostIntro"), "invalid");
    EXPECT_TRUE(testHost.log.Starting("StartTransition").empty());
    GlobalsOf(game).PickBonusAwarded = false;
    finishAct.HandleTransition("HostIntro");
    EXPECT_EQ(testHost.log.Starting("StartTransition").size(), 1u);
}

// The bonus finish act starts the host's transition first, and only then ends the free games' music; a retrigger keeps it.
TEST_F(QIM151Test, TheFreeGamesMusicEndsAfterTheHostsTransitionStarts) {
    game.GameResults["Bonus"].acts = {host::Act{}};
    game.BonusUtility->CurrentAct = 1;
    game.Stage = game.BonusStage;
    FinishAct& finishAct = *game.BonusUtility->finishAct;
    EXPECT_EQ(finishAct.HandleTransition("HostOutro"), "winCycle");
    EXPECT_THAT(testHost.log.lines, testing::IsSupersetOf({"StartTransition HostOutro", "Bonus.StopSound Underscore"}));
    const auto at = [this](std::string_view line) { return std::ranges::find(testHost.log.lines, line) - testHost.log.lines.begin(); };
    EXPECT_LT(at("StartTransition HostOutro"), at("Bonus.StopSound Underscore"));
    testHost.log.clear();
    EXPECT_EQ(finishAct.HandleTransition("Retrigger"), "Retrigger");
    EXPECT_THAT(testHost.log.lines, testing::Not(testing::Contains("Bonus.StopSound Underscore")));
    game.Stage = game.MainStage;
}

// The intro's sound is not cut off when the intro's movie ends and the choice screen follows.
TEST_F(QIM151Test, ThePicksIntroSoundPlaysOnIntoTheChoiceScreen) {
    testHost.slot.sounds.insert("PBIntro");
    TransitionState& intro = *game.TransitionStates.Slot<TransitionState>("pickBonusIntro");
    for (const Owned<Component>& component : intro.Components) component->Present(0.1, 0);
    EXPECT_THAT(testHost.log.lines, testing::Contains(testing::HasSubstr("PlaySound PBIntro")));
    testHost.log.clear();
    testHost.now += 0.5;
    intro.OnStateEnd(game.TransitionStates.Find("pickBonusIntro_Loop").get());
    EXPECT_THAT(testHost.log.lines, testing::Not(testing::Contains(testing::HasSubstr("StopVoice"))));
}

// A line win is grouped by the settings' switch; the layout's is not read.
TEST_F(QIM151Test, TheSettingsGroupTheLineWins) {
    DescribeAward& describe = *main().DescribeAward;
    host::Award award;
    award.win = Money(200);
    award.type = 0;
    award.paylines = {1, 2};
    game.LYT.Set("WINCYCLE.GROUP_PAYLINES", true);
    game.Settings2->groupedPaylines = false;
    EXPECT_EQ(describe(award, 1), describe.DescribeLineWin(award, 1));
    game.LYT.Set("WINCYCLE.GROUP_PAYLINES", false);
    game.Settings2->groupedPaylines = true;
    EXPECT_EQ(describe(award, 1), describe.DescribeGroupedLineWin(award, 1));
    EXPECT_NE(describe.DescribeGroupedLineWin(award, 1), describe.DescribeLineWin(award, 1));
}

// As the pick's screen begins, the presentation bridge hears it, with the meter shown unless the layout says otherwise.
TEST_F(QIM151Test, ThePicksScreenTellsTheBridgeWhetherTheMeterShows) {
    struct Bridge final : host::Bridge {
        std::vector<std::string> sent;
        bool Offers(std::string_view event) const override { return event == "OnTransitionStart"; }
        void Send(std::string_view event, std::initializer_list<host::BridgeValue> arguments) override {
            for (const host::BridgeValue& value : arguments) sent.push_back(Cat(event, std::get<bool>(value) ? " true" : " false"));
        }
    } bridge;
    testHost.host.bridge = &bridge;
    TransitionState& outro = *game.TransitionStates.Slot<TransitionState>("pickBonusIntro_Outro");
    outro.StageAtStart = "Main";
    outro.OnStateEnd(nullptr);
    game.LYT.Set("PRESENTATION.SHOW_METER_IN_PICK", false);
    outro.OnStateEnd(nullptr);
    game.LYT.Set("PRESENTATION.SHOW_METER_IN_PICK", true);
    outro.OnStateEnd(nullptr);
    testHost.host.bridge = nullptr;
    EXPECT_THAT(bridge.sent, testing::ElementsAre("OnTransitionStart true", "OnTransitionStart false", "OnTransitionStart true"));
}

// A reel triggers where the running count of its symbol stands at the threshold, not where a reel carries it past; BO2 names
// the anticipation when both trigger.
TEST_F(QIM151Test, AnticipationTriggersWhereTheCountStandsAtTheThreshold) {
    game.IntelliSymbols->NumOfSymOnReel = [](IntelliSymbols&, const List<int>& symbols, int type) {
        return static_cast<int>(std::count(symbols.begin(), symbols.end(), type));
    };
    struct Case {
        const char* name;
        List<std::string> symbolByReel;
        List<List<int>> picture;
        // Per reel from the first, 1 where it is set.
        List<int> triggers, smart;
        int symbol;
    };
    const List<int> none{1, 2, 3};
    for (const Case& c : std::vector<Case>{
             {"BO1 on reels 2 and 3", {"0", "1", "1", "1", "0"}, {none, {BO1}, {BO1}, none, none}, {0, 0, 1, 0, 0}, {0, 1, 1, 0, 0}, BO1},
             {"BO1 on reel 3 alone falls short at reel 2", {"0", "1", "1", "1", "0"}, {none, none, {BO1}, none, none}, {}, {}, 0},
             {"both reach it: BO2 names it",
              {"0", "1", "1", "1", "0"},
              {none, {BO1, BO2}, {BO1, BO2}, none, none},
              {0, 0, 1, 0, 0},
              {0, 1, 1, 0, 0},
              BO2},
             // Reel 2 carries each count from 1 to 3, past the threshold of 2, and no later reel brings it back to 2.
             {"a reel that carries the count past it",
              {"1", "2", "1", "1", "1"},
              {{BO1, BO2, 3}, {BO1, BO1, BO2, BO2}, {BO1, 2, 3, 4, 5}, {1, 2, 3, 4}, {1, 2, 3}},
              {},
              {1, 1, 1, 0, 0},
              0},
         }) {
        AnticipationHandler record(game);
        record.threshold = 2;
        record.symbol = 0;
        record.symbolByReel = c.symbolByReel;
        record.ReelPicture = c.picture;
        game.IntelliSymbols->ProcessBySymbol(record);
        for (int reel = 1; reel <= 5; ++reel) {
            EXPECT_EQ(record.antiTrigger.ValueOr(reel), c.triggers.ValueOr(reel) == 1) << c.name << ", reel " << reel;
            EXPECT_EQ(record.smartSound.ValueOr(reel), c.smart.ValueOr(reel) == 1) << c.name << ", reel " << reel;
        }
        EXPECT_EQ(record.Symbol(), c.symbol) << c.name;
    }
}

// The anticipation and the win banner reach the family's named members through their owners, where later layers replace
// them: ProcessBySymbol asks ProcessBySymbolHelper for BO1 and then BO2, and the win banner counts only where
// DoesBannerExist finds its banner.
TEST_F(QIM151Test, TheAnticipationAndTheWinBannerAskTheirNamedMembers) {
    static std::vector<int> watched;
    watched.clear();
    game.IntelliSymbols->Ext<PickAnticipation>().ProcessBySymbolHelper.Wrap(
        [](Previous<&PickAnticipation::ProcessBySymbolHelper> previous, IntelliSymbols& self, AnticipationHandler& record, int symbol) {
            watched.push_back(symbol);
            previous(self, record, symbol);
        });
    AnticipationHandler record(game);
    game.IntelliSymbols->ProcessBySymbol(record);
    EXPECT_THAT(watched, testing::ElementsAre(BO1, BO2));

    ShowReels(game);
    BannerManager& banners = *game.BannerManager;
    InstallTwoColumnBanners(game, true);
    static bool exists;
    banners.Ext<RightBanners>().DoesBannerExist = [](BannerManager&, std::string_view) { return exists; };
    const host::Award award{.win = 100, .type = 0, .involved = {{0, 0}, {1, 0}}};
    for (const bool banner : {false, true}) {
        exists = banner;
        banners.SetWinBanner(&award);
        EXPECT_EQ(banners.WIN_BANNER_QTY, banner ? 2 : 0) << banner;
    }
}

// One GoTo selects a tag in each column that has it; a tag that no column has changes nothing but is reported.
TEST_F(QIM151Test, TheTwoBannerColumnsAreSelectedTogether) {
    BannerManager& banners = *game.BannerManager;
    InstallTwoColumnBanners(game, true);
    banners.Banners["Main"] = banners.MainBanners;
    banners.GoTo("PBPickASymbol", true);
    const RightBanners& right = banners.Ext<RightBanners>();
    EXPECT_EQ(banners.currentBanner, 6);
    EXPECT_EQ(right.currentBannerRight, 5);
    EXPECT_TRUE(banners.frozen && right.frozenRight);
    EXPECT_TRUE(banners.Banners["MainRight"][5].enabled);
    banners.frozen = false;
    banners.GoTo("NoSuchBanner", true);
    EXPECT_FALSE(banners.frozen);
    EXPECT_EQ(banners.currentBanner, 6);
}

// While the pick runs, only its pair of banners shows, whatever the columns hold; afterwards the right column's selection.
TEST_F(QIM151Test, ThePickTakesBothBannerPlaces) {
    BannerManager& banners = *game.BannerManager;
    InstallTwoColumnBanners(game, true);
    banners.Banners["Main"] = banners.MainBanners;
    banners.GoTo("PBAwardedBanner", true);
    pick().inPick = true;
    testHost.log.clear();
    banners.Draw();
    const std::vector<std::string> drawn = testHost.log.Starting("Main.DrawSprite");
    ASSERT_EQ(drawn.size(), 2u);
    EXPECT_THAT(drawn[0], testing::StartsWith("Main.DrawSprite PBBonusBanner "));
    EXPECT_THAT(drawn[1], testing::StartsWith("Main.DrawSprite PBPickASymbol "));
    pick().inPick = false;
    testHost.log.clear();
    banners.Draw();
    EXPECT_THAT(testHost.log.Starting("Main.DrawSprite PBAwardedBanner"), testing::SizeIs(1));
}

// In spin fade mode an idle moment without the wait and fade keys schedules nothing; with them, the fade-in comes after the wait.
TEST_F(QIM151Test, TheIdleFadeInNeedsItsKeys) {
    static int fadeIns;
    fadeIns = 0;
    game.Event->Register("UnderScoreMusic:FadeIn", [](Game&) { ++fadeIns; });
    game.LYT.Set("SOUND.UNDERSCORE_SPIN_FADE_DURATION", 1);
    game.Stage->IsSoundPlaying = [](GameStage&, std::string_view) { return true; };
    game.UnderscoreMusic->PlayOnStartup = false;
    game.Event->Trigger("Inactive:Start");
    testHost.now += 5;
    game.Event->Update();
    EXPECT_EQ(fadeIns, 0);
    game.LYT.Set("SOUND.UNDERSCORE_IDLE_WAIT_DURATION", 2);
    game.LYT.Set("SOUND.UNDERSCORE_IDLE_FADE_DURATION", 1);
    game.Event->Trigger("Inactive:Start");
    testHost.now += 1;
    game.Event->Update();
    EXPECT_EQ(fadeIns, 0);
    testHost.now += 1.5;
    game.Event->Update();
    EXPECT_GE(fadeIns, 1);
}

// The launch of the fade mode still ends with the framework's launch steps, each through its member.
TEST_F(QIM151Test, TheFadeModesLaunchFixesTheStageNames) {
    static int fixes;
    fixes = 0;
    game.Ext<StageNames>().OptimizeCallsToC = [](Game&) { ++fixes; };
    game.LYT.Set("SOUND.UNDERSCORE_SPIN_FADE_DURATION", 1);
    game.MainUtility->OnGameLaunch();
    EXPECT_EQ(fixes, 1);
}

// Music that had stopped is restarted after the wait, silent and with every fade cancelled: it still fades in afterwards.
TEST_F(QIM151Test, AnIdleRestartStillFadesTheMusicIn) {
    static int fadeIns;
    fadeIns = 0;
    game.Event->Register("UnderScoreMusic:FadeIn", [](Game&) { ++fadeIns; });
    game.LYT.Set("SOUND.UNDERSCORE_SPIN_FADE_DURATION", 1);
    game.LYT.Set("SOUND.UNDERSCORE_IDLE_WAIT_DURATION", 2);
    game.LYT.Set("SOUND.UNDERSCORE_IDLE_FADE_DURATION", 1);
    game.Stage->IsSoundPlaying = [](GameStage&, std::string_view) { return false; };
    game.MainUtility->UnderscoreVoice = host::Voice{7};
    game.UnderscoreMusic->PlayOnStartup = false;
    game.Event->Trigger("Inactive:Start");
    testHost.now += 2.5;
    game.Event->Update();
    const int atRestart = fadeIns;
    testHost.now += 0.1;
    game.Event->Update();
    EXPECT_GT(fadeIns, atRestart);
}

// On the development platform the family's older roll-up raises no celebration events and leaves the beat alone: the pick's
// sound loops at once, its music stays silent after the slam, and a slam while nothing rolls up still raises
// "RollupPlayerSlam", with no term sound to replay.
TEST_F(QIM151Test, TheOlderRollupHandlesItsOwnSounds) {
    static int celebrations, slams;
    celebrations = slams = 0;
    game.Event->Register("CelebrationStart", [](Game&) { ++celebrations; });
    game.Event->Register("CelebrationEnd", [](Game&) { ++celebrations; });
    game.Event->Register("RollupPlayerSlam", [](Game&) { ++slams; });
    game.LYT.Set("SOUND.BEAT_MAPPING_ROLLUP", 1);
    game.LYT.Set("ROLLUP.Bonus.NUM_ROLLUP", 1);
    game.LYT.Set("ROLLUP.CELEBRATION.CAP", 100);
    game.LYT.Set("ROLLUP.CELEBRATION.SPEED", 10);
    game.Rollup->CalculateIndex = [](Rollup&, double, const List<double>&) { return RollupTier{.index = 2, .celebration = true}; };
    RollupPlayer& rollup = *game.RollupPlayer;
    pick().rollup = true;
    rollup.Start(Money(1000), Money(100), std::nullopt);
    EXPECT_THAT(testHost.log.lines, testing::Contains("Main.PlaySound PBRollup2 loop"));
    EXPECT_THAT(testHost.log.lines, testing::Contains("Main.SetSoundVolume PBUnderscore 0"));
    testHost.log.clear();
    rollup.Slam();
    EXPECT_THAT(testHost.log.lines, testing::Contains("Main.PlaySound PBRollupTerm2"));
    EXPECT_THAT(testHost.log.lines, testing::Contains("Main.SetSoundVolume PBUnderscore 0"));
    EXPECT_EQ(celebrations, 0);
    EXPECT_EQ(slams, 1);
    // A slam while nothing rolls up sounds the term again.
    testHost.log.clear();
    rollup.Slam();
    EXPECT_EQ(slams, 2);
    EXPECT_THAT(testHost.log.Starting("Main.PlaySound"), testing::ElementsAre("Main.PlaySound PBRollupTerm2"));
}

// The pop-up holds a roll-up that ended by itself; a press after that end takes it away at once, so that pressing on cannot
// hold the win cycle for ever.
TEST_F(QIM151Test, APressAfterTheOlderRollupEndsItsPopup) {
    game.LYT.Set("PRESENTATION.ROLLUP_POPUP", true);
    game.LYT.Set("PRESENTATION.ROLLUP_POPUP_HOLD_TIME", 1.5);
    game.LYT.Set("PRESENTATION.ROLLUP_POPUP_FADE_TIME", 0.5);
    game.LYT.Set("ROLLUP.Main.NUM_ROLLUP", 1);
    game.Rollup->CalculateIndex = [](Rollup&, double, const List<double>&) { return RollupTier{.index = 1}; };
    RollupPlayer& rollup = *game.RollupPlayer;
    rollup.Start(Money(1000), Money(100), std::nullopt);
    testHost.now = rollup.targetTime + 0.1;
    rollup.Update();
    ASSERT_EQ(rollup.index, 0);
    testHost.now += 1;
    EXPECT_TRUE(rollup.IsRollingUp());
    rollup.Slam();
    EXPECT_FALSE(rollup.IsRollingUp());
}

// While the pick board shows, each platform's background is the renderer's DrawPickBackground, which a later layer may
// replace; outside the pick the game's own is drawn.
void DrawBackgroundOnThePlatform(Game& game, TestHost& testHost) {
    static int picks;
    picks = 0;
    PlatformUI& ui = *game.Platform->UI;
    ui.Ext<PickRender>().DrawPickBackground = [](PlatformUI&) { ++picks; };
    const auto draw = [&] {
        if (game.IsPrototype())
            ui.Ext<PrototypeUI>().DrawBackground();
        else
            ui.DrawAppBackground(std::nullopt);
    };
    PickBonusOf(game).inPick = true;
    testHost.log.clear();
    draw();
    EXPECT_EQ(picks, 1) << game.PLATFORM;
    EXPECT_TRUE(testHost.log.Starting("Main.DrawSprite").empty()) << game.PLATFORM;
    PickBonusOf(game).inPick = false;
    draw();
    EXPECT_EQ(picks, 1) << game.PLATFORM;
}
TEST_F(QIM151Test, ThePickBackgroundIsTheRenderersMember) {
    DrawBackgroundOnThePlatform(game, testHost);
}
TEST_F(QIM151Phone, ThePickBackgroundIsTheRenderersMember) {
    DrawBackgroundOnThePlatform(game, testHost);
}

// The phone's interface is the family's own: one dim under the interface, the side envelopes of a transition and nothing of
// the platform's customised parts, bottom envelope or symbol names.
TEST_F(QIM151Phone, TheInterfaceLeavesOutThePlatformsExtras) {
    static int customised;
    customised = 0;
    PlatformUI& ui = *game.Platform->UI;
    ui.DrawCustomizedUI = [](PlatformUI&) { ++customised; };
    MobileUI& mobile = ui.Ext<MobileUI>();
    mobile.TransitionEnvelope = mobile.TransitionEnvelopeBottom = "TRUE";
    // The panel is the publisher's, not under test.
    mobile.DrawUserInterface = [](PlatformUI&, std::string_view) {};
    game.TransitionPlaying = true;
    ui.GameIsDimmed = true;
    main().flags.symbols = true;
    game.LYT.Set("LAYERS.UIBase", 40);
    game.LYT.Set("LAYERS.Max", 100);
    game.LYT.Set("LAYERS.TransitionFromBonus", 90);
    testHost.log.clear();
    ui.Render(std::nullopt);
    EXPECT_EQ(customised, 0);
    EXPECT_THAT(testHost.log.Starting("Slot.DrawSprite common_Dim"), testing::SizeIs(1));
    EXPECT_THAT(testHost.log.Starting("Slot.DrawSprite common_leftMovieEnvelope"), testing::SizeIs(1));
    EXPECT_THAT(testHost.log.Starting("Slot.DrawSprite common_bottomMovieEnvelope"), testing::IsEmpty());
    EXPECT_EQ(game.Layer("UIBase"), 40);
}

// Until a publisher binds its own panel, the phone's is the tournament's in a tournament, else the default one: what a layer
// right after the family's finds bound.
struct BoundPanel : Extension<Game> {
    bool tournament = false;
};
void SeeThePanel(Game& game) {
    MobileUI& mobile = game.Platform->UI->Ext<MobileUI>();
    game.Ext<BoundPanel>().tournament = mobile.DrawUserInterface.Get() == mobile.DrawUserInterfaceTournament.Get() &&
                                        mobile.DrawUserInterface.Get() != mobile.DrawUserInterfaceDefault.Get();
}
const Module seeThePanel{"tests/above-QIM151", "Platform/Mobile/UIRender", SeeThePanel};

TEST(QIM151PhonePanel, IsTheTournamentsInATournamentElseTheDefault) {
    const OnPhone phone;
    for (const bool tournament : {false, true}) {
        ReelPick::tournament = tournament;
        ReelPick::above = {{"tests/above-QIM151"}};
        ReelPick booted;
        ReelPick::above.clear();
        ReelPick::tournament = false;
        EXPECT_EQ(booted.game.Ext<BoundPanel>().tournament, tournament);
    }
}

// On VRX a swipe, the end of the awards or autoplay after its delay ends the main win cycle, and the automated slam alone
// does not; while a pick is pending on the main stage none of them does, since the pick is its way out.
TEST_F(QIM151Phone, APendingPickKeepsTheVRXWinCycleFromEnding) {
    WinCycle& cycle = *game.MainStates.winCycle;
    game.ShouldSlamEverything = true;
    game.LYT.Set("SPINNER.AUTO_PLAY_DELAY", 1);
    testHost.now = 10;
    struct Case {
        const char* name;
        bool swipe, allShown;
        int autoplay;
    };
    for (const Case& c : {Case{"swipe", true, false, 0}, {"all shown", false, true, 0}, {"autoplay", false, false, 3}}) {
        main().allAwardsShown = c.allShown;
        game.Autoplay->SpinsRemaining = c.autoplay;
        cycle.rollupEndTime = game.Now() - 2;
        for (const bool pending : {false, true}) {
            GlobalsOf(game).PickBonusAwarded = pending;
            EXPECT_EQ(cycle.ShouldTransitionStates("winCycle", c.swipe), !pending) << c.name << ", pending " << pending;
        }
    }
    GlobalsOf(game).PickBonusAwarded = false;
    main().allAwardsShown = false;
    game.Autoplay->SpinsRemaining = 0;
    EXPECT_FALSE(cycle.ShouldTransitionStates("winCycle", false));
    EXPECT_FALSE(cycle.ShouldTransitionStates("pickBonusIntro", true));
}

// After a bonus an award without cells is passed over before it is marked or bannered: the banner and the marks are the
// shown award's, and the pass wraps to the first award past the last.
TEST_F(QIM151Test, AfterABonusTheCyclePassesOverAnAwardWithoutCells) {
    ShowReels(game);
    main().returnFromBonus = true;
    const host::Award cells{.win = 100, .paylines = {1}, .involved = {{0, 0}}}, empty{.win = 50};
    static std::vector<Money> bannered, marked;
    struct Case {
        List<host::Award> awards;
        int from;
        Money shown;
    };
    for (const Case& c : {Case{{cells, empty, host::Award{.win = 300, .paylines = {2}, .involved = {{1, 1}}}}, 1, 300},
                          Case{{cells, host::Award{.win = 200, .paylines = {2}, .involved = {{1, 1}}}, empty}, 2, 100}}) {
        bannered.clear();
        marked.clear();
        game.GameResults["Main"].acts[1].awards = c.awards;
        main().CurrentAward = c.from;
        main().CurrentLine = 1;
        WinCycle& cycle = *game.MainStates.winCycle;
        cycle.CycleWinBanner = [](WinCycle&, const host::Award* award) { bannered.push_back(award ? award->win : Money(-1)); };
        cycle.MarkWinningSegments = [](WinCycle&, const host::Award* award) { marked.push_back(award ? award->win : Money(-1)); };
        const host::Award* const shown = (*cycle.CycleAward)(cycle);
        ASSERT_NE(shown, nullptr);
        EXPECT_EQ(shown->win, c.shown) << c.from;
        EXPECT_THAT(bannered, testing::ElementsAre(c.shown)) << c.from;
        EXPECT_THAT(marked, testing::ElementsAre(c.shown)) << c.from;
    }
}

// After a bonus the common win cycle gives the input back once the roll-up is over; on phones it waits for the idle state,
// and an award that cannot be cycled is only logged.
TEST_F(QIM151Test, TheReturnWinCycleGivesTheInputBackAfterItsRollup) {
    ShowReels(game);
    PlatformInput& input = *game.Platform->Input;
    input.Enable(false);
    Frame(*game.MainStates.returnFromBonusWinCycle);
    EXPECT_TRUE(input.IsEnabled());
}

TEST_F(QIM151Phone, TheReturnWinCycleLeavesTheInputToTheIdleState) {
    ShowReels(game);
    game.LYT.Set("LAYERS.SymbolAnimation_WinCycle", 30);
    game.GameResults["Main"].acts[1].awards = {host::Award{.win = 100}};
    main().CurrentAward = 1;
    WinCycle& cycle = *game.MainStates.returnFromBonusWinCycle;
    cycle.CycleAward->exec = [](CycleAward&, WinCycle&) -> host::Award* { return nullptr; };
    PlatformInput& input = *game.Platform->Input;
    input.Enable(false);
    Frame(cycle);
    testHost.now += 100;
    Frame(cycle);
    EXPECT_FALSE(input.IsEnabled());
    EXPECT_THAT(testHost.printed, testing::Contains("<!> The return win cycle found no award to show"));
}

// The roll-up's names and stage are the family's whole: the pick's own during its roll-up, else the plain names and the
// stage's own name, whatever a layer beneath gave.
TEST_F(QIM151OverALayer, TheRollupNamesAndStageAreTheFamilysOwn) {
    RollupPlayer& rollup = *game.RollupPlayer;
    rollup.index = 3;
    for (const bool pick : {false, true}) {
        PickBonusOf(game).rollup = pick;
        const RollupSounds sounds = rollup.GetRollupSounds(Money(500), Money(100));
        EXPECT_EQ(sounds.rollup, pick ? "PBRollup3" : "Rollup3") << pick;
        EXPECT_EQ(sounds.term, pick ? "PBRollupTerm3" : "RollupTerm3") << pick;
        EXPECT_EQ(rollup.GetCurrentStage(), pick ? "Bonus" : "Main") << pick;
        EXPECT_EQ(rollup.UnderscoreName, pick ? "PBUnderscore" : "Underscore") << pick;
    }
}

// The left column steps to its next enabled banner as the framework walks it, and the win banner's count outlives the
// change; nothing of a layer beneath runs.
TEST_F(QIM151OverALayer, TheLeftColumnWalksOnAndKeepsTheWinBanner) {
    BannerManager& banners = *game.BannerManager;
    banners.Banners["Main"] = BannerList{{"Logo", true}, {"Banner01", false}, {"Banner02", true}};
    banners.currentBanner = 1;
    banners.WIN_BANNER_QTY = 4;
    banners.WIN_BANNER_TYPE = "HP1";
    testHost.printed.clear();
    banners.Next();
    EXPECT_EQ(banners.currentBanner, 3);
    EXPECT_EQ(banners.WIN_BANNER_QTY, 4);
    EXPECT_EQ(banners.WIN_BANNER_TYPE, "HP1");
    EXPECT_THAT(testHost.printed, testing::Not(testing::Contains("earlier Next")));
}

// The panel's partner logo: QEP's and DURNA's at their one place, none for any other publisher.
TEST_F(QIM151PhoneOverALayer, OnlyQEPAndDURNAShowAPartnerLogo) {
    MobileUI& mobile = game.Platform->UI->Ext<MobileUI>();
    for (const auto& [publisher, logo] :
         std::vector<std::pair<std::string, std::string>>{{"QEP", "Slot.DrawSprite common_QEPLogo 1306 874"},
                                                          {"DURNA", "Slot.DrawSprite common_DurnaLogo 1306 874"},
                                                          {"NWQ", ""},
                                                          {"VRX", ""}}) {
        game.PUBLISHER = publisher;
        testHost.log.clear();
        mobile.DrawPartnerLogo(7);
        if (logo.empty())
            EXPECT_THAT(testHost.log.Starting("Slot.DrawSprite"), testing::IsEmpty()) << publisher;
        else
            EXPECT_THAT(testHost.log.Starting("Slot.DrawSprite"), testing::ElementsAre(testing::StartsWith(logo))) << publisher;
    }
}

}  // namespace
}  // namespace rw::test
