#include <gmock/gmock.h>

#include <set>
#include <utility>

#include "common/Game.h"
#include "common/Library/Banners.h"
#include "common/Library/Helper.h"
#include "common/Library/Settings.h"
#include "common/Library/Symbol.h"
#include "common/MainStates/ReturnFromBonus.h"
#include "common/MainStates/WinCycle.h"
#include "common/MainUtility/MainDescribeAward.h"
#include "common/MainUtility/MainDrawSymbols.h"
#include "common/MainUtility/MainParseAwards.h"
#include "common/Platform.h"
#include "common/StageUtility.h"
#include "common/SystemText.h"
#include "common/TransitionState.h"
#include "common/UnderscoreMusic.h"
#include "features/TUMBLING/Tumbling.h"
#include "games/QIM212/QIM212.h"
#include "tests/features/TUMBLING/Play.h"

namespace rw::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr int B1 = 1;

// Every symbol explodes for 2 s.
constexpr std::string_view Gaffes = R"(
[assets.movies]
"{symbol}Explode" = [256, 256, 2]
)";

// The sprites drawn in the frame, in drawing order, with their x: reel 1's cells at 160, M1's art at 128, reel 5's at 1056.
std::vector<std::pair<std::string, std::string>> SpritesOf(const Play& play, int frame) {
    std::vector<std::pair<std::string, std::string>> sprites;
    for (const std::string& line : play.Lines({" draw Main.sprite \""})) {
        if (std::stoi(line) != frame) continue;
        const size_t open = line.find('"'), close = line.find('"', open + 1);
        const size_t x = close + 2;
        sprites.emplace_back(line.substr(open + 1, close - open - 1), line.substr(x, line.find(' ', x) - x));
    }
    return sprites;
}

std::vector<std::string> ReelOneDraws(const Play& play, int frame) {
    std::vector<std::string> names;
    for (const auto& [name, x] : SpritesOf(play, frame))
        if (x == "160" || x == "128") names.push_back(name);
    return names;
}

// The frame of the last line traced.
int LastFrame(const Play& play) {
    return std::stoi(play.trace.back());
}

// Reel 1 shows F8, M1 and F7 from the top, the others a still screen that pays nothing.
TEST(QIM212Drawing, AnOversizedSymbolIsDrawnAfterTheOtherSymbolsOfItsReel) {
    Play play(PackConfig("game-QIM212"));
    play.Start("oversized-middle");
    ASSERT_TRUE(play.Until("Main:spin"));
    // Reel 1 has landed while the others still tumble.
    TumblerState& tumbler = play.game().Ext<TumblerState>();
    play.session.Step();
    while (!tumbler.Reel(1).finished && play.session.StateName() == "Main:spin") play.session.Step();
    ASSERT_EQ(play.session.StateName(), "Main:spin");
    const int tumbling = LastFrame(play);
    EXPECT_THAT(ReelOneDraws(play, tumbling), ElementsAre("F8", "F7", "M1"));
    play.Round("");
    const int resting = LastFrame(play);
    EXPECT_THAT(ReelOneDraws(play, resting), ElementsAre("F8", "F7", "M1"));
    const auto sprites = SpritesOf(play, resting);
    const auto m1 = std::ranges::find(sprites, std::pair<std::string, std::string>("M1", "128"));
    const auto reel5 = std::ranges::find_if(sprites, [](const auto& sprite) { return sprite.second == "1056"; });
    ASSERT_NE(reel5, sprites.end());
    EXPECT_GT(m1, reel5) << "at rest it covers the reels after it too";
}

// The sound is the entry's place in the queue, whatever its reel; each starts more than 0.2 s after the one before.
TEST(QIM212Queue, BonusSymbolsOnAPaylineSoundOneAfterAnother) {
    Play play(PackConfig("game-QIM212"));
    play.Start("bonus");
    ASSERT_TRUE(play.Until("Main:bell"));
    const std::vector<std::string> sounds = play.Lines({"PlaySound \"BonusStop"});
    ASSERT_EQ(sounds.size(), 3u);
    double last = 0;
    for (int k = 1; k <= 3; ++k) {
        const std::string& line = sounds[k - 1];
        EXPECT_THAT(line, testing::HasSubstr(Cat("\"BonusStop", k, "\"")));
        std::istringstream words(line);
        int frame;
        double time;
        words >> frame >> time;
        if (k > 1) {
            EXPECT_GT(time - last, 0.2) << k;
        }
        last = time;
    }
    const List<QueuedBonus>& queue = play.game().ReelTumbler->Ext<BonusQueue>().smartAnimsToPlay;
    ASSERT_EQ(queue.size(), 3);
    for (int k = 1; k <= 3; ++k) EXPECT_EQ(queue[k].reel, k);
}

