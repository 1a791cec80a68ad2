// Preloaded into an SDL program, it times each frame from the end of its input to the end of its
// swap. It adds a line for each to the file that FRAME_LOG names: both moments, in seconds on the
// monotonic clock.

#include <dlfcn.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>

namespace {

double Now() {
    const auto time = std::chrono::steady_clock::now().time_since_epoch();
    return std::chrono::duration<double>(time).count();
}

template <class Function>
Function* Real(Function&, const char* name) {
    return reinterpret_cast<Function*>(dlsym(RTLD_NEXT, name));
}

double frameStart = Now();

} // namespace

extern "C" int SDL_PollEvent(void* event) {
    static const auto poll = Real(SDL_PollEvent, "SDL_PollEvent");
    const int found = poll(event);
    frameStart = Now();
    return found;
}

extern "C" void SDL_GL_SwapWindow(void* window) {
    static const auto swap = Real(SDL_GL_SwapWindow, "SDL_GL_SwapWindow");
    static const char* const name = std::getenv("FRAME_LOG");
    static std::FILE* const log = name ? std::fopen(name, "w") : nullptr;
    swap(window);
    if (log) {
        std::fprintf(log, "%f %f\n", frameStart, Now());
        std::fflush(log);
    }
}
