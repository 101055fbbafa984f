#include <gmock/gmock.h>

#include "common/Game.h"
#include "common/Library/Settings.h"
#include "common/Platform/Mobile/Mobile.h"
#include "tests/features/TUMBLING/Play.h"

namespace rw::test {
namespace {

// Rows at 0, 142 and 285 under a cell of 142.5 with no gap between them; the art scales by the layout's source sizes, the
// free games by their own bezel.
TEST(QIM225Settings, LayoutSizedArtOnWholeRowsWithTheirOwnBonusBezel) {
    Play play(PackConfig("game-QIM225"));
    const Settings& settings = ActiveSettings(play.game());
    const double top = settings.Cell(2, 1).y;
    EXPECT_EQ(settings.Cell(2, 2).y - top, 142);
    EXPECT_EQ(settings.Cell(2, 3).y - top, 285);
    EXPECT_EQ(settings.dividerHeight, 0);
    EXPECT_DOUBLE_EQ(settings.verticalSymbolScale, 142.5 / 180);
    EXPECT_DOUBLE_EQ(settings.verticalAnimationScale, 142.5 / 168);
    EXPECT_DOUBLE_EQ(settings.scale->For("Bonus").y, 870.0 / 800);
    EXPECT_DOUBLE_EQ(settings.scale->For("Main").x, 1.0);
    EXPECT_EQ((*settings.backgroundOffsets).at("Bonus").y, 30);
    EXPECT_TRUE(settings.symbolOffsets.empty());
    EXPECT_EQ(std::pair(settings.totalSpins->x, settings.spinsPlayed->x), std::pair(242.0, 205.0));
    EXPECT_EQ(settings.denomButton->x, 1304);
}

// The current phone interface reads the feature indicator of -1: the bet option shows as a multiplier.
TEST(QIM225Settings, ThePhoneShowsTheMetersInTheFeatureStyle) {
    Play play(PackConfig("game-QIM225"), "SMARTPHONE/VRX");
    for (int frame = 0; frame < 3; ++frame) play.session.Step();
    EXPECT_EQ(play.game().Platform->UI->Ext<MobileUI>().PerLineTag, "common_MultiplierMeter");
}

// The older phone takes the same key at its first frame: the meter tags move to their feature places, the per-line value is
// a multiplier and the credit overlay is the feature meter, which stays on the interface's base under an open bet widget.
// The same game without its layer keeps the plain panel.
TEST(QIM225Settings, TheOlderPhoneTakesTheFeatureStyleMeters) {
    for (const bool layered : {true, false}) {
        SCOPED_TRACE(layered ? "with the game's layer" : "without it");
        Play play(layered ? PackConfig("archive-QIM225") : PackConfig("archive-QIM225", "layers = [\"archive\"]\n"), "SMARTPHONE/VRX");
        for (int frame = 0; frame < 3; ++frame) play.session.Step();
        host::Scenes& scenes = play.session.host;
        EXPECT_EQ(scenes.GetSceneX("PER_LINE", "X"), layered ? 1010 : 930);
        EXPECT_EQ(scenes.GetSceneWidth("PER_LINE", "WIDTH"), layered ? 120 : 160);
        EXPECT_EQ(scenes.GetSceneY("PER_LINE", "Y"), 820) << "a feature place of 0 leaves the value";
        EXPECT_EQ(scenes.GetSceneX("PER_LINE_TEXT", "X"), layered ? 1010 : 930);
        const MobileUI& ui = play.game().Platform->UI->Ext<MobileUI>();
        EXPECT_EQ(ui.PerLineTag, layered ? "common_MultiplierMeter" : "common_PerLineMeter");
        const auto overlay = [&] { return play.Lines({"draw Slot.string \"common_SingleFeatureText\""}); };
        if (!layered) {
            EXPECT_THAT(overlay(), testing::IsEmpty());
            continue;
        }
        EXPECT_THAT(play.Lines({"draw Slot.string \"common_PerLineValue\" \"x1\""}), testing::Not(testing::IsEmpty()));
        play.game().Platform->UI->BetWidgetUp = true;
        play.session.Step();
        EXPECT_THAT(overlay().back(), testing::HasSubstr(Cat(" 1070 800 ", play.game().Layer("UIBase"), " ")));
    }
}

}  // namespace
}  // namespace rw::test
