// "PickIntro": builds the objects of every tier, takes the host's lists from the act, readies the record and plays the intro
// while the screen passes from the stage to the pick screen. A main state reached through the transition lookup after the
// win cycle, or a shadow state after the layout's INSERT_AFTER_STATE; its members live in PickIntroMembers either way.
#include "common/Library/Settings.h"
#include "common/Library/ShadowState.h"
#include "common/Library/Spinner.h"
#include "common/Library/Stage.h"
#include "common/MainUtility/MainCommonRender.h"
#include "common/MainUtility/MainDrawSymbols.h"
#include "common/StageUtility.h"
#include "common/SystemText.h"
#include "features/PICKBONUS/PickBonus.h"
#include "host/Scenes.h"

namespace rw {

namespace {

// Runs the pick's opening from either of two state tables. Load creates the state in the form the
// layout calls for, and Install gives both forms the same handlers. OnStateStart builds the
// objects and binds one pair of movie functions, which Render and Update then call each frame.
// Once the movies set GoToNextState, Update leads to "PickLoop", and OnStateEnd passes through
// EnterPick to give the held win back to the act.
struct IntroForm {
    Ref<rw::State> intro;
    std::string_view table;
};

void DrawMovie(Game& game, std::string_view movie) {
    PickSurface(game).DrawMovie(movie, 0, 0, game.Layer("PickIntro"), 1, 1, {}, nullptr);
}

// A level of "2" turns "PickIntro" into "PickIntro2"; with no level set the base name is used
// alone.
std::string LevelMovie(Game& game, std::string_view base) {
    return Cat(base, PickBonusOf(game).PickLevel.value_or(""));
}

PickIntroMembers& Members(rw::State& self) {
    return self.Ext<PickIntroMembers>();
}

// The award take-over held the pick win back from the win cycle: the act holds it again, once, and each pick award its own
// share, however many awards carry a picked list.
void BookPickWin(Game& game) {
    Act& act = game.CurrentAct();
    // pick.Win is not cleared here, so a second call would add it again. With 30 left in the act
    // and 20 held, the act returns to 50.
    act.win += PickBonusOf(game).Win;
    for (host::Award& award : act.awards)
        if (IsPickAward(award)) award.win = award.Ext<PickAward>().HeldWin;
}

// The act's lists, which the pick edits in place; an act without them cannot be picked.
void TakeLists(Game& game) {
    Act& act = game.CurrentAct();
    const PickBonus& pick = PickBonusOf(game);
    // Options are counted over all tiers together: tiers of 5 and 3 objects need at least 8
    // options. A longer list is accepted.
    int objects = 0;
    for (int tier = 1; tier <= pick.NumTiers; ++tier) objects += pick.OptionsOf(tier);
    if (act.optionsList.size() < objects)
        Fail("the act's \"optionsList\" holds {} options for the {} pick objects", act.optionsList.size(), objects);
    if (act.pickedList.empty()) Fail("the pick act has no \"pickedList\"");
    PickGlobals& globals = PickOfGame(game);
    // These are addresses inside the current act, not copies, so the act and its lists must stay
    // in place for as long as the pick uses them.
    globals.PickOptions = &act.optionsList;
    globals.PickList = &act.pickedList;
}

void OnStateStart(rw::State& self, rw::State* previous) {
    Game& game = self.game;
    Act& act = game.CurrentAct();
    // The shadow form enters only while this key is "PickState", so clearing it stops the same act
    // from meeting that condition again. The key parked by the spin is put back by the outro.
    act.nextStageKey.reset();
    TakeLists(game);
    PickBonus& pick = PickBonusOf(game);
    PickGlobals& globals = PickOfGame(game);
    globals.PickObjects.clear();
    // The index runs on across tiers instead of restarting: after a first tier of 5, the second
    // tier's objects begin at 6.
    int index = 1;
    for (int tier = 1; tier <= pick.NumTiers; ++tier) {
        List<Ref<PickObject>>& objects = globals.PickObjects.push_back({});
        for (int option = 1; option <= pick.OptionsOf(tier); ++option, ++index)
            objects.push_back(MakePickObject(game, index, pick.WidgetOf(tier, option)));
    }
    ResetPickBonus(game);

    PickIntroMembers& intro = Members(self);
    Surface& surface = PickSurface(game);
    // Sequential movies win if both layout flags are set. Each branch rewinds what it will play,
    // because the update functions detect the end of a movie to move on.
    if (pick.UsesSequentialIntroMovies) {
        for (const std::string_view movie : {"PickIntro", "PickIntroLoop", "PickIntroOutro"}) surface.RewindMovie(movie);
        surface.PlaySound("PickIntro", std::nullopt);
        intro.RenderIntroMovie = intro.RenderSequentialMovies.Get();
        intro.UpdateIntroMovie = intro.UpdateSequentialMovies.Get();
    } else if (pick.UsesMultipleIntroMovies) {
        surface.RewindMovie(LevelMovie(game, "PickIntro"));
        surface.PlaySound(LevelMovie(game, "PickIntro"), std::nullopt);
        intro.RenderIntroMovie = intro.RenderMultipleMovies.Get();
        intro.UpdateIntroMovie = intro.UpdateMultipleMovies.Get();
    } else {
        surface.RewindMovie("PickIntro");
        surface.PlaySound("PickIntro", std::nullopt);
        intro.RenderIntroMovie = intro.RenderSingleMovie.Get();
        intro.UpdateIntroMovie = intro.UpdateSingleMovie.Get();
    }
    // The members outlive a single pick, so flags left from an earlier one would skip the intro at
    // once. Starting with DrawPickBackground false keeps the previous state on screen first.
    intro.DrawLoop = intro.DrawOutro = intro.GoToNextState = intro.DrawPickBackground = false;
    intro.StartTime = game.Now();
    // An empty reference is kept when there is no previous state, and DrawPreviousStateBackground
    // then skips the callback.
    intro.PreviousState = previous ? Ref<rw::State>(*previous) : Ref<rw::State>();
    pick.GoToBonus = false;
    // Stays off through the whole pick; the outro turns it on again when it ends.
    game.UI_ACTIVE = false;
}

void Render(rw::State& self) {
    Game& game = self.game;
    PickIntroMembers& intro = Members(self);
    if (intro.DrawPickBackground) {
        PickLoop& loop = PickLoopOf(game);
        loop.DrawPickBackground();
        RenderTier(game, PickBonusOf(game).CurrentTier);
    } else {
        intro.DrawPreviousStateBackground();
    }
    // The movie is drawn last, so it lies over whichever background was chosen and can cover the
    // change between them.
    intro.RenderIntroMovie();
}

void DrawPreviousStateBackground(rw::State& self) {
    Game& game = self.game;
    StageUtility& utility = game.Utility();
    (*utility.DrawSymbols)();
    (*utility.CommonRender)();
    PickIntroMembers& intro = Members(self);
    // Lets the state being left add its own drawing on top of the stage; the callback is optional.
    if (intro.PreviousState && intro.PreviousState->TransitionCallback) intro.PreviousState->TransitionCallback();
}

void RenderSequentialMovies(rw::State& self) {
    const PickIntroMembers& intro = Members(self);
    // DrawOutro is tested first because DrawLoop stays true during the outro phase.
    DrawMovie(self.game, intro.DrawOutro ? "PickIntroOutro" : intro.DrawLoop ? "PickIntroLoop" : "PickIntro");
}

void RenderMultipleMovies(rw::State& self) {
    DrawMovie(self.game, LevelMovie(self.game, "PickIntro"));
}

void RenderSingleMovie(rw::State& self) {
    DrawMovie(self.game, "PickIntro");
}

// Moves through three phases, at most one step per call: intro, loop, outro. The background
// changes when the loop movie ends, so the outro movie already plays over the pick screen, and
// only the end of the outro movie lets the state go.
void UpdateSequentialMovies(rw::State& self) {
    PickIntroMembers& intro = Members(self);
    Surface& surface = PickSurface(self.game);
    if (!intro.DrawLoop) {
        if (PickMovieDone(surface, "PickIntro")) intro.DrawLoop = true;
    } else if (!intro.DrawOutro) {
        if (PickMovieDone(surface, "PickIntroLoop")) intro.DrawOutro = intro.DrawPickBackground = true;
    } else if (PickMovieDone(surface, "PickIntroOutro")) {
        intro.GoToNextState = true;
    }
}

void UpdateOneMovie(rw::State& self, std::string_view movie) {
    UpdateIntroOverMovie(self, PickSurface(self.game), movie);
}

void UpdateMultipleMovies(rw::State& self) {
    UpdateOneMovie(self, LevelMovie(self.game, "PickIntro"));
}

void UpdateSingleMovie(rw::State& self) {
    UpdateOneMovie(self, "PickIntro");
}

// The movie logic runs before the flag is read, so the state leaves in the same frame in which the
// movie ends. Until then it names itself as the next state.
Ref<rw::State> Update(rw::State& self) {
    PickIntroMembers& intro = Members(self);
    intro.UpdateIntroMovie();
    return self.DeriveNextState(intro.GoToNextState ? "PickLoop" : self.Name);
}

void OnStateEnd(rw::State& self, rw::State*) {
    Game& game = self.game;
    PickBonus& pick = PickBonusOf(game);
    Surface& surface = PickSurface(game);
    // IntroSoundTrail lets only the plain "PickIntro" sound play on into the pick; a sound with a
    // level in its name is stopped regardless.
    if (!pick.IntroSoundTrail) surface.StopSound("PickIntro");
    if (pick.PickLevel) surface.StopSound(Cat("PickIntro", *pick.PickLevel));
    EnterPick(game);
}

// The shadow form's frame: the pick states' input step, then the intro's drawing and logic.
Ref<rw::State> ShadowFrame(InsertedState& self) {
    PlatformInput& input = *self.game.Platform->Input;
    if (input.Update) input.Update();
    PickIntroMembers& intro = Members(self);
    intro.Render();
    return intro.Update();
}

bool OnAPickAct(InsertedState& self, std::string_view) {
    // CurrentAct is asked for only when there are results; with none, the condition is simply
    // false.
    const Act* const act = self.game.GameResults.empty() ? nullptr : &self.game.CurrentAct();
    return act && act->nextStageKey == "PickState";
}

// Takes the base state type so that both forms can share it. It must run before the state starts,
// since OnStateStart picks its movie functions from the members filled in here.
void Install(rw::State& intro) {
    intro.OnStateStart = OnStateStart;
    intro.OnStateEnd = OnStateEnd;
    PickIntroMembers& members = Members(intro);
    members.Render = Render;
    members.Update = Update;
    members.DrawPreviousStateBackground = DrawPreviousStateBackground;
    members.RenderSequentialMovies = RenderSequentialMovies;
    members.RenderMultipleMovies = RenderMultipleMovies;
    members.RenderSingleMovie = RenderSingleMovie;
    members.UpdateSequentialMovies = UpdateSequentialMovies;
    members.UpdateMultipleMovies = UpdateMultipleMovies;
    members.UpdateSingleMovie = UpdateSingleMovie;
}

void Load(Game& game) {
    host::Scenes& scenes = LayoutScenes(game);
    const std::string after = scenes.GetSceneString("GAME_FEATURE.PICK_BONUS", "INSERT_AFTER_STATE");
    // Only "winCycle" yields a main state; any other value is taken as the name of the state to
    // insert the shadow form after.
    if (after == "winCycle") {
        const Ref<PickState> intro = NewPickState<PickState>(game, "PickIntro");
        intro->Render = [](PickState& self) { Members(self).Render(); };
        intro->Update = [](PickState& self) { return Members(self).Update(); };
        Install(*intro);
        game.MainStates.Add(intro);
        // The table name is kept along with the state because the outro reads it to decide whether
        // the act's win cycle is still to come.
        game.Ext<IntroForm>() = {intro, "MainStates"};
        return;
    }
    const Stages stages{.main = PickKeyGiven(game, "INSERT_AFTER_MAIN"), .bonus = PickKeyGiven(game, "INSERT_AFTER_BONUS")};
    const Ref<InsertedState> intro = game.ShadowState->InsertAfter({after}, stages, "PickIntro", ShadowFrame);
    intro->EntryCondition = OnAPickAct;
    Install(*intro);
    game.Ext<IntroForm>() = {intro, "ShadowStates"};
}

const Module module{"MainStates/PickIntro", Load};

}  // namespace

void UpdateIntroOverMovie(rw::State& self, Surface& surface, std::string_view movie) {
    Game& game = self.game;
    PickIntroMembers& intro = Members(self);
    // The screen changes once more than half the movie's duration has passed since StartTime: for
    // a duration of 4, just after 2. The end of the movie sets the flag as well, so the state
    // never leaves with the old background still chosen.
    if (game.Now() - intro.StartTime > surface.GetMovieDuration(movie) / 2) intro.DrawPickBackground = true;
    if (PickMovieDone(surface, movie)) intro.GoToNextState = intro.DrawPickBackground = true;
}

// Called as the intro ends, so the held win returns to the act before the loop takes its first
// pick.
void EnterPick(Game& game) {
    SystemTextUpdate& text = *game.SystemText->Update;
    text.Clear("left");
    text.Clear("right");
    PickBonusOf(game).InPick = true;
    BookPickWin(game);
}

// Once the game has booted, a shadow intro runs as the copy in the main stage's table.
rw::State& PickIntroState(Game& game) {
    // The running state table comes first, since members changed on the stored original would not
    // be those of the copy that runs.
    if (const Ref<rw::State> running = game.MainStates.Find("PickIntro")) return *running;
    const Ref<rw::State>& intro = game.Ext<IntroForm>().intro;
    if (!intro) Fail("the pick intro is made when the pack loads");
    return *intro;
}

std::string_view PickIntroTableType(Game& game) {
    // Called only for its check: it fails if no intro has been made, before the table name is
    // read.
    PickIntroState(game);
    return game.Ext<IntroForm>().table;
}

PickIntroMembers& PickIntroOf(Game& game) {
    return Members(PickIntroState(game));
}

}  // namespace rw
