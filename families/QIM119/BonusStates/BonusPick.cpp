// The two picks before the free games. Each shows three positions; the one touched reveals the host's symbol, the other two
// the other options dimmed, in ascending order. Nothing is sent to the host: the position decides only where the reveal shows.
// Between the picks, and after the second, a transition movie plays; then the free games start with the pair's banner.
#include "common/Game.h"
#include "common/Library/Banners.h"
#include "common/Library/Settings.h"
#include "common/Library/Stage.h"
#include "common/Library/State.h"
#include "common/Platform.h"
#include "common/StageUtility.h"
#include "families/QIM119/QIM119.h"
#include "host/Host.h"
#include "host/Keys.h"

namespace rw {
namespace {

// The pick's loop state, whose background every pick state draws.
struct PickLoopState : Kind<PickLoopState, State> {
    using Kind::Kind;
    HOOK(DrawBackground, void());
};

const PickChoice& ChoiceAt(Game& game, int position) {
    return game.Settings2->Ext<HighLowSettings>().choices[position];
}

void Rewind(Game& game, std::string_view movie) {
    game.Slot->RewindMovie(movie);
}

// Draws a movie on a position; whether it has played to its end.
bool DrawAt(Game& game, std::string_view movie, int position) {
    const PickChoice& choice = ChoiceAt(game, position);
    game.Slot->DrawMovie(movie, choice.x, choice.y, 3, choice.scaleX, choice.scaleY);
    return game.Slot->MovieIsDone(movie);
}

void DrawLoopAt(Game& game, int position) {
    DrawAt(game, HighLowPickOf(game).Movie.Loop, position);
}

void RewindLoopWhenDone(Game& game) {
    const std::string& loop = HighLowPickOf(game).Movie.Loop;
    if (game.Slot->MovieIsDone(loop)) Rewind(game, loop);
}

void Background(Game& game) {
    game.BonusStates.Slot<PickLoopState>("PickLoop")->DrawBackground();
}

bool Hi(const HighLowPick& pick) {
    return pick.PickingState == "Hi";
}

// The option number of the symbol revealed: the high symbol itself, the low one less 3.
int ChosenOption(const HighLowPick& pick) {
    return Hi(pick) ? pick.HiSymbol : pick.LoSymbol - 3;
}

int RevealedSymbol(const HighLowPick& pick) {
    return Hi(pick) ? pick.HiSymbol : pick.LoSymbol;
}

void DrawBackground(PickLoopState& self) {
    Game& game = self.game;
    const std::string movie = Cat("BackgroundLoop", HighLowPickOf(game).PickingState);
    game.Slot->DrawMovie(movie, 0, 0, 1, 1, 1);
    if (game.Slot->MovieIsDone(movie)) Rewind(game, movie);
    if (game.Input->GetBufferedKey(KEY_F5)) {
        if (host::Developer* developer = game.host.developer) developer->ReloadLayout();
        game.Platform->Settings->Reload(false);
    }
}

// --- PickLoop -------------------------------------------------------------------------------------------------------------

void LoopStart(State& self, State*) {
    HighLowPick& pick = HighLowPickOf(self.game);
    pick.Movie.Loop = Cat("PickPos", pick.PickingState, "Loop");
    Rewind(self.game, pick.Movie.Loop);
}

Ref<State> LoopFrame(State& self) {
    Game& game = self.game;
    HighLowPick& pick = HighLowPickOf(game);
    Background(game);
    if (!game.TransitionPlaying && !game.Slot->IsSoundPlaying("PickLoop")) game.Slot->PlaySound("PickLoop", "loop");
    RewindLoopWhenDone(game);
    std::string next = self.Name;
    for (int position = 1; position <= pick.NumChoices; ++position) {
        DrawLoopAt(game, position);
        const PickChoice& choice = ChoiceAt(game, position);
        const Area area{.x = choice.x, .y = choice.y, .width = choice.width, .height = choice.height};
        // A press on two areas at once: the higher position wins.
        if (game.ButtonPressed(&area)) {
            pick.PickedPosition = position;
            next = "ChosenReveal";
        }
    }
    return self.DeriveNextState(next);
}

// While the loop waits, its three areas.
std::vector<Area> OfferPositions(Previous<&Game::PickTargets> previous, Game& game) {
    std::vector<Area> targets = previous(game);
    const Ref<State> current = game.CurrentState();
    if (!current || current->Name != "PickLoop" || !game.InBonus()) return targets;
    for (int position = 1; position <= HighLowPickOf(game).NumChoices; ++position) {
        const PickChoice& choice = ChoiceAt(game, position);
        targets.push_back({.x = choice.x, .y = choice.y, .width = choice.width, .height = choice.height});
    }
    return targets;
}

// --- ChosenReveal ---------------------------------------------------------------------------------------------------------

void ChosenStart(State& self, State*) {
    Game& game = self.game;
    HighLowPick& pick = HighLowPickOf(game);
    pick.Movie.Trigger = Cat("PickPos", pick.PickingState, "Trigger");
    pick.Movie.RevealMovie = Cat("Pick", pick.PickingState, "Reveal", RevealedSymbol(pick));
    game.Slot->PlaySound(Cat(RevealedSymbol(pick), "Reveal"), std::nullopt);
    Rewind(game, pick.Movie.Trigger);
    Rewind(game, pick.Movie.RevealMovie);
}

Ref<State> ChosenFrame(State& self) {
    Game& game = self.game;
    const HighLowPick& pick = HighLowPickOf(game);
    Background(game);
    RewindLoopWhenDone(game);
    std::string next = self.Name;
    for (int position = 1; position <= pick.NumChoices; ++position) {
        if (position != pick.PickedPosition)
            DrawLoopAt(game, position);
        else if (!game.Slot->MovieIsDone(pick.Movie.Trigger))
            DrawAt(game, pick.Movie.Trigger, position);
        else if (DrawAt(game, pick.Movie.RevealMovie, position))
            next = "UnchosenReveal";
    }
    return self.DeriveNextState(next);
}

// --- UnchosenReveal -------------------------------------------------------------------------------------------------------

void UnchosenStart(State& self, State*) {
    Game& game = self.game;
    HighLowPick& pick = HighLowPickOf(game);
    pick.Movie.UnTrigger = Cat("PickPos", pick.PickingState, "Untrigger");
    Rewind(game, pick.Movie.UnTrigger);
    // The other two options, in ascending order, on the other two positions, in ascending order.
    int option = 0;
    for (int position = 1; position <= pick.NumChoices; ++position) {
        if (position == pick.PickedPosition) continue;
        if (++option == ChosenOption(pick)) ++option;
        pick.Movie.Dim[position] = Cat("Pick", pick.PickingState, "Dim", option);
        Rewind(game, pick.Movie.Dim[position]);
    }
}

Ref<State> UnchosenFrame(State& self) {
    Game& game = self.game;
    const HighLowPick& pick = HighLowPickOf(game);
    Background(game);
    std::string next = self.Name;
    for (int position = 1; position <= pick.NumChoices; ++position) {
        if (position == pick.PickedPosition)
            DrawAt(game, pick.Movie.RevealMovie, position);
        else if (!game.Slot->MovieIsDone(pick.Movie.UnTrigger))
            DrawAt(game, pick.Movie.UnTrigger, position);
        else if (DrawAt(game, pick.Movie.Dim[position], position))
            next = "PickTransition";
    }
    return self.DeriveNextState(next);
}

// --- PickTransition -------------------------------------------------------------------------------------------------------

void TransitionStart(State& self, State*) {
    Game& game = self.game;
    HighLowPick& pick = HighLowPickOf(game);
    // Whichever kind comes first, the movie between the picks is the same.
    if (pick.PickingState == pick.FirstPick) {
        pick.Movie.Transition = "TransitionHiToLo";
    } else {
        game.Slot->StopSound("PickLoop");
        pick.Movie.Transition = "TransitionPickOutro";
    }
    game.Slot->PlaySound(pick.Movie.Transition, std::nullopt);
    Rewind(game, pick.Movie.Transition);
}

// After the second pick the free games begin with the pair's banner, held, and the bonus music.
void BeginFreeGames(Game& game) {
    const HighLowPick& pick = HighLowPickOf(game);
    game.BannerManager->GoTo(Cat("FGBanner", pick.HiSymbol, pick.LoSymbol), true);
    StageUtility& bonus = *game.BonusUtility;
    if (!bonus.UnderscoreVoice) bonus.UnderscoreVoice = game.Stage->PlaySound("Underscore", "loop");
}

Ref<State> TransitionFrame(State& self) {
    Game& game = self.game;
    HighLowPick& pick = HighLowPickOf(game);
    game.Slot->DrawMovie(pick.Movie.Transition, 0, 0, game.Layer("TransitionIntoBonus"), 1, 1);
    if (!game.Slot->MovieIsDone(pick.Movie.Transition)) return self.DeriveNextState(self.Name);
    if (pick.PickingState == pick.FirstPick) {
        pick.PickingState = pick.SecondPick;
        return self.DeriveNextState("PickLoop");
    }
    BeginFreeGames(game);
    return self.DeriveNextState("freeSpinMeterRollup");
}

template <class T = State>
Ref<T> MakeState(Game& game, std::string_view name, Ref<State> (*frame)(State&), void (*start)(State&, State*)) {
    const Ref<T> state = game.Make<T>(name);
    state->exec = frame;
    state->OnStateStart = start;
    game.BonusStates.Add(state);
    return state;
}

void Load(Game& game) {
    MakeState<PickLoopState>(game, "PickLoop", LoopFrame, LoopStart)->DrawBackground = DrawBackground;
    MakeState(game, "ChosenReveal", ChosenFrame, ChosenStart);
    MakeState(game, "UnchosenReveal", UnchosenFrame, UnchosenStart);
    MakeState(game, "PickTransition", TransitionFrame, TransitionStart);
    game.PickTargets.Wrap(OfferPositions);
}

const Module module{"BonusStates/BonusPick", Load};

}  // namespace
}  // namespace rw
