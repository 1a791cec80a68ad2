// Linked into every program that draws, when it is built with AddressSanitizer.

/// Mesa's software renderer does not free all the code that it generates, nor the window library
/// its connection to the desktop.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:swrast_dri.so\nleak:libLLVM\nleak:libdbus\n";
}

/// Keeps the graphics driver loaded, so that what its globals hold is not taken for a leak.
extern "C" int dlclose(void*) {
    return 0;
}
