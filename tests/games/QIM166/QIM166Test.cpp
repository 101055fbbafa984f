/*
 * Boots a pick game on a scripted test host and checks its settings, touches, layers, transitions,
 * sounds, symbols and mobile drawing. PickGame fills the host with scenes, tags and names, boots
 * the game on them, then adds an act and a layer; the tests call states, components and handlers
 * directly or run a single frame. Results are read from game state, the host's log and printed
 * lines, or hooks put over the game's own functions. InPick is the flag shared by many of the
 * checks: touches, transitions, roll-up sounds, ducking and the phone's pop-up all meet it. List
 * indices count from 1 throughout.
 */
#include <gmock/gmock.h>

#include "common/Game.h"
#include "common/Library/Banners.h"
#include "common/Library/Reel.h"
#include "common/Library/Settings.h"
#include "common/Library/Spinner.h"
#include "common/Library/Stage.h"
#include "common/MainStates/WinCycle.h"
#include "common/MainUtility/MainCommonRender.h"
#include "common/Platform.h"
#include "common/Platform/Mobile/Mobile.h"
#include "common/RollupPlayer.h"
#include "common/StageUtility.h"
#include "common/Transition/Components.h"
#include "common/TransitionState.h"
#include "common/UnderscoreMusic.h"
#include "families/QIM079/QIM079.h"
#include "games/QIM166/QIM166.h"
#include "host/Entry.h"
#include "tests/common/LayerTest.h"

namespace rw::test {
namespace {

using QIM079::PickProgression;
using testing::ElementsAre;

// Kept apart from the gtest fixture so that the render test at the end can build one game per
// platform inside its loops, while QIM166Test inherits it for the tests that need just the default
// platform.
struct PickGame : LayerGame {
    // Bound to the game BootOn returns. BootOn uses the base's testHost and Boot, which works in
    // an initializer because C++ constructs bases before members.
    Game& game;

    explicit PickGame(std::string platform = "PROTOTYPE") : game(BootOn(platform)) {}

    // The host's data is laid down before Boot, so that the game can take its settings from it;
    // the act and the layer are set afterwards because they belong to the booted game.
    Game& BootOn(const std::string& platform) {
        testHost.platform = platform;
        if (platform != "PROTOTYPE") testHost.subDirectory = "Mobile";
        // Each pick's sprite at x = 100 x pick, its area 20 to the left and 40 wider.
        for (int pick = 1; pick <= 4; ++pick) {
            // For pick 3 this gives a sprite at (300, 300) and an area from (280, 280), 80 x 90.
            // The two corners differ so that a test can tell which of them the game used.
            const std::string tag = Cat("TIER_1_PICK_", pick);
            testHost.SetScene({{tag + "/X", std::to_string(100 * pick)},
                               {tag + "/Y", "300"},
                               {tag + "/PICK_X", std::to_string(100 * pick - 20)},
                               {tag + "/PICK_Y", "280"},
                               {tag + "/WIDTH", "80"},
                               {tag + "/HEIGHT", "90"}});
        }
        // The values the tests expect back: the award text's offset (4, 6), and a row pitch of 144
        // + 6 = 150.
        testHost.SetScene({{"PICK_AWARD_FONT/X_OFFSET", "4"},
                           {"PICK_AWARD_FONT/Y_OFFSET", "6"},
                           {"SYMBOL/WIDTH", "224"},
                           {"SYMBOL/HEIGHT", "144"},
                           {"DIVIDER/HEIGHT", "6"}});
        Tree presentation = Tree::Table("PRESENTATION");
        // The fade-in starts at 1 s and lasts 0.5 s, so the outro's text is half visible at 1.25
        // s; the fade-out at 4 s lies beyond the times the outro test samples.
        for (const auto& [key, seconds] :
             {std::pair{"FADEIN", "1"}, {"FADEIN_DURATION", "0.5"}, {"FADEOUT", "4"}, {"FADEOUT_DURATION", "0.5"}})
            presentation.Set(Cat("TRANSITION.OUTRO_FONT_", key), Tree(seconds));
        testHost.tags["PRESENTATION"] = presentation;
        testHost.attributes[2] = "PickBonus";
        testHost.symbolNames[3] = "B2";
        testHost.slot.movies.insert("B1");
        Game& booted = Boot({{"families/QIM079"}, {"games/QIM166"}}, "16X10_4X5_SETTINGS");
        // One empty act, so that a test can fill acts[1].
        booted.GameResults["Main"].acts = {host::Act{}};
        // Differs from the 12 that the layer test gives SymbolAnimation, so a raised layer can't
        // be mistaken for the ordinary one.
        booted.LYT.Set("LAYERS.PickLayer", 40);
        return booted;
    }

