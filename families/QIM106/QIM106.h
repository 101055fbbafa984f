#pragma once

#include <optional>

#include "common/Library/Banners.h"
#include "common/Library/Settings.h"
#include "common/MainUtility/MainCommonRender.h"
#include "common/Platform.h"
#include "common/StageUtility.h"
#include "core/Maybe.h"

// Family QIM106: a choice of five buttons inside the transition into the free games, over an animated background.
namespace rw {

inline constexpr int PickButtonCount = 5;

// The choice's buttons in the settings, by option from 1; computed by every settings calculation.
struct PickButtonSettings : Extension<Settings> {
    List<Area> PickButtons;
    int count = PickButtonCount;
};

// Makes every settings calculation read `count` buttons of one size ("PICK_BONUS" WIDTH and HEIGHT) at the places of
// "PICK_BONUS.CHOICE_1" on, and puts the banner text where "BANNER_TEXT" says: the families whose choice has this layout.
void UsePickButtons(Settings& settings, int count);

// Makes "TransitionIntro" the chain of the choice over the settings' pick buttons, and has the transitions back from the
// free games silence the stage as they begin: the transitions of the families with this choice.
void BuildPickChoiceTransitions(Game& game);

// The main stage's banners of the families with this choice, in cycling order.
BannerList ChoiceMainBanners();

// What the family adds to the main utility: the pick that the main stage's pick module may show, 0 at load.
struct PickUtility : Extension<StageUtility> {
    int PickedIndex = 0;
};

// The common render's animated background: asked of the stage once, then drawn under everything else.
struct AnimatedBackgroundRender : Extension<CommonRender> {
    HOOK(DrawAnimatedBackground, void());
    // None until first asked.
    Maybe<bool> HasAnimatedBG;
};

// The state in which the bonus stage begins when it is prepared while no transition runs: it shows the chosen option's
// reveal, where the stage has it, and goes on to the state that the preparation named.
struct PickOutroNext : Extension<State> {
    std::string next = "freeSpinMeterRollup";
};

}  // namespace rw