// The free games' first tumble is a fresh one: it drops the main spin's three entries and numbers its own from 1.
TEST(QIM212Queue, AFreshTumbleStartsAnEmptyQueue) {
    Play play(PackConfig("game-QIM212"));
    play.Start("bonus");
    ASSERT_TRUE(play.Until("Main:bell"));
    const BonusQueue& queue = play.game().ReelTumbler->Ext<BonusQueue>();
    ASSERT_EQ(std::tuple(queue.smartAnimsToPlay.size(), queue.runningBonusSymbols), std::tuple(3, 3));
    ASSERT_TRUE(play.Until("Bonus:spin"));
    play.session.Step();
    EXPECT_EQ(std::tuple(queue.smartAnimsToPlay.size(), queue.runningBonusSymbols), std::tuple(0, 0));
}

// Reel 1's bonus symbol starts lines, but none runs on through those of reels 2 and 3. Without the settling each of these
// reels would try its stop sound again and again and never finish.
TEST(QIM212Queue, BonusSymbolsOffEveryPaylineSettleTheirReelsAndTheSpinGoesOn) {
    Play play(PackConfig("game-QIM212"));
    play.Start("off-line");
    EXPECT_TRUE(play.Until("Main:bell", 600)) << "the tumble finished";
    EXPECT_EQ(play.game().ReelTumbler->Ext<BonusQueue>().smartAnimsToPlay.size(), 1) << "reel 1 alone lies on lines";
    EXPECT_EQ(play.Lines({"PlaySound \"BonusStop"}).size(), 1u);
}

// An entry of an earlier act that sounds in a re-tumble marks its reel smart; a new bonus symbol that drops onto that reel
// and reopens its smart sound is still queued, which settles the reel.
TEST(QIM212Queue, ABonusSymbolDroppingOntoAReelThatTheQueueMadeSmartIsQueued) {
    Play play(PackConfig("game-QIM212"));
    play.Start("bonus");
    ASSERT_TRUE(play.Until("Main:bell"));
    Game& game = play.game();
    TumblerState& state = game.Ext<TumblerState>();
    SmartSounds& smart = state.SmartSoundHandler->Ext<SmartSounds>();
    BonusQueue& queue = game.ReelTumbler->Ext<BonusQueue>();
    ASSERT_EQ(queue.smartAnimsToPlay.size(), 3);
    const QueuedBonus first = queue.smartAnimsToPlay[1];
    state.Reel(first.reel).smartReel = true;
    smart.smartSoundFinished[first.reel] = false;
    EXPECT_TRUE(game.ReelTumbler->As<ReelTumbler>().HandleSmartSoundsForReel(first.reel, first.segment));
    EXPECT_TRUE(smart.smartSoundFinished[first.reel]) << "the tumbler tries an unsettled reel again and again";
    EXPECT_EQ(queue.smartAnimsToPlay.size(), 4);
}

// The reels fall from above, the bottom cell landing first. Once a reel's bonus symbol is queued, the cells that land above
// it play the reel's stop sound, although the reel turns smart only when its entry sounds.
TEST(QIM212Queue, CellsLandingAfterAQueuedBonusSymbolPlayTheReelStopSound) {
    Play play(PackConfig("game-QIM212"));
    play.Start("bonus");
    ASSERT_TRUE(play.Until("Main:bell"));
    const List<QueuedBonus>& queue = play.game().ReelTumbler->Ext<BonusQueue>().smartAnimsToPlay;
    ASSERT_EQ(queue.size(), 3);
    for (const QueuedBonus& entry : queue) {
        ASSERT_GT(entry.segment, 1) << "a cell lands above the bonus symbol of reel " << entry.reel;
        EXPECT_EQ(play.Lines({Cat("Main.PlaySound \"ReelStop", entry.reel, "\"")}).size(), entry.segment - 1) << entry.reel;
    }
}

