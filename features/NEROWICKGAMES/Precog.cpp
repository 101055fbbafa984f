// The NEROWICK reels: a landing that runs three quarters of a symbol past its rest and settles back, and Precog, a screen
// shake that may hold the reels spinning for a while before a spin that pays well. The reel symbols, the reel texture and the
// bezel shake together; a slam, or the shake's own end, lands the reels.
#include <cmath>

#include "common/Library/Reel.h"
#include "common/Library/Settings.h"
#include "common/Library/Spinner.h"
#include "common/Library/Stage.h"
#include "common/MainStates/Spin.h"
#include "common/MainUtility/MainParseAwards.h"
#include "common/StageUtility.h"
#include "features/NEROWICKGAMES/Nerowick.h"
#include "host/Host.h"

namespace rw {
namespace {

constexpr std::string_view Id = "NEROWICKGAMES", Sound = "PreCog";

double Setting(Game& game, std::string_view key) {
    return game.LYT.Number(Cat("FEATURE.NEROWICK_GAMES_CONFIG.PRECOG.", key));
}

double SpinStartTime(Game& game) {
    return game.StageState(&StageStates::spin)->SpinStartTime.value_or(game.Now());
}

// The motion table: the standard start and advance, and a deeper landing.
MotionTable Motion() {
    return {
        {"BuckUp", {{0, -0.132795, -0.341463, -0.372, 0.1}, {-0.372, -0.372348, -0.372, -0.372, 0.01}}},
        {"BuckDown", {{-0.372, -0.368067, -0.348501, -0.292455, 0.045}, {-0.292455, -0.237003, -0.14622, 0, 0.045}}},
        {"Advance", {{0, 0.33, 0.67, 1.0, 0.057}}},
        {"BounceDown", {{0, 0.1445, 0.289, 0.4335, 0.022}, {0.4335, 0.4995, 0.5655, 0.6315, 0.023}, {0.6315, 0.671, 0.7105, 0.75, 0.065}}},
        {"BounceUp", {{0.75, 0.7105, 0.671, 0.6315, 0.1406}, {0.6315, 0.5655, 0.4995, 0.4335, 0.0498}, {0.4335, 0.289, 0.1445, 0, 0.0476}}},
    };
}

// The shake.

int GetDirection(Precog& self) {
    return self.game.Random() > 0.5 ? 1 : -1;
}

// A peak in one of the four diagonal directions, at random.
void NewTargets(Precog& self) {
    Game& game = self.game;
    self.xDir = self.GetDirection();
    self.yDir = self.GetDirection();
    host::Scenes& scenes = LayoutScenes(game);
    self.targetX = scenes.GetSceneWidth("GAME_BG", "WIDTH") * Setting(game, "MAX_X_SHAKE") * self.xDir;
    self.targetY = scenes.GetSceneHeight("GAME_BG", "HEIGHT") * Setting(game, "MAX_Y_SHAKE") * self.yDir;
}

void Init(Precog& self) {
    Game& game = self.game;
    NewTargets(self);
    self.xOffset = self.yOffset = 0;
    self.started = self.done = self.trailSound = self.resetting = false;
    self.targetTime = SpinStartTime(game) + Setting(game, "DELAY") + Setting(game, "DURATION");
    self.timePerShake = Setting(game, "DURATION") / Setting(game, "SHAKES");
}

// The reels keep advancing past their counts, at the shake's speed, until the shake lands them.
void Start(Precog& self) {
    Game& game = self.game;
    self.started = true;
    self.StartTime = game.Now();
    game.Slot->PlaySound(Sound);
    const double speed = Setting(game, "SPEED");
    for (const Ref<SpinRecord>& record : game.SpinnerState) {
        record->dontStop = true;
        record->speed = speed;
    }
}

void DoPrecog(Precog& self) {
    if (self.done) return;
    Game& game = self.game;
    const double now = game.Now();
    double lambda = std::min((now - self.StartTime) / (self.timePerShake / 2), 1.0);
    if (self.resetting) lambda = 1 - lambda;
    self.xOffset = static_cast<int>(std::floor(self.targetX * lambda));
    self.yOffset = static_cast<int>(std::floor(self.targetY * lambda));
    if (lambda == 0 && self.resetting) {
        self.resetting = false;
        self.StartTime = now;
        NewTargets(self);
    } else if (lambda == 1 && !self.resetting) {
        self.resetting = true;
        self.StartTime = now;
    }
    if (now > self.targetTime) {
        self.trailSound = true;
        (*game.StandardSpinner->Slam)();
    }
}

// Every slam: a shake that ran its time lets its sound play out.
void Slam(Precog& self) {
    if (!self.trailSound) self.game.Slot->StopSound(Sound);
    self.done = true;
    self.xOffset = self.yOffset = 0;
}

// The spinner.

NerowickSpinner& Shaking(Game& game) {
    return game.StandardSpinner->Ext<NerowickSpinner>();
}

// A spin that will pay more than the stage's threshold shakes by the stage's chance, and then has no anticipation.
void SpinnerStart(StandardStart& self, const Grid<bool>*) {
    Game& game = self.game;
    StandardSpinner& spinner = *game.StandardSpinner;
    const Act& act = game.CurrentAct();
    spinner.targetStops = act.stops;
    spinner.replacementData = act.replacement ? std::optional(act.replacement->reels) : std::nullopt;
    self.SpinnerStart();
    self.AnticipationHandlerStart();

    NerowickSpinner& shaking = Shaking(game);
    shaking.precogTriggered = false;
    const Money bet = game.Utility().GetBet();
    const double ratio = bet > 0 ? (game.MainUtility->parseAwards->ComputeWin() / bet).ToDouble() : 0;
    const std::string stage(game.StageName());
    if (ratio > Setting(game, Cat(stage, ".THRESHOLD")) && game.Random() < Setting(game, Cat(stage, ".CHANCE"))) {
        shaking.precogTriggered = true;
        PrecogOf(game).Init();
    } else {
        game.IntelliSymbols->ProcessBySymbol(*game.AnticipationHandler);
    }
}

// The shake moves before the reels do, so that the whole frame draws with one offset.
bool SpinnerUpdate(StandardUpdate& self) {
    Game& game = self.game;
    Precog& precog = PrecogOf(game);
    if (Shaking(game).precogTriggered && !precog.done && game.Now() - SpinStartTime(game) >= Setting(game, "DELAY")) {
        if (!precog.started) precog.Start();
        precog.DoPrecog();
    }
    const bool finished = self.Parent(Id).CallFor(self);
    // A shake begun as the last reels landed would outlast the spin: it ends with it.
    if (finished && precog.started && !precog.done) precog.Slam();
    return finished;
}

void SpinnerSlam(SpinnerStep& self) {
    PrecogOf(self.game).Slam();
    self.Parent(Id).CallFor(self);
}

DrawnSymbol DrawShaken(Reel& self, int symbol, int reel, int segment, double x, double y, double symbolOffset, bool noClip) {
    const Precog& precog = PrecogOf(self.game);
    return self.Ext<NerowickReel>().OrigDrawSymbol(symbol, reel, segment, x + precog.xOffset, y + precog.yOffset, symbolOffset, noClip);
}

void Load(Game& game) {
    const Ref<Precog> precog = game.Make<Precog>();
    game.Ext<NerowickGame>().precog = precog;
    precog->Init = Init;
    precog->Start = Start;
    precog->Slam = Slam;
    precog->GetDirection = GetDirection;
    precog->DoPrecog = DoPrecog;

    game.SpinnerConfig->states = Motion();

    StandardSpinner& spinner = *game.StandardSpinner;
    spinner.Start = extendWithId(spinner.Start, Id);
    spinner.Start->exec = SpinnerStart;
    spinner.Update = extendWithId(spinner.Update, Id);
    spinner.Update->exec = SpinnerUpdate;
    spinner.Slam = extendWithId(spinner.Slam, Id);
    spinner.Slam->exec = SpinnerSlam;

    Reel& reel = *game.Reel;
    reel.Ext<NerowickReel>().OrigDrawSymbol = reel.DrawSymbol.Get();
    reel.DrawSymbol = DrawShaken;
}

const Module module{"Precog", Load};

}  // namespace
}  // namespace rw
