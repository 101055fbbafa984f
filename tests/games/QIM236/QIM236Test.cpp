// The game QIM236 on the development host: its screen settings, the win banner's count of split symbols and of a pay
// from the right, the trigger that skips the win cycle, the free games' win sounds, the zoomed cell movies, the credit
// meter's own count and the retrigger pop-ups.
#include <gmock/gmock.h>

#include "common/Game.h"
#include "common/Library/Banners.h"
#include "common/Library/Settings.h"
#include "common/Library/Stage.h"
#include "common/MainStates/WinCycle.h"
#include "common/MainUtility/MainParseAwards.h"
#include "common/StageUtility.h"
#include "host/Entry.h"
#include "host/PayStart.h"
#include "tests/features/TUMBLING/Play.h"

namespace rw::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

constexpr int WW = 0, SC = 1, HP1 = 2, HP3 = 4, F6 = 7, HP1S = 11;

struct QIM236 : Play {
    explicit QIM236(std::string_view platform = "PROTOTYPE/VRX", const std::string& extra = {})
        : Play(PackConfig("game-QIM236", extra), platform) {}

    // The symbols of the main window, by reel and row from 1.
    void Show(std::initializer_list<std::tuple<int, int, int>> cells) {
        for (const auto& [reel, segment, symbol] : cells) game().MainUtility->VisibleSymbols[reel][segment] = symbol;
    }
    // The trace lines that a call adds.
    template <class Call>
    std::vector<std::string> Drawn(Call&& call) {
        const std::size_t before = trace.size();
        call();
        return {trace.begin() + before, trace.end()};
    }
};

host::Award AwardOf(int type, std::initializer_list<host::Cell> cells, std::optional<int> startingReel = {}) {
    host::Award award;
    award.type = type;
    for (const host::Cell& cell : cells) award.involved.push_back(cell);
    if (startingReel) award.Ext<host::PayStart>().startingReel = *startingReel;
    return award;
}

TEST(QIM236Settings, TheMoviesScaleAsTheStillsAndNoMeterPointIsLeft) {
    QIM236 play;
    const Settings& settings = *play.game().Settings2;
    EXPECT_EQ(std::tuple(settings.symbolWidth, settings.symbolHeight), std::tuple(208.0, 160.0));
    EXPECT_EQ(settings.horizontalAnimationScale, settings.horizontalSymbolScale);
    EXPECT_EQ(settings.verticalAnimationScale, settings.verticalSymbolScale);
    EXPECT_EQ(std::tuple(settings.dividerWidth, settings.dividerHeight), std::tuple(8.0, 4.0));
    EXPECT_EQ(std::tuple(settings.transitionOffset.x, settings.transitionOffset.y), std::tuple(172.0, 92.0));
    EXPECT_EQ(std::tuple(settings.symbolAnimationOffset.x, settings.symbolAnimationOffset.y), std::tuple(-24.0, -18.0));
    EXPECT_TRUE(settings.animationsLoop);
    EXPECT_EQ(settings.groupedPaylines, true);
    EXPECT_FALSE(settings.creditMeter || settings.betDisplay || settings.totalSpins || settings.denomButton);
    EXPECT_TRUE(settings.messageArea && settings.banner);
    EXPECT_TRUE(settings.symbolOffsets.empty());
}

// The count runs along the award's cells in pay order and stops at the first that turns back: leftwards for a pay that
// starts on the last reel.
TEST(QIM236WinBanner, CountsTheFirstRunInThePaysDirectionWithSplitSymbolsForTwo) {
    QIM236 play;
    play.Round("no-win");
    BannerManager& banners = *play.game().BannerManager;
    play.Show({{1, 1, HP1}, {2, 1, HP1S}, {3, 1, HP1}, {1, 2, HP1}, {2, 2, HP1}, {3, 1, HP3}, {4, 1, HP3}, {5, 1, HP3}});
    struct Case {
        const char* what;
        host::Award award;
        int quantity;
    };
    const Case cases[] = {
        {"a split symbol counts for two", AwardOf(HP1, {{0, 0}, {1, 0}}), 3},
        {"a grouped pay counts its first run", AwardOf(HP1, {{0, 0}, {1, 0}, {0, 1}, {1, 1}}), 3},
        {"from the last reel leftwards", AwardOf(HP3, {{4, 0}, {3, 0}, {2, 0}}, 4), 3},
        {"the same cells paid from the first reel", AwardOf(HP3, {{4, 0}, {3, 0}, {2, 0}}), 1},
    };
    for (const Case& test : cases) {
        banners.SetWinBanner(&test.award);
        EXPECT_EQ(banners.WIN_BANNER_QTY, test.quantity) << test.what;
    }
}