// A slam lands the reels and queues reel 1's bonus symbol in the tumble's last frame: its turn to sound comes as the spin
// ends, and that last frame still draws the symbol, for no smart movie has yet stood in for it.
TEST(QIM212Queue, ASlammedBonusSymbolStillShowsInTheTumblesLastFrame) {
    Play play(PackConfig("game-QIM212"));
    play.Start("anticipation");
    ASSERT_TRUE(play.Until("Main:spin"));
    play.session.Step();
    play.Press();
    ASSERT_TRUE(play.Until("Main:idle"));
    const List<QueuedBonus>& queue = play.game().ReelTumbler->Ext<BonusQueue>().smartAnimsToPlay;
    ASSERT_GE(queue.size(), 1);
    EXPECT_EQ(queue[1].state, QueuedBonus::Sounding::play);
    int last = 0;
    for (const std::string& line : play.Lines({" draw Main.sprite \""})) last = std::max(last, std::stoi(line));
    const auto sprites = SpritesOf(play, last);
    EXPECT_NE(std::ranges::find(sprites, std::pair<std::string, std::string>("B1", "160")), sprites.end());
}

// Once a bonus symbol has dropped into view, each frame of the tumble shows it: as its sprite until its queue entry sounds,
// then as its smart movie. Turned smart when queued, the reels of the later entries would hide the sprite under a movie
// that the queue does not yet draw. Without line-triggered bonuses no smart movie plays while the reels tumble, and the
// layout keeps the statics drawn.
TEST(QIM212Queue, ALandedBonusSymbolShowsOnEveryFrameOfTheTumble) {
    for (const std::string config : {"game-QIM212", "game-QIM212-unlined"}) {
        Play play(PackConfig(config));
        play.Start("bonus");
        ASSERT_TRUE(play.Until("Main:bell"));
        const int last = std::stoi(play.Lines({"state Main:bell"}).back()) - 1;
        for (const std::string x : {"160", "384", "608"}) {
            std::set<int> shown;
            for (const std::string& line : play.Lines({" draw Main."})) {
                const bool sprite = line.find("sprite \"B1\" " + x + " ") != std::string::npos;
                const bool movie = line.find("movie \"B1Smart") != std::string::npos && line.find("\" " + x + " ") != std::string::npos;
                if (sprite || movie) shown.insert(std::stoi(line));
            }
            ASSERT_FALSE(shown.empty()) << config << ", reel at " << x;
            for (int frame = *shown.begin(); frame <= last; ++frame)
                EXPECT_TRUE(shown.contains(frame)) << config << ", reel at " << x << ", frame " << frame;
        }
    }
}

TEST(QIM212Awards, TheBonusAwardComesFirstThenTheLargerWinPerLine) {
    Play play(PackConfig("game-QIM212"));
    ParseAwards& parse = *play.game().MainUtility->parseAwards;
    const auto award = [](int type, std::string_view win, List<int> lines) {
        return host::Award{.win = Money::Parse(win), .type = type, .paylines = std::move(lines)};
    };
    struct Case {
        host::Award a, b;
        bool first;
    };
    for (const Case& c : {Case{award(B1, "10", {1}), award(4, "500", {2}), true},
                          {award(4, "500", {2}), award(B1, "10", {}), false},
                          {award(4, "300", {1, 2, 3}), award(5, "150", {4}), false},
                          {award(4, "300", {}), award(5, "150", {4}), true},
                          {award(B1, "40", {1, 2}), award(B1, "30", {3}), false},
                          {award(4, "100", {1}), award(5, "100", {2}), false},
                          {award(5, "100", {2}), award(4, "100", {1}), false}})
        EXPECT_EQ(parse.SortAwards(c.a, c.b), c.first) << c.a.win << " on " << c.a.paylines.size() << " against " << c.b.win;
}

