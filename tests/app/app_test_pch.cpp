// Gives the precompiled header of the window tests a target to be built with; no code of its own.
