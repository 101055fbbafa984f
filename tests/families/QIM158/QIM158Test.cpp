/*
 * Boots the QIM158 family's colour-bet game and checks it from the arithmetic of the bet to the
 * touch panel. The tests work at two levels: some boot the layers on a recording test host and
 * call the game's members directly, others play whole rounds on the development host and read its
 * trace, its states and its balance. The state they share is the stake of five colours, from which
 * come the base bet, the payline code sent to the host, the symbol names and the sounds. The
 * fixtures build a fresh game for each test, so a test may overwrite stakes, flags and rules
 * without undoing them. A test on a phone or tablet steps a few frames and clears the starting
 * pop-up before it drives the game, since that pop-up holds back the spin.
 */
#include "common/Game.h"
#include "common/Library/Helper.h"
#include "common/Library/Settings.h"
#include "common/Library/Stage.h"
#include "common/MainUtility/MainParseAwards.h"
#include "common/MetaGame.h"
#include "common/Platform/Mobile/Publisher/Publisher.h"
#include "common/RollupPlayer.h"
#include "common/StageUtility.h"
#include "common/UnderscoreMusic.h"
#include "families/QIM158/QIM158.h"
#include "tests/common/LayerTest.h"
#include "tests/families/QIM158/SlamAnimation.h"
#include "tests/features/TUMBLING/Play.h"

namespace rw::test {
namespace {

// Colours count from 1 and the array from 0, hence the shift by one. The order is Orange, Green,
// Blue, Purple, Red, so {1, 0, 3, 0, 0} puts 1 on Orange and 3 on Blue. The stakes are written
// straight into the bet, without the sounds or the pop-up that a player's tap brings.
void Stake(Game& game, std::array<int, 5> stakes) {
    for (int i = 1; i <= 5; ++i) ColorBetOf(game).Color(i).value = stakes[i - 1];
}

// The game is booted by a member initialiser, which runs after the base class is built, so the
// test host already exists when BootFamily fills it in. Tests that need another platform or
// publisher at load use a plain LayerGame instead and set the host up before calling Boot.
struct QIM158 : LayerGame {
    Game& game = BootFamily();

