#pragma once

#include <optional>
#include <string>
#include <vector>

#include "devhost/Config.h"
#include "devhost/DevHost.h"

namespace rw::dev {

class Session;
struct FrameProbe;

enum class PlayerKind { Patient, Impatient, Monkey };

struct RunOptions {
    std::string platform;
    int spins = 10;
    std::optional<std::uint64_t> seed;
    std::string gaffe;
    PlayerKind player = PlayerKind::Patient;
    Network network = Network::Instant;
    double fps = 60;
    std::string trace;
    std::string screenshot;
    // "STATE" or "STATE+SECONDS", the state as "Main:spin".
    std::string at;
    // An input log to write, and one to play instead of a player; a replay keeps going until its input is spent.
    std::string record, replay;
    // Frames that a round may take before the game counts as stuck.
    int frameBudget = 0;
    bool progress = false;
    // The command line that reproduces the run, for failures.
    std::string command;
    // For measurements: a host that draws nothing (so the picture goes unchecked), and what is told of each of the game's frames.
    bool drawNothing = false;
    FrameProbe* probe = nullptr;
    // For bad-input tests: what the host does to each answer before it pays it (see DevHost::spoil).
    std::function<void(std::string_view stage, host::StageResult& result)> spoil;
    std::function<void(host::Exchange& exchange, host::Host& host)> spoilBeside;
    // And what the host does of its own accord at the start of each frame (see DevHost::spoilFrame).
    std::function<void(int frame, Game& game)> spoilFrame;
    // And the number that spoils every answer of the named host call (see Recorder::spoil).
    std::function<std::optional<double>(std::string_view call)> spoilCall;
};

struct RunOutcome {
    // 0 when every check held, 1 when one failed.
    int exitCode = 0;
    std::string failure;
    // The summary: one JSON object.
    std::string summary;
    // What a developer should hear of, once each, though every check held: a banner drawn that no asset declares.
    std::vector<std::string> notes;
};

// Plays spins headless, as fast as it can, and checks each round. Bad input is a ConfigError.
RunOutcome Run(const Config& config, const RunOptions& options);

// Draws the frame that a session has just run into a PNG file; false with a message when it cannot.
using ScreenshotWriter = bool (*)(Session& session, const std::string& file, std::string& error);
void SetScreenshotWriter(ScreenshotWriter writer);

}  // namespace rw::dev
