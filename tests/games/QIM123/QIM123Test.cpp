#include <gmock/gmock.h>

#include "common/Game.h"
#include "common/Library/Banners.h"
#include "common/Library/Events.h"
#include "common/Library/Settings.h"
#include "common/Library/Spinner.h"
#include "common/Transition/ChoiceChain.h"
#include "families/QIM098/SmartReelOverlays.h"
#include "tests/features/TUMBLING/Play.h"

namespace rw::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

TEST(QIM123, TheSettingsCarryFiveChoiceAreasAndLayoutSizedMovies) {
    Play play(PackConfig("game-QIM123"));
    Settings& settings = ActiveSettings(play.game());
    EXPECT_TRUE(settings.animationsLayout);
    EXPECT_FALSE(settings.animationsShouldScale);
    EXPECT_EQ(settings.backgroundDimensions.at("Bonus").Width, settings.backgroundDimensions.at("Main").Width);
    const List<ChoiceArea>& areas = settings.Ext<ChoiceSettings>().PickActivator;
    ASSERT_EQ(areas.size(), 5);
    EXPECT_EQ(std::tuple(areas[5].left, areas[5].right, areas[5].alpha), std::tuple(1100.0, 1330.0, std::optional(0.8)));
}

// The free games lead with the choice's banner; the multiplier banner waits for the family's spin end to bring it up.
TEST(QIM123, TheFreeGamesBannersLeadWithTheChoicesAndHoldTheMultiplierBack) {
    Play play(PackConfig("game-QIM123"));
    std::vector<std::string> bonus;
    for (const Banner& entry : play.game().BannerManager->BonusBanners) bonus.push_back(Cat(entry.tag, entry.enabled ? "" : " off"));
    EXPECT_THAT(bonus, ElementsAre("SandrelBonus", "MultiplierBanner off"));
}

// The reels whose overlays the list holds, in its order.
std::vector<int> OverlaidReels(Game& game) {
    std::vector<int> reels;
    for (const Ref<SpecialFunction>& entry : game.specialFunction->GetspecialFunctionTable())
        if (const SmartReelOverlay* overlay = entry ? entry->TryAs<SmartReelOverlay>() : nullptr) reels.push_back(overlay->reel);
    return reels;
}

// The keys that another user's entries ran at, and were switched at.
struct KeysRun {
    std::vector<int> keys;
};

void NoteKey(SpecialFunction& self, int key) {
    self.game.Ext<KeysRun>().keys.push_back(key);
}

void NoteSwitch(SpecialFunction& self, int key, bool) {
    self.game.Ext<KeysRun>().keys.push_back(-key);
}

struct QIM123Overlays : testing::Test {
    Play play{PackConfig("game-QIM123")};
    Game& game = play.game();
    SmartReelOverlays& overlays = game.Ext<SmartReelOverlays>();

    // After a spin that wins nothing, the list holds only what a test puts in it, so that keys count from 1.
    QIM123Overlays() {
        play.Round("no-win");
        game.specialFunction->GetspecialFunctionTable().clear();
    }
    // The reel comes to rest marked for a smart sound, made smart by no spinner.
    void Land(int reel) {
        game.AnticipationHandler->smartSound.Grow(reel) = true;
        game.Event->Trigger("ReelSpinnerDone", reel);
    }
    void Land(std::initializer_list<int> reels) {
        game.Event->Trigger("ReelSpinnerStart");
        for (const int reel : reels) Land(reel);
    }
    // Another user's entry, which keeps the key that adding it gave.
    int AddOther() {
        const Ref<SpecialFunction> other = game.Make<SpecialFunction>();
        other->func = NoteKey;
        other->UpdateCondition = NoteSwitch;
        return game.specialFunction->AddSpecialFunction(other);
    }
};

// Switching an overlay off takes it off the list and leaves every other entry, of this spin or of another user, at the key
// that adding it gave: the others run there, and are switched there. The last overlay goes with the spin state's end.
TEST_F(QIM123Overlays, ASwitchedOffOverlayLeavesEveryOtherKeyValid) {
    Land({3});
    const int between = AddOther();
    Land(4);
    const int after = AddOther();
    ASSERT_EQ(std::pair(between, after), std::pair(2, 4));
    ASSERT_EQ(overlays.keysPlaying.size(), 2);
    EXPECT_TRUE(overlays.keysPlaying[1]->enablecondition);
    overlays.RemoveOverlay(overlays.keysPlaying[1]);
    EXPECT_THAT(OverlaidReels(game), ElementsAre(4));
    game.specialFunction->Update();
    game.specialFunction->UpdateCondition(between, true);
    game.specialFunction->UpdateCondition(after, true);
    EXPECT_THAT(game.Ext<KeysRun>().keys, ElementsAre(2, 4, -2, -4));
    game.Event->Trigger("SpinStateEndCalled");
    EXPECT_THAT(OverlaidReels(game), IsEmpty());
    game.Ext<KeysRun>().keys.clear();
    game.specialFunction->Update();
    EXPECT_THAT(game.Ext<KeysRun>().keys, ElementsAre(2, 4));
}

// Behind an entry that stays, the slots that switched-off overlays leave empty do not pile up spin by spin.
TEST_F(QIM123Overlays, EmptiedSlotsDoNotLengthenTheList) {
    AddOther();
    for (int spin = 1; spin <= 3; ++spin) {
        Land({2, 4});
        game.specialFunction->Update();
        game.Event->Trigger("SpinStateEndCalled");
        game.specialFunction->Update();
    }
    EXPECT_EQ(game.specialFunction->GetspecialFunctionTable().size(), 1);
}

// Three overlays stay past the spin's end for the transition; a spin start that finds them (no transition came) takes them off.
TEST_F(QIM123Overlays, ThreeOverlaysStayUntilTheTransitionOrTheNextSpin) {
    for (const std::string_view end : {"FakeStartTransitionCalled", "ReelSpinnerStart"}) {
        Land({1, 2, 3});
        game.Event->Trigger("SpinStateEndCalled");
        EXPECT_THAT(OverlaidReels(game), ElementsAre(1, 2, 3)) << end;
        game.Event->Trigger(end);
        EXPECT_THAT(OverlaidReels(game), IsEmpty()) << end;
    }
}

// The minor jackpot's symbols keep the spinner from making the scatter reels smart; their smart sounds still count here.
TEST(QIM123Play, ScatterReelsShowTheirOverlaysBesideProgressiveSymbols) {
    Play play(PackConfig("game-QIM123"));
    play.Round("progressive");
    Game& game = play.game();
    EXPECT_FALSE(game.SpinnerState[1]->smartReel);
    EXPECT_FALSE(game.SpinnerState[4]->smartReel);
    EXPECT_FALSE(play.Lines({"movie \"SmartReelIntroOverlay1\""}).empty());
    EXPECT_FALSE(play.Lines({"movie \"SmartReelIntroOverlay2\""}).empty());
    EXPECT_TRUE(play.Lines({"movie \"SmartReelIntroOverlay3\""}).empty());
    EXPECT_THAT(OverlaidReels(game), IsEmpty());
}

}  // namespace
}  // namespace rw::test
