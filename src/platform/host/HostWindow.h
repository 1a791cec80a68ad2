#pragma once

#include "platform/scene/Engine.h"

#include <chrono>

struct SDL_Window;
union SDL_Event;

namespace Platform {

/// The desktop window that stands where a phone's screen would: it owns the OpenGL context and the
/// main loop. It must be made before the engine that it runs, and outlive it.
class HostWindow {
public:
    /// Smaller, in the same shape, on a display that cannot hold that size. Throws Error when there
    /// is no display or no OpenGL ES 3.
    HostWindow(const std::string& title, int width, int height);
    ~HostWindow();
    HostWindow(const HostWindow&) = delete;
    HostWindow& operator=(const HostWindow&) = delete;

    /// Gives the current engine this screen, the sound device, the clipboard and the browser.
    void Connect();
    /// From a picture file among the assets, named with its extension.
    void SetIcon(const std::string& file);

    /// Runs frames until the window is closed, a signal comes or the application asks to quit.
    /// Minimising pauses the application, and no frames run until it is restored.
    void Run();

private:
    /// Starts and ends the library.
    struct Video {
        Video();
        ~Video();
    };

    void ReadSize();
    void Handle(const SDL_Event& event);
    void HandleWindowChange(int change);
    Vector2 ToPixels(int x, int y) const;
    void WaitForNextFrame();

    Video video;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window;
    void* context = nullptr;
    float pixelsPerPoint = 1;
    std::chrono::steady_clock::time_point nextFrame;
};

} // namespace Platform