TEST(QIM212Texts, TheRightLineKeepsTheTotalWin) {
    Play play(PackConfig("game-QIM212"));
    play.Round("cascade");
    EXPECT_THAT(play.Lines({"\"GAME PAYS "}), testing::Not(IsEmpty()));
    // The idle that ends the round says it; the win cycle never does.
    const int idle = std::stoi(play.Lines({"state Main:idle"}).back());
    for (const std::string& line : play.Lines({"\"Game Over\""})) EXPECT_GE(std::stoi(line), idle);
    const std::string before = play.Lines({"\"GAME PAYS "}).back();
    play.game().SystemText->Update->ShowTotalWin(Money(), false);
    play.session.Step();
    EXPECT_EQ(play.Lines({"\"GAME PAYS "}).back().substr(before.find("draw")), before.substr(before.find("draw")));
}

// A layer beneath the pack whose win-cycle start and total-win text are its own: the game's bodies replace both.
void EarlierWinCycleStart(Previous<&State::OnStateStart> previous, State& self, State* before) {
    previous(self, before);
    self.game.Stage->PlaySound("EarlierStart");
}

void EarlierTotalWin(SystemTextUpdate& self, const Money& win, bool) {
    Say(self.game, SystemText::Right, Cat("EARLIER PAYS ", self.game.MONETARY_FORMAT(win, false)));
}

const Module earlierWinCycle{"features/QIM212EARLIER", "MainStates/MainWinCycle",
                             [](Game& game) { game.MainStates.winCycle->OnStateStart.Wrap(EarlierWinCycleStart); }};
const Module earlierText{"features/QIM212EARLIER", "SystemText",
                         [](Game& game) { game.SystemText->Update->ShowTotalWin = EarlierTotalWin; }};

TEST(QIM212WinCycle, TheStartAndTheTotalWinAreTheGamesOwnWhateverTheLayersBeneathDo) {
    Play play(PackConfig("game-QIM212", R"(layers = ["common", "features/QIM212EARLIER", "features/TUMBLING", "games/QIM212"])"));
    Game& game = play.game();
    play.Start("cascade");
    ASSERT_TRUE(play.Until("Main:winCycle"));
    play.session.Step();
    EXPECT_THAT(play.Lines({"PlaySound \"EarlierStart\""}), IsEmpty());
    EXPECT_EQ(game.Layer("SymbolAnimation"), game.Layer("SymbolAnimation_WinCycle"));
    EXPECT_TRUE(game.MainStates.winCycle->SavedAnimLayer);
    EXPECT_THAT(play.Lines({"\"GAME PAYS "}), testing::Not(IsEmpty()));
    EXPECT_THAT(play.Lines({"\"EARLIER PAYS "}), IsEmpty());
}

// The pre-show starts the highest win's loop sound; a win cycle entered without one starts none.
TEST(QIM212WinCycle, TheLoopSoundStartsWithThePreShowAndNotWithTheWinCycle) {
    for (const bool preShow : {true, false}) {
        Play play(PackConfig("game-QIM212", preShow ? "" : "[layout.PRESENTATION.PRESHOW]\nSHOW = \"FALSE\"\n"));
        play.Start("cascade");
        ASSERT_TRUE(play.Until("Main:winCycle"));
        play.session.Step();
        const std::vector<std::string> loops = play.Lines({"PlaySound \"F7Loop\" loop"});
        if (!preShow) {
            EXPECT_THAT(loops, IsEmpty());
            continue;
        }
        ASSERT_THAT(loops, testing::SizeIs(1));
        EXPECT_LT(std::stoi(loops[0]), play.FrameOf("state Main:winCycle"));
        EXPECT_GT(std::stoi(loops[0]), play.FrameOf("state Main:preShow"));
    }
}

