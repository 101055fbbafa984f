#include <gmock/gmock.h>

#include "common/Game.h"
#include "common/Library/Banners.h"
#include "common/Library/Events.h"
#include "common/Library/Spinner.h"
#include "common/ReelSpinSound.h"
#include "families/QIM098/SmartReelOverlays.h"
#include "tests/common/Transition/IntroSound.h"
#include "tests/features/TUMBLING/Play.h"

namespace rw::test {
namespace {

// The volumes set on the sound after the frame, in order.
std::vector<double> VolumesAfter(const Play& play, std::string_view sound, int frame) {
    std::vector<double> volumes;
    for (const std::string& line : play.Lines({Cat("SetSoundVolume \"", sound, "\" ")}))
        if (std::stoi(line) > frame) volumes.push_back(std::stod(line.substr(line.rfind(' ') + 1)));
    return volumes;
}

int LastFrameOf(const Play& play, std::string_view text) {
    const std::vector<std::string> lines = play.Lines({text});
    return lines.empty() ? -1 : std::stoi(lines.back());
}

struct QIM136Sound : testing::Test {
    Play play{PackConfig("game-QIM136")};
    Game& game = play.game();

    std::string SpinSound() { return SpinSoundOf(game)->SpinSoundName.value_or(""); }
    // Plays a spin that wins nothing up to its end, and a few frames on.
    int SpinToItsEnd() {
        play.Start("no-win");
        play.Until("Main:spin");
        play.Until("Main:idle");
        return play.session.frame;
    }
};

// The trailing sound fades from the spin's end to silence over the layout's half second, and then stops.
TEST_F(QIM136Sound, TheMainSpinSoundFadesOutAndStops) {
    const int end = SpinToItsEnd();
    for (int frame = 0; frame < 60; ++frame) play.session.Step();
    const std::string sound = SpinSound();
    const std::vector<double> volumes = VolumesAfter(play, sound, end - 3);
    ASSERT_GE(volumes.size(), 5u);
    EXPECT_TRUE(std::ranges::is_sorted(volumes, std::greater<>())) << "falling";
    EXPECT_LT(volumes[2], 1);
    EXPECT_LT(volumes.back(), 0.1);
    EXPECT_GE(LastFrameOf(play, Cat("StopSound \"", sound, "\"")), LastFrameOf(play, Cat("SetSoundVolume \"", sound, "\"")));
}

// A spin started while the last fade runs takes that fade off: its sound plays at full volume to its own end.
TEST_F(QIM136Sound, TheNextSpinEndsAFadeStillRunning) {
    SpinToItsEnd();
    for (int frame = 0; frame < 3; ++frame) play.session.Step();
    const std::vector<double> fading = VolumesAfter(play, SpinSound(), 0);
    ASSERT_FALSE(fading.empty());
    ASSERT_GT(fading.back(), 0.3) << "the fade has not ended";
    play.Start("no-win");
    play.Until("Main:spin");
    const int start = play.session.frame;
    for (int frame = 0; frame < 10; ++frame) play.session.Step();
    for (const double volume : VolumesAfter(play, SpinSound(), start)) EXPECT_EQ(volume, 1);
}

// The free games' spins end as the framework ends them: no fade of their own.
TEST_F(QIM136Sound, OnlyTheMainSpinsEndFades) {
    SpinToItsEnd();
    for (int frame = 0; frame < 60; ++frame) play.session.Step();
    const int entries = game.specialFunction->GetspecialFunctionTable().size();
    game.Event->Trigger("Bonusspin:End");
    EXPECT_EQ(game.specialFunction->GetspecialFunctionTable().size(), entries);
    game.Event->Trigger("Mainspin:End");
    EXPECT_EQ(game.specialFunction->GetspecialFunctionTable().size(), entries + 1);
}

TEST(QIM136, TheBannerListsLeadWithTheChoiceBonus) {
    Play play(PackConfig("game-QIM136"));
    std::vector<std::string> main, bonus;
    for (const Banner& entry : play.game().BannerManager->MainBanners) main.push_back(Cat(entry.tag, entry.enabled ? "" : " off"));
    for (const Banner& entry : play.game().BannerManager->BonusBanners) bonus.push_back(Cat(entry.tag, entry.enabled ? "" : " off"));
    EXPECT_THAT(main, testing::ElementsAre("LogoBanner", "3InitiatesBanner", "FGAwardedBanner off", "BonusSelect", "SandrelBonus"));
    EXPECT_THAT(bonus, testing::ElementsAre("SandrelBonus", "MultiplierBanner off"));
}

// An overlay is switched on through the list as it lands, and switched off there at the spin state's end, which empties
// its slot and leaves the entry after it at its key.
TEST(QIM136, OverlaysAreSwitchedThroughTheListAndLeaveOtherKeysInPlace) {
    Play play(PackConfig("game-QIM136"));
    Game& game = play.game();
    play.Round("no-win");
    List<Ref<SpecialFunction>>& table = game.specialFunction->GetspecialFunctionTable();
    table.clear();
    game.Event->Trigger("ReelSpinnerStart");
    game.SpinnerState[2]->smartReel = true;
    game.Event->Trigger("ReelSpinnerDone", 2);
    const Ref<SpecialFunction> other = game.Make<SpecialFunction>();
    ASSERT_EQ(game.specialFunction->AddSpecialFunction(other), 2);
    const SmartReelOverlays& overlays = game.Ext<SmartReelOverlays>();
    ASSERT_EQ(overlays.keysPlaying.size(), 1);
    EXPECT_TRUE(overlays.keysPlaying[1]->enablecondition);
    game.Event->Trigger("SpinStateEndCalled");
    ASSERT_EQ(table.size(), 2);
    EXPECT_FALSE(table[1]);
    EXPECT_EQ(table[2], other);
}

// The choice intro's sound is not cut as the intro ends: it plays on into the choice.
TEST(QIM136, TheIntroSoundPlaysOnIntoTheChoice) {
    ExpectIntroSoundPlaysIntoTheChoice("game-QIM136");
}

}  // namespace
}  // namespace rw::test
