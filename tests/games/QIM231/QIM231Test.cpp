// The game QIM231 on the development host: the locked block, the respin road and its money, the reel area's two sizes, the
// respin's sounds and banners, and the award list's limit.
#include <gmock/gmock.h>

#include <sstream>

#include "common/Game.h"
#include "common/Library/Banners.h"
#include "common/Library/IndependentSpinner.h"
#include "common/Library/Reel.h"
#include "common/Library/Settings.h"
#include "common/Library/ShadowState.h"
#include "common/Library/Spinner.h"
#include "common/Library/Stage.h"
#include "common/Library/Symbol.h"
#include "common/Library/VisibleSymbolAttr.h"
#include "common/MainStates/Spin.h"
#include "common/MainStates/WinCycle.h"
#include "common/MainUtility/MainDrawSymbols.h"
#include "common/Platform.h"
#include "common/StageUtility.h"
#include "common/UnderscoreMusic.h"
#include "devhost/Run.h"
#include "features/STACKS/Stacks.h"
#include "games/QIM231/QIM231.h"
#include "tests/features/TUMBLING/Play.h"

namespace rw::test {
namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::SizeIs;

constexpr int M1 = 2, F5 = 6;

struct QIM231 : Play {
    explicit QIM231(std::string_view platform = "PROTOTYPE/VRX") : Play(PackConfig("game-QIM231"), platform) {}