TEST(QIM236WinBanner, AWinShowsItsMajorsBannerWithTheCount) {
    for (const auto& [gaffe, banner, quantity] : {std::tuple{"split-win", "HP1WinBanner", 4}, {"right-to-left", "HP3WinBanner", 3}}) {
        QIM236 play;
        ASSERT_TRUE(play.Enter(gaffe, "Main:winCycle")) << gaffe;
        BannerManager& banners = *play.game().BannerManager;
        EXPECT_EQ(banners.Current()[banners.currentBanner].tag, banner) << gaffe;
        EXPECT_EQ(banners.WIN_BANNER_QTY, quantity) << gaffe;
    }
}

// The trigger alone leaves the animation for the transition, and its pay still reaches the meter; beside another award
// the win cycle shows both.
TEST(QIM236Trigger, ALoneTriggerSkipsTheWinCycleButNotItsPay) {
    QIM236 play;
    ASSERT_TRUE(play.Enter("bonus", "Bonus:freeSpinMeterRollup"));
    const std::vector<std::string> states = From(play.States(), "Main:animate");
    ASSERT_GE(states.size(), 2u);
    EXPECT_THAT(states[1], testing::StartsWith("Main:Transition"));
    StageUtility& main = *play.game().MainUtility;
    EXPECT_EQ(main.winMeter, main.GetBet() * Money(2));
    play.Round("");
    EXPECT_EQ(main.credits, play.game().Slot->GetCredits());

    QIM236 paying;
    ASSERT_TRUE(paying.Enter("bonus-with-win", "Bonus:freeSpinMeterRollup"));
    EXPECT_EQ(From(paying.States(), "Main:animate")[1], "Main:winCycle");
}

// While a transition of the host's plays, the act cannot end from the animation: the trigger goes to the win cycle, which
// puts its pay on the meters once.
TEST(QIM236Trigger, ALoneTriggerDuringAHostTransitionIsPaidOnce) {
    QIM236 play;
    ASSERT_TRUE(play.Enter("bonus", "Main:animate"));
    Game& game = play.game();
    game.TransitionPlaying = true;
    StageUtility& main = *game.MainUtility;
    const Money before = main.credits;
    ASSERT_TRUE(play.Until("Main:winCycle"));
    for (int frame = 0; frame < 30; ++frame) play.session.Step();
    EXPECT_EQ(play.session.MainStateName(), "winCycle");
    EXPECT_EQ(main.winMeter, main.GetBet() * Money(2));
    EXPECT_EQ(main.credits, before + main.GetBet() * Money(2));
}

// A lone scatter award that pays and leads nowhere keeps its win cycle, which puts its pay on the meter once: no spin
// starts without a press.
TEST(QIM236Trigger, AScatterPayThatTriggersNothingKeepsItsWinCycle) {
    QIM236 play;
    ASSERT_TRUE(play.Enter("scatter-pay", "Main:winCycle"));
    const std::vector<std::string> states = From(play.States(), "Main:animate");
    ASSERT_GE(states.size(), 2u);
    EXPECT_EQ(states[1], "Main:winCycle");
    EXPECT_EQ(play.game().MainUtility->winMeter, Money(500));
}

// The main stage plays a split symbol's own win sound; the free games keep the award symbol's.
TEST(QIM236Sound, TheFreeGamesNeverSoundASplitSymbolsOwnWin) {
    QIM236 play;
    play.Round("no-win");
    play.Show({{1, 1, HP1}, {2, 1, HP1S}, {3, 1, HP1}});
    const host::Award award = AwardOf(HP1, {{0, 0}, {1, 0}, {2, 0}});
    Game& game = play.game();
    EXPECT_EQ(game.MainUtility->parseAwards->CheckForSplitSymbolSoundType(award, HP1), HP1S);
    EXPECT_EQ(game.BonusUtility->parseAwards->CheckForSplitSymbolSoundType(award, HP1), HP1);
    EXPECT_EQ(game.BonusUtility->parseAwards->CheckForSplitSymbolSoundType(award, WW), WW);
}

