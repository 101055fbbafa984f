// A tiny game for the host's own tests: idle, wait, spin and win, and free spins through stage swaps. The layout value
// DEVTEST.BREAK breaks it on purpose ("picture", "credits", "win", "stick", "empty", "nan", and "idle", a wrong picture in idle
// after a win that shows a screen of its own), to show that each check can fail, or reads a layout value that is not there
// ("layout"). With "scene" the win shows a screen of its own, without the reels, and idle shows them again.
#include <cmath>
#include <tuple>

#include "common/Game.h"
#include "common/Library/Stage.h"
#include "common/Library/State.h"
#include "common/MainUtility/MainPrepStage.h"
#include "common/StageUtility.h"
#include "core/Module.h"
#include "host/Host.h"

namespace rw::test {
namespace {

std::string Broken(Game& game) {
    return game.host.scenes->GetSceneString("DEVTEST", "BREAK");
}

Ref<State> Named(Game& game, std::string_view name) {
    return game.States().Find(name);
}

Ref<State> Step(StateMachine& machine, State& called, State&) {
    if (machine.lastState.get() != &called) {
        machine.game.Utility().timer = machine.game.Now();
        machine.lastState = Ref<State>(called);
    }
    return called.exec();
}

// The picture of a slot game: background, reels at the act's stops, bezel, meters and, while a win shows, a movie.
void DrawReels(Game& game) {
    const auto found = game.GameResults.find(game.StageName());
    host::Screen* screen = game.host.Stage(game.StageName());
    if (!screen) return;
    screen->DrawSprite("Background", {{.layer = 0}});
    // Cells of the layout's size and place, whatever the configuration's settings, each symbol's art stretched over its cell.
    host::Scenes& scenes = *game.host.scenes;
    const double left = scenes.GetSceneX("REELS_TOP_LEFT", "X"), top = scenes.GetSceneY("REELS_TOP_LEFT", "Y");
    const double width = scenes.GetSceneWidth("SYMBOL", "WIDTH"), height = scenes.GetSceneHeight("SYMBOL", "HEIGHT");
    const double dividerX = scenes.GetSceneWidth("DIVIDER", "WIDTH"), dividerY = scenes.GetSceneHeight("DIVIDER", "HEIGHT");
    screen->DrawSprite("ReelTexture", {{.x = left, .y = top, .layer = 10}});
    for (int reel = 1; reel <= game.host.evaluator->GetReelCount(game.StageName()); ++reel)
        for (int row = 1; row <= game.host.evaluator->GetSegmentCount(game.StageName(), reel); ++row) {
            const bool shifted = Broken(game) == "picture" || (Broken(game) == "idle" && game.CurrentState()->Name == "idle");
            const int stop = (found == game.GameResults.end() ? 0 : found->second.acts.back().stops[reel]) + (shifted ? 1 : 0);
            const int symbol = game.host.evaluator->GetSymbolFromReel(game.StageName(), reel, stop + row);
            const std::string name = game.host.evaluator->GetSymbolName(game.StageName(), symbol);
            const double artWidth = screen->GetSpriteWidth(name), artHeight = screen->GetSpriteHeight(name);
            const double x = Broken(game) == "nan" ? std::nan("") : left + (width + dividerX) * (reel - 1);
            screen->DrawSprite(name, {{.x = x,
                                       .y = top + (height + dividerY) * (row - 1),
                                       .layer = 20,
                                       .scaleX = width / (artWidth > 0 ? artWidth : 256),
                                       .scaleY = height / (artHeight > 0 ? artHeight : 256)}});
        }
    screen->DrawSprite("Bezel", {{.layer = 60}});
    const StageUtility& main = *game.MainUtility;
    for (const auto& [label, value, x] :
         {std::tuple{"CREDITS", main.credits, 300.0}, {"WIN", main.winMeter, 720.0}, {"BET", game.host.metaGame->GetBet(), 1140.0}}) {
        screen->DrawString("MeterFont", label, {{.x = x, .y = 815, .layer = 80}, host::Align::Center});
        screen->DrawString("MeterFont", value.ToText(), {{.x = x, .y = 850, .layer = 80}, host::Align::Center});
    }
    if (game.CurrentState() && game.CurrentState()->Name == "win")
        screen->DrawMovie("Celebration", {{.x = 320, .y = 200, .layer = 90, .scaleX = 0.5, .scaleY = 0.5}});
}

Ref<State> Idle(State& self) {
    Game& game = self.game;
    DrawReels(game);
    host::Scenes& scenes = *game.host.scenes;
    const host::Point at = game.host.input->GetMouseCoords();
    const double x = scenes.GetSceneX("SPIN"), y = scenes.GetSceneY("SPIN");
    const bool tapped = game.host.input->GetMouseButtonReleased(0) && at.x > x && at.x < x + scenes.GetSceneWidth("SPIN") && at.y > y &&
                        at.y < y + scenes.GetSceneHeight("SPIN");
    const bool pressed = game.host.input->GetBufferedKey(32) || game.PRESSED_BUTTON == "SPIN" || tapped;
    if (!pressed) return Ref<State>(self);
    StageUtility& main = *game.MainUtility;
    const Money bet = game.host.metaGame->GetBet();
    if (game.host.metaGame->GetCredits() < bet) return Ref<State>(self);
    main.credits = game.host.metaGame->GetCredits() - bet + (Broken(game) == "credits" ? 1 : 0);
    main.winMeter = 0;
    game.host.evaluator->DoGame("Main");
    return Named(game, "wait");
}

Ref<State> Wait(State& self) {
    Game& game = self.game;
    if (game.NOT_ENOUGH_CASH) {
        game.NOT_ENOUGH_CASH = false;
        game.MainUtility->credits = game.host.metaGame->GetCredits();
        return Named(game, "idle");
    }
    if (game.WAIT_FOR_SERVER_RESPONSE) return Ref<State>(self);
    if (game.SERVER_ERROR_MESSAGE && *game.SERVER_ERROR_MESSAGE != "SERVER_RECONNECTED") {
        game.SERVER_ERROR_MESSAGE.reset();
        game.MainUtility->credits = game.host.metaGame->GetCredits();
        return game.InBonus() ? Named(game, "bonusSpin") : Named(game, "idle");
    }
    game.SERVER_ERROR_MESSAGE.reset();
    return Named(game, "spin");
}

Ref<State> Spin(State& self) {
    Game& game = self.game;
    DrawReels(game);
    if (game.StateTime() < 1) return Ref<State>(self);
    if (Broken(game) == "empty") return {};
    if (Broken(game) == "layout") game.LYT.Number("DEVTEST.REQUIRED");
    return Named(game, "win");
}

Ref<State> Win(State& self) {
    Game& game = self.game;
    if (Broken(game) != "scene" && Broken(game) != "idle") DrawReels(game);
    if (Broken(game) == "stick" || game.StateTime() < 0.5) return Ref<State>(self);
    // The test game shows a spin's acts at once: all of them pay, and the last one leads on.
    List<Act>& acts = game.GameResults[std::string(game.StageName())].acts;
    StageUtility& main = *game.MainUtility;
    for (const Act& each : acts) {
        main.credits += each.win + each.JackpotCreditsValue.value_or(0);
        main.winMeter += each.win;
    }
    if (Broken(game) == "win") main.winMeter += 1;
    Act& act = acts.back();
    const std::optional<std::string> next = std::exchange(act.nextStageKey, std::nullopt);
    const bool inBonus = game.InBonus();
    if (next) {
        game.host.control->SwapStages();
        if (*next == "Bonus") game.CurrentBonusState = game.BonusStates.Find("bonusSpin");
    }
    if (inBonus && !game.InBonus()) return Named(game, "bonusSpin");
    return inBonus ? Named(game, "bonusSpin") : Named(game, "idle");
}

Ref<State> BonusSpin(State& self) {
    Game& game = self.game;
    if (!game.host.evaluator->DoGame("Bonus")) {
        game.Stage = game.MainStage;
        return Ref<State>(self);
    }
    return Named(game, "wait");
}

// The fake keeps its own states across a swap.
Ref<State> KeepState(PrepStage&, StageUtility&, GameStage&) {
    return {};
}

void KeepStatesAcrossSwaps(StageUtility& utility) {
    utility.PrepStage = utility.game.Make<PrepStage>();
    utility.PrepStage->exec = KeepState;
}

void Load(Game& game) {
    KeepStatesAcrossSwaps(*game.MainUtility);
    game.SlotState = game.Make<StateMachine>();
    game.SlotState->Step = Step;
    for (auto [name, body] : {std::pair{"idle", &Idle}, {"wait", &Wait}, {"spin", &Spin}, {"win", &Win}, {"bonusSpin", &BonusSpin}}) {
        Ref<State> state = game.Make<State>(name);
        state->exec = body;
        game.MainStates.Add(state);
        game.BonusStates.Add(state);
    }
    game.CurrentMainState = game.MainStates.Find("idle");
}

// After the framework's bonus root, which gives the bonus record its own PrepStage and states.
void LoadBonus(Game& game) {
    KeepStatesAcrossSwaps(*game.BonusUtility);
    for (const char* name : {"idle", "spin"}) game.BonusStates[name] = game.MainStates.Find(name);
}

const Module module{"games/DEVTEST", "Root", Load};
const Module bonusModule{"games/DEVTEST", "BonusRoot", LoadBonus};

}  // namespace
}  // namespace rw::test
