#pragma once

#include <array>
#include <optional>
#include <string>
#include <variant>

#include "common/Library/Stage.h"
#include "core/Functor.h"
#include "core/List.h"
#include "core/Maybe.h"
#include "core/Money.h"

namespace rw {

// A parameter of a presentation component: fixed, or a generator that is called on every Get, so that a component follows
// live game data. Made from nothing it gives nothing.
template <class T>
class Value {
public:
    static constexpr bool omittable = true;
    using Generator = Body<Game, T()>;

    Value() = default;
    Value(T value) : raw_(std::move(value)) {}
    Value(const char* text) requires std::is_same_v<T, std::string> : raw_(std::string(text)) {}
    Value(Generator generator) : raw_(std::move(generator)) {}
    Value(T (*generator)(Game& game)) : raw_(Generator(generator)) {}
    template <class Lambda>
    requires std::is_empty_v<Lambda> && requires(Lambda lambda, Game& game) {
        { lambda(game) } -> std::same_as<T>;
    }
    Value(Lambda lambda) : raw_(Generator(lambda)) {}

    std::optional<T> Get(Game& game) const {
        if (const T* const value = std::get_if<T>(&raw_)) return *value;
        if (const Generator* const generator = std::get_if<Generator>(&raw_)) return (*generator)(game);
        return std::nullopt;
    }
    // Present and not false; 0 is present.
    bool IsSet(Game& game) const {
        const std::optional<T> value = Get(game);
        if constexpr (std::is_same_v<T, bool>)
            return value.value_or(false);
        else
            return value.has_value();
    }
    bool IsGenerator() const { return std::holds_alternative<Generator>(raw_); }
    bool IsAbsent() const { return std::holds_alternative<std::monostate>(raw_); }

private:
    std::variant<std::monostate, T, Generator> raw_;
};

using Number = Value<double>;
using Word = Value<std::string>;
using Flag = Value<bool>;

// Alpha, red, green, blue, each from 0 to 1.
struct ColorValues {
    static constexpr bool omittable = true;
    Number alpha = 1.0, red = 1.0, green = 1.0, blue = 1.0;
};

// Design-screen pixels.
struct PointValues {
    Number x = 0.0, y = 0.0;
};

// A place, with the draw layer that overrides the transition's own when given.
struct PositionValues : PointValues {
    Maybe<Number> z;
};

struct ScaleValues {
    Number x = 1.0, y = 1.0;
};

// A part of a transition's presentation: a movie, a sound, a sprite, a text, a roll-up, or a modifier of another component.
// Each kind has bodies for its own members only. Everything draws and plays on `Slot`.
struct Component : Kind<Component> {
    using Kind::Kind;

    // t is the seconds since the transition state started; layer is the state's.
    HOOK(Present, void(double t, int layer));
    HOOK(IsPresentationDone, bool(double t));
    // Prepares a new run, at the start of a transition state.
    HOOK(Reset, void());
    // At the end of the transition state.
    HOOK(Destroy, void());
    // The asset's name now.
    HOOK(GetAsset, std::string());
    // The z of Position when it has one, else the given layer.
    HOOK(GetLayer, int(int layer));

    Word Asset;
    Maybe<ColorValues> Color;
    Maybe<PositionValues> Position;
    Maybe<ScaleValues> Scale;
    // The component that a modifier acts on.
    Owned<Component> Child;
    int LoopCount = 0;

    // Chained transitions reset such a component when its own link starts, since only then is its asset known.
    bool HasGeneratorAsset() const { return Asset.IsGenerator(); }
    // The innermost component below the modifiers.
    Component& Innermost();
};

struct MovieComponent : Kind<MovieComponent, Component> {
    using Kind::Kind;
    Flag Loop;
    Number Duration, Delay;
};

struct AnimationComponent : Kind<AnimationComponent, Component> {
    using Kind::Kind;
    Flag Loop;
    Number Duration;
};

// Sound and EnduringSound: the same data, with bodies of their own.
struct SoundComponent : Kind<SoundComponent, Component> {
    using Kind::Kind;
    Flag Loop;
    Number Delay;
    // A play waits while the asset already plays, an earlier transition's voice of it say; the older generation's does not.
    bool AsksIfPlaying = true;
    Voice voice;
    // Absent until the sound has started in this run.
    Maybe<double> StartTime;
};

struct SpriteComponent : Kind<SpriteComponent, Component> {
    using Kind::Kind;
};

struct TextComponent : Kind<TextComponent, Component> {
    using Kind::Kind;
    Word FontName, Text, Orientation;
};

// Credits a win and rolls it up; it draws nothing itself, so no modifier wraps it.
struct CreditRollupComponent : Kind<CreditRollupComponent, Component> {
    using Kind::Kind;
    enum class Phase { PreRollup, InProgress, PostRollup, Done };
    Number Delay, PostPause;
    Value<Money> Win;
    Phase State = Phase::PreRollup;
    double PauseUntil = 0;
};

// Fades its child in and out: fade-in start, fade-in done, fade-out start, fade-out done, in seconds.
struct AlphaBlendComponent : Kind<AlphaBlendComponent, Component> {
    using Kind::Kind;
    std::array<Number, 4> KeyFrames;
    Flag LoopBlending;
};

// Moves its child in a straight line over Duration seconds.
struct MoveComponent : Kind<MoveComponent, Component> {
    using Kind::Kind;
    PointValues Start, Finish;
    Number Duration;
    Maybe<int> LayerOverride;
};

using Components = List<Ref<Component>>;

// The layer of a Movie, Sprite or Text: the z of its Position when it has one, else the given layer.
int GetLayer(Component& component, int layer);
// A Movie's, Sprite's or Text's colour, place and scale now.
Tint ColorOf(Component& component);
Point PlaceOf(Component& component);
Point ScaleOf(Component& component);
// "left", "right", else centred: the alignment that a layout or a text component names.
Align AlignmentOf(std::string_view orientation);
// A Movie's window: with a delay it draws after it, with a duration for that long (after the delay, when both are given).
bool ShouldPlayMovie(MovieComponent& movie, double t);

// A list of components that several holders share: a branch presents whatever its lists hold when it is entered.
struct ComponentList : Kind<ComponentList> {
    ComponentList(Game& game, Components items = {}) : Kind(game), items(std::move(items)) {}
    Components items;
};

}  // namespace rw
