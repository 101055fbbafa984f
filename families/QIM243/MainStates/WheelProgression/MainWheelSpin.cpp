// "WheelSpin": the player drags the wheel and lets go; the wheel then decelerates uniformly onto the centre of the stop
// wedge, SPIN_TIME seconds after the release. The state also draws the wheel for the intro, the reveal and the roll-up.
#include <cmath>
#include <numbers>

#include "common/Game.h"
#include "common/Library/Helper.h"
#include "common/Library/Stage.h"
#include "common/Library/VisibleSymbolAttr.h"
#include "common/MainStates/AddState.h"
#include "common/MainUtility/MainCommonRender.h"
#include "common/MainUtility/MainDrawSymbols.h"
#include "common/Platform.h"
#include "common/StageUtility.h"
#include "common/SystemText.h"
#include "families/QIM243/QIM243.h"
#include "families/QIM243/Wheel.h"
#include "host/Keys.h"

namespace rw::QIM243 {

// Runs the interactive spin of the bonus wheel. Exec calls Update before Render in each frame, so
// what is drawn already has the new angle, scale and offset. Update turns a held mouse button into
// drag steps, starts the spin on release, and from then on computes the angle from the elapsed
// time until it hands over to "WheelReveal". The drawing methods share rotation, wheel_scale and
// the x and y offsets, while the flags spinning and spinFinished decide whether the arrow, the
// effect movie and the touch area are offered. Load fills the state's method slots, and methods
// called through self go through those slots.
WheelSpin& WheelSpinOf(Game& game) {
    return *game.MainStates.Slot<WheelSpin>("WheelSpin");
}

namespace {

constexpr double TwoPi = 2 * std::numbers::pi;
// The host cannot turn by exactly half a turn: pieces that do not turn take this angle, and every wedge this much more.
constexpr double StillAngle = 0.0001, WedgeNudge = 0.00001;
// The furthest that drags may turn the wheel back in all.
constexpr double BackwardLimit = -0.52359;

// The offsets are zero until the spin starts and grow with it, so everything drawn about this
// point travels from CENTERX, CENTERY towards CENTERX_END, CENTERY_END.
host::Point Centre(Game& game) {
    const WheelSpin& spin = WheelSpinOf(game);
    return {WheelNumber(game, "CENTERX") + spin.x_offset, WheelNumber(game, "CENTERY") + spin.y_offset};
}

int WedgeCount(Game& game) {
    return WheelProgressionOf(game).Options.size();
}

// Wedges count from 1, and wedge 1 lies at the rotation itself. With 8 wedges, wedge 3 lies 2/8 of
// a turn further on. SpinStart relies on this same layout to bring the stop wedge to angle zero.
double WedgeAngle(Game& game, int wedge) {
    return WheelSpinOf(game).rotation + (wedge - 1) * TwoPi / WedgeCount(game) + WedgeNudge;
}

// A sprite of the wheel at its centre, turned about the pivot.
void DrawTurned(Game& game, std::string_view sprite, double pivotX, double pivotY, double angle, double scale, std::string_view layer) {
    const host::Point at = Centre(game);
    game.Slot->DrawSprite(sprite, at.x, at.y, game.Layer(layer), {}, nullptr, scale, scale, {.rotation = Rotation{angle, pivotX, pivotY}});
}

void DrawCentred(Game& game, std::string_view sprite, double angle, double scale) {
    DrawTurned(game, sprite, game.Slot->GetSpriteWidth(sprite) / 2, game.Slot->GetSpriteHeight(sprite) / 2, angle, scale, "Wheel");
}

// Does nothing and returns false when the wheel is already active, so its angle and scale survive
// a second call. OnStateStart can therefore call it on every entry.
bool InitWheel(WheelSpin& self) {
    Game& game = self.game;
    WheelProgression& wheel = WheelProgressionOf(game);
    if (wheel.IsActive()) return false;
    self.wheel_scale = WheelNumber(game, "STARTSCALE");
    wheel.Activate();
    self.TransitionSetup();
    return true;
}

void TransitionSetup(WheelSpin& self) {
    self.initialRotation = self.rotation = StillAngle;
}

// Draws the wheel at its starting place on behalf of whichever state is passed in: only the game
// is taken from that state, and the wheel's own fields come from WheelSpin. Unlike Render it
// leaves out the effect movie.
void TransitionCallback(State& state) {
    WheelSpin& self = WheelSpinOf(state.game);
    self.x_offset = self.y_offset = 0;
    self.DrawWedges();
    self.DrawDividers();
    self.DrawHub();
    self.DrawFrame();
    self.DrawIndicator();
}

void Render(WheelSpin& self) {
    self.DrawWedges();
    self.DrawDividers();
    self.DrawHub();
    self.DrawFrame();
    self.DrawIndicator();
    self.DrawFXOverlay();
}

// The tiers "Bonus" and "FG" both end up with the sprite "WheelWedgeFG", but DrawWedges writes a
// count only on "FG" wedges.
std::string GetWheelAssetForPosition(WheelSpin& self, int wedge) {
    const std::string& tier = WheelProgressionOf(self.game).Options[wedge].first;
    return tier == "Bonus" ? "WheelWedgeFG" : Cat("WheelWedge", tier);
}

void DrawWedges(WheelSpin& self) {
    Game& game = self.game;
    const WheelProgression& wheel = WheelProgressionOf(game);
    const double scale = WheelNumber(game, "SCALE_WEDGE") * self.wheel_scale;
    const double textScale = WheelNumber(game, "SCALE_WEDGE_TEXT") * self.wheel_scale;
    for (int wedge = 1; wedge <= wheel.Options.size(); ++wedge) {
        const std::string sprite = self.GetWheelAssetForPosition(wedge);
        const double angle = WedgeAngle(game, wedge);
        // The pivot is the middle of the sprite's bottom edge, so that edge sits on the wheel's
        // centre and the wedge points outwards.
        DrawTurned(game, sprite, game.Slot->GetSpriteWidth(sprite) / 2, game.Slot->GetSpriteHeight(sprite), angle, scale, "Wheel");
        if (wheel.Options[wedge].first != "FG") continue;
        const std::string count = NumberText(wheel.Options[wedge].second);
        const host::Point at = Centre(game);
        // The text turns by the wedge's own angle about a pivot WEDGE_TEXT_RADIUS away, which
        // keeps it at that distance from the centre and in line with its wedge.
        game.Slot->DrawString(
            "WheelSpinFG", count, at.x, at.y, game.Layer("WheelText"), Align::Left, {}, textScale, textScale,
            Rotation{angle, game.Slot->GetStringPixelWidth("STValue", count) / 2, WheelNumber(game, "WEDGE_TEXT_RADIUS")});
    }
}

void DrawDividers(WheelSpin& self) {
    DrawCentred(self.game, "WheelDividers", self.rotation, WheelNumber(self.game, "SCALE_DIVIDER") * self.wheel_scale);
}

void DrawHub(WheelSpin& self) {
    Game& game = self.game;
    // Turns with the wedges but goes on the "WheelText" layer, which is why it does not use
    // DrawCentred, whose layer is fixed to "Wheel".
    DrawTurned(game, "WheelHub", game.Slot->GetSpriteWidth("WheelHub") / 2, game.Slot->GetSpriteHeight("WheelHub") / 2, self.rotation,
               WheelNumber(game, "SCALE_HUB") * self.wheel_scale, "WheelText");
}

void DrawFrame(WheelSpin& self) {
    Game& game = self.game;
    DrawTurned(game, "WheelFrame", game.Slot->GetSpriteWidth("WheelFrame") / 2, WheelNumber(game, "FRAME_RADIUS"), StillAngle,
               WheelNumber(game, "SCALE_FRAME") * self.wheel_scale, "WheelFrame");
}

void DrawIndicator(WheelSpin& self) {
    Game& game = self.game;
    DrawTurned(game, "WheelWinIndicator", game.Slot->GetSpriteWidth("WheelWinIndicator") / 2, WheelNumber(game, "INDICATION_RADIUS"),
               StillAngle, WheelNumber(game, "SCALE_IND") * self.wheel_scale, "WheelFrame");
}

std::string GetFXOverlayAsset(WheelSpin&) {
    return "WheelSpinFX";
}

// The movie follows the wheel's offsets but not wheel_scale, so its size stays the same while the
// wheel grows or shrinks.
void DrawFXOverlay(WheelSpin& self) {
    if (!self.spinning) return;
    Game& game = self.game;
    const std::string movie = self.GetFXOverlayAsset();
    const double scale = WheelNumber(game, "FXOVERLAY.SCALE");
    game.Slot->DrawMovie(movie, WheelNumber(game, "FXOVERLAY.X") + self.x_offset, WheelNumber(game, "FXOVERLAY.Y") + self.y_offset,
                         game.Layer("WheelFX"), scale, scale, {}, nullptr, {.rotation = Rotation{StillAngle, 0, 0}});
    if (game.LYT.IsSet("FEATURE.WHEEL.LOOP_SPIN_FX")) RewindMovieCheck(*game.Slot, movie);
}

void DrawCallToAction(WheelSpin& self) {
    Game& game = self.game;
    const Tree arrow = game.LYT.Section("FEATURE.WHEEL.SPIN_ARROW");
    // The arrow fades in over the first second of the state: a quarter of a second after
    // StateStartTime its alpha is 0.25, and from one second on it stays at 1.
    const double alpha = std::min(1.0, game.Now() - self.StateStartTime);
    game.Slot->DrawMovie("WheelSpinArrow", arrow.Number("X") + self.x_offset, arrow.Number("Y") + self.y_offset, game.Layer("Wheel"), 1, 1,
                         host::Color{.alpha = alpha}, nullptr,
                         {.rotation = Rotation{arrow.Number("ROTATION"), arrow.Number("ANCHOR_POINT.X"), arrow.Number("ANCHOR_POINT.Y")}});
    RewindMovieCheck(*game.Slot, "WheelSpinArrow");
}

void RenderMessages(WheelSpin& self) {
    // The arrow shows only before the release. SpinEnd clears spinning, so spinFinished is needed
    // as well to keep the arrow from coming back on the last frame.
    if (!self.spinning && !self.spinFinished) self.DrawCallToAction();
}

void HandleSoundsOnSpinStart(WheelSpin& self) {
    self.game.Slot->PlaySound("WheelSpinFX", {});
}

void SpinStart(WheelSpin& self) {
    Game& game = self.game;
    self.HandleSoundsOnSpinStart();
    // Both are held as double so that the divisions below keep their fractions.
    const double stop = WheelProgressionOf(game).WinIndex, wedges = WedgeCount(game);
    self.winningSegmentIndex = static_cast<int>(stop);
    // The turns that bring the stop wedge to angle zero. With 8 wedges, stop 3 and MINIMUM_SPINS 2
    // this is 1 - 3/8 + 1/8 + 2 = 2.75 turns; wedge 3 lies 0.25 turns ahead of the rotation, which
    // makes 3 whole turns.
    const double base = (1 - stop / wedges + 1 / wedges + WheelNumber(game, "MINIMUM_SPINS")) * TwoPi;
    double reduced = self.rotation;
    while (reduced > TwoPi) reduced -= TwoPi;
    // Taking the reduced angle from the rotation leaves only whole turns, so a drag cannot shift
    // the wheel off the stop wedge. It adds at least one further turn.
    self.targetRotation = base + self.rotation + (TwoPi - reduced);
    const double time = WheelNumber(game, "SPIN_TIME");
    // Chosen so that speed reaches zero exactly at SPIN_TIME with targetRotation covered. For a
    // target of 10 and a time of 4, the acceleration is -1.25 and the start velocity 5, and -0.5 *
    // 1.25 * 16 + 5 * 4 = 10. SPIN_TIME must not be zero.
    self.acceleration = -2 * self.targetRotation / (time * time);
    self.startVelocity = -self.acceleration * time;
    self.SpinStartTime = game.Now();
    self.spinning = true;
}

// A rotation that has come to its target within the last frame still ends the spin, or the wheel would never stop.
void SpinEnd(WheelSpin& self) {
    // Frames seldom fall exactly on SPIN_TIME, so the exact target is set here. Evaluating the
    // formula in Update past that time would turn the wheel backwards again.
    self.rotation = self.targetRotation;
    self.spinning = false;
    self.spinFinished = true;
}

// Numbers the quarters anticlockwise from the upper right: 1 upper right, 2 upper left, 3 lower
// left, 4 lower right. Screen y grows downwards, and a point exactly on a centre line counts as
// left or below.
int GetQuadrent(WheelSpin& self, host::Point point) {
    Game& game = self.game;
    const Point scale = GetGameScale(game);
    const bool right = point.x > WheelNumber(game, "CENTERX") * scale.x, above = point.y < WheelNumber(game, "CENTERY") * scale.y;
    if (right) return above ? 1 : 4;
    return above ? 2 : 3;
}

// Gives the unsigned angle its sign: positive for clockwise on the screen, negative for
// anticlockwise. In quadrant 1 a move of (3, 4) has the direction (0.6, 0.8), counts as below and
// is expected to, so the angle stays positive; the move (-3, -4) gives the negative angle. The two
// points must differ, or the length is zero.
double DetermineRotationDirection(WheelSpin&, double angle, host::Point point, host::Point previous, int quadrant) {
    const double length = std::hypot(point.x - previous.x, point.y - previous.y);
    const double dx = (point.x - previous.x) / length, dy = (point.y - previous.y) / length;
    const bool below =
        quadrant == 1 || quadrant == 3 ? (dx >= 0 && dy >= -0.5) || (dx < 0 && dy > 0.5) : (dx > 0 && dy > 0.5) || (dx <= 0 && dy >= -0.5);
    const bool expectBelow = quadrant == 1 || quadrant == 4;
    return below == expectBelow ? angle : -angle;
}

void HandleWheelDrag(WheelSpin& self) {
    Game& game = self.game;
    const host::Point point = game.Input->GetMouseCoords();
    // The first sample of a drag has nothing to be compared with, so it is only recorded. Update
    // clears previousPoint when it starts the spin.
    if (!self.previousPoint) {
        self.previousPoint = point;
        return;
    }
    const host::Point previous = *self.previousPoint;
    if (point == previous) return;
    const double cx = WheelNumber(game, "CENTERX"), cy = WheelNumber(game, "CENTERY");
    const double ax = previous.x - cx, ay = previous.y - cy, bx = point.x - cx, by = point.y - cy;
    // The cosine of the angle between the two points as seen from the wheel's centre, from their
    // dot product. It carries no direction, which is why DetermineRotationDirection is needed.
    const double cosine = (ax * bx + ay * by) / (std::hypot(ax, ay) * std::hypot(bx, by));
    // A point on the centre, or a cosine that rounding put past 1, gives no angle: the step is left out.
    if (!std::isfinite(cosine) || cosine < -1 || cosine > 1) {
        self.previousPoint = point;
        return;
    }
    const int here = self.GetQuadrent(point), before = self.GetQuadrent(previous);
    double angle = self.DetermineRotationDirection(std::acos(cosine), point, previous, here == before ? here : before);
    if (angle < 0) {
        // Cuts the step so that the tally stops at the limit. With -0.5 already turned back, a
        // step of -0.1 becomes -0.02359; at the limit itself further backward steps become zero. A
        // forward step clears the tally.
        if (self.backwardTurn + angle <= BackwardLimit) angle = BackwardLimit - self.backwardTurn;
        self.backwardTurn += angle;
    } else {
        self.backwardTurn = 0;
    }
    self.rotation += angle;
    self.previousPoint = point;
}

std::string Update(WheelSpin& self) {
    Game& game = self.game;
    std::string next = "WheelSpin";
    // While the wheel spins, the mouse is not read, so the player can neither drag it nor start a
    // second spin.
    if (self.spinning) {
        const double t = game.Now() - self.SpinStartTime, time = WheelNumber(game, "SPIN_TIME");
        if (t < time) {
            self.rotation = 0.5 * self.acceleration * t * t + self.startVelocity * t;
        } else {
            self.SpinEnd();
            next = "WheelReveal";
        }
        // Scale and offsets change linearly with time while the angle slows down. At half of
        // SPIN_TIME the wheel is halfway to its end place and size but has already covered three
        // quarters of its rotation.
        const double start = WheelNumber(game, "STARTSCALE"), fraction = t / time;
        self.wheel_scale = start + (WheelNumber(game, "ENDSCALE") - start) * fraction;
        self.x_offset = (WheelNumber(game, "CENTERX_END") - WheelNumber(game, "CENTERX")) * fraction;
        self.y_offset = (WheelNumber(game, "CENTERY_END") - WheelNumber(game, "CENTERY")) * fraction;
        return next;
    }
    if (game.Input->GetMouseButton(MOUSE_LEFT)) self.HandleWheelDrag();
    // Any release of the left button starts the spin, with or without a drag before it.
    if (game.Input->GetMouseButtonReleased(MOUSE_LEFT) && !self.spinFinished) {
        self.SpinStart();
        self.previousPoint.reset();
    }
    return next;
}

Ref<State> Exec(State& state) {
    Game& game = state.game;
    WheelSpin& self = WheelSpinOf(game);
    StageUtility& utility = game.Utility();
    utility.CommonRender();
    utility.DrawSymbols();
    WheelProgressionOf(game).CommonRender(1);
    const std::string next = self.Update();
    self.Render();
    self.RenderMessages();
    return state.DeriveNextState(next);
}

void OnStateStart(State& state, State*) {
    Game& game = state.game;
    WheelSpin& self = WheelSpinOf(game);
    game.SystemText->SetMessage("", SystemText::Right, {});
    game.SystemText->SetMessage("", SystemText::Left, {});
    if (game.Slot->SoundExists("WheelUnderscore")) game.Slot->PlaySound("WheelUnderscore", "loop");
    self.InitWheel();
    // Rewound by its literal name, so a replacement of GetFXOverlayAsset that returns another
    // movie is not covered by this call.
    game.Slot->RewindMovie("WheelSpinFX");
    game.VisibleSymbolAttr->ShowAll();
    self.StateStartTime = self.SpinStartTime = game.Now();
    self.acceleration = self.startVelocity = 0;
    self.spinning = self.spinFinished = false;
    // No segment is chosen until SpinStart copies the wheel's WinIndex here.
    self.winningSegmentIndex = -1;
    self.x_offset = self.y_offset = 0;
}

// While the wheel waits for the player, a touch anywhere on it spins it.
std::vector<Area> WheelTargets(Game& game) {
    if (game.CurrentState().get() != &WheelSpinOf(game)) return {};
    const WheelSpin& self = WheelSpinOf(game);
    if (self.spinning || self.spinFinished) return {};
    // Half the height of the frame as drawn. A sprite 600 high at SCALE_FRAME 0.5 and wheel_scale
    // 1 gives a radius of 150, so the area is a square of side 300 around the centre, corners
    // included.
    const double radius = game.Slot->GetSpriteHeight("WheelFrame") * WheelNumber(game, "SCALE_FRAME") * self.wheel_scale / 2;
    const host::Point at = Centre(game);
    return {Area{.x = at.x - radius, .y = at.y - radius, .width = 2 * radius, .height = 2 * radius}};
}

// While the wheel waits, its area replaces the targets of the wrapped method instead of joining
// them; at other times those targets pass through unchanged.
std::vector<Area> OfferWheel(Previous<&Game::PickTargets> previous, Game& game) {
    std::vector<Area> targets = WheelTargets(game);
    return targets.empty() ? previous(game) : targets;
}

// The draws thrown away after the generator is seeded by the calendar.
constexpr int DiscardedAtLoad = 6;

void Load(Game& game) {
    const Ref<WheelSpin> spin = AddMainState<WheelSpin>(game, "WheelSpin", Exec, OnStateStart);
    spin->TransitionCallback = TransitionCallback;
    spin->Update = Update;
    spin->Render = Render;
    spin->RenderMessages = RenderMessages;
    spin->InitWheel = InitWheel;
    spin->TransitionSetup = TransitionSetup;
    spin->SpinStart = SpinStart;
    spin->HandleSoundsOnSpinStart = HandleSoundsOnSpinStart;
    spin->HandleWheelDrag = HandleWheelDrag;
    spin->GetQuadrent = GetQuadrent;
    spin->DetermineRotationDirection = DetermineRotationDirection;
    spin->SpinEnd = SpinEnd;
    spin->DrawCallToAction = DrawCallToAction;
    spin->DrawWedges = DrawWedges;
    spin->DrawDividers = DrawDividers;
    spin->DrawHub = DrawHub;
    spin->DrawFrame = DrawFrame;
    spin->DrawIndicator = DrawIndicator;
    spin->DrawFXOverlay = DrawFXOverlay;
    spin->GetFXOverlayAsset = GetFXOverlayAsset;
    spin->GetWheelAssetForPosition = GetWheelAssetForPosition;
    game.PickTargets.Wrap(OfferWheel);
    SeedWheel(game, game.WallTime());
    // These draws must follow SeedWheel, since they are meant to come from the newly seeded
    // sequence.
    for (int draw = 0; draw < DiscardedAtLoad; ++draw) game.Random();
}

const Module module{"MainStates/WheelProgression/MainWheelSpin", Load};

}  // namespace
}  // namespace rw::QIM243