    RespinIntroState& intro() { return game().MainStates.Find("RespinIntro")->As<RespinIntroState>(); }
    // Plays the gaffe's round until the state is current and has had its first frame.
    bool Reach(std::string_view gaffe, std::string_view state) { return Enter(gaffe, state); }
    // Plays on, pressing spin whenever a state waits long for the player, until the state is current; false when it never comes.
    bool PressingUntil(std::string_view state) {
        for (int frame = 0; frame < 60000; ++frame) {
            if (session.StateName() == state) return true;
            session.host.ReleaseKey(dev::KeySpace);
            if (session.host.Time() - session.StateSince() > 3) session.host.PressKey(dev::KeySpace);
            session.Step();
        }
        return false;
    }
    std::vector<std::string> After(std::string_view state) const {
        std::vector<std::string> states = States();
        const auto from = std::find(states.begin(), states.end(), state);
        return {from, states.end()};
    }
};

// Reels, from 1, that show M1 in every cell; the rest show F5 but the middle reel's top cell, which is M1.
void Cover(Game& game, std::initializer_list<int> reels) {
    Grid<SymbolCell>& cells = game.Utility().SymbolAttr();
    for (int reel = 1; reel <= cells.size(); ++reel)
        for (SymbolCell& cell : cells[reel]) cell.index = F5;
    for (const int reel : reels)
        for (SymbolCell& cell : cells[reel]) cell.index = M1;
    cells[3][1].index = M1;
}

TEST(QIM231Test, TheBlockIsTheFirstRunOfTwoCoveredReelsElseTheLastCoveredReel) {
    QIM231 play;
    struct Case {
        std::initializer_list<int> covered;
        std::optional<int> start;
        int width;
    };
    for (const Case& c :
         {Case{{3}, 3, 1}, Case{{2, 3, 4}, 2, 3}, Case{{1, 3}, 3, 1}, Case{{1, 2, 4, 5}, 1, 2}, Case{{}, std::nullopt, 0}}) {
        Cover(play.game(), c.covered);
        play.intro().Reset();
        play.intro().StackCheck();
        const LockedBlock& block = BlockOf(play.game());
        EXPECT_EQ(block.startReel, c.start) << testing::PrintToString(std::vector<int>(c.covered));
        EXPECT_EQ(block.LockReelWidth, c.width);
        EXPECT_EQ(block.StackMajor, M1);
    }
}

// In a respin a cell of the stack symbol or a wild keeps it whatever its reel stopped on; every other cell, and every cell of
// a first act, takes the symbol that stopped.
TEST(QIM231Test, ARespinsLockedCellsKeepTheirSymbolsWhateverTheirReelsStopOn) {
    QIM231 play;
    Game& game = play.game();
    constexpr int WW = 0;
    StageUtility& utility = game.Utility();
    Cover(game, {3});
    play.intro().Reset();
    play.intro().StackCheck();
    struct Case {
        int act, reel, segment, before, stopped, kept;
    };
    for (const Case& c : {Case{2, 1, 1, M1, F5, M1}, Case{2, 2, 2, WW, F5, WW}, Case{2, 4, 1, F5, M1, M1}, Case{1, 1, 1, M1, F5, F5}}) {
        utility.CurrentAct = c.act;
        utility.SymbolAttr()[c.reel][c.segment].index = c.before;
        utility.VisibleSymbols[c.reel][c.segment] = c.stopped;
        game.VisibleSymbolAttr->UpdateSymbol(c.reel, c.segment);
        EXPECT_EQ(utility.SymbolAttr()[c.reel][c.segment].index, c.kept) << c.act << c.reel << c.segment;
        EXPECT_EQ(utility.VisibleSymbols[c.reel][c.segment], c.kept) << c.act << c.reel << c.segment;
    }
    utility.CurrentAct = 1;
}

// The layout's cell is 224 x 224 at a symbol scale of 0.9: 201 x 201, the reduced area centred on the layout's.
TEST(QIM231Test, TheFirstActPlaysInTheReducedAreaCentredOnTheLayoutsAndTheRecordHasNoBackgroundScale) {
    QIM231 play;
    Settings& settings = ActiveSettings(play.game());
    EXPECT_EQ(settings.symbolWidth, 201);
    EXPECT_EQ(settings.reelStripStart.x, 160 + (224 - 201) * 5 / 2.0);
    EXPECT_EQ(settings.reelStripStart.y, 85 + (224 - 201) * 3 / 2.0);
    EXPECT_FALSE(settings.scale);
    EXPECT_THAT(play.session.host.ConsoleLines(), testing::Not(testing::Contains(testing::StartsWith("Package path: "))));
    EXPECT_EQ(settings.Ext<SpinOverlaySize>().spinOverlayHeight, std::floor(448 * 0.9));
    // Without a background scale the win cycle cuts a cell's piece of the background at scale 1, from its offset.
    ASSERT_TRUE(settings.backgroundOffsets);
    const Point& bg = settings.backgroundOffsets->at("Main");
    const BackgroundPiece piece = CellBackgroundPiece(play.game(), 2, 1);
    EXPECT_EQ(piece.scale, (host::Point{1, 1}));
    EXPECT_DOUBLE_EQ(piece.source.left, settings.Cell(2, 1).x - bg.x);
    EXPECT_DOUBLE_EQ(piece.source.bottom - piece.source.top, settings.symbolHeight);

    // At the layout's own sizes the strip starts at the layout's corner.
    Settings& record = *play.game().Settings_Definition;
    ScaleCellToScene(record, 1);
    record.CalculateSettings(SegmentCounts(play.game(), "Main"), "Main");
    EXPECT_EQ(record.reelStripStart.x, 160);
    EXPECT_EQ(record.reelStripStart.y, 85);
    EXPECT_EQ(record.Cell(2, 1).x, 160 + 224);
    // Wider dividers in the layout than in the record move the strip by half the difference of the reels' four gaps.
    Play wide(PackConfig("game-QIM231", "[layout.DIVIDER]\nWIDTH = \"10\"\n"));
    EXPECT_EQ(ActiveSettings(wide.game()).dividerWidth, 9);
    EXPECT_EQ(ActiveSettings(wide.game()).reelStripStart.x, 160 + ((224 - 201) * 5 + (10 - 9) * 4) / 2.0);
    // The game's own points and switches.
    EXPECT_EQ(settings.groupedPaylines, true);
    EXPECT_TRUE(settings.animationsLoop);
    ASSERT_TRUE(settings.banner);
    EXPECT_EQ(std::tuple(settings.banner->x, settings.banner->y, settings.banner->z), std::tuple(0.0, 0.0, std::optional<int>(5)));
    EXPECT_FALSE(settings.doubleUpButton || settings.gameOptionsButton || settings.denomButton || settings.autoPlayButton);
    EXPECT_EQ(std::pair(settings.Keys.Number("totalWinFont.x"), settings.Keys.Number("totalWinFont.y")), std::pair(725.0, 315.0));
    EXPECT_TRUE(settings.symbolOffsets.empty());
    EXPECT_EQ(std::pair(settings.transitionOffset.x, settings.transitionOffset.y), std::pair(0.0, 0.0));
    // The calculation has no background step: a source size of 0, which that step refuses, is never read.
    record.backgroundDimensions["Main"].SrcImageWidth = 0;
    EXPECT_NO_THROW(record.CalculateSettings(SegmentCounts(play.game(), "Main"), "Main"));
    EXPECT_FALSE(record.scale);
}

// The resting symbols of both stages are drawn by a functor of the game's own, derived from the framework's, whose sprite
// and oversized-symbol members it keeps.
TEST(QIM231Test, BothStagesDrawTheRestingSymbolsThroughTheGamesDerivedFunctor) {
    QIM231 play;
    Game& game = play.game();
    const DrawSymbols& framework = game.MainUtility->DrawSymbols->Parent("QIM231.DrawSymbols");
    EXPECT_NE(&framework, game.MainUtility->DrawSymbols.get());
    EXPECT_EQ(&game.BonusUtility->DrawSymbols->Parent("QIM231.DrawSymbols"), &framework);
}

// Both stages' spin is the game's own, derived from the framework's, whose frame it runs through that parent: a change a layer
// makes to the framework's frame reaches the spins of both stages.
TEST(QIM231Test, BothStagesSpinThroughTheFrameworksSpinAsTheParentOfTheGamesOwn) {
    QIM231 play;
    Game& game = play.game();
    State& framework = game.MainStates.spin->Parent("QIM231.spin");
    EXPECT_NE(&framework, &*game.MainStates.spin);
    EXPECT_EQ(&game.BonusStates.spin->Parent("QIM231.spin"), &framework);
    static int frames;
    frames = 0;
    framework.exec.Wrap([](Previous<&State::exec> previous, State& self) {
        ++frames;
        return previous(self);
    });
    play.Round("no-win");
    EXPECT_GT(frames, 0);
}

// The game's drawing of a resting sprite serves every caller: opaque, moved by the offset of the symbol that the cell shows
// (not the sprite's), sized and moved by the extra scale and offset only when an extra x is given, and neither while
// monochrome; a lower layer's look of the symbol does not reach it, and it answers no point.
TEST(QIM231Test, TheGamesSymbolDrawingServesEveryCallerWithItsOwnRule) {
    QIM231 play;
    Game& game = play.game();
    play.Round("no-win");
    game.LYT.Set("SPRITE_PROPERTIES.M1.All.xOffset", 7);
    game.LYT.Set("SPRITE_PROPERTIES.M1.All.yOffset", -3);
    game.Symbol->GetStaticProperties = [](Symbol&, std::string_view) {
        return AssetProperties{.scaleX = 3, .scaleY = 3, .x = 500, .y = 500};
    };
    game.Utility().VisibleSymbols[2][1] = M1;
    const Settings& settings = ActiveSettings(game);
    const CellPoint& cell = settings.Cell(2, 1);
    const double sx = settings.horizontalSymbolScale, sy = settings.verticalSymbolScale;
    struct Case {
        bool monochrome;
        std::optional<double> x, y;
        double atX, atY, scale;
    };
    for (const Case& c : {Case{false, std::nullopt, 10, 7, -3, 1}, Case{false, 6, 4, 13, 1, 2}, Case{true, 6, 4, 7, -3, 1}}) {
        game.Symbol->DrawWincycleMonochrome = c.monochrome;
        game.LYT.Set("WINCYCLE.MONOCHROME.DRAW_MONOCHROME", c.monochrome);
        play.trace.clear();
        EXPECT_FALSE(game.Symbol->Draw(2, 1, "F5", std::nullopt, 0.5, 2.0, 2.0, c.x, c.y)) << c.monochrome;
        EXPECT_THAT(play.Lines({fmt::format("draw Main.sprite \"F5\" {} {} {} {} {} - ", cell.x + c.atX, cell.y + c.atY,
                                            game.Layer("SymbolStatic"), sx * c.scale, sy * c.scale)}),
                    SizeIs(1))
            << c.monochrome << c.x.has_value();
    }
    game.Symbol->DrawWincycleMonochrome = false;
}

// Both stage records hold the main record's offset function, which a later layer may replace.
TEST(QIM231Test, TheOffsetOfAScaledCellGrowsAwayFromTheCentreAndIsNoneAtScaleOne) {
    QIM231 play;
    Game& game = play.game();
    AreaOffset& main = game.MainUtility->Ext<AreaOffset>();
    AreaOffset& bonus = game.BonusUtility->Ext<AreaOffset>();
    ASSERT_TRUE(main.GetOffset && bonus.GetOffset);
    EXPECT_EQ(bonus.GetOffset(5, 3, 1.1, 1.1).y, main.GetOffset(5, 3, 1.1, 1.1).y);
    EXPECT_EQ(GetOffset(game, 1, 1, 1, 1).x, 0);
    EXPECT_EQ(GetOffset(game, 1, 1, 1, 1).y, 0);
    EXPECT_LT(GetOffset(game, 1, 1, 1.2, 1.2).x, GetOffset(game, 1, 1, 1.1, 1.1).x);
    EXPECT_LT(GetOffset(game, 1, 1, 1.1, 1.1).x, 0);
    EXPECT_GT(GetOffset(game, 5, 3, 1.1, 1.1).y, 0);
}

// The first act leads to the respin without presenting its awards; the respin holds the block's reels, sounds its own
// loop and stops, and leaves the win presentation in the enlarged area; the next game shrinks back.
TEST(QIM231Test, ARespinHoldsTheBlockAndPresentsOnlyTheLastActInTheEnlargedArea) {
    QIM231 play;
    Game& game = play.game();
    const double reducedWidth = ActiveSettings(game).symbolWidth;
    play.Round("respin");
    EXPECT_THAT(play.After("Main:RespinIntro"), testing::IsSupersetOf({"Main:RespinScale", "Main:spin", "Main:winCycle"}));
    const std::vector<std::string> states = play.States();
    const auto intro = std::find(states.begin(), states.end(), "Main:RespinIntro");
    ASSERT_NE(intro, states.end());
    EXPECT_EQ(*std::prev(intro), "Main:spin");
    EXPECT_EQ(BlockOf(game).startReel, 2);
    EXPECT_EQ(BlockOf(game).LockReelWidth, 3);
    EXPECT_THAT(play.Lines({"LockIntro"}), Not(IsEmpty()));
    EXPECT_THAT(play.Lines({"PlaySound \"ReSpinReelSpin\""}), Not(IsEmpty()));
    EXPECT_THAT(play.Lines({"Slot.PauseSound"}), IsEmpty());
    EXPECT_THAT(play.Lines({"ReSpinReelStop1"}), SizeIs(1));
    EXPECT_THAT(play.Lines({"ReSpinReelStop3"}), IsEmpty());
    EXPECT_THAT(play.Lines({"goRespinScale"}), SizeIs(1));
    // The bottom-right corner is the top-left piece turned by half a turn about its corner.
    EXPECT_THAT(play.Lines({"\"LockIntroStackCorner\"", "turned 3.141592653589793 about 0,0"}), Not(IsEmpty()));
    EXPECT_EQ(ActiveSettings(game).symbolWidth, 224);
    EXPECT_GT(ActiveSettings(game).Cell(5, 1).x - ActiveSettings(game).Cell(1, 1).x, 4 * 224);
    EXPECT_FALSE(game.BannerManager->Banners["Main"][7].enabled);

    play.trace.clear();
    play.Round("no-win");
    EXPECT_EQ(ActiveSettings(game).symbolWidth, reducedWidth);
    EXPECT_THAT(play.Lines({"PlaySound \"ShrinkingReelSpin\""}), SizeIs(1));
    EXPECT_THAT(play.States(), Not(Contains("Main:RespinIntro")));
}

// The host pays each act its own win: the first act's win, which no win cycle presents, reaches the meters too.
TEST(QIM231Test, EveryActsWinReachesTheMetersAndABlockFromTheFirstReelHoldsTheRespinLoopBack) {
    QIM231 play;
    Game& game = play.game();
    const Money before = game.MainUtility->credits;
    play.Round("respin-paid");
    EXPECT_EQ(game.MainUtility->winMeter, Money(8400));
    EXPECT_EQ(game.MainUtility->credits - before + game.Stage->GetBet(), Money(8400));
    EXPECT_EQ(BlockOf(game).startReel, 1);
    // Paused as it starts, heard once reel 5 moves.
    const std::vector<std::string> resumed = play.Lines({"Slot.PauseSound", "false"});
    ASSERT_THAT(resumed, SizeIs(1));
    EXPECT_LT(play.FrameOf("Slot.PauseSound"), std::stoi(resumed.front()));
}

// The last act's awards are parsed as the spin ends, even where a state inserted after the spin would take them first: the
// spin's end is the game's own, and hands no parsing on.
TEST(QIM231Test, TheLastActsAwardsAreParsedAsItsSpinEndsWhateverStateIsInsertedAfterIt) {
    QIM231 play;
    Game& game = play.game();
    play.Round("small-win");
    ASSERT_FALSE(game.CurrentAct().awards.empty());
    const Ref<InsertedState> inserted = game.Make<InsertedState>("Inserted");
    game.MainStates.Add(inserted);
    Spin& spin = *game.MainStates.spin;
    spin.ShadowStates.push_back("Inserted");
    const int award = game.MainUtility->CurrentAward = 7;
    const std::string next = spin.DetermineNextState();
    EXPECT_FALSE(inserted->afterFunctor);
    EXPECT_NE(game.MainUtility->CurrentAward, award) << next;
}

// A respin act's spin plays the scale-up sound as it starts and stops it as it ends, through members of the spin that both
// stages' spins carry; a first act's spin neither plays nor stops it.
TEST(QIM231Test, ARespinsSpinPlaysTheScaleUpSoundAndStopsItAtItsEnd) {
    QIM231 play;
    Game& game = play.game();
    play.Round("respin");
    EXPECT_THAT(play.Lines({"PlaySound \"ScaleUp\""}), SizeIs(1));
    EXPECT_GT(play.FrameOf("PlaySound \"ScaleUp\""), play.FrameOf("state Main:RespinScale"));
    // Still playing as a spin ends: a respin's end stops it, a first act's leaves it.
    for (const int act : {1, 2}) {
        game.Utility().CurrentAct = act;
        game.Slot->PlaySound("ScaleUp");
        play.trace.clear();
        game.Event->Trigger("SpinStateEnded");
        EXPECT_EQ(play.Lines({"StopSound \"ScaleUp\""}).size(), act == 2 ? 1u : 0u) << act;
    }
    game.Utility().CurrentAct = 1;
    EXPECT_TRUE(game.BonusStates.spin->Ext<ScaleUpSounds>().StopScaleUpSound);
}

// In the respin's spin the locked cells stand over the reels, one layer above the resting symbols and at the respin scale;
// its end takes the respin banner down and shows the logo again, unfrozen.
TEST(QIM231Test, ARespinsSpinDrawsItsLockedCellsEnlargedAndEndsOnTheLogo) {
    QIM231 play;
    Game& game = play.game();
    ASSERT_TRUE(play.Reach("respin", "Main:RespinScale"));
    ASSERT_TRUE(play.PressingUntil("Main:spin"));
    play.trace.clear();
    play.session.Step();
    const Settings& settings = ActiveSettings(game);
    const double scale = RespinScale(game);
    EXPECT_THAT(
        play.Lines({"draw Main.sprite \"M1\"", fmt::format(" {} {} {} ", game.Layer("SymbolStatic") + 1,
                                                           settings.horizontalSymbolScale * scale, settings.verticalSymbolScale * scale)}),
        SizeIs(3 * 3));

    BannerManager& banners = *game.BannerManager;
    ASSERT_TRUE(banners.GoTo("ReSpinBanner", true));
    game.MainStates.spin->OnStateEnd(nullptr);
    EXPECT_EQ(banners.Current()[banners.currentBanner].tag, "LogoBanner");
    EXPECT_FALSE(banners.frozen);
    EXPECT_FALSE(banners.Current()[7].enabled);
}

// The corners and lock movies still play: a spin press goes on to the scale state at once.
TEST(QIM231Test, ASpinPressCutsTheLockMoviesShort) {
    QIM231 play;
    ASSERT_TRUE(play.Reach("respin", "Main:RespinIntro"));
    play.Press();
    play.session.Step();
    play.session.Step();
    EXPECT_EQ(play.session.StateName(), "Main:RespinScale");
}

// Once the main game's music plays, a respin's reels duck it to their own volume, in place of the ordinary spin's ducking;
// a respin that wins nothing brings it back as its reels stop.
TEST(QIM231Test, ARespinsReelsDuckTheMainMusic) {
    QIM231 play;
    Game& game = play.game();
    // The music starts with the first win's presentation.
    play.Start("small-win");
    for (int frame = 0; frame < 20000 && !game.MainUtility->UnderscoreVoice; ++frame) play.session.Step();
    ASSERT_TRUE(game.MainUtility->UnderscoreVoice);
    const double& music = game.UnderscoreMusic->CurrentVolume.at("Main");
    play.Start("respin-no-block");
    ASSERT_TRUE(play.Until("Main:RespinScale"));
    ASSERT_TRUE(play.Until("Main:spin"));
    play.session.Step();
    EXPECT_EQ(music, 0.4);
    for (int frame = 0; frame < 20000 && !play.session.AtRest(); ++frame) play.session.Step();
    play.session.Step();
    EXPECT_EQ(music, 1);
}

TEST(QIM231Test, ARespinWithoutABlockDrawsNoCornersAndHoldsNoReel) {
    QIM231 play;
    play.Round("respin-no-block");
    EXPECT_FALSE(BlockOf(play.game()).startReel);
    EXPECT_THAT(play.Lines({"\"LockIntroStackCorner\""}), IsEmpty());
    EXPECT_THAT(play.Lines({"ReSpinReelStop3"}), SizeIs(1));
    EXPECT_TRUE(play.session.AtRest());
}

// The second respin enlarges the reduced grid again, not the grid that the first left.
TEST(QIM231Test, ASecondRespinLeavesTheAreaAsTheFirstDid) {
    QIM231 play;
    Game& game = play.game();
    play.Start("two-respins");
    ASSERT_TRUE(play.Until("Main:RespinIntro"));
    play.session.Step();
    for (int frame = 0; frame < 20000 && (play.session.StateName() == "Main:RespinIntro" || play.session.states["Main:RespinIntro"] < 2);
         ++frame)
        play.session.Step();
    const double first = ActiveSettings(game).Cell(5, 3).x;
    for (int frame = 0; frame < 20000 && !play.session.AtRest(); ++frame) play.session.Step();
    EXPECT_EQ(game.MainUtility->CurrentAct, 3);
    EXPECT_EQ(ActiveSettings(game).Cell(5, 3).x, first);
}

// The first act's reels pass wilds on their way in, which trail the overlay; the respins' reels pass them too and show none.
// The wild that the first respin lands stands locked, enlarged over the reels, through the second.
TEST(QIM231Test, WildsTrailTheSpinOverlayInAFirstActOnlyAndAWildThatARespinLandsStaysLocked) {
    QIM231 play;
    play.Round("respin-wild");
    const std::vector<std::string> overlays = play.Lines({"draw Slot.movie \"WildSpinOverlay\""});
    ASSERT_THAT(overlays, Not(IsEmpty()));
    EXPECT_LT(std::stoi(overlays.back()), play.FrameOf("state Main:RespinIntro"));
    const std::vector<std::string> locked = play.Lines({"draw Main.sprite \"WW\"", " -9 "});
    ASSERT_THAT(locked, Not(IsEmpty()));
    EXPECT_GT(std::stoi(locked.front()), play.FrameOf("Main:RespinIntro"));
    EXPECT_EQ(play.game().MainUtility->CurrentAct, 3);
}

// The scales of the symbols that the spinning reels draw this frame, as the trace gives them after the sprite's place and layer.
std::vector<double> SpinningScales(QIM231& play) {
    play.trace.clear();
    play.session.Step();
    std::vector<double> scales;
    for (const std::string& line : play.Lines({"draw Slot.sprite ", " -10 "})) {
        std::istringstream words(line.substr(line.rfind('"') + 1));
        double x, y, layer, scaleX;
        if (words >> x >> y >> layer >> scaleX) scales.push_back(scaleX);
    }
    return scales;
}

// From the reduced area's scale at the respin's start, a quarter of the way to the respin scale after half a second, halfway
// after one.
TEST(QIM231Test, TheRespinsSpinningReelsGrowLinearlyTowardsTheEnlargedArea) {
    QIM231 play;
    Game& game = play.game();
    const double reduced = ActiveSettings(game).horizontalSymbolScale, respin = RespinScale(game);
    play.Start("respin");
    ASSERT_TRUE(play.Until("Main:RespinScale"));
    ASSERT_TRUE(play.Until("Main:spin"));
    play.session.Step();
    const double start = game.StandardSpinner->Ext<LockedRespinStart>().startTime;
    for (const double seconds : {0.5, 1.0, 1.5}) {
        while (game.Now() < start + seconds) play.session.Step();
        const double grown = std::min(1 + (respin - 1) * (game.Now() + 1 / play.session.fps - start) / 2, respin);
        const std::vector<double> scales = SpinningScales(play);
        ASSERT_THAT(scales, Not(IsEmpty())) << seconds;
        for (const double scale : scales) EXPECT_NEAR(scale, reduced * grown, 1e-3) << seconds;
    }
}

// M1 fills reels 1 to 3 and wins below their top row: one movie across the three reels holds the animate state. It is cut
// from the movie of the whole area: the reduced area's 1005 pixels are its 1160 less the 40 of padding, so the three reels'
// 603 take 672 of its pixels about its middle.
TEST(QIM231Test, AWinOnThreeFullReelsPlaysOneSuperStackCutFromThePaddedMovie) {
    QIM231 play;
    play.Round("super-stack");
    ASSERT_EQ(play.game().Platform->Settings->reelArea.width, 1005);
    const double scale = 1005.0 / 1120;
    ASSERT_THAT(play.Lines({"draw Main.movie \"M1SuperStack\" 217.5 ", fmt::format(" {} {} - 244,0,916,672 ", scale, scale)}),
                Not(IsEmpty()));
    EXPECT_GT(play.FrameOf("state Main:winCycle") - play.FrameOf("state Main:animate"), 60);
}

// The super stacks are the game's own members in both stages, not the pack's. Three full reels of M1 make one record when the
// first of them wins below its top cell; a win on the second alone, or on the first's top cell alone, makes none.
TEST(QIM231Test, SuperStacksAreTheGamesOwnAndARunStartsOnlyOnAReelThatWinsBelowItsTop) {
    QIM231 play;
    Play pack(PackConfig("stacks"));
    Game& game = play.game();
    SuperStackAnimate& theirs = SuperStacksOf(*pack.game().MainStates.animate);
    for (const Ref<Animate>& animate : {Ref<Animate>(game.MainStates.animate), Ref<Animate>(game.BonusStates.animate)}) {
        SuperStackAnimate& mine = SuperStacksOf(*animate);
        EXPECT_FALSE(mine.GetSuperStackMovie.IsPlain(theirs.GetSuperStackMovie.Get()));
        EXPECT_FALSE(mine.ProcessSuperStacks.IsPlain(theirs.ProcessSuperStacks.Get()));
    }
    EXPECT_FALSE(StackCheckOf(game).CheckForSuperStacks.IsPlain(StackCheckOf(pack.game()).CheckForSuperStacks.Get()));

    StageUtility& utility = game.Utility();
    struct Case {
        int reel, segment;
        std::size_t records;
    };
    play.Round("super-stack");
    for (const Case& c : {Case{1, 2, 1}, Case{2, 2, 0}, Case{1, 1, 0}}) {
        for (int reel = 1; reel <= utility.VisibleSymbols.size(); ++reel)
            for (int segment = 1; segment <= utility.VisibleSymbols[reel].size(); ++segment) {
                utility.VisibleSymbols[reel][segment] = reel <= 3 ? M1 : F5 + segment % 2;
                utility.AnimateMatrix[reel][segment] = false;
            }
        utility.AnimateMatrix[c.reel][c.segment] = true;
        EXPECT_EQ(StackCheckOf(game)(), static_cast<int>(c.records)) << c.reel << c.segment;
        if (c.records == 0) continue;
        const SuperStack& stack = (*utility.stackMovies)[1];
        EXPECT_EQ(stack.startReel, 1);
        EXPECT_EQ(stack.width, 3);
        EXPECT_EQ(stack.symbolName, "M1");
    }
}

// A winning cell beside the super stack whose win is not animated is drawn over the dim through the animate state, its
// resting symbol hidden.
TEST(QIM231Test, AWinningCellWithoutAnAnimationStandsAboveTheDim) {
    QIM231 play;
    ASSERT_TRUE(play.Reach("super-stack", "Main:animate"));
    SymbolCell& cell = play.game().Utility().SymbolAttr()[4][1];
    ASSERT_EQ(cell.name, "F6");
    cell.win = true;
    cell.animatedWin = false;
    play.trace.clear();
    play.session.Step();
    EXPECT_THAT(play.Lines({"draw Main.movie \"F6\""}), Not(IsEmpty()));
    EXPECT_FALSE(cell.show);
}

// Scatters on reels 1 and 2 make reel 3 anticipate. The bonus symbol's movie (300 x 720 at the symbol scale 0.9) stands
// centred on the anticipating reel's column and cells from the trigger until that reel lands.
TEST(QIM231Test, AnAnticipatingReelShowsTheBonusSymbolsMovieUntilItLands) {
    QIM231 play;
    play.Round("anticipation");
    const Settings& settings = ActiveSettings(play.game());
    const double x = settings.Cell(3, 1).x - (300 * 0.9 - settings.symbolWidth) / 2;
    const double y = settings.Cell(3, 1).y - (720 * 0.9 - 3 * settings.symbolHeight) / 2;
    const std::vector<std::string> third = play.Lines({fmt::format("draw Slot.movie \"B1Anticipation\" {} {} ", x, y)});
    ASSERT_THAT(third, Not(IsEmpty()));
    EXPECT_EQ(std::stoi(third.front()), play.FrameOf("event AnticipationTriggered"));
    EXPECT_LT(std::stoi(third.back()), play.FrameOf("\"ReelStop3\""));
}

// On an independent-reel stage a moving reel's symbols below hang from the last segment of one independent reel, and a wild's
// spin overlay is cut at a window that ends with the wild's reference cell.
TEST(QIM231Test, OnAnIndependentReelStageTheSymbolsBelowHangFromOneIndependentReel) {
    QIM231 play;
    Game& game = play.game();
    play.Round("no-win");
    StageUtility& utility = game.Utility();
    const Ref<IndependentSpinner> spinner = game.Make<IndependentSpinner>();
    spinner->NumSegmentsPerIndReel = 1;
    game.IndependentSpinner = spinner;
    utility.independent = true;
    game.MainUtility->Ext<SpinOverlays>().SpinOverlayCounter[2] = List<int>{1, 0, 3, 4};
    SpinRecord& record = *game.SpinnerState[2];
    record.state = "BuckUp";
    Column visible{F5, F5, F5}, above, below{0};
    play.trace.clear();
    game.Reel->Draw(record, visible, above, below);
    Settings& settings = ActiveSettings(game);
    const SpinOverlaySize& overlay = settings.Ext<SpinOverlaySize>();
    const double y = settings.Cell(2, 1).y + game.Reel->CalculateOffset(record) + settings.symbolHeight;
    EXPECT_THAT(play.Lines({fmt::format("draw Slot.sprite \"WW\" {} {} ", settings.Cell(2, 1).x, y)}), SizeIs(1));
    // The overlay stands on the wild and rises above it; the window's bottom is the first cell's.
    const double top = y - overlay.spinOverlayHeight + settings.symbolHeight + game.LYT.Number("FEATURE.SPIN_OVERLAY.Y_OFFSET");
    const double bottom = settings.Cell(2, 1).y + settings.symbolHeight - top;
    ASSERT_GT(bottom, 0);
    ASSERT_LT(bottom, overlay.spinOverlayHeight);
    EXPECT_THAT(play.Lines({"\"WildSpinOverlay\"",
                            fmt::format(",{} ", std::floor(bottom * overlay.spinOverlayImageHeight / overlay.spinOverlayHeight))}),
                SizeIs(1));
    utility.independent = false;
    record.state = "Done";
}

// The bonus symbol's landing movies play in a first act (this layout has no intro: the loop at once), and never in a
// respin; neither holds the spin.
TEST(QIM231Test, LandingMoviesPlayInAFirstActOnly) {
    QIM231 play;
    Game& game = play.game();
    play.Round("no-win");
    for (const int act : {1, 2}) {
        game.Utility().CurrentAct = act;
        play.trace.clear();
        EXPECT_FALSE(game.Reel->DrawSmartAnimation->Draw("B1FALSE2", "B1Loop", 2, 1, 0, 0)) << act;
        EXPECT_EQ(play.Lines({"\"B1Loop\""}).empty(), act > 1) << act;
    }
    game.Utility().CurrentAct = 1;
}

// An anticipation whose reel stands landed draws its movie for that one frame, then ends.
TEST(QIM231Test, AnAnticipationOverALandedReelShowsItsMovieForOneFrame) {
    QIM231 play;
    play.Round("no-win");
    play.trace.clear();
    play.game().Event->Trigger("AnticipationTriggered", 2);
    for (int frame = 0; frame < 5; ++frame) play.session.Step();
    EXPECT_THAT(play.Lines({"draw Slot.movie \"B1Anticipation\""}), SizeIs(1));
}

// A layout that zooms its win animations zooms none in this game.
TEST(QIM231Test, TheWinAnimationsNeverZoom) {
    Play play(PackConfig("game-QIM231", "[layout.WINCYCLE.ZOOM]\nZOOM = \"TRUE\"\n[layout.PRESENTATION.ANIMATE.ZOOM]\nZOOM = \"TRUE\"\n"));
    EXPECT_FALSE(play.game().LYT.IsSet("WINCYCLE.ZOOM.ZOOM"));
    EXPECT_FALSE(play.game().LYT.IsSet("PRESENTATION.ANIMATE.ZOOM.ZOOM"));
}

// Nearly ten times the bet prints nothing; a spin within eight times it prints its awards.
TEST(QIM231Test, ASpinThatWinsEightTimesTheBetOrMorePrintsNoAwardList) {
    QIM231 play;
    play.Round("respin");
    EXPECT_THAT(play.Lines({"=================="}), IsEmpty());
    play.Round("no-win");
    EXPECT_THAT(play.Lines({"=================="}), Not(IsEmpty()));

    // Exactly eight times the bet prints nothing; a cent less prints.
    Game& game = play.game();
    const Money bet = game.Stage->GetBet();
    for (const auto& [win, printed] : {std::pair{bet * 8, false}, std::pair{bet * 8 - Money(1), true}}) {
        game.CurrentResult().win = win;
        play.trace.clear();
        game.MainUtility->_printAwardList();
        EXPECT_EQ(!play.Lines({"=================="}).empty(), printed) << win;
    }
}

// The free spins take the same road: a free spin with a further act goes on to the respin, its own win reaching the bonus
// total there, and the respin spins as the next act of the free spin. The free spins' music ducks to the intro's, the
// scale's and the respin spin's volumes in turn, and comes back as the respin spin ends.
TEST(QIM231Test, AFreeSpinWithAFurtherActRespinsDucksTheMusicAndPaysItsWinToTheBonusTotal) {
    QIM231 play;
    Game& game = play.game();
    play.Start("bonus");
    ASSERT_TRUE(play.PressingUntil("Bonus:spin"));
    host::StageResult& result = game.CurrentResult();
    ASSERT_THAT(result.acts, SizeIs(1));
    host::Act respin = result.acts[1];
    respin.awards.clear();
    result.acts[1].win += Money(300);
    result.acts.push_back(respin);
    const Money before = game.BonusUtility->totalBonusWin;
    ASSERT_TRUE(game.BonusUtility->UnderscoreVoice);
    const double& music = game.UnderscoreMusic->CurrentVolume.at("Bonus");
    ASSERT_TRUE(play.Until("Bonus:RespinIntro"));
    play.session.Step();
    EXPECT_EQ(game.BonusUtility->totalBonusWin - before, result.acts[1].win);
    EXPECT_EQ(music, 0.3);
    ASSERT_TRUE(play.Until("Bonus:RespinScale"));
    play.session.Step();
    EXPECT_EQ(music, 0.5);
    ASSERT_TRUE(play.Until("Bonus:spin"));
    play.session.Step();
    EXPECT_EQ(game.BonusUtility->CurrentAct, 2);
    EXPECT_EQ(music, 0.6);
    for (int frame = 0; frame < 20000 && play.session.StateName() == "Bonus:spin"; ++frame) play.session.Step();
    play.session.Step();
    EXPECT_EQ(music, 1);
}

// The configuration's own free spin of two acts, a whole result of the host's, takes that road in every run: the respin
// holds its block in the bonus stage, and the round's check holds.
TEST(QIM231Test, TheConfigurationsFreeSpinOfTwoActsRespinsInTheBonusStage) {
    for (const std::string_view platform : {"PROTOTYPE/VRX", "TABLET/VRX"}) {
        const dev::RunOutcome outcome =
            dev::Run(PackConfig("game-QIM231"), {.platform = std::string(platform), .spins = 1, .gaffe = "bonus-respin"});
        EXPECT_EQ(outcome.exitCode, 0) << platform << ": " << outcome.failure;
        EXPECT_THAT(outcome.summary, HasSubstr("\"Bonus:RespinIntro\": 1")) << platform;
        EXPECT_THAT(outcome.summary, HasSubstr("\"Bonus:RespinScale\": 1")) << platform;
    }
}

double TimeOf(const std::string& line) {
    return std::stod(line.substr(line.find(' ') + 1));
}

// Free spins that win no more than the bet go back through "BonusComplete": its movie, on the layer of the way back from the
// bonus, fades in over 0.5 s, holds, and fades out over the last 0.5 s of its 3 s, which end the transition.
TEST(QIM231Test, FreeSpinsWithinTheBetGoBackThroughTheFadingBonusComplete) {
    QIM231 play;
    play.Start("bonus-no-win");
    ASSERT_TRUE(play.PressingUntil("Main:returnFromBonus"));
    const std::string at = fmt::format("draw Slot.movie \"BonusComplete\" 0 0 {} 1 1 ", play.game().Layer("TransitionFromBonus"));
    const std::vector<std::string> drawn = play.Lines({at});
    ASSERT_THAT(drawn, Not(IsEmpty()));
    EXPECT_THAT(drawn.front(), testing::HasSubstr(" 0,1,1,1 "));
    EXPECT_NEAR(TimeOf(play.Lines({at, " 1,1,1,1 "}).front()) - TimeOf(drawn.front()), 0.5, 0.02);
    // Full until the fade-out half-second before its end.
    EXPECT_NEAR(TimeOf(play.Lines({at, " 1,1,1,1 "}).back()) - TimeOf(drawn.front()), 2.5, 0.02);
    EXPECT_NEAR(TimeOf(drawn.back()) - TimeOf(drawn.front()), 3, 0.02);
    EXPECT_LT(std::stod(drawn.back().substr(drawn.back().find(" 1 1 ") + 5)), 0.05);
}

}  // namespace
}  // namespace rw::test
