// The cabinet's buttons and its button deck: which buttons show when, and which message the deck shows instead of its buttons.
#include "common/Library/Events.h"
#include "common/Library/Stage.h"
#include "common/Platform/Prototype/Prototype.h"
#include "common/Platform/Prototype/Publisher/FERNWICK/Fernwick.h"

namespace rw {
namespace {

// Gates most of the handlers below: while this flag is set, they leave the main buttons and the
// deck as the fortune game put them.
bool InFortune(Game& game) {
    return Fortune(game).inFortuneSpin;
}

// A name missing from the map is passed over, so callers may name buttons before InitButtons has
// made them.
void SetVisible(FernwickUI& self, std::string_view name, bool visible) {
    const auto found = self.Buttons.find(name);
    if (found != self.Buttons.end()) found->second->Visible = visible;
}

bool FortuneSwitch(Game& game) {
    return game.LYT.IsTrue("FEATURE.FORTUNE_SPIN");
}

// The chosen level lives in this state and not in the buttons, so up and down move the same
// counter.
FortuneState& PickStake(Game& game) {
    return Require(game.MainStates.Find("fortuneSpinPickStake").get(), "the stake pick").As<FortuneState>();
}

void StakeUp(UIButton& self) {
    Game& game = self.game;
    FortuneState& pick = PickStake(game);
    // Levels count from 1, so the number of bets is also the highest level. With three bets, a
    // press at level 2 goes to 3, and a press at level 3 returns before the sound and changes
    // nothing. An empty bet list refuses every press.
    if (pick.currentBetLevel >= game.Ext<FortuneSpin>().bet.size()) return;
    game.Slot->PlaySound("StakeSelect");
    ++pick.currentBetLevel;
}

void StakeDown(UIButton& self) {
    Game& game = self.game;
    FortuneState& pick = PickStake(game);
    // Level 1 is the lowest; a press there is silent, like one at the top.
    if (pick.currentBetLevel <= 1) return;
    game.Slot->PlaySound("StakeSelect");
    --pick.currentBetLevel;
}

void Confirm(UIButton& self) {
    self.game.Slot->PlaySound("SelectGame");
}

// One row of the button table. The name is the key for the rectangle, the layer and the button
// map; an empty label leaves the button without text, for art that is used as it is.
struct Made {
    std::string_view name, up, down, label;
};

// Rebuilds the whole set from the table, then sets the first visibility. A new button needs a row
// here and an entry under the same name in both the rectangles and the layers of the settings.
void InitButtons(PlatformUI& self) {
    Game& game = self.game;
    FernwickUI& ui = FernwickUIOf(game);
    const auto& rects = game.Platform->Settings->Ext<FernwickSettings>().rects;
    const auto& layers = game.Platform->Settings->Ext<FernwickSettings>().layers;
    // Names matter beyond this table: the handlers below pick buttons by exact name, and any name
    // containing "QS" joins the group that gives way to deck messages. Renaming "stakeStart1QS"
    // without those letters would leave it showing beside a message.
    static constexpr Made made[] = {
        {"fortuneSpinButton", "FortuneSpin_Button", "FortuneSpin_Button", ""},
        {"returnToGameButton", "RS_Button", "RS_Button_Down", "RETURN\nTO GAME"},
        {"spinButton", "RS_Button", "RS_Button_Down", "START"},
        {"exitButton", "RS_Button", "RS_Button_Down", "EXIT"},
        {"helpButton", "RS_Button", "RS_Button_Down", "HELP"},
        {"changeStakeButton", "RS_Button", "RS_Button_Down", "CHANGE\nSTACK"},
        {"gambleButton", "RS_Button", "RS_Button_Down", "GAMBLE\nON"},
        {"autoPlayButton", "RS_Button", "RS_Button_Down", "AUTO\nPLAY"},
        {"gambleQSButton", "QS_Button", "QS_Button_Down", ""},
        {"stakeStart1QS", "QS_Button", "QS_Button_Down", ""},
        {"stakeStart2QS", "QS_Button", "QS_Button_Down", ""},
        {"stakeStart3QS", "QS_Button", "QS_Button_Down", ""},
        {"stakeStart4QS", "QS_Button", "QS_Button_Down", ""},
        {"fortuneStakeUpButton", "FortuneSpinsStakeUp", "FortuneSpinsStakeUp_Down", ""},
        {"fortuneStakeDownButton", "FortuneSpinsStakeDown", "FortuneSpinsStakeDown_Down", ""},
        {"fortuneStakeConfirmButton", "FortuneSpinsStakeConfirm", "FortuneSpinsStakeConfirm_Down", ""},
    };
    // Starting from an empty map keeps a second call from leaving buttons of the first one behind.
    ui.Buttons.clear();
    for (const Made& button : made) {
        const auto rect = rects.find(button.name);
        if (rect == rects.end()) Fail("the button \"{}\" has no rectangle", button.name);
        // The hover picture is the up picture, so the art changes only on a press.
        ButtonImages images{.Up = std::string(button.up), .Down = std::string(button.down), .Hover = std::string(button.up)};
        if (!button.label.empty()) images.Label = std::string(button.label);
        // Stays empty for all but the three fortune stake buttons, which are the only ones given a
        // click step here.
        BodyOf<&UIButton::OnClick> click;
        if (button.name == "fortuneStakeUpButton") click = StakeUp;
        if (button.name == "fortuneStakeDownButton") click = StakeDown;
        if (button.name == "fortuneStakeConfirmButton") click = Confirm;
        const Ref<UIButton> made = NewUIButton(game, rect->second, std::move(images), click);
        made->Layer = layers.at(std::string(button.name));
        ui.Buttons[std::string(button.name)] = made;
    }
    // These belong to the stake pick alone and stay hidden until OnPickStakeStart shows them.
    for (const std::string_view hidden :
         {"returnToGameButton", "fortuneStakeUpButton", "fortuneStakeDownButton", "fortuneStakeConfirmButton"})
        SetVisible(ui, hidden, false);
    SetVisible(ui, "fortuneSpinButton", FortuneSwitch(game));
    // Set last, when the map is filled and the first visibility is settled.
    self.Ext<PrototypeUI>().hasButtons = true;
}

// Only turns buttons on, apart from the fortune button, which follows its layout switch both ways.
// The stake pick's buttons are not touched, so hiding them is left to OnPickStakeEnd.
void EnableMainButtons(PlatformUI& ui) {
    FernwickUI& self = ui.Ext<FernwickUI>();
    Game& game = ui.game;
    // The outro's start also leads here, so the main buttons come back at that point only if the
    // fortune flag is already cleared.
    if (InFortune(game)) return;
    SetVisible(self, "fortuneSpinButton", FortuneSwitch(game));
    for (const auto& [name, button] : self.Buttons)
        if (name == "spinButton" || name == "exitButton" || name == "helpButton" || name == "changeStakeButton" || name == "gambleButton" ||
            name == "autoPlayButton" || name.find("QS") != std::string::npos)
            button->Visible = true;
}

// Writes to every button in the map, so whatever showed before is hidden and the spin button alone
// is left. It has no fortune check because the start of a fortune spin uses it too.
void EnableBonusButtons(PlatformUI& ui) {
    FernwickUI& self = ui.Ext<FernwickUI>();
    for (const auto& [name, button] : self.Buttons) button->Visible = name == "spinButton";
}

// Start and end of the stake pick walk the same list, so what one shows the other hides.
constexpr std::string_view StakeButtons[] = {"returnToGameButton", "fortuneStakeUpButton", "fortuneStakeDownButton",
                                             "fortuneStakeConfirmButton"};

void OnPickStakeStart(PlatformUI& ui) {
    FernwickUI& self = ui.Ext<FernwickUI>();
    for (const std::string_view name : StakeButtons) SetVisible(self, name, true);
    // Leaving the stake pick goes through the return button, so the cabinet's exit gives way to it
    // until the pick ends.
    SetVisible(self, "exitButton", false);
}

void OnPickStakeEnd(PlatformUI& ui) {
    FernwickUI& self = ui.Ext<FernwickUI>();
    for (const std::string_view name : StakeButtons) SetVisible(self, name, false);
    SetVisible(self, "exitButton", true);
}

void UpdateQSButtons(PlatformUI& ui, bool enable) {
    FernwickUI& self = ui.Ext<FernwickUI>();
    for (const auto& [name, button] : self.Buttons)
        if (name.find("QS") != std::string::npos) button->Visible = enable;
}

// A message and the deck's buttons exclude each other: the buttons go first, then the sprite name
// is set. It stays until another message replaces it or ShowAllQSButtons clears it.
void SetQSMessage(PlatformUI& ui, std::string_view message) {
    FernwickUI& self = ui.Ext<FernwickUI>();
    self.UpdateQSButtons(false);
    // Copied into a string of its own, as the text may be a temporary that ends with the call, as
    // in StartFortuneWheelFeature.
    self.QuistrelSprite = std::string(message);
}

// The reverse of SetQSMessage. During the fortune game it does nothing, so the feature's message
// survives the end of a spin.
void ShowAllQSButtons(PlatformUI& ui) {
    FernwickUI& self = ui.Ext<FernwickUI>();
    if (InFortune(ui.game)) return;
    self.UpdateQSButtons(true);
    self.QuistrelSprite.clear();
}

void OnSpinStartQS(PlatformUI& ui) {
    FernwickUI& self = ui.Ext<FernwickUI>();
    if (!InFortune(ui.game)) self.SetQSMessage("QS_GoodLuck");
}

void OnCelebrationStartQS(PlatformUI& ui) {
    FernwickUI& self = ui.Ext<FernwickUI>();
    if (!InFortune(ui.game)) self.SetQSMessage("QS_BigWin");
}

void OnCelebrationEndQS(PlatformUI& ui) {
    FernwickUI& self = ui.Ext<FernwickUI>();
    // The deck returns to what its stage shows at rest: buttons on the main stage, the game logo
    // elsewhere. Both paths check the fortune flag themselves, so a celebration inside the fortune
    // game changes nothing.
    if (ui.game.StageName() == "Main")
        self.ShowAllQSButtons();
    else
        self.OnBonusStart();
}

void OnBonusStart(PlatformUI& ui) {
    FernwickUI& self = ui.Ext<FernwickUI>();
    if (!InFortune(ui.game)) self.SetQSMessage("QS_GameLogo");
}

void OnBellStartQS(PlatformUI& ui) {
    FernwickUI& self = ui.Ext<FernwickUI>();
    if (!InFortune(ui.game)) self.SetQSMessage("QS_FreeGamesAwarded");
}

// The one message without a fortune check, since it announces a feature of the fortune game
// itself. A pending feature named "Wild" would show the sprite "QS_Wild"; with none pending the
// deck stays as it is.
void StartFortuneWheelFeature(PlatformUI& ui) {
    FernwickUI& self = ui.Ext<FernwickUI>();
    const std::optional<std::string>& pending = Fortune(ui.game).nextFeature;
    if (pending) self.SetQSMessage(Cat("QS_", *pending));
}

// The host's word on the credits: after a spin that it could not play, the bet back on the meter; a coin taken in. It is
// taken only while the main game rests, with every win of the round on the meter: the host's balance already holds the
// wins of a spin that is still showing, which its acts would add once more as they roll up.
void OnCreditsSync(Game& game, const Money& credits) {
    if (game.StageName() != "Main" || game.NOT_SYNC_CREDITS) return;
    const State* const current = game.CurrentMainState.get();
    // No current state counts as rest. "lowCredits" must be let through as well, or a player out
    // of credits could not receive the coin just taken in.
    if (current && current->Name != "idle" && current->Name != "lowCredits") return;
    // The host's amount replaces the meter and is not added to it, so hearing the same balance
    // twice does no harm.
    game.MainUtility->credits = credits;
}

// Turns a member of the interface into an event handler. The member is looked up when the event
// fires, so a step that another module replaces later is the one that runs.
template <auto Member>
void Handle(Game& game) {
    (FernwickUIOf(game).*Member)();
}

void Load(Game& game) {
    PrototypeUI& prototype = game.Platform->UI->Ext<PrototypeUI>();
    prototype.InitButtons = InitButtons;
    game.ON_CREDITS_SYNC = OnCreditsSync;
    FernwickUI& ui = FernwickUIOf(game);
    ui.EnableMainButtons = EnableMainButtons;
    ui.EnableBonusButtons = EnableBonusButtons;
    ui.OnPickStakeStart = OnPickStakeStart;
    ui.OnPickStakeEnd = OnPickStakeEnd;
    ui.UpdateQSButtons = UpdateQSButtons;
    ui.SetQSMessage = SetQSMessage;
    ui.ShowAllQSButtons = ShowAllQSButtons;
    ui.OnSpinStartQS = OnSpinStartQS;
    ui.OnCelebrationStartQS = OnCelebrationStartQS;
    ui.OnCelebrationEndQS = OnCelebrationEndQS;
    ui.OnBonusStart = OnBonusStart;
    ui.OnBellStartQS = OnBellStartQS;
    ui.StartFortuneWheelFeature = StartFortuneWheelFeature;
    EventBus& events = *game.Event;
    // Both stage swaps have a second handler further down for the deck. Each pair agrees on the
    // deck's buttons, so the result does not depend on which of the two runs first.
    events.Register("SwapStages:Main", Handle<&FernwickUI::EnableMainButtons>);
    events.Register("SwapStages:Bonus", Handle<&FernwickUI::EnableBonusButtons>);
    // A fortune spin leaves the same single button as the bonus; the outro brings the main set
    // back.
    events.Register("MainfortuneSpin:Start", Handle<&FernwickUI::EnableBonusButtons>);
    events.Register("MainfortuneSpinPickStake:Start", Handle<&FernwickUI::OnPickStakeStart>);
    events.Register("MainfortuneSpinPickStake:End", Handle<&FernwickUI::OnPickStakeEnd>);
    events.Register("MainfortuneSpinOutro:Start", Handle<&FernwickUI::EnableMainButtons>);
    events.Register("Mainspin:Start", Handle<&FernwickUI::OnSpinStartQS>);
    events.Register("Mainspin:End", Handle<&FernwickUI::ShowAllQSButtons>);
    events.Register("CelebrationStart", Handle<&FernwickUI::OnCelebrationStartQS>);
    events.Register("CelebrationEnd", Handle<&FernwickUI::OnCelebrationEndQS>);
    events.Register("SwapStages:Main", Handle<&FernwickUI::ShowAllQSButtons>);
    events.Register("SwapStages:Bonus", Handle<&FernwickUI::OnBonusStart>);
    events.Register("Mainbell:Start", Handle<&FernwickUI::OnBellStartQS>);
    events.Register("StartFortuneWheelFeature", Handle<&FernwickUI::StartFortuneWheelFeature>);
}

const Module module{"Platform/Prototype/Publisher/FERNWICK/UIUpdate", Load};

}  // namespace

// Outside the unnamed namespace, so other files can reach the same interface data.
FernwickUI& FernwickUIOf(Game& game) {
    return game.Platform->UI->Ext<FernwickUI>();
}

}  // namespace rw
