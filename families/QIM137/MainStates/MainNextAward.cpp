// The story scene of a next-award award: the intro movie with the scene's opening picture laid under it, the picture alone,
// its text movie, a cross-fade into the closing picture under the credits movie, and the roll-up of the award over the
// closing picture. A spin press cuts to the roll-up, which always pays. Reached by name from both stages.
#include "common/Game.h"
#include "common/Library/Settings.h"
#include "common/Library/Stage.h"
#include "common/Library/State.h"
#include "common/MainUtility/MainCommonRender.h"
#include "common/MainUtility/MainDrawSymbols.h"
#include "common/MetaGame.h"
#include "common/Platform.h"
#include "common/RollupPlayer.h"
#include "common/StageUtility.h"
#include "common/SystemText.h"
#include "families/QIM137/QIM137.h"

namespace rw {
namespace {

// Five states play one story scene, in the order NextAwardIntro, SceneIn, SceneText, CrossFade,
// SceneOut, and each frame function draws its phase and then names the next state. They share the
// main utility's record, whose SceneNo picks the assets and whose nextAwardTimer times the phases,
// while the win comes from the bonus utility's record. HandleNextAwardIntro must have set the
// number and the win before the first state starts. A skip jumps to SceneOut, whose start pays the
// award.
StoryWins& Story(Game& game) {
    return StoryWinsOf(*game.MainUtility);
}

// The scene number is the suffix: in scene 3, "SceneIn" becomes "SceneIn3". The number must not
// change while a scene plays, or its phases would mix two scenes' assets.
std::string Asset(Game& game, std::string_view kind) {
    return Cat(kind, Story(game).SceneNo);
}

int SceneLayer(Game& game) {
    return game.Layer("NextAwardUI");
}

// Without a platform or an input there is no skip, and the scene plays through.
bool Skipped(Game& game) {
    return game.Platform && game.Platform->Input && game.Platform->Input->SpinPressed();
}

double SincePhaseStart(Game& game) {
    return game.Now() - Story(game).nextAwardTimer;
}

// One timer serves all phases, so a state whose successor measures time restarts it on leaving.
// SceneIn does not, because SceneText ends with its movie and not by the clock.
void StartPhase(Game& game) {
    Story(game).nextAwardTimer = game.Now();
}

void DrawBackdrop(Game& game) {
    if (game.PLATFORM == "SMARTPHONE") game.Slot->DrawSprite("common_PaytableBackdrop", 0, 0, SceneLayer(game) - 1, {}, nullptr, 1, 1);
}

void DrawOpening(Game& game) {
    DrawBackdrop(game);
    game.Stage->DrawSprite(Asset(game, "SceneIn"), 0, 0, SceneLayer(game), {}, nullptr, 1, 1);
}

// A skip before the cross-fade stops the scene's sound and the intro's.
std::string_view SkipToSceneOut(Game& game, std::string_view next) {
    if (!Skipped(game)) return next;
    game.Stage->StopSound(Asset(game, "Scene"));
    game.Stage->StopSound("NextAwardIntro");
    return "SceneOut";
}

void IntroStart(State& self, State*) {
    Game& game = self.game;
    GameStage& stage = *game.Stage;
    StartPhase(game);
    // All three movies are rewound here because the later states wait on MovieIsDone and do not
    // rewind anything themselves.
    for (const std::string& movie : {std::string("NextAwardIntro"), Asset(game, "SceneText"), std::string("CreditsAnim")})
        stage.RewindMovie(movie);
    stage.PlaySound("NextAwardIntro");
    // The underscore stays silent through the whole scene; Out brings it back when it leaves.
    stage.SetSoundVolume("Underscore", 0);
}

Ref<State> Intro(State& self) {
    Game& game = self.game;
    GameStage& stage = *game.Stage;
    (*game.Utility().CommonRender)();
    (*game.Utility().DrawSymbols)();
    stage.DrawMovie("NextAwardIntro", 0, 0, SceneLayer(game) + 1, 1, 1, {}, nullptr);
    if (SincePhaseStart(game) > LayoutScenes(game).GetSceneFloat("NEXT_AWARD", "SCENE_IN_START_TIME")) DrawOpening(game);
    std::string_view next = self.Name;
    if (stage.MovieIsDone("NextAwardIntro")) {
        next = "SceneIn";
        // SceneIn's duration counts from here; without the restart the intro's running time would
        // count towards it and cut the picture short.
        StartPhase(game);
    }
    return self.DeriveNextState(SkipToSceneOut(game, next));
}

Ref<State> In(State& self) {
    Game& game = self.game;
    (*game.Utility().CommonRender)();
    DrawOpening(game);
    std::string_view next = self.Name;
    if (SincePhaseStart(game) > LayoutScenes(game).GetSceneFloat("NEXT_AWARD", "SCENE_IN_DURATION")) {
        next = "SceneText";
        // Started on the way out, so it plays once and not on each frame. A skip in this same
        // frame still silences it, as SkipToSceneOut runs afterwards.
        game.Stage->PlaySound(Asset(game, "Scene"));
    }
    return self.DeriveNextState(SkipToSceneOut(game, next));
}

Ref<State> Text(State& self) {
    Game& game = self.game;
    GameStage& stage = *game.Stage;
    (*game.Utility().CommonRender)();
    DrawOpening(game);
    const std::string movie = Asset(game, "SceneText");
    stage.DrawMovie(movie, 0, 0, SceneLayer(game) + 1, 1, 1, {}, nullptr);
    std::string_view next = self.Name;
    if (stage.MovieIsDone(movie)) {
        next = "CrossFade";
        StartPhase(game);
    }
    return self.DeriveNextState(SkipToSceneOut(game, next));
}

Ref<State> CrossFade(State& self) {
    Game& game = self.game;
    GameStage& stage = *game.Stage;
    (*game.Utility().CommonRender)();
    const int layer = SceneLayer(game);
    const double duration = stage.GetMovieDuration("CreditsAnim");
    // With a duration of 2 and 0.5 elapsed, a is 0.25: the text picture is drawn at 0.75 and the
    // closing one at 0.25. A movie without a duration gives 1, the closing picture in full, and
    // avoids a division by zero.
    const double a = duration > 0 ? std::clamp(SincePhaseStart(game) / duration, 0.0, 1.0) : 1.0;
    // Halfway through, two pictures at half alpha cover only three quarters of what lies behind
    // them; the black keeps the reels from showing through.
    stage.DrawSprite("black_screen", 0, 0, layer - 1, {}, nullptr, 1, 1);
    DrawBackdrop(game);
    stage.DrawSprite(Asset(game, "SceneTextStaic"), 0, 0, layer + 1, host::Color{.alpha = 1 - a}, nullptr, 1, 1);
    stage.DrawSprite(Asset(game, "SceneOut"), 0, 0, layer + 1, host::Color{.alpha = a}, nullptr, 1, 1);
    stage.DrawMovie("CreditsAnim", 0, 0, layer + 2, 1, 1, {}, nullptr);
    std::string_view next = stage.MovieIsDone("CreditsAnim") ? "SceneOut" : std::string_view(self.Name);
    // The scene's sound plays on into the roll-up.
    if (Skipped(game)) {
        stage.StopSound("NextAwardIntro");
        next = "SceneOut";
    }
    return self.DeriveNextState(next);
}

// Read from the bonus utility's record in both stages, since HandleNextAwardIntro writes the win
// there whichever stage is current.
const Money& SceneWin(Game& game) {
    return StoryWinsOf(*game.BonusUtility).NextAwardWin;
}

// Paying at the state's start, and not in its frames, adds the win to the credits and the win
// meter once per entry, whether the scene was watched or skipped.
void OutStart(State& self, State*) {
    Game& game = self.game;
    StageUtility& utility = game.Utility();
    const Money win = SceneWin(game);
    utility.credits += win;
    game.RollupPlayer->Start(win, utility.GetBet(), std::nullopt);
    // Out stays in this state while the flag is set, so clearing it lets the scene end with the
    // roll-up.
    game.RollupPlayer->drawRollupPopUp = false;
    utility.winMeter += win;
    game.Stage->SetSoundVolume("Underscore", 0);
    game.SystemText->Update->ShowTotalWin(win, false);
}

Ref<State> Out(State& self) {
    Game& game = self.game;
    GameStage& stage = *game.Stage;
    RollupPlayer& rollup = *game.RollupPlayer;
    (*game.Utility().CommonRender)();
    DrawBackdrop(game);
    stage.DrawSprite(Asset(game, "SceneOut"), 0, 0, SceneLayer(game), {}, nullptr, 1, 1);
    game.Slot->DrawString("NextAwardFont", game.MONETARY_FORMAT(SceneWin(game), false), 0, 0, SceneLayer(game) + 1, Align::Center, {},
                          std::nullopt, std::nullopt, {});
    rollup.Update();
    // A press only cuts the counting short; the credits were already added in OutStart.
    if (Skipped(game) && rollup.IsRollingUp()) rollup.Slam();
    if (rollup.IsRollingUp() || rollup.drawRollupPopUp) return self.DeriveNextState(self.Name);
    // HandleNextAwardIntro left "idle" here when the scene's award was the act's only one, else
    // the state its remaining awards call for. A level gained during the act turns "idle" into
    // "winCycle", and this must be settled before Prepare receives the name.
    std::string next = SceneAwardOf(game).stateAfterSceneAward;
    if (next == "idle" && game.MetaGame && game.MetaGame->Metagame.AdvancedDuringThisAct()) next = "winCycle";
    game.Utility().parseAwards->Prepare(next, game.CurrentAct().awards);
    stage.SetSoundVolume("Underscore", 1);
    return self.DeriveNextState(next);
}

// The state is returned so that Load can attach a start handler to it.
Ref<State> Add(Game& game, std::string_view name, BodyOf<&State::exec> body) {
    const Ref<State> state = game.Make<State>(name);
    state->exec = body;
    game.MainStates.Add(state);
    return state;
}

// The states find each other by these names, so a renamed one must change in the frame functions
// too, and "NextAwardIntro" also in the award parsing that leads here.
void Load(Game& game) {
    Add(game, "NextAwardIntro", Intro)->OnStateStart = IntroStart;
    Add(game, "SceneIn", In);
    Add(game, "SceneText", Text);
    Add(game, "CrossFade", CrossFade);
    Add(game, "SceneOut", Out)->OnStateStart = OutStart;
}

const Module module{"MainStates/MainNextAward", Load};

}  // namespace
}  // namespace rw
