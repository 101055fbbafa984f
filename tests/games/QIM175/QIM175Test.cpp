#include <gmock/gmock.h>

#include "common/Game.h"
#include "common/Library/Events.h"
#include "common/Library/ExtendedReelSpin.h"
#include "common/Library/Settings.h"
#include "common/Library/Spinner.h"
#include "common/Library/Stage.h"
#include "common/MainStates/WinCycle.h"
#include "common/MainUtility/MainParseAwards.h"
#include "common/StageUtility.h"
#include "common/SystemText.h"
#include "games/QIM175/QIM175.h"
#include "host/Entry.h"
#include "tests/common/Library/ExtendedReelSpinLines.h"
#include "tests/features/TUMBLING/Play.h"

namespace rw::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::SizeIs;

using loop::Seek;
using loop::Stop;
constexpr std::string_view Play_ = loop::Play;

// Two quick losing spins share one loop; a win cuts it at the place animate found, and the next spin resumes there.
TEST(QIM175ExtendedReelSpin, OneLoopAcrossSpinsResumedWhereTheWinCutIt) {
    Play play(PackConfig("game-QIM175"));
    play.Round("no-win");
    play.Round("no-win");
    EXPECT_THAT(play.Lines({Play_}), SizeIs(1));
    EXPECT_THAT(play.Lines({Stop}), IsEmpty());
    play.Round("superstack");
    const std::vector<std::string> stops = play.Lines({Stop});
    ASSERT_THAT(stops, Not(IsEmpty()));
    EXPECT_LT(play.FrameOf(std::string(Stop)), play.FrameOf("state Main:winCycle"));
    const std::optional<double> kept = play.game().MainUtility->Ext<ExtendedReelSpin>().reelSoundPosition;
    ASSERT_TRUE(kept.has_value());
    play.Round("no-win");
    EXPECT_THAT(play.Lines({Play_}), SizeIs(2));
    const std::vector<std::string> seeks = play.Lines({Seek});
    ASSERT_THAT(seeks, SizeIs(1));
    EXPECT_DOUBLE_EQ(std::stod(seeks[0].substr(seeks[0].rfind(' '))), *kept);
    EXPECT_FALSE(play.game().MainUtility->Ext<ExtendedReelSpin>().reelSoundPosition.has_value());
}

// Past the idle limit the loop fades over half a second in idle, stops and forgets a kept place: the next spin starts it
// from its beginning.
TEST(QIM175ExtendedReelSpin, AnIdlePlayerHearsItFadeAndTheNextSpinStartsAfresh) {
    Play play(PackConfig("game-QIM175"));
    play.Round("superstack");
    play.Round("no-win");
    const ExtendedReelSpin& loop = play.game().MainUtility->Ext<ExtendedReelSpin>();
    const double limit = loop.timeSinceReelSpin + 8;
    while (play.game().Now() < limit + 0.7) play.session.Step();
    std::vector<double> volumes;
    for (const std::string& line : play.Lines({"Main.SetSoundVolume \"ExtendedReelSpin\""}))
        volumes.push_back(std::stod(line.substr(line.rfind(' '))));
    ASSERT_THAT(volumes, Not(IsEmpty()));
    EXPECT_TRUE(std::is_sorted(volumes.rbegin(), volumes.rend()));
    EXPECT_GT(volumes.front(), 0.9);
    EXPECT_FALSE(loop.reelSpinSoundPlaying || loop.reelSpinFading);
    EXPECT_FALSE(loop.reelSoundPosition.has_value());
    const std::size_t seeks = play.Lines({Seek}).size();
    play.Round("no-win");
    EXPECT_THAT(play.Lines({Play_}), SizeIs(3));
    EXPECT_THAT(play.Lines({Seek}), SizeIs(seeks));
}

