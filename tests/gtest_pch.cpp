// Gives the precompiled test header a target to be built with; it has no code of its own.
