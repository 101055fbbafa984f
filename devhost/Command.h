#pragma once

namespace rw::dev {

// The reelwright command, as its program runs it: the exit code, with its output on standard output and its complaints on
// standard error.
int Command(int argc, char** argv);

}  // namespace rw::dev
