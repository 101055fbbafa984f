#pragma once

#include <list>
#include <map>
#include <string>

#include "common/Library/ShadowState.h"
#include "core/Tree.h"

namespace rw {

// `game.DBO`, also `ShadowStates["DebugOverlay"]`: the developer overlay of the root module "DebugOverlay", which developer
// builds load last. It logs asset calls, watches values, slows the game down and freezes it at a breakpoint, where the
// calling context can be browsed. It runs from "JustBootedUp" to "KillDebugOverlay", and only when `enabled` is set before
// that first frame. Positions are design-screen pixels, scales text scales, times seconds of the process clock.
struct DebugOverlay : Kind<DebugOverlay, ShadowEvent> {
    using Kind::Kind;

    // An entry of a recent-entries list, which is newest first.
    struct Recent {
        std::string description;
        Tree val;
        double time = 0;
        double tout = 0;
    };
    using Fifo = std::list<Recent>;

    // Which host objects have their asset calls intercepted, per kind ("sound", "movie", "static").
    struct AssetObject {
        std::string name;
        std::string label;
        // A disabled object's calls do not reach the host, and answer true.
        bool enabled = true;
        bool logged = false;
    };
    struct Operation {
        std::string name;
        std::string label;
    };
    struct AssetKind {
        List<AssetObject> objects;
        List<Operation> operations;
    };

    // A value of the global watch, evaluated afresh each time it is drawn. An Error or an absent value skips it.
    struct Watched {
        std::string label;
        Tree (*expression)(Game& game);
    };

    // A node of the breakpoint snapshot: a table's "[key]" with its entries, or a leaf "key:" with its value's text.
    struct Node {
        std::string key;
        std::string value;
        std::vector<Node> children;
    };
    struct Frame {
        std::string label;
        std::vector<Node> nodes;
    };

    bool enabled = false;
    bool broken = false;
    std::string font;

    struct {
        Fifo fifo;
        double drawX = 10, drawY = 70, seperationY = 19, seperationX = 480, scale = 0.7, timeout = 5;
        bool enabled = false;
        std::map<std::string, AssetKind, std::less<>> Settings;
    } assets;

    struct {
        List<Watched> list;
        Fifo fifo;
        double drawX = 1100, drawY = 70, tabWidth = 7, seperationY = 12, scale = 0.5, seperationX = 300, timeout = 5;
        bool local_enabled = false, global_enabled = false;
    } vars;

    struct {
        double drawX = 10, drawY = 100, seperationY = 19, seperationX = 300, scale = 0.7;
        // The selected frame, from 1, and per depth the selected node, from 1.
        int frame = 1;
        List<int> selected;
        bool enabled = false;
        double scroll_step = 15;
        double scroll = 0;
        List<Frame> callstack;
    } bp;

    double slow_step = 0.05;
    double slow = 0;
    double slow_time = 0;
    // A break asked for by key, taken during the next frame's interface render.
    bool userBreak = false;
    // The asset calls and the states' frames are wrapped by the first start only.
    bool intercepting = false;

    // Takes a breakpoint while `enabled` of `bp` is set: snapshots the calling context and freezes the states.
    void Break(std::source_location caller = std::source_location::current());
    void BreakIf(bool condition, std::source_location caller = std::source_location::current());
    // Sample and hold: shows a value under a description in the local watch for a while. A description already shown stays.
    void SnH(std::string_view description, Tree value = {}, std::optional<double> timeout = {});
};

}  // namespace rw
