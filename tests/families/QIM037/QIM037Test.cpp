/*
 * Boots a game with one family's layer on a scripted host and checks what the layer changes, from
 * settings and the wild's movies to timed transitions and phone messages. A QIM037 object fills
 * the host before it boots. Tests of symbols and awards use ActWith to place both, then ask the
 * game's states for a movie. Tests of transitions start a state by hand and query it at chosen
 * times, without running frames. The game's lists count from 1, the cells inside an award from 0.
 */
#include "common/Game.h"
#include "common/Library/Banners.h"
#include "common/Library/Settings.h"
#include "common/Library/Spinner.h"
#include "common/Library/Stage.h"
#include "common/MainStates/Animate.h"
#include "common/MainStates/Bell.h"
#include "common/MainStates/WinCycle.h"
#include "common/MainUtility/MainParseAwards.h"
#include "common/Platform/Mobile/Mobile.h"
#include "common/StageUtility.h"
#include "common/SystemText.h"
#include "common/TransitionState.h"
#include "families/QIM037/QIM037.h"
#include "tests/common/LayerTest.h"

namespace rw::test {
namespace {

constexpr int Wild = 0, M1 = 2, M2 = 3;

struct QIM037 : LayerGame {
    explicit QIM037(bool phone = false) : game(BootWithScenes(phone)) {}
    Game& game;

    // Platform, tables, scene and movies go into the host first and Boot comes last, since the
    // settings take their numbers from the scene as the layer loads. The host belongs to the base
    // LayerGame, constructed before the member game, so it can be written to here.
    Game& BootWithScenes(bool phone) {
        if (phone) testHost.platform = "SMARTPHONE", testHost.subDirectory = "Mobile";
        Tree presentation = Tree::Table("PRESENTATION");
        for (const auto& [key, value] : {std::pair{"SWAP_STAGE_INTRO_TIME", "1.5"},
                                         {"SWAP_STAGE_OUTRO_TIME", "1.5"},
                                         {"BONUS_COMPLETE_DURATION", "2"},
                                         {"RETRIGGER_DURATION", "3"},
                                         {"MATHSCREEN_DURATION", "4"}})
            presentation.Set(key, Tree(value));
        testHost.tags["PRESENTATION"] = presentation;
        // The bonus bezel of 720 by 450 differs from the main one of 1440 by 900, so a mix-up of
        // the two would show. INTRO_END and OVERLAY_LEN become the end times of the intro's
        // picture and of its dark pop-up.
        testHost.SetScene({{"SYMBOL/WIDTH", "224"},
                           {"SYMBOL/HEIGHT", "255"},
                           {"GAME_BEZEL/WIDTH", "1440"},
                           {"GAME_BEZEL/HEIGHT", "900"},
                           {"BONUS_BEZEL/X", "10"},
                           {"BONUS_BEZEL/Y", "20"},
                           {"BONUS_BEZEL/WIDTH", "720"},
                           {"BONUS_BEZEL/HEIGHT", "450"},
                           {"PRESENTATION/INTRO_END", "3"},
                           {"PRESENTATION/OVERLAY_LEN", "2"},
                           {"TOTALWIN/X", "700"},
                           {"TOTALWIN/Y", "400"},
                           {"DIVIDER/HEIGHT", "6"},
                           {"SYMBOL_ANIM_SCALE/X", "1"},
                           {"SYMBOL_ANIM_SCALE/Y", "1"}});
        testHost.main.movies = {"WWDoubleIntro", "WW", "M1"};
        testHost.slot.movies.insert("B1");
        return Boot({{"families/QIM037"}});
    }

