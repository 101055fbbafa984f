// The game QIM149: the super-select pick's reveal of each touched choice and of the rest, and the phone's meter panel with
// its two publisher logos and the pick's roll-up pop-up.
#include <gmock/gmock.h>

#include "common/Game.h"
#include "common/Platform.h"
#include "common/Platform/Mobile/Mobile.h"
#include "common/PrizeBet.h"
#include "common/RollupPlayer.h"
#include "common/StageUtility.h"
#include "features/SUPERSELECT/SuperSelect.h"
#include "tests/features/TUMBLING/Play.h"

namespace rw::test {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::IsEmpty;

struct QIM149 {
    explicit QIM149(std::string_view platform = "PROTOTYPE/VRX") : play(PackConfig("game-QIM149"), platform) {}
    Play play;
    Game& game = play.game();

    // Touches the next untouched choice once the loop waits for it.
    void Touch() {
        ASSERT_TRUE(play.Until("Main:PickLoop", 60000));
        for (const SelectChoice& choice : PickListOf(game).choices)
            if (!choice.isPicked) return play.Tap({(choice.left + choice.right) / 2, (choice.top + choice.bottom) / 2});
    }
    // The draws of the shared surface this frame, by asset name.
    std::vector<const dev::DrawCall*> Draws(std::string_view name) {
        std::vector<const dev::DrawCall*> found;
        for (const dev::DrawCall& call : play.session.host.recorder.draws)
            if (call.name == name) found.push_back(&call);
        return found;
    }
};

// The untouched choices take the options from the first on, each passing over the picks once in pick order. With one pick
// they get exactly the options not picked; the family's picks (options 1, 3 and 0) are out of order, so option 1 is met
// before the pick of 0 steps over the first, and option 8 is never reached.
TEST(QIM149, TheUntouchedChoicesTakeTheOptionsInOneWalkOverThePicks) {
    struct Case {
        std::string_view gaffe;
        int picks;
        std::vector<double> options;
    };
    for (const Case& c : {Case{"pick-credits", 3, {5, 1, 3, 2, 1, 5}}, Case{"pick-one", 1, {2, 5, 1, 10, 2, 1, 5, 2}}}) {
        QIM149 pick;
        Game& game = pick.game;
        pick.play.Start(c.gaffe);
        for (int touch = 0; touch < c.picks; ++touch) pick.Touch();
        ASSERT_TRUE(pick.play.Until("Main:PickRevealAll")) << c.gaffe;
        const SelectList& list = PickListOf(game);
        const Money bet = PrizeBetOf(*game.MainUtility).GetBetNew();
        std::vector<std::string> expected, shown;
        for (const double option : c.options)
            expected.push_back(game.SOCIAL_CONCISE_FORMAT(Money::FromNumber(option) * bet, 4, true, true, false));
        for (const SelectChoice& choice : list.choices)
            if (!choice.isPicked) shown.push_back(choice.credits);
        EXPECT_THAT(shown, ElementsAreArray(expected)) << c.gaffe;
        EXPECT_EQ(list.Banner, "PickLogoBanner") << c.gaffe;
        const std::string sound = fmt::format("PlaySound \"CreditsReveal{}\"", c.picks);
        EXPECT_THAT(pick.play.Lines({sound}), testing::Not(IsEmpty())) << c.gaffe;
    }
}

// The rest is uncovered for the layout's time, then the credits roll up and enter the meters; a pick of free games alone
// waits as long and rolls nothing up.
TEST(QIM149, TheEndRevealLastsTheLayoutsTimeAndRollsUpOnlyCredits) {
    struct Case {
        std::string_view gaffe;
        int picks;
        bool credits;
        std::string_view banner;
    };
    for (const Case& c : {Case{"pick-one", 1, true, "PickLogoBanner"}, Case{"pick-only-free-games", 2, false, "FGAwardedBanner"}}) {
        QIM149 pick;
        Game& game = pick.game;
        pick.play.Start(c.gaffe);
        for (int touch = 0; touch < c.picks; ++touch) pick.Touch();
        ASSERT_TRUE(pick.play.Until("Main:PickRevealAll")) << c.gaffe;
        EXPECT_EQ(PickListOf(game).Banner, c.banner) << c.gaffe;
        const Money before = game.MainUtility->winMeter, owned = game.MainUtility->credits, credits = PickStageOf(game).pickWinAmount;
        const double since = PickListOf(game).pickTimer;
        ASSERT_TRUE(pick.play.Until("Main:PickRollup")) << c.gaffe;
        EXPECT_GT(game.Now() - since, 1.5) << c.gaffe;
        EXPECT_EQ(credits > 0, c.credits) << c.gaffe;
        EXPECT_EQ(game.MainUtility->winMeter - before, credits) << c.gaffe;
        EXPECT_EQ(game.MainUtility->credits - owned, credits) << c.gaffe;
        for (const SelectChoice& choice : PickListOf(game).choices)
            if (!choice.isPicked) {
                EXPECT_FALSE(choice.isHidden) << c.gaffe << " uncovered";
            }
    }
}

// Off phones the strip shows no banner while a choice reveals; a phone keeps the loop's, of the picks left at the touch. The
// reveal plays above the pick's background.
TEST(QIM149, OnlyAPhoneKeepsThePickBannerDuringAReveal) {
    for (const auto& [platform, banner] : {std::pair{"TABLET/VRX", "NoBanner"}, {"SMARTPHONE/VRX", "PickBanner3"}}) {
        QIM149 pick(platform);
        pick.play.Start("pick-credits");
        pick.Touch();
        ASSERT_TRUE(pick.play.Until("Main:PickReveal")) << platform;
        pick.play.session.Step();
        EXPECT_EQ(PickListOf(pick.game).Banner, banner) << platform;
        ASSERT_EQ(pick.Draws("PickReveal3").size(), 1u) << platform;
        EXPECT_EQ(pick.Draws("PickReveal3")[0]->place.layer, pick.game.Layer("PICKBG") + 3) << platform;
    }
}

// The phone's panel: the logo of QEP or DURNA alone, every meter on the base layer under an open bet widget, its values
// centred both ways, and during the pick the roll-up pop-up placed by the pick's layout items.
TEST(QIM149, ThePhonePanelHasTwoLogosNoDimAndThePicksPopup) {
    QIM149 pick("SMARTPHONE/VRX");
    Game& game = pick.game;
    pick.play.session.Step();
    MobileUI& ui = game.Platform->UI->Ext<MobileUI>();
    dev::Recorder& recorder = pick.play.session.host.recorder;
    for (const auto& [publisher, logo] : {std::pair{"QEP", "common_QEPLogo"}, {"DURNA", "common_DurnaLogo"}, {"NWQ", ""}}) {
        game.PUBLISHER = publisher;
        recorder.draws.clear();
        ui.DrawUserInterfaceDefault("PHONE");
        for (const std::string_view name : {"common_QEPLogo", "common_DurnaLogo", "common_NWQLogo"})
            EXPECT_EQ(pick.Draws(name).size(), name == logo ? 1u : 0u) << publisher << " " << name;
    }
    game.Platform->UI->BetWidgetUp = true;
    recorder.draws.clear();
    ui.DrawUserInterfaceDefault("PHONE");
    ASSERT_EQ(pick.Draws("common_CreditValue").size(), 1u);
    EXPECT_EQ(pick.Draws("common_CreditValue")[0]->place.layer, game.Layer("UIBase") + 1);
    for (const std::string_view value :
         {"common_CreditValue", "common_WinValue", "common_BetValue", "common_PerLineValue", "common_LinesValue"}) {
        ASSERT_EQ(pick.Draws(value).size(), 1u) << value;
        EXPECT_EQ(pick.Draws(value)[0]->alignment, host::Align::VCenter) << value;
    }
    game.Platform->UI->BetWidgetUp = false;

    game.RollupPlayer->Start(Money(100000), Money(100), std::nullopt);
    ASSERT_TRUE(game.RollupPlayer->drawRollupPopUp);
    PickStageOf(game).InPickBonus = true;
    recorder.draws.clear();
    ui.DrawUserInterfaceDefault("PHONE");
    ASSERT_EQ(pick.Draws("common_RollupPopupIntro").size(), 1u);
    const host::Placement& intro = pick.Draws("common_RollupPopupIntro")[0]->place;
    EXPECT_EQ(std::pair(intro.x, intro.y), std::pair(520.0, 120.0));
    EXPECT_DOUBLE_EQ(intro.scaleX, 400.0 / 600);
    PickStageOf(game).InPickBonus = false;
    recorder.draws.clear();
    ui.DrawUserInterfaceDefault("PHONE");
    ASSERT_EQ(pick.Draws("common_RollupPopupIntro").size(), 1u);
    EXPECT_EQ(pick.Draws("common_RollupPopupIntro")[0]->place.x, 0) << "outside the pick, the platform's place";
}

// The feature meters draw at their own layer, and stand on the phone in place of the meters' art.
TEST(QIM149, TheFeatureMetersAreGivenNoLayer) {
    QIM149 pick("SMARTPHONE/VRX");
    Game& game = pick.game;
    pick.play.session.Step();
    struct Asked {
        std::optional<std::optional<int>> layer;
    };
    MobileUI& ui = game.Platform->UI->Ext<MobileUI>();
    ui.DrawFeatureMeters = [](PlatformUI& self, std::optional<int> layer) { self.game.Ext<Asked>().layer = layer; };
    pick.play.session.host.recorder.draws.clear();
    ui.DrawUserInterfaceDefault("PHONE");
    ASSERT_TRUE(game.Ext<Asked>().layer.has_value());
    EXPECT_EQ(*game.Ext<Asked>().layer, std::nullopt);
    EXPECT_THAT(pick.Draws("common_Meters"), IsEmpty());
}

// Off the phone the message lines are the platform's own: the free-games indicator waits for the transition into the bonus,
// where the family's shows it at once.
TEST(QIM149, TheMessageLinesAreThePlatformsOnEveryDevice) {
    Play play(PackConfig("game-QIM149", "[layout.PRESENTATION]\nSHOW_FREE_GAMES_WIDGET = \"TRUE\"\n"), "TABLET/VRX");
    Game& game = play.game();
    struct Indicator {
        std::optional<bool> shown;
    };
    game.Slot->ShowWidget.Wrap([](Previous<&SlotObject::ShowWidget> previous, SlotObject& self, std::string_view widget, bool on) {
        if (widget == "FreeSpinsIndicator") self.game.Ext<Indicator>().shown = on;
        previous(self, widget, on);
    });
    game.Stage = game.BonusStage;
    game.TransitionPlaying = true;
    game.Platform->UI->Ext<MobileUI>().DrawSystemMessages();
    EXPECT_EQ(game.Ext<Indicator>().shown, false);
}

}  // namespace
}  // namespace rw::test
