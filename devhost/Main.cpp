/*
 * Hands the command line to Command and returns its result as the exit code.
 */
#include "devhost/Command.h"

int main(int argc, char** argv) {
    return rw::dev::Command(argc, argv);
}