    // The main stage's act, its wild on reel 2 of the middle row and M1 beside it.
    host::Act& ActWith(List<host::Award> awards) {
        // Emptied first because the loop appends: a second call in one test would otherwise leave
        // ten reels. Reel and row both count from 1, so [2][2] is the middle of reel 2.
        game.MainUtility->VisibleSymbols = {};
        for (int reel = 1; reel <= 5; ++reel) game.MainUtility->VisibleSymbols.push_back({M2, M2, M2});
        game.MainUtility->VisibleSymbols[1][2] = M1;
        game.MainUtility->VisibleSymbols[2][2] = Wild;
        game.MainUtility->VisibleSymbols[3][2] = M1;
        game.GameResults["Main"].acts = {host::Act{.awards = std::move(awards)}};
        host::Act& act = game.GameResults["Main"].acts[1];
        game.MainUtility->parseAwards->ConvertInvolvedReelSeg(act.awards);
        return act;
    }
};

struct QIM037Test : testing::Test, QIM037 {};

// Cells are reel and row counted from 0, so {1, 1} is the symbol that ActWith puts at
// VisibleSymbols[2][2]. No paylines are set here; a test that needs them adds them.
host::Award Award(int type, List<host::Cell> cells) {
    host::Award award;
    award.type = type;
    award.win = 100;
    award.involved = std::move(cells);
    return award;
}

const host::Award WildsAlone = Award(Wild, {{1, 1}});
// Reels 1 to 3 of the middle row, which ActWith fills with M1, wild, M1, so the wild completes a
// line of another symbol.
const host::Award LineOfM1 = Award(M1, {{0, 1}, {1, 1}, {2, 1}});

TEST_F(QIM037Test, TheSettingsAreTheTemplatesWithTheFamilysDifferences) {
    const Settings& settings = *game.Settings2;
    EXPECT_EQ(settings.verticalSymbolScale, 1) << "a symbol of 255 rows";
    EXPECT_EQ(settings.symbolAnimationWidth, 256);
    EXPECT_EQ(settings.backgroundDimensions.at("Bonus").Width, 720);
    EXPECT_EQ(settings.backgroundOffsets->at("Bonus"), (Point{10, 20}));
    EXPECT_EQ(settings.backgroundDimensions.at("Main").Width, 1440) << "the main stage keeps its bezel";
    // The scene gives a divider of 6, yet the family's 0 stands.
    EXPECT_EQ(settings.dividerHeight, 0);
    EXPECT_EQ(settings.Keys.Number("introEnd"), 3);
    EXPECT_EQ(settings.totalWin->x, 700);
    EXPECT_TRUE(game.BannerManager->MainBanners.back().enabled) << "VorpelBanner starts on";
}

// The first award that a wild takes part in decides for the animation; the win cycle decides per award.
TEST_F(QIM037Test, TheWildDoublesWhereItCompletesAnAwardWithOtherSymbols) {
    struct Case {
        host::Award first;
        std::string animate;
    };
    // Sorted first: the wilds' own award, which does not double, and an award of wilds alone of another symbol, which does.
    for (const Case& c : {Case{WildsAlone, "WW"}, Case{Award(M1, {{1, 1}}), "WWDoubleIntro"}}) {
        // Award 1 is the case's own and award 2 the line of M1; CurrentAward picks between them
        // below. In the second case the animation doubles, as the first award with the wild is of
        // type M1, while the win cycle at award 1 does not, as no other symbol takes part in it.
        ActWith({c.first, LineOfM1});
        EXPECT_EQ(game.MainStates.animate->GetMovieForPosition(2, 2), c.animate) << c.animate;
        WinCycle& cycle = *game.MainStates.winCycle;
        game.MainUtility->CurrentAward = 1;
        EXPECT_NE(cycle.GetMovieForPosition(2, 2).value_or(""), "WWDoubleIntro") << "an award of wilds alone: " << c.animate;
        game.MainUtility->CurrentAward = 2;
        EXPECT_EQ(cycle.GetMovieForPosition(2, 2).value_or(""), "WWDoubleIntro") << c.animate;
    }
}

TEST_F(QIM037Test, AWildWithoutADoublingMovieShowsNoneInTheAnimation) {
    // The movie was there at the boot and goes away afterwards, so the animation has to look for
    // it at the moment it picks. It does not fall back to the plain WW, which the host still has.
    testHost.main.movies.erase("WWDoubleIntro");
    ActWith({LineOfM1});
    EXPECT_EQ(game.MainStates.animate->GetMovieForPosition(2, 2), std::nullopt);
    game.MainUtility->CurrentAward = 1;
    EXPECT_EQ(game.MainStates.winCycle->GetMovieForPosition(2, 2), "WWDoubleIntro") << "the win cycle does not ask";
    EXPECT_EQ(game.MainStates.animate->GetMovieForPosition(1, 2), "M1") << "other symbols keep the earlier choice";
}

TEST_F(QIM037Test, LandingBonusSymbolsSoundWhileTheThresholdCanBePassedAndNoReelAnticipates) {
    struct Case {
        std::string maxima;
        std::vector<int> bonusReels, sounding;
    };
    // More than 2 bonus symbols are needed, and maxima says how many each reel can bring. With
    // 01110, reel 2 holds 1 and reels 3 and 4 can add 2, and 3 passes 2, so it sounds; at reel 4
    // there are 2 and reel 5 can add none, so it stays silent. With 11111 the third symbol, on
    // reel 5, passes the threshold itself.
    for (const Case& c : {Case{"11111", {1, 2, 5}, {1, 2, 5}}, Case{"01110", {2, 4}, {2}}}) {
        const Ref<AnticipationHandler> handler = game.Make<AnticipationHandler>();
        AnticipationHandler& record = *handler;
        record.threshold = 2;
        record.symbol = 1;
        for (int reel = 1; reel <= 5; ++reel) {
            record.symbolByReel.push_back(c.maxima.substr(reel - 1, 1));
            record.ReelPicture.push_back({M2, M2, M2});
        }
        for (const int reel : c.bonusReels) record.ReelPicture[reel][2] = 1;
        game.IntelliSymbols->ProcessBySymbol(record);
        std::vector<int> sounding;
        for (int reel = 1; reel <= 5; ++reel) {
            if (record.smartSound.ValueOr(reel)) sounding.push_back(reel);
            EXPECT_FALSE(record.antiTrigger.ValueOr(reel)) << c.maxima << " " << reel;
        }
        EXPECT_EQ(sounding, c.sounding) << c.maxima;
    }
}

TEST_F(QIM037Test, TheRetriggerAddsNothingOnlyOnceTheMeterStandsAtTheCap) {
    struct Case {
        int cap, meter, branch;
    };
    // Only a meter that equals the cap adds nothing; past it, as below it, the pop-up says spins were added.
    for (const Case& c : {Case{30, 30, 1}, {30, 29, 2}, {30, 31, 2}, {0, 5, 2}}) {
        // Neither lambda captures anything, so neither can read c.cap, and each of the two caps
        // needs its own.
        if (c.cap == 30)
            game.BonusStage->spinCap = [](GameStage&) { return 30; };
        else
            game.BonusStage->spinCap = [](GameStage&) { return 0; };
        game.BonusUtility->totalFreeSpinsMeter = c.meter;
        EXPECT_EQ(game.Transition->GetRetriggerBranch(), c.branch) << c.cap << " " << c.meter;
    }
}

// The intro's picture fades in from 0.5 s and out to its end E, the dark pop-up in from 0 and out to O; both are taken from
// the settings as the intro starts, so a game's changed times take effect at the next start.
TEST_F(QIM037Test, TheIntrosPicturesFadeOverTheTimesOfTheSettings) {
    TransitionState& intro = *game.TransitionStates.Slot<TransitionState>("TransitionIntro");
    intro.OnStateStart(nullptr);
    // Presents one component at time t and reads back the alpha it ended up with. A colour without
    // an alpha reads as -1, so it fails the check instead of passing for 0. Component 1 is the
    // picture, 2 the dark pop-up.
    const auto alpha = [&](int component, double t) {
        intro.Components[component]->Present(t, 0);
        return intro.Components[component]->Child->Color->alpha.Get(game).value_or(-1);
    };
    struct Case {
        int component;
        double t, alpha;
    };
    // With E = 3 the picture rises from 0.5 to 1 and falls from 2.5 to 3, so 0.75 and 2.75 are
    // midpoints. With O = 2 the pop-up rises from 0 to 0.5 and falls from 1.5 to 2, with midpoints
    // 0.25 and 1.75.
    for (const Case& c : {Case{1, 0.4, 0},
                          {1, 0.75, 0.5},
                          {1, 2.25, 1},
                          {1, 2.75, 0.5},
                          {1, 3.1, 0},
                          {2, 0.25, 0.5},
                          {2, 1.25, 1},
                          {2, 1.75, 0.5},
                          {2, 2.1, 0}})
        EXPECT_NEAR(alpha(c.component, c.t), c.alpha, 1e-9) << c.component << " at " << c.t;
    // Were the new end read at once, the picture would be at full alpha at 2.75 and the intro not
    // done at 3.1. After the restart the fall runs from 4.5 to 5, hence 0.5 at 4.75.
    game.Settings2->Keys.Set("introEnd", 5);
    EXPECT_NEAR(alpha(1, 2.75), 0.5, 1e-9) << "the intro under way keeps its times";
    EXPECT_TRUE(intro.StateDoneCondition->Evaluate(&intro, 3.1));
    intro.OnStateStart(nullptr);
    EXPECT_NEAR(alpha(1, 4.75), 0.5, 1e-9);
    EXPECT_FALSE(intro.StateDoneCondition->Evaluate(&intro, 4.9));
    EXPECT_TRUE(intro.StateDoneCondition->Evaluate(&intro, 5.1));
}

// The math screen takes its length from the layout as it starts: a change takes effect at the next math screen.
TEST_F(QIM037Test, TheMathScreenTakesItsLengthAsItStarts) {
    TransitionState& mathscreen = *game.TransitionStates.Slot<TransitionState>("Mathscreen");
    mathscreen.OnStateStart(nullptr);
    // Set while the first math screen is under way: that one still ends after the 4 s of the
    // boot's table, the next one after 6.
    game.LYT.Set("PRESENTATION.MATHSCREEN_DURATION", Tree("6"));
    EXPECT_TRUE(mathscreen.StateDoneCondition->Evaluate(&mathscreen, 4.1));
    mathscreen.OnStateStart(nullptr);
    EXPECT_FALSE(mathscreen.StateDoneCondition->Evaluate(&mathscreen, 4.1));
    EXPECT_TRUE(mathscreen.StateDoneCondition->Evaluate(&mathscreen, 6.1));
}

TEST_F(QIM037Test, TheBonusMusicStartsAtTheIntrosSwapOnceWithTheBonusLoopPoints) {
    struct Case {
        std::optional<std::string> loopStart;
        bool voiceBefore, plays, loops;
    };
    for (const Case& c :
         {Case{"1", false, true, true}, {"0", false, true, false}, {std::nullopt, false, true, false}, {"1", true, false, false}}) {
        // Each case boots its own game, because the log and the underscore voice would carry over
        // from one swap to the next.
        QIM037 fresh;
        fresh.testHost.main.sounds.insert("Underscore");
        Game& g = fresh.game;
        if (c.loopStart) g.LYT.Set("SOUND.UNDERSCORE_LOOP_START", Tree(*c.loopStart));
        g.LYT.Set("SOUND.UNDERSCORE_LOOP_END", Tree("9000"));
        // The bonus loop start is 500 in all four cases, so the difference in looping comes from
        // UNDERSCORE_LOOP_START and from a voice already held. An absent UNDERSCORE_LOOP_START
        // must act like 0: the music plays without loop points.
        g.LYT.Set("SOUND.BONUS_UNDERSCORE_LOOP_START", Tree("500"));
        g.LYT.Set("SOUND.BONUS_UNDERSCORE_LOOP_END", Tree("8000"));
        if (c.voiceBefore) g.BonusUtility->UnderscoreVoice = host::Voice{7};
        g.TransitionStates.Slot<TransitionState>("TransitionIntro")->SwapStages();
        const Log& log = fresh.testHost.log;
        EXPECT_EQ(log.Starting("Main.PlaySound Underscore").size(), c.plays ? 1u : 0u) << c.loopStart.value_or("none");
        EXPECT_EQ(log.Starting("Main.SetSoundLoopPoints").size(), c.loops ? 1u : 0u) << c.loopStart.value_or("none");
    }
}

// The recorded symbol decides, not the cell's basic type: a cell recorded as the bonus symbol stays lit.
TEST_F(QIM037Test, TheBellDimsEveryCellWhoseRecordedSymbolIsNoBonusSymbol) {
    constexpr int Bonus = 1;
    ActWith({});
    Grid<SymbolCell>& cells = game.MainUtility->SymbolAttr();
    // ActWith left M2 visible in this cell, and going by that would dim it; the recorded index
    // keeps it lit.
    cells[1][1].index = Bonus;
    cells[1][2].index = M1;
    cells[2][2].index = Wild;
    Bell& bell = *game.MainStates.bell;
    EXPECT_FALSE(bell.SymbolShouldDim(1, 1));
    EXPECT_TRUE(bell.SymbolShouldDim(1, 2));
    EXPECT_TRUE(bell.SymbolShouldDim(2, 2)) << "a wild is no bonus symbol";
}

TEST_F(QIM037Test, ARetriggersBellTakesTheAwardedBannerOutOfTheBonusRotation) {
    game.Stage = game.BonusStage;
    for (int reel = 1; reel <= 5; ++reel) game.BonusUtility->VisibleSymbols.push_back({M2, M2, M2});
    // A bonus act that leads to the bonus again is what makes this a retrigger. Its one award is
    // of type 1, the bonus symbol.
    game.GameResults["Bonus"].acts = {host::Act{.awards = {Award(1, {{0, 0}})}, .nextStageKey = "Bonus"}};
    game.BannerManager->Banners["Bonus"] = game.BannerManager->BonusBanners;
    game.BonusUtility->parseAwards->HandleBell(game.GameResults["Bonus"].acts[1].awards);
    const BannerList& bonus = game.BannerManager->Banners["Bonus"];
    // The second value is the enabled flag: the banner stays last in the list, switched off, and
    // is not removed.
    EXPECT_EQ(bonus.back(), (Banner{"FGAwardedBanner", false}));
    EXPECT_TRUE(game.BannerManager->frozen) << "it stays while held";
}

// Set before the bonus copies the win cycle, so the free spins celebrate with fireworks too.
TEST(QIM037Phone, BothStagesCelebrateWithFireworks) {
    QIM037 phone(true);
    EXPECT_EQ(phone.game.MainStates.winCycle->CelebrationMovie, "MobileCelebration_Fireworks");
    EXPECT_EQ(phone.game.BonusStates.winCycle->CelebrationMovie, "MobileCelebration_Fireworks");
}

TEST(QIM037Phone, AWinOfLinesAndAScatterPayIsNamedAsBoth) {
    for (const bool scatter : {true, false}) {
        QIM037 phone(true);
        Game& game = phone.game;
        List<host::Award> awards{LineOfM1};
        // This award carries a payline, the scatter award below none. With both, the left message
        // names scatter and lines; with this one alone, just the line.
        awards[1].paylines = {1};
        if (scatter) awards.push_back(Award(1, {{0, 0}, {1, 0}, {2, 0}}));
        game.GameResults["Main"].acts = {host::Act{.win = 200, .awards = awards}};
        game.SystemText->Update->ShowLines();
        EXPECT_EQ(game.MainUtility->messages.left.text, scatter ? "InGame.WinScatterAndLines" : "InGame.WinLine") << scatter;
    }
}

// Other layers give the platform's scatter hook messages of their own; this family's line does not go through it.
TEST(QIM037Phone, AWinOfScattersOnlyIsSaidWithoutThePlatformsScatterHook) {
    QIM037 phone(true);
    Game& game = phone.game;
    // Were the hook called, the left message would read InGame.JackpotAwarded, so the check of the
    // left text shows that it is bypassed.
    game.SystemText->Update->Ext<MobileSystemText>().SetScatterPayout = [](SystemTextUpdate& self) {
        Say(self.game, SystemText::Left, "InGame.JackpotAwarded");
    };
    game.GameResults["Main"].acts = {host::Act{.win = 200, .awards = {Award(1, {{0, 0}, {1, 0}, {2, 0}})}}};
    // Old text in the centre, which ShowLines has to clear: the message of this win stands on the
    // left with nothing beside it.
    game.MainUtility->messages.center.text = "InGame.Stale";
    game.SystemText->Update->ShowLines();
    EXPECT_EQ(game.MainUtility->messages.left.text, "InGame.WinScatterNoPayout");
    EXPECT_EQ(game.MainUtility->messages.center.text, "");
}

}  // namespace
}  // namespace rw::test