// Three F9 explode for 2 s: they stay drawn for the first 1.25 s.
TEST(QIM212Explode, RoyalSymbolsStayOnScreenForAMomentWhileTheyExplode) {
    Play play(PackConfig("game-QIM212", std::string(Gaffes)));
    play.Start("cascade");
    ASSERT_TRUE(play.Until("Main:explode"));
    Game& game = play.game();
    StageUtility& utility = *game.MainUtility;
    std::optional<std::pair<int, int>> royal;
    ForEachCell(utility.AnimateMatrix, [&](int reel, int segment, bool marked) {
        if (marked && !royal && CellCarries(game, reel, segment, "Royal")) royal.emplace(reel, segment);
    });
    ASSERT_TRUE(royal);
    const double start = play.session.host.Time();
    std::vector<std::pair<double, bool>> shown;
    while (play.session.StateName() == "Main:explode" && play.session.host.Time() - start < 1.6) {
        play.session.Step();
        shown.emplace_back(play.session.host.Time() - start, utility.SymbolAttr()[royal->first][royal->second].show);
    }
    ASSERT_GT(shown.back().first, 1.3);
    for (const auto& [elapsed, visible] : shown)
        if (elapsed < 1.2 || elapsed > 1.3) {
            EXPECT_EQ(visible, elapsed < 1.25) << elapsed;
        }
}

// In the free games a bonus symbol becomes symbol 0 as it tumbles in; back in the main game the bonus symbols loop the
// return movie.
TEST(QIM212Bonus, FreeGamesShowNoBonusSymbolAndTheReturnLoopsTheReturnMovie) {
    Play play(PackConfig("game-QIM212"));
    play.Start("bonus");
    ASSERT_TRUE(play.Until("Bonus:spin"));
    for (int frame = 0; frame < 5; ++frame) play.session.Step();
    StageUtility& bonus = *play.game().BonusUtility;
    for (const List<int>& column : bonus.VisibleSymbols)
        for (const int symbol : column) EXPECT_NE(symbol, B1);
    // The free games draw their resting symbols with the game's drawing: a bonus symbol there rests as the wild.
    const int before = std::exchange(bonus.VisibleSymbols[1][1], B1);
    EXPECT_EQ(bonus.DrawSymbols->GetSpriteForSegment(1, 1), "WD");
    bonus.VisibleSymbols[1][1] = before;
    ASSERT_TRUE(play.Until("Main:returnFromBonus", 60000));
    ASSERT_TRUE(play.Until("Main:winCycle"));
    EXPECT_GE(play.Lines({"draw Main.movie \"B1Return\""}).size(), 3u);
    EXPECT_TRUE(play.game().MainUtility->returnFromBonus);
}

// The symbol art's source sizes are the layout's, in whole pixels, and the symbol scales follow from them.
TEST(QIM212Settings, TheArtSourceSizesAreTheLayoutsInWholePixels) {
    Play play(
        PackConfig("game-QIM212", "[layout.IMGSOURCE.STATIC]\nWIDTH = \"240.7\"\n[layout.IMGSOURCE.ANIMATION]\nHEIGHT = \"200.5\"\n"));
    const Settings& settings = *play.game().Settings2;
    EXPECT_EQ(settings.symbolImageWidth, 240);
    EXPECT_EQ(settings.symbolImageHeight, 240);
    EXPECT_EQ(settings.symbolAnimationWidth, 200);
    EXPECT_EQ(settings.symbolAnimationHeight, 200);
}

TEST(QIM212Banners, TheListsAreTheGamesOwn) {
    Play play(PackConfig("game-QIM212"));
    const BannerManager& banners = *play.game().BannerManager;
    EXPECT_THAT(banners.MainBanners, ElementsAre(Banner{"LogoBanner"}, Banner{"3InitiatesBanner"}, Banner{"FGAwardedBanner", false}));
    EXPECT_THAT(banners.BonusBanners, ElementsAre(Banner{"LogoBanner"}, Banner{"FGBanner"}));
}

// Over a layer beneath whose lookup plays a transition of its own, the game's transitions are the framework's.
const Module earlierLookup{"features/QIM212EARLIER", "TransitionLookup", [](Game& game) {
                               game.TransitionLookup = [](Game&, std::string_view, std::string_view) { return std::string("Earlier"); };
                           }};

TEST(QIM212Transitions, TheLookupIsTheFrameworksWhateverTheLayersBeneathLookUp) {
    Play play(PackConfig("game-QIM212", R"(layers = ["common", "features/QIM212EARLIER", "features/TUMBLING", "games/QIM212"])"));
    Game& game = play.game();
    EXPECT_EQ(game.TransitionLookup("Main", "Bonus"), "TransitionIntro");
    EXPECT_EQ(game.TransitionLookup("Bonus", "Bonus"), "Retrigger");
    EXPECT_THAT(game.TransitionLookup("Bonus", "Main"), testing::AnyOf("Mathscreen", "BonusComplete"));
}

