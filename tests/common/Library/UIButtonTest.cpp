/*
 * Feeds pointer positions and press states straight to Update, then reads back the image shown and
 * whether the button counts as clicked. The fixture fills in one rectangle, and every button that
 * Make builds points at it, so what one button does to the rectangle is seen by the next.
 */
#include "common/Library/UIButton.h"
#include "common/Platform.h"
#include "tests/common/TestHost.h"

namespace rw::test {
namespace {

struct UIButtonTest : GameTest {
    UIButtonTest() {
        game.LYT.Set("LAYERS.UIBase", 7);
        area->x = 100, area->y = 200, area->width = 50, area->height = 20;
    }

    Ref<UIButton> Make(ButtonImages images = {"Up", "Down", "Hover", std::nullopt, "Label"}) {
        return NewUIButton(game, area, std::move(images), [](UIButton& self) { self.Alpha = 0.5; });
    }

    Ref<ButtonRect> area = game.Make<ButtonRect>();
};

TEST_F(UIButtonTest, StartsUpAndClicksOnAReleaseOverItsArea) {
    const Ref<UIButton> button = Make();
    EXPECT_EQ(button->StateAsset, "Up");
    EXPECT_EQ(button->Label, "Label");
    EXPECT_EQ(button->Layer, 7);
    EXPECT_EQ(button->Area, area);

    struct Case {
        Point point;
        bool down, released;
        const char* shown;
        bool clicked;
    };
    for (const Case& c : std::initializer_list<Case>{
             {{120, 210}, true, false, "Down", false},
             {{120, 210}, true, true, "Down", false},  // still reported down: no click
             {{120, 210}, false, false, "Hover", false},
             {{150, 220}, false, true, "Hover", true},  // on the very edge
             {{151, 220}, false, true, "Up", false},
         }) {
        // One button takes the rows in order. The area spans x 100 to 150 and y 200 to 220, both
        // ends included, so a release at 150 clicks and one at 151 falls outside.
        button->Update(c.point, c.down, c.released);
        EXPECT_EQ(button->StateAsset, c.shown) << c.point.x;
        EXPECT_EQ(button->Clicked, c.clicked) << c.point.x;
    }
    button->OnClick();
    EXPECT_EQ(button->Alpha, 0.5);
}

TEST_F(UIButtonTest, MissingLooksAndHiddenButtons) {
    const Ref<UIButton> button = Make({"Up"});
    // Only the first image is given, so a press has no Down look and stays on Up.
    button->Update({120, 210}, true, false);
    EXPECT_EQ(button->StateAsset, "Up");
    button->Visible = false;
    button->Update({120, 210}, false, true);
    EXPECT_FALSE(button->Clicked);
}

TEST_F(UIButtonTest, DisabledInputShowsTheDisabledLookAndBlocksTheClick) {
    bool enabled = false;
    // The hook captures nothing, so it reads its answer from the flag kept on the game.
    game.Platform->Input->IsEnabled = [](PlatformInput& self) { return self.game.Ext<bool>(); };
    game.Ext<bool>() = enabled;
    const Ref<UIButton> withLook = Make({"Up", "Down", "Hover", "Off"});
    const Ref<UIButton> without = Make();
    withLook->Update({120, 210}, false, true);
    without->Update({120, 210}, false, true);
    EXPECT_EQ(withLook->StateAsset, "Off");
    EXPECT_FALSE(withLook->Clicked);
    EXPECT_TRUE(without->Clicked);
}

TEST_F(UIButtonTest, ProgressiveScalingHappensOnceForARectangle) {
    testHost.scene = {{"PROGRESSIVE_SCALING_OVERRIDE/XSCALE", "0.5"},
                      {"PROGRESSIVE_SCALING_OVERRIDE/YSCALE", "2"},
                      {"PROGRESSIVE_SCALING_OVERRIDE/XOFFSET", "10"},
                      {"PROGRESSIVE_SCALING_OVERRIDE/YOFFSET", "-5"}};
    game.PROGRESSIVE_ENABLED = true;
    const Ref<UIButton> maxBet = Make(), maxBetOff = Make();
    EXPECT_EQ(maxBet->Area, maxBetOff->Area);
    // 100 * 0.5 + 10 = 60 and 200 * 2 - 5 = 395; the sizes take no offset. A second scaling would
    // have moved x on to 60 * 0.5 + 10 = 40.
    EXPECT_EQ(area->x, 60);
    EXPECT_EQ(area->y, 395);
    EXPECT_EQ(area->width, 25);
    EXPECT_EQ(area->height, 40);
}

}  // namespace
}  // namespace rw::test
