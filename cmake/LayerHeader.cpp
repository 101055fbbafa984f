// Compiles the layers' precompiled header; it has no code of its own.