// The free games have no loop: their spin start plays the numbered sound, in turn from 1, or the single one of a random
// kind without waiting for a different draw.
TEST(QIM175ExtendedReelSpin, TheFreeGamesPlayTheNumberedSoundInstead) {
    const struct {
        std::string layout;
        std::vector<std::string> first;
    } cases[] = {{"", {"1", "2", "3", "1"}}, {"[layout.SOUND.SPIN_SOUND]\nTYPE = \"RANDOM\"\nCOUNTER = \"1\"\n", {"1", "1", "1", "1"}}};
    for (const auto& c : cases) {
        Play play(PackConfig("game-QIM175", c.layout));
        play.Settle("bonus", 60000);
        std::vector<std::string> numbers;
        for (const std::string& line : play.Lines({"console Play Reel Spin Sound: "}))
            if (numbers.size() < 4) numbers.push_back(line.substr(line.rfind(' ') + 1));
        EXPECT_EQ(numbers, c.first) << c.layout;
        EXPECT_THAT(play.Lines({"Bonus.PlaySound \"ExtendedReelSpin\""}), IsEmpty());
    }
}

// The main spin's start steps the spin's index, and the common spin-sound handler steps it again as the spin starts:
// from 3 of 3 the handler's numbered sounds run 2, 1, 3.
TEST(QIM175ExtendedReelSpin, TheMainSpinsIndexIsSteppedTwiceASpin) {
    Play play(PackConfig("game-QIM175"));
    for (int round = 0; round < 3; ++round) play.Round("no-win");
    std::vector<std::string> numbers;
    for (const std::string& line : play.Lines({"Main.PlaySound \"ReelSpin"})) numbers.push_back(line.substr(line.find("ReelSpin") + 8, 1));
    EXPECT_EQ(numbers, (std::vector<std::string>{"2", "1", "3"}));
}

// Reel 2 triggers: the first level once, reel 3 slowed by the handler's advance, the reels after it held; the bonus stops
// count from 0 in reel order.
TEST(QIM175Anticipation, TheFirstTriggerSlowsTheNextReelAndHoldsTheRest) {
    Play play(PackConfig("game-QIM175"));
    play.Start("anticipation");
    while (play.FrameOf("triggered on reel 2") < 0) play.session.Step();
    Game& game = play.game();
    const AnticipationHandler& handler = *game.AnticipationHandler;
    EXPECT_DOUBLE_EQ(game.SpinnerState[3]->speed, handler.speed);
    EXPECT_FALSE(game.SpinnerState[3]->dontStop);
    for (const int held : {4, 5, 6}) EXPECT_TRUE(game.SpinnerState[held]->dontStop) << held;
    EXPECT_TRUE(game.StandardSpinner->Ext<QIM175::Anticipation>().AnticipationTriggered);
    while (!play.session.AtRest()) play.session.Step();
    EXPECT_THAT(play.Lines({"PlaySound \"Anticipation1\""}), SizeIs(1));
    EXPECT_THAT(play.Lines({"PlaySound \"Anticipation2\""}), IsEmpty());
    EXPECT_THAT(play.Lines({"PlaySound \"BonusStop"}), ElementsAre(HasSubstr("BonusStop0"), HasSubstr("BonusStop1")));
}

// A slam puts the anticipating reel back to the spin speed, yet it still cancels the run when it lands; nothing else
// clears the run, so the next spin plays the first level again only through that cancel.
TEST(QIM175Anticipation, ASlammedAnticipatingReelStillCancels) {
    Play play(PackConfig("game-QIM175"));
    play.Start("anticipation");
    while (play.FrameOf("triggered on reel 2") < 0) play.session.Step();
    play.Press();
    play.session.Step();
    play.session.host.ReleaseKey(dev::KeySpace);
    while (!play.session.AtRest()) play.session.Step();
    EXPECT_THAT(play.Lines({"Aniticipation Cancelled"}), SizeIs(1));
    EXPECT_FALSE(play.game().StandardSpinner->Ext<QIM175::Anticipation>().AnticipationTriggered);
    play.Round("anticipation");
    EXPECT_THAT(play.Lines({"PlaySound \"Anticipation1\""}), SizeIs(2));
}

