// A major that lands in the capture cell of the bonus plays its smart capture movie as soon as its reel stops, and the
// spin waits for it. Each spin's end rewinds the movie of what the cell holds, in either stage.
#include "common/Library/Events.h"
#include "features/CENTERCAPTURE/CenterCapture.h"

namespace rw {
namespace {

// The symbol in the capture cell, if the stage shows one there.
std::optional<int> CaptureSymbol(Game& game) {
    const VisibleSymbolGrid& visible = game.Utility().VisibleSymbols;
    const List<int>* const reel = visible.Find(CaptureConfig::Reel(game));
    const int* const symbol = reel ? reel->Find(CaptureConfig::Segment(game)) : nullptr;
    return symbol ? std::optional<int>(*symbol) : std::nullopt;
}

std::string SmartMovie(int symbol) {
    return Cat("CaptureHP", symbol, "Smart");
}

bool DoSmartCapture(SpinnerUpdate& self) {
    Game& game = self.game;
    if (game.StageName() != "Bonus") return true;
    const Ref<SpinRecord>* const record = game.SpinnerState.Find(CaptureConfig::Reel(game));
    if (!record || !*record || (*record)->state != "Done") return true;
    const std::optional<int> symbol = CaptureSymbol(game);
    if (!symbol || !game.Symbol->Attr(*symbol, "Major")) return true;
    GameStage& stage = *game.Stage;
    const std::string movie = SmartMovie(*symbol);
    const bool playing = stage.DrawMovie(movie, 0, 0, game.Layer("SymbolAnimation") + 1, 1, 1, {}, nullptr);
    if (playing && !stage.IsSoundPlaying(movie)) stage.PlaySound(movie);
    return !playing;
}

bool Update(Previous<&SpinnerUpdate::exec> previous, SpinnerUpdate& self) {
    const bool done = previous(self);
    const bool captured = self.Ext<CaptureSpinnerUpdate>().DoSmartCapture();
    return done && captured;
}

void RewindSmartCapture(Game& game) {
    if (const std::optional<int> symbol = CaptureSymbol(game)) game.Stage->RewindMovie(SmartMovie(*symbol));
}

void Load(Game& game) {
    StandardUpdate& update = game.StandardSpinner->update();
    update.Ext<CaptureSpinnerUpdate>().DoSmartCapture = DoSmartCapture;
    update.exec.Wrap(Update);
    game.Event->Register("SpinStateEnded", RewindSmartCapture);
}

const Module module{"ReelSpinner", Load};

}  // namespace
}  // namespace rw
