#pragma once

#include <map>
#include <string>
#include <string_view>
#include <type_traits>

#include "host/Bridge.h"
#include "host/Control.h"
#include "host/Developer.h"
#include "host/Evaluator.h"
#include "host/Exchange.h"
#include "host/Input.h"
#include "host/MetaGame.h"
#include "host/Paylines.h"
#include "host/ReelManager.h"
#include "host/Scenes.h"
#include "host/Screen.h"

namespace rw::host {

// A scaled web build draws every asset at `Scale` while `Enabled`. Other builds have none.
struct XBridge {
    bool Enabled = false;
    double Scale = 1;
};

// Everything that a studio's host gives one game. It outlives the game; the optional parts may be null.
struct Host {
    // Each stage's own assets by stage name ("Main", and "Bonus" in a game with free spins), and the shared ones.
    std::map<std::string, Screen*, std::less<>> stages;
    Screen* shared = nullptr;
    // Extra screens by name: "Top", "DigitalTopper", "DigitalGlass", and the button deck "Kelpad".
    std::map<std::string, Screen*, std::less<>> screens;

    Scenes* scenes = nullptr;
    Evaluator* evaluator = nullptr;
    MetaGame* metaGame = nullptr;
    Input* input = nullptr;
    Control* control = nullptr;
    Clock* clock = nullptr;
    Console* console = nullptr;
    Developer* developer = nullptr;
    Bridge* bridge = nullptr;
    XBridge* xBridge = nullptr;
    // The payline presentation, and the reel colours of the games that have them.
    PaylinesPC* paylinesPC = nullptr;
    ReelManager* reelManager = nullptr;
    // The development host: the meter panel that it previews ("PHONE", "TABLET", "CANVAS", or empty for its own), and the
    // height of the glass screen above the main one, which its mouse coordinates include.
    std::string Preview;
    double GlassOffset = 0;

    // Points each interface that `parts` implements at it, for a host whose one object is several of them.
    template <class Parts>
    void Offer(Parts& parts) {
        if constexpr (std::is_base_of_v<Scenes, Parts>) scenes = &parts;
        if constexpr (std::is_base_of_v<Evaluator, Parts>) evaluator = &parts;
        if constexpr (std::is_base_of_v<MetaGame, Parts>) metaGame = &parts;
        if constexpr (std::is_base_of_v<Input, Parts>) input = &parts;
        if constexpr (std::is_base_of_v<Control, Parts>) control = &parts;
        if constexpr (std::is_base_of_v<Clock, Parts>) clock = &parts;
        if constexpr (std::is_base_of_v<Console, Parts>) console = &parts;
        if constexpr (std::is_base_of_v<Developer, Parts>) developer = &parts;
        if constexpr (std::is_base_of_v<Bridge, Parts>) bridge = &parts;
        if constexpr (std::is_base_of_v<PaylinesPC, Parts>) paylinesPC = &parts;
        if constexpr (std::is_base_of_v<ReelManager, Parts>) reelManager = &parts;
    }

    Screen* Stage(std::string_view name) const {
        const auto found = stages.find(name);
        return found == stages.end() ? nullptr : found->second;
    }
    Screen* Extra(std::string_view name) const {
        const auto found = screens.find(name);
        return found == screens.end() ? nullptr : found->second;
    }
};

}  // namespace rw::host
