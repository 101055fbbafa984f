#pragma once

#include <deque>
#include <map>
#include <string>
#include <string_view>

#include "common/Game.h"
#include "common/Library/Stage.h"
#include "common/Platform.h"
#include "core/Tree.h"
#include "host/Bridge.h"

namespace rw {

// A list that grows and shrinks at both ends. Its elements keep their positions, from `first` to `last`, which may run
// below 0; it is empty while first > last. Popping an empty list is the Error "list is empty".
template <class T>
class Deque {
public:
    int first = 0, last = -1;

    bool empty() const { return first > last; }
    int size() const { return last - first + 1; }
    // An Error outside first to last.
    T& operator[](int position) {
        if (position < first || position > last) Fail("position {} of a list that holds {} to {}", position, first, last);
        return items_[position - first];
    }

    void pushleft(T value) {
        items_.push_front(std::move(value));
        --first;
    }
    void pushright(T value) {
        items_.push_back(std::move(value));
        ++last;
    }
    T popleft() {
        if (empty()) Fail("list is empty");
        T value = std::move(items_.front());
        items_.pop_front();
        ++first;
        return value;
    }
    T popright() {
        if (empty()) Fail("list is empty");
        T value = std::move(items_.back());
        items_.pop_back();
        --last;
        return value;
    }

private:
    std::deque<T> items_;
};

// Elements leave in the order in which they came. Dequeuing an empty queue is the Error "queue is empty".
template <class T>
class Queue : public Deque<T> {
public:
    int numElements = 0;

    void enqueue(T element) {
        this->pushleft(std::move(element));
        ++numElements;
    }
    void push(T element) { enqueue(std::move(element)); }
    T dequeue() {
        if (numElements == 0) Fail("queue is empty");
        --numElements;
        return this->popright();
    }
    T pop() { return dequeue(); }
};

// A round button: its centre and radius in design-screen pixels.
struct Circle {
    double x = 0, y = 0, r = 0;
};

// Whether `game.ButtonPressed` may be true for some button this frame. The library's own test, unwatched, is false for every
// button without a release of the mouse, and draws nothing then while the click areas are hidden.
bool ButtonMayBePressed(Game& game);
// Whether the left button is held with the mouse strictly inside the rectangle; false without one.
bool ButtonPressing(Game& game, const Area* button);
// Whether the left button was let go in this frame inside the circle, edge included; false without one.
bool CircleButtonPressed(Game& game, const Circle* button);
// Edges included, unlike the button tests.
bool PointInRect(Point point, double x, double y, double width, double height);
bool PointInRect(Point point, const Area& area);
bool MouseIn(Game& game, const Area& area);
bool PointInCircle(Point point, double x, double y, double r);
// Either key of a left and right pair, as the two shift keys.
bool EitherKeyHeld(Game& game, int left, int right);

struct StageUtility;

// Shapes per-cell marks to the stage's window, a list a reel and a mark a visible cell, and sets every mark false. The
// framework's `ClearAnimateMatrix` clears the animate matrix so; layers clear matrices of their own beside it.
void ClearCellMarks(const StageUtility& utility, Grid<bool>& marks);

// Every cell of a grid, reel by reel: visit(reel, segment, cell).
template <class Rows, class Visit>
void ForEachCell(Rows& grid, Visit visit) {
    for (int reel = 1; reel <= grid.size(); ++reel)
        for (int segment = 1; segment <= grid[reel].size(); ++segment) visit(reel, segment, grid[reel][segment]);
}

// The dim sprite "common_Dim" of Slot stretched over the rectangle on the layer DrawnRectArea: where click areas lie.
void DrawRectArea(Game& game, const Area& area);
void DrawRectArea(Game& game, double x, double y, double width, double height);
// Rewinds the object's movie once it is done, so that drawing it every frame loops it.
void RewindMovieCheck(Surface& object, std::string_view movie);

// Halves upward: 2.5 gives 3, -2.5 gives -2.
double RoundNumber(double number);
// The asset scale of a scaled web build, when the host had one switched on as the helpers loaded; else 1.
double GetCrossbridgeScale(const Game& game);
// How much larger the host shows the design screen (`GAME_SCALE_X`, `GAME_SCALE_Y`); an Error where it gives no number.
Point GetGameScale(const Game& game);
// Sends an event to the presentation bridge, when there is one that offers it.
void Quillon(Game& game, std::string_view event, std::initializer_list<host::BridgeValue> arguments = {});

// Console dumps: the cells of a grid row by row, and a layout table with its tables nested, each table once.
template <class T>
void Print2DTable(Game& game, const Grid<T>& rows) {
    for (int row = 1; row <= rows.size(); ++row) {
        game.Print("--------Row: {} --------", row);
        for (int column = 1; column <= rows[row].size(); ++column) game.Print("Col: {}:   {}", column, rows[row][column]);
    }
}
void PrintTable(Game& game, const Tree& value);

// The handler of "SkipThisSpin": the current state of the current stage gives up its presentation, stops every sound and
// starts a new bet on its next frame. Its own body and end step come back when it ends, and its end step does not run then;
// a new bet that leaves it where it is ends the skip on that frame, which the state's own body then plays.
void HandleSkipThisSpin(Game& game);

// Times the hooks of the game and of every object alive when Init runs, while recording. A hook's key is "<Kind>.<hook>".
// The timing stays installed for the game's life; Start and End only switch the recording.
struct Profiler : Kind<Profiler>, Probe {
    using Kind::Kind;

    struct Record {
        int count = 0;
        // Milliseconds that the latest call took.
        double time = 0;
    };
    std::map<std::string, Record, std::less<>> functions;
    bool enabled = false;

    void Init();
    void Start() { enabled = true; }
    void End() { enabled = false; }
    void Clear() { functions.clear(); }

    void Enter(const AnyHook& hook, std::source_location caller) override;
    void Leave(const AnyHook& hook) noexcept override;

private:
    double Milliseconds();

    struct Timing {
        const AnyHook* hook;
        double start;
    };
    std::vector<Timing> running_;
    std::map<const AnyHook*, Probe*> earlier_;
    bool reading_ = false;
};
Profiler& ProfilerOf(Game& game);

}  // namespace rw
