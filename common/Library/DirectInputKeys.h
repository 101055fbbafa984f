#pragma once

// The layers' name for the key and mouse-button codes, which live in host/ since a host needs them too.
#include "host/Keys.h"
