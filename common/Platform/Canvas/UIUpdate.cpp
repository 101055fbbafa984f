// The web canvas's meters and buttons of each frame: the meters count up while a win rolls up, the clicked buttons act, and
// the host and the meta-game learn the credits shown.
#include "common/Game.h"
#include "common/Library/Settings.h"
#include "common/Library/Stage.h"
#include "common/MetaGame.h"
#include "common/Platform/Canvas/Canvas.h"
#include "common/Platform/Mobile/Mobile.h"
#include "common/RollupPlayer.h"
#include "common/StageUtility.h"
#include "host/Host.h"

namespace rw {
namespace {

// Runs the canvas UI through three hooks that Load installs: Init prepares the bet, the credits
// and the buttons, Customize adapts the captions and meters to the game, and Update refreshes the
// meters and runs the clicked buttons. Buttons live in CanvasUI's Buttons map under their names,
// and handlers reach one another's buttons by those names, so renaming a table row breaks its
// lookups. The bet handlers write to the stage first and then notify the stage utility. They do
// nothing while the platform's input is disabled.
bool InputEnabled(Game& game) {
    return game.Platform->Input->IsEnabled();
}

// Keeps a 1-based choice in 1..count by shifting to 0-based for the modulo and back: with 5
// choices, 6 becomes Modulo(5, 5) + 1 = 1. A step below 1 relies on Modulo turning -1 into count -
// 1. A count under 1 yields 1 and avoids a division by zero.
int Wrapped(int value, int count) {
    return count < 1 ? 1 : Modulo(value - 1, count) + 1;
}

void ChangeLevel(Game& game, int step) {
    if (!InputEnabled(game)) return;
    GameStage& stage = *game.Stage;
    const int level = Wrapped(stage.GetBetLevel() + step, stage.GetNumberOfBetLevels());
    stage.SetBetLevel(level);
    game.Utility().OnBetLevelChange(level);
}

void ChangeOption(Game& game, int step) {
    if (!InputEnabled(game)) return;
    GameStage& stage = *game.Stage;
    // Read each time: the maximum bet and the opening bet change the option too.
    stage.SetBetMultiplier(Wrapped(stage.GetCurrentBetOption() + step, stage.GetNumberOfBetOptions()));
    game.Utility().OnBetMultiplierChange();
}

// Level 1 is the highest bet: minus goes down a level, which counts up.
void LinesDown(UIButton& self) {
    ChangeLevel(self.game, 1);
}
void LinesUp(UIButton& self) {
    ChangeLevel(self.game, -1);
}
void MultiplierDown(UIButton& self) {
    ChangeOption(self.game, -1);
}
void MultiplierUp(UIButton& self) {
    ChangeOption(self.game, 1);
}

void MaxBet(UIButton& self) {
    if (InputEnabled(self.game)) self.game.USE_MAX_BET();
}

// Both buttons use the maxButton area, so the one is hidden as the other appears in its place.
void ShowMax(Game& game) {
    CanvasButton(game, "MaxOff").Visible = false;
    CanvasButton(game, "Max").Visible = true;
}

// With the host's max bet pop-up disabled, the swap to the Max button happens at once and no
// dialog opens. Otherwise the dialog is asked for, and a click during a transition is dropped, not
// kept for later.
void MaxOff(UIButton& self) {
    Game& game = self.game;
    if (!Require(game.host.control, "the host's control").IsMaxBetPopupEnabled()) return ShowMax(game);
    if (!game.TransitionPlaying && !game.CurrentTransition) game.Platform->OpenDialog("MaxBet");
}

// Leaves only a request behind; the phone input's update clears it in a frame where UI_ACTIVE is
// false.
void Paytable(UIButton& self) {
    self.game.PENDING_PAYTABLE_STATE_REQUEST = true;
}

// The Autoplay button's visibility is itself the on/off state, whichever button was clicked:
// showing it hides Spin and Max and fills the spin count from SpinLimit, hiding it brings them
// back and zeroes the count. The phone input's Enable refuses to turn the controls on until that
// count is 0.
void ToggleAutoplay(UIButton& self) {
    Game& game = self.game;
    UIButton& autoplay = CanvasButton(game, "Autoplay");
    autoplay.Visible = !autoplay.Visible;
    CanvasButton(game, "Spin").Visible = !autoplay.Visible;
    CanvasButton(game, "Max").Visible = !autoplay.Visible;
    if (autoplay.Visible) {
        game.Platform->UI->Ext<CanvasUI>().Autoplay = true;
        game.Autoplay->SpinsRemaining = game.Autoplay->SpinLimit;
    } else {
        game.Autoplay->SpinsRemaining = 0;
    }
}

// Clicks are collected before their handlers run, so an earlier handler may already have hidden
// this button. The check means that it can only turn autoplay off, never on.
void AutoplayButton(UIButton& self) {
    if (self.Visible) ToggleAutoplay(self);
}

// Wraps a name as a present value, to set it apart from the {} slots of the table, which hold no
// image.
std::optional<std::string> Named(std::string_view name) {
    return std::string(name);
}

struct ButtonMaking {
    std::string_view name;
    // A pointer to member, so the static-looking row names a field and the actual area is read
    // from the game's settings when the button is made.
    Ref<ButtonRect> CanvasSettings::*area;
    ButtonImages images;
    void (*onClick)(UIButton&);
};

void MakeButtons(Game& game) {
    CanvasSettings& settings = game.Platform->Settings->Ext<CanvasSettings>();
    CanvasUI& ui = game.Platform->UI->Ext<CanvasUI>();
    // The fourth image slot is filled only for the four step buttons, with the same image as their
    // first. Rows with nullptr get no click action here.
    const ButtonMaking table[] = {
        {"LinesDecrement",
         &CanvasSettings::decLinesButton,
         {Named("common_LinesDecUp"), Named("common_LinesDecDown"), Named("common_LinesDecHover"), Named("common_LinesDecUp"), {}},
         LinesDown},
        {"LinesIncrement",
         &CanvasSettings::incLinesButton,
         {Named("common_LinesIncUp"), Named("common_LinesIncDown"), Named("common_LinesIncHover"), Named("common_LinesIncUp"), {}},
         LinesUp},
        {"MultiplierDecrement",
         &CanvasSettings::decBetMultButton,
         {Named("common_MultDecUp"), Named("common_MultDecDown"), Named("common_MultDecHover"), Named("common_MultDecUp"), {}},
         MultiplierDown},
        {"MultiplierIncrement",
         &CanvasSettings::incBetMultButton,
         {Named("common_MultIncUp"), Named("common_MultIncDown"), Named("common_MultIncHover"), Named("common_MultIncUp"), {}},
         MultiplierUp},
        {"BuyCredits",
         &CanvasSettings::buyCreditsButton,
         {Named(""), Named("common_BuyCreditsButtonDown"), Named("common_BuyCreditsButtonHover"), {}, Named("common_BuyCredits")},
         nullptr},
        {"Max",
         &CanvasSettings::maxButton,
         {Named("common_Max"), Named("common_MaxDown"), Named("common_MaxHover"), {}, Named("common_MaxButton")},
         MaxBet},
        {"MaxOff",
         &CanvasSettings::maxButton,
         {Named("common_MaxOff"), Named("common_MaxOffDown"), Named("common_MaxOffHover"), {}, Named("common_MaxOffButton")},
         MaxOff},
        {"Spin",
         &CanvasSettings::spinButton,
         {Named("common_Spin"), Named("common_SpinDown"), Named("common_SpinHover"), {}, Named("common_SpinButton")},
         nullptr},
        {"Autoplay", &CanvasSettings::autoplay, {Named("common_AutoplayOff"), Named("common_AutoplayOffDown"), {}, {}, {}}, AutoplayButton},
        {"PaytableButton",
         &CanvasSettings::paytableButton,
         {Named("common_PaytableButton"), {}, Named("common_PaytableButtonHover"), {}, Named("common_PaytableButtonText")},
         Paytable},
        {"AutoplayToggle",
         &CanvasSettings::autoplayToggle,
         {Named("common_AutoplayToggle"), {}, Named("common_AutoplayToggleHover"), {}, Named("common_AutoplayToggleText")},
         ToggleAutoplay},
        {"CashOut",
         &CanvasSettings::cashOutButton,
         {Named("common_CashOutButton"),
          Named("common_CashOutButtonDown"),
          Named("common_CashOutButtonHover"),
          {},
          Named("common_CashOutText")},
         nullptr},
        {"GameLevelUpButton",
         &CanvasSettings::gameOKButton,
         {Named("common_GamePopupOK"), Named("common_GamePopupOKDown"), {}, {}, Named("common_GameOKButtonText")},
         nullptr},
        {"PlayerLevelUpButton",
         &CanvasSettings::playerOKButton,
         {Named("common_PlayerPopupOK"), Named("common_PlayerPopupOKDown"), {}, {}, Named("common_PlayerOKButtonText")},
         nullptr},
    };
    for (const ButtonMaking& making : table) {
        // Stays empty for a null handler, since assigning the null pointer could look like a real
        // action.
        BodyOf<&UIButton::OnClick> onClick;
        if (making.onClick) onClick = making.onClick;
        ui.Buttons[std::string(making.name)] = NewUIButton(game, settings.*making.area, making.images, onClick);
    }
    for (const std::string_view hidden : {"Autoplay", "Max", "GameLevelUpButton", "PlayerLevelUpButton"})
        CanvasButton(game, hidden).Visible = false;
    // One layer above the pop-up's own, so that the OK buttons are not level with the panel they
    // belong to.
    for (const std::string_view popup : {"GameLevelUpButton", "PlayerLevelUpButton"})
        CanvasButton(game, popup).Layer = game.Layer("LevelUpPopup") + 1;
}

void Init(PlatformUI& self) {
    Game& game = self.game;
    host::Control& control = Require(game.host.control, "the host's control");
    game.CALC_INIT_BET();
    game.MetaGame->Init();
    // Update subtracts the uncounted win from this balance, so it must be set before the first
    // meters are computed.
    game.Utility().credits = Money::Parse(game.Slot->GetCreditsAsString());
    game.Platform->Settings->ConfigureReelArea();
    game.PLATFORM = control.GetRuntimePlatform();
    game.PUBLISHER = control.GetGamePublisher();
    // Goes through the hook, so a Customize installed later than Load's replaces the one below.
    self.Customize();
    MakeButtons(game);
}

void Update(PlatformUI& self) {
    Game& game = self.game;
    // Must come first: the button lookups and meters below depend on what Init sets up.
    InitOnFirstUpdate(self);
    CanvasUI& ui = self.Ext<CanvasUI>();
    StageUtility& stage = game.Utility();
    // The part of the win not yet rolled up. With credits of 150 that include a win of 50, and 30
    // still to count, the meters show 120 and 20; at the end of the rollup they show 150 and 50.
    const Money toCount = StillToCount(*game.RollupPlayer);
    ui.Credits = stage.credits - toCount;
    ui.Win = game.MONETARY_FORMAT(stage.winMeter - toCount);
    // A click may open or close a dialog, which changes the set; the clicks of this frame are taken first.
    std::vector<Ref<UIButton>> clicked;
    for (auto& [name, button] : ActiveButtons(game))
        if (button->Clicked) clicked.push_back(button);
    for (const Ref<UIButton>& button : clicked) button->OnClick();
    // The host gets the counted-up figure, not the full balance, so its bankroll display keeps
    // step with the canvas meter. A click handled above does not alter the figure until the next
    // frame.
    game.Slot->UpdateBankroll(ui.Credits.ToText());
    game.MetaGame->Update();
}

std::string MultiplierText(PlatformUI& self, double value) {
    return self.game.MULTIPLIER_FORMAT(value);
}

// Feature games move the meters to their "FEATURE_Y", also when it is 0.
void RaiseMeters(Game& game) {
    host::Scenes& scenes = LayoutScenes(game);
    // Values and their caption scenes move together. Y is overwritten rather than offset, so a
    // repeated call changes nothing further.
    for (const std::string_view tag :
         {"PER_LINE", "LINES", "WIN", "TOTAL_BET", "PER_LINE_TEXT", "LINES_TEXT", "WIN_TEXT", "TOTAL_BET_TEXT"})
        scenes.SetSceneValue(tag, "Y", NumberText(scenes.GetSceneFloat(tag, "FEATURE_Y")));
}

void Customize(PlatformUI& self) {
    Game& game = self.game;
    host::Scenes& scenes = LayoutScenes(game);
    CanvasUI& ui = self.Ext<CanvasUI>();
    if (game.Utility().CheckFeature("Ways")) {
        scenes.SetSceneValue("LINES_TEXT", "CAPTION", "WAYS");
        ui.BetOptionFormatter = MultiplierText;
    }
    // Tests the formatter rather than the Ways feature, so the caption also fits a game whose
    // formatter was set to MultiplierText elsewhere.
    if (ui.BetOptionFormatter.Is(MultiplierText)) scenes.SetSceneValue("PER_LINE_TEXT", "CAPTION", "MULTIPLIER");
    const std::optional<int> features = ActiveSettings(game).FeatureIndicators;
    // One feature takes the single overlay, two or more the double. An absent value, 0, or
    // anything below -1 leaves the meters where they are.
    if (features && *features > 0) {
        RaiseMeters(game);
        ui.DrawFeatureMeters = *features > 1 ? ui.DrawDoubleFeatureOverlay.Get() : ui.DrawSingleFeatureOverlay.Get();
    } else if (features && *features == -1) {
        // The caption is set again here because the formatter check above has already run by the
        // time this branch changes the formatter.
        RaiseMeters(game);
        ui.BetOptionFormatter = MultiplierText;
        scenes.SetSceneValue("PER_LINE_TEXT", "CAPTION", "MULTIPLIER");
        ui.DrawFeatureMeters = ui.DrawCreditOverlay.Get();
    }
}

void Load(Game& game) {
    // Loaded before the hooks are assigned, so that the assignments below prevail over any it
    // makes to the same ones.
    game.Load("Platform/Mobile/Metagame");
    PlatformUI& ui = *game.Platform->UI;
    ui.Update = Update;
    ui.Init = Init;
    ui.Customize = Customize;
    game.SPIN_BUTTON_WAIT = false;
}

const Module module{"Platform/Canvas/UIUpdate", Load};

}  // namespace
}  // namespace rw
