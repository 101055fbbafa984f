// The level-up and big-win pop-ups over a win cycle: the controls are held, the awards are credited, and the state returns
// to the one it interrupted, never straight into spinning reels.
#include "common/Game.h"
#include "common/Library/DirectInputKeys.h"
#include "common/Library/Helper.h"
#include "common/Library/Settings.h"
#include "common/Library/Spinner.h"
#include "common/Library/Stage.h"
#include "common/Library/VisibleSymbolAttr.h"
#include "common/MainUtility/MainCommonRender.h"
#include "common/MainUtility/MainDrawSymbols.h"
#include "common/MetaGame.h"
#include "common/Platform/Mobile/LevelUp.h"
#include "common/Platform/Mobile/Mobile.h"
#include "common/StageUtility.h"
#include "host/Host.h"

namespace rw {
namespace {

host::Control& Control(Game& game) {
    return Require(game.host.control, "the host's control");
}

// A missing meter counts as an award of nothing, so its pop-up is never pending.
Money Credits(const Ref<MetaGameMeter>& meter) {
    return meter ? meter->AwardCredits() : Money();
}

// endState begins true and each pop-up shown turns it false, so without the bridge a start with
// nothing to show leaves in its first frame. numPopups counts what the host has been asked to
// show.
void OnStateStart(LevelUp& self, State* previous) {
    Game& game = self.game;
    self.SuspendedState = previous;
    self.endState = true;
    self.numPopups = 0;
    // Paired with the pop in OnStateEnd under the same condition, so LockSymbolAttr must not
    // change while the state runs, or the attribute stack loses its balance.
    if (!self.LockSymbolAttr) game.VisibleSymbolAttr->PushAttribState(CellFieldOf<&SymbolCell::show>(), true);
    PlatformInput& input = *game.Platform->Input;
    // Remembered so that the end restores what was there: an input that was already off before the
    // pop-ups stays off after them.
    self.uiWasEnabled = input.IsEnabled();
    if (self.uiWasEnabled) input.Enable(false);
    MetaGame& meta = *game.MetaGame;
    self.playerPending = Credits(meta.Player) > 0;
    self.gamePending = Credits(meta.Game) > 0;
    if (self.playerPending) {
        Control(game).ShowPlayerLevelupPopup(meta.Player->AwardCredits().ToText(), meta.Player->AwardSpins(), meta.Player->Level());
        self.endState = false;
        ++self.numPopups;
    }
    if (self.gamePending) {
        Control(game).ShowGameLevelupPopup(meta.Game->AwardCredits().ToText(), meta.Game->AwardSpins(), meta.Game->Level());
        self.endState = false;
        ++self.numPopups;
    }
    LevelUpPopup& bigWin = self.Ext<LevelUpPopup>();
    if (bigWin.showBigWinPopup) {
        // Taken down as it is used, so a later entry does not show the same big win again.
        bigWin.showBigWinPopup = false;
        bigWin.BigWinPopupDone = true;
        Control(game).ShowBigWinPopup(bigWin.BigWinAmount.Floor().ToText(), bigWin.IsBigWin, bigWin.returnFromBonus);
        ++self.numPopups;
        self.endState = false;
    }
    Control(game).DrawDim(true);
    // The clock of a bridge pop-up starts in its first frame in PopupEnded, not here.
    self.popupStart.reset();
    meta.LevelUpStart();
    game.Autoplay->TimeOfButtonPress = 0;
}

// Undoes OnStateStart: the symbol attribute, the dimming and the input go back. Both pending flags
// are dropped as well, even if the state was left before a pop-up had ended.
void OnStateEnd(LevelUp& self, State*) {
    Game& game = self.game;
    if (!self.LockSymbolAttr) game.VisibleSymbolAttr->PopAttribState(CellFieldOf<&SymbolCell::show>());
    Control(game).DrawDim(false);
    game.Platform->Input->Enable(self.uiWasEnabled);
    self.playerPending = self.gamePending = false;
    game.MetaGame->LevelUpEnd();
}

void CommonDraw(LevelUp& self) {
    StageUtility& stage = self.game.Utility();
    (*stage.DrawSymbols)();
    (*stage.CommonRender)();
}

// Stamps the reels with the present time, so the time spent under the pop-ups does not count as
// time since their last update.
void GoingToSpin(LevelUp& self) {
    for (const Ref<SpinRecord>& reel : self.game.SpinnerState) reel->lastUpdateTime = self.game.Now();
}

// Only a release of the left button counts: outside the pop-up, or on its close button. A release
// elsewhere inside the pop-up leaves it open.
bool PlayerHasSkipped(LevelUp& self, const Area& popupArea, const Area& closeButton) {
    Game& game = self.game;
    if (!game.Input->GetMouseButtonReleased(MOUSE_LEFT)) return false;
    const Point mouse = game.Input->GetMouseCoords();
    return !PointInRect(mouse, popupArea) || PointInRect(mouse, closeButton);
}

// One level-up pop-up in bridge mode: shared, skipped or timed out, it credits its award and hides.
bool PopupEnded(LevelUp& self, MetaGameMeter& meter, const Area& share, std::string_view event, const Area& area, const Area& close,
                std::string_view popup) {
    Game& game = self.game;
    if (!self.popupStart) self.popupStart = game.Now();
    bool ended = false;
    if (game.ButtonPressed(&share)) {
        if (game.host.metaGame && game.host.metaGame->SocialGetPlatform() == "Facebook")
            game.host.metaGame->SocialShare(event, Cat(meter.Level(), ", ", meter.AwardSpins(), ", ", meter.AwardCredits().ToText()));
        // Pressing share ends the pop-up whether or not the host could pass the share on.
        ended = true;
    }
    // The limit itself counts as over, so with a WaitTime of 0 the pop-up ends in its first frame.
    if (game.Now() - *self.popupStart >= self.WaitTime || self.PlayerHasSkipped(area, close)) ended = true;
    if (!ended) return false;
    // Reached once for each award, because the caller drops the pending flag as soon as this
    // returns true.
    game.Utility().credits += meter.AwardCredits();
    Control(game).HidePopup(popup);
    // Gives the game's pop-up its own full time when it follows the player's.
    self.popupStart.reset();
    return true;
}

// With the bridge, this state runs the pop-ups itself, the player's before the game's, and goes on
// when neither is pending. Without it, the state waits for endState, which the host's callbacks
// set.
Ref<State> Body(LevelUp& self) {
    Game& game = self.game;
    self.CommonDraw();
    std::string next = "levelUp";
    const std::string suspended = self.SuspendedState ? self.SuspendedState->Name : "";
    if (game.host.bridge) {
        const MobileSettings& settings = game.Platform->Settings->Ext<MobileSettings>();
        MetaGame& meta = *game.MetaGame;
        if (self.playerPending && meta.Player) {
            if (PopupEnded(self, *meta.Player, settings.playerLvlShareButton, "achieve_player", settings.playerLvlPopupArea,
                           settings.playerLvlCloseButton, "PlayerLevelup")) {
                self.playerPending = false;
                if (self.gamePending) self.OnPlayerToGameTransition();
            }
        } else if (self.gamePending && meta.Game) {
            if (PopupEnded(self, *meta.Game, settings.gameLvlShareButton, "achieve_game", settings.gameLvlPopupArea,
                           settings.gameLvlCloseButton, "GameLevelup"))
                self.gamePending = false;
        } else {
            // Also the ordinary way out in bridge mode: the frame that ends the last pop-up still
            // proposes levelUp, and the next one lands here and proposes the suspended state.
            game.Print("stuck in levelUp state; SuspendedState = {}, nextState = {}", suspended, next);
            next = suspended;
        }
    } else if (self.endState) {
        next = suspended;
    }
    // A suspended spin is resumed by way of idle, after its reels have been given a fresh time.
    if (next == "spin") {
        self.GoingToSpin();
        next = "idle";
    }
    return self.DeriveNextState(next);
}

// Expects one call for each pop-up shown. With a player award and a big win numPopups is 2; the
// first call leaves 1 and the state stays, the second reaches 0 and lets it end.
void EndLevelupPopupDisplay(Game& game) {
    LevelUp& state = *game.MainStates.Slot<LevelUp>("levelUp");
    state.numPopups -= 1;
    if (state.numPopups == 0) state.endState = true;
}

// Ends the state at once, whatever numPopups still holds.
void EndPopupDisplay(Game& game) {
    game.MainStates.Slot<LevelUp>("levelUp")->endState = true;
}

// What a copy made by ExtendLevelUpOver keeps: its drawing over the pop-ups; and, on the game while the copy runs, its name
// and the host's callback that it stands in for.
struct LevelUpOver {
    void (*drawOver)(Game& game) = nullptr;
};
struct RunningLevelUpCopy {
    // The copy's name and the stage whose table holds it.
    std::string name, stage;
    BodyOf<&Game::EndLevelupPopupDisplay> earlier;
};

// The extra drawing comes after the whole frame of the level-up, so it also appears in the frame
// that leaves the state.
Ref<State> FrameOfCopy(Previous<&State::exec> previous, State& self) {
    const Ref<State> next = previous(self);
    if (void (*const drawOver)(Game&) = self.Ext<LevelUpOver>().drawOver) drawOver(self.game);
    return next;
}

// The copied body proposes "levelUp" to stay where it is. Unchanged, that name would lead from the
// copy into the original state, so it is replaced by the copy's own.
Ref<State> ResolveAsCopy(Previous<&State::DeriveNextState> previous, State& self, std::string_view next) {
    return previous(self, next == "levelUp" ? std::string_view(self.Name) : next);
}

// The callback receives nothing but the game, so the running copy is found through the record that
// StartCopy left there. It counts down on the copy, not on the original levelUp.
void PickEndLevelupPopupDisplay(Game& game) {
    const RunningLevelUpCopy& running = game.Ext<RunningLevelUpCopy>();
    LevelUp& state = *game.States(running.stage).Slot<LevelUp>(running.name);
    state.numPopups -= 1;
    if (state.numPopups == 0) state.endState = true;
}

// The game holds a single record, so one copy has to end before another starts; a second start
// would overwrite the callback saved by the first.
void StartCopy(Previous<&State::OnStateStart> previous, State& self, State* last) {
    if (previous) previous(self, last);
    Game& game = self.game;
    RunningLevelUpCopy& running = game.Ext<RunningLevelUpCopy>();
    running.name = self.Name;
    // A state that the main table does not know is taken to be in the bonus table.
    running.stage = game.MainStates.NameOf(self).empty() ? "Bonus" : "Main";
    running.earlier = game.EndLevelupPopupDisplay.Get();
    game.EndLevelupPopupDisplay = PickEndLevelupPopupDisplay;
}

// Puts the saved callback back before the record is emptied, since the record is what holds it.
void EndCopy(Previous<&State::OnStateEnd> previous, State& self, State* next) {
    if (previous) previous(self, next);
    Game& game = self.game;
    RunningLevelUpCopy& running = game.Ext<RunningLevelUpCopy>();
    game.EndLevelupPopupDisplay = running.earlier;
    running = {};
}

}  // namespace

// Call this after Load has filled the levelUp slot, as the copy takes its handlers from there. The
// caller has to enter the result in the Main or Bonus table under the same name; the callback
// looks it up that way.
Ref<LevelUp> ExtendLevelUpOver(Game& game, std::string_view name, void (*drawOver)(Game& game)) {
    const Ref<LevelUp> levelUp = game.MainStates.Slot<LevelUp>("levelUp");
    const Ref<LevelUp> state = extend(name, levelUp);
    state->Ext<LevelUpOver>().drawOver = drawOver;
    state->exec.Wrap(FrameOfCopy);
    state->DeriveNextState.Wrap(ResolveAsCopy);
    state->OnStateStart.Wrap(StartCopy);
    state->OnStateEnd.Wrap(EndCopy);
    return state;
}

namespace {

void Load(Game& game) {
    const Ref<LevelUp> state = game.Make<LevelUp>("levelUp");
    state->exec = Body;
    state->OnStateStart = OnStateStart;
    state->OnStateEnd = OnStateEnd;
    state->CommonDraw = CommonDraw;
    state->GoingToSpin = GoingToSpin;
    state->PlayerHasSkipped = PlayerHasSkipped;
    state->WaitTime = game.LYT.Number("PRESENTATION.LEVELUP_POPUP_DURATION", 0);
    host::Scenes& scenes = LayoutScenes(game);
    LevelUpPopup& bigWin = state->Ext<LevelUpPopup>();
    bigWin.BigWinThreshold = Money::FromNumber(scenes.GetSceneFloat("BIGWIN_POPUP_DATA", "BIGWIN_THRESHOLD"));
    bigWin.BonusWinThreshold = Money::FromNumber(scenes.GetSceneFloat("BIGWIN_POPUP_DATA", "WIN_THRESHOLD"));
    game.MainStates.Slot<LevelUp>("levelUp") = state;
    game.EndLevelupPopupDisplay = EndLevelupPopupDisplay;
    game.EndPopupDisplay = EndPopupDisplay;
}

const Module module{"Platform/Mobile/MainStates/MainLevelUp", Load};

}  // namespace
}  // namespace rw
