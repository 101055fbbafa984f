#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "devhost/Config.h"

namespace rw::dev {

class Session;

struct PlayOptions {
    std::string platform;
    // For scripted runs: close after this many frames (0: when the window is closed), and write the last frame here.
    int frames = 0;
    std::string screenshot;
    // An input log to write, which `run --replay` plays headless.
    std::string record;
};

// Opens a resizable window and plays the game in it until it is closed. Without a display it says so, plays some spins
// headless and writes a screenshot. Returns the exit code.
int Play(const Config& config, const PlayOptions& options);

// How wide the window's picture is in design pixels: the main screen's width, and any screens beside it.
double CanvasWidth(const Config& config, std::string_view platform);
// How high it is: the main screen's height, and the host's status line under it.
double CanvasHeight(const Config& config);

// The game's code of a key that SDL names; 0 for a key that the game has no code for.
int KeyCode(int key);

// The session's last frame painted at design size: 8-bit RGBA pixels, row by row from the top; none, with a message, when
// it cannot be painted.
struct PaintedFrame {
    int width = 0, height = 0;
    std::vector<std::uint8_t> rgba;
};
PaintedFrame PaintFrame(Session& session, std::string& error);
// Paints the session's last frame at design size into a PNG file.
bool WriteScreenshot(Session& session, const std::string& file, std::string& error);

}  // namespace rw::dev
