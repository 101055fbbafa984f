// Whole rounds of the standard game on the older base, as its configuration gives it, on the development host: the press
// that the platform's exit makes, the new bet, the wait for the host, the reels, the award parsing and the presentation
// states, and the credit and win meters against the host's once the round rests.
#include <gmock/gmock.h>

#include <sstream>
#include <tuple>

#include "common/BonusStates/WebCapture.h"
#include "common/Game.h"
#include "common/Library/Spinner.h"
#include "common/Library/SuperSymbols.h"
#include "common/MainStates/ReturnFromBonus.h"
#include "common/MainStates/WinCycle.h"
#include "common/MainUtility/MainFinishAct.h"
#include "common/MetaGame.h"
#include "common/Platform.h"
#include "common/Platform/Mobile/Publisher/Publisher.h"
#include "common/StageUtility.h"
#include "core/Error.h"
#include "devhost/Run.h"
#include "tests/archive/Rounds.h"

namespace rw::test {
namespace {

using testing::Contains;

// The standard layout with the preview of a win's paylines switched on.
dev::Config WithPreShow(dev::Config config) {
    config.layout = config.layout.Clone();
    config.layout.Set("PRESENTATION.PRESHOW.SHOW", Tree("TRUE"));
    return config;
}

// The standard layout with a win box of the interface's own, twice the cell's size.
dev::Config WithInterfaceWinBox(dev::Config config) {
    config.layout = config.layout.Clone();
    config.layout.Set("INTERFACE.WINBOX.WIDTH", Tree("448"));
    config.layout.Set("INTERFACE.WINBOX.HEIGHT", Tree("448"));
    return config;
}

struct ArchiveRounds : RoundsOf {
    ArchiveRounds() : RoundsOf(dev::LoadConfig("archive", dev::DefaultConfigFolder())) {}
};

struct ArchivePreShowRounds : RoundsOf {
    ArchivePreShowRounds() : RoundsOf(WithPreShow(dev::LoadConfig("archive", dev::DefaultConfigFolder()))) {}
};

// The tumbling game: the maths flags give the tumbler, and each winning act explodes before the next one tumbles in.
struct ArchiveTumblingRounds : RoundsOf {
    explicit ArchiveTumblingRounds(std::string_view id = "archive-tumbling")
        : RoundsOf(dev::LoadConfig(std::string(id), dev::DefaultConfigFolder())) {}
    int Acts() { return game().GameResults["Main"].acts.size(); }
};

struct ArchiveTumblingLiteRounds : ArchiveTumblingRounds {
    ArchiveTumblingLiteRounds() : ArchiveTumblingRounds("archive-tumbling-lite") {}
};

TEST_F(ArchiveRounds, RoundsWithoutAndWithWinsRestWithTheHostsCredits) {
    ASSERT_EQ(session.StateName(), "Main:idle");
    const Money before = session.host.GetCredits();
    EXPECT_THAT(Round("no-win"), Contains("Main:spin"));
    EXPECT_TRUE(Traced("event Mainwait:Start")) << "the game waited for the host's answer";
    EXPECT_EQ(session.StateName(), "Main:idle");
    EXPECT_LT(session.host.GetCredits(), before) << "the bet was paid";
    MetersAgree("no win", 0);

    const std::vector<std::string> small = Round("small-win");
    EXPECT_THAT(small, Contains("Main:animate"));
    EXPECT_THAT(small, Contains("Main:winCycle"));
    EXPECT_GT(MainWin(), 0);
    MetersAgree("a small win", MainWin());

    EXPECT_THAT(Round("big-win"), Contains("Main:animate"));
    MetersAgree("a big win", MainWin());

    EXPECT_THAT(Round("no-win"), Contains("Main:spin")) << "the press in the win cycle starts the next round";
    MetersAgree("no win after a win", 0);
}

// A skip of the spin at rest starts a new bet, which has asked the host already: the frame's input does not take the idle
// exit on from there, neither to a second request at a press nor to the pay table with the request unanswered. The round
// takes one bet.
TEST_F(ArchiveRounds, ASkipAtRestAsksOnceWhateverTheFramesInputAsksFor) {
    for (const bool press : {true, false}) {
        SCOPED_TRACE(press ? "a spin press" : "the pay table asked for");
        const Money before = session.host.GetCredits(), bet = game().MainUtility->GetBet();
        trace.clear();
        game().Event->Trigger("SkipThisSpin");
        if (press) session.host.PressKey(KEY_SPACE);
        game().PENDING_PAYTABLE_STATE_REQUEST = !press;
        session.Step();
        session.host.ReleaseKey(KEY_SPACE);
        EXPECT_EQ(session.StateName(), "Main:wait");
        ASSERT_TRUE(Until([&] { return Rests(); }));
        EXPECT_EQ(std::ranges::count_if(trace, [](const std::string& line) { return line.ends_with("Main New Bet!"); }), 1);
        EXPECT_EQ(session.host.GetCredits(), before - bet + MainWin());
        MetersAgree("one bet", MainWin());
        game().PENDING_PAYTABLE_STATE_REQUEST = false;
    }
}

// So too between free spins, where the bonus idle starts the next one once its delay is over: one free spin is asked for.
TEST_F(ArchiveRounds, ASkipBetweenFreeSpinsAsksForOne) {
    session.host.ArmGaffe("bonus");
    session.host.PressKey(KEY_SPACE);
    session.Step();
    session.host.ReleaseKey(KEY_SPACE);
    ASSERT_TRUE(Until([&] { return session.StateName() == "Bonus:idle"; }));
    trace.clear();
    game().Event->Trigger("SkipThisSpin");
    session.host.PressKey(KEY_SPACE);
    session.Step();
    session.host.ReleaseKey(KEY_SPACE);
    EXPECT_EQ(std::ranges::count_if(trace, [](const std::string& line) { return line.ends_with("Bonus New Bet!"); }), 1);
    ASSERT_TRUE(Until([&] { return Rests(); }));
    MetersAgree("after the bonus", game().BonusUtility->winMeter);
}

// A skip at rest that the credits do not pay for starts nothing, as the gaffe run's on every frame of idle once the wallet is
// short: idle goes on drawing the reels and taking its input, so that coins put in and a press start the round.
TEST_F(ArchiveRounds, ASkipThatStartsNoSpinLeavesIdleAsItWas) {
    dev::DevHost& host = session.host;
    const Money bet = game().MainUtility->GetBet();
    host.AddCredits(bet - 1 - host.GetCredits());
    game().MainUtility->credits = host.GetCredits();
    const auto reelsDrawn = [&] {
        return std::ranges::count_if(host.recorder.draws, [&](const dev::DrawCall& draw) {
            return std::ranges::find(config.maths.symbols, draw.name) != config.maths.symbols.end();
        });
    };
    for (const bool skipped : {true, true, false}) {
        if (skipped) game().Event->Trigger("SkipThisSpin");
        session.Step();
        EXPECT_EQ(session.StateName(), "Main:idle");
        EXPECT_EQ(reelsDrawn(), 15) << (skipped ? "a skipped frame" : "the frame after");
    }
    host.AddCredits(bet);
    EXPECT_THAT(Round("no-win"), Contains("Main:spin"));
    MetersAgree("the round after", 0);
}

// A skip while the game waits for the host asks once more, and the wait goes on for that answer: not a request a frame.
TEST_F(ArchiveRounds, ASkipWhileWaitingAsksOnceMore) {
    session.host.ArmGaffe("no-win");
    trace.clear();
    PressSpin();
    ASSERT_TRUE(Until([&] { return session.StateName() == "Main:wait"; }, 3));
    game().Event->Trigger("SkipThisSpin");
    ASSERT_TRUE(Until([&] { return Rests(); }));
    EXPECT_EQ(std::ranges::count_if(trace, [](const std::string& line) { return line.ends_with("Main New Bet!"); }), 2);
    MetersAgree("after the skip", MainWin());
}

TEST_F(ArchiveRounds, ABonusRoundGoesInAndComesBackWithTheHostsCredits) {
    const std::vector<std::string> states = Round("bonus");
    for (const char* state : {"Main:spin", "Main:bell", "Main:animate", "Main:winCycle", "Bonus:freeSpinMeterRollup", "Bonus:spin",
                              "Bonus:winCycle", "Main:returnFromBonus", "Main:returnFromBonusWinCycle"})
        EXPECT_THAT(states, Contains(state));
    EXPECT_EQ(session.StateName(), "Main:returnFromBonusWinCycle") << "the return rests in its win cycle";
    EXPECT_GT(game().BonusUtility->winMeter, MainWin()) << "the free spins won";
    MetersAgree("after the bonus", game().BonusUtility->winMeter);

    EXPECT_THAT(Round("small-win"), Contains("Main:winCycle"));
    MetersAgree("a win after the bonus", MainWin());
}

struct ArchiveInterfaceWinBoxRounds : RoundsOf {
    ArchiveInterfaceWinBoxRounds() : RoundsOf(WithInterfaceWinBox(dev::LoadConfig("archive", dev::DefaultConfigFolder()))) {}
};

// The development platform sizes the win box of each win cycle by the interface's, where the layout gives one: a cell of 224
// pixels scales the box by a half.
TEST_F(ArchiveInterfaceWinBoxRounds, EveryWinCycleSizesItsWinBoxByTheInterfaces) {
    EXPECT_THAT(Round("small-win"), Contains("Main:winCycle"));
    EXPECT_TRUE(Traced("draw Main.sprite \"WinBox\" 160 533 50 0.5 0.5")) << "the layout's own 256 would scale by 0.875";
    EXPECT_THAT(Round("bonus"), Contains("Main:returnFromBonusWinCycle"));
    const Ref<WinCycle> states[] = {game().MainStates.winCycle, game().BonusStates.winCycle, game().MainStates.returnFromBonusWinCycle};
    for (const Ref<WinCycle>& state : states) {
        EXPECT_EQ(state->WinBoxSize.Width, 448) << state->Name;
        EXPECT_EQ(state->WinBoxSize.Height, 448) << state->Name;
    }
}

// On phones and tablets QEP and DURNA keep their modules in VRX's folder, so their games play with VRX's; a publisher that the
// older generation never had is refused by its name.
TEST(ArchivedPublishers, QepAndDurnaPlayWithVrxsModulesOnTouchScreensAndNwqIsRefused) {
    dev::Config config = dev::LoadConfig("archive", dev::DefaultConfigFolder());
    config.platforms.insert(config.platforms.end(), {"SMARTPHONE/QEP", "TABLET/DURNA", "SMARTPHONE/NWQ"});
    for (const std::string_view platform : {"SMARTPHONE/QEP", "TABLET/DURNA"}) {
        SCOPED_TRACE(platform);
        Rounds rounds(config, platform);
        EXPECT_EQ(rounds.game().Platform->PublisherFolder(), "VRX");
        EXPECT_THAT(rounds.Round("small-win"), Contains("Main:winCycle"));
        rounds.MetersAgree("a win", rounds.MainWin());
    }
    try {
        Rounds refused(config, "SMARTPHONE/NWQ");
        ADD_FAILURE() << "NWQ booted";
    } catch (const Error& error) {
        EXPECT_THAT(error.what(), testing::HasSubstr("\"NWQ\""));
    }
}

// With the preview switched on, a win on paylines shows them all before its cycle; a spin without a win shows nothing.
TEST_F(ArchivePreShowRounds, AWinOnPaylinesIsPreviewedBeforeItsCycle) {
    const std::vector<std::string> won = Round("small-win");
    EXPECT_THAT(won, Contains("Main:preShow"));
    EXPECT_THAT(won, Contains("Main:winCycle"));
    MetersAgree("a previewed win", MainWin());

    EXPECT_THAT(Round("big-win"), Contains("Main:preShow"));
    MetersAgree("a previewed big win", MainWin());

    const std::vector<std::string> lost = Round("no-win");
    EXPECT_THAT(lost, testing::Not(Contains("Main:preShow")));
    MetersAgree("no win after a preview", 0);
}

// The variants of the standard game on the older base, each with gaffes that force its roads. On every publisher of the
// development platform each gaffe's round rests with the host's credits, the round's win on the meter and the act's
// picture on the reels, and passes through what its road holds.
struct Road {
    std::string_view gaffe;
    std::vector<std::string_view> states;
    // What else the round shows, asked once it rests.
    void (*check)(Rounds& rounds) = nullptr;
    // The check reads the round's draw calls, which the trace then keeps: most of its cost.
    bool readsDraws = true;
};

struct Variant {
    std::string_view config;
    std::vector<Road> roads;
};

// A draw of the movie on the zoom's layer, and where `grown` at a scale above 1: a zoomed one.
bool DrawnZoomed(const Rounds& rounds, std::string_view movie, int layer, bool grown = true) {
    const std::string name = Cat("draw Main.movie \"", movie, "\" ");
    return std::ranges::any_of(rounds.trace, [&](const std::string& line) {
        const std::size_t at = line.find(name);
        if (at == std::string::npos) return false;
        std::istringstream fields(line.substr(at + name.size()));
        double x, y, scale;
        int drawnOn;
        return fields >> x >> y >> drawnOn >> scale && drawnOn == layer && (!grown || scale > 1);
    });
}

// The most paylines drawn in one frame.
std::size_t MostPaylinesInAFrame(const Rounds& rounds) {
    std::map<std::string, std::size_t> perFrame;
    for (const std::string& line : rounds.trace)
        if (line.find(" draw Main.line ") != std::string::npos) ++perFrame[line.substr(0, line.find(' '))];
    std::size_t most = 0;
    for (const auto& [frame, count] : perFrame) most = std::max(most, count);
    return most;
}

const std::vector<std::string_view> IntoTheBonusAndBack{"Main:bell",      "Bonus:freeSpinMeterRollup", "Bonus:spin",
                                                        "Bonus:winCycle", "Main:returnFromBonus",      "Main:returnFromBonusWinCycle"};
// Free spins that win nothing rest in the bonus's idle between them.
const std::vector<std::string_view> QuietlyIntoTheBonusAndBack{"Main:bell", "Bonus:spin", "Bonus:idle", "Main:returnFromBonus",
                                                               "Main:returnFromBonusWinCycle"};

void Retriggered(Rounds& rounds) {
    EXPECT_TRUE(rounds.Traced("transition Retrigger"));
}

// The free-spin meter shows the spins awarded at once, without a step's sound, and the bonus music loops between the bonus
// points, which the general ones switch on.
void SnappedAndLooped(Rounds& rounds) {
    EXPECT_FALSE(rounds.Traced("PlaySound \"FSIncrement\""));
    EXPECT_TRUE(std::ranges::any_of(rounds.trace, [](const std::string& line) {
        return line.find("Bonus") != std::string::npos && line.find("SetSoundLoopPoints") != std::string::npos &&
               line.ends_with(" 500 8000");
    }));
}

// The trigger's award paid nothing: it takes the free games' win itself, and no copy is made.
void FreeTriggerCarriesTheBonusWin(Rounds& rounds) {
    const List<host::Award>& awards = rounds.game().GameResults["Main"].acts[1].awards;
    ASSERT_EQ(awards.size(), 1);
    EXPECT_TRUE(awards[1].bonusexplicit);
    EXPECT_EQ(awards[1].win, rounds.game().MainStates.returnFromBonus->freeGamesWin);
    EXPECT_GT(awards[1].win, 0);
}

// The return's win cycle plays the movie of its own on the scatters.
void ReturnShowsTheBonusMovie(Rounds& rounds) {
    EXPECT_TRUE(rounds.Traced("draw Main.movie \"B1LoopNoText\""));
}

void ZoomedAboveTheBezel(Rounds& rounds) {
    EXPECT_TRUE(DrawnZoomed(rounds, "M1", 61)) << "the animate state's zoom";
    EXPECT_TRUE(DrawnZoomed(rounds, "M1WinCycle", 61)) << "the win cycle's zoom";
}

// The round rests on the return's win cycle's first frame, where the zoom has not grown yet.
void ReturnZoomedAboveTheBezel(Rounds& rounds) {
    EXPECT_TRUE(DrawnZoomed(rounds, "B1LoopNoText", 61, false)) << "the return's win cycle zooms its own movie too";
}

void Reduced(Rounds& rounds) {
    EXPECT_TRUE(rounds.game().LITE);
    EXPECT_EQ(rounds.game().MainStates.winCycle->CycleLength, 2);
    EXPECT_TRUE(rounds.Traced("movie \"SHEEN\"")) << "the animate state sheens the static winners";
    EXPECT_TRUE(rounds.Traced("movie \"MobileCelebration_Common\""));
}

void PaylinesTogether(Rounds& rounds) {
    EXPECT_GT(MostPaylinesInAFrame(rounds), 1u);
}

void PaylinesOneAtATime(Rounds& rounds) {
    EXPECT_EQ(MostPaylinesInAFrame(rounds), 1u);
}

void NoPaylines(Rounds& rounds) {
    EXPECT_EQ(MostPaylinesInAFrame(rounds), 0u);
    for (const host::Award& award : rounds.game().GameResults["Main"].acts[1].awards) EXPECT_TRUE(award.paylines.empty());
}

void SpunUpward(Rounds& rounds) {
    const List<Ref<SpinRecord>>& reels = rounds.game().SpinnerState;
    EXPECT_EQ(reels.size(), 5);
    for (const Ref<SpinRecord>& reel : reels) EXPECT_EQ(reel->direction, "Up");
}

// The tops and bottoms of the source rectangles with which a super symbol's art was drawn, in the order drawn; none for the
// whole art.
std::vector<std::pair<double, double>> ArtSources(const Rounds& rounds, std::string_view art) {
    const std::string name = Cat("draw Main.sprite \"", art, "\" ");
    std::vector<std::pair<double, double>> sources;
    for (const std::string& line : rounds.trace)
        if (const std::size_t at = line.find(name); at != std::string::npos) {
            std::istringstream fields(line.substr(at + name.size()));
            std::string x, y, layer, scaleX, scaleY, color, source;
            fields >> x >> y >> layer >> scaleX >> scaleY >> color >> source;
            if (source == "-") continue;
            std::ranges::replace(source, ',', ' ');
            double left, top, right, bottom;
            std::istringstream(source) >> left >> top >> right >> bottom;
            sources.emplace_back(top, bottom);
        }
    return sources;
}

std::vector<double> ArtTops(const Rounds& rounds, std::string_view art) {
    std::vector<double> tops;
    for (const auto& [top, bottom] : ArtSources(rounds, art)) tops.push_back(top);
    return tops;
}

// A winner wholly in the window plays its win-cycle movie once over its block and never pans.
void SuperWhole(Rounds& rounds) {
    EXPECT_TRUE(rounds.Traced("draw Main.movie \"M1_3x3WinCycle\" 384 85"));
    EXPECT_FALSE(rounds.Traced("state Main:pan"));
    EXPECT_FALSE(rounds.Traced("Panning_Mask"));
}

// Cut at the window's bottom, the art shows its top two thirds, then slides up by one row of art and the layout's nudge.
void SuperPansUp(Rounds& rounds) {
    const std::vector<double> tops = ArtTops(rounds, "M1_3x3");
    ASSERT_FALSE(tops.empty());
    EXPECT_DOUBLE_EQ(*std::ranges::max_element(tops), 256 + 10);
    EXPECT_TRUE(rounds.Traced("draw Main.sprite \"Panning_Mask\" 384 309"));
}

// Cut at the window's top, the art shows its lower two thirds, then slides down until its top shows.
void SuperPansDown(Rounds& rounds) {
    const std::vector<double> tops = ArtTops(rounds, "M1_3x3");
    ASSERT_FALSE(tops.empty());
    EXPECT_DOUBLE_EQ(*std::ranges::max_element(tops), 256) << "drawn from the window's top";
    EXPECT_NEAR(tops.back(), 0, 1e-6) << "fully panned";
    EXPECT_TRUE(rounds.Traced("draw Main.sprite \"Panning_Mask\" 384 85"));
}

// A loser with its top row alone in the window shows the top third of its art at rest, and nothing pans.
void SuperAtTheEdge(Rounds& rounds) {
    const std::vector<std::pair<double, double>> sources = ArtSources(rounds, "M3_3x3");
    ASSERT_FALSE(sources.empty());
    EXPECT_EQ(sources.back(), std::pair(0.0, 256.0));
    EXPECT_FALSE(rounds.Traced("state Main:pan"));
}

// The two-by-two beside an ordinary reel, wholly in the window at rest.
void SmallSuper(Rounds& rounds) {
    EXPECT_TRUE(rounds.Traced("draw Main.sprite \"M3_2x2\" 384 309 -10 0.875 0.875 - - -"));
}

// Its indicator two rows above the window, beyond the row that the reels spin with: at rest the bottom third of its art shows
// in the window's top row.
void SuperFromHighAbove(Rounds& rounds) {
    const std::vector<std::pair<double, double>> sources = ArtSources(rounds, "M3_3x3");
    ASSERT_FALSE(sources.empty());
    // A third of the art, and of the dividers between its rows.
    EXPECT_EQ(sources.back().second, 768);
    EXPECT_NEAR(sources.back().first, 512, 5);
    EXPECT_EQ(rounds.game().MainUtility->VisibleSymbols.Above[2].size(), 3) << "as many rows above as the window has";
}

// The stack check's record of the landed stack, and its movie over the stack's reels.
template <int Width>
void Stacked(Rounds& rounds) {
    const std::optional<List<SuperStack>>& stacks = rounds.game().MainUtility->stackMovies;
    ASSERT_TRUE(stacks);
    ASSERT_EQ(stacks->size(), 1);
    EXPECT_EQ((*stacks)[1].startReel, 1);
    EXPECT_EQ((*stacks)[1].width, Width);
    EXPECT_EQ((*stacks)[1].symbolName, "M1");
    EXPECT_TRUE(rounds.Traced(Cat("draw Main.movie \"M1_", Width, "Reels\"")));
    EXPECT_TRUE(rounds.Traced("PlaySound \"M1SuperStack\"")) << "the stack's own win sound";
}

// Without a movie of its width the run is no stack: its cells play their own movies.
void NoStack(Rounds& rounds) {
    EXPECT_TRUE(rounds.game().MainUtility->stackMovies->empty());
    EXPECT_TRUE(rounds.Traced("draw Main.movie \"M1\""));
}

// The social devices' panel: the platform's own bars with their levels' numbers and a roll-up's sparkle at their ends, the
// roll-up's pop-up, and the logo of the publishers that have one. The web canvas draws the bars and their levels alone. On
// each the bars' roll-up applies the host's level-ups, so that none waits at rest.
bool OnTheCanvas(Rounds& rounds) {
    return rounds.game().Platform->folder == "CANVAS";
}

void PanelShown(Rounds& rounds) {
    for (const char* drawn :
         {"draw Slot.sprite \"common_GameMeterBar\"", "draw Slot.sprite \"common_PlayerMeterBar\"", "draw Slot.movie \"common_XPSparkle\"",
          "draw Slot.string \"common_GameLevel\"", "draw Slot.string \"common_PlayerLevel\""})
        EXPECT_TRUE(rounds.Traced(drawn)) << drawn;
    const auto& packet = rounds.game().MetaGame->XP_PACKET;
    EXPECT_TRUE(packet.game.levelUps.empty() && packet.player.levelUps.empty()) << "a level-up left waiting";
    if (OnTheCanvas(rounds)) return;
    EXPECT_TRUE(rounds.Traced("draw Slot.movie \"common_RollupPopupIntro\""));
    const std::string& publisher = rounds.session.host.publisher;
    if (publisher != "VRX") {
        EXPECT_TRUE(rounds.Traced(publisher == "QEP" ? "common_QEPLogo" : "common_DurnaLogo")) << publisher;
    }
}

// The same, and the envelopes beside the transition movies into the bonus and back.
void PanelAndEnvelopesShown(Rounds& rounds) {
    PanelShown(rounds);
    if (!OnTheCanvas(rounds)) {
        EXPECT_TRUE(rounds.Traced("draw Slot.sprite \"common_leftMovieEnvelope\""));
    }
}

// Each winning line grows through its shader with the particle at its head, and the symbol's win sound ducks the music.
void ShadedPaylines(Rounds& rounds) {
    EXPECT_TRUE(rounds.Traced("draw Slot.movie \"PAYLINE_PARTICLE\""));
    EXPECT_TRUE(rounds.Traced(" shade "));
    EXPECT_TRUE(rounds.Traced("console enter preshow: 0.5"));
    // As it first shows, an odd line grows from the left end of the reels and an even one from the right.
    const auto first = [&rounds](std::string_view line) {
        const auto found =
            std::ranges::find_if(rounds.trace, [line](const std::string& traced) { return traced.find(line) != std::string::npos; });
        return found == rounds.trace.end() ? std::string() : *found;
    };
    EXPECT_THAT(first("draw Main.line \"Payline1\""), testing::HasSubstr(" 272,421 "));
    EXPECT_THAT(first("draw Main.line \"Payline2\""), testing::HasSubstr(" 1168,197 shade "));
}

// The logo plays as a movie, and the award of M1 holds its banner with the count of its cells on the shared assets.
void WinBannersHeld(Rounds& rounds) {
    EXPECT_TRUE(rounds.Traced("draw Main.movie \"LogoBanner\""));
    EXPECT_TRUE(rounds.Traced("draw Main.sprite \"M1WinBanner\""));
    EXPECT_TRUE(rounds.Traced("draw Slot.string \"BannerFont\" \"5\""));
}

// The free spins of the web capture, through the capture's two states after the act's win cycle and on to the next spin.
const std::vector<std::string_view> IntoTheCaptureAndBack{
    "Main:bell", "Bonus:winCycle", "Bonus:webCapture", "Bonus:webCaptureRollUp", "Main:returnFromBonus", "Main:returnFromBonusWinCycle"};

// M1's capture plays once the act's win has rolled up: the intro on the win box's layer, then the loop beside it, both at the
// game's scale, while the three meters that the bonus shows rise to the values that the host gave them.
void CapturedAll(Rounds& rounds) {
    EXPECT_TRUE(rounds.Traced("draw Bonus.movie \"CaptureM2Intro\" 0 0 50 0.5 0.5"));
    EXPECT_TRUE(rounds.Traced("draw Bonus.movie \"CaptureM2Loop\" 56 -64 3 0.5 0.5"));
    EXPECT_TRUE(rounds.Traced("draw Slot.string \"CaptureText4\""));
    const Money bet = rounds.session.host.RoundBet();
    CaptureMeters& meters = CaptureMetersOf(rounds.game());
    EXPECT_EQ(std::tuple(meters.Shown(2), meters.Shown(3), meters.Shown(4)), std::tuple(bet * Money(10), bet * Money(15), bet * Money(25)));
}

// M2's second capture takes its meter back to its start value, where the meter ends and the next roll-up starts.
void CapturedLower(Rounds& rounds) {
    EXPECT_TRUE(rounds.Traced("draw Bonus.movie \"CaptureM3Loop\""));
    const Money bet = rounds.session.host.RoundBet();
    CaptureMeters& meters = CaptureMetersOf(rounds.game());
    EXPECT_EQ(std::tuple(meters.Shown(3), meters.Old(3)), std::tuple(bet * Money(10), bet * Money(10)));
}

const Variant variants[] = {
    {"archive-stacks",
     {{"superstack", {"Main:animate", "Main:winCycle"}, Stacked<3>},
      {"superstack-all", {"Main:animate", "Main:winCycle"}, Stacked<5>},
      {"superstack-without-movie", {"Main:animate", "Main:winCycle"}, NoStack}}},
    {"archive-supersymbols",
     {{"super-win", {"Main:animate", "Main:winCycle"}, SuperWhole},
      {"super-partial", {"Main:animate", "Main:pan", "Main:winCycle"}, SuperPansUp},
      {"super-above", {"Main:animate", "Main:pan", "Main:winCycle"}, SuperPansDown},
      {"super-edge", {"Main:spin"}, SuperAtTheEdge},
      {"super-small", {"Main:spin"}, SmallSuper},
      {"super-high", {"Main:spin"}, SuperFromHighAbove},
      {"bonus", IntoTheBonusAndBack}}},
    {"archive-capture", {{"capture-all", IntoTheCaptureAndBack, CapturedAll}, {"capture-drop", IntoTheCaptureAndBack, CapturedLower}}},
    {"archive-bonus",
     {{"bonus", IntoTheBonusAndBack, ReturnShowsTheBonusMovie},
      {.gaffe = "retrigger", .states = IntoTheBonusAndBack, .check = Retriggered, .readsDraws = false},
      {.gaffe = "retrigger-twice", .states = IntoTheBonusAndBack, .check = Retriggered, .readsDraws = false},
      {"quiet-bonus", QuietlyIntoTheBonusAndBack},
      {.gaffe = "free-trigger", .states = IntoTheBonusAndBack, .check = FreeTriggerCarriesTheBonusWin, .readsDraws = false}}},
    {"archive-bonus-snap", {{"bonus", IntoTheBonusAndBack, SnappedAndLooped}}},
    {"archive-phone",
     {{"quiet-bonus", QuietlyIntoTheBonusAndBack},
      {.gaffe = "retrigger", .states = IntoTheBonusAndBack, .check = Retriggered, .readsDraws = false}}},
    {"archive-preshow", {{"small-win", {"Main:preShow", "Main:winCycle"}}, {"big-win", {"Main:animate", "Main:preShow", "Main:winCycle"}}}},
    {"archive-preshow-shaded", {{"big-win", {"Main:animate", "Main:preShow", "Main:winCycle"}, ShadedPaylines}}},
    {"archive-banners", {{"big-win", {"Main:winCycle"}, WinBannersHeld}}},
    {"archive-zoom",
     {{"big-win", {"Main:animate", "Main:winCycle"}, ZoomedAboveTheBezel}, {"bonus", IntoTheBonusAndBack, ReturnZoomedAboveTheBezel}}},
    {"archive-lite", {{"big-win", {"Main:animate", "Main:winCycle"}, Reduced}}},
    {"archive-preroll", {{"bonus", IntoTheBonusAndBack}, {"quiet-bonus", QuietlyIntoTheBonusAndBack}}},
    {"archive-postroll", {{"bonus", IntoTheBonusAndBack}, {"free-trigger", IntoTheBonusAndBack}}},
    {"archive-grouped", {{"big-win", {"Main:winCycle"}, PaylinesTogether}}},
    {"archive", {{"big-win", {"Main:winCycle"}, PaylinesOneAtATime}}},
    {"archive-upward",
     {{.gaffe = "small-win", .states = {"Main:spin", "Main:winCycle"}, .check = SpunUpward, .readsDraws = false},
      {"bonus", IntoTheBonusAndBack}}},
    {"archive-ways", {{"small-win", {"Main:winCycle"}, NoPaylines}, {"big-win", {"Main:animate", "Main:winCycle"}, NoPaylines}}},
    {"archive-tumbling",
     {{"cascade", {"Main:explode", "Main:winCycle"}}, {"bonus", {"Main:bell", "Bonus:explode", "Main:returnFromBonus"}}}},
    {"archive-tumbling-lite", {{"cascade", {"Main:explode"}}}},
    {"archive-independent", {{"small-win", {"Main:spin", "Main:winCycle"}}, {"bonus", IntoTheBonusAndBack}}},
    {"archive-independent-rows", {{"small-win", {"Main:spin", "Main:winCycle"}}, {"bonus", IntoTheBonusAndBack}}},
    {"archive-levelups", {{"big-win", {"Main:winCycle"}, PanelShown}, {"bonus", IntoTheBonusAndBack, PanelAndEnvelopesShown}}},
};

// Each platform that a variant lists is an entry of its own, so that the rounds play side by side.
struct Entry {
    const Variant* variant;
    std::string platform;
};

std::ostream& operator<<(std::ostream& out, const Entry& entry) {
    return out << entry.variant->config << " on " << entry.platform;
}

std::vector<Entry> Entries() {
    std::vector<Entry> entries;
    for (const Variant& variant : variants)
        for (const std::string& platform : dev::LoadConfig(variant.config, dev::DefaultConfigFolder()).platforms)
            entries.push_back({&variant, platform});
    return entries;
}

struct ArchiveVariants : testing::TestWithParam<Entry> {};

TEST_P(ArchiveVariants, EveryGaffesRoundOnEveryPublisherRestsWithTheHostsCreditsAndTakesItsRoad) {
    const Variant& variant = *GetParam().variant;
    const std::string& platform = GetParam().platform;
    const dev::Config config = dev::LoadConfig(variant.config, dev::DefaultConfigFolder());
    Rounds rounds(config, platform);
    for (const dev::Gaffe& gaffe : config.gaffes) {
        SCOPED_TRACE(testing::Message() << platform << " " << gaffe.name);
        const auto road = std::ranges::find(variant.roads, gaffe.name, &Road::gaffe);
        // Only a road's check reads the draw calls.
        rounds.session.host.recorder.traceDraws = road != variant.roads.end() && road->check && road->readsDraws;
        const std::vector<std::string> states = rounds.Round(gaffe.name);
        const bool bonus = std::ranges::find(states, "Main:returnFromBonus") != states.end();
        rounds.MetersAgree("at rest", bonus ? rounds.game().BonusUtility->winMeter : rounds.MainWin());
        const host::StageResult& result = rounds.game().GameResults["Main"];
        StageUtility& main = *rounds.game().MainUtility;
        dev::DevHost& host = rounds.session.host;
        const SuperSymbols& supers = Supers(rounds.game());
        for (int reel = 1; reel <= main.VisibleSymbols.size(); ++reel)
            for (int row = 1; row <= main.VisibleSymbols[reel].size(); ++row) {
                // A super symbol's cells hold its code and fillers as they landed, under the art that the picture shows.
                const std::optional<int> landed = host.Landed("Main", result.acts.back(), reel, row);
                const bool covered = landed && supers.On() && (supers.IsIndicator(*landed) || supers.IsFiller(*landed));
                // A cell that the host has no symbol for shows what it answered, which names no symbol to compare.
                const std::optional<int> shown = host.ShownAtRest("Main", result.acts.size(), reel, row);
                if (!covered && !shown) continue;
                EXPECT_EQ(main.VisibleSymbols[reel][row], covered ? landed : shown) << "reel " << reel << " row " << row;
            }
        if (road == variant.roads.end()) continue;
        for (const std::string_view state : road->states) EXPECT_THAT(states, Contains(std::string(state)));
        if (road->check) road->check(rounds);
    }
}

INSTANTIATE_TEST_SUITE_P(Configurations, ArchiveVariants, testing::ValuesIn(Entries()), [](const testing::TestParamInfo<Entry>& info) {
    std::string name = Cat(info.param.variant->config, "_", info.param.platform);
    std::ranges::replace_if(
        name, [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); }, '_');
    return name;
});

// The older phone on the development host: the opening bet reports its level after the host's first report, so the first
// rest shows the payline screen of that change before the idle; the host's rating prompt, which it wants after the third
// posted bet, comes once.
TEST(ArchivePhoneRounds, TheFirstRestShowsTheOpeningBetsPaylinesAndTheRatingIsPromptedOnce) {
    Rounds rounds(dev::LoadConfig("archive-phone", dev::DefaultConfigFolder()), "SMARTPHONE/VRX");
    rounds.Until([] { return false; }, 120);
    EXPECT_TRUE(rounds.Traced("state Main:paylineSelect"));
    EXPECT_EQ(rounds.session.StateName(), "Main:idle");
    int prompts = 0;
    for (int round = 0; round < 5; ++round) {
        rounds.Round("small-win");
        rounds.Until([] { return false; }, 30);
        prompts += std::ranges::count_if(rounds.trace, [](const std::string& line) { return line.ends_with("asks for a rating"); });
    }
    EXPECT_EQ(prompts, 1);
}

// A tournament of five spins on the social devices: each round rests with the host's credits at the top bet, where the
// stage's set-up left it and the host fixed it (the older game asks for no opening bet), the panel counts the spins down,
// and once they are spent a press starts no round.
TEST(ArchiveTournament, FiveRoundsAtTheHostsFixedBetAndNoMore) {
    const dev::Config config = dev::LoadConfig("archive-tournament", dev::DefaultConfigFolder());
    for (const std::string& platform : config.platforms) {
        SCOPED_TRACE(platform);
        Rounds rounds(config, platform);
        const MetaGame::TournamentState& tournament = rounds.game().MetaGame->Tournament;
        ASSERT_TRUE(tournament.IsEnabled);
        const std::string_view gaffes[] = {"big-win", "bonus", "no-win", "small-win", "retrigger"};
        for (std::size_t played = 0; played < std::size(gaffes); ++played) {
            SCOPED_TRACE(gaffes[played]);
            const Money before = rounds.session.host.GetCredits();
            const std::vector<std::string> states = rounds.Round(gaffes[played]);
            EXPECT_THAT(states, Contains("Main:spin"));
            const bool bonus = std::ranges::find(states, "Main:returnFromBonus") != states.end();
            const Money won = bonus ? rounds.game().BonusUtility->winMeter : rounds.MainWin();
            rounds.MetersAgree("at rest", won);
            EXPECT_EQ(rounds.session.host.GetCredits(), before - config.wallet.betLevels.front() + won) << "paid at the top bet";
            EXPECT_EQ(tournament.MaxSpins, static_cast<int>(std::size(gaffes) - played - 1));
            EXPECT_TRUE(rounds.Traced("draw Slot.string \"tournament_ScoreValue\""));
            EXPECT_FALSE(rounds.Traced("common_GameMeterBar")) << "no experience in a tournament";
        }
        const Money spent = rounds.session.host.GetCredits();
        rounds.session.host.ArmGaffe("big-win");
        rounds.PressSpin();
        for (int frame = 0; frame < 60; ++frame) rounds.session.Step();
        EXPECT_FALSE(rounds.session.host.RequestPending());
        EXPECT_EQ(rounds.session.host.GetCredits(), spent) << "the spent tournament takes no bet";
    }
}

// On the web canvas each spin posts its bet once: as the next press leaves its win cycle, or as a level-up interrupts it,
// and not again when the level-up comes back to the win cycle. The store wants a rating after the third post, and the
// prompt opens in a later win cycle once its roll-up is over: through the level-up that follows it, whose post asks again and
// hears that the store still wants it.
TEST(ArchiveCanvasRounds, TheThirdPostedBetBringsTheRatingPromptInTheNextWinCycle) {
    Rounds rounds(dev::LoadConfig("archive", dev::DefaultConfigFolder()), "CANVAS");
    int posts = 0, levelUps = 0;
    for (int round = 1; round <= 4; ++round) {
        rounds.Round("small-win");
        posts += std::ranges::count_if(rounds.trace, [](const std::string& line) { return line.find("host shares the bet") != line.npos; });
        levelUps += std::ranges::count_if(rounds.trace, [](const std::string& line) { return line.ends_with("state Main:levelUp"); });
        EXPECT_EQ(rounds.Traced("host asks for a rating"), round == 4) << "round " << round;
    }
    EXPECT_EQ(levelUps, 2) << "the second and fourth spins reach a level";
    EXPECT_EQ(posts, 4) << "once a spin";
}

// Autoplay leaves the older win cycle by itself for the next bet: the controls stay off through the wait, where a bet stepper
// clicked would change the bet after the meter took the old one.
TEST(ArchiveCanvasRounds, AutoplaysNextBetKeepsTheControlsOffThroughTheWait) {
    Rounds rounds(dev::LoadConfig("archive", dev::DefaultConfigFolder()), "CANVAS");
    rounds.Round("small-win");
    ASSERT_EQ(rounds.session.StateName(), "Main:winCycle");
    rounds.game().Autoplay->SpinsRemaining = 1;
    ASSERT_TRUE(rounds.Until([&] { return rounds.session.StateName() == "Main:wait"; }, 600));
    EXPECT_FALSE(rounds.game().Platform->Input->IsEnabled());
}

// The real-money tournament: the facade's tournament never takes the host's data, so it starts with no spins left; the
// first press asks the host to end it, with no bet taken and no spin requested, and autoplay gets no spins.
TEST(ArchiveTournament, TheHostsSpinsNeverReachTheFacadeAndTheFirstPressEndsTheTournament) {
    const dev::Config config = dev::LoadConfig("archive-raz-tournament", dev::DefaultConfigFolder());
    for (const std::string& platform : config.platforms) {
        SCOPED_TRACE(platform);
        Rounds rounds(config, platform);
        Game& game = rounds.game();
        EXPECT_EQ(game.MetaGame->Tournament.MaxSpins, 0) << "the facade's own start";
        const Money credits = rounds.session.host.GetCredits();
        game.Platform->UI->Ext<PublisherUI>().Autoplay = true;
        rounds.session.Step();
        game.Platform->UI->Ext<PublisherUI>().Autoplay = false;
        EXPECT_EQ(game.Autoplay->SpinsRemaining, 0) << "no spins to take";
        rounds.PressSpin();
        EXPECT_TRUE(rounds.Until([&] { return rounds.session.host.TournamentExited(); }, 2000)) << "the tournament ends";
        EXPECT_FALSE(rounds.session.host.RequestPending());
        EXPECT_EQ(rounds.session.host.GetCredits(), credits) << "no bet";
        EXPECT_EQ(game.MainUtility->credits, credits);
        EXPECT_FALSE(rounds.Traced("tournament_MaxSpinsValue"));
    }
}

// On the FERNWICK cabinet each prize of the fortune wheel, played by the host's own player: the feature spins up to the last
// act (the older finish counts each next act as it leaves for the spin), the stake pick after them, the host's credits at rest.
TEST(ArchiveFortune, EveryPrizeOfTheWheelPlaysItsActsToTheLastAndRestsWithTheHostsCredits) {
    const dev::Config config = dev::LoadConfig("archive", dev::DefaultConfigFolder());
    for (const dev::Gaffe& gaffe : config.gaffes) {
        if (!gaffe.name.starts_with("fortune")) continue;
        const dev::RunOutcome outcome = dev::Run(config, {.platform = "PROTOTYPE/FERNWICK", .spins = 2, .seed = 7, .gaffe = gaffe.name});
        EXPECT_EQ(outcome.exitCode, 0) << gaffe.name << ": " << outcome.failure;
        EXPECT_THAT(outcome.summary, testing::HasSubstr("\"Main:fortuneSpinOutro\"")) << gaffe.name << " ends at the stake pick";
    }
}

// The cabinet has no low-credit pop-up: a stake that the credits do not cover (here the coins are taken out at the wheel)
// keeps the wheel at rest, where the player puts coins in and spins it.
TEST(ArchiveFortune, AStakeTheCreditsDoNotCoverWaitsAtTheWheelForCoins) {
    const dev::Config config = dev::LoadConfig("archive", dev::DefaultConfigFolder());
    dev::RunOptions options{.platform = "PROTOTYPE/FERNWICK", .spins = 2, .seed = 7, .gaffe = "fortune-nothing"};
    options.spoilFrame = [out = false](int, Game& game) mutable {
        if (!out && game.CurrentMainState && game.CurrentMainState->Name == "fortuneSpinIdle") {
            out = true;
            game.MainUtility->CreditsToZero();
        }
    };
    const dev::RunOutcome outcome = dev::Run(config, options);
    EXPECT_EQ(outcome.exitCode, 0) << outcome.failure;
    EXPECT_THAT(outcome.summary, testing::HasSubstr("\"Main:fortuneSpinOutro\"")) << "the wheel spun";
    EXPECT_THAT(outcome.summary, testing::Not(testing::HasSubstr("lowCredits")));
}

// The runs' check of the picture at rest: a super symbol's art shows over its block, whose cells hold its code and fillers.
TEST(ArchiveSuperSymbolRuns, ThePictureAtRestShowsEachSuperSymbolOverItsBlock) {
    const dev::Config config = dev::LoadConfig("archive-supersymbols", dev::DefaultConfigFolder());
    for (const char* gaffe : {"super-small", "super-high", "super-edge"}) {
        const dev::RunOutcome outcome = dev::Run(config, {.platform = "PROTOTYPE/VRX", .spins = 1, .seed = 7, .gaffe = gaffe});
        EXPECT_EQ(outcome.exitCode, 0) << gaffe << ": " << outcome.failure;
    }
}

// A winning block cut by the window stays panned while its act stands, its art moved by the layout's nudge within the rows
// it is drawn over: at rest in the idle state the check still finds it over its block. The monkey reaches the idle state
// at this seed.
TEST(ArchiveSuperSymbolRuns, APannedSuperSymbolRestsOverItsBlock) {
    const dev::Config config = dev::LoadConfig("archive-supersymbols", dev::DefaultConfigFolder());
    const dev::RunOutcome outcome =
        dev::Run(config, {.platform = "PROTOTYPE/VRX", .spins = 3, .seed = 2, .gaffe = "super-partial", .player = dev::PlayerKind::Monkey});
    EXPECT_EQ(outcome.exitCode, 0) << outcome.failure;
    EXPECT_THAT(outcome.summary, testing::HasSubstr("\"Main:pan\": 1"));
}

TEST_F(ArchiveTumblingRounds, CascadesExplodeActByActAndRestWithTheHostsCredits) {
    EXPECT_EQ(game().MainUtility->ReelSpinner, game().ReelTumbler);
    const std::vector<std::string> cascade = Round("cascade");
    EXPECT_GT(Acts(), 2);
    for (const char* state : {"Main:spin", "Main:animate", "Main:winCycle", "Main:explode"}) EXPECT_THAT(cascade, Contains(state));
    EXPECT_TRUE(Traced("Continue tumbling"));
    EXPECT_EQ(session.StateName(), "Main:idle");
    MetersAgree("a cascade", MainWin());

    // Cut after its first tumble: the last act wins, explodes, and the round rests with its symbols.
    const std::vector<std::string> cut = Round("cut-cascade");
    EXPECT_EQ(Acts(), 2);
    EXPECT_EQ(std::ranges::count(cut, "Main:explode"), 2);
    EXPECT_EQ(session.StateName(), "Main:idle");
    MetersAgree("a cut cascade", MainWin());

    EXPECT_THAT(Round("no-win"), testing::Not(Contains("Main:explode")));
    MetersAgree("no win", 0);
}

TEST_F(ArchiveTumblingRounds, TheFreeSpinsTumbleToo) {
    const std::vector<std::string> states = Round("bonus");
    for (const char* state : {"Main:bell", "Bonus:spin", "Bonus:explode", "Main:returnFromBonus"}) EXPECT_THAT(states, Contains(state));
    EXPECT_EQ(session.StateName(), "Main:idle");
    MetersAgree("after the bonus", game().BonusUtility->winMeter);
}

// R puts a coin in during the free spins too: the way back hands the bonus's meter to the main stage, with the coin on it.
TEST_F(ArchiveTumblingRounds, ACoinPutInDuringTheFreeSpinsIsOnTheMeterAfterTheReturn) {
    session.host.ArmGaffe("bonus");
    session.host.PressKey(KEY_SPACE);
    session.Step();
    session.host.ReleaseKey(KEY_SPACE);
    ASSERT_TRUE(Until([&] { return game().StageName() == "Bonus" && session.StateName() == "Bonus:spin"; }));
    session.host.PressKey(KEY_R);
    session.Step();
    session.host.ReleaseKey(KEY_R);
    EXPECT_EQ(session.host.GetCredits(), 10000) << "the coin fills the credits";
    ASSERT_TRUE(Until([&] { return game().StageName() == "Main" && Rests(); }));
    MetersAgree("after the bonus", game().BonusUtility->winMeter);
}

TEST_F(ArchiveTumblingLiteRounds, TheReducedPresentationBlowsTheWinsAwayUnderTheSharedExplosion) {
    EXPECT_TRUE(game().LITE);
    EXPECT_THAT(Round("cascade"), Contains("Main:explode"));
    EXPECT_TRUE(Traced("common_EXPLODE"));
    MetersAgree("a cascade", MainWin());
}

}  // namespace
}  // namespace rw::test
