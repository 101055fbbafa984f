/*
 * Boots a game with the QIM108 family on a scripted host and checks the pick between two majors
 * and the free games that follow. The pick test drives whole frames with simulated presses and
 * reads the host's log of draws and requests. Most free-game tests go through InFreeGame, which
 * builds an act whose cell values encode their own reel and strip position, so a value in the
 * wrong cell shows where it came from. Spin then runs the spinner by small time steps, and
 * ExpectLandedValues compares the landed values and symbols with the act's stops.
 */
#include "common/Game.h"
#include "common/Library/Banners.h"
#include "common/Library/DirectInputKeys.h"
#include "common/Library/Events.h"
#include "common/Library/Reel.h"
#include "common/Library/Settings.h"
#include "common/Library/Spinner.h"
#include "common/MainStates/Animate.h"
#include "common/MainStates/WinCycle.h"
#include "common/MainUtility/MainDrawSymbols.h"
#include "common/MainUtility/MainParseAwards.h"
#include "common/StageUtility.h"
#include "families/QIM108/QIM108.h"
#include "features/SCATTERTALLEX/ScatterTallex.h"
#include "tests/common/LayerTest.h"

namespace rw::test {
namespace {

// Two majors of 100 by 100, 200 apart; the bet is 100 cents.
struct QIM108 : LayerGame {
    // The boot runs as this member is initialized, when the constructor of LayerGame has already
    // finished, so the helpers and tests can rely on a running game.
    Game& game = BootGame();

    // The rows, scene and fonts are given to the host before Boot, so that they are there for
    // whatever reads them during it; the layout values can only be set on the booted game. The
    // first area spans x 100 to 200 and the second x 300 to 400, both y 100 to 200, which is what
    // the presses in the pick test aim at.
    Game& BootGame() {
        testHost.rows = 4;
        testHost.SetScene({{"SPINS_PER_WAY/NUM_MAJORS", "2"},
                           {"SPINS_PER_WAY/MAJOR1", "5"},
                           {"SPINS_PER_WAY/MAJOR2", "8"},
                           {"PICK_AREAS.PICK1/X", "100"},
                           {"PICK_AREAS.PICK1/Y", "100"},
                           {"PICK_AREAS.PICK1/WIDTH", "100"},
                           {"PICK_AREAS.PICK1/HEIGHT", "100"},
                           {"PICK_AREAS.PICK2/X", "300"},
                           {"PICK_AREAS.PICK2/Y", "100"},
                           {"PICK_AREAS.PICK2/WIDTH", "100"},
                           {"PICK_AREAS.PICK2/HEIGHT", "100"},
                           {"PICK_FREEGAMES_OFFSETS/X2", "10"},
                           {"PICK_FREEGAMES_OFFSETS/Y2", "20"},
                           {"WYSIWYG_MULTS/M2_1", "5"},
                           {"WYSIWYG_MULTS/M2_2", "10"},
                           {"WYSIWYG_MULTS/M2_3", "20"},
                           {"WYSIWYG_MULTS/M1_1", "2.5"},
                           {"SCATTER_TEXT/SCALE", "1"},
                           {"SYMBOL/WIDTH", "224"},
                           {"SYMBOL/HEIGHT", "168"},
                           {"SYMBOL/IMAGEWIDTH", "256"},
                           {"SYMBOL/IMAGEHEIGHT", "192"}});
        testHost.slot.fonts = {"TotalGamesAwarded", "CreditAwards", "CreditAwards2"};
        Game& booted = Boot({{"families/QIM108"}}, "16X10_4X5_SETTINGS");
        booted.LYT.Set("LAYERS.Bonus.WYSI_VALUE", 7);
        booted.LYT.Set("SPINNER.SPEED", 1);
        booted.LYT.Set("SPINNER.DURATION", 1);
        return booted;
    }
    // Runs one frame of 0.1 s. A press sets both the button and the mouse position before the
    // frame, so that the frame sees them together.
    void Frame(std::optional<Point> press = std::nullopt) {
        if (press) testHost.buttonsPressed = {MOUSE_LEFT}, testHost.mouse = {press->x, press->y};
        testHost.now += 0.1;
        host::Frame(game);
    }
    std::string Current() { return game.CurrentMainState->Name; }
    std::vector<std::string> Requests() { return testHost.log.Starting("DoPickProcess"); }

