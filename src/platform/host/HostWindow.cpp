/*
 * Runs the engine in a desktop window through SDL. SDL must be started before the window and its
 * OpenGL ES context are made; Connect then opens graphics and sound and hooks up links and the
 * clipboard. Run alternates frames with event handling until a quit is requested, turning SDL's
 * events into input, size changes and pauses. SDL gives positions in window points while the
 * engine takes pixels, so each size change renews the ratio between them.
 */
#include "platform/host/HostWindow.h"

#include "platform/audio/Audio.h"
#include "platform/base/Log.h"
#include "platform/device/Device.h"
#include "platform/graphics/Graphics.h"
#include "platform/graphics/pictures/Bitmap.h"
#include "platform/scene/assets/Resources.h"

#include <SDL.h>

#include <thread>

namespace Platform {
namespace {

using Kind = InputEvent::Kind;

constexpr int SmallestSide = 240;
/// A signal does not wake the library, so even an idle loop looks up now and then.
constexpr int MinimisedWaitMilliseconds = 250;

// Must be called before another SDL call can replace the error text.
[[noreturn]] void Fail(std::string_view what) {
    throw Error(fmt::format("{}: {}", what, SDL_GetError()));
}

/// With no display the library falls back on a driver that shows nothing. That is only of use to
/// someone who asked for it.
bool HasDisplay() {
    // SDL returns null here until its video part has started, so this must follow SDL_Init.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    return SDL_getenv("SDL_VIDEODRIVER") || (driver != "offscreen" && driver != "dummy");
}

SDL_Window* OpenWindow(const std::string& title, Vector2 size) {
    constexpr float TitleBar = 48;
    if (SDL_Rect room; SDL_GetDisplayUsableBounds(0, &room) == 0) {
        // The title bar's height is taken off the room. Both sides then shrink by one factor and
        // do not grow: 1080 by 1920 in a usable 1920 by 1040 is scaled by 992/1920 to 558 by 992.
        const Vector2 fit = Vector2(room.w, static_cast<float>(room.h) - TitleBar) / size;
        size *= std::min({1.f, fit.x, fit.y});
    }
    // SDL uses these attributes when it creates the window, so they must be set first.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const auto channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    return SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                            RoundToInt(size.x), RoundToInt(size.y),
                            SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
}

std::string ReadClipboard() {
    // SDL allocates the text, so it has to be released with SDL_free.
    const std::unique_ptr<char, void (*)(void*)> text(SDL_GetClipboardText(), SDL_free);
    return text ? text.get() : "";
}

void OpenInBrowser(const std::string& url) {
    if (SDL_OpenURL(url.c_str()) != 0)
        Log::Warning("Cannot open a link: {}", SDL_GetError());
}

void KeepScreenAwake(bool awake) {
    if (awake)
        SDL_DisableScreenSaver();
    else
        SDL_EnableScreenSaver();
}

void SetMinimised(bool minimised) {
    // Run looks at this same reason to stop drawing frames and wait instead.
    Engine::Current().SetPaused(PauseReason::Host, minimised);
    Service<Audio>().SuspendSpeakers(minimised);
}

void PushKey(const SDL_KeyboardEvent& event) {
    const SDL_Keycode code = event.keysym.sym;
    // Comes before the repeat check, so a held Backspace keeps sending key presses while the other
    // keys count once. Typed characters arrive as text events, so V matters here only with Ctrl.
    if (code == SDLK_BACKSPACE)
        GetInput().Push({.kind = Kind::KeyDown, .key = Key::Backspace});
    else if (event.repeat)
        return;
    else if (code == SDLK_ESCAPE || code == SDLK_AC_BACK)
        GetInput().Push({.kind = Kind::KeyDown, .key = Key::Escape});
    else if (code == SDLK_RETURN || code == SDLK_KP_ENTER)
        GetInput().Push({.kind = Kind::KeyDown, .key = Key::Return});
    else if (code == SDLK_v && (event.keysym.mod & KMOD_CTRL))
        GetInput().Push({.kind = Kind::Text, .text = ReadClipboard()});
}

} // namespace

HostWindow::Video::Video() {
    // The hints are set before SDL_Init so that they are in place when the video driver starts.
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    if (SDL_Init(SDL_INIT_VIDEO) != 0)
        Fail("Cannot open a window");
    if (!HasDisplay()) {
        // The destructor does not run for an object whose constructor throws, so SDL is shut down
        // by hand.
        SDL_Quit();
        throw Error("Cannot open a window: there is no display");
    }
}

HostWindow::Video::~Video() {
    SDL_Quit();
}

HostWindow::HostWindow(const std::string& title, int width, int height)
    : window(OpenWindow(title, {width, height}), SDL_DestroyWindow) {
    if (!window)
        Fail("Cannot open a window");
    context = SDL_GL_CreateContext(window.get());
    // A throw here still destroys the window, since that member is already complete.
    if (!context)
        Fail("Cannot start OpenGL ES 3");
    // Applies to the current context, which SDL_GL_CreateContext has just made this one.
    SDL_GL_SetSwapInterval(1);
    SDL_SetWindowMinimumSize(window.get(), SmallestSide, SmallestSide);
}

HostWindow::~HostWindow() {
    // The context goes before the window, which as a member is destroyed after this body.
    SDL_GL_DeleteContext(context);
}

void HostWindow::Connect() {
    // Comes first, so that the screen has its size when graphics open.
    ReadSize();
    Service<Graphics>().UseWindow();
    Service<Graphics>().Open();
    Service<Audio>().OpenSpeakers();

    Device& device = Service<Device>();
    device.urlOpener = OpenInBrowser;
    device.clipboardWriter = [](const std::string& text) { SDL_SetClipboardText(text.c_str()); };
}

void HostWindow::SetIcon(const std::string& file) {
    try {
        Bitmap icon = Bitmap::Decode(GetResources().ReadFile(file).value_or(""));
        // The surface borrows the pixels of `icon`, so the bitmap must outlive it; a row is width
        // * 4 bytes. SDL copies the picture for the window, so both can go afterwards.
        SDL_Surface* surface =
            SDL_CreateRGBSurfaceWithFormatFrom(icon.Address(0, 0), icon.width, icon.height, 32,
                                               icon.width * 4, SDL_PIXELFORMAT_RGBA32);
        SDL_SetWindowIcon(window.get(), surface);
        SDL_FreeSurface(surface);
    } catch (const FormatError& error) {
        Log::Error("{}: {}", file, error.what());
    }
}

void HostWindow::Run() {
    Engine& engine = Engine::Current();
    while (!engine.IsQuitRequested()) {
        if (engine.IsPausedBy(PauseReason::Host)) {
            // With a null event this only waits, and leaves what arrives in the queue for the loop
            // below.
            SDL_WaitEventTimeout(nullptr, MinimisedWaitMilliseconds);
        } else {
            engine.RunFrame(true);
            SDL_GL_SwapWindow(window.get());
            KeepScreenAwake(engine.screen.sleepTimeout == Screen::NeverSleep);
            WaitForNextFrame();
        }
        // Runs while minimised too, or the event that ends the pause would not be seen.
        for (SDL_Event event; SDL_PollEvent(&event);)
            Handle(event);
    }
    engine.Quit();
}

void HostWindow::WaitForNextFrame() {
    // At a rate of 60 a frame has about 16.7 ms: after 10 ms of work it sleeps for the rest, after
    // 40 it does not sleep. The floor of 1 prevents a division by zero.
    const auto period = std::chrono::nanoseconds(std::chrono::seconds(1)) /
                        std::max(GetScreen().targetFrameRate, 1);
    // A late frame is not made up for by hurrying the next ones.
    nextFrame = std::max(nextFrame + period, std::chrono::steady_clock::now());
    std::this_thread::sleep_until(nextFrame);
}

void HostWindow::ReadSize() {
    int width = 0, height = 0, points = 0;
    // On a dense display the drawable has more pixels than the window has points: 1600 over 800
    // gives a ratio of 2. The floors of 1 keep zero out of the screen's size and the division.
    SDL_GL_GetDrawableSize(window.get(), &width, &height);
    SDL_GetWindowSize(window.get(), &points, nullptr);
    GetScreen().width = std::max(width, 1);
    GetScreen().height = std::max(height, 1);
    pixelsPerPoint = GetScreen().Size().x / static_cast<float>(std::max(points, 1));
}

Vector2 HostWindow::ToPixels(int x, int y) const {
    return Vector2(x, y) * pixelsPerPoint;
}

// The library reports the first finger on a touch screen as the mouse.
void HostWindow::Handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT: // Also SIGINT and SIGTERM.
            return Engine::Current().RequestQuit();
        case SDL_WINDOWEVENT:
            return HandleWindowChange(event.window.event);
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.button == SDL_BUTTON_LEFT) {
                GetInput().Push({event.button.state ? Kind::PointerDown : Kind::PointerUp,
                                 ToPixels(event.button.x, event.button.y)});
            }
            return;
        case SDL_MOUSEMOTION:
            return GetInput().Push({Kind::PointerMove, ToPixels(event.motion.x, event.motion.y)});
        case SDL_MOUSEWHEEL:
            return GetInput().Push({Kind::Wheel, ToPixels(event.wheel.mouseX, event.wheel.mouseY),
                                    event.wheel.preciseY});
        case SDL_KEYDOWN:
            return PushKey(event.key);
        // Brings typed characters with the keyboard layout already applied, which key events do
        // not.
        case SDL_TEXTINPUT:
            return GetInput().Push({.kind = Kind::Text, .text = event.text.text});
    }
}

void HostWindow::HandleWindowChange(int change) {
    switch (change) {
        case SDL_WINDOWEVENT_SIZE_CHANGED:
            return ReadSize();
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_HIDDEN:
            return SetMinimised(true);
        // Any of these three ends the pause, as the window can come back in more than one way.
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_SHOWN:
            return SetMinimised(false);
        case SDL_WINDOWEVENT_FOCUS_GAINED:
        case SDL_WINDOWEVENT_FOCUS_LOST:
            return Engine::Current().SetFocused(change == SDL_WINDOWEVENT_FOCUS_GAINED);
    }
}

} // namespace Platform
