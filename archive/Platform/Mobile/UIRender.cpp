// The older phone's and tablet's drawing is the current platform's, but for these: the spin button with its autoplay look and
// the experience bars are the platform's, not the publisher's, and the button animates every spin of reels that do not
// tumble; the levels show their numbers and no bar glows; a stage's background tag in capitals wins; a game that dims itself
// gets no dim of the platform's; no production overlay, bottom envelope, logo widget or progressive meters; the feature
// overlays stay on the interface's base layer; the tournament panel formats its win itself; the stops are written in
// "Message", and the menu has no jackpot row.
#include <algorithm>

#include "common/Game.h"
#include "common/Library/Events.h"
#include "common/Library/Stage.h"
#include "common/MetaGame.h"
#include "common/Platform/Mobile/Mobile.h"
#include "common/Platform/Mobile/Publisher/Publisher.h"
#include "common/Platform/StopOverlay.h"
#include "common/StageUtility.h"
#include "core/Text.h"
#include "host/Host.h"

namespace rw {
namespace {

void AnimateEverySpinThatDoesNotTumble(Previous<&SpinAnimation::OnSpinStateStarted> previous, Game& game, const EventArgs& event) {
    previous(game, event);
    if (!game.Utility().tumbling) game.Platform->UI->Ext<SpinAnimation>().showSpinAnimation = true;
}

// Only the look in view is rewound: the other look's movie stays where it stopped.
void RewindTheLookInView(Game& game, const EventArgs&) {
    game.Slot->RewindMovie(SpinButtonAnimation(game));
    game.Platform->UI->Ext<SpinAnimation>().showSpinAnimation = false;
}

void InstallPlatformSpinButton(Game& game) {
    InstallSpinButton(game, game.MetaGame->Tournament.IsEnabled);
    SpinAnimation& animation = game.Platform->UI->Ext<SpinAnimation>();
    game.Event->Unregister("SpinStateStarted", animation.registeredOnSpinStateStarted);
    animation.OnSpinStateStarted.Wrap(AnimateEverySpinThatDoesNotTumble);
    animation.registeredOnSpinStateStarted = animation.OnSpinStateStarted;
    game.Event->Register("SpinStateStarted", animation.registeredOnSpinStateStarted);
    game.Event->Unregister("SpinStateEnded", animation.registeredOnSpinStateEnded);
    animation.OnSpinStateEnded = RewindTheLookInView;
    animation.registeredOnSpinStateEnded = animation.OnSpinStateEnded;
    game.Event->Register("SpinStateEnded", animation.registeredOnSpinStateEnded);
}

std::string GetBackgroundTag(PlatformUI& self) {
    Game& game = self.game;
    const std::string capitals = Cat("GAME_BG.", ToUpper(game.StageName()));
    if (LayoutScenes(game).GetSceneBool(capitals, "USETHIS")) return capitals;
    return Cat("GAME_BG.", game.StageName());
}

void DrawMetagame(PlatformUI& self) {
    Game& game = self.game;
    DrawExperienceBars(game);
    DrawExperienceLevels(game, true);
    if (game.Slot->MovieIsDone("common_XPSparkle")) game.Slot->RewindMovie("common_XPSparkle");
}

// In a tournament the update leaves the win as plain decimals.
std::string GetTournamentWin(PlatformUI& self) {
    return Require(self.game.host.control, "the host's control").MoneyFormat(self.Ext<MobileUI>().Win, "");
}

// Under an open bet widget too.
void OnInterfaceBase(Previous<&MobileUI::DrawSingleFeatureOverlay> previous, PlatformUI& self, std::optional<int>) {
    previous(self, std::nullopt);
}

void DrawSystemMessages(PlatformUI& self) {
    DrawMessageLines(self.game);
    ShowFreeSpinsIndicator(self.game);
}

std::vector<MobileInput::Shortcut> ShortcutRows() {
    std::vector<MobileInput::Shortcut> rows = MobileShortcutRows();
    std::erase_if(rows, [](const MobileInput::Shortcut& row) { return row.key == "J"; });
    return rows;
}

void Load(Game& game) {
    MobileUI& ui = game.Platform->UI->Ext<MobileUI>();
    const bool tournament = game.MetaGame->Tournament.IsEnabled;
    InstallPlatformSpinButton(game);
    if (tournament)
        ui.DrawMetagame.Clear();
    else
        ui.DrawMetagame = DrawMetagame;
    ui.DrawUserInterface = tournament ? ui.DrawUserInterfaceTournament.Get() : ui.DrawUserInterfaceDefault.Get();
    ui.GetTournamentWin = GetTournamentWin;
    ui.GetBackgroundTag = GetBackgroundTag;
    ui.DrawDimmedGame.Clear();
    ui.DrawAppBackgroundOverlay.Clear();
    ui.DrawProgressiveMeters.Clear();
    ui.TransitionEnvelopeBottom.clear();
    ui.DrawPartnerLogo = DrawQepOrDurnaLogo;
    ui.DrawSingleFeatureOverlay.Wrap(OnInterfaceBase);
    ui.DrawDoubleFeatureOverlay.Wrap(OnInterfaceBase);
    ui.DrawCreditOverlay.Wrap(OnInterfaceBase);
    ui.DrawSystemMessages = DrawSystemMessages;
    ui.StopIndexFont = "Message";
    // The cells are numbered down each reel unless a later layer sets independentRowMajor to "TRUE".
    InstallIndependentStopOverlay<MobileUI, IndependentMobileUI>(game);
    game.Platform->Input->Ext<MobileInput>().ShortcutList = ShortcutRows();
}

const Module module{"Platform/Mobile/UIRender", Load};

}  // namespace
}  // namespace rw
