#pragma once

#include "host/Screen.h"

namespace rw::host {

// Keys and mouse buttons by the codes that the game names them with.
class Input {
public:
    // While held.
    virtual bool GetKey(int key) = 0;
    // Once for each press.
    virtual bool GetBufferedKey(int key) = 0;
    // Whether GetBufferedKey may be true for any key this frame: games that ask many keys ask this first. A host that cannot
    // tell in one question says yes.
    virtual bool AnyBufferedKey() { return true; }
    virtual bool GetMouseButton(int button) = 0;
    virtual bool GetBufferedMouseButton(int button) = 0;
    // In the frame in which the button is let go.
    virtual bool GetMouseButtonReleased(int button) = 0;
    // Whether GetMouseButtonReleased may be true for any button this frame, without taking a release: games that test many
    // buttons ask this first. A host that cannot tell in one question says yes.
    virtual bool AnyMouseButtonReleased() { return true; }
    // Design-screen pixels.
    virtual Point GetMouseCoords() = 0;

protected:
    ~Input() = default;
};

}  // namespace rw::host