// Twelve bonus symbols on the landed reels make the second level, eleven do not. Reels 2 and 3 both trigger, with twelve
// showing only after reel 3: the first level once, at reel 2, the second at reel 3; a trigger on the last reel, which has
// no next reel, slows nothing.
TEST(QIM175Anticipation, TwelveBonusSymbolsMakeTheSecondLevel) {
    Play play(PackConfig("game-QIM175"));
    Game& game = play.game();
    play.Round("no-win");
    const int bonus = game.Stage->GetBonusSymbol();
    Grid<int>& visible = game.Utility().VisibleSymbols;
    for (int reel = 1; reel <= 3; ++reel)
        for (int segment = 1; segment <= 4; ++segment) visible[reel][segment] = bonus;
    EXPECT_TRUE(QIM175::Anticipation::isBonusTriggered(game, 3));
    EXPECT_FALSE(QIM175::Anticipation::isBonusTriggered(game, 2));
    visible[3][4] = bonus + 1;
    EXPECT_FALSE(QIM175::Anticipation::isBonusTriggered(game, 3));
    visible[3][4] = bonus;

    AnticipationHandler& handler = *game.AnticipationHandler;
    handler.antiTrigger = List<bool>::Filled(6, true);
    const auto sounds = [&play](std::string_view name) { return play.Lines({Cat("PlaySound \"", name, "\"")}).size(); };
    game.SpinnerState[2]->OnSpinDone();
    EXPECT_EQ(sounds("Anticipation1"), 1u);
    EXPECT_EQ(sounds("Anticipation2"), 0u);
    game.SpinnerState[3]->OnSpinDone();
    EXPECT_EQ(sounds("Anticipation1"), 1u);
    EXPECT_EQ(sounds("Anticipation2"), 1u);
    EXPECT_TRUE(game.StandardSpinner->Ext<QIM175::Anticipation>().BonusTriggered);
    EXPECT_DOUBLE_EQ(game.SpinnerState[4]->speed, handler.speed);
    for (const int held : {5, 6}) EXPECT_TRUE(game.SpinnerState[held]->dontStop) << held;
    game.SpinnerState[6]->speed = handler.speed + 1;
    game.SpinnerState[6]->OnSpinDone();
    EXPECT_EQ(sounds("Anticipation2"), 1u);
}

// A stack's movie is its symbol and its width; the bonus symbol's stacks get no record, the others keep theirs.
TEST(QIM175SuperStacks, NamedByWidthAndNoneForTheBonusSymbol) {
    {
        Play play(PackConfig("game-QIM175"));
        play.Round("superstack");
        EXPECT_THAT(play.Lines({"movie \"M1_3\""}), Not(IsEmpty()));
    }
    Play play(PackConfig("game-QIM175", "[assets.movies]\n\"B1_3\" = [600, 620, 2]\n"));
    play.Round("no-win");
    Game& game = play.game();
    StageUtility& utility = game.Utility();
    const int bonus = game.Stage->GetBonusSymbol();
    int m1 = 0;
    while (game.Stage->GetSymbolName(m1) != "M1") ++m1;
    for (int reel = 1; reel <= 6; ++reel)
        for (int segment = 1; segment <= 4; ++segment) {
            utility.VisibleSymbols[reel][segment] = reel <= 3 ? bonus : m1;
            utility.AnimateMatrix[reel][segment] = true;
        }
    utility.StackCheck();
    ASSERT_THAT(*utility.stackMovies, SizeIs(1));
    EXPECT_EQ(utility.stackMovies->front().symbolName, "M1");
    EXPECT_EQ(utility.stackMovies->front().startReel, 4);
}

// Types 8 to 10 sound as type 0; their neighbours keep their own.
TEST(QIM175WinSounds, TypesEightToTenSoundAsZero) {
    Play play(PackConfig("game-QIM175"));
    Game& game = play.game();
    game.Utility().CurrentAward = 1;
    for (const auto& [type, sound] : std::vector<std::pair<int, int>>{{7, 7}, {8, 0}, {9, 0}, {10, 0}, {11, 11}}) {
        ParseAwards::Awards awards;
        awards.push_back({});
        awards[1].type = type;
        EXPECT_EQ(game.MainUtility->parseAwards->GetWinningSymbolSoundType(awards), sound) << type;
    }
}

