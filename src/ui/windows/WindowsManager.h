#pragma once

#include "kernel/module/BehaviourModule.h"
#include "platform/base/Curve.h"
#include "ui/windows/RootCanvas.h"
#include "ui/windows/Window.h"

#include <deque>

namespace CorvexFramework::Windows {

/// Makes one hidden window of every template in its folder, and keeps the stack: the current
/// screen with its pop-ups on top, and below it the screens that it covers.
class WindowsManager final : public BehaviourModule, public virtual IWindowsManager {
public:
    static void Describe(TypeBuilder<WindowsManager>& type);

    using IWindowsManager::GetWindow, IWindowsManager::Show, IWindowsManager::Hide,
        IWindowsManager::SetStack;

    Ref<IWindow> GetWindow(const Type& windowType) const override;
    void Show(const Ref<IWindow>& window) override;
    /// A pop-up never begins to hide within the call.
    void Hide(const Ref<IWindow>& window) override;

    Ref<IWindow> GetTopWindow() const override;
    Ref<IWindow> GetBottomWindow() const override;
    std::vector<Ref<IWindow>> GetWindowStack() const override;
    void HideTopFullScreenWindow() override;
    void HideAll() override;
    /// Windows that were shown stay shown. Entries that are not its own windows are left out.
    void SetStack(std::vector<Ref<IWindow>> windows) override;
    bool IsShowingAnimation() const override;
    void SetTopBarShown(bool visible) override;
    Ref<IRootCanvas> GetRootCanvas(CanvasType type) override;

    /// What a close button does. That of a screen hides whichever screen is on top.
    void OnBackClick(Window& window);
    bool IsAboutToHide(const Window& popUp) const;

private:
    struct Action {
        std::function<void()> run;
        /// The pop-up that it hides, if any.
        Ref<Window> closes;
    };

    /// The windows that animate together in one direction.
    struct Batch {
        std::vector<Ref<Window>> windows;
        RoutineHandle routine;
    };

    enum class Direction { Show, Hide };
    enum class TopBarMove { None, Appearing, Leaving };

    IPromise<> GetInitPromise() override;
    void EachFrame() override;
    void WhenDestroyed() override;

    void InitTopBar();
    void AddWindow(const Window& source);
    Ref<Window> FindWindow(const Type& windowType) const;
    RootCanvas& FindCanvas(CanvasType type);

    void HandleBackKey();
    void QueuePopUpHide(const Ref<Window>& popUp);
    void QueueAndRun(std::function<void()> action);
    void RunQueue();

    /// The actions. They change the stack and fill the batches, which RunQueue then starts.
    void PushScreen(const Ref<Window>& screen);
    void Push(const Ref<Window>& window);
    void RemovePopUp(const Ref<Window>& popUp);
    void PopScreen();
    void ClearStack();
    void ReplaceStack(const std::vector<Ref<IWindow>>& windows);

    void PopPopUps();
    void RevealTopOfStack();
    /// The end of the stack when it holds no screen.
    std::vector<Ref<Window>>::const_iterator TopScreen() const;

    void Start(Batch& batch, Direction direction);
    Routine RunShowBatch(Ref<RootCanvas> root);
    Routine RunHideBatch(Ref<RootCanvas> root);
    Routine Animate(Ref<RootCanvas> root, Direction direction);
    TopBarMove MoveTopBarFor(const Window& window, RootCanvas& root);
    void FinishTopBarMove(TopBarMove move);

    std::string windowsResourcesFolder = "Windows";
    /// Over the share of the animation that is done; a hide runs them backwards.
    Curve animationScaleCurve = Curve::Linear(0, 0, 1, 1);
    Curve animationAlphaCurve = Curve::Linear(0, 0, 1, 1);
    Ref<SceneObject> topBarObject;
    /// In scaled seconds. With none, a change is complete when its action returns.
    float animationDuration = 0.5f;

    /// In the order of their templates.
    std::vector<Ref<Window>> windowInstances;
    /// From the bottom up. A window may stand in it more than once.
    std::vector<Ref<Window>> windowStack;
    std::deque<Action> actionQueue;
    bool isInAction = false;
    Batch showing, hiding;

    std::vector<Ref<RootCanvas>> canvases;
    Ref<ITopBar> topBar;
    Vector3 topBarStartPos{0};
    Ref<SceneObject> topBarParent;
};

} // namespace CorvexFramework::Windows
