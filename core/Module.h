#pragma once

#include <source_location>
#include <string>
#include <string_view>
#include <vector>

namespace rw {

class Game;

// What one layer does when a path is loaded. Define one at namespace scope: `const Module module{"MainStates/MainIdle", Load};`
// Its layer is its folder: "common", "archive", "features/<pack>", "families/<code>" or "games/<code>".
// Without a function it only declares the path, for later layers to fill.
class Module {
public:
    using Function = void (*)(Game&);

    explicit Module(std::string_view path, Function load = nullptr, std::source_location place = std::source_location::current());
    // For a module that lives outside the tree.
    Module(std::string_view layer, std::string_view path, Function load);
    Module(const Module&) = delete;

    // Every module linked into the program, by layer. Complete before main starts, and never changed afterwards.
    static const std::vector<const Module*>* OfLayer(std::string_view layer);

    const std::string_view path;
    const Function load;
};

// One of the layers that make up a game.
struct Layer {
    std::string name;
    // When not empty, only these paths are taken from it.
    std::vector<std::string> only = {};
};

// A base layer that stands on modules of another base: a game built on it loads the other base restricted to these paths,
// then this base, whose module of a borrowed path runs after the borrowed one and patches it. Define one at namespace scope,
// once for the base: `const Borrowing borrowing{"archive", "common", {"Library/Events", ...}};`.
class Borrowing {
public:
    Borrowing(std::string_view base, std::string_view from, std::vector<std::string> paths);
    Borrowing(const Borrowing&) = delete;

    static const Borrowing* Of(std::string_view base);

    const std::string from;
    const std::vector<std::string> paths;
};

// The layers that a game loads, in order: a base that borrows is preceded by the layer it borrows from, restricted to its
// list. Every host's game is loaded through it.
std::vector<Layer> WithBorrowedModules(const std::vector<Layer>& layers);

}  // namespace rw