    Game& BootFamily() {
        // The names must stand before Boot. Symbols are numbered from 0 in this order, so symbol 7
        // is F7, symbol 14 is C5 and symbol 15 is the scatter B1. The tests below address symbols
        // by these numbers.
        testHost.symbolNames = {"WW", "M1", "M2", "M3", "M4", "F5", "F6", "F7", "F8", "F9", "C1", "C2", "C3", "C4", "C5", "B1"};
        return Boot({{"families/QIM158"}});
    }
};

// Google Test constructs this anew for each TEST_F, which boots the game again; a rule replaced or
// a stake set in one test does not reach the next.
struct QIM158Test : testing::Test, QIM158 {};

// The bet's arithmetic is the colour bet's and the new bet's members, which a game's layer may replace.
TEST_F(QIM158Test, TheBaseBetIsTheSumOfTheStakesAndTheCodeTheirBaseSixDigits) {
    // Both objects are references into the running game, so the stakes set below are seen by them
    // at once and the replaced rules further down take effect in the same game.
    ColorBet& bet = ColorBetOf(game);
    ColorNewBet& newBet = game.MainUtility->newBet->Ext<ColorNewBet>();
    EXPECT_EQ(newBet.totalPaylines(), 1) << "Orange alone at load";
    struct Case {
        std::array<int, 5> stakes;
        int base, code;
    };
    // The first colour is the lowest digit: {2, 0, 3, 0, 1} gives a base bet of 2 + 3 + 1 = 6 and
    // a code of 2 + 3 * 36 + 1 * 1296 = 1406. With every stake at 5 the code is 7775, one below 6
    // to the fifth power, so the code tells every combination of stakes from 0 to 5 apart.
    for (const Case& c : {Case{{0, 0, 0, 0, 0}, 0, 0}, Case{{5, 5, 5, 5, 5}, 25, 7775}, Case{{2, 0, 3, 0, 1}, 6, 1406},
                          Case{{0, 0, 0, 0, 1}, 1, 1296}, Case{{1, 0, 0, 0, 0}, 1, 1}, Case{{1, 1, 1, 1, 1}, 5, 1555}}) {
        Stake(game, c.stakes);
        // Comparing the two numbers as a pair reports both when either is wrong, which shows
        // whether the sum or the packing broke.
        EXPECT_EQ(std::pair(bet.calculateBet(), newBet.totalPaylines()), std::pair(c.base, c.code)) << c.code;
    }
    // Colour 0 means no colour. The scatter 15, the number 16 past the last name and the negative
    // -1 all give 0, so a caller must handle 0 before looking up a stake.
    for (const auto& [symbol, color] :
         {std::pair(0, 5), std::pair(2, 5), std::pair(7, 3), std::pair(14, 1), std::pair(15, 0), std::pair(16, 0), std::pair(-1, 0)})
        EXPECT_EQ(bet.GetColor(symbol), color) << symbol;

    // A replaced rule reaches what reads it: the symbol names and the base bet that the new bet writes.
    bet.GetColor = [](StageUtility&, int) { return 3; };
    // With Blue at 2 the real sum would be 2, so a host bet of 7 can come only from the replaced
    // rule. In the same way WW, normally Red with a stake of 0, is named WW2 once each symbol
    // counts as Blue.
    bet.calculateBet = [](StageUtility&) { return 7; };
    Stake(game, {0, 0, 2, 0, 0});
    EXPECT_EQ(game.MainStage->GetSymbolName(0), "WW2");
    WriteBaseBet(game);
    EXPECT_EQ(testHost.bet, Money(7));
}

// The stake is appended to the symbol's name as a digit: F7 belongs to Blue, so at stake 3 it is
// F73 and at stake 0 it is F70. The name is worked out from the current stake at each call, which
// the last check proves by changing the stake between two calls.
TEST_F(QIM158Test, SymbolsAreNamedWithTheStakeOfTheirColour) {
    Stake(game, {1, 0, 3, 0, 0});
    GameStage& main = *game.MainStage;
    EXPECT_EQ(main.GetSymbolName(7), "F73");
    EXPECT_EQ(main.GetSymbolName(14), "C51");
    EXPECT_EQ(main.GetSymbolName(0), "WW0");
    EXPECT_EQ(main.GetSymbolName(15), "B1") << "the scatter has no colour";
    ColorBetOf(game).Color(3).value = 0;
    EXPECT_EQ(main.GetSymbolName(7), "F70");
}

TEST_F(QIM158Test, ANewBetWritesTheWholeColourBetBeforeTakingIt) {
    Stake(game, {2, 0, 3, 0, 1});
    // The list holds positions among the host's bet options, not amounts. Offering just the first
    // position keeps the multiplier at 1 here, so the cost equals the base bet.
    ColorBetOf(game).acceptableBetMultipliers = {1};
    testHost.credits = 1000;
    // Booting has already written to the log, so it is cleared for the checks below to see what
    // this one bet sends.
    testHost.log.clear();
    (*game.MainUtility->newBet)();
    // The stakes 2 + 3 + 1 make a bet of 6, and 1000 - 6 leaves 994 credits. The payline code is
    // 1406 for the same stakes, so a mix-up of the sum and the code would show here.
    EXPECT_EQ(testHost.bet, Money(6));
    EXPECT_THAT(testHost.log.Starting("SetActivePaylines"), testing::ElementsAre("SetActivePaylines 1406"));
    EXPECT_THAT(testHost.log.Starting("DoGame"), testing::ElementsAre("DoGame Main"));
    EXPECT_EQ(game.MainUtility->credits, Money(994));
}

// Off the prototype the host counts each spin once: by the family's new bet, or on the social publisher's builds by the
// publisher's own, which this game does not load.
TEST_F(QIM158Test, ASpinIsCountedWithTheHostOnceOffThePrototype) {
    ColorBetOf(game).acceptableBetMultipliers = {1};
    testHost.credits = 1000;
    for (const auto& [platform, publisher, counted] : {std::tuple("PROTOTYPE", "VRX", 0), std::tuple("SMARTPHONE", "TALVO", 1),
                                                       std::tuple("TABLET", "TALVO", 1), std::tuple("SMARTPHONE", "VRX", 0)}) {
        // The platform and publisher are changed on a game that is already booted. This switches
        // the branch the new bet takes but loads no other layers, which is why the social
        // publisher's phone counts 0 in this test.
        game.PLATFORM = platform;
        game.PUBLISHER = publisher;
        testHost.log.clear();
        (*game.MainUtility->newBet)();
        EXPECT_THAT(testHost.log.Starting("DoGame"), testing::SizeIs(1)) << platform << " " << publisher;
        // The expected count is 0 on the prototype, 1 on the real-money publisher's phone and
        // tablet, and 0 where the count is left to the social publisher's own new bet. DoGame is
        // checked beside it so that a count of 0 cannot come from a spin that did not happen.
        EXPECT_THAT(testHost.log.Starting("IncrementSpin"), testing::SizeIs(counted)) << platform << " " << publisher;
    }
    // The game is still set to the last case of the loop, and with every stake at 0 the new bet
    // stops before it requests a game.
    Stake(game, {0, 0, 0, 0, 0});
    testHost.log.clear();
    (*game.MainUtility->newBet)();
    EXPECT_TRUE(testHost.log.Starting("IncrementSpin").empty()) << "a refused spin is not counted";
}

// On the social publisher's phones its own new bet spends the tournament spin and counts it; the family's does neither again.
TEST(QIM158Vrx, ATournamentSpinIsSpentAndCountedOnceWithThePublishersNewBet) {
    LayerGame test;
    // Platform, publisher and tournament are set before Boot, so that the publisher's own new bet
    // is loaded and stands together with the family's. Setting them afterwards, as the test above
    // does, would leave that layer out.
    test.testHost.platform = "SMARTPHONE";
    test.testHost.subDirectory = "MOBILE";
    test.testHost.publisher = "VRX";
    test.testHost.tournament = true;
    test.testHost.symbolNames = {"WW", "M1", "M2", "M3", "M4", "F5", "F6", "F7", "F8", "F9", "C1", "C2", "C3", "C4", "C5", "B1"};
    test.testHost.credits = 1000;
    Game& game = test.Boot({{"families/QIM158"}});
    // An assertion rather than an expectation: outside a tournament the spins would not be spent
    // and the checks below would say nothing about it.
    ASSERT_TRUE(TournamentEnabled(game));
    // One bet must take this from 5 to 4. A result of 3 would mean that both new bets had spent
    // the spin.
    game.MetaGame->Tournament.MaxSpins = 5;
    (*game.MainUtility->newBet)();
    EXPECT_THAT(test.testHost.log.Starting("IncrementSpin"), testing::SizeIs(1));
    EXPECT_THAT(test.testHost.log.Starting("DoGame"), testing::SizeIs(1));
    EXPECT_EQ(game.MetaGame->Tournament.MaxSpins, 4);
}

// The new bet returns the name of the state to go to, and with nothing staked that is idle again.
// The host gets neither a payline code nor a game request, so no spin is charged.
TEST_F(QIM158Test, ANewBetWithNothingStakedOpensThePopUpAndRequestsNothing) {
    Stake(game, {0, 0, 0, 0, 0});
    EXPECT_EQ((*game.MainUtility->newBet)(), "idle");
    EXPECT_TRUE(ColorBetOf(game).PopupEnabled);
    EXPECT_TRUE(testHost.log.Starting("DoGame").empty());
    EXPECT_TRUE(testHost.log.Starting("SetActivePaylines").empty());
}

// Red's symbol 0 weighs 500 a stake, Orange's symbol 14 one; the scatter weighs nothing.
TEST_F(QIM158Test, TheWinSoundIsTheColourWhoseVisibleSymbolsWeighMostAtTheirStakes) {
    // Each reel is filled with the scatter, which adds nothing to any colour, so that the two
    // symbols placed afterwards decide the result alone. Reels and rows count from 1 here.
    game.MainUtility->VisibleSymbols = {};
    for (int reel = 1; reel <= 5; ++reel) game.MainUtility->VisibleSymbols.push_back({15, 15, 15});
    game.MainUtility->VisibleSymbols[1][1] = 0;
    game.MainUtility->VisibleSymbols[3][2] = 14;
    ParseAwards& parse = *game.MainUtility->parseAwards;
    ParseAwards::Awards none;
    // With Red at 1 and Orange at 5 the weights are 500 and 5, so Red's sound plays. With Red at 0
    // it weighs nothing and Orange wins by 5. With every stake at 0 all weights are equal and the
    // result is colour 1, so a colour always comes back.
    for (const auto& [stakes, color] : {std::pair(std::array{5, 0, 0, 0, 1}, 5), std::pair(std::array{5, 0, 0, 0, 0}, 1),
                                        std::pair(std::array{0, 0, 0, 0, 0}, 1), std::pair(std::array{0, 0, 0, 0, 1}, 5)}) {
        Stake(game, stakes);
        EXPECT_EQ(parse.GetWinningSymbolSoundType(none), color) << stakes[0] << " " << stakes[4];
    }
    // Green's symbol 11 (5) at 2 against Blue's symbol 8 (10) at 1.
    game.MainUtility->VisibleSymbols[3][2] = 15;
    // Green's 5 times its stake of 2 is 10, and so is Blue's 10 times its stake of 1. The symbol
    // left from the loop was replaced by a scatter first, so nothing else adds to the totals.
    game.MainUtility->VisibleSymbols[1][1] = 11;
    game.MainUtility->VisibleSymbols[2][1] = 8;
    Stake(game, {0, 2, 1, 0, 0});
    EXPECT_EQ(parse.GetWinningSymbolSoundType(none), 2) << "equal totals: the lower colour";
    EXPECT_EQ(parse.GetWinSoundForSymbolType(4), "WinSoundColor4");
}

TEST_F(QIM158Test, ASwitchedOffColoursSymbolsSpinUnderTheirOverlay) {
    Stake(game, {0, 0, 2, 0, 0});
    StageUtility& main = *game.MainUtility;
    // Symbol 14 is Orange's C5. Orange is at 0, so its name is C50 and the overlay adds its suffix
    // to that name. Symbol 7 is Blue's at stake 2 and gets no overlay, which the empty optional
    // stands for.
    EXPECT_EQ(main.DrawReelSymbolOverLay(1, 1, 14), "C50Overlay");
    EXPECT_EQ(main.DrawReelSymbolOverLay(1, 1, 7), std::nullopt);
    EXPECT_EQ(main.DrawReelSymbolOverLay(1, 1, 15), std::nullopt) << "the scatter has no colour";
}

TEST(QIM158Settings, ThePanelsPlacesAreReadWithTheSettingsAndThePopUpsFromItsBackground) {
    LayerGame test;
    // The scene must be set before Boot, since the places are read from it while the settings
    // load. Keys left out, such as the Y of colour 3's touch area, fall back to defaults that the
    // checks below rely on.
    test.testHost.SetScene({{"POPUP.POPUP_BACKGROUND/X", "100"},
                            {"POPUP.POPUP_BACKGROUND/Y", "50"},
                            {"POPUP.COLOR3.TOUCH_AREA/X", "7"},
                            {"POPUP/COLOR_TOUCH_AREA_WIDTH", "30"},
                            {"KELPAD.COLOR6.UP_ARROW/Y", "9"},
                            {"SPIN/RADIUS", "40"},
                            {"BANNER_TEXT/SCALE", "0.8"}});
    Game& game = test.Boot({{"families/QIM158"}});
    Settings& settings = *game.Settings2;
    const ColorBetPlaces& places = settings.Ext<ColorBetPlaces>();
    EXPECT_EQ(std::tuple(settings.symbolImageWidth, settings.symbolImageHeight, settings.dividerHeight), std::tuple(240, 192, 0));
    EXPECT_EQ(places.spinButton.r, 40);
    EXPECT_EQ(std::pair(places.bannerFont.z, places.bannerFont.scale), std::pair(5, 0.8));
    // An assertion, because the list is indexed from 1 up to 6 right after it: five colours and
    // then the multiplier column. The pop-up's list has five entries, as the multiplier has no
    // place there.
    ASSERT_EQ(places.KelpadColors.size(), 6);
    EXPECT_EQ(places.KelpadColors[6].upArrow.y, 9);
    EXPECT_FALSE(places.KelpadColors[6].numStrip) << "the multiplier column has no number strip";
    ASSERT_EQ(places.PopupColors.size(), 5);
    // A pop-up entry's place is relative to the background: x is 100 + 7 = 107, and y is 50 plus a
    // missing value taken as 0. The width is shared by the colours and is not shifted.
    EXPECT_EQ(std::tuple(places.PopupColors[3].touchArea.x, places.PopupColors[3].touchArea.y, places.PopupColors[3].touchArea.width),
              std::tuple(107, 50, 30));
}

// The family's phone games, on the development host.
Play Phone(const std::string& wallet) {
    // The text given is placed under the wallet table of the configuration, so its keys are read
    // as wallet keys. An empty text keeps the pack's own wallet.
    return Play(PackConfig("family-QIM158", "[wallet]\n" + wallet), "SMARTPHONE/VRX");
}

TEST(QIM158Phone, TheOfferedMultipliersArePowersOfTenFromAHundredWithTheDefaultWithinAnEightiethOfTheCredits) {
    struct Case {
        std::string options;
        int credits;
        List<int> offered;
        int chosen;
    };
    const std::string all = "[1, 5, 10, 50, 100, 1000, 10000]";
    // The offered numbers are positions in the option list: 5, 6 and 7 stand for 100, 1000 and
    // 10000. An eightieth of 50000 is 625, which admits 100, and an eightieth of 80000 is exactly
    // 1000, which still counts. For 5000 it is 62.5, below every option, so the first is kept.
    // Without an option of at least a hundred, the single option 10 at position 3 is offered.
    for (const Case& c : {Case{all, 50000, {5, 6, 7}, 1}, Case{all, 80000, {5, 6, 7}, 2}, Case{all, 5000, {5, 6, 7}, 1},
                          Case{all, 100000000, {5, 6, 7}, 3}, Case{"[1, 5, 10, 50]", 100000, {3}, 1}}) {
        Play play = Phone(Cat("bet_options = ", c.options, "\ncredits = ", c.credits, "\n"));
        // The offer is read after one step of the session, so the checks cannot follow straight on
        // the construction.
        play.session.Step();
        const ColorBet& bet = ColorBetOf(play.game());
        EXPECT_EQ(bet.acceptableBetMultipliers, c.offered) << c.options << " " << c.credits;
        // The index counts from 1 within the offered list, not within the host's options: index 2
        // of {5, 6, 7} means the host's option 6. Confusing the two would choose a wrong
        // multiplier.
        EXPECT_EQ(bet.betMultiplierIndex, c.chosen) << c.options << " " << c.credits;
        // The chosen option is dereferenced, so this holds just where something is offered. The
        // stage's multiplier has to be the same amount that the panel's choice stands for.
        EXPECT_EQ(play.game().MainStage->GetBetOption(*bet.ChosenOption()), play.game().MainStage->GetBetMultiplier());
    }
}

// Real money offers the powers of ten from 1000, and the largest of them at first.
TEST(QIM158Phone, TheRealMoneyPublisherOffersMultipliersFromAThousandAndTheLargestFirst) {
    for (const std::string platform : {"SMARTPHONE/TALVO", "TABLET/TALVO"}) {
        Play play(PackConfig("family-QIM158", "[wallet]\nbet_options = [1, 10, 100, 1000, 10000]\n"), platform);
        play.session.Step();
        const ColorBet& bet = ColorBetOf(play.game());
        // Positions 4 and 5 stand for 1000 and 10000; the options 1, 10 and 100 are left out.
        // Index 2 is the last of the two, 10000, whatever the credits.
        EXPECT_EQ(bet.acceptableBetMultipliers, (List<int>{4, 5})) << platform;
        EXPECT_EQ(bet.betMultiplierIndex, 2) << platform;
        EXPECT_FALSE(bet.ShowStartingPopup) << platform;
    }
}

// A host without a power of ten to offer keeps its own multiplier, and the bet is still the stakes' from the start.
TEST(QIM158Phone, WithNoMultiplierToOfferTheHostsStandsAndTheStakesAreTheBaseBet) {
    // None of 2, 5 and 25 is a power of ten, so the offered list stays empty and no index into it
    // may be used. The bet then is the stake of 1 times the host's first option, 2.
    Play play = Phone("bet_levels = [3]\nbet_options = [2, 5, 25]\n");
    play.session.Step();
    Game& game = play.game();
    EXPECT_TRUE(ColorBetOf(game).acceptableBetMultipliers.empty());
    EXPECT_EQ(game.MainStage->GetBetMultiplier(), 2);
    EXPECT_EQ(game.MainStage->GetBet(), Money(2)) << "Orange's stake of 1 at the host's first option";
    ColorBetOf(game).ShowStartingPopup = false;
    game.Platform->Input->Enable(true);
    play.Round("small-win");
    EXPECT_THAT(play.States(), testing::Contains("Main:animate"));
    EXPECT_EQ(game.MainStage->GetBet(), Money(2));
}

// A spin that levels up comes back to idle, which hands over to the level-up pop-ups, and then to idle again.
TEST(QIM158Phone, IdleShowsTheLevelUpsOfTheSpinAsTheWinCycleWouldHave) {
    Play play = Phone("xp_per_level = 10000\n");
    play.session.Step();
    ColorBetOf(play.game()).ShowStartingPopup = false;
    play.Round("small-win");
    // The round ends before the level-up pop-ups have run, so the session is stepped on long
    // enough for them to show and hand back to idle.
    for (int frame = 0; frame < 600; ++frame) play.session.Step();
    const std::vector<std::string> states = play.States();
    const auto animate = std::find(states.begin(), states.end(), "Main:animate");
    // The iterator starts the range compared below. The states before it, from loading and
    // spinning, are left out because their number does not matter here.
    ASSERT_NE(animate, states.end());
    EXPECT_THAT(std::vector(animate, states.end()), testing::ElementsAre("Main:animate", "Main:idle", "Main:levelUp", "Main:idle"));
}

// A swipe along a colour's column steps it: sideways on phones, where the columns lie so, and downwards elsewhere.
TEST(QIM158Phone, ASwipeOverAColumnStepsItsStakeByTheDevicesDirection) {
    struct Case {
        std::string platform;
        double dx, dy;
        int stake;
    };
    // Blue starts at 2, so a step either way is visible. On the phone a swipe to the right lowers
    // it to 1 and one to the left raises it to 3, while 50 is too short to count. On the tablet a
    // sideways swipe does nothing, downwards lowers, upwards raises, and a diagonal one counts by
    // its downward part.
    for (const Case& c : {Case{"SMARTPHONE/VRX", 100, 0, 1}, Case{"SMARTPHONE/VRX", -100, 0, 3}, Case{"SMARTPHONE/VRX", 50, 0, 2},
                          Case{"TABLET/VRX", 100, 0, 2}, Case{"TABLET/VRX", 100, 100, 1}, Case{"TABLET/VRX", 0, -100, 3}}) {
        Play play(PackConfig("family-QIM158"), c.platform);
        for (int frame = 0; frame < 3; ++frame) play.session.Step();
        Game& game = play.game();
        ColorBetOf(game).ShowStartingPopup = false;
        Stake(game, {1, 0, 2, 0, 0});
        const Area& blue = PlacesOf(game).KelpadColors[3].swipeArea;
        // The swipe starts 10 inside the column's area. Where it ends may lie outside, so the
        // column is found by the starting point.
        const double x = blue.x + 10, y = blue.y + 10;
        play.session.host.SetSwipe({x, y, x + c.dx, y + c.dy, c.dx * 4, c.dy * 4});
        play.session.Step();
        EXPECT_EQ(ColorBetOf(game).Color(3).value, c.stake) << c.platform << " " << c.dx << " " << c.dy;
    }
}

TEST(QIM158Phone, TheMaximumAffordableBetTriesTheOfferedMultipliersAndSwitchesEveryColourOffWhenNoneFits) {
    Play play = Phone("bet_options = [1, 100, 1000, 10000]\ncredits = 5000\n");
    play.session.Step();
    Game& game = play.game();
    Stake(game, {2, 0, 0, 0, 1});
    // The stakes add up to 3 and the offered multipliers are 100, 1000 and 10000. At 1000 the bet
    // is 3000, within the 5000 credits; at 10000 it would be 30000. The second multiplier is
    // therefore chosen, and the stakes themselves are left as they were.
    EXPECT_TRUE(game.USE_MAX_BET());
    EXPECT_EQ(ColorBetOf(game).betMultiplierIndex, 2);
    EXPECT_EQ(game.MainStage->GetBet(), Money(3000));

    Play poor = Phone("bet_options = [1, 100, 1000, 10000]\ncredits = 50\n");
    poor.session.Step();
    // Orange alone at 1 costs 100 at the lowest offered multiplier, more than the 50 credits. The
    // call then returns false, sets the stakes to 0 and puts the index back to the first
    // multiplier, so the caller is left with a bet that cannot be spun.
    EXPECT_FALSE(poor.game().USE_MAX_BET());
    EXPECT_EQ(ColorBetOf(poor.game()).calculateBet(), 0);
    EXPECT_EQ(ColorBetOf(poor.game()).betMultiplierIndex, 1);
}

// A refused spin spends nothing of a tournament; a played one spends one spin and counts once.
TEST(QIM158Phone, ATournamentSpinIsSpentOnceAndNotByARefusedSpin) {
    Play play = Phone("tournament = { spins = 5 }\n");
    for (int frame = 0; frame < 60; ++frame) play.session.Step();
    Game& game = play.game();
    ASSERT_TRUE(game.MetaGame->Tournament.IsEnabled);
    EXPECT_EQ(ColorBetOf(game).calculateBet(), 5) << "every colour at 1 in a tournament";
    // The count is read from the running game and compared with itself later, so the test does not
    // depend on how the tournament's start sets it.
    const int spins = game.MetaGame->Tournament.MaxSpins;

    Stake(game, {0, 0, 0, 0, 0});
    EXPECT_EQ((*game.MainUtility->newBet)(), "idle");
    // The refusal must come before the tournament's spin is spent, or a player would lose a spin
    // without a game.
    EXPECT_EQ(game.MetaGame->Tournament.MaxSpins, spins);
    EXPECT_TRUE(ColorBetOf(game).PopupEnabled);

    Stake(game, {1, 1, 1, 1, 1});
    (*game.MainUtility->newBet)();
    EXPECT_EQ(game.MetaGame->Tournament.MaxSpins, spins - 1);
    // One unit on each colour gives the code 1 + 6 + 36 + 216 + 1296 = 1555. A single line means
    // that the code is sent once for the played spin.
    EXPECT_THAT(play.Lines({"active paylines 1555"}), testing::SizeIs(1));
}

TEST(QIM158Prototype, ASpinTellsTheHostThePackedColourCode) {
    Play play(PackConfig("family-QIM158"));
    play.Round("small-win");
    // The prototype starts with Orange alone at 1, the lowest digit, so the packed code is 1, the
    // same as the base bet.
    EXPECT_THAT(play.Lines({"active paylines 1"}), testing::SizeIs(1));
    EXPECT_THAT(play.States(), testing::Contains("Main:animate"));
}

TEST_F(QIM158Test, AWinCountsUpInOneSecondAndASlamEndsItAtOnce) {
    RollupPlayer& rollup = *game.RollupPlayer;
    testHost.now = 10;
    rollup.Start(Money(500), Money(5), std::nullopt);
    // A count-up that runs has index 1 and one that is over has index 0. Started at 10, it must
    // end at 11 whatever the size of the win.
    EXPECT_EQ(std::tuple(rollup.index, rollup.targetTime, rollup.targetValue), std::tuple(1, 11.0, Money(500)));
    testHost.now = 10.5;
    EXPECT_EQ(rollup.Update(), false);
    // Lambda is the part of the count-up already passed: at 10.5 it is half of the second from 10
    // to 11. Update returns true at the time the target is reached and false before it.
    EXPECT_DOUBLE_EQ(rollup.Lambda(), 0.5);
    testHost.now = 11;
    EXPECT_EQ(rollup.Update(), true);
    EXPECT_EQ(rollup.index, 0);
    rollup.Start(Money(500), Money(5), std::nullopt);
    rollup.Slam();
    // A slam moves the current time to the target time and clears the index, so the later Update
    // has nothing to finish and does not report an end a second time.
    EXPECT_EQ(std::tuple(rollup.index, rollup.currentTime), std::tuple(0, rollup.targetTime));
    EXPECT_EQ(rollup.Update(), false) << "nothing rolls up once slammed";
}

// Both roads credit the win once: straight back to idle, or by the layout's pre-show and the win cycle.
TEST(QIM158Prototype, AWinIsCreditedOnceWhetherOrNotThePreShowShowsIt) {
    struct Case {
        std::string config, gaffe;
        bool preShow;
    };
    // The scatter's award has no paylines to preview.
    for (const Case& c : {Case{"family-QIM158", "small-win", false}, Case{"family-QIM158-preshow", "small-win", true},
                          Case{"family-QIM158-preshow", "scatter-pay", false}}) {
        Play play(PackConfig(c.config));
        // The balance is read before the round, since the round charges the bet as well as paying
        // the win.
        const Money before = play.session.host.GetCredits();
        play.Round(c.gaffe);
        Game& game = play.game();
        const Money win = game.GameResults.at("Main").win;
        ASSERT_GT(win, 0) << c.config;
        // The game's own credits must match the host's balance, and the next line ties both to the
        // starting balance less the bet plus the win. A win credited on both roads would put the
        // game ahead of the host.
        EXPECT_EQ(game.MainUtility->credits, play.session.host.GetCredits()) << c.config;
        EXPECT_EQ(game.MainUtility->credits, before - game.MainStage->GetBet() + win) << c.config;
        EXPECT_EQ(game.MainUtility->winMeter, win) << c.config;
        const std::vector<std::string> states = play.States();
        EXPECT_THAT(states, testing::Contains("Main:animate")) << c.config;
        EXPECT_EQ(std::count(states.begin(), states.end(), "Main:preShow") == 1, c.preShow) << c.config;
        EXPECT_EQ(std::count(states.begin(), states.end(), "Main:winCycle") == 1, c.preShow) << c.config;
        // The development platform's win cycle waits for a press.
        EXPECT_EQ(states.back(), c.preShow ? "Main:winCycle" : "Main:idle") << c.config;
    }
    // The same on the touch platforms' win cycles, of either publisher, once the count-up is over.
    for (const std::string platform : {"SMARTPHONE/VRX", "TABLET/TALVO"}) {
        Play play(PackConfig("family-QIM158-preshow"), platform);
        play.session.Step();
        ColorBetOf(play.game()).ShowStartingPopup = false;
        play.game().Platform->Input->Enable(true);
        const Money before = play.session.host.GetCredits();
        play.Start("small-win");
        ASSERT_TRUE(play.Until("Main:winCycle")) << platform;
        // The frames let the count-up and anything that follows it run out, so that a second
        // credit arriving late would still be caught.
        for (int frame = 0; frame < 300; ++frame) play.session.Step();
        Game& game = play.game();
        const Money win = game.GameResults.at("Main").win;
        ASSERT_GT(win, 0) << platform;
        EXPECT_EQ(game.MainUtility->credits, play.session.host.GetCredits()) << platform;
        EXPECT_EQ(game.MainUtility->credits, before - game.MainStage->GetBet() + win) << platform;
    }
}

// An answer of two acts plays both: the first act's animation leads to the second's spin once its count-up is over, rather
// than back to idle with the second unplayed, and each act's win is credited once.
TEST(QIM158Prototype, AnAnswerOfTwoActsPlaysTheSecondOnceTheFirstHasCountedUp) {
    Play play(PackConfig("family-QIM158"));
    // The hook changes the host's answer before the game takes it. Acts count from 1, so copying
    // act 1 to the end makes a second act with the same awards, and the total win is raised by the
    // copy's win to keep the answer consistent with its acts.
    play.session.host.spoil = [](std::string_view, host::StageResult& result) {
        result.acts.push_back(result.acts[1]);
        result.win = result.win + result.acts[1].win;
    };
    const Money before = play.session.host.GetCredits();
    play.Round("small-win");
    Game& game = play.game();
    const std::vector<std::string> states = play.States();
    EXPECT_EQ(std::count(states.begin(), states.end(), "Main:spin"), 2);
    EXPECT_EQ(std::count(states.begin(), states.end(), "Main:animate"), 2);
    EXPECT_EQ(states.back(), "Main:idle");
    const Money win = game.GameResults.at("Main").win;
    // The game's result must hold the sum of both acts, twice the win of one. Together with the
    // credits below this shows that the second act's win is neither lost nor paid twice.
    EXPECT_EQ(win, game.GameResults.at("Main").acts[1].win * Money(2));
    EXPECT_EQ(game.MainUtility->credits, before - game.MainStage->GetBet() + win);
    EXPECT_EQ(game.MainUtility->credits, play.session.host.GetCredits());
    // The second spin waits for the first act's second of counting up.
    const int first = play.FrameOf("state Main:animate"), second = play.FrameOf("Next Act: ");
    // Starting the second act as soon as the first act's animation begins would give a difference
    // near 0. The bound is a minimum and leaves room for the frame on which the count-up ends.
    EXPECT_GE(second - first, 55);
}

TEST(QIM158Phone, ASlammedAnimationEndsTheCountUpAndTheWinSoundInTheSameFrame) {
    Play play = Phone("");
    ASSERT_TRUE(SlamAnimation(play));
    Game& game = play.game();
    // The frame of the slam is the mark for the sound's stop: both must be on the same frame, so a
    // sound that rings on even one frame longer fails the test.
    const int slam = play.FrameOf("Slammed rollup");
    EXPECT_EQ(game.RollupPlayer->index, 0);
    EXPECT_EQ(play.FrameOf("StopSound \"WinSoundColor1\""), slam);
    EXPECT_EQ(play.session.StateName(), "Main:idle");
    // One more frame is stepped because the phone's credit meter is checked after it has been
    // brought up to date, not in the frame of the slam itself.
    play.session.Step();
    EXPECT_EQ(game.Platform->UI->Ext<MobileUI>().Credits, play.session.host.GetCredits()) << "the meter shows the whole win";
}

// The animation gives the music's voice its full volume itself, counting up and when slammed alike: the music player's
// level, from which its fades start, stays where the player left it.
TEST(QIM158, TheAnimationRestoresTheMusicOnItsVoiceAndLeavesThePlayersLevel) {
    const std::string music = "[layout.SOUND]\nSTART_BASE_UNDERSCORE_ON_START = \"TRUE\"\n[assets.sounds]\nUnderscore = 30\n";
    for (const bool slam : {false, true}) {
        Play play(PackConfig("family-QIM158", music), slam ? "SMARTPHONE/VRX" : "PROTOTYPE/VRX");
        Game& game = play.game();
        // Sets the player's level to 0.4, a value the animation would overwrite if it restored the
        // music through the player. It runs while the animation is under way: directly on the
        // prototype, or from within SlamAnimation on the phone.
        const auto duck = [&] { game.UnderscoreMusic->CurrentVolume["Main"] = 0.4; };
        if (slam) {
            ASSERT_TRUE(SlamAnimation(play, duck));
        } else {
            ASSERT_TRUE(play.Enter("small-win", "Main:animate"));
            duck();
            ASSERT_TRUE(play.Until("Main:idle"));
        }
        const host::Voice voice = game.MainUtility->UnderscoreVoice;
        ASSERT_TRUE(voice) << slam;
        // The voice has to receive a volume of 1 by its id, while the level kept by the player is
        // still 0.4 on the next check. Raising both would make a later fade start from the wrong
        // level.
        EXPECT_FALSE(play.Lines({Cat("SetVoiceVolume ", voice.id, " 1")}).empty()) << slam;
        EXPECT_EQ(game.UnderscoreMusic->CurrentVolume["Main"], 0.4) << slam;
    }
}

// Reels 1 to 3 show Orange's C3 on top; reel 4 Purple's F5 on top, reel 5 Purple's M3; Red and Blue lie below them.
TEST(QIM158Prototype, AReelLandsWithTheSoundOfTheFirstStakedColourInItsWindow) {
    Play play(PackConfig("family-QIM158"));
    Stake(play.game(), {1, 0, 0, 1, 0});
    play.Round("small-win");
    // The searched text has no closing quote, so it matches by its beginning. The last search
    // leaves the colour's number off too and finds 5 sounds, one per reel, which rules out a reel
    // that plays both colours.
    EXPECT_THAT(play.Lines({"PlaySound \"SmartSoundColor1"}), testing::SizeIs(3));
    EXPECT_THAT(play.Lines({"PlaySound \"SmartSoundColor4"}), testing::SizeIs(2));
    EXPECT_THAT(play.Lines({"PlaySound \"SmartSoundColor"}), testing::SizeIs(5));

    Play orange(PackConfig("family-QIM158"));
    orange.Round("small-win");
    EXPECT_THAT(orange.Lines({"PlaySound \"SmartSoundColor"}), testing::SizeIs(3)) << "unstaked Purple lands silently";
}

TEST(QIM158Prototype, ASwitchedOffColoursWinPaysNothingAndItsSymbolsRestUnderTheirOverlay) {
    Play play(PackConfig("family-QIM158"));
    play.Round("off-colour");
    Game& game = play.game();
    EXPECT_EQ(game.GameResults.at("Main").win, 0);
    EXPECT_TRUE(game.GameResults.at("Main").acts[1].awards.empty());
    // M10 is the symbol M1 followed by a stake of 0, so the overlay's name is M10Overlay. The
    // award for that colour is dropped from the act, which is why the win is 0 and no animation
    // state follows.
    const std::vector<std::string> overlays = play.Lines({"sprite \"M10Overlay\""});
    ASSERT_THAT(overlays, testing::Not(testing::IsEmpty()));
    const int spinning = play.FrameOf("state Main:spin");
    // Each trace line starts with its frame number, which stoi reads up to the first character
    // that is no digit. The tenth frame after the spin state began is checked, a moment when the
    // reels are still moving.
    EXPECT_TRUE(std::any_of(overlays.begin(), overlays.end(), [&](const std::string& line) { return std::stoi(line) == spinning + 10; }))
        << "while the reels spin";
    EXPECT_THAT(play.States(), testing::Not(testing::Contains("Main:animate")));

    // At rest each overlay lies on layer 4 and is drawn before its symbol.
    play.session.Step();
    const std::vector<std::string> overlay = LastDrawOf(play, "sprite", "M10Overlay");
    ASSERT_GE(overlay.size(), 3u);
    EXPECT_EQ(overlay[2], "4");
    // The open quote lets the search find both M10 and M10Overlay, in the order they were drawn.
    // The last two lines are then the overlay followed by its symbol.
    const std::vector<std::string> drawn = play.Lines({"draw Main.sprite \"M10"});
    ASSERT_GE(drawn.size(), 2u);
    EXPECT_THAT(drawn[drawn.size() - 2], testing::HasSubstr("\"M10Overlay\""));
    EXPECT_THAT(drawn.back(), testing::HasSubstr("\"M10\""));

    Play orange(PackConfig("family-QIM158"));
    orange.Round("small-win");
    EXPECT_THAT(orange.Lines({"sprite \"C31\""}), testing::Not(testing::IsEmpty()));
    EXPECT_THAT(orange.Lines({"sprite \"C31Overlay\""}), testing::IsEmpty());
}

// A win pays its multiple times its colour's stake and the multiplier: Orange at 2 pays twice Orange at 1.
TEST(QIM158Prototype, AColoursWinGrowsWithItsStake) {
    Money wins[2];
    for (const int stake : {1, 2}) {
        Play play(PackConfig("family-QIM158"));
        Stake(play.game(), {stake, 1, 0, 0, 0});
        play.Round("small-win");
        // Stake 1 is kept at place 0 and stake 2 at place 1. Green has a stake of 1 in both games,
        // so exact doubling also shows that the win comes from Orange alone.
        wins[stake - 1] = play.game().GameResults.at("Main").win;
    }
    EXPECT_GT(wins[0], 0);
    // The first win must be above 0, checked just before, because twice 0 would equal 0 and prove
    // nothing.
    EXPECT_EQ(wins[1], wins[0] * Money(2));
}

// The game has no free spins: a host whose answer leads into the bonus anyway is told so when the game takes the answer, on
// either road out of a win, rather than left at idle with the bonus unplayed or in a win cycle whose transition leads nowhere.
TEST(QIM158Prototype, AnAnswerThatLeadsIntoTheBonusIsRefusedByName) {
    for (const std::string config : {"family-QIM158", "family-QIM158-preshow"})
        for (const std::string platform : {"PROTOTYPE/VRX", "SMARTPHONE/VRX", "TABLET/TALVO"}) {
            Play play(PackConfig(config), platform);
            play.session.Step();
            ColorBetOf(play.game()).ShowStartingPopup = false;
            play.game().Platform->Input->Enable(true);
            play.session.host.spoil = [](std::string_view, host::StageResult& result) {
                // The answer's first act is pointed at a stage that this game does not define. The
                // error must carry the act's number and the stage's name, so that the host's
                // answer can be found from the message.
                result.acts[1].nextStageKey = "Bonus";
                result.acts[1].nextStageSpins = 10;
            };
            EXPECT_THAT([&] { play.Round("small-win"); },
                        testing::ThrowsMessage<Error>(testing::HasSubstr("act 1 leads to the stage \"Bonus\", which the game has not")))
                << config << " " << platform;
            // The missing animation state shows that the answer was rejected when it arrived,
            // before any of its win was shown or counted up.
            EXPECT_THAT(play.States(), testing::Not(testing::Contains("Main:animate"))) << config << " " << platform;
        }
    // A later act of the answer is refused before the first is shown.
    Play later(PackConfig("family-QIM158"));
    later.session.host.spoil = [](std::string_view, host::StageResult& result) {
        // The act is copied before it is changed, so act 1 stays valid and the fault lies in act 2
        // alone.
        host::Act second = result.acts[1];
        second.nextStageKey = "Bonus";
        result.acts.push_back(std::move(second));
    };
    EXPECT_THAT([&] { later.Round("small-win"); }, testing::ThrowsMessage<Error>(testing::HasSubstr("act 2 leads to the stage \"Bonus\"")));
    // The result maker agrees: a configuration that gives the game free spins is refused at its first trigger.
    Play given(PackConfig("family-QIM158", "bonus = true\n[maths.scatter]\nspins = [0, 0, 10, 15, 20]\n[maths.Bonus]\nbet_units = 1\n"));
    // Here the fault is in the configuration rather than in the answer: a scatter award of three
    // or more gives free spins, and the result maker throws when one comes up, before the game
    // receives a result.
    EXPECT_THAT([&] { given.Round("scatter-pay"); }, testing::ThrowsMessage<Error>(testing::HasSubstr("no bonus for a spin to lead into")));
}

// The touch screen's panel, played on the phone with every input through the host.
struct QIM158Panel : testing::Test {
    // The order of these two members matters, since the reference below is taken from play and
    // needs it to be built first. The options 100, 1000 and 10000 are the ones offered, at
    // positions 2 to 4.
    Play play = Phone("bet_options = [1, 100, 1000, 10000]\n");
    Game& game = play.game();