// Either transition out of the free games marks the return once it ends, before the return state has run.
TEST(QIM212Transitions, TheWaysBackMarkTheReturn) {
    for (const std::string_view name : {"Mathscreen", "BonusComplete"}) {
        Play play(PackConfig("game-QIM212"));
        Game& game = play.game();
        game.MainUtility->returnFromBonus = false;
        game.TransitionStates[name]->OnStateEnd(nullptr);
        EXPECT_TRUE(game.MainUtility->returnFromBonus) << name;
    }
}

// The return to the win cycle leaves the player's input as it was; the return win cycle's road gives it back.
TEST(QIM212ReturnFromBonus, OnlyTheRoadToTheReturnWinCycleEnablesInput) {
    for (const bool tumbling : {true, false}) {
        Play play(PackConfig("game-QIM212"));
        Game& game = play.game();
        game.MainUtility->tumbling = tumbling;
        game.Platform->Input->Enable(false);
        ReturnFromBonus& state = *game.MainStates.returnFromBonus;
        const Ref<State> next = state();
        ASSERT_TRUE(next) << tumbling;
        EXPECT_EQ(next->Name, tumbling ? "winCycle" : "returnFromBonusWinCycle");
        EXPECT_EQ(game.Platform->Input->IsEnabled(), !tumbling);
        if (tumbling) {
            EXPECT_TRUE(game.MainUtility->returnFromBonus);
            EXPECT_FALSE(game.MainUtility->allAwardsShown);
        }
    }
}

// With the free games' win held back for after them, the return to the win cycle pays it into the credits, once.
TEST(QIM212ReturnFromBonus, AHeldBackBonusWinIsPaidOnceOnTheWayToTheWinCycle) {
    Play play(PackConfig("game-QIM212", "[layout.PRESENTATION]\nPOST_ROLL_UP = \"TRUE\"\n"));
    play.Round("no-win");
    Game& game = play.game();
    game.MainUtility->tumbling = true;
    game.MainUtility->credits = 1000;
    game.BonusUtility->winMeter = 250;
    ReturnFromBonus& state = *game.MainStates.returnFromBonus;
    for (int frame = 0; frame < 2; ++frame) {
        const Ref<State> next = state();
        ASSERT_TRUE(next);
        EXPECT_EQ(next->Name, "winCycle");
        EXPECT_EQ(game.MainUtility->credits, 1250) << frame;
    }
}

// A layout reload while the reels tumble waits for them to finish, and then rebuilds the tumbler's records.
TEST(QIM212Tumbler, ALayoutRefreshDuringATumbleTakesEffectOnceTheReelsFinish) {
    Play play(PackConfig("game-QIM212"));
    play.Start("bonus");
    ASSERT_TRUE(play.Until("Main:spin"));
    play.session.Step();
    Game& game = play.game();
    ReelTumbler& tumbler = game.ReelTumbler->As<ReelTumbler>();
    game.LYT.Set("TUMBLER.GRAVITY", Tree(90.0));
    game.Event->Trigger("RefreshLayout");
    ASSERT_TRUE(tumbler.RefreshLayout);
    ASSERT_TRUE(play.Until("Main:bell"));
    EXPECT_FALSE(tumbler.RefreshLayout);
    EXPECT_EQ(game.Ext<TumblerState>().Reel(1).gravity, 90);
}

// A queue entry that plays turns done on a frame on which its smart movie's drawer answers true and every reel has finished;
// one whose drawer answers false goes on playing.
TEST(QIM212Queue, AnEntryIsDoneWhenItsMovieAnswersTrueOnceTheReelsHaveFinished) {
    for (const bool answer : {true, false}) {
        Play play(PackConfig("game-QIM212"));
        play.Start("bonus");
        ASSERT_TRUE(play.Until("Main:bell"));
        Game& game = play.game();
        List<QueuedBonus>& queue = game.ReelTumbler->Ext<BonusQueue>().smartAnimsToPlay;
        ASSERT_EQ(queue.size(), 3);
        for (QueuedBonus& entry : queue) entry.state = QueuedBonus::Sounding::play;
        game.Reel->DrawSmartAnimation->exec = Body<SmartAnimation, bool(SpinRecord&, const Column&, bool)>::Capturing(
            [answer](SmartAnimation&, SpinRecord&, const Column&, bool) { return answer; });
        ASSERT_TRUE((*game.ReelTumbler->Update)()) << "every reel has finished";
        for (const QueuedBonus& entry : queue)
            EXPECT_EQ(entry.state, answer ? QueuedBonus::Sounding::done : QueuedBonus::Sounding::play) << entry.reel;
    }
}

