// The centre capture's results: in the free spins, a symbol with the attribute "Major" in the capture cell (the layout's
// CENTER_CAPTURE_CONFIG REEL and SEGMENT) captures the meters that [features.CENTERCAPTURE.captures] lists for it. The
// act pays what those meters hold (`captureWin`, which the game turns into an award on the cell, of type `captureType`,
// the major), and each of them then grows by `grow` bets (`nextCaptureValue`). The meters start at the layout's MULTIPLIER
// bets at every entry into the bonus, and again after a retrigger.
//
// [features.CENTERCAPTURE]: `captures` (per major's name, the meter numbers it captures), `grow` (5 by default).
// Gaffe key: `drop = N` sends the meters that the Nth free spin captures back to their start values, lower than before.
#include "devhost/DevHost.h"
#include "devhost/Evaluate.h"
#include "devhost/Pack.h"

namespace rw::dev {
namespace {

const Tree& Config(const DevHost& host) {
    return host.config.layout.At("GAME_FEATURE").At("CENTER_CAPTURE_CONFIG");
}

// The meters' start values, by meter number.
std::map<int, Money> StartValues(const DevHost& host) {
    std::map<int, Money> meters;
    const Tree& multipliers = Config(host).At("MULTIPLIER");
    for (int meter = 1; meter <= 4; ++meter) meters[meter] = host.RoundBet().Scaled(multipliers.Number(std::to_string(meter), 0));
    return meters;
}

// The meters as the acts before this one in the round left them.
std::map<int, Money> MetersNow(const DevHost& host) {
    std::map<int, Money> meters = StartValues(host);
    for (const host::StageResult& played : host.BonusResults())
        for (const host::Act& act : played.acts) {
            if (act.nextCaptureValue)
                for (const auto& [meter, value] : *act.nextCaptureValue) meters[meter] = value;
            if (act.nextStageKey == "Bonus") meters = StartValues(host);
        }
    return meters;
}

void Shape(PackSpin& spin) {
    if (spin.stage != "Bonus" || (spin.gaffe && spin.gaffe->result)) return;
    DevHost& host = spin.host;
    const Maths& maths = host.config.maths;
    const Tree& config = Config(host);
    const int reel = static_cast<int>(config.Number("REEL")) - 1, row = static_cast<int>(config.Number("SEGMENT")) - 1;
    const int played = host.BonusResults().size();
    const bool drop = spin.gaffe && spin.gaffe->options.Int("drop", 0) == played + 1;
    const Money grow = host.RoundBet() * Money(spin.options.Int("grow", 5));
    host::Act& act = spin.result.acts[1];
    const Picture picture = PictureOf(host.Reels(spin.stage), act);
    const int symbol = picture.at(reel).at(row);
    if (!host.CheckSymbolAttr(spin.stage, symbol, "Major")) return;
    const List<Tree>& captured = spin.options.Items(Cat("captures.", maths.symbols[symbol]));
    if (captured.empty()) return;
    std::map<int, Money> meters = MetersNow(host), next;
    const std::map<int, Money> start = StartValues(host);
    Money win;
    for (const Tree& listed : captured) {
        const int meter = listed.Int();
        win += meters[meter];
        next[meter] = drop ? start.at(meter) : meters[meter] + grow;
    }
    act.captureWin = win;
    act.captureType = symbol;
    act.nextCaptureValue = std::move(next);
    act.win += win;
    spin.result.win += win;
}

const PackRegistration registration{{.layer = "features/CENTERCAPTURE", .shape = Shape}};

}  // namespace
}  // namespace rw::dev
