#include "common/Game.h"
#include "common/Library/Banners.h"
#include "common/Library/DirectInputKeys.h"
#include "common/Library/Events.h"
#include "common/Library/Reel.h"
#include "common/Library/Symbol.h"
#include "common/MainStates/Animate.h"
#include "common/MainStates/Idle.h"
#include "common/MainStates/WinCycle.h"
#include "common/MainUtility/MainPrepStage.h"
#include "common/StageUtility.h"
#include "common/SystemText.h"
#include "families/QIM196/QIM196.h"
#include "tests/common/LayerTest.h"

namespace rw::test {
namespace {

using QIM196::BonusChoice;
using QIM196::MainChoice;

// Base-game boxes of 100 by 50 along y = 700 from x = 100, 200 apart; bonus-entry boxes of 200 by 300 from x = 100, 250 apart.
struct QIM196 : LayerGame {
    Game& game = BootGame();

    Game& BootGame() {
        for (int box = 1; box <= 4; ++box) {
            const std::string main = Cat("MAIN_TOUCH_AREAS.BOX_", box), bonus = Cat("BONUS_TOUCH_AREAS.BOX_", box);
            testHost.SetScene({{Cat(main, "/X"), Cat(100 + 200 * (box - 1))},
                               {Cat(main, "/Y"), "700"},
                               {Cat(main, "/WIDTH"), "100"},
                               {Cat(main, "/HEIGHT"), "50"},
                               {Cat(bonus, "/X"), Cat(100 + 250 * (box - 1))},
                               {Cat(bonus, "/Y"), "200"},
                               {Cat(bonus, "/WIDTH"), "200"},
                               {Cat(bonus, "/HEIGHT"), "300"}});
        }
        testHost.SetScene({{"SYMBOL/IMAGEWIDTH", "256"}, {"SYMBOL/IMAGEHEIGHT", "256"}});
        testHost.slot.movies = {"TransitionIntro", "TransitionPickLoop", "HP1_PickOutro",
                                "HP2_PickOutro",   "HP3_PickOutro",      "HP4_PickOutro"};
        testHost.bonus.sounds = {"HP2_Underscore"};
        return Boot({{"families/QIM196"}});
    }
    void FillWindow(StageUtility& utility, int filler) {
        for (int reel = 1; reel <= 5; ++reel)
            for (int segment = 1; segment <= 3; ++segment) utility.VisibleSymbols.Grow(reel).Grow(segment) = filler;
    }
    void Frame(std::optional<Point> press = std::nullopt) {
        if (press) testHost.buttonsPressed = {MOUSE_LEFT}, testHost.mouse = {press->x, press->y};
        testHost.now += 0.1;
        host::Frame(game);
    }
    std::string Current() { return game.CurrentMainState->Name; }
    std::vector<std::string> Enabled() {
        std::vector<std::string> tags;
        for (const Banner& banner : game.BannerManager->Current())
            if (banner.enabled && banner.tag.find("ScatterPay") != std::string::npos) tags.push_back(banner.tag);
        return tags;
    }
};

struct QIM196Test : testing::Test, QIM196 {};

// Both edges of a base-game box are inside it; the choice goes to the host at once, counted from 0, and only the chosen
// symbol's scatter-pay banner stays enabled, a touch of the chosen box included.
TEST_F(QIM196Test, ATouchOnABaseGameBoxChoosesItsSymbolAndSendsIt) {
    FillWindow(*game.MainUtility, 6);
    // Two cells show symbol 4: its frame intro sounds once a touch.
    game.MainUtility->VisibleSymbols[1][1] = game.MainUtility->VisibleSymbols[3][2] = 4;
    game.CurrentMainState = game.MainStates.idle;
    EXPECT_EQ(MainChoice(game).Choice, 3);
    EXPECT_THAT(Enabled(), testing::ElementsAre("HP3ScatterPay"));
    struct Case {
        Point press;
        int chosen;
        std::vector<std::string> sent;
    };
    for (const Case& c : {Case{{90, 720}, 3, {}},
                          {{200, 750}, 1, {"SetBetCharmedChoice 0"}},
                          {{700, 700}, 4, {"SetBetCharmedChoice 3"}},
                          {{750, 725}, 4, {"SetBetCharmedChoice 3"}}}) {
        testHost.log.clear();
        MainChoice(game).choiceChanged = false;
        Frame(c.press);
        EXPECT_EQ(MainChoice(game).Choice, c.chosen) << c.press.x;
        EXPECT_EQ(testHost.log.Starting("SetBetCharmedChoice"), c.sent) << c.press.x;
        EXPECT_EQ(MainChoice(game).choiceChanged, !c.sent.empty());
        std::vector<std::string> sounds;
        if (c.chosen == 4) sounds.push_back("Main.PlaySound FeatureFrame_Intro");
        if (!c.sent.empty()) sounds.push_back(Cat("Main.PlaySound HP", c.chosen, "_PickChosen"));
        EXPECT_EQ(testHost.log.Starting("Main.PlaySound"), sounds) << c.press.x;
        EXPECT_THAT(Enabled(), testing::ElementsAre(Cat("HP", c.chosen, "ScatterPay")));
    }
    EXPECT_EQ(MainChoice(game).PrevChoice, 4);
}

// The family's stage start takes the common one's place: the choice goes to the host again and the attribute records are
// built, but no boot or stage-start event is raised, the first boot included.
TEST_F(QIM196Test, TheMainStageStartSendsTheChoiceInPlaceOfTheCommonStart) {
    for (const char* event : {"OnStageStart:Main", "JustBootedUp"})
        game.Event->Register(event, [](Game& g, const EventArgs& args) { g.LYT.Set(Cat("TEST.", args.name), true); });
    game.MainUtility->justBootedUp = true;
    FillWindow(*game.MainUtility, 6);
    game.MainUtility->symbolAttr.reset();
    game.MainUtility->OnStageStart();
    game.Event->Update();
    EXPECT_THAT(testHost.log.Starting("SetBetCharmedChoice"), testing::ElementsAre("SetBetCharmedChoice 2"));
    EXPECT_FALSE(game.LYT.IsSet("TEST.OnStageStart:Main"));
    EXPECT_FALSE(game.LYT.IsSet("TEST.JustBootedUp"));
    EXPECT_FALSE(game.MainUtility->justBootedUp);
    EXPECT_TRUE(game.MainUtility->symbolAttr);
}

// At the bonus entry a box's edge is outside it; the flag goes up before the pick is sent, so a host that answers within
// the request ends the loop; the act is evaluated again, and the main results are those that the intro found.
TEST_F(QIM196Test, TheChoiceAtTheBonusEntryIsSentReEvaluatedAndRevealed) {
    game.LYT.Set("LAYERS.TransitionIntoBonus", 100);
    FillWindow(*game.MainUtility, 6);
    StartIntro(10);
    for (int frame = 0; frame < 6 && Current() != "PickLoop"; ++frame) Frame();
    ASSERT_EQ(Current(), "PickLoop");
    EXPECT_EQ(BonusChoice(game).Choice, 0);
    testHost.answerPick = [this](int) {
        EXPECT_TRUE(game.WAIT_FOR_SERVER_RESPONSE) << "the flag is up as the pick goes";
        game.GameResults["Main"].acts[1].nextStageSpins = 99;
        game.WAIT_FOR_SERVER_RESPONSE = false;
    };
    Frame(Point{350, 350});
    EXPECT_TRUE(testHost.log.Starting("DoPickProcess").empty()) << "on the edge";
    Frame(Point{400, 350});
    EXPECT_THAT(testHost.log.Starting("DoPickProcess"), testing::ElementsAre("DoPickProcess 2"));
    EXPECT_THAT(testHost.log.Starting("RedoChoiceEvaluation"), testing::ElementsAre("RedoChoiceEvaluation Main 1"));
    EXPECT_EQ(BonusChoice(game).Choice, 2);
    EXPECT_EQ(game.GameResults["Main"].acts[1].nextStageSpins, 10);
    Frame();
    EXPECT_EQ(Current(), "PickReveal");
    Frame();
    EXPECT_THAT(testHost.log.lines, testing::Contains(testing::HasSubstr("DrawMovie HP2_PickOutro")));
    EXPECT_EQ(MainChoice(game).Choice, 3) << "the base-game choice stays";
}

// The free games start with the chosen symbol's music and banner and from no total, on every entry, whatever voice an
// earlier one left; the common loop keys say whether the bonus loop points apply.
TEST_F(QIM196Test, TheBonusStartsWithTheChosenSymbol) {
    StageUtility& bonus = *game.BonusUtility;
    game.Stage = game.BonusStage;
    FillWindow(bonus, 6);
    testHost.bonus.sounds.insert("HP4_Underscore");
    game.LYT.Set("SOUND.BONUS_UNDERSCORE_LOOP_START", 100);
    game.LYT.Set("SOUND.BONUS_UNDERSCORE_LOOP_END", 900);
    struct Case {
        int choice;
        bool commonLoopKeys;
    };
    for (const Case c : {Case{2, false}, {4, true}}) {
        if (c.commonLoopKeys) game.LYT.Set("SOUND.UNDERSCORE_LOOP_START", 1), game.LYT.Set("SOUND.UNDERSCORE_LOOP_END", 2);
        testHost.log.clear();
        BonusChoice(game).Choice = c.choice;
        bonus.totalBonusWin = 500;
        bonus.OnStageStart();
        bonus.PrepStage->SetBannerMessages(*game.MainStage);
        EXPECT_THAT(testHost.log.Starting("Bonus.PlaySound"),
                    testing::ElementsAre(Cat("Bonus.PlaySound HP", c.choice, "_Underscore loop")));
        EXPECT_EQ(testHost.log.Starting("Bonus.SetSoundLoopPoints").size(), c.commonLoopKeys ? 1 : 0) << c.choice;
        EXPECT_EQ(bonus.totalBonusWin, 0);
        EXPECT_THAT(Enabled(), testing::ElementsAre(Cat("FGHP", c.choice, "ScatterPay")));
    }
}

// At rest the chosen symbol and its frame are drawn untinted at the symbol scales, whatever opacity and scales the caller
// asks for.
TEST_F(QIM196Test, TheRestingChoiceAndItsFrameAreDrawnOpaque) {
    testHost.main.sprites.insert({"M3", "FeatureFrame"});
    FillWindow(*game.MainUtility, 3);
    game.Symbol->Draw(2, 2, "M3", std::nullopt, 0.5, 2.0, 2.0, std::nullopt, std::nullopt);
    ASSERT_TRUE(testHost.main.spriteDrawn.contains("FeatureFrame"));
    for (const char* sprite : {"M3", "FeatureFrame"}) {
        EXPECT_FALSE(testHost.main.spriteDrawn[sprite].color) << sprite;
        EXPECT_EQ(testHost.main.spriteDrawn[sprite].scaleX, ActiveSettings(game).horizontalSymbolScale) << sprite;
    }
}

// A win led by the chosen symbol sounds the scatter frame at the main stage's animate start, its slam silences the frame and
// its win cycle loops the frame's movie; the bonus copies of both states keep the framework's, which do none of these.
TEST_F(QIM196Test, OnlyTheMainStagesWinPresentationLoopsAndSilencesTheScatterFrame) {
    for (const bool bonus : {false, true}) {
        SCOPED_TRACE(bonus ? "Bonus" : "Main");
        StageStates& states = bonus ? game.BonusStates : game.MainStates;
        game.Stage = bonus ? game.BonusStage : game.MainStage;
        StageUtility& utility = game.Utility();
        FillWindow(utility, 6);
        utility.VisibleSymbols[1][1] = 3;
        utility.CurrentAct = utility.CurrentAward = 1;
        game.GameResults[bonus ? "Bonus" : "Main"].acts.push_back({}).awards.push_back({.win = 100, .type = 3, .involved = {{0, 0}}});
        testHost.log.clear();
        states.animate->OnStateStart(nullptr);
        ASSERT_EQ(utility.highestWin, MainChoice(game).Choice);
        EXPECT_EQ(testHost.log.Starting(Cat(game.StageName(), ".PlaySound FeatureFrame_Win")).size(), bonus ? 0 : 1);
        EXPECT_EQ(testHost.log.Starting(Cat(game.StageName(), ".RewindMovie FeatureFrame_Win")).size(), bonus ? 0 : 1);
        testHost.log.clear();
        states.animate->Slammed = true;
        states.animate->FinishState("winCycle");
        EXPECT_EQ(testHost.log.Starting(Cat(game.StageName(), ".StopSound FeatureFrame_Win")).size(), bonus ? 0 : 1);
        WinCycle& winCycle = *states.winCycle;
        winCycle.MoviesToRewind.clear();
        winCycle.DrawSymbolMovieAtPosition(1, 1, "M1", std::nullopt);
        EXPECT_EQ(winCycle.MoviesToRewind.contains("FeatureFrame_Win"), !bonus);
    }
}

// A new bet wishes luck beside the bet message in the main stage; a free game shows its counter alone.
TEST_F(QIM196Test, ANewBetWishesLuckOnlyInTheMainStage) {
    for (const bool bonus : {false, true}) {
        SCOPED_TRACE(bonus ? "Bonus" : "Main");
        game.Stage = bonus ? game.BonusStage : game.MainStage;
        Messages& messages = game.Utility().messages;
        messages.left.text = messages.center.text = messages.right.text = "stale";
        game.SystemText->Update->NewBet();
        EXPECT_EQ(messages.right.text, bonus ? "" : "Good Luck!");
        EXPECT_EQ(messages.center.text, "");
        EXPECT_EQ(messages.left.text.ends_with("."), !bonus) << messages.left.text;
    }
}

// On the reels the chosen symbol's frame sits at the frame offset from it, and the cell's overlay over the frame; another
// symbol gets the overlay at its own point and no frame.
TEST_F(QIM196Test, OnTheReelsTheChosenSymbolsFrameAndOverlaySitAtTheFramesPoint) {
    game.LYT.Set("LAYERS.OverLayDepth", 50);
    rw::QIM196::ChoiceSettingsOf(game).ffOffset = {-8, -6};
    game.MainUtility->DrawReelSymbolOverLay = [](StageUtility&, int, int, int) { return std::optional<std::string>("Shine"); };
    FillWindow(*game.MainUtility, 6);
    for (const int symbol : {3, 1}) {
        SCOPED_TRACE(symbol);
        testHost.main.spriteDrawn.clear();
        game.Reel->DrawSymbol(symbol, 2, 2, 0, 0, 0, false);
        const host::SpriteDraw drawn = testHost.main.spriteDrawn[std::string(game.Stage->GetSymbolName(symbol))];
        ASSERT_TRUE(testHost.main.spriteDrawn.contains("Shine"));
        const host::SpriteDraw& overlay = testHost.main.spriteDrawn["Shine"];
        EXPECT_EQ(overlay.layer, 50);
        const Point shift = symbol == 3 ? Point{-8, -6} : Point{};
        EXPECT_EQ(std::pair(overlay.x, overlay.y), std::pair(drawn.x + shift.x, drawn.y + shift.y));
        EXPECT_EQ(testHost.main.spriteDrawn.contains("FeatureFrame"), symbol == 3);
    }
}

// Over the chosen symbol's win movie, popped up or not, the frame takes the movie's own point, layer and scales: the scatter
// frame movie while a scatter award shows, the frame sprite while a payline award does; other symbols get none.
TEST_F(QIM196Test, TheFrameFollowsTheChosenSymbolsWinMovie) {
    testHost.main.movies.insert({"M3", "FeatureFrame_Win"});
    testHost.main.sprites.insert("FeatureFrame");
    FillWindow(*game.MainUtility, 5);
    game.MainUtility->VisibleSymbols[2][2] = 3;
    game.MainUtility->CurrentAct = game.MainUtility->CurrentAward = 1;
    host::Award& award = game.GameResults["Main"].acts.push_back({}).awards.push_back({.win = 100});
    for (const std::optional<double> pop : {std::optional<double>(), std::optional<double>(1.5)}) {
        game.Symbol->Animate(2, 2, "M3", false, 30, pop, pop, pop ? std::optional<double>(-20) : std::nullopt, pop);
        const host::MovieDraw& symbol = testHost.main.movieDrawn["M3"];
        const host::MovieDraw& frame = testHost.main.movieDrawn["FeatureFrame_Win"];
        EXPECT_EQ(std::tie(frame.x, frame.y, frame.layer, frame.scaleX, frame.scaleY),
                  std::tie(symbol.x, symbol.y, symbol.layer, symbol.scaleX, symbol.scaleY));
    }
    award.paylines = {1};
    testHost.log.clear();
    game.Symbol->Animate(2, 2, "M3", false, 30, std::nullopt, std::nullopt, std::nullopt, std::nullopt);
    game.Symbol->Animate(1, 1, "M3", false, 30, std::nullopt, std::nullopt, std::nullopt, std::nullopt);
    EXPECT_EQ(testHost.log.Starting("Main.DrawSprite FeatureFrame").size(), 1);
    EXPECT_TRUE(testHost.log.Starting("Main.DrawMovie FeatureFrame_Win").empty());
}

}  // namespace
}  // namespace rw::test
