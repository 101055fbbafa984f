// The older phone's level-up pop-ups, which it draws itself from the shared assets over the interrupted state: the
// player's, then the game's, each fading in with its texts, each adding its credits to the meter as it closes, with a share
// button on the social platform that has one. A pop-up closes at a tap once seen, or a while after its movie ends.
#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <string_view>

#include "archive/Platform/Mobile/OlderMobile.h"
#include "archive/ReelTumbler.h"
#include "common/Game.h"
#include "common/Library/DirectInputKeys.h"
#include "common/Library/Helper.h"
#include "common/Library/Spinner.h"
#include "common/Library/Stage.h"
#include "common/Library/VisibleSymbolAttr.h"
#include "common/MetaGame.h"
#include "common/Platform.h"
#include "common/Platform/Mobile/LevelUp.h"
#include "common/Platform/Mobile/Mobile.h"
#include "common/StageUtility.h"
#include "host/Host.h"

namespace rw {
namespace {

using host::Tint;

constexpr double FadeStart = 1.0 / 24, FadeEnd = 20.0 / 24;

// What a frame of a pop-up draws with: the texts' colours and the layer.
struct Pen {
    Tint text, accent;
    int layer;
};

Money Credits(const Ref<MetaGameMeter>& meter) {
    return meter ? meter->AwardCredits() : Money();
}

// The award in whole units, with thousands separators.
std::string CreditsText(Game& game, const Money& cents) {
    return game.PUT_COMMAS((cents / 100).Floor(), std::nullopt, false);
}

std::string ShareParameters(MetaGameMeter& meter) {
    return Cat(meter.Level(), ", ", meter.AwardSpins(), ", ", meter.AwardCredits().ToText());
}

void Text(Game& game, const Pen& pen, std::string_view font, std::string_view text, const Tint& color, Align align = Align::Left,
          std::optional<double> scale = std::nullopt, double spacing = 0) {
    game.Slot->DrawString(font, text, 0, 0, pen.layer, align, color, scale, scale, StringOptions({}, spacing));
}

// A text placed by the older alignment text, which the host reads: "vcenter", the colour and four numbers of its own.
void AlignedText(Game& game, const Pen& pen, std::string_view font, std::string_view text, std::string_view numbers) {
    const host::Color color = pen.text.value_or(host::Color{});
    const auto byte = [](double component) { return static_cast<unsigned>(std::lround(std::clamp(component, 0.0, 1.0) * 255)); };
    const std::string alignment = fmt::format("vcenter 0x{:02X}{:02X}{:02X}{:02X} {}", byte(color.alpha), byte(color.red),
                                              byte(color.green), byte(color.blue), numbers);
    StringOptions options;
    options.alignmentText = alignment;
    game.Slot->DrawString(font, text, 0, 0, pen.layer, Align::VCenter, pen.text, std::nullopt, std::nullopt, options);
}

// The award's credits, narrowed to the art's 178 pixels where they are wider.
void CashText(Game& game, const Pen& pen, std::string_view font, const Money& credits) {
    const std::string text = CreditsText(game, credits);
    const double width = game.Slot->GetStringPixelWidth(font, text);
    Text(game, pen, font, text, pen.text, Align::VCenter, width > 178 ? 178 / width : 1.0);
}

// The tags of a pop-up's free-spin texts: the count, the text after it for one spin and for several, and at the host's
// maximum the maximum and its text, with the numbers of that text's alignment.
struct SpinTags {
    std::string_view count, single, plural, max, maxText, maxTextNumbers;
};
constexpr SpinTags PlayerSpins{"common_FSFromPlayerLevelUp",    "common_PlayerLevelUpText",    "common_PlayerLevelUpTextPlural",
                               "common_FSMaxFromPlayerLevelUp", "common_PlayerLevelUpTextMax", "1 1 3 1"};
constexpr SpinTags GameSpins{"common_FSFromGameLevelUp",    "common_GameLevelUpText",    "common_GameLevelUpTextPlural",
                             "common_FSMaxFromGameLevelUp", "common_GameLevelUpTextMax", "1 1 4 5"};

// The player's level texts, of the plain form and of the unlock-any form.
struct LevelTags {
    std::string_view level, congratulations, youAreNow, title, awarded;
};
constexpr LevelTags PlayerLevel{"common_PlayerLevelUp", "common_Congratulations", "common_YouAreNow", "common_PlayerLevelTitleText",
                                "common_PlayerYouveBeenAwarded"};
constexpr LevelTags UnlockLevel{"unlock_PlayerLevelUp", "unlock_Congratulations", "unlock_YouAreNow", "unlock_PlayerLevelTitleText",
                                "unlock_PlayerYouveBeenAwarded"};

// The free spins of the award, or at the host's maximum the maximum's texts.
void SpinTexts(Game& game, const Pen& pen, bool atMax, int spins, const SpinTags& tags, std::string_view maxText) {
    if (atMax) {
        Text(game, pen, tags.max, maxText, pen.text, Align::Center, 1.0, -35);
        AlignedText(game, pen, tags.maxText, "FREE SPINS\nREACHED", tags.maxTextNumbers);
        return;
    }
    Text(game, pen, spins == 1 ? tags.single : tags.plural, "", pen.text);
    Text(game, pen, tags.count, Cat(spins), pen.text, Align::Center);
}

void FullScreenMovie(Game& game, const Pen& pen, std::string_view movie) {
    game.Slot->DrawMovie(movie, 0, 0, pen.layer, 1, 1, {}, nullptr);
}

// The player's pop-up; the unlock-any form has its own movie and text, and its own tags for the level.
void DrawPlayerPopup(LevelUp& self, const Pen& pen, bool unlock) {
    Game& game = self.game;
    MetaGameMeter& player = *game.MetaGame->Player;
    if (unlock) {
        FullScreenMovie(game, pen, "common_UnlockAnyMovie");
        Text(game, pen, "common_UnlockAnyText", "", pen.text);
    } else {
        FullScreenMovie(game, pen, "common_PlayerLevelUpMovie");
        AlignedText(game, pen, "common_LargerVarnixSlotsRewards", "LARGER VARNIX\nSLOTS REWARDS", "1 1 1 1");
        SpinTexts(game, pen, self.Ext<OlderLevelUp>().AreWeAtMax(), player.AwardSpins(), PlayerSpins, "MAX");
        CashText(game, pen, "common_CashFromPlayerLevelUp", player.AwardCredits());
        Text(game, pen, "common_PlayerLevelUpMaxBetText", "", pen.text);
        Text(game, pen, "common_PlayerLevelUpCurrency", "", pen.text);
    }
    const std::string level = game.PUT_COMMAS(player.Level(), std::nullopt, false);
    game.Slot->SetVarValue("PLAYER_LEVEL", level);
    const LevelTags& tags = unlock ? UnlockLevel : PlayerLevel;
    Text(game, pen, tags.level, level, pen.text, Align::Center, 0.8);
    Text(game, pen, tags.congratulations, "CONGRATULATIONS!", pen.text);
    Text(game, pen, tags.youAreNow, "You are now", pen.accent);
    Text(game, pen, tags.title, "LEVEL", pen.accent);
    Text(game, pen, tags.awarded, "YOU'VE BEEN AWARDED", pen.text);
}

void DrawGamePopup(LevelUp& self, const Pen& pen) {
    Game& game = self.game;
    MetaGameMeter& meter = *game.MetaGame->Game;
    FullScreenMovie(game, pen, "common_GameLevelUpMovie");
    for (const std::string_view sprite : {"common_LevelUpIcon", "common_LevelUpCoin", "common_LevelUpOverlay"})
        game.Slot->DrawSprite(sprite, 0, 0, pen.layer, pen.text, nullptr, 1, 1);
    Text(game, pen, "common_YouveReached", "You've Reached", pen.accent);
    Text(game, pen, "common_GameLevelTitleText", "LEVEL", pen.accent);
    Text(game, pen, "common_GameYouveBeenAwarded", "YOU'VE BEEN AWARDED", pen.text);
    const std::string level = game.PUT_COMMAS(meter.Level(), std::nullopt, false);
    game.Slot->SetVarValue("PLAYER_LEVEL", level);
    Text(game, pen, "common_GameLevelUp", level, pen.text);
    Text(game, pen, "common_GameLevelUpCurrency", "", pen.text);
    SpinTexts(game, pen, self.Ext<OlderLevelUp>().AreWeAtMax(), meter.AwardSpins(), GameSpins, "");
    CashText(game, pen, "common_CashFromGameLevelUp", meter.AwardCredits());
}

// Shared, or skipped: on the social platform with a share button, its share; elsewhere a tap on the reels.
bool Skipped(LevelUp& self, const Pen& pen, std::string_view event, MetaGameMeter& meter) {
    Game& game = self.game;
    const MobileSettings& touch = game.Platform->Settings->Ext<MobileSettings>();
    if (game.host.metaGame && game.host.metaGame->SocialGetPlatform() == "Facebook")
        return self.Ext<OlderLevelUp>().LevelUpShare(pen.text, event, ShareParameters(meter));
    return self.PlayerHasSkipped(touch.playerLvlPopupArea, touch.playerLvlCloseButton);
}

// The first tap, or the end of the movie, starts the pop-up's timer; a later tap, or the wait once the movie is over, closes
// it and adds its credits to the meter.
bool Closes(LevelUp& self, bool skip, std::string_view movie, const Money& credits) {
    Game& game = self.game;
    if (!skip && !game.Slot->MovieIsDone(movie)) return false;
    const double now = game.Now();
    if (!self.popupStart) {
        self.popupStart = now;
        return false;
    }
    if (!skip && !(now - *self.popupStart > self.WaitTime)) return false;
    self.popupStart.reset();
    game.Utility().credits += credits;
    return true;
}

Ref<State> Body(LevelUp& self) {
    Game& game = self.game;
    StageUtility& stage = game.Utility();
    MetaGame& meta = *game.MetaGame;
    self.CommonDraw();
    const double t = game.Now() - stage.timer;
    self.Alpha = t <= FadeStart ? 0.0 : t >= FadeEnd ? 1.0 : (t - FadeStart) / (FadeEnd - FadeStart);
    const Pen pen{.text = Surface::GenerateColor(self.Alpha, 1, 1, 1),
                  .accent = Surface::GenerateColor(self.Alpha, 0.92, 0.02, 0.91),
                  .layer = game.Layer("LevelUpPopup")};
    game.Platform->UI->DrawDimOverlay(pen.layer - 1);
    const std::string suspended = self.SuspendedState ? self.SuspendedState->Name : "";
    std::string next = "levelUp";
    if (self.playerPending && Credits(meta.Player) > 0) {
        // The unlock-any form draws its own movie, which times the pop-up.
        const bool unlock = meta.Game && meta.Game->UnlockAnyGame && meta.Game->UnlockAnyGame();
        DrawPlayerPopup(self, pen, unlock);
        const bool skip = Skipped(self, pen, "achieve_player", *meta.Player);
        if (Closes(self, skip, unlock ? "common_UnlockAnyMovie" : "common_PlayerLevelUpMovie", meta.Player->AwardCredits())) {
            self.playerPending = false;
            if (Credits(meta.Game) > 0) {
                stage.timer = game.Now();
                self.OnPlayerToGameTransition();
            } else {
                next = suspended;
            }
        }
    } else if (self.gamePending && Credits(meta.Game) > 0) {
        DrawGamePopup(self, pen);
        const bool skip = Skipped(self, pen, "achieve_game", *meta.Game);
        if (Closes(self, skip, "common_GameLevelUpMovie", meta.Game->AwardCredits())) {
            self.gamePending = false;
            next = suspended;
        }
    } else {
        game.Print("stuck in levelUp state; SuspendedState = {}, nextState = {}", suspended, next);
        next = suspended;
    }
    if (next == "spin") {
        self.GoingToSpin();
        next = "idle";
    }
    return self.DeriveNextState(next);
}

void OnStateStart(LevelUp& self, State* previous) {
    Game& game = self.game;
    self.SuspendedState = previous;
    if (!self.LockSymbolAttr) game.VisibleSymbolAttr->PushAttribState(CellFieldOf<&SymbolCell::show>(), true);
    PlatformInput& input = *game.Platform->Input;
    self.uiWasEnabled = input.IsEnabled();
    if (self.uiWasEnabled) input.Enable(false);
    game.Slot->RewindMovie("common_GameLevelUpMovie");
    game.Slot->RewindMovie("common_PlayerLevelUpMovie");
    self.playerPending = self.gamePending = true;
    self.popupStart.reset();
    MetaGame& meta = *game.MetaGame;
    if (Credits(meta.Player) > 0)
        game.Slot->PlaySound("common_PlayerLevelUp");
    else if (Credits(meta.Game) > 0)
        game.Slot->PlaySound("common_GameLevelUp");
    meta.LevelUpStart();
}

void OnStateEnd(LevelUp& self, State*) {
    Game& game = self.game;
    if (!self.LockSymbolAttr) game.VisibleSymbolAttr->PopAttribState(CellFieldOf<&SymbolCell::show>());
    game.Platform->Input->Enable(self.uiWasEnabled);
    self.playerPending = self.gamePending = false;
    game.MetaGame->LevelUpEnd();
}

// The reels, and a tumble's fall, count time again from now.
void GoingToSpin(LevelUp& self) {
    Game& game = self.game;
    const double now = game.Now();
    for (const Ref<SpinRecord>& reel : game.SpinnerState) reel->lastUpdateTime = now;
    if (!game.MainUtility->tumbling) return;
    OlderTumblerState& tumbler = game.Ext<OlderTumblerState>();
    for (int reel = 1; reel <= tumbler.reels.size(); ++reel) tumbler.Reel(reel).tumbleStartTime = now;
}

// A tap on the reels; the pop-up's own rectangles do not count.
bool PlayerHasSkipped(LevelUp& self, const Area&, const Area&) {
    Game& game = self.game;
    return game.Input->GetMouseButtonReleased(MOUSE_LEFT) && PointInRect(game.Input->GetMouseCoords(), game.Platform->Settings->reelArea);
}

bool LevelUpShare(State& state, const Tint& color, std::string_view event, std::string_view parameters) {
    Game& game = state.game;
    LevelUp& self = state.As<LevelUp>();
    const MobileSettings& touch = game.Platform->Settings->Ext<MobileSettings>();
    const Area& button = event == "achieve_player" ? touch.playerLvlShareButton : touch.gameLvlShareButton;
    const int layer = game.Layer("LevelUpPopup") + 1;
    const std::string art = Cat("common_", event);
    game.Slot->DrawSprite(Cat(art, "ShareButton", PointerHeldOn(game, button) ? "Down" : ""), 0, 0, layer, color, nullptr, 1, 1);
    game.Slot->DrawString(Cat(art, "ShareBtnText"), "", 0, 0, layer, Align::Left, color, 1, 1);
    game.Slot->DrawSprite(Cat(art, "ShareIcon"), 0, 0, layer, color, nullptr, 1, 1);
    if (!game.ButtonPressed(&button)) return self.PlayerHasSkipped(touch.playerLvlPopupArea, touch.playerLvlCloseButton);
    game.host.metaGame->SocialShare(event, parameters);
    return true;
}

bool AreWeAtMax(State& self) {
    host::MetaGame* const host = self.game.host.metaGame;
    return host && host->HasMaxSpins();
}

void Load(Game& game) {
    const Ref<LevelUp> state = game.MainStates.Slot<LevelUp>("levelUp");
    state->exec = Body;
    state->OnStateStart = OnStateStart;
    state->OnStateEnd = OnStateEnd;
    state->GoingToSpin = GoingToSpin;
    state->PlayerHasSkipped = PlayerHasSkipped;
    state->OnPlayerToGameTransition = [](LevelUp& self) { self.game.Slot->PlaySound("common_GameLevelUp"); };
    state->Alpha = 0;
    OlderLevelUp& older = state->Ext<OlderLevelUp>();
    older.LevelUpShare = LevelUpShare;
    older.AreWeAtMax = AreWeAtMax;
    // The host's pop-ups and their callbacks are the current phone's; these pop-ups are the state's own.
    game.EndLevelupPopupDisplay.Clear();
    game.EndPopupDisplay.Clear();
}

const Module module{"Platform/Mobile/MainStates/MainLevelUp", Load};

}  // namespace
}  // namespace rw