// Back from the free games the bonus symbols' statics stay hidden while their text-free movie loops, and show again after.
TEST(QIM175ReturnFromBonus, BonusSymbolsLoopWithoutTextOverHiddenStatics) {
    Play play(PackConfig("game-QIM175"));
    Game& game = play.game();
    play.Start("bonus");
    ASSERT_TRUE(play.Until("Main:returnFromBonusWinCycle", 60000));
    for (int frame = 0; frame < 300; ++frame) play.session.Step();
    const int bonus = game.Stage->GetBonusSymbol();
    int hidden = 0, bonusCells = 0;
    for (int reel = 1; reel <= 6; ++reel)
        for (int segment = 1; segment <= 4; ++segment)
            if (game.Utility().VisibleSymbols[reel][segment] == bonus) {
                ++bonusCells;
                hidden += game.Utility().SymbolAttr()[reel][segment].show ? 0 : 1;
            }
    ASSERT_GT(bonusCells, 0);
    EXPECT_EQ(hidden, bonusCells);
    EXPECT_GT(play.Lines({"Main.movie \"B1NoText\""}).size(), 300u);
    play.Press();
    ASSERT_TRUE(play.Until("Main:spin"));
    for (int reel = 1; reel <= 6; ++reel)
        for (int segment = 1; segment <= 4; ++segment) EXPECT_TRUE(game.Utility().SymbolAttr()[reel][segment].show);
}

// Awards A, the bonus award B and C (the host adds the bonus win's award after them) cycle on the main win cycle's record:
// a bonus-symbol award leaves the message as it was, the others show theirs.
TEST(QIM175ReturnFromBonus, TheBonusAwardLeavesTheMessageAsItWas) {
    Play play(PackConfig("game-QIM175"));
    Game& game = play.game();
    play.Start("bonus");
    ASSERT_TRUE(play.Until("Main:returnFromBonusWinCycle", 60000));
    const int bonus = game.Stage->GetBonusSymbol();
    List<host::Award>& awards = game.CurrentAct().awards;
    awards.clear();
    for (const int type : {bonus + 1, bonus, bonus + 2}) {
        host::Award& award = awards.push_back({});
        award.type = type;
        award.win = Money(100);
        award.involved.push_back({.reel = 0, .segment = 0});
    }
    game.Utility().CurrentAward = 1;
    game.Utility().timer = game.Now();
    static std::vector<int> shown;
    shown.clear();
    game.SystemText->Update->ShowWin.Wrap(
        [](Previous<&SystemTextUpdate::ShowWin> previous, SystemTextUpdate& self, const host::Award& award, int line, const Tint& color) {
            shown.push_back(award.type.value_or(-1));
            previous(self, award, line, color);
        });
    // Per change of award: its type, and whether the message followed it.
    std::vector<std::pair<int, bool>> changes;
    while (changes.size() < 4) {
        const int before = game.Utility().CurrentAward;
        const std::size_t messages = shown.size();
        play.session.Step();
        ASSERT_EQ(play.session.StateName(), "Main:returnFromBonusWinCycle");
        if (game.Utility().CurrentAward == before) continue;
        changes.emplace_back(game.CurrentAward()->type.value_or(-1), shown.size() > messages);
    }
    EXPECT_THAT(changes,
                ElementsAre(std::pair{bonus, false}, std::pair{bonus + 2, true}, std::pair{bonus, false}, std::pair{bonus + 1, true}));
}

