#pragma once

#include "platform/scene/Component.h"

namespace Platform {

/// A component that is moved on in each frame's Animate phase while it runs.
class Animated : public Component {
public:
    static void Describe(TypeBuilder<Animated>& type);

    /// Times the clock's pace; 0 holds it still.
    float Speed() const { return speed; }
    void SetSpeed(float newSpeed) { speed = newSpeed; }
    void SetUnscaledTime(bool on) { unscaledTime = on; }

protected:
    void WhenEnabled() override;
    void WhenDisabled() override;
    virtual void Animate(float seconds) = 0;

private:
    void Advance();

    float speed = 1;
    bool unscaledTime = false;
};

} // namespace Platform