// Zoomed, a cell's movie lies one layer above the bezel (60) although the layout offsets the zoom by 5, over its glow; the
// scatter's own movie plays once and then leaves its still.
TEST(QIM236WinCycle, ZoomedMoviesLieJustAboveTheBezelAndTheScattersPlaysOnce) {
    QIM236 play;
    play.Round("no-win");
    Game& game = play.game();
    WinCycle& winCycle = *game.MainStates.winCycle;
    play.Show({{1, 1, HP1}, {2, 1, SC}});
    EXPECT_THAT(play.Drawn([&] { winCycle.DrawSymbolMovieAtPosition(1, 1, "HP1", std::nullopt); }),
                ElementsAre(HasSubstr("sprite \"HP1\""), HasSubstr("movie \"HP1\"")));
    EXPECT_THAT(play.Drawn([&] { winCycle.DrawSymbolMovieAtPosition(1, 1, "HP1", std::nullopt); }).back(), HasSubstr(" 61 "));
    for (int frame = 0; frame < 200 && !game.Stage->MovieIsDone("SC"); ++frame) {
        winCycle.DrawSymbolMovieAtPosition(2, 1, "SC", std::nullopt);
        play.session.Step();
    }
    ASSERT_TRUE(game.Stage->MovieIsDone("SC"));
    EXPECT_THAT(play.Drawn([&] { winCycle.DrawSymbolMovieAtPosition(2, 1, "SC", std::nullopt); }),
                Not(testing::Contains(HasSubstr("movie \"SC\""))));
    EXPECT_FALSE(winCycle.MoviesToRewind.contains("SC"));
}

TEST(QIM236ReturnFromBonus, AWinningScatterShownStillHasNoText) {
    QIM236 play;
    play.Round("no-win");
    play.Show({{1, 1, SC}, {2, 1, F6}});
    WinCycle& winCycle = *play.game().MainStates.returnFromBonusWinCycle;
    EXPECT_EQ(winCycle.GetSpriteForPosition(1, 1, nullptr), "SCNoText");
    EXPECT_EQ(winCycle.GetSpriteForPosition(2, 1, nullptr), "F6");
}

// On a tablet the bet comes off the meter's own count and the host's sync leaves the count alone; a spin that the host
// refuses gives the bet back. The new bet is one of its own, derived from the framework's, whose spin start and replay it
// keeps.
TEST(QIM236Credits, TheMeterKeepsItsOwnCount) {
    QIM236 play("TABLET/VRX");
    Game& game = play.game();
    StageUtility& main = *game.MainUtility;
    const NewBet& framework = main.newBet->Parent("newBet");
    EXPECT_NE(&framework, main.newBet.get());
    play.Round("no-win");
    const Money own = Money(777777), bet = main.GetBet();
    main.credits = own;
    host::ON_CREDITS_SYNC(game, Money(5));
    EXPECT_EQ(main.credits, own);
    play.Round("no-win");
    EXPECT_EQ(main.credits, own - bet);

    QIM236 broke("TABLET/VRX", "[wallet]\ncredits = 1\n");
    StageUtility& meter = *broke.game().MainUtility;
    meter.credits = own;
    EXPECT_EQ((*meter.newBet)(), "lowCredits");
    EXPECT_EQ(meter.credits, own);
}

// Ten free games and ten more reach the cap of twenty: the retrigger movie; the next trigger, at the cap: the sprite. Each
// shows for the layout's two seconds.
TEST(QIM236Retrigger, TheMovieWhileSpinsFitAndTheSpriteAtTheCap) {
    QIM236 play;
    play.Round("retrigger");
    // The scatters alone skip the free games' win cycle by the free games' own end of the act.
    EXPECT_THAT(play.Lines({"console BONUS RETRIGERRED"}), Not(IsEmpty()));
    EXPECT_THAT(play.Lines({"movie \"FGRetrigger\""}), Not(IsEmpty()));
    EXPECT_THAT(play.Lines({"PlaySound \"FGRetrigger\""}), Not(IsEmpty()));
    EXPECT_THAT(play.Lines({"sprite \"FGSpinsCapped\""}), Not(IsEmpty()));
    EXPECT_LT(play.FrameOf("movie \"FGRetrigger\""), play.FrameOf("sprite \"FGSpinsCapped\""));
}

}  // namespace
}  // namespace rw::test
