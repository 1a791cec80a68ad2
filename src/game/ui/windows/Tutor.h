#pragma once

#include "game/common/Events.h"

namespace Vaultrix::Scripts {

/// Shows the tutorial's steps, one at a time, as the tutorial run comes to them.
class Tutor final : public Component {
public:
    static void Describe(TypeBuilder<Tutor>& type);

    /// Takes a TutorEvent. The tutorial's end hides this object for good.
    void OnTutor(const Event& event);
    /// Steps count from 1; empty for one that has no window.
    Ref<BaseWnd> GetWmd(int step) const;
    /// In place of the step that is shown.
    void OnOpen(const Ref<BaseWnd>& wnd);
    void OnClose();

private:
    Ref<SceneObject> m_Fader;
    std::vector<Ref<BaseWnd>> m_StepWnds;
    Ref<BaseWnd> shown;
};

class Tutor_Step1 final : public BaseWnd {
public:
    static void Describe(TypeBuilder<Tutor_Step1>& type) { type.Base<BaseWnd>(); }

    WndType GetWndType() const override { return WndType::Tutor_Step1; }
};

class Tutor_Step2 final : public BaseWnd {
public:
    static void Describe(TypeBuilder<Tutor_Step2>& type) { type.Base<BaseWnd>(); }

    WndType GetWndType() const override { return WndType::Tutor_Step2; }
};

class Tutor_Step3 final : public BaseWnd {
public:
    static void Describe(TypeBuilder<Tutor_Step3>& type) { type.Base<BaseWnd>(); }

    WndType GetWndType() const override { return WndType::Tutor_Step3; }
};

} // namespace Vaultrix::Scripts
