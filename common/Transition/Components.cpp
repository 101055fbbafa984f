// The presentation components of transitions and the modifiers that fade and move them.
#include "common/Transition/Components.h"

#include <cmath>

#include "common/Game.h"
#include "common/MetaGame.h"
#include "common/Platform.h"
#include "common/RollupPlayer.h"
#include "common/StageUtility.h"
#include "common/Transition/Fade.h"
#include "common/Transition/SoundRecord.h"
#include "common/TransitionState.h"

namespace rw {

// Load puts factories on the game's Transition, and each factory returns a component whose values
// and hooks are filled in. Present draws or advances a component for the time t,
// IsPresentationDone tells whether it still has something to show, and Reset, where there is one,
// readies it for another run. Values are read when they are used, not when the component is built,
// so an asset or a place may change while it shows. The modifiers draw nothing themselves: they
// write the alpha or the place into their child and then present it. Movies and animations are
// drawn, rewound and asked for their end by asset name, through the game's one slot object.
Number MovieStart::Delay() const {
    if (const Number* const delay = std::get_if<Number>(&value)) return *delay;
    return {};
}

// A flag answers for itself; a number counts as set whenever it is present, whatever its value.
bool MovieStart::IsSet() const {
    if (const bool* const flag = std::get_if<bool>(&value)) return *flag;
    return !std::get<Number>(value).IsAbsent();
}

namespace {

double Read(Game& game, const Number& value, double fallback = 0) {
    return value.Get(game).value_or(fallback);
}

}  // namespace

// Any other word, an empty or misspelled one included, centers the text.
Align AlignmentOf(std::string_view orientation) {
    if (orientation == "left") return Align::Left;
    if (orientation == "right") return Align::Right;
    return Align::Center;
}

// A channel without a value counts as 1, so a fade needs to set only alpha and leaves the other
// channels as they are.
Tint ColorOf(Component& self) {
    if (!self.Color) return Color{};
    const ColorValues& color = *self.Color;
    Game& game = self.game;
    return Surface::GenerateColor(Read(game, color.alpha, 1), Read(game, color.red, 1), Read(game, color.green, 1),
                                  Read(game, color.blue, 1));
}

Point PlaceOf(Component& self) {
    if (!self.Position) return {};
    return {Read(self.game, self.Position->x), Read(self.game, self.Position->y)};
}

Point ScaleOf(Component& self) {
    if (!self.Scale) return {1, 1};
    return {Read(self.game, self.Scale->x, 1), Read(self.game, self.Scale->y, 1)};
}

// Follows the children down to the part that is drawn: for a move around a blend around a text,
// the text. A component without a child is its own innermost.
Component& Component::Innermost() {
    Component* component = this;
    while (component->Child) component = component->Child.get();
    return *component;
}

int GetLayer(Component& self, int layer) {
    // The component's own z wins over the layer passed in; a z that gives no value falls back to
    // that layer. The cast drops the fraction, so 4.9 becomes 4.
    if (self.Position && self.Position->z) return static_cast<int>(self.Position->z->Get(self.game).value_or(layer));
    return layer;
}

// Strict at both ends, so a duration of 0 never draws.
bool ShouldPlayMovie(MovieComponent& self, double t) {
    Game& game = self.game;
    const std::optional<double> duration = self.Duration.Get(game), delay = self.Delay.Get(game);
    // A delay of 1 and a duration of 2 draw while t is between 1 and 3. A duration alone also
    // draws at t = 0, and a delay alone draws without end.
    if (duration && delay) return *delay < t && t < *delay + *duration;
    if (duration) return *duration > t;
    if (delay) return t > *delay;
    return true;
}

namespace {

std::string AssetOf(Component& self) {
    return self.Asset.Get(self.game).value_or("");
}

SlotObject& Shared(Game& game) {
    return *game.Slot;
}

void PresentMovie(MovieComponent& self, double t, int layer) {
    Game& game = self.game;
    SlotObject& slot = Shared(game);
    // The name is read once per call, so the drawing, the end test and the rewind concern the same
    // movie even if the asset's value changes between frames.
    const std::string asset = self.GetAsset();
    if (ShouldPlayMovie(self, t)) {
        const Point place = PlaceOf(self), scale = ScaleOf(self);
        game.TransitionPlaying = slot.DrawMovie(asset, place.x, place.y, self.GetLayer(layer), scale.x, scale.y, ColorOf(self));
    }
    // This stands outside the drawing test: a looping movie that has ended is rewound even while
    // its delay or duration keeps it hidden.
    if (self.Loop.IsSet(game) && slot.MovieIsDone(asset)) {
        slot.RewindMovie(asset);
        ++self.LoopCount;
    }
}

// A movie that the host lacks is the host's affair: it answers done for it.
bool MovieIsDone(Component& self) {
    // Duration and Delay play no part: a movie hidden by its duration is not done until the slot
    // says that the asset has ended.
    return Shared(self.game).MovieIsDone(self.GetAsset());
}

void ResetMovie(Component& self) {
    Shared(self.game).RewindMovie(self.GetAsset());
    self.LoopCount = 0;
}

void PresentAnimation(AnimationComponent& self, double t, int layer) {
    Game& game = self.game;
    SlotObject& slot = Shared(game);
    const std::string asset = self.GetAsset();
    const std::optional<double> duration = self.Duration.Get(game);
    if (!duration || *duration > t) {
        const Point place = PlaceOf(self);
        // The layer is used as given and the scale is fixed at 1, so unlike a movie, an animation
        // takes only x and y from its position.
        game.TransitionPlaying = slot.DrawAnimation(asset, place.x, place.y, layer, ColorOf(self), 1, 1);
    }
    if (self.Loop.IsSet(game) && slot.AnimationIsDone(asset)) {
        slot.RewindAnimation(asset);
        ++self.LoopCount;
    }
}

bool AnimationIsDone(Component& self) {
    return Shared(self.game).AnimationIsDone(self.GetAsset());
}

void ResetAnimation(Component& self) {
    Shared(self.game).RewindAnimation(self.GetAsset());
    self.LoopCount = 0;
}

// StartTime must be set, so callers test it first. The result is on the game's clock, not the
// state's time t: a sound of 4 seconds started at 10 ends at 14.
double SoundEnd(SoundComponent& self) {
    return *self.StartTime + Shared(self.game).GetSoundDuration(AssetOf(self));
}

void PresentSound(SoundComponent& self, double t) {
    Game& game = self.game;
    SlotObject& slot = Shared(game);
    const std::string asset = AssetOf(self);
    // A sound is due once after a reset, and again only if it loops and its length has passed. The
    // test for a missing StartTime must come first, because SoundEnd reads it.
    const bool due = !self.StartTime || (self.Loop.IsSet(game) && game.Now() >= SoundEnd(self));
    // The delay is strict, so even a delay of 0 starts nothing at t = 0. With AsksIfPlaying, a
    // start is put off while the asset is already sounding and is tried again at the next call.
    if (t <= Read(game, self.Delay) || !due || (self.AsksIfPlaying && slot.IsSoundPlaying(asset))) return;
    self.voice = slot.PlaySound(asset);
    self.StartTime = game.Now();
    ++self.LoopCount;
}

// A sound that has not started is not done, so a condition that waits for it also waits through
// its delay.
bool SoundIsDone(SoundComponent& self) {
    return self.StartTime && self.game.Now() >= SoundEnd(self);
}

bool Always(Component&) {
    return true;
}

// Only a sound still within its length is stopped, and by the voice that PlaySound returned rather
// than by its asset name.
void DestroySound(SoundComponent& self) {
    if (self.StartTime && self.game.Now() < SoundEnd(self)) Shared(self.game).StopVoice(self.voice);
}

// This forgets the voice without stopping it, so a later Destroy cannot stop a sound started
// before the reset. The count goes to -1 so that the first play makes it 0 and only repeats count
// from 1.
void ResetSound(SoundComponent& self) {
    self.voice = {};
    self.StartTime.reset();
    self.LoopCount = -1;
}

void PresentSprite(Component& self, double, int layer) {
    const Point place = PlaceOf(self), scale = ScaleOf(self);
    Shared(self.game).DrawSprite(AssetOf(self), place.x, place.y, self.GetLayer(layer), ColorOf(self), nullptr, scale.x, scale.y);
}

void PresentText(TextComponent& self, double, int layer) {
    Game& game = self.game;
    const Point place = PlaceOf(self), scale = ScaleOf(self);
    Shared(game).DrawString(self.FontName.Get(game).value_or(""), self.Text.Get(game).value_or(""), place.x, place.y, self.GetLayer(layer),
                            AlignmentOf(self.Orientation.Get(game).value_or("center")), ColorOf(self), scale.x, scale.y);
}

using Phase = CreditRollupComponent::Phase;

// The state is Done before the meta game hears of it. WinCycleEnd pairs with the WinCycleStart
// sent when the rollup began, under the same conditions.
void FinishRollup(CreditRollupComponent& self) {
    self.State = Phase::Done;
    if (!self.game.IsPrototype() && self.game.MetaGame) self.game.MetaGame->WinCycleEnd();
}

// Steps through PreRollup, InProgress, PostRollup and Done, by at most one phase per call;
// PostRollup is skipped when no pause is given.
void PresentCreditRollup(CreditRollupComponent& self, double t) {
    Game& game = self.game;
    RollupPlayer& rollup = *game.RollupPlayer;
    switch (self.State) {
        case Phase::PreRollup: {
            const Money win = self.Win.Get(game).value_or(Money());
            // The player is shared by the game, so a rollup already running holds this one back,
            // even past its delay.
            if (t <= Read(game, self.Delay) || rollup.IsRollingUp()) return;
            StageUtility& stage = game.Utility();
            // The whole win is added to the credits and the meter when the count starts, not as it
            // runs. It must happen once per run, which the change to InProgress ensures.
            stage.credits += win;
            stage.winMeter += win;
            rollup.Start(win, stage.GetBet());
            if (!game.IsPrototype() && game.MetaGame) game.MetaGame->WinCycleStart();
            self.State = Phase::InProgress;
            return;
        }
        case Phase::InProgress:
            rollup.Update();
            // The press is read after the update and before the end test, so a slam that ends the
            // rollup is noticed in the same call. The platform, its input and the hook may each be
            // absent.
            if (game.Platform && game.Platform->Input && game.Platform->Input->SpinPressed && game.Platform->Input->SpinPressed())
                rollup.Slam();
            if (rollup.IsRollingUp()) return;
            // A pause of 1.5 after a rollup that ends at 12 lasts until 13.5 on the game's clock.
            // No pause finishes now, while a pause of 0 still waits for the next call.
            if (const std::optional<double> pause = self.PostPause.Get(game)) {
                self.PauseUntil = game.Now() + *pause;
                self.State = Phase::PostRollup;
            } else {
                FinishRollup(self);
            }
            return;
        case Phase::PostRollup:
            if (game.Now() >= self.PauseUntil) FinishRollup(self);
            return;
        case Phase::Done:
            return;
    }
}

bool CreditRollupIsDone(CreditRollupComponent& self) {
    return self.State == Phase::Done;
}

// Back in PreRollup, the component adds its win to the credits and the meter again when it is next
// presented past its delay.
void ResetCreditRollup(CreditRollupComponent& self) {
    self.State = Phase::PreRollup;
}

// Sprites and texts have no Reset, hence the test of the hook as well as of the child.
void ResetChild(Component& self) {
    if (self.Child && self.Child->Reset) self.Child->Reset();
}

void PresentAlphaBlend(AlphaBlendComponent& self, double t, int layer) {
    Game& game = self.game;
    const double fadeInStart = Read(game, self.KeyFrames[0]), fadeInDone = Read(game, self.KeyFrames[1]);
    const double fadeOutStart = Read(game, self.KeyFrames[2]), fadeOutDone = Read(game, self.KeyFrames[3]);
    // Wraps t into one cycle that ends with the fade-out: with a cycle of 4, a t of 9.5 becomes
    // 1.5. The test for a positive length keeps the division from meeting 0. The child is
    // presented with the wrapped time too, so its own delays run again in every cycle.
    if (self.LoopBlending.IsSet(game) && fadeOutDone > 0) t -= fadeOutDone * std::floor(t / fadeOutDone);
    const double alpha = FadeAlpha({fadeInStart, fadeInDone, fadeOutStart, fadeOutDone}, t);
    if (!self.Child) return;
    // Only the direct child's alpha is written, and only if it has a color; a child without one is
    // presented unfaded.
    if (self.Child->Color) self.Child->Color->alpha = alpha;
    self.Child->Present(t, layer);
}

// This looks at the time alone: neither the child nor looping matters, so a looping blend also
// counts as done after its first cycle.
bool AlphaBlendIsDone(AlphaBlendComponent& self, double t) {
    return t > Read(self.game, self.KeyFrames[3]);
}

void PresentMove(MoveComponent& self, double t, int layer) {
    Game& game = self.game;
    const double duration = Read(game, self.Duration);
    const double lambda = Progress(t, duration);
    if (!self.Child) return;
    if (self.Child->Position) {
        // Both ends are read at each call, so they may change during the move. With x from 100 to
        // 300, a lambda of 0.5 places the child at 200. Its z is left alone.
        self.Child->Position->x = Lerp(Read(game, self.Start.x), Read(game, self.Finish.x), lambda);
        self.Child->Position->y = Lerp(Read(game, self.Start.y), Read(game, self.Finish.y), lambda);
    }
    self.Child->Present(t, layer);
}

bool MoveIsDone(MoveComponent& self, double t) {
    return t > Read(self.game, self.Duration);
}

void ResetMove(MoveComponent& self) {
    ResetChild(self);
    // PresentMove writes only x and y, so setting z once per reset is enough. Placing the
    // component through Position replaces z as well; the next reset brings the override back.
    if (self.LayerOverride && self.Child && self.Child->Position) self.Child->Position->z = Number(*self.LayerOverride);
}

Ref<Component> Movie(Transition& self, Word asset, Flag loop, Number duration, const MovieStart& start) {
    const Ref<MovieComponent> movie = self.game.Make<MovieComponent>();
    movie->Asset = std::move(asset);
    movie->Loop = std::move(loop);
    movie->Duration = std::move(duration);
    movie->Delay = start.Delay();
    // Even empty, these values must be there: the modifiers skip a child without a Color or a
    // Position, so the movie could be neither faded nor moved.
    movie->Color = ColorValues{};
    movie->Position = PositionValues{};
    movie->Scale = ScaleValues{};
    movie->Reset = ResetMovie;
    movie->Present = PresentMovie;
    movie->IsPresentationDone = MovieIsDone;
    movie->GetAsset = AssetOf;
    movie->GetLayer = GetLayer;
    return movie;
}

Ref<Component> Animation(Transition& self, Word asset, Flag loop, Number duration) {
    const Ref<AnimationComponent> animation = self.game.Make<AnimationComponent>();
    animation->Asset = std::move(asset);
    animation->Loop = std::move(loop);
    animation->Duration = std::move(duration);
    animation->Color = ColorValues{};
    animation->Position = PositionValues{};
    animation->Reset = ResetAnimation;
    animation->Present = PresentAnimation;
    animation->IsPresentationDone = AnimationIsDone;
    animation->GetAsset = AssetOf;
    return animation;
}

// Adds the playing to the bare record; what counts as done, and whether leaving stops the sound,
// is for the two callers to set.
Ref<SoundComponent> MakeSound(Transition& self, Word asset, Flag loop, Number delay) {
    const Ref<SoundComponent> sound = MakeSoundRecord(self, std::move(asset), std::move(loop), std::move(delay));
    sound->Present = PresentSound;
    return sound;
}

// The sound counts as done only after its length has passed, and it is cut off when the component
// is destroyed. The last argument is ignored.
Ref<Component> Sound(Transition& self, Word asset, Flag loop, Number delay, bool) {
    const Ref<SoundComponent> sound = MakeSound(self, std::move(asset), std::move(loop), std::move(delay));
    sound->IsPresentationDone = SoundIsDone;
    sound->Destroy = DestroySound;
    return sound;
}

// Answers done from the start, so it holds no state back, and has no Destroy hook, so it is not
// stopped with its component.
Ref<Component> EnduringSound(Transition& self, Word asset, Flag loop, Number delay) {
    const Ref<SoundComponent> sound = MakeSound(self, std::move(asset), std::move(loop), std::move(delay));
    sound->IsPresentationDone = Always;
    return sound;
}

Ref<Component> Sprite(Transition& self, Word asset, const ColorValues& color) {
    const Ref<SpriteComponent> sprite = self.game.Make<SpriteComponent>();
    sprite->Asset = std::move(asset);
    sprite->Color = color;
    sprite->Position = PositionValues{};
    sprite->Scale = ScaleValues{};
    sprite->Present = PresentSprite;
    sprite->IsPresentationDone = Always;
    sprite->GetLayer = GetLayer;
    return sprite;
}

Ref<Component> Text(Transition& self, Word font, Word text, Word orientation, const ColorValues& color, bool) {
    const Ref<TextComponent> component = self.game.Make<TextComponent>();
    component->FontName = std::move(font);
    component->Text = std::move(text);
    // Only an absent word is replaced here; a word that gives no value later is centered when the
    // text is drawn.
    component->Orientation = orientation.IsAbsent() ? Word("center") : std::move(orientation);
    component->Color = color;
    component->Position = PositionValues{};
    component->Scale = ScaleValues{};
    component->Present = PresentText;
    component->IsPresentationDone = Always;
    component->GetLayer = GetLayer;
    return component;
}

Ref<Component> CreditRollup(Transition& self, Number delay, Value<Money> win, Number postPause) {
    const Ref<CreditRollupComponent> rollup = self.game.Make<CreditRollupComponent>();
    rollup->Delay = std::move(delay);
    rollup->Win = std::move(win);
    rollup->PostPause = std::move(postPause);
    rollup->Reset = ResetCreditRollup;
    rollup->Present = PresentCreditRollup;
    rollup->IsPresentationDone = CreditRollupIsDone;
    return rollup;
}

}  // namespace

// The record has no Present and no IsPresentationDone yet, so the caller must set both. An absent
// delay becomes 0, and the count starts at -1 as after a reset.
Ref<SoundComponent> MakeSoundRecord(Transition& self, Word asset, Flag loop, Number delay) {
    const Ref<SoundComponent> sound = self.game.Make<SoundComponent>();
    sound->Asset = std::move(asset);
    sound->Loop = std::move(loop);
    sound->Delay = delay.IsAbsent() ? Number(0.0) : std::move(delay);
    sound->LoopCount = -1;
    sound->Reset = ResetSound;
    return sound;
}

bool SoundLengthHasPassed(SoundComponent& self) {
    return SoundIsDone(self);
}

// With key times 0, 1, 3 and 4, a t of 0.5 gives 0.5, 2 gives 1, 3.25 gives 0.75, and 4 gives 0.
// The tests keep each quotient between 0 and 1, so no clamping is needed.
double FadeAlpha(const TextFade& fade, double t) {
    // The fade-out comes first, so one that begins before the fade-in is done takes over. A fade of no length has an empty
    // interval, so nothing divides by its length.
    if (t < fade.inStart || t >= fade.outDone) return 0;
    if (t > fade.outStart) return 1 - (t - fade.outStart) / (fade.outDone - fade.outStart);
    if (t < fade.inDone) return (t - fade.inStart) / (fade.inDone - fade.inStart);
    return 1;
}

namespace {

Ref<Component> AlphaBlend(Transition& self, const Ref<Component>& child, Number fadeInStart, Number fadeInDone, Number fadeOutStart,
                          Number fadeOutDone, Flag loop) {
    const Ref<AlphaBlendComponent> blend = self.game.Make<AlphaBlendComponent>();
    blend->Child = child;
    // The order matters: PresentAlphaBlend reads the times by index, and the last one is both the
    // cycle's length and the time after which the blend is done.
    blend->KeyFrames = {std::move(fadeInStart), std::move(fadeInDone), std::move(fadeOutStart), std::move(fadeOutDone)};
    blend->LoopBlending = std::move(loop);
    blend->Reset = ResetChild;
    blend->Present = PresentAlphaBlend;
    blend->IsPresentationDone = AlphaBlendIsDone;
    return blend;
}

Ref<Component> AlphaText(Transition& self, Word font, Word text, Number fadeInStart, Number fadeInDone, Number fadeOutStart,
                         Number fadeOutDone, Word orientation, const ColorValues& color, Flag loop) {
    // Both parts are built through the hooks, so a replaced Text or AlphaBlend is used. The result
    // is the blend, and the text is its child.
    return self.AlphaBlend(self.Text(std::move(font), std::move(text), std::move(orientation), color), std::move(fadeInStart),
                           std::move(fadeInDone), std::move(fadeOutStart), std::move(fadeOutDone), std::move(loop));
}

Ref<Component> Move(Transition& self, const Ref<Component>& child, const PointValues& start, const PointValues& finish, Number duration,
                    std::optional<int> layerOverride) {
    const Ref<MoveComponent> move = self.game.Make<MoveComponent>();
    move->Child = child;
    move->Start = start;
    move->Finish = finish;
    move->Duration = std::move(duration);
    move->LayerOverride = layerOverride;
    move->Reset = ResetMove;
    move->Present = PresentMove;
    move->IsPresentationDone = MoveIsDone;
    return move;
}

Ref<Component> Position(Transition&, const Ref<Component>& component, const PointValues& position, std::optional<Number> z,
                        const std::optional<ScaleValues>& scale) {
    // Every part of the chain is placed, because the one that draws may lie below modifiers that
    // draw nothing. A null component is returned as it came.
    for (Component* part = component.get(); part; part = part->Child.get()) {
        // The whole position is replaced, so leaving out z removes one set earlier; a scale left
        // out keeps the old one. A move still overwrites its child's x and y when it is presented.
        part->Position = PositionValues{position, z};
        if (scale) part->Scale = scale;
    }
    return component;
}

// The game's Transition must exist by now. Code that builds through these hooks picks up whichever
// factory is in force at that moment.
void Load(Game& game) {
    Transition& transition = *game.Transition;
    transition.Movie = Movie;
    transition.Animation = Animation;
    transition.Sound = Sound;
    transition.EnduringSound = EnduringSound;
    transition.Sprite = Sprite;
    transition.Text = Text;
    transition.CreditRollup = CreditRollup;
    transition.AlphaBlend = AlphaBlend;
    transition.AlphaText = AlphaText;
    transition.Move = Move;
    transition.Position = Position;
}

const Module module{"Transition/Components", Load};

}  // namespace
}  // namespace rw
