#pragma once

namespace Platform {

/// An OpenGL ES 3 context that needs no display. It is current while it lives.
class OffscreenContext {
public:
    /// Throws Error.
    OffscreenContext();
    ~OffscreenContext();
    OffscreenContext(const OffscreenContext&) = delete;
    OffscreenContext& operator=(const OffscreenContext&) = delete;

private:
    void* display = nullptr;
    void* context = nullptr;
};

} // namespace Platform
