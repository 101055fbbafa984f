#include <gmock/gmock.h>

#include <algorithm>
#include <functional>

#include "common/Game.h"
#include "common/Library/Stage.h"
#include "common/Library/SuperStacks.h"
#include "common/MainStates/Animate.h"
#include "common/MainStates/WinCycle.h"
#include "common/MetaGame.h"
#include "common/Platform.h"
#include "common/Platform/Mobile/Mobile.h"
#include "common/RollupPlayer.h"
#include "common/StageUtility.h"
#include "core/Text.h"
#include "families/QIM171/QIM171.h"
#include "tests/features/TUMBLING/Play.h"

namespace rw::test {
namespace {

using testing::ElementsAreArray;
using namespace rw::QIM171;

bool InOrder(const std::vector<std::string>& states, std::initializer_list<std::string_view> wanted) {
    auto at = states.begin();
    for (const std::string_view state : wanted) {
        at = std::find(at, states.end(), state);
        if (at == states.end()) return false;
        ++at;
    }
    return true;
}

// What the pick test saw: the host's lists, and the option that each touch landed on, from 1.
struct PickSeen {
    List<double> options;
    List<int> picked;
    std::vector<int> touched;
    // The act carries an award of a "PickBonus" symbol.
    bool pickBonusAward = false;
};

// Plays the gaffe's round, touching the last option that the board offers, until the game is back at rest in the main stage.
// `atPickSpin` sees the pick act once, as its reels spin.
PickSeen PlayPicking(Play& play, std::string_view gaffe, const std::function<void(host::Act&)>& atPickSpin = {}) {
    Game& game = play.game();
    dev::Session& session = play.session;
    PickSeen seen;
    play.Start(gaffe);
    bool returned = false, pickSpun = false;
    for (int frame = 0; frame < 80000; ++frame) {
        if (atPickSpin && !pickSpun && session.StateName() == "Bonus:spin" && !game.CurrentAct().pickedList.empty()) {
            pickSpun = true;
            atPickSpin(game.CurrentAct());
        }
        returned = returned || session.StateName() == "Main:returnFromBonus";
        // The return's win cycle starts the roll-up of a bonus win held back for it on its first frame.
        const bool settled = session.AtRest() || session.SettledInWinCycle() ||
                             (session.StateName() == "Main:returnFromBonusWinCycle" && session.host.Time() > session.StateSince() &&
                              !game.RollupPlayer->IsRollingUp());
        if (returned && settled) return seen;
        if (session.StateName() == "Bonus:pickLoop" && seen.options.empty()) {
            seen.options = game.CurrentAct().optionsList;
            seen.picked = game.CurrentAct().pickedList;
            for (host::Award& award : game.CurrentAct().awards)
                if (award.type && game.Stage->CheckSymbolAttr(*award.type, "PickBonus")) {
                    seen.pickBonusAward = true;
                    // An award that claims another win than the pick award's: the pick still rolls up what it credits.
                    award.win += 1;
                }
        }
        const std::vector<Area> offered = game.PickTargets();
        if (!offered.empty()) {
            const Area& last = offered.back();
            const List<PickOption>& options = PickOf(game).optionsList;
            for (int i = 1; i <= options.size(); ++i)
                if (options[i].pos.x == last.x && options[i].pos.y == last.y) seen.touched.push_back(i);
            play.Tap({last.x + last.width / 2, last.y + last.height / 2});
            continue;
        }
        if (!returned && session.host.Time() - session.StateSince() > 3) play.Press();
        session.Step();
        session.host.ReleaseKey(dev::KeySpace);
    }
    ADD_FAILURE() << "unsettled in " << session.StateName();
    return seen;
}

// The pick on each platform: its states in order, the k-th touch showing the host's k-th pick times the bet whichever option
// it lands on, the options not received filled in index order, and every cent the host paid on the meters, even where the
// "PickBonus" award claims another win.
TEST(QIM171, TheCreditPickShowsTheHostsPicksAndPaysAsTheHost) {
    for (const auto& [platform, extra] : {std::pair<std::string_view, std::string>{"PROTOTYPE/VRX", ""},
                                          {"SMARTPHONE/TALVO", ""},
                                          {"PROTOTYPE/VRX", "[layout.PRESENTATION]\nPOST_ROLL_UP = \"TRUE\"\n"}}) {
        Play play(PackConfig("family-QIM171", extra), platform);
        Game& game = play.game();
        const PickSeen seen = PlayPicking(play, "pick");
        EXPECT_TRUE(InOrder(play.States(),
                            {"Bonus:pickIntro", "Bonus:pickLoop", "Bonus:pickRevealHold", "Bonus:pickRollup", "Main:returnFromBonus"}))
            << platform;
        ASSERT_EQ(seen.touched.size(), seen.picked.size()) << platform;
        const Money bet = game.MainStage->GetBet();
        const List<PickOption>& options = PickOf(game).optionsList;
        Money picks;
        for (int k = 1; k <= seen.picked.size(); ++k) {
            const Money value = (bet * Money::FromNumber(seen.options[seen.picked[k] + 1])).Round();
            EXPECT_EQ(options[seen.touched[k - 1]].value, value) << platform << " pick " << k;
            picks += value;
        }
        std::vector<Money> filled, unchosen;
        for (const PickOption& option : options)
            if (!option.picked) filled.push_back(option.value);
        for (int index = 0; index < seen.options.size(); ++index)
            if (!seen.picked.Contains(index)) unchosen.push_back((bet * Money::FromNumber(seen.options[index + 1])).Round());
        EXPECT_THAT(filled, ElementsAreArray(unchosen)) << platform;
        EXPECT_EQ(PickOf(game).totalWin, picks) << platform;
        EXPECT_TRUE(seen.pickBonusAward) << platform;
        EXPECT_GT(play.FrameOf("the pick win rolls up"), 0) << platform;
        // The values stand two seconds before the pick win rolls up, to the pick's own roll-up sound.
        const int hold = play.FrameOf("state Bonus:pickRevealHold"), rollup = play.FrameOf("state Bonus:pickRollup");
        EXPECT_NEAR((rollup - hold) / 60.0, 2.0, 0.1) << platform;
        EXPECT_FALSE(play.Lines({"PlaySound", "\"PBRollup"}).empty()) << platform;
        EXPECT_FALSE(InPick(game)) << platform;
        Money paid = play.session.host.spins().back().main.win;
        for (const host::StageResult& free : play.session.host.BonusResults()) paid += free.win;
        EXPECT_EQ(game.MainUtility->winMeter, paid) << platform;
        EXPECT_EQ(game.MainUtility->credits, play.session.host.GetCredits()) << platform;
    }
}

// A pick act that wins besides its pick, too little for the animate state: that win is paid through the win cycle, whose end
// then leads to the pick, rather than lost under a pick that starts at once.
TEST(QIM171, APickActsOtherWinIsPaidBeforeThePick) {
    Play play(PackConfig("family-QIM171"));
    Game& game = play.game();
    const Money extra(500);
    PlayPicking(play, "pick", [&](host::Act& act) {
        host::Award line;
        line.win = extra;
        line.type = 6;
        line.paylines = {1};
        line.involved = {{0, 1}, {1, 1}, {2, 1}};
        act.awards.push_back(line);
        act.win += extra;
    });
    const std::vector<std::string> states = play.States();
    const auto pick = std::find(states.begin(), states.end(), "Bonus:pickIntro");
    ASSERT_NE(pick, states.end());
    EXPECT_EQ(pick[-1], "Bonus:winCycle");
    Money paid = play.session.host.spins().back().main.win + extra;
    for (const host::StageResult& free : play.session.host.BonusResults()) paid += free.win;
    EXPECT_EQ(game.MainUtility->winMeter, paid);
}

// A small win of a super symbol wholly in the window, which the spin's look-ahead decides first: broken into singles, the
// overlay plays on each of its nine cells in step, then the win cycle; with the overlay missing the win cycle starts at once.
TEST(QIM171, ABrokenSuperSymbolPlaysTheOverlayBeforeTheWinCycle) {
    {
        Play play(PackConfig("family-QIM171"));
        play.Round("transfer");
        EXPECT_TRUE(InOrder(play.States(), {"Main:spin", "Main:transfer", "Main:winCycle"}));
        const int frame = play.FrameOf("state Main:transfer");
        int overlays = 0;
        for (const std::string& line : play.Lines({"draw Main.movie \"PartialWinOverlay\""})) overlays += std::stoi(line) == frame + 1;
        EXPECT_EQ(overlays, 9);
        EXPECT_EQ(ReplacedSymbol(play.game()).size(), 9);
    }
    dev::Config config = PackConfig("family-QIM171");
    for (auto& [screen, declared] : config.assets)
        std::erase_if(declared, [](const dev::AssetDecl& asset) { return asset.name == "PartialWinOverlay"; });
    Play play(std::move(config));
    play.Round("transfer");
    EXPECT_EQ(play.FrameOf("state Main:winCycle") - play.FrameOf("state Main:transfer"), 1);
}

// The bell dims with the stage's reel fade where it has one; else cell by cell, with the super symbols dimmed as blocks.
TEST(QIM171, TheBellDimsWithTheReelFadeOrCellByCell) {
    for (const bool fade : {true, false}) {
        dev::Config config = PackConfig("family-QIM171");
        if (!fade)
            for (auto& [screen, declared] : config.assets)
                std::erase_if(declared, [](const dev::AssetDecl& asset) { return asset.name == "ReelFade"; });
        Play play(std::move(config));
        ASSERT_TRUE(play.Enter("pick", "Main:bell")) << fade;
        const int frame = play.FrameOf("state Main:bell") + 1;
        int reelFades = 0, dims = 0;
        for (const std::string& line : play.Lines({"draw Main.sprite \"ReelFade\""})) reelFades += std::stoi(line) == frame;
        for (const std::string& line : play.Lines({"draw Slot.sprite \"common_Dim\""})) dims += std::stoi(line) == frame;
        EXPECT_EQ(reelFades, fade ? 1 : 0);
        EXPECT_EQ(dims > 0, !fade);
    }
}

// The win cycle passes over the pick award; an act whose awards all lack cells ends after one round of them.
TEST(QIM171, TheAwardCycleAlwaysEndsOnAwardsWithoutCells) {
    Play play(PackConfig("family-QIM171"));
    Game& game = play.game();
    play.Start("transfer");
    ASSERT_TRUE(play.Until("Main:winCycle"));
    WinCycle& winCycle = *game.MainStates.winCycle;
    host::Act& act = game.CurrentAct();
    act.awards = List<host::Award>{host::Award{}};
    game.Utility().CurrentAward = 1;
    EXPECT_EQ((*winCycle.CycleAward)(winCycle), &act.awards[1]);
    act.awards = List<host::Award>{host::Award{}, host::Award{}, host::Award{}};
    EXPECT_NE((*winCycle.CycleAward)(winCycle), nullptr);
    EXPECT_TRUE(game.Utility().allAwardsShown);
}

std::string StackSoundOfTheLayer(Animate&, const SuperStack& stack) {
    return Cat(stack.symbolName, "StackOfTheLayer");
}

// A super stack's win takes the sound that the main animation names for the stack, unless that sound is playing already.
TEST(QIM171, AStacksWinSoundsAsTheAnimationNamesItsStack) {
    Play play(PackConfig("family-QIM171"));
    Game& game = play.game();
    ASSERT_TRUE(play.Enter("transfer", "Main:winCycle"));
    SuperStacksOf(*game.MainStates.animate).GetSuperStackSound = StackSoundOfTheLayer;
    const int symbol = 2;
    const std::string name = game.Stage->GetSymbolName(symbol);
    game.MainUtility->stackMovies = List<SuperStack>{SuperStack{.startReel = 1, .width = 3, .symbolName = name}};
    ParseAwards& parse = *game.MainUtility->parseAwards;
    EXPECT_EQ(parse.GetWinSoundForSymbolType(symbol), Cat(name, "StackOfTheLayer"));
    EXPECT_TRUE(parse.stackSound);
    EXPECT_EQ(parse.GetWinSoundForSymbolType(-1), "");
    EXPECT_FALSE(parse.stackSound);
}

// Under the level-up the hidden table is set aside and comes back; under the paytable it is set aside for good; with or
// without the win cycle's zoom.
TEST(QIM171, TheLevelUpAndThePaytableSetTheHiddenTableAsideUnderTheZoomToo) {
    for (const bool zoom : {false, true}) {
        Play play(PackConfig("family-QIM171"));
        Game& game = play.game();
        play.Start("transfer");
        ASSERT_TRUE(play.Until("Main:winCycle")) << zoom;
        game.LYT.Set("WINCYCLE.ZOOM.ZOOM", zoom);
        WinCycle& winCycle = *game.MainStates.winCycle;
        const decltype(game.HiddenSSTable) hidden{{2, {{1, true}}}};
        for (const char* away : {"levelUp", "paytable"}) {
            game.HiddenSSTable = hidden;
            const Ref<State> interruption = game.Make<State>(away);
            winCycle.OnStateEnd(interruption.get());
            EXPECT_TRUE(game.HiddenSSTable.empty()) << away << " " << zoom;
            winCycle.OnStateStart(interruption.get());
            EXPECT_EQ(game.HiddenSSTable, std::string_view(away) == "levelUp" ? hidden : decltype(hidden){}) << away << " " << zoom;
        }
    }
}

// The compact text of tournaments, with the family's options: the text's own examples, and text that is no number.
TEST(QIM171, CompactNumbersAsTheTournamentsShowThem) {
    Play play(PackConfig("family-QIM171"));
    Game& game = play.game();
    const std::pair<Amount, std::string_view> cases[] = {
        {950, "950"},     {1000, "1,000"},     {9999, "9,999"},       {10000, "10K"},     {12500, "12.5K"},      {23456, "0.023M"},
        {100000, "100K"}, {1000000, "1,000K"}, {23456789, "23.456M"}, {-12500, "-12.5K"}, {"12345xy", "12,345"},
    };
    for (const auto& [number, text] : cases) EXPECT_EQ(KESTO_HATES_FORMATTING(game, number, 4, true, false, false), text) << text;
}

// The pick's value text on each platform: the money text where no platform gives its own, the host's money text on phones
// (the compact text in a tournament), and the publisher's concise text on TALVO editions.
TEST(QIM171, ThePickValuesAreWrittenAsThePlatformWritesThem) {
    const Money value(1234500);
    for (const std::string_view platform : {"PROTOTYPE/VRX", "SMARTPHONE/VRX", "SMARTPHONE/TALVO"}) {
        Play play(PackConfig("family-QIM171"), platform);
        Game& game = play.game();
        std::string expected = game.MONETARY_FORMAT(value, false);
        if (platform == "SMARTPHONE/VRX") expected = HostMoneyText(game, value, game.Platform->UI->Ext<MobileUI>().CurrencyAbbrev);
        if (platform == "SMARTPHONE/TALVO") expected = game.SOCIAL_CONCISE_FORMAT(value, 4, true, true, false);
        EXPECT_EQ(DoFormatting(game, value), expected) << platform;
        if (platform == "SMARTPHONE/VRX") {
            game.MetaGame->Tournament.IsEnabled = true;
            EXPECT_EQ(DoFormatting(game, value), "1.234M");
        }
    }
}

// The standard spinner's start on phones presets the reels' counters, 2n - 2r' (8, 6, 6, 6, 4 on five reels), a swipe's
// staggered start included. The super-symbol stages spin with their own spinner, so the start is called as a host that gives a
// stage the standard spinner would have it called.
TEST(QIM171, ThePhonesStandardSpinStartsWithItsCountersPreset) {
    Play play(PackConfig("family-QIM171"), "SMARTPHONE/VRX");
    Game& game = play.game();
    play.Start("no-pick");
    ASSERT_TRUE(play.Until("Main:spin"));
    for (const bool swipe : {false, true}) {
        game.Platform->SWIPE_TO_SPIN = swipe;
        (*game.StandardSpinner->Start)();
        std::vector<int> advances;
        for (int reel = 1; reel <= game.SpinnerState.size(); ++reel) advances.push_back(game.SpinnerState[reel]->advances);
        EXPECT_THAT(advances, ElementsAreArray({8, 6, 6, 6, 4})) << swipe;
    }
}

// The mobile meter panel keeps its meters on the base layer under an open bet widget, with no dim over them.
TEST(QIM171, TheMobilePanelIsNotDimmedUnderTheBetWidget) {
    Play play(PackConfig("family-QIM171"), "TABLET/VRX");
    Game& game = play.game();
    play.Start("no-pick");
    ASSERT_TRUE(play.Until("Main:spin"));
    game.Platform->UI->BetWidgetUp = true;
    const std::size_t before = play.trace.size();
    play.session.Step();
    const std::string texts = Cat(" ", game.Layer("UIBase") + 1, " 1 1 ");
    int credits = 0;
    for (std::size_t line = before; line < play.trace.size(); ++line) {
        const std::string& drawn = play.trace[line];
        if (drawn.find("\"common_CreditValue\"") == std::string::npos) continue;
        ++credits;
        EXPECT_NE(drawn.find(texts), std::string::npos) << drawn;
    }
    EXPECT_EQ(credits, 1);
    EXPECT_TRUE(game.Platform->UI->BetWidgetUp);
}

}  // namespace
}  // namespace rw::test