// The left message swaps every three seconds of the presentation, whatever the awards do.
TEST(QIM175ReturnFromBonus, TheLeftMessageSwapsEveryThreeSeconds) {
    Play play(PackConfig("game-QIM175"));
    Game& game = play.game();
    play.Start("bonus");
    ASSERT_TRUE(play.Until("Main:returnFromBonusWinCycle", 60000));
    static int swaps = 0;
    swaps = 0;
    game.Event->Register("SwapMessageLeftBonusReturn", [](Game&, const EventArgs&) { ++swaps; });
    const double start = game.Now();
    while (game.Now() - start < 10) {
        play.session.Step();
        ASSERT_EQ(play.session.StateName(), "Main:returnFromBonusWinCycle");
    }
    EXPECT_EQ(swaps, 3);
}

// The main win cycle leaves out the bonus loop movie only while it presents the bonus result.
TEST(QIM175ReturnFromBonus, TheBonusLoopMovieIsLeftOutOnlyAfterTheBonus) {
    Play play(PackConfig("game-QIM175", "[assets.movies]\nBO1Loop = [200, 155, 1]\n"));
    Game& game = play.game();
    play.Round("no-win");
    for (const bool returning : {false, true}) {
        game.MainUtility->returnFromBonus = returning;
        const std::size_t before = play.Lines({"movie \"BO1Loop\""}).size();
        game.MainStates.winCycle->DrawSymbolMovieAtPosition(1, 1, "BO1Loop", std::nullopt);
        EXPECT_EQ(play.Lines({"movie \"BO1Loop\""}).size(), before + (returning ? 0 : 1)) << returning;
    }
}

// The free games' win cycle is a copy of the main one as the game left it, whose parent is the main one's parent: a call
// through it runs the earlier main body, not the main one with its loop check.
TEST(QIM175ReturnFromBonus, TheFreeGamesWinCycleIsTheMainOnesCopyUnderTheMainOnesParent) {
    Play play(PackConfig("game-QIM175"));
    Game& game = play.game();
    const WinCycle& main = *game.MainStates.winCycle;
    const WinCycle& bonus = *game.BonusStates.winCycle;
    EXPECT_NE(&bonus, &main);
    EXPECT_EQ(bonus.Name, "winCycle");
    EXPECT_EQ(&bonus.Parent(), &main.Parent());
}

// A bet that the credits do not cover is left to the host on every platform: nothing is marked for the low-credits state
// and the waiting spin button stays held.
TEST(QIM175LowCredits, ARefusedBetChangesNothing) {
    for (const std::string_view platform : {"PROTOTYPE/VRX", "TABLET/VRX"}) {
        Play play(PackConfig("game-QIM175", "platforms = [\"PROTOTYPE/VRX\", \"TABLET/VRX\"]\n"), platform);
        Game& game = play.game();
        game.SPIN_BUTTON_WAIT = true;
        host::NotEnoughCash(game);
        EXPECT_FALSE(game.NOT_ENOUGH_CASH) << platform;
        EXPECT_TRUE(game.SPIN_BUTTON_WAIT) << platform;
    }
}

// Symbols 200 wide with no divider stand 200 apart, the dividers on the reels; the art is 176 by 144, and the reel texture
// stands where the interface places it, on its layer.
TEST(QIM175Settings, ReelsFromTheLayoutsSymbolAndDivider) {
    Play play(PackConfig("game-QIM175"));
    const Settings& settings = ActiveSettings(play.game());
    for (int reel = 1; reel <= 6; ++reel) {
        EXPECT_DOUBLE_EQ(settings.reel[reel][1].x, 78 + 200 * (reel - 1)) << reel;
        EXPECT_DOUBLE_EQ(settings.dividerX[reel], settings.reel[reel][1].x) << reel;
    }
    EXPECT_DOUBLE_EQ(settings.reel[1][4].y, 15 + 155 * 3);
    EXPECT_DOUBLE_EQ(settings.horizontalSymbolScale, 200.0 / 176);
    EXPECT_DOUBLE_EQ(settings.verticalAnimationScale, 155.0 / 144);
    EXPECT_EQ(settings.reelTexture->x, 78);
    EXPECT_EQ(settings.reelTexture->z, 2);
}

}  // namespace
}  // namespace rw::test
