/*
 * Builds a game's table of modules, runs them on demand and owns the game's objects. The
 * constructor gathers the modules of the layers, in layer order, under lower-cased paths, and Load
 * later runs the list of one path. Objects that are made or copied go through Adopt, which puts
 * their cells in a ring headed by cells_. Objects walks that ring, and the destructor empties it.
 */
#include "core/Runtime.h"

#include <algorithm>
#include <string>
#include <unordered_map>

#include "core/Layers.h"
#include "core/Nearest.h"
#include "core/Text.h"

namespace rw {
namespace {

struct Path {
    struct Loaded {
        Module::Function load;
        std::string_view path;
        // A copy, because the list of layers is local to the constructor.
        std::string layer;
    };
    std::vector<Loaded> modules;
    // Meaningful only during the constructor, whose local list it points into. Meeting the same
    // layer twice there means that it repeats a path.
    const Layer* lastLayer = nullptr;
    bool loaded = false;
};

// A layout value that a module read and did not find, named with the module: the innermost one, where loads nest.
class ReadByModule : public LayoutError {
public:
    using LayoutError::LayoutError;
};

bool Takes(const Layer& layer, std::string_view path) {
    return layer.only.empty() || std::ranges::any_of(layer.only, [&](const std::string& only) { return EqualIgnoringCase(only, path); });
}

}  // namespace

struct Runtime::Paths : std::unordered_map<std::string, Path> {};

Runtime::Runtime(Game& game, const std::vector<Layer>& launched) : Object(game, *this), paths_(std::make_unique<Paths>()) {
    const std::vector<Layer> layers = WithBorrowedModules(launched);
    for (const Layer& layer : layers) {
        const std::vector<const Module*>* modules = Module::OfLayer(layer.name);
        if (!modules) Fail("no layer \"{}\" is linked into this program{}", layer.name, DidYouMean(layer.name, LinkedLayers()));
        for (const Module* module : *modules) {
            if (!Takes(layer, module->path)) continue;
            Path& path = (*paths_)[ToLower(module->path)];
            if (std::exchange(path.lastLayer, &layer) == &layer) Fail("layer \"{}\" has two modules \"{}\"", layer.name, module->path);
            // A module without a load function still enters the table, so HasModule finds its path
            // and Load accepts it.
            if (module->load) path.modules.push_back({module->load, module->path, layer.name});
        }
        for (const std::string& only : layer.only)
            if ((*paths_)[ToLower(only)].lastLayer != &layer) {
                std::vector<std::string> paths;
                for (const Module* module : *modules) paths.emplace_back(module->path);
                Fail("layer \"{}\" has no module \"{}\"{}", layer.name, only, DidYouMean(only, paths));
            }
    }
}

// Objects can refer to each other in circles, so counting references does not end them all.
Runtime::~Runtime() {
    // These handles keep the counts above zero, so a destructor that drops its handles to other
    // objects cannot delete those or free their cells during the loop.
    const std::vector<Ref<Object>> pinned = Objects();
    while (cells_.next != &cells_) {
        detail::Cell* const cell = cells_.next;
        cells_.next = cell->next;
        // Linked to itself, the cell can be released later by a handle that outlives the game
        // without touching the ring. The object is nulled before its destructor runs, so handles
        // to it already read as empty.
        cell->previous = cell->next = cell;
        delete std::exchange(cell->object, nullptr);
    }
}

void Runtime::Load(std::string_view path) {
    const auto found = paths_->find(ToLower(path));
    if (found == paths_->end()) Fail("no layer has a module \"{}\"", path);
    // Marked before the modules run, so modules that load each other in a circle do not recurse. A
    // load that throws is not run again either.
    if (std::exchange(found->second.loaded, true)) return;
    for (const Path::Loaded& module : found->second.modules) try {
            module.load(game);
        } catch (const ReadByModule&) {
            throw;
        } catch (const LayoutError& error) {
            throw ReadByModule(error.path, Cat(error.what(), " (read by the module \"", module.path, "\" of ", module.layer, ")"));
        }
}

void Runtime::Load(std::initializer_list<std::string_view> paths) {
    for (const std::string_view path : paths) Load(path);
}

bool Runtime::HasModule(std::string_view path) const {
    return paths_->contains(ToLower(path));
}

bool Runtime::WasLoaded(std::string_view path) const {
    const auto found = paths_->find(ToLower(path));
    return found != paths_->end() && found->second.loaded;
}

std::vector<Ref<Object>> Runtime::Objects() const {
    std::vector<Ref<Object>> objects;
    for (const detail::Cell* cell = cells_.next; cell != &cells_; cell = cell->next) objects.emplace_back(*cell->object);
    return objects;
}

detail::AnyRef Runtime::Adopt(Object* object) {
    // The new cell goes in just before the head, which keeps the ring oldest first. Its count
    // starts at 0 and the returned handle makes it 1, so dropping that handle deletes the object.
    object->cell_ = new detail::Cell{.object = object, .previous = cells_.previous, .next = &cells_};
    cells_.previous = cells_.previous->next = object->cell_;
    return detail::AnyRef(*object);
}

Object* Runtime::Clone() const {
    Fail("a game cannot be copied");
}

void Runtime::Assign(const Object&) {
    Fail("a game cannot be assigned to");
}

}  // namespace rw