    // A free game whose cell values are reel * 1000 + strip position, entered afresh.
    void InFreeGame(List<int> stops) {
        // The stage is switched first, and the grid is filled to 5 reels of 4 rows so that the
        // bonus start finds a complete window.
        game.Stage = game.BonusStage;
        for (int reel = 1; reel <= 5; ++reel)
            for (int segment = 1; segment <= 4; ++segment) game.BonusUtility->VisibleSymbols.Grow(reel).Grow(segment) = 6;
        host::Act act{.stops = stops};
        // One strip of texts per reel, counted from 1: position 6 of reel 1 holds "1006" and
        // position 6 of reel 3 holds "3006".
        List<List<std::string>>& values = act.Ext<ScatterTallexAct>().WYSIWYGData.emplace();
        for (int reel = 1; reel <= 5; ++reel) {
            List<std::string>& strip = values.push_back({});
            for (int position = 1; position <= testHost.stopCount; ++position) strip.push_back(Cat(reel * 1000 + position));
        }
        // The acts are emptied first, so that a second call in the same test leaves one act, not
        // two. The act is moved in only after its strips are filled, because the reference to them
        // points into it.
        game.GameResults["Bonus"].acts = {};
        game.GameResults["Bonus"].acts.push_back(std::move(act));
        // The choice has to stand before OnStageStart, which dresses the bonus for the chosen
        // major: 2 gives the font "HP2Feature" and the banner "BannerHP2".
        game.MainUtility->pickChoice = 2;
        game.BannerManager->RestoreStage("Bonus");
        game.BonusUtility->OnStageStart();
    }
    // The value at a strip position that may lie past either end. Positions count from 1, hence
    // the shift by one around the modulo: position 6 of reel 2 gives 2006, the position after the
    // last gives 2001, and position 0 gives the strip's last value.
    Money Expected(int reel, int position) { return reel * 1000 + Modulo(position - 1, testHost.stopCount) + 1; }
    // Runs the spinner from its start until every reel has landed; the step runs before each frame.
    void Spin(const std::function<void(int frame)>& step = {}) {
        (*game.StandardSpinner->Start)(nullptr);
        // 2000 frames of 1/60 s are about 33 s of game time. The limit turns reels that never stop
        // into a failure instead of an endless loop.
        for (int frame = 0; frame < 2000; ++frame) {
            // The step for a frame runs before time moves, so frame 0 comes after Start but before
            // the first Update, and frame 20 comes after a third of a second.
            if (step) step(frame);
            testHost.now += 1.0 / 60;
            if ((*game.StandardSpinner->Update)()) return;
        }
        // FAIL leaves only this helper; the calling test goes on to its own checks.
        FAIL() << "the reels never landed";
    }
    // A stop is the position just above the window, so segment 1 shows the position after it. With
    // stop 5 on reel 2, the value above is 2005 and the four rows hold 2006 to 2009.
    void ExpectLandedValues(const List<int>& stops) {
        const VisibleSymbolsValue& record = CreditValues(game).record;
        for (int reel = 1; reel <= 5; ++reel) {
            for (int segment = 1; segment <= 4; ++segment) {
                EXPECT_EQ(record.values[reel][segment], Expected(reel, stops[reel] + segment)) << reel << " " << segment;
                // The symbol that carries it is the strip's, at the same position.
                EXPECT_EQ(game.BonusUtility->VisibleSymbols[reel][segment], Modulo(stops[reel] + segment - 1, testHost.symbolCount))
                    << reel << " " << segment;
            }
            EXPECT_EQ(record.Above[reel], Expected(reel, stops[reel])) << reel;
        }
    }
};

// The test framework constructs a new fixture for each test, so every test boots its own game and
// may change it freely.
struct QIM108Test : testing::Test, QIM108 {};

// Major 2 gives 8 spins per way, and the act has 2 ways, so its text is "16", drawn at the area's
// corner 300, 100 plus the offset 10, 20. Its multipliers 5, 10 and 20 on a bet of 100 cents
// become the amounts 5, 10 and 20, the last one in a font of its own.
TEST_F(QIM108Test, TheMajorsShowTheirFreeGamesAndAmountsAndOneTouchSendsOnePick) {
    StartIntro(10);
    game.GameResults["Main"].acts[1].ways = std::map<int, int>{{1, 2}};
    Frame();
    const std::vector<std::string> texts = testHost.log.Starting("Slot.DrawString");
    EXPECT_THAT(texts, testing::Contains(testing::StartsWith("Slot.DrawString TotalGamesAwarded \"16\" 310 120")));
    EXPECT_THAT(texts, testing::Contains(testing::StartsWith("Slot.DrawString CreditAwards \"5, 10,\"")));
    EXPECT_THAT(texts, testing::Contains(testing::StartsWith("Slot.DrawString CreditAwards2 \"OR 20\"")));
    // Up to 40 frames, or 4 s, for the intro to reach the loop that takes picks.
    for (int frame = 0; frame < 40 && Current() != "PickLoop"; ++frame) Frame();
    ASSERT_EQ(Current(), "PickLoop");
    // A wrong number is planted here to show that the reveal puts back the 10 given to StartIntro.
    game.GameResults["Main"].acts[1].nextStageSpins = 99;
    // The border belongs to no area.
    Frame(Point{300, 150});
    EXPECT_TRUE(Requests().empty());
    Frame(Point{350, 150});
    EXPECT_THAT(Requests(), testing::ElementsAre("DoPickProcess 2"));
    // A press in the other area while the answer is awaited must not send a second pick.
    Frame(Point{150, 150});
    EXPECT_THAT(Requests(), testing::SizeIs(1));
    // Clearing the flag stands for the server's answer; the next frame then moves on to the
    // reveal.
    game.WAIT_FOR_SERVER_RESPONSE = false;
    Frame();
    EXPECT_EQ(Current(), "PickReveal");
    EXPECT_EQ(game.GameResults["Main"].acts[1].nextStageSpins, 10);
    EXPECT_EQ(game.MainUtility->pickChoice, 2);
}

// Amounts are in cents: 250 is "2.50", while 500 is a whole amount and becomes "5". 2,500,000
// cents are 25,000 and shorten to "25K".
TEST_F(QIM108Test, PickAmountsKeepTheirCentsAndDropOnlyAWholeAmountsDecimals) {
    const std::pair<Money, std::string> cases[] = {
        {500, "5"}, {250, "2.50"}, {150'000, "1,500"}, {2'500'000, "25K"}, {2'000'000'000, "20M"}};
    for (const auto& [amount, text] : cases) EXPECT_EQ(game.Ext<PickFormatting>().SHORTNUM_FORMAT_PICK(amount), text) << amount;
    // The family's texts read the game's one monetary switch.
    game.TOGGLE_MONETARY_FORMAT();
    // With the switch turned, the number is shown undivided: the 500 that read "5" above now reads
    // "500".
    EXPECT_EQ(game.Ext<PickFormatting>().SHORTNUM_FORMAT_PICK(Money(500)), "500");
    EXPECT_EQ(game.PUT_COMMAS(Money(1234567), ".", false), "1,234,567");
}

TEST_F(QIM108Test, CellValuesLandWithTheirSymbolsSlammedOrNot) {
    const List<int> stops{0, 5, 19, 7, 12};
    InFreeGame(stops);
    // The landing's event and callbacks come before the last shift: the first reel's last row still holds what lands just
    // below the window. The later reels, let go early by each landing, settle their rows below the window as they land.
    std::vector<std::string> landings;
    // The event's first parameter is the reel that lands. The callback notes the last row's value
    // and symbol at that very moment, since both have changed by the time Spin returns.
    game.Event->Register("ReelSpinnerBounceDown", Callback::Capturing([&](Game&, const EventArgs& event) {
                             const int reel = static_cast<int>(event.p1.Number());
                             landings.push_back(Cat(reel, " ", CreditValues(game).record.values[reel][4].ToText(), " ",
                                                    game.BonusUtility->VisibleSymbols[reel][4]));
                         }));
    Spin();
    ExpectLandedValues(stops);
    ASSERT_THAT(landings, testing::SizeIs(5));
    EXPECT_EQ(landings[0], Cat("1 ", Expected(1, stops[1] + 5).ToText(), " ", Modulo(stops[1] + 4, testHost.symbolCount)));
    for (int reel = 1; reel <= 5; ++reel) {
        EXPECT_EQ(CreditValues(game).record.Below[reel], Expected(reel, stops[reel] + 5)) << reel;
        EXPECT_THAT(game.BonusUtility->VisibleSymbols.Below[reel], testing::ElementsAre(Modulo(stops[reel] + 4, testHost.symbolCount)))
            << reel;
    }

    InFreeGame(stops);
    // The same stops again, now with a slam a third of a second into the spin; the landed window
    // must not depend on how the reels were stopped.
    Spin([&](int frame) {
        if (frame == 20) (*game.StandardSpinner->Slam)();
    });
    ExpectLandedValues(stops);
}

// A value drawn with a symbol offset stands that many symbol heights from its cell: the one above the window one height higher.
TEST_F(QIM108Test, TheValueAboveTheWindowStandsOneSymbolHigher) {
    InFreeGame({0, 0, 0, 0, 0});
    CreditValueSpinner& values = game.StandardSpinner->update().Ext<CreditValueSpinner>();
    const CellPoint& cell = game.Settings2->Cell(2, 1);
    for (const auto& [symbolOffset, y] : {std::pair{0.0, cell.y}, {-1.0, cell.y - game.Settings2->symbolHeight}}) {
        testHost.log.clear();
        values.DrawSegmentValue(Money(1250), 2, 1, 0, 0, symbolOffset);
        EXPECT_THAT(testHost.log.Starting("Bonus.DrawString"),
                    testing::ElementsAre(fmt::format("Bonus.DrawString HP2Feature \"12.50\" {} {}", cell.x, y)))
            << symbolOffset;
    }
}

// A slam gives every reel the value its record pulls above the window, a disabled reel's too, though the slam leaves that
// reel where it stood.
TEST_F(QIM108Test, ASlamPullsTheValueAboveOfEveryReelDisabledOnesToo) {
    InFreeGame({0, 5, 19, 7, 12});
    Spin([&](int frame) {
        // Disabled before the first Update, so the reel has not moved when the slam comes.
        if (frame == 0) game.SpinnerState[3]->isDisabled = true;
        if (frame != 20) return;
        EXPECT_EQ(CreditValues(game).record.Above[3], 0) << "the disabled reel has not moved";
        (*game.StandardSpinner->Slam)();
        const Money pulled = PullStripValue(game.StandardSpinner->update(), *game.SpinnerState[3]);
        // Without this check the next one would also pass if both sides were 0, the value the
        // record held before the slam.
        EXPECT_NE(pulled, 0);
        EXPECT_EQ(CreditValues(game).record.Above[3], pulled);
    });
}

// An anticipation longer than the reel's planned spin goes round its strips, and the reel still lands on the act's stop
// with the values that belong to it.
TEST_F(QIM108Test, AReelReplannedByAnAnticipationLandsOnItsStopsValues) {
    const List<int> stops{3, 8, 2, 14, 6};
    InFreeGame(stops);
    Spin([&](int frame) {
        if (frame != 0) return;
        AnticipationHandler& anticipation = *game.AnticipationHandler;
        anticipation.antiTrigger = List<bool>::Filled(5, false);
        anticipation.antiTrigger[1] = true;
        // Seven more than the count reel 2 has planned. Reel 2 is the one concerned because the
        // trigger is set on reel 1, whose landing starts the anticipation on its neighbour.
        anticipation.advance = game.SpinnerState[2]->currentAdvanceCount + 7;
    });
    ExpectLandedValues(stops);
    // The values alone would also be right after an ordinary spin; the printed line shows that the
    // anticipation took place.
    EXPECT_THAT(testHost.printed, testing::Contains(testing::HasSubstr("Aniticipation triggered on reel 1")));
}

TEST_F(QIM108Test, TheBonusStartDressesTheChosenMajorAndStartsAFreshTotal) {
    std::vector<std::string> events;
    game.Event->Register("OnStageStart:Bonus", Callback::Capturing([&](Game&, const EventArgs&) { events.push_back("start"); }));
    // A total left over from before, which the start has to bring back to 0.
    game.BonusUtility->totalBonusWin = 1234;
    InFreeGame({0, 0, 0, 0, 0});
    EXPECT_THAT(events, testing::IsEmpty()) << "the family's bonus start raises no start event";
    EXPECT_EQ(game.BonusUtility->totalBonusWin, 0);
    EXPECT_EQ(CreditValues(game).creditFont, "HP2Feature");
    for (const Banner& banner : game.BannerManager->Current())
        if (banner.tag.starts_with("BannerHP")) {
            EXPECT_EQ(banner.enabled, banner.tag == "BannerHP2") << banner.tag;
        }
    EXPECT_THAT(game.BonusUtility->VisibleSymbols.Above[3], testing::ElementsAre(10));
    // Cells follow other rules than the pick texts: 0 gives an empty text, and 500 keeps its
    // decimals as "5.00" where the pick shows "5".
    EXPECT_EQ(CreditValues(game).formatCredits(Money(0)), "");
    EXPECT_EQ(CreditValues(game).formatCredits(Money(500)), "5.00");
    EXPECT_EQ(CreditValues(game).formatCredits(Money(12'500)), "125");
    // The chosen major's symbol sounds its feature win in the free games.
    EXPECT_EQ(game.BonusUtility->parseAwards->GetWinSoundForSymbolType(2), Cat(game.Stage->GetSymbolName(2), "Feature"));
    EXPECT_EQ(game.BonusUtility->parseAwards->GetWinSoundForSymbolType(3), game.Stage->GetSymbolName(3));
}

// Reel 1 stops at 4, so its second row shows position 6, whose value 1006 cents reads "10.06".
TEST_F(QIM108Test, ARestingSymbolShowsItsCellsValueInTheChosenFont) {
    InFreeGame({4, 0, 0, 0, 0});
    testHost.log.clear();
    game.Symbol->Draw(1, 2, "M1", std::nullopt, 0.5, {}, {}, {}, {});
    EXPECT_THAT(testHost.log.Starting("Bonus.DrawString"),
                testing::ElementsAre(testing::StartsWith("Bonus.DrawString HP2Feature \"10.06\"")));
    // On the resting symbol's own layer; over an animating symbol, two above the animations.
    EXPECT_EQ(testHost.bonus.stringDrawn.at("10.06").layer, game.Layer("SymbolStatic"));
    game.Symbol->Animate(1, 2, "M1", false, std::nullopt, {}, {}, {}, {});
    EXPECT_EQ(testHost.bonus.stringDrawn.at("10.06").layer, game.Layer("SymbolAnimation") + 2);
}

// The chosen major (2, "M1") wears its feature sprite, movie and spinning art in the free games only.
TEST_F(QIM108Test, OnlyTheChosenMajorWearsItsFeatureArtAndOnlyInTheFreeGames) {
    testHost.bonus.movies = {"M1Feature", "M2"};
    InFreeGame({0, 0, 0, 0, 0});
    game.BonusUtility->VisibleSymbols[1][1] = 2;
    game.BonusUtility->VisibleSymbols[1][2] = 3;
    // The cells were changed by hand, so the attributes are built again from the grid before the
    // sprites are asked for.
    game.BonusUtility->BuildSymbolAttr();
    EXPECT_EQ(game.BonusUtility->DrawSymbols->GetSpriteForSegment(1, 1), "M1Feature");
    EXPECT_EQ(game.BonusUtility->DrawSymbols->GetSpriteForSegment(1, 2), "M2");
    EXPECT_EQ(game.BonusStates.animate->GetMovieForPosition(1, 1), "M1Feature");
    EXPECT_EQ(game.BonusStates.winCycle->GetMovieForPosition(1, 2), "M2");
    EXPECT_EQ(game.BonusStates.animate->GetMovieForPosition(1, 3), std::nullopt) << "the stage has no F6 movie";
    SymbolDrawInfo info{.name = "M1"};
    game.Reel->ModifySymbolInfo(2, info);
    EXPECT_EQ(info.name, "M1Feature");
    game.Stage = game.MainStage;
    // ModifySymbolInfo changes the name in place, so it is set back to "M1"; otherwise the feature
    // name from the first call would still be there.
    info.name = "M1";
    game.Reel->ModifySymbolInfo(2, info);
    EXPECT_EQ(info.name, "M1");
}

// A slammed reel never anticipates; a landing at the anticipation speed lets the held reels stop again.
TEST_F(QIM108Test, ALandingAnticipatesUnlessSlammedAndTheAnticipatedReelReleasesTheRest) {
    InFreeGame({0, 0, 0, 0, 0});
    (*game.StandardSpinner->Start)(nullptr);
    AnticipationHandler& anticipation = *game.AnticipationHandler;
    anticipation.antiTrigger = List<bool>::Filled(5, false);
    anticipation.antiTrigger[1] = true;
    anticipation.speed = 0.5;
    SpinRecord& first = *game.SpinnerState[1];
    first.slammed = true;
    // OnSpinDone is called directly to stand for a landing, so the slammed and the free landing of
    // the same reel can be compared without spinning.
    first.OnSpinDone();
    EXPECT_NE(game.SpinnerState[2]->speed, 0.5);
    first.slammed = false;
    first.OnSpinDone();
    EXPECT_EQ(game.SpinnerState[2]->speed, 0.5);
    EXPECT_TRUE(game.SpinnerState[3]->dontStop);
    // Reel 2 is the anticipated reel; its landing ends the hold on reels 3 and 4.
    game.SpinnerState[2]->OnSpinDone();
    EXPECT_FALSE(game.SpinnerState[3]->dontStop);
    EXPECT_FALSE(game.SpinnerState[4]->dontStop);
}

}  // namespace
}  // namespace rw::test
