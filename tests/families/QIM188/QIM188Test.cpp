#include <gmock/gmock.h>

#include <algorithm>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "common/Game.h"
#include "common/Library/Banners.h"
#include "common/Library/Events.h"
#include "common/Library/Settings.h"
#include "common/Library/TieredPick.h"
#include "common/MainStates/Animate.h"
#include "common/MainUtility/MainCommonRender.h"
#include "common/MainUtility/MainParseAwards.h"
#include "common/Platform.h"
#include "common/Platform/Mobile/LevelUp.h"
#include "common/RollupPlayer.h"
#include "common/StageUtility.h"
#include "core/Module.h"
#include "families/QIM188/QIM188.h"
#include "features/RESPINS/Respins.h"
#include "tests/features/TUMBLING/Play.h"

namespace rw::test {
namespace {

using namespace QIM188;

constexpr std::string_view Tablet = "TABLET/VRX";

// The k-th pick of a tier uncovers the k-th listed value of that tier; an index outside the tier or past the list uncovers
// nothing.
TEST(QIM188Pick, TheHostListsSplitTierByTier) {
    const List<TierShape> shape = {{5, 2}, {3, 2}};
    const List<double> options = {1, 2, 3, 4, 5, 6, 7, 8};
    struct Case {
        List<int> picked;
        List<int> tier1, tier2;
    };
    const Case cases[] = {
        {{3, 0, 6, 5}, {4, 1}, {2, 1}},
        {{3, 7, 1}, {4, 0}, {0, 0}},
        {{}, {0, 0}, {0, 0}},
    };
    for (const Case& each : cases) {
        const List<PickTier> tiers = SplitTiers(shape, options, each.picked);
        ASSERT_EQ(tiers.size(), 2);
        EXPECT_EQ(tiers[1].picked, each.tier1);
        EXPECT_EQ(tiers[2].picked, each.tier2);
        EXPECT_EQ(tiers[2].options[1].value, 6);
    }
}

bool InPick(const std::string& state) {
    for (const std::string_view name : {"PickInit", "PickLoop", "TierReveal", "TierWipe", "PickReveal", "pickBonusOutro"})
        if (state == Cat("Main:", name)) return true;
    return false;
}

// Plays the round on, touching the first untouched spot whenever the pick waits for one.
void TouchThrough(Play& play) {
    for (int frame = 0; frame < 20000 && (frame < 3 || !play.session.AtRest()); ++frame) {
        const std::vector<Area> spots = play.game().PickTargets();
        if (play.session.StateName() == "Main:PickLoop" && !spots.empty())
            play.Tap({spots.back().x + spots.back().width / 2, spots.back().y + spots.back().height / 2});
        else
            play.session.Step();
    }
}

void PlayPick(Play& play, std::string_view gaffe) {
    play.Start(gaffe);
    TouchThrough(play);
}

std::vector<std::string> PickStates(const Play& play) {
    std::vector<std::string> states;
    for (const std::string& state : play.States())
        if (InPick(state) && (states.empty() || states.back() != state)) states.push_back(state);
    return states;
}

// Three tiers: the pick runs every state in order, pays once the host's pick win, and gives the act its awards back; a
// layout whose return from a bonus rolls the bonus win up after it pays the pick no second time.
TEST(QIM188Pick, ThePickPaysTheHostsWinOnce) {
    struct Case {
        std::string_view gaffe;
        double credits;
        std::string layout;
    };
    for (const Case& each :
         {Case{"pick", 210 * 6}, Case{"pick-host-win", 1000}, Case{"pick", 210 * 6, "[layout.PRESENTATION]\nPOST_ROLL_UP = \"TRUE\"\n"}}) {
        Play play(PackConfig("family-QIM188", each.layout), Tablet);
        Game& game = play.game();
        // The meters take the wallet on the first frames.
        for (int frame = 0; frame < 10; ++frame) play.session.Step();
        const Money before = game.MainUtility->credits;
        PlayPick(play, each.gaffe);
        const std::vector<std::string> expected = {"Main:PickInit",   "Main:PickLoop",      "Main:TierReveal", "Main:TierWipe",
                                                   "Main:PickLoop",   "Main:TierReveal",    "Main:TierWipe",   "Main:PickLoop",
                                                   "Main:PickReveal", "Main:pickBonusOutro"};
        EXPECT_EQ(PickStates(play), expected) << each.gaffe;
        const double multiplier = each.gaffe == "pick" ? game.MainUtility->GetBetMultiplier() : 1;
        const Money bet = game.MainUtility->GetBet();
        EXPECT_EQ(game.MainUtility->credits, before - bet + Money::FromNumber(each.credits * multiplier)) << each.gaffe;
        // The return shows the pick's win on the bonus meter, unless its post roll-up would pay that meter in again.
        EXPECT_EQ(game.BonusUtility->winMeter, each.layout.empty() ? Money::FromNumber(each.credits * multiplier) : Money()) << each.gaffe;
        const host::Act& act = game.CurrentAct();
        EXPECT_TRUE(act.pickedList.empty());
        ASSERT_EQ(act.awards.size(), 1);
        EXPECT_EQ(act.awards[1].type, game.Stage->GetBonusSymbol());
        EXPECT_FALSE(PickStageOf(game).inPickState);
        EXPECT_FALSE(game.NOT_SYNC_CREDITS);
    }
}

// Each screen of the pick draws through its state's members, so a later layer that replaces one by name changes that screen:
// every state reaches the members it draws with, and the entry, the math screen and the level-up pop-up reach the loop's
// and the reveal's.
TEST(QIM188Pick, EachScreenDrawsThroughItsStatesMembers) {
    Play play(PackConfig("family-QIM188"), Tablet);
    Game& game = play.game();
    static std::set<std::string> drawn;
    drawn.clear();
    for (const std::string_view state : {"PickLoop", "TierReveal", "TierWipe", "PickReveal"}) {
        PickScreen& screen = PickScreenOf(game, state);
        if (screen.DisplayPick)
            screen.DisplayPick.Wrap([](Previous<&PickScreen::DisplayPick> previous, State& self) {
                drawn.insert(Cat(self.Name, ".DisplayPick"));
                return previous(self);
            });
        if (screen.DrawReveal)
            screen.DrawReveal.Wrap([](Previous<&PickScreen::DrawReveal> previous, State& self, double offset) {
                drawn.insert(Cat(self.Name, ".DrawReveal"));
                previous(self, offset);
            });
        if (screen.DrawTheGargs)
            screen.DrawTheGargs.Wrap([](Previous<&PickScreen::DrawTheGargs> previous, State& self, double offset) {
                drawn.insert(Cat(self.Name, ".DrawTheGargs"));
                previous(self, offset);
            });
        screen.DisplayRender.Wrap([](Previous<&PickScreen::DisplayRender> previous, State& self, double offset) {
            drawn.insert(Cat(self.Name, ".DisplayRender"));
            previous(self, offset);
        });
        screen.DisplayPBMeters.Wrap(
            [](Previous<&PickScreen::DisplayPBMeters> previous, State& self, int picks, const Money& credits, double multiplier) {
                drawn.insert(Cat(self.Name, ".DisplayPBMeters"));
                previous(self, picks, credits, multiplier);
            });
    }
    static int levelUps;
    levelUps = 0;
    TieredPickOf(game).LevelupDrawOverride.Wrap([](Previous<&TieredPick::LevelupDrawOverride> previous, Game& game) {
        ++levelUps;
        previous(game);
    });
    play.Start("pick");
    ASSERT_TRUE(play.Until("Main:PickLoop"));
    EXPECT_THAT(drawn, testing::IsSupersetOf({"PickLoop.DisplayRender", "PickLoop.DisplayPick"})) << "the entry draws the loop's screen";
    for (int frame = 0; frame < 20000 && play.session.StateName() != "Main:PickReveal"; ++frame) {
        const std::vector<Area> spots = game.PickTargets();
        if (play.session.StateName() == "Main:PickLoop" && !spots.empty())
            play.Tap({spots.back().x + spots.back().width / 2, spots.back().y + spots.back().height / 2});
        else
            play.session.Step();
    }
    ASSERT_EQ(play.session.StateName(), "Main:PickReveal");
    play.session.Step();
    game.MainStates.Slot<LevelUp>("levelUp")->CommonDraw();
    EXPECT_EQ(levelUps, 1) << "a level-up pop-up over the reveal draws the reveal's screen";
    TouchThrough(play);
    EXPECT_THAT(drawn, testing::IsSupersetOf({"PickLoop.DisplayPick", "PickLoop.DisplayRender", "PickLoop.DisplayPBMeters",
                                              "TierReveal.DisplayRender", "TierReveal.DrawReveal", "TierReveal.DisplayPBMeters",
                                              "TierWipe.DisplayRender", "TierWipe.DrawTheGargs", "TierWipe.DisplayPBMeters",
                                              "PickReveal.DrawReveal", "PickReveal.DisplayRender", "PickReveal.DisplayPBMeters"}));
}

// A line win beside the pick: the pick's screens start the win meter from 0, and back on the reels it shows the pick's win
// alone, though the credits hold the line's too.
TEST(QIM188Pick, TheWinMeterEndsOnThePicksWin) {
    Play play(PackConfig("family-QIM188"), Tablet);
    Game& game = play.game();
    for (int frame = 0; frame < 10; ++frame) play.session.Step();
    const Money before = game.MainUtility->credits;
    const Money bet = game.MainUtility->GetBet();
    play.Start("pick-with-lines");
    ASSERT_TRUE(play.Until("Main:PickLoop"));
    EXPECT_EQ(game.MainUtility->winMeter, Money());
    TouchThrough(play);
    const Money paid = game.MainUtility->credits - (before - bet);
    const host::Act& act = game.CurrentAct();
    const auto pickAward = std::ranges::find(act.awards, game.Stage->GetBonusSymbol(), &host::Award::type);
    ASSERT_NE(pickAward, act.awards.end());
    EXPECT_GT(paid, pickAward->win);
    EXPECT_EQ(game.MainUtility->winMeter, pickAward->win);
}

// The texts of a font drawn in the trace, each once.
std::set<std::string> TextsOf(const Play& play, std::string_view font) {
    std::set<std::string> texts;
    const std::string mark = Cat("string \"", font, "\" \"");
    for (const std::string& line : play.trace)
        if (const std::size_t at = line.find(mark); at != std::string::npos) {
            const std::size_t start = at + mark.size();
            texts.insert(line.substr(start, line.find('"', start) - start));
        }
    return texts;
}

// The credit values on the spots hold the bet multiplier once, as the credits meter does; the math screen writes "$" and
// the pick's win in whole currency units with their separators.
TEST(QIM188Pick, ThePicksTextsTakeTheBetMultiplierOnce) {
    Play play(PackConfig("family-QIM188", "[wallet]\nbet_options = [100]\n"), Tablet);
    Game& game = play.game();
    ASSERT_EQ(game.MainUtility->GetBetMultiplier(), 100);
    PlayPick(play, "pick");
    const auto shown = [&game](std::initializer_list<int> values) {
        std::set<std::string> texts;
        for (const int value : values) texts.insert(game.SHORTNUM_FORMAT(Money(value * 100)));
        return texts;
    };
    EXPECT_EQ(TextsOf(play, "CreditLitFont"), shown({50, 20, 100, 30, 10})) << "the values the picks uncovered";
    EXPECT_EQ(TextsOf(play, "CreditDimFont"), shown({40, 10, 60, 5})) << "the values the reveals show";
    EXPECT_EQ(TextsOf(play, "PBTotalWin"), std::set<std::string>{"$1,260"});
}

// At a bet of one credit the same pick pays 1260 cents: the math screen keeps the cents of the currency units it shows.
TEST(QIM188Pick, TheMathScreenShowsAPickWinWithCentsExactly) {
    Play play(PackConfig("family-QIM188"), Tablet);
    ASSERT_EQ(play.game().MainUtility->GetBetMultiplier(), 1);
    PlayPick(play, "pick");
    EXPECT_EQ(TextsOf(play, "PBTotalWin"), std::set<std::string>{"$12.6"});
}

// On the development platform the bet keys are dead while the pick act's win is held back, and a downward swipe, like the
// spin, leads into the pick: either way the pick pays once.
TEST(QIM188Pick, TheDevelopmentPlatformsExitsLeadIntoThePick) {
    for (const bool swipe : {false, true}) {
        const char* const road = swipe ? "swipe" : "bet keys, then spin";
        Play play(PackConfig("family-QIM188"));
        Game& game = play.game();
        for (int frame = 0; frame < 10; ++frame) play.session.Step();
        const Money before = game.MainUtility->credits;
        const Money bet = game.MainUtility->GetBet();
        const double multiplier = game.MainUtility->GetBetMultiplier();
        play.Start("pick");
        ASSERT_TRUE(play.Until("Main:winCycle"));
        for (int frame = 0; frame < 600 && play.session.StateName() == "Main:winCycle"; ++frame) {
            if (swipe) {
                const Area& reels = game.Platform->Settings->reelArea;
                const double x = reels.x + reels.width / 2, y = reels.y + reels.height / 4;
                play.session.host.SetSwipe({.startX = x, .startY = y, .endX = x, .endY = y + reels.height / 2});
            } else {
                play.session.host.PressKey(frame % 2 ? KEY_3 : KEY_7);
            }
            play.session.Step();
            play.session.host.ReleaseKey(KEY_3);
            play.session.host.ReleaseKey(KEY_7);
        }
        if (!swipe) {
            EXPECT_EQ(play.session.StateName(), "Main:winCycle") << road;
            EXPECT_EQ(game.MainUtility->GetBet(), bet) << road;
            play.Press();
            play.session.Step();
            play.session.host.ReleaseKey(dev::KeySpace);
        }
        play.session.Step();
        EXPECT_EQ(play.session.StateName(), "Main:PickInit") << road;
        TouchThrough(play);
        EXPECT_EQ(PickStates(play).back(), "Main:pickBonusOutro") << road;
        EXPECT_EQ(game.MainUtility->credits, before - bet + Money::FromNumber(210 * 6 * multiplier)) << road;
    }
}

// The k-th pick shows the k-th value whichever spot it touched; the meters add credits and multipliers.
TEST(QIM188Pick, MultipliersAddUp) {
    Play play(PackConfig("family-QIM188"), Tablet);
    PlayPick(play, "pick");
    const TieredPick& pick = TieredPickOf(play.game());
    EXPECT_EQ(pick.runningMultiplier, 6);
    const List<int>& spots = pick.chosenIndices[1];
    ASSERT_EQ(spots.size(), 3);
    EXPECT_EQ(pick.tiers[1].options[2].spot, spots[1]) << "the first pick uncovers option 2, at the first spot touched";
    EXPECT_EQ(pick.tiers[1].options[1].spot, spots[2]);
}

// The launch asks for the "Respin" symbols until the evaluator has none: it ends on the built host's -1.
// A capture reel that lands from its anticipation without a "Special" symbol in the capture cell ends the anticipation with
// its terminator; the test of the cell is the main utility's CheckSF, which a later layer may replace.
TEST(QIM188Respins, TheCaptureAnticipationAsksCheckSF) {
    for (const bool special : {false, true}) {
        Play play(PackConfig("family-QIM188"), Tablet);
        if (special) PickStageOf(play.game()).CheckSF = [](StageUtility&) { return true; };
        play.Round("capture-anticipation");
        EXPECT_EQ(play.Lines({"PlaySound \"CaptureFrameAntiTerm\""}).size(), special ? 0 : 1) << special;
    }
}

// The root loads the respin modules that the family declares for its games, before it derives the respin outro.
TEST(QIM188Launch, TheRootLoadsTheRespinModulesOfItsGames) {
    Play play(PackConfig("family-QIM188"), Tablet);
    for (const std::string_view path : {"MainStates/RespinInit", "MainStates/RespinOutro", "MainStates/RespinPause"})
        EXPECT_TRUE(play.game().WasLoaded(path)) << path;
}

TEST(QIM188Launch, TheRespinSymbolListEnds) {
    Play play(PackConfig("family-QIM188"), Tablet);
    const List<int>& symbols = PickStageOf(play.game()).RespinWildListForSound;
    ASSERT_EQ(symbols.size(), 1);
    EXPECT_EQ(play.game().Stage->GetSymbolName(symbols[1]), "R1");
}

// The animate state dims the reels for an act that pays, not for one that only awards respins; the switch comes back after
// each frame.
TEST(QIM188Respins, AnActThatOnlyAwardsRespinsAnimatesUndimmed) {
    for (const auto& [gaffe, dims] : {std::pair{"respin-only", false}, std::pair{"small-win", true}}) {
        Play play(PackConfig("family-QIM188", "[layout.PRESENTATION.ANIMATE]\nSHOW_DIM = \"TRUE\"\n"), Tablet);
        Game& game = play.game();
        // What the animate body sees of the switch, as it renders.
        static std::set<bool> seen;
        seen.clear();
        game.MainUtility->CommonRender->exec.Wrap([](Previous<&CommonRender::exec> previous, CommonRender& self) {
            Game& game = self.game;
            if (game.CurrentState() && game.CurrentState()->Name == "animate") seen.insert(game.LYT.IsSet("PRESENTATION.ANIMATE.SHOW_DIM"));
            previous(self);
        });
        ASSERT_TRUE(play.Enter(gaffe, "Main:animate")) << gaffe;
        EXPECT_THAT(seen, testing::ElementsAre(dims)) << gaffe;
        EXPECT_TRUE(game.LYT.IsSet("PRESENTATION.ANIMATE.SHOW_DIM")) << gaffe;
    }
}

// Without the layout's swap the intro's end still puts the respin reels' symbols on the main stage, and leaves the music
// to the overlays.
TEST(QIM188Respins, TheIntroEndsWithTheRespinSymbolsInPlace) {
    Play play(PackConfig("family-QIM188"), Tablet);
    Game& game = play.game();
    ASSERT_FALSE(game.LYT.IsTrue("FEATURE.RESPINS.SWAP_SYMBOLS"));
    ASSERT_TRUE(play.Enter("respin-only", "Main:RespinPause"));
    const Grid<int> respinReels = game.BonusUtility->VisibleSymbols;
    EXPECT_EQ(static_cast<const Grid<int>&>(game.MainUtility->VisibleSymbols), respinReels);
    EXPECT_EQ(game.MainUtility->SymbolAttr()[3][2].index, respinReels[3][2]);
    EXPECT_TRUE(RespinsOf(game).InRespin);
    EXPECT_THAT(play.Lines({"PlaySound \"RSUnderscore\""}), testing::IsEmpty());
}

// The outro's own start: the banner cycle back on the logo without the respin banners, the respin sounds stopped, and the
// main underscore's voice kept for the family's music to bring back.
TEST(QIM188Respins, TheOutroStartsOnTheLogoWithoutTheRespinBanners) {
    Play play(PackConfig("family-QIM188"), Tablet);
    Game& game = play.game();
    ASSERT_TRUE(play.Enter("respin-only", "Main:RespinPause"));
    const host::Voice underscore = game.MainUtility->UnderscoreVoice;
    ASSERT_TRUE(play.Until("Main:RespinOutro"));
    play.session.Step();
    BannerManager& banners = *game.BannerManager;
    const BannerList& list = banners.Current();
    EXPECT_EQ(list[banners.currentBanner].tag, "LogoBanner");
    for (const Banner& banner : list)
        if (banner.tag.starts_with("ReSpin")) {
            EXPECT_FALSE(banner.enabled) << banner.tag;
        }
    const RespinStage& respins = Respins(*game.MainUtility);
    EXPECT_EQ(respins.RespinState, "outro");
    EXPECT_TRUE(respins.returnFromFeature);
    EXPECT_THAT(play.Lines({"StopSound \"RSUnderscore\""}), testing::Not(testing::IsEmpty()));
    EXPECT_EQ(game.MainUtility->UnderscoreVoice, underscore);
}

// The picks meter takes two picks off for each tier after the current one, whatever that tier's own count of picks.
TEST(QIM188Pick, ThePicksMeterTakesTwoPicksOffForEachLaterTier) {
    Play play(PackConfig("family-QIM188"), Tablet);
    Game& game = play.game();
    static std::vector<int> shown;
    shown.clear();
    PickScreenOf(game, "PickLoop")
        .DisplayPBMeters.Wrap(
            [](Previous<&PickScreen::DisplayPBMeters> previous, State& self, int picks, const Money& credits, double multiplier) {
                shown.push_back(picks);
                previous(self, picks, credits, multiplier);
            });
    play.Start("pick");
    ASSERT_TRUE(play.Until("Main:PickLoop"));
    ActiveSettings(game).Ext<PickSettings>().tierData[3].playerPicks = 3;
    shown.clear();
    play.session.Step();
    ASSERT_FALSE(shown.empty());
    EXPECT_EQ(shown.back(), 7 - 2 * 2) << "seven picks, two tiers after the first";
}

// The pick's music is the third tier's whatever the layout's number of tiers: the roll-up follows it during the pick, and
// the math screen stops it.
TEST(QIM188Pick, ThePicksMusicIsTheThirdTiers) {
    Play play(PackConfig("family-QIM188"), Tablet);
    Game& game = play.game();
    ActiveSettings(game).Ext<PickSettings>().numTiers = 2;
    for (const auto& [inPick, music] : {std::pair{true, "PBUnderscore3"}, std::pair{false, "Underscore"}}) {
        PickStageOf(game).inPickState = inPick;
        EXPECT_EQ(game.RollupPlayer->GetCurrentStage(), "Main");
        EXPECT_EQ(game.RollupPlayer->UnderscoreName, music) << inPick;
    }
    game.MainStates.Find("pickBonusOutro")->OnStateStart(nullptr);
    EXPECT_THAT(play.Lines({"StopSound \"PBUnderscore3\""}), testing::Not(testing::IsEmpty()));
    EXPECT_THAT(play.Lines({"StopSound \"PBUnderscore2\""}), testing::IsEmpty());
}

// A respin symbol among the winning symbols of the award sounded gives its sound; an award of that symbol elsewhere in the
// act does not give it to another award.
TEST(QIM188Respins, ARespinSymbolAmongTheAwardsWinningSymbolsGivesItsSound) {
    Play play(PackConfig("family-QIM188"), Tablet);
    play.Round("small-win");
    Game& game = play.game();
    ParseAwards& parse = *game.MainUtility->parseAwards;
    const int respin = PickStageOf(game).RespinWildListForSound[1];
    const int line = respin == 3 ? 4 : 3;
    const std::string lineName = game.Stage->GetSymbolName(line), respinName = game.Stage->GetSymbolName(respin);
    const struct {
        std::vector<int> types;
        std::set<std::string, std::less<>> names;
        int sound;
    } cases[] = {{{line}, {lineName, respinName}, respin}, {{line, respin}, {lineName}, line}};
    for (const auto& [types, names, sound] : cases) {
        ParseAwards::Awards awards;
        for (const int type : types) awards.push_back({.win = 100, .type = type});
        game.Utility().CurrentAward = 1;
        parse.winSymbols = names;
        EXPECT_EQ(parse.GetWinningSymbolSoundType(awards), sound) << types.size();
    }
}

// What a game folder's wrap of the animate's cell movie, made in its own animate module, is asked to draw.
std::vector<std::string> gameDraws;

bool DrawAsAGame(Previous<&Animate::DrawSymbolMovieAtPosition> previous, Animate& self, int reel, int segment, std::string_view name,
                 std::optional<int> layer) {
    gameDraws.emplace_back(name);
    return previous(self, reel, segment, name, layer);
}

void WrapAsAGame(Game& game) {
    game.MainStates.animate->DrawSymbolMovieAtPosition.Wrap(DrawAsAGame);
}

const Module gameAnimate{"games/QIM188TEST", "MainStates/MainAnimate", WrapAsAGame};

// A royal symbol's movie is its "RS" one; the family's wrap goes on with the win cycle, outside a game folder's animate wrap,
// which is therefore asked for the "RS" movie already.
TEST(QIM188Respins, ARoyalAnimatesWithItsRespinMovieOutsideTheGamesWrap) {
    Play play(PackConfig("family-QIM188",
                         "layers = [\"common\", \"features/RESPINS\", \"families/QIM188\", \"games/QIM188TEST\"]\n"
                         "[maths.attributes]\nF5 = \"Royal\"\n"),
              Tablet);
    Game& game = play.game();
    const int royal = 6, plain = 7;
    ASSERT_EQ(game.Stage->GetSymbolName(royal), "F5");
    game.Utility().VisibleSymbols[2][2] = royal;
    game.Utility().VisibleSymbols[3][2] = plain;
    gameDraws.clear();
    game.MainStates.animate->DrawSymbolMovieAtPosition(2, 2, "F5", std::nullopt);
    game.MainStates.animate->DrawSymbolMovieAtPosition(3, 2, "F6", std::nullopt);
    EXPECT_EQ(gameDraws, (std::vector<std::string>{"F5RS", "F6"}));
}

// The cells, reel and segment from 0, of an award.
std::vector<std::pair<int, int>> CellsOf(const host::Award& award) {
    std::vector<std::pair<int, int>> cells;
    for (const host::Cell& cell : award.involved) cells.emplace_back(cell.reel, cell.segment);
    return cells;
}

// A respin act's paying award takes its cells again from the reels: the run from reel 1 of cells that show its symbol or a
// "Respin" symbol, which ends at the first reel after one that added none; the respin award keeps the host's cells.
TEST(QIM188Respins, ARespinActsPayingAwardTakesItsRunOfCells) {
    Play play(PackConfig("family-QIM188"), Tablet);
    ASSERT_TRUE(play.Enter("respin-only", "Main:RespinPause"));
    Game& game = play.game();
    game.Utility().CurrentAct = 2;
    const int respin = PickStageOf(game).RespinWildListForSound[1];
    const int line = respin == 3 ? 4 : 3, other = respin == 5 ? 6 : 5;
    VisibleSymbolGrid& visible = game.Utility().VisibleSymbols;
    for (int reel = 1; reel <= visible.size(); ++reel)
        for (int segment = 1; segment <= visible[reel].size(); ++segment) visible[reel][segment] = other;
    visible[1][2] = line;
    visible[2][1] = respin;
    visible[4][1] = line;
    List<host::Award> awards;
    awards.push_back({.win = 100, .type = line, .involved = {{.reel = 4, .segment = 2}}});
    awards.push_back({.win = 0, .type = respin, .involved = {{.reel = 2, .segment = 2}}});
    game.MainStates.spin->ModifyAwardList(awards);
    EXPECT_EQ(CellsOf(awards[1]), (std::vector<std::pair<int, int>>{{0, 1}, {1, 0}})) << "reel 3 adds none, so reel 4 is not read";
    EXPECT_EQ(CellsOf(awards[2]), (std::vector<std::pair<int, int>>{{2, 2}}));
}

// The respins left choose the overlay: overlay 2 from its threshold, else overlay 1 from its own, else none.
TEST(QIM188Respins, TheRespinsLeftChooseTheOverlay) {
    const struct {
        int remaining;
        std::vector<std::string> started;
    } cases[] = {{4, {"RSOverlay2"}}, {3, {"RSOverlay1"}}, {2, {"RSOverlay1"}}, {1, {}}};
    for (const auto& [remaining, started] : cases) {
        Play play(PackConfig("family-QIM188"), Tablet);
        Game& game = play.game();
        Respins(game).remainingSpins = remaining;
        game.Event->Trigger("CheckOverlaySwap");
        std::vector<std::string> played;
        for (const std::string_view overlay : {"RSOverlay1", "RSOverlay2"})
            if (!play.Lines({Cat("PlaySound \"", overlay, "\"")}).empty()) played.emplace_back(overlay);
        EXPECT_EQ(played, started) << remaining;
    }
}

}  // namespace
}  // namespace rw::test