    QIM158Panel() {
        play.session.Step();
        play.Until("Main:idle");
        // The flag is cleared directly instead of by a tap on the close, so each panel test starts
        // from an idle game without a pop-up in the way.
        ColorBetOf(game).ShowStartingPopup = false;
        game.Platform->Input->Enable(true);
    }

    // Press and release each get a frame of their own, because the panel looks at the mouse once a
    // frame. Without the step between them the press would be over before it was seen. The step
    // after the release lets the next tap count as a new press.
    void Tap(double x, double y) {
        play.session.host.MoveMouse({x, y});
        play.session.host.PressButton(MOUSE_LEFT);
        play.session.Step();
        play.session.host.ReleaseButton(MOUSE_LEFT);
        play.session.Step();
    }
    // Aims at the middle of the area, so a small error in an edge does not matter here; tests that
    // care for an edge pass the point themselves.
    void Tap(const Area& area) { Tap(area.x + area.width / 2, area.y + area.height / 2); }
    const ColorBetPlaces& Places() { return game.Settings2->Ext<ColorBetPlaces>(); }
    // The closing quote is part of the search, so a sound whose name merely begins the same way is
    // not counted.
    std::size_t Sounds(std::string_view sound) { return play.Lines({Cat("PlaySound \"", sound, "\"")}).size(); }
};

// The phone boots with the starting pop-up over the game; a player is offered its close, and then, with nothing staked, the
// pop-up's colours.
TEST(QIM158Phone, TheStartingPopUpHoldsTheSpinUntilItsCloseIsTapped) {
    Play play = Phone("");
    // The pop-up needs some frames before its close can be offered; PickTargets is empty or
    // different before then, and the next assertions depend on it.
    for (int frame = 0; frame < 10; ++frame) play.session.Step();
    Game& game = play.game();
    ASSERT_TRUE(ColorBetOf(game).ShowStartingPopup);
    const std::vector<Area> offered = game.PickTargets();
    ASSERT_THAT(offered, testing::SizeIs(1));
    play.Press();
    play.session.Step();
    // The press is swallowed by the pop-up: the host has received no spin, not even a refused one.
    EXPECT_TRUE(play.session.host.spins().empty());
    play.session.host.MoveMouse({offered[0].x + offered[0].width / 2, offered[0].y + offered[0].height / 2});
    play.session.host.PressButton(MOUSE_LEFT);
    play.session.Step();
    EXPECT_FALSE(ColorBetOf(game).ShowStartingPopup);
    // With Orange staked and the pop-up gone, nothing has to be picked before a spin. Once the
    // stakes are 0 a pick is needed again.
    EXPECT_TRUE(game.PickTargets().empty());
    Stake(game, {0, 0, 0, 0, 0});
    EXPECT_THAT(game.PickTargets(), testing::SizeIs(1)) << "the reels, which open the pop-up";
}

TEST_F(QIM158Panel, TheDecksArrowsStepAStakeWithinZeroToFiveAndTellTheHost) {
    struct Case {
        int stake;
        bool up;
        int after;
        std::string sound;
    };
    // Reaching an end has its own sound: 4 to 5 plays the maximum's and 1 to 0 the minimum's. At 5
    // an up arrow and at 0 a down arrow change nothing and have an empty sound, unlike the
    // pop-up's entries, which wrap round.
    for (const Case& c : {Case{0, true, 1, "SymbolBetUp"}, Case{4, true, 5, "SymbolBetMax"}, Case{5, true, 5, ""},
                          Case{2, false, 1, "SymbolBetDown"}, Case{1, false, 0, "SymbolBetMin"}, Case{0, false, 0, ""}}) {
        Stake(game, {1, c.stake, 0, 0, 0});
        // The pop-up opened by the case before would take the next tap, and the check that a
        // change opens it needs it shut first. The trace is cleared so that the sounds of each
        // case are counted alone.
        ColorBetOf(game).PopupEnabled = false;
        play.trace.clear();
        const ColorBetPlaces::DeckColumn& green = Places().KelpadColors[2];
        Tap(c.up ? green.upArrowArea : green.downArrowArea);
        EXPECT_EQ(ColorBetOf(game).Color(2).value, c.after) << c.stake << c.up;
        if (c.sound.empty()) continue;
        EXPECT_EQ(Sounds(c.sound), 1) << c.stake << c.up;
        // Orange stays at 1, so the base bet is 1 plus Green's new stake: from 4 to 5 it becomes
        // 6. Reading it from the stage shows that the host has been told.
        EXPECT_EQ(game.MainStage->GetBaseBet(), Money(1 + c.after)) << c.stake << c.up;
        EXPECT_TRUE(ColorBetOf(game).PopupEnabled) << "a stake change opens the pop-up";
        EXPECT_EQ(Sounds("MenuPopUp"), 1);
    }
}

// While progressives show on the social publisher, the deck's touch rectangles follow their layout's scale and offset.
TEST(QIM158Phone, WithProgressivesTheTouchRectanglesMoveAndScale) {
    const std::string scaling =
        "[layout.PROGRESSIVE_SCALING_OVERRIDE]\nXSCALE = \"0.5\"\nYSCALE = \"0.5\"\nXOFFSET = \"100\"\nYOFFSET = \"50\"\n";
    struct Case {
        std::string platform;
        bool mapped;
    };
    for (const Case& c : {Case{"SMARTPHONE/VRX", true}, Case{"SMARTPHONE/TALVO", false}}) {
        Play play(PackConfig("family-QIM158", scaling), c.platform);
        for (int frame = 0; frame < 3; ++frame) play.session.Step();
        Game& game = play.game();
        ColorBetOf(game).ShowStartingPopup = false;
        game.PROGRESSIVE_ENABLED = true;
        const Area& up = PlacesOf(game).KelpadColors[2].upArrowArea;
        // Position is scaled and then shifted, while the size is scaled alone: an x of 300 moves
        // to 300 * 0.5 + 100 = 250 and a width of 80 becomes 40.
        const Area moved{up.x * 0.5 + 100, up.y * 0.5 + 50, up.width * 0.5, up.height * 0.5};
        for (const bool movedTap : {false, true}) {
            const Area& at = movedTap ? moved : up;
            Stake(game, {1, 0, 0, 0, 0});
            play.session.host.MoveMouse({at.x + at.width / 2, at.y + at.height / 2});
            play.session.host.PressButton(MOUSE_LEFT);
            play.session.Step();
            play.session.host.ReleaseButton(MOUSE_LEFT);
            for (int frame = 0; frame < 3; ++frame) play.session.Step();
            // Where the layout applies, the moved place raises the stake and the original place
            // does nothing. For the real-money publisher it is the other way round, though
            // progressives are on for both.
            EXPECT_EQ(ColorBetOf(game).Color(2).value, movedTap == c.mapped ? 1 : 0) << c.platform << (movedTap ? " moved" : " in place");
        }
    }
}

// The phone's strips run sideways; a changed stake's strip rolls from the stake before over the layout's 0.3 seconds.
TEST_F(QIM158Panel, AChangedStakesStripRollsToItsNumber) {
    Stake(game, {1, 0, 0, 0, 0});
    const ColorBetPlaces::DeckColumn& green = Places().KelpadColors[2];
    const auto strip = [&] {
        const std::vector<std::string> lines =
            play.Lines({fmt::format("sprite \"numberStrip\" {} {} ", green.numStrip->x, green.numStrip->y)});
        // The source rectangle stands before the clip, the last word.
        const std::string& line = lines.back();
        // The line is read from its end: the last space stands before the clip and the space
        // before that one stands before the source rectangle, so the words between are cut out
        // without counting the fields ahead of them.
        const std::size_t end = line.rfind(' '), start = line.rfind(' ', end - 1) + 1;
        return line.substr(start, end - start);
    };
    play.session.host.MoveMouse({green.upArrowArea.x + 10, green.upArrowArea.y + 10});
    play.session.host.PressButton(MOUSE_LEFT);
    play.session.Step();
    play.session.host.ReleaseButton(MOUSE_LEFT);
    // The roll is timed from the press as the game recorded it, not from when the test pressed, so
    // a frame between the two does not shift the check.
    const double pressed = ColorBetOf(game).arrowPressTime;
    while (play.session.host.Time() < pressed + 0.15) play.session.Step();
    // Number 1 lies 100 along the strip, so half of the 0.3 seconds gives about 50. stod stops at
    // the comma after the x. The tolerance allows for the frame on which the loop ends.
    EXPECT_NEAR(std::stod(strip()), 50, 12) << "about halfway from 0 to 1, by the frame";
    while (play.session.host.Time() < pressed + 0.5) play.session.Step();
    EXPECT_EQ(strip(), "100,0,200,60");
    EXPECT_FALSE(ColorBetOf(game).fontStripMoving);
}

// The real-money publisher's pop-up closes by its button only.
TEST(QIM158Phone, OnRealMoneyOnlyTheCloseButtonClosesThePopUp) {
    Play play(PackConfig("family-QIM158"), "SMARTPHONE/TALVO");
    for (int frame = 0; frame < 3; ++frame) play.session.Step();
    Game& game = play.game();
    const auto tap = [&](const Area& area) {
        play.session.host.MoveMouse({area.x + area.width / 2, area.y + area.height / 2});
        play.session.host.PressButton(MOUSE_LEFT);
        play.session.Step();
        play.session.host.ReleaseButton(MOUSE_LEFT);
        play.session.Step();
    };
    const ColorBetPlaces& places = PlacesOf(game);
    tap(places.betMenuButton);
    ASSERT_TRUE(ColorBetOf(game).PopupEnabled);
    // This area belongs to the deck and lies outside the pop-up. The social publisher's pop-up
    // would close at such a touch.
    tap(places.KelpadColors[1].swipeArea);
    EXPECT_TRUE(ColorBetOf(game).PopupEnabled) << "a touch outside it";
    tap(places.popupClose);
    EXPECT_FALSE(ColorBetOf(game).PopupEnabled);
}

TEST_F(QIM158Panel, TheMultiplierColumnStopsAtEitherEndOfTheOfferedOptions) {
    ColorBet& bet = ColorBetOf(game);
    // The indexes below run from 1 to 3 within this list, so the stops at 3 and 1 depend on its
    // having three entries.
    ASSERT_EQ(bet.acceptableBetMultipliers, (List<int>{2, 3, 4}));
    bet.betMultiplierIndex = 1;
    const ColorBetPlaces::DeckColumn& multiplier = Places().KelpadColors[6];
    for (const int expected : {2, 3, 3}) {
        Tap(multiplier.upArrowArea);
        EXPECT_EQ(bet.betMultiplierIndex, expected);
        // The index leads through two lists: index 2 gives the host's position 3, and that option
        // is 1000.
        EXPECT_EQ(game.MainStage->GetBetMultiplier(), game.MainStage->GetBetOption(bet.acceptableBetMultipliers[expected]));
    }
    for (const int expected : {2, 1, 1}) {
        Tap(multiplier.downArrowArea);
        EXPECT_EQ(bet.betMultiplierIndex, expected);
    }
}

TEST_F(QIM158Panel, APopUpEntryStepsItsStakeRoundFromFiveToZero) {
    Tap(Places().reelArea);
    ASSERT_TRUE(ColorBetOf(game).PopupEnabled) << "a tap on the reels opens it";
    const Area& blue = Places().PopupColors[3].touchArea;
    // Blue starts at 0 and each tap adds 1; after 5 the sixth tap returns it to 0 with the
    // minimum's sound. A player can therefore reach each stake with this one area.
    for (const auto& [stake, sound] : {std::pair(1, "SymbolBetUp"), std::pair(2, "SymbolBetUp"), std::pair(3, "SymbolBetUp"),
                                       std::pair(4, "SymbolBetUp"), std::pair(5, "SymbolBetMax"), std::pair(0, "SymbolBetMin")}) {
        play.trace.clear();
        Tap(blue);
        EXPECT_EQ(ColorBetOf(game).Color(3).value, stake);
        EXPECT_EQ(Sounds(sound), 1) << stake;
    }
    // Guards the point used next: if the layout moved the pop-up over it, the tap would no longer
    // test a touch outside.
    EXPECT_FALSE(PointInRect({10, 10}, Places().popupArea));
    Tap(10, 10);
    EXPECT_FALSE(ColorBetOf(game).PopupEnabled) << "a tap outside it closes it";
}

TEST_F(QIM158Panel, ASpinPressWithNothingStakedOpensThePopUpAndSpinsNothing) {
    Stake(game, {0, 0, 0, 0, 0});
    play.trace.clear();
    play.session.Step();
    EXPECT_THAT(play.Lines({"sprite \"SpinDim\""}), testing::Not(testing::IsEmpty())) << "the button is dimmed";
    const Circle& spin = Places().spinButton;
    // The point lies exactly one radius below the centre, so the distance equals the radius and
    // the comparison has to include equality.
    Tap(spin.x, spin.y + spin.r);
    EXPECT_TRUE(ColorBetOf(game).PopupEnabled) << "the circle's edge counts";
    EXPECT_EQ(Sounds("MenuPopUp"), 1);
    for (int frame = 0; frame < 5; ++frame) play.session.Step();
    // Some frames pass first, so that a spin started late would have reached the host by now.
    EXPECT_TRUE(play.session.host.spins().empty());
    EXPECT_EQ(play.session.StateName(), "Main:idle");

    Stake(game, {0, 0, 1, 0, 0});
    Tap(spin.x, spin.y);
    for (int frame = 0; frame < 5; ++frame) play.session.Step();
    EXPECT_THAT(play.session.host.spins(), testing::SizeIs(1)) << "a stake spins";
}

// The platform's swipe over the reels asks for a spin without the spin button's test of the stake.
TEST_F(QIM158Panel, ASwipeOverTheReelsWithNothingStakedOpensThePopUpAndSpinsNothing) {
    Stake(game, {0, 0, 0, 0, 0});
    const Area& reels = game.Platform->Settings->reelArea;
    const double x = reels.x + reels.width / 2, y = reels.y + 10;
    // Runs 200 downwards from a point inside the reels. The new bet therefore has to make the test
    // of the stake itself, since this road does not pass the button.
    play.session.host.SetSwipe({x, y, x, y + 200, 0, 800});
    for (int frame = 0; frame < 5; ++frame) play.session.Step();
    EXPECT_TRUE(ColorBetOf(game).PopupEnabled);
    // The flag asked for this spin and must be cleared when the spin is refused. Left set, it
    // would still mark the next spin, started in another way, as a swipe.
    EXPECT_FALSE(game.Platform->SWIPE_TO_SPIN) << "the next spin starts as its own";
    EXPECT_TRUE(play.session.host.spins().empty());
    EXPECT_EQ(play.session.StateName(), "Main:idle");
}

// The host hears of autoplay by the platform's armed flag, whatever spins the autoplay has left.
TEST_F(QIM158Panel, ASpinTellsTheHostWhetherThePlatformsAutoplayIsArmed) {
    bool& armed = game.Platform->UI->Ext<PublisherUI>().Autoplay;
    // The two cases set the flag and the spins left against each other: armed with 0 left is told
    // as autoplay, not armed with 3 left is not. A reading of the spins left would fail both.
    for (const auto& [on, spinsLeft, told] : {std::tuple(true, 0, "spin on autoplay"), std::tuple(false, 3, "spin not on autoplay")}) {
        armed = on;
        game.Autoplay->SpinsRemaining = spinsLeft;
        play.trace.clear();
        (*game.MainUtility->newBet)();
        // The text for a spin off autoplay does not contain the other text, so the two searches
        // cannot count each other's line.
        EXPECT_THAT(play.Lines({"spin on autoplay"}), testing::SizeIs(on ? 1 : 0)) << told;
        EXPECT_THAT(play.Lines({told}), testing::SizeIs(1)) << told;
    }
}

TEST_F(QIM158Panel, TheMultiplierReadsInHundredsShortenedFromTenThousand) {
    ColorBetPanel& panel = game.Platform->UI->Ext<ColorBetPanel>();
    // The value is divided by 100 first: 100000 is 1,000 and keeps its digits, and 1000000 is
    // 10000 and becomes 10K. A part that is not whole gets two decimals, so 150000000 reads x1.50M
    // while 100000000 reads x1M.
    for (const auto& [value, text] : {std::pair(100, "x1"), std::pair(1000, "x10"), std::pair(100000, "x1,000"), std::pair(1000000, "x10K"),
                                      std::pair(100000000, "x1M"), std::pair(150000000, "x1.50M")})
        EXPECT_EQ(panel.CUSTOM_MULTIPLIER_FORMAT(Amount(value)), text) << value;
}

}  // namespace
}  // namespace rw::test