// While a stop sound plays and the reels tumble, the music's own voice is ducked: the music player keeps its volume.
TEST(QIM212Queue, TheSmartDuckingIsOnTheMusicsVoice) {
    Play play(PackConfig("game-QIM212", "[layout.SOUND]\nUNDERSCORE_DUCKING_SMART = \"0.25\"\n[assets.sounds]\nUnderscore = 60\n"));
    play.Start("bonus");
    Game& game = play.game();
    game.MainUtility->UnderscoreVoice = game.MainStage->PlaySound("Underscore", "loop");
    ASSERT_TRUE(game.MainUtility->UnderscoreVoice);
    ASSERT_TRUE(play.Until("Main:spin"));
    for (int frame = 0; frame < 600 && play.session.StateName() == "Main:spin"; ++frame) {
        play.session.Step();
        EXPECT_NE(game.UnderscoreMusic->CurrentVolume["Main"], 0.25) << frame;
    }
    EXPECT_THAT(play.Lines({"SetVoiceVolume", "0.25"}), testing::Not(IsEmpty()));
}

// Without line-triggered bonuses each landing bonus symbol sounds its own reel's stop sound and makes the reel smart; nothing
// is queued.
TEST(QIM212Unlined, EachBonusSymbolSoundsItsReelsStopAtOnce) {
    Play play(PackConfig("game-QIM212-unlined"));
    play.Start("bonus");
    ASSERT_TRUE(play.Until("Main:bell"));
    EXPECT_THAT(
        play.Lines({"PlaySound \"BonusStop"}),
        ElementsAre(testing::HasSubstr("\"BonusStop1\""), testing::HasSubstr("\"BonusStop2\""), testing::HasSubstr("\"BonusStop3\"")));
    EXPECT_THAT(play.game().ReelTumbler->Ext<BonusQueue>().smartAnimsToPlay, IsEmpty());
    // A reel whose smart sound is not due sounds nothing, even when a slam hands it its bonus symbol.
    Game& game = play.game();
    AnticipationHandler& record = *game.Ext<TumblerState>().SmartSoundHandler;
    record.smartSound.Grow(3) = false;
    game.Ext<TumblerState>().Reel(3).smartReel = false;
    record.Ext<SmartSounds>().smartSoundFinished[3] = false;
    const size_t sounds = play.Lines({"PlaySound \"BonusStop"}).size();
    for (int segment = 1; segment <= 3; ++segment) EXPECT_FALSE(game.ReelTumbler->As<ReelTumbler>().HandleSmartSoundsForReel(3, segment));
    play.session.Step();
    EXPECT_EQ(play.Lines({"PlaySound \"BonusStop"}).size(), sounds);
}

// A grouped line award reads its win per line and its count of lines.
TEST(QIM212Unlined, AGroupedLineAwardReadsItsWinPerLine) {
    Play play(PackConfig("game-QIM212-unlined"));
    DescribeAward& describe = *play.game().MainUtility->DescribeAward;
    const auto award = [](std::string_view win, List<int> lines) {
        return host::Award{.win = Money::Parse(win), .type = 4, .paylines = std::move(lines)};
    };
    EXPECT_EQ(describe.DescribeGroupedLineWin(award("150", {1, 2, 3}), 1), "WIN 0.50 X 3 LINES");
    EXPECT_EQ(describe.DescribeGroupedLineWin(award("40", {2}), 1), "WIN 0.40 X 1 LINE");
    play.Round("cascade");
    EXPECT_THAT(play.Lines({"\"WIN ", " LINE"}), testing::Not(IsEmpty()));
}

}  // namespace
}  // namespace rw::test
