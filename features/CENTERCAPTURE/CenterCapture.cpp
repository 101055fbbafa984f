// What the centre capture's modules share: the layout's capture keys, the bonus stage's meters and the capture roll-up state.
#include "features/CENTERCAPTURE/CenterCapture.h"

#include "common/Platform.h"

namespace rw {
namespace {

// Reads the capture's settings from the layout under one prefix and holds two helpers for the
// roll-up state. The accessors look the layout up on each call and keep nothing.
constexpr std::string_view Config = "FEATURE.CENTER_CAPTURE_CONFIG";

std::string Key(std::string_view key) {
    return Cat(Config, ".", key);
}

}  // namespace

int CaptureConfig::Reel(Game& game) {
    return game.LYT.Int(Key("REEL"));
}

int CaptureConfig::Segment(Game& game) {
    return game.LYT.Int(Key("SEGMENT"));
}

int CaptureConfig::CaptureLayer(Game& game) {
    return game.LYT.Int(Key("CAPTURE.Z"));
}

List<int> CaptureConfig::Meters(Game& game) {
    const std::string path = Key("METERS.INDICES");
    const Tree& listed = game.LYT.Find(path);
    if (listed.IsAbsent()) Fail("the layout has no {}", path);
    List<int> meters;
    // The layout may give a single number or a list, so 3 alone yields a list with one meter.
    if (listed.IsNumber()) meters.push_back(listed.Int());
    for (const Tree& meter : listed.Items()) meters.push_back(meter.Int());
    // Checked here once, so callers can use the numbers to index meters without a test of their
    // own.
    for (const int meter : meters)
        if (meter < 1 || meter > 4) Fail("{} lists meter {}; meters are numbered 1 to 4", path, meter);
    return meters;
}

int CaptureConfig::MetersLayer(Game& game) {
    return game.LYT.Int(Key("METERS.Z"));
}

double CaptureConfig::Multiplier(Game& game, int meter) {
    return game.LYT.Number(Key(Cat("MULTIPLIER.", meter)));
}

double CaptureConfig::RollupDelay(Game& game, int type) {
    return game.LYT.Number(Key(Cat("ROLLUP_BY_TYPE.", type)));
}

Ref<State> SlamCaptureRollup(WebCaptureRollUp& self, std::string_view name) {
    Game& game = self.game;
    // Only raises the flag; the state's next frame reads it and finishes the count.
    if (game.Platform->Input->SpinPressed()) self.RollupSlammed = true;
    return game.SlotState->DeriveNextState(self, name);
}

// Returns a reference into the act, valid only until nextCaptureValue is reset.
const std::map<int, Money>& NextCaptureValue(const Act& act) {
    if (!act.nextCaptureValue) Fail("the act has no \"nextCaptureValue\", which a capture carries");
    return *act.nextCaptureValue;
}

}  // namespace rw
