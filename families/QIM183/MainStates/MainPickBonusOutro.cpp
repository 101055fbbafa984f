// "pickBonusOutro": the pick's total over the transition back, with the overlay and sound of the tops reached; the pick
// screen shows under it for its first half second, the base game after. Its end hands the pay to the win cycle.
#include "common/Library/Banners.h"
#include "common/Library/Easing.h"
#include "common/Library/Helper.h"
#include "common/Library/Settings.h"
#include "common/Library/Stage.h"
#include "common/Library/State.h"
#include "common/MainStates/AddState.h"
#include "common/MainUtility/MainGotoWinCycle.h"
#include "common/MetaGame.h"
#include "common/Platform.h"
#include "common/StageUtility.h"
#include "common/SystemText.h"
#include "families/QIM183/QIM183.h"
#include "host/Host.h"

namespace rw::QIM183 {
namespace {

// The pick screen stays under the outro this long.
constexpr double ScreenTime = 0.5;

// Both members point at string literals, so they stay valid for the whole run and nobody frees
// them.
struct OutroAssets {
    const char* overlay;
    const char* sound;
};

// A ladder counts as topped once its level reaches Levels: left at Levels with right one below
// gives the Left pair, both at Levels the Both pair. Start takes the sound from here and Frame the
// overlay, each from the current levels, so the levels must hold still during the outro for the
// two to agree.
OutroAssets OutroFor(const PickBonus& pick) {
    const bool left = pick.currentLeftLevel >= Levels, right = pick.currentRightLevel >= Levels;
    if (left && right) return {"TranOverlayBoth", "PBTotalWin_Both"};
    if (left) return {"TranOverlayLeft", "PBTotalWin_Left"};
    if (right) return {"TranOverlayRight", "PBTotalWin_Right"};
    return {"TranOverlayNeither", "PBTotalWin_None"};
}

void Start(State& self, State*) {
    Game& game = self.game;
    PickBonus& pick = PickBonusOf(game);
    game.Stage->StopSound("PBUnderscore");
    game.SystemText->Update->Clear("left");
    // One reading of the clock sets both timers; the text's fade and the screen's half second in
    // Frame count from TransitionTimer.
    game.Utility().timer = pick.TransitionTimer = game.Now();
    game.Slot->PlaySound(OutroFor(pick).sound, {});
    BannerManager& banners = *game.BannerManager;
    for (const std::string_view banner : {"LogoBanner", "3InitiatesBanner", "Banner03"}) banners.EnableBanner(banner, true);
    for (const std::string_view banner : {"PBAwardedBanner", "PickBanner1", "PickBanner2"}) banners.EnableBanner(banner, false);
    banners.GoTo("LogoBanner", false);
    // Frame leaves the state when this movie is done, so each outro has to begin with it rewound.
    game.Slot->RewindMovie("BonusToMathscreen");
}

// The host's control formats the pay only in a tournament and only when it is present; otherwise
// the game's own money format does.
std::string PayText(Game& game, const Money& pay) {
    if (TournamentEnabled(game) && game.host.control) return game.host.control->MoneyFormat(pay.ToText(), "");
    return game.MONETARY_FORMAT(pay, false);
}

Ref<State> Frame(State& self) {
    Game& game = self.game;
    PickBonus& pick = PickBonusOf(game);
    // Worked out before the text is drawn, so the first frame already shows the total.
    pick.totalAward = ClimbPay(game);
    const Point at = BackgroundPoint(game);
    const int layer = game.Layer("TransitionIntoBonus");
    game.TransitionPlaying = game.Slot->DrawMovie("BonusToMathscreen", at.x, at.y, layer, 1, 1, {}, nullptr, {});
    if (game.DigitalGlass) game.DigitalGlass->DrawMovie("BonusToMathscreenTop", at.x, at.y, layer, 1, 1, {}, nullptr, {});
    const Tree fade = game.LYT.Section("FEATURE.PICK_OUTRO");
    const double alpha =
        EaseFade(game, game.LYT.Text("PRESENTATION.EASING_FUNCTION.TRANSITION_FADE_TEXT"), fade.Number("FADEIN"),
                 fade.Number("FADEIN_DURATION"), fade.Number("FADEOUT"), fade.Number("FADEOUT_DURATION"), pick.TransitionTimer);
    game.Slot->DrawString("PBTotalWinFont", PayText(game, pick.totalAward), game.LYT.Number("FEATURE.PICK_BONUS_TOTAL_WIN.X"),
                          game.LYT.Number("FEATURE.PICK_BONUS_TOTAL_WIN.Y"), layer, Align::Center, Faded(alpha), 1, 1, {});
    game.Slot->DrawMovie(OutroFor(pick).overlay, 0, 0, layer, 1, 1, {}, nullptr, {});
    // The comparison is strict: at 0.49 seconds the pick screen still draws, at exactly 0.5 the
    // base game does.
    if (game.Now() - pick.TransitionTimer < ScreenTime) {
        game.Platform->UI->Update();
        PickBonusLoop& screen = PickBonusLoopOf(game);
        screen.BackgroundMedia();
        screen.DisplayPicks();
        screen.DisplayRewards();
    } else {
        DrawBaseGame(game);
    }
    if (!game.Slot->MovieIsDone("BonusToMathscreen")) return self.DeriveNextState("invalid");
    // Set ahead of the GoToWinCycle call, so that whatever the call runs already finds it.
    MysteryOf(game).returnFromPick = true;
    (*game.Utility().GoToWinCycle)();
    return self.DeriveNextState("winCycle");
}

void End(State& self, State*) {
    Game& game = self.game;
    // The unloading waits for the state's end because Frame still draws the pick screen at the
    // outro's start.
    game.Stage->UnloadPickAssets();
    Quillon(game, "OnTransitionEnd");
}

void Load(Game& game) {
    AddMainState(game, "pickBonusOutro", Frame, Start, End);
}

const Module module{"MainStates/MainPickBonusOutro", Load};

}  // namespace
}  // namespace rw::QIM183
