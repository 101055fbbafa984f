// The family's start-up: the pick's states, and the start-up half of the spin fade music mode, in which the music starts at
// launch and fades out as each main spin starts.
#include "common/Game.h"
#include "common/Library/Events.h"
#include "common/Library/Stage.h"
#include "common/MainStates/Spin.h"
#include "common/StageNames.h"
#include "common/StageUtility.h"
#include "common/UnderscoreMusic.h"
#include "families/QIM151/QIM151.h"

namespace rw::QIM151 {
namespace {

// The wrapped overrides run first so that the two values set here have the last word. Outside the
// spin fade mode the layout keeps what the wrapped call left.
void OverrideMobileOpTags(Previous<&Game::overrideMobileOpTags> previous, Game& game) {
    previous(game);
    if (!SpinFadeMode(game)) return;
    game.LYT.Set("SOUND.START_BASE_UNDERSCORE_ON_START", false);
    game.LYT.Set("SOUND.IDLE_TIMER", 0.01);
}

// Only symbol 1 is asked about, and one movie under any of the suffixes is enough.
bool HasSuperStackMovie(Game& game) {
    const std::string symbol = game.Stage->GetSymbolName(1);
    for (const std::string_view suffix : {"SuperStack", "_3Reels", "_4Reels", "_5Reels", "_6Reels"})
        if (game.Stage->MovieExists(Cat(symbol, suffix))) return true;
    return false;
}

// In the spin fade mode the wrapped launch is not called at all; the steps below take its place. A
// step added to the common launch must be repeated here to take effect in this mode.
void OnGameLaunch(Previous<&StageUtility::OnGameLaunch> previous, StageUtility& self) {
    Game& game = self.game;
    if (!SpinFadeMode(game)) return previous(self);
    UnderscoreMusic& music = *game.UnderscoreMusic;
    // The check keeps music that is already playing from being started a second time.
    if (!game.Stage->IsSoundPlaying(music.GetUnderscoreName())) game.Event->TriggerOnCondition("UnderScoreMusic:Start", true);
    self.InitializeShaders();
    game.Ext<StageNames>().OptimizeCallsToC();
    if (game.LYT.IsSet("PRESENTATION.ANIMATE.ENABLE_SUPERSTACKS.MAIN") && HasSuperStackMovie(game)) {
        game.MainUtility->stackMovies.emplace();
        // The bonus stage gets its stack movies only inside the main stage's condition; its own
        // layout switch has no effect when the main one is off.
        if (game.LYT.IsSet("PRESENTATION.ANIMATE.ENABLE_SUPERSTACKS.BONUS")) game.BonusUtility->stackMovies.emplace();
    }
}

// On the bonus stage no fade-out is stored, but a pending fade-in is cancelled all the same.
void FadeOutOnSpin(Previous<&State::OnStateStart> previous, State& self, State* from) {
    previous(self, from);
    Game& game = self.game;
    if (!SpinFadeMode(game)) return;
    // A fade-in still waiting would bring the music back up during the spin, so it is cancelled
    // and its owed length dropped before the fade-out is requested.
    game.Event->CancelDelayedEvent("UnderScoreMusic:FadeIn");
    game.Ext<OwedFadeIn>().length.reset();
    // The volume is read for the stage in play at this moment and handed to the fade-out along
    // with the present time.
    const double volume = game.UnderscoreMusic->CurrentVolume[std::string(game.StageName())];
    game.Event->TriggerOnCondition("UnderScoreMusic:FadeOut", game.StageName() == "Main", 0, true, game.Now(),
                                   game.LYT.Number("SOUND.UNDERSCORE_SPIN_FADE_DURATION"), volume);
}

void Load(Game& game) {
    // This holds in every mode; the functions wrapped below check for the spin fade mode
    // themselves.
    game.UnderscoreMusic->PlayOnStartup = true;
    game.Load({"MainStates/MainPickBonus", "MainStates/PickBonusIntro", "MainStates/PickBonusOutro", "MainStates/PickLoop",
               "MainStates/PickWincycle", "MainStates/PickReveal"});
    game.overrideMobileOpTags.Wrap(OverrideMobileOpTags);
    game.MainUtility->OnGameLaunch.Wrap(OnGameLaunch);
    game.MainStates.spin->OnStateStart.Wrap(FadeOutOnSpin);
}

const Module module{"Main", Load};

}  // namespace
}  // namespace rw::QIM151
