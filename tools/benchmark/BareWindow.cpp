// The least that any game costs: a window like ours that draws one triangle until it is closed.

#include <GLES3/gl3.h>
#include <SDL.h>

#include <chrono>
#include <thread>

namespace {

constexpr int Width = 540, Height = 960;
// Integer division gives 16,666 microseconds, a trifle less than a sixtieth of a second.
constexpr std::chrono::microseconds FramePeriod(1'000'000 / 60);

// Builds the corners from the vertex number, so no buffer is needed: 0, 1 and 2 give (-0.5, -0.5),
// (0, 0.5) and (0.5, -0.5).
constexpr const char* VertexShader = R"(#version 300 es
void main() {
    gl_Position = vec4(float(gl_VertexID - 1) * 0.5, gl_VertexID == 1 ? 0.5 : -0.5, 0, 1);
})";

constexpr const char* FragmentShader = R"(#version 300 es
out mediump vec4 result;
void main() {
    result = vec4(1, 0.5, 0, 1);
})";

SDL_Window* OpenWindow() {
    SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
    if (SDL_Init(SDL_INIT_VIDEO) != 0)
        return nullptr;
    // The attributes apply to windows and contexts created later, so they have to precede
    // SDL_CreateWindow.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const auto channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    return SDL_CreateWindow("Triangle", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, Width,
                            Height, SDL_WINDOW_OPENGL);
}

// Needs a current context, which SDL_GL_CreateContext provides in main. The program stays in use
// for all frames.
void UseShaders() {
    const GLuint program = glCreateProgram();
    const auto attach = [&](GLenum stage, const char* source) {
        const GLuint shader = glCreateShader(stage);
        glShaderSource(shader, 1, &source, nullptr);
        glCompileShader(shader);
        glAttachShader(program, shader);
    };
    attach(GL_VERTEX_SHADER, VertexShader);
    attach(GL_FRAGMENT_SHADER, FragmentShader);
    glLinkProgram(program);
    glUseProgram(program);
}

bool IsClosed() {
    for (SDL_Event event; SDL_PollEvent(&event);) {
        if (event.type == SDL_QUIT)
            return true;
    }
    return false;
}

} // namespace

int main() {
    SDL_Window* window = OpenWindow();
    if (!window || !SDL_GL_CreateContext(window)) {
        SDL_Log("Cannot open a window: %s", SDL_GetError());
        return 1;
    }
    UseShaders();
    while (!IsClosed()) {
        // Taken before drawing, so the time spent on the frame counts towards its period.
        const auto next = std::chrono::steady_clock::now() + FramePeriod;
        if (SDL_GetWindowFlags(window) & SDL_WINDOW_SHOWN) {
            glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
            glDrawArrays(GL_TRIANGLES, 0, 3);
            SDL_GL_SwapWindow(window);
            std::this_thread::sleep_until(next);
        } else {
            // Sleeps until something happens while the window is not shown. Passing null leaves
            // the event in the queue, where IsClosed can still find a request to quit.
            SDL_WaitEvent(nullptr);
        }
    }
    SDL_Quit();
}