    PickProgression& pick() { return QIM079::PickProgressionOf(game); }
};

struct QIM166Test : testing::Test, PickGame {};

TEST_F(QIM166Test, TheSettingsAddEachPicksAreaAndTheTextOffsetAndTheMainBannersAreTheGames) {
    Settings& settings = *game.Settings2;
    const rw::QIM166::PickAreaSettings& areas = settings.Ext<rw::QIM166::PickAreaSettings>();
    ASSERT_EQ(areas.PickAreas.size(), 4);
    EXPECT_EQ(areas.PickAreas[3].x, 280);
    EXPECT_EQ(areas.PickAreas[3].y, 280);
    EXPECT_EQ(settings.Ext<QIM079::TierPickSettings>().PickButtons[3].x, 300) << "the sprite keeps its point";
    EXPECT_EQ(areas.PickAwardStringOffset, (Point{4, 6}));
    EXPECT_EQ(settings.symbolImageHeight, 144);
    EXPECT_EQ(settings.symbolAnimationHeight, 144);
    EXPECT_FALSE(*settings.groupedPaylines);
    EXPECT_FALSE(settings.backgroundClipping);
    // The rows stand apart by the layout's divider, where the family's touch.
    EXPECT_EQ(settings.Cell(1, 2).y - settings.Cell(1, 1).y, 144 + 6);
    // Each row holds a pointer to an optional point, so that one loop covers them all. The first
    // row spells out the tuple and thereby fixes the type of the braced rows after it, with
    // whole-number coordinates that are converted to double for the comparison.
    for (const auto& [point, x, y] : {std::tuple{&settings.creditMeter, 380, 825},
                                      {&settings.winDisplay, 722, 837},
                                      {&settings.winMeter, 580, 825},
                                      {&settings.betDisplay, 962, 837},
                                      {&settings.betMeter, 872, 825},
                                      {&settings.informationMeter, 1130, 677},
                                      {&settings.totalSpins, 255, 27},
                                      {&settings.spinsPlayed, 190, 27},
                                      {&settings.leftGauge, -100, 21},
                                      {&settings.creditDisplay, 474, 837},
                                      {&settings.banner, 200, 18}}) {
        // Must come before the dereference below, since reading an empty optional is undefined;
        // the coordinates in the message tell which row failed.
        ASSERT_TRUE(point->has_value()) << x << " " << y;
        EXPECT_EQ(std::pair((*point)->x, (*point)->y), std::pair(double(x), double(y)));
    }
    std::vector<std::string> main;
    for (const Banner& banner : game.BannerManager->MainBanners) main.push_back(banner.tag);
    EXPECT_THAT(main, ElementsAre("Logo", "12SymbolsTrigger", "MoreStacked", "SuperStacks", "FGAwardedBanner"));
}

// At namespace scope so that the captureless ButtonPressed hook can read it. Null means no touch.
const Area* touched = nullptr;

// A touch in a pick's area, outside its sprite, reveals it; a touch on a revealed pick does nothing.
TEST_F(QIM166Test, TouchesCountInThePicksAreaAndNotOnARevealedPick) {
    game.GameResults["Main"].acts[1].optionsList = List<double>{2, 3, -1, 5, -2, 1, 1, 1, 1, -3, 2, 2, 3, -1, 0, 2};
    game.GameResults["Main"].acts[1].pickedList = List<int>{0};
    pick().StartPickBonus();
    EXPECT_TRUE(rw::QIM166::InPick(game));
    // Compares corners instead of pointers, so a copy of the area still matches. The sprite's own
    // corner, (300, 300) for pick 3, doesn't match the area's (280, 280), so a game that asked
    // about the sprite would see no touch.
    game.ButtonPressed = [](Game&, const Area* area) { return touched && area->x == touched->x && area->y == touched->y; };
    const Ref<State> loop = game.MainStates.Find("PickLoop");
    for (const bool revealed : {false, true}) {
        pick().Choices[3].Revealed = revealed;
        touched = &game.Settings2->Ext<rw::QIM166::PickAreaSettings>().PickAreas[3];
        // Current and last state are both the loop, so the frame sees no change of state. Setting
        // them on each pass also undoes the first pass, which ends in PickReveal.
        game.CurrentMainState = loop;
        game.SlotState->lastState = loop;
        host::Frame(game);
        EXPECT_EQ(game.CurrentMainState->Name, revealed ? "PickLoop" : "PickReveal") << revealed;
        if (!revealed) {
            EXPECT_EQ(QIM079::PickRevealOf(game).PickIndex, 3);
        }
    }
    // The pointer leads into this game's settings, which don't outlive the test.
    touched = nullptr;
}

TEST_F(QIM166Test, ARevealedPicksAmountStandsInTheMiddleOfItsArea) {
    testHost.slot.fonts = {"PickAwardFont"};
    pick().CurrentTier = 1;
    pick().Choices[2] = {.Amount = 3, .Type = PickProgression::Types::Credits, .Revealed = true};
    testHost.log.clear();
    // The text's point is the area's middle plus the offset: x = 180 + 80 / 2 + 4 = 224 and y =
    // 280 + 90 / 2 + 6 = 331.
    pick().DrawPick(2, false);
    // Area 2: x 180, y 280, 80 x 90; the offset (4, 6).
    EXPECT_THAT(testHost.log.Starting("Slot.DrawString PickAwardFont"), ElementsAre(testing::EndsWith(" 224 331")));
}

// The intro puts the symbol movies on the pick's layer and shows the board a second in; the outro clears the pick flag as
// it starts and gives the layer back as it ends.
TEST_F(QIM166Test, ThePickLayerHoldsFromTheIntrosStartToTheOutrosEnd) {
    game.LYT.Set("LAYERS.SymbolAnimation", 12);
    TransitionState& intro = game.TransitionStates.Find("PickTransition")->As<TransitionState>();
    EXPECT_EQ(intro.NextLink(), nullptr) << "one step";
    intro.OnStateStart(nullptr);
    EXPECT_EQ(game.Layer("SymbolAnimation"), 40);
    // The state is started by hand, so its clock is set by hand too. The updates then fall at 0.9
    // s and 1.1 s, on either side of the second at which the board appears.
    intro.StartTime = testHost.now;
    testHost.now += 0.9;
    intro.OnStateUpdate();
    EXPECT_FALSE(intro.SubState);
    testHost.now += 0.2;
    intro.OnStateUpdate();
    EXPECT_EQ(intro.SubState.get(), game.MainStates.Find("PickLoop").get());

    // Raised by hand because no pick was started here; without it the check that the outro clears
    // the flag would prove nothing. The layer checks below do build on the intro above, which
    // moved SymbolAnimation from 12 to 40.
    rw::QIM166::InPick(game) = true;
    TransitionState& outro = *game.TransitionStates.Find("PickOutro")->As<BranchState>().InnerState;
    outro.OnStateStart(nullptr);
    EXPECT_FALSE(rw::QIM166::InPick(game));
    EXPECT_EQ(game.Layer("SymbolAnimation"), 40);
    outro.OnStateEnd(nullptr);
    EXPECT_EQ(game.Layer("SymbolAnimation"), 12);
}

// Entered from outside the pick, the loop starts the bonus: the pick flag, the pick's underscore through the music player,
// and a fresh pick on its first tier of four.
TEST_F(QIM166Test, ThePickStartsWithItsFlagItsMusicAndTheFirstTier) {
    game.MainStates.Find("PickLoop")->OnStateStart(nullptr);
    EXPECT_TRUE(rw::QIM166::InPick(game));
    EXPECT_EQ(game.UnderscoreMusic->Name, "PBUnderscore");
    EXPECT_EQ(pick().CurrentTier, 1);
    EXPECT_THAT(pick().TierOptions, ElementsAre(1, 2, 3, 4));
    EXPECT_EQ(pick().Multiplier, 1);
}

// The intro's and the outro's sounds are enduring: done at once, and nothing stops them when their transition ends.
TEST_F(QIM166Test, TheIntrosAndTheOutrosSoundsPlayOnAfterThem) {
    TransitionState& intro = game.TransitionStates.Find("PickTransition")->As<TransitionState>();
    BranchState& outro = game.TransitionStates.Find("PickOutro")->As<BranchState>();
    // Index 2 is the second component, in the intro as in both of the outro's branches. The states
    // own the components; the vector only borrows them, to run the same checks over all three.
    std::vector<Component*> sounds{&*intro.Components[2]};
    for (const int branch : {1, 2}) sounds.push_back(&*outro.Presentations.at(branch)->items[2]);
    for (Component* sound : sounds) {
        EXPECT_FALSE(sound->Destroy);
        // Done at time 0, so the sound doesn't hold its transition open.
        EXPECT_TRUE(sound->IsPresentationDone(0));
    }
}

// After a multiplier of 5 on a total of 1000 cents the outro shows 200 cents before it, "X5" and the total, fading in from
// the layout's 1 s over 0.5 s.
TEST_F(QIM166Test, TheMultipliedOutroShowsTheWinBeforeTheMultiplierAndFadesAsTheLayoutSays) {
    // The hook doesn't call the previous DrawString; it prints font, text and alpha instead. A
    // text without a tint counts as fully opaque, 1.00.
    game.Slot->DrawString.Wrap([](Previous<&Surface::DrawString>, Surface& self, std::string_view font, std::string_view text, double,
                                  double, int, Align, const Tint& color, std::optional<double>, std::optional<double>,
                                  const StringOptions&) { self.game.Print("{} {} {:.2f}", font, text, color ? color->alpha : 1.0); });
    for (const char* font : {"PBWinPreMultFont", "PBMultiplierFont", "PBTotalWinFont"}) testHost.slot.fonts.insert(font);
    // 1000 / 5 = 200 cents, hence "2.00" before the multiplier and "10.00" as the total.
    pick().Multiplier = 5;
    pick().TotalWin = Money(1000);
    BranchState& outro = game.TransitionStates.Find("PickOutro")->As<BranchState>();
    ASSERT_EQ(outro.choose(game), 2);
    // Alpha is (t - 1) / 0.5 held between 0 and 1: 0 at 0.9 s, 0.5 at 1.25 s, 1 at 2 s. The texts
    // are expected even at alpha 0, as they are drawn but invisible.
    for (const auto& [t, alpha] : {std::pair{0.9, "0.00"}, {1.25, "0.50"}, {2.0, "1.00"}}) {
        testHost.printed.clear();
        for (const Ref<Component>& component : outro.Presentations.at(2)->items) component->Present(t, 1);
        EXPECT_THAT(testHost.printed, ElementsAre(Cat("PBWinPreMultFont 2.00 ", alpha), Cat("PBMultiplierFont X5 ", alpha),
                                                  Cat("PBTotalWinFont 10.00 ", alpha)))
            << t;
    }
}

TEST_F(QIM166Test, InThePickRollUpsSoundThePicksOwnAndACelebrationItsCelebration) {
    RollupPlayer& player = *game.RollupPlayer;
    // Index 10 appears both in and out of the pick, so the flag alone accounts for the different
    // sounds; outside it the index becomes part of the sound's name.
    for (const auto& [inPick, index, sound, term] : {std::tuple{true, 3, "PBRollup", "PBRollupTerm"},
                                                     {true, 10, "PBCelebrationRollup", "PBCelebrationRollupTerm"},
                                                     {false, 10, "Rollup10", "RollupTerm10"}}) {
        rw::QIM166::InPick(game) = inPick;
        player.index = index;
        const RollupSounds sounds = player.GetRollupSounds(500, 100);
        EXPECT_EQ(sounds.rollup, sound) << inPick << index;
        EXPECT_EQ(sounds.term, term) << inPick << index;
    }
}

// Filled by the captureless SetRollupMusicVolume hook, in call order, and emptied before each
// case.
std::vector<double> duckings;

// In the pick a plain roll-up ducks the underscore to the free games' level; outside it, to the base game's; a celebration
// silences it either way.
TEST_F(QIM166Test, InThePickAPlainRollUpDucksTheUnderscoreAsTheFreeGamesDo) {
    RollupPlayer& player = *game.RollupPlayer;
    // Two different levels, neither of them 0, so that the recorded volume shows which rule was
    // applied.
    game.LYT.Set("SOUND.UNDERSCORE_DUCKING_BASE_ROLLUP", 0.5);
    game.LYT.Set("SOUND.UNDERSCORE_DUCKING_BONUS_ROLLUP", 0.25);
    // Reports the music as playing, so that there is something to duck, and the next hook records
    // each volume instead of setting it.
    player.RollupMusicPlaying = [](RollupPlayer&, std::string_view) { return true; };
    player.SetRollupMusicVolume = [](RollupPlayer&, double volume) { duckings.push_back(volume); };
    for (const auto& [inPick, celebration, level] :
         {std::tuple{true, false, 0.25}, {false, false, 0.5}, {true, true, 0.0}, {false, true, 0.0}}) {
        rw::QIM166::InPick(game) = inPick;
        player.celebration = celebration;
        duckings.clear();
        player.HandleSoundsOnStart();
        // One ducking, straight to the level: the base game's is never set first in the pick.
        EXPECT_THAT(duckings, testing::ElementsAre(level)) << inPick << celebration;
    }
}

// The pick symbol (2), after the bonus symbol (1) in the table, is looked for only when the bonus symbol marks no reel, and
// the record counts the bonus symbol again afterwards.
TEST_F(QIM166Test, ThePickSymbolsPassRunsOnlyWhenTheBonusSymbolsMarksNoReel) {
    testHost.SetScene({{"SPINNER.ANTICIPATION.SYMBOL/TYPE", "SYMBOL"}});
    for (const bool bonus : {true, false}) {
        // The Ref keeps the handler alive while record refers to it.
        const Ref<AnticipationHandler> held = game.Make<AnticipationHandler>();
        AnticipationHandler& record = *held;
        record.symbol = 1;
        record.threshold = 2;
        record.symbolByReel = List<std::string>::Filled(5, "1");
        // Five reels of four cells, filled with a symbol that is neither the bonus (1) nor the
        // pick (2), so only the cells set below can count.
        record.ReelPicture = Grid<int>::Filled(5, List<int>::Filled(4, 5));
        if (bonus) record.ReelPicture[1][1] = record.ReelPicture[2][1] = 1;
        // Present in both passes, so with the bonus symbols on reels 1 and 2 the silence on reel 3
        // comes from the skipped pass and not from missing symbols. Without them the second pick
        // symbol, on reel 4, reaches the threshold of 2 and leaves reel 5 to anticipate.
        record.ReelPicture[3][1] = record.ReelPicture[4][1] = 2;
        game.IntelliSymbols->ProcessBySymbol(record);
        EXPECT_EQ(record.smartSound.ValueOr(1, false), bonus) << bonus;
        EXPECT_EQ(record.smartSound.ValueOr(3, false), !bonus) << "the pick symbol's pass " << bonus;
        if (!bonus) {
            EXPECT_TRUE(record.antiTrigger.ValueOr(4, false)) << "the last reel anticipates";
        }
        EXPECT_EQ(record.Symbol(), 1);
    }
    EXPECT_TRUE(game.Reel->DrawSmartAnimation->CustomCheck(2));
    EXPECT_FALSE(game.Reel->DrawSmartAnimation->CustomCheck(1));
}

TEST_F(QIM166Test, TheB2SymbolWinsWithItsMovieWithoutText) {
    // The plain B2 movie is on offer too, so B2NoText is a choice and not a fallback.
    testHost.main.movies = {"B2", "B2NoText", "M1"};
    StageUtility& main = *game.MainUtility;
    static_cast<Grid<int>&>(main.VisibleSymbols) = Grid<int>::Filled(5, List<int>::Filled(4, 2));
    // Symbol 3 is named B2 in the boot data; the cells around it stay at 2, whose movie M1 shows
    // that other symbols keep their ordinary one.
    main.VisibleSymbols[1][1] = 3;
    WinCycle& winCycle = *game.MainStates.winCycle;
    EXPECT_EQ(winCycle.GetMovieForPosition(1, 1), "B2NoText");
    EXPECT_EQ(winCycle.GetMovieForPosition(2, 1), "M1");
}

// The panel's logo is QEP's or DURNA's alone; on a phone the pick's roll-up pop-up takes the pick's tags.
TEST(QIM166Render, TheLogoIsQEPsOrDurnasAloneAndAPhonePlacesThePicksPopUpByItsTags) {
    for (const auto& [publisher, logo] : {std::pair{"QEP", 1u}, {"DURNA", 1u}, {"NWQ", 0u}}) {
        PickGame test("TABLET");
        test.game.PUBLISHER = publisher;
        // Drops what booting logged, so the count covers this one draw.
        test.testHost.log.clear();
        test.game.Platform->UI->Ext<MobileUI>().DrawPartnerLogo(10);
        EXPECT_EQ(test.testHost.log.Starting("Slot.DrawSprite common_").size(), logo) << publisher;
    }
    // The first row meets both conditions, phone and pick; each of the others lacks one of them
    // and must keep the ordinary tag.
    for (const auto& [platform, inPick, tagged] :
         {std::tuple{"SMARTPHONE", true, true}, {"SMARTPHONE", false, false}, {"TABLET", true, false}}) {
        PickGame test(platform);
        Game& game = test.game;
        test.testHost.slot.sprites = {"common_RollupPopupBox"};
        test.testHost.slot.fonts = {"common_RollupPop"};
        rw::QIM166::InPick(game) = inPick;
        game.Platform->UI->Ext<MobileUI>().DrawRollupPopup();
        // The at() throws if the box wasn't drawn, so the pop-up must appear in all three cases
        // and only its tag may differ.
        EXPECT_EQ(test.testHost.slot.spriteDrawn.at("common_RollupPopupBox").widgetTag == "ROLLUP_POPUP_BOX_PICK", tagged)
            << platform << inPick;
    }
}

}  // namespace
}  // namespace rw::test
