// The standard easing equations. Each is written once, as the shape of its "in" form over progress from 0 to 1; the "out",
// "inOut" and "outIn" forms are that shape reflected and halved.
#include "common/Library/Easing.h"

#include <cmath>
#include <map>
#include <numbers>

namespace rw {
namespace {

using Shape = double (*)(double progress);

double Linear(double p) {
    return p;
}
double Quad(double p) {
    return p * p;
}
double Cubic(double p) {
    return p * p * p;
}
double Quart(double p) {
    return p * p * p * p;
}
double Quint(double p) {
    return p * p * p * p * p;
}
double Sine(double p) {
    return 1 - std::cos(p * std::numbers::pi / 2);
}
// Exact at both ends, where the formula alone misses them by a thousandth.
double Expo(double p) {
    return p == 0 ? 0 : p == 1 ? 1 : std::exp2(10 * (p - 1));
}
double Circ(double p) {
    return 1 - std::sqrt(1 - p * p);
}

template <double Overshoot>
double BackBy(double p) {
    return p * p * ((Overshoot + 1) * p - Overshoot);
}
// The usual overshoot of a tenth, and the larger one that the two-halved forms take so that each half overshoots as much.
constexpr double BackOvershoot = 1.70158;
constexpr auto Back = BackBy<BackOvershoot>;
constexpr auto BackHalves = BackBy<BackOvershoot * 1.525>;

template <double Period>
double ElasticOf(double p) {
    if (p == 0 || p == 1) return p;
    return -std::exp2(10 * (p - 1)) * std::sin((p - 1 - Period / 4) * 2 * std::numbers::pi / Period);
}
// Periods in parts of the duration; the two-halved forms swing more slowly.
constexpr auto Elastic = ElasticOf<0.3>;
constexpr auto ElasticHalves = ElasticOf<0.45>;

// Bounce is written in its "out" form: four falling arcs, each of them a parabola around its peak.
double BounceOut(double p) {
    constexpr double step = 2.75;
    const auto arc = [p](double peak, double height) { return 7.5625 * (p - peak) * (p - peak) + height; };
    if (p < 1 / step) return arc(0, 0);
    if (p < 2 / step) return arc(1.5 / step, 0.75);
    if (p < 2.5 / step) return arc(2.25 / step, 0.9375);
    return arc(2.625 / step, 0.984375);
}
double Bounce(double p) {
    return 1 - BounceOut(1 - p);
}

template <Shape In>
double Out(double p) {
    return 1 - In(1 - p);
}
template <Shape In>
double InOut(double p) {
    return p < 0.5 ? In(2 * p) / 2 : 1 - In(2 - 2 * p) / 2;
}
template <Shape In>
double OutIn(double p) {
    return p < 0.5 ? Out<In>(2 * p) / 2 : 0.5 + In(2 * p - 1) / 2;
}

template <Shape S>
double Curve(double elapsed, double start, double change, double duration) {
    return start + change * S(Progress(elapsed, duration));
}

struct Family {
    std::string_view name;
    EasingCurve in, out, inOut, outIn;
};

template <Shape In, Shape InHalves = In>
constexpr Family Make(std::string_view name) {
    return {name, Curve<In>, Curve<Out<In>>, Curve<InOut<InHalves>>, Curve<OutIn<In>>};
}

constexpr Family Families[] = {
    Make<Quad>("quad"),
    Make<Cubic>("cubic"),
    Make<Quart>("quart"),
    Make<Quint>("quint"),
    Make<Sine>("sine"),
    Make<Expo>("expo"),
    Make<Circ>("circ"),
    Make<Back, BackHalves>("back"),
    Make<Elastic, ElasticHalves>("elastic"),
    Make<Bounce>("bounce"),
};

// The curves that layers added, by lower-case name.
struct AddedCurves {
    std::map<std::string, EasingCurve, std::less<>> byName;
};

EasingCurve Standard(std::string_view name) {
    if (name == "linear" || name == "timepointfade") return Curve<Linear>;
    for (const auto& [prefix, member] :
         {std::pair{"inout", &Family::inOut}, {"outin", &Family::outIn}, {"in", &Family::in}, {"out", &Family::out}}) {
        const std::string_view mode(prefix);
        if (!name.starts_with(mode)) continue;
        for (const Family& family : Families)
            if (name.substr(mode.size()) == family.name) return family.*member;
    }
    return nullptr;
}

// Layers add their own curves in their modules of this path.
const Module module{"Library/Easing"};

}  // namespace

EasingCurve FindEasing(const Game& game, std::string_view name) {
    const std::string key = ToLower(name);
    if (const AddedCurves* const added = game.FindExt<AddedCurves>()) {
        if (const auto found = added->byName.find(key); found != added->byName.end()) return found->second;
    }
    return Standard(key);
}

EasingCurve GetEasing(const Game& game, std::string_view name) {
    const EasingCurve curve = FindEasing(game, name);
    if (!curve) Fail("there is no easing curve \"{}\"", name);
    return curve;
}

// Told as every other layout value that is absent or not of the kind read.
EasingCurve GetLayoutEasing(const Game& game, Tree::Path key) {
    const std::string_view name = game.LYT.Text(key);
    const EasingCurve curve = FindEasing(game, name);
    if (!curve) {
        // The key's whole name, as the layout's own errors give it: asked for as a table, the text is refused with it.
        std::string path{std::string_view(key)};
        try {
            game.LYT.Section(key);
        } catch (const LayoutError& error) {
            path = error.path;
        }
        throw LayoutError(path, Cat("layout value ", path, " is not an easing curve: it is \"", name, "\""));
    }
    return curve;
}

void AddEasing(Game& game, std::string_view name, EasingCurve curve) {
    game.Ext<AddedCurves>().byName[ToLower(name)] = curve;
}

double Ease(const Game& game, std::string_view name, double elapsed, double start, double change, double duration) {
    return GetEasing(game, name)(elapsed, start, change, duration);
}

double EaseFade(const Game& game, std::string_view name, double fadeInStart, double fadeInDuration, double fadeOutStart,
                double fadeOutDuration, double startTime) {
    return EaseFade(game, GetEasing(game, name), fadeInStart, fadeInDuration, fadeOutStart, fadeOutDuration, startTime);
}

double EaseFade(const Game& game, EasingCurve curve, double fadeInStart, double fadeInDuration, double fadeOutStart, double fadeOutDuration,
                double startTime) {
    const double elapsed = game.Now() - startTime;
    const double rise = elapsed < fadeInStart ? 0 : curve(elapsed - fadeInStart, 0, 1, fadeInDuration);
    const double fall = elapsed < fadeOutStart ? 1 : curve(elapsed - fadeOutStart, 1, -1, fadeOutDuration);
    return std::min(rise, fall);
}

double timePointFade(const Game& game, double fadeInStart, double fadeInDuration, double fadeOutStart, double fadeOutDuration,
                     double startTime) {
    return EaseFade(game, "linear", fadeInStart, fadeInDuration, fadeOutStart, fadeOutDuration, startTime);
}

namespace easing {
const EasingCurve linear = Curve<Linear>, inSine = Curve<Sine>, outSine = Curve<Out<Sine>>, inOutSine = Curve<InOut<Sine>>,
                  inQuad = Curve<Quad>, outQuad = Curve<Out<Quad>>, inOutQuad = Curve<InOut<Quad>>;
}  // namespace easing

}  // namespace rw
