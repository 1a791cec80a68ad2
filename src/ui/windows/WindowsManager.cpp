/*
 * Requests to show and hide windows become queued actions that fill a hide batch and a show batch,
 * and a routine animates each batch. While an action runs or an animation goes on, further
 * requests wait in the queue, which EachFrame tries again. During the animation the windows sit in
 * a container of a root canvas, and afterwards they return to the canvas itself. The stack and
 * IsShown can differ meanwhile: a window leaves the stack before its hide animation, but counts as
 * shown until that ends.
 */
#include "ui/windows/WindowsManager.h"

#include "kernel/services/IResourcesManager.h"
#include "platform/widgets/Layout.h"

namespace CorvexFramework::Windows {

namespace {

/// Root canvases and their containers cover the same area, so the window stays where it is.
void Place(Window& window, SceneObject& parent) {
    window.Owner().SetParent(&parent);
    window.GetTransform().SetLocalScale(Vector3(1));
}

/// For an object that comes from a parent of another size.
void MoveKeepingPlace(SceneObject& object, SceneObject& parent) {
    // The object's origin is measured on the screen before and after the change of parent, and the
    // difference is added in the new parent's units. If the origin was at (100, 40) and lands at
    // (80, 40), a parent with one unit to the pixel gives a shift of (20, 0).
    const Vector2 before = Placement::Of(object).ToScreen(Vector2(0));
    object.SetParent(&parent);
    const Vector2 after = Placement::Of(object).ToScreen(Vector2(0));
    const Placement area = Placement::Of(parent);
    const Vector3 shift(area.ToLocal(before) - area.ToLocal(after), 0);
    object.GetTransform().SetLocalPosition(object.GetTransform().LocalPosition() + shift);
}

/// A lone window grows from its own place, and several from the centre.
Ref<RectTransform> FocusOf(const std::vector<Ref<Window>>& batch) {
    return batch.size() == 1 ? batch.front()->GetRectTransform() : nullptr;
}

} // namespace

void WindowsManager::Describe(TypeBuilder<WindowsManager>& type) {
    type.Base<BehaviourModule>()
        .Base<IWindowsManager>()
        .Attribute(DependsOn<IResourcesManager>())
        .Attribute(DefaultModuleAttribute{})
        .Field("windowsResourcesFolder", &WindowsManager::windowsResourcesFolder)
        .Field("animationScaleCurve", &WindowsManager::animationScaleCurve)
        .Field("animationAlphaCurve", &WindowsManager::animationAlphaCurve)
        .Field("topBarObject", &WindowsManager::topBarObject)
        .Field("animationDuration", &WindowsManager::animationDuration);
}

Ref<IWindow> WindowsManager::GetWindow(const Type& windowType) const {
    const Ref<Window> window = FindWindow(windowType);
    if (!window) {
        Log::Error(
            "Error trying to get window of type {0}. Not found! Put window prefab with "
            "script {0} attached to it inside Resources/{1}",
            windowType.Name(), windowsResourcesFolder);
    }
    return window;
}

void WindowsManager::Show(const Ref<IWindow>& window) {
    const Ref<Window> target = window.As<Window>();
    if (!target)
        Log::Error("Cannot show window! Argument is null");
    else if (target->IsFullScreen())
        QueueAndRun([this, target] { PushScreen(target); });
    else
        QueueAndRun([this, target] { Push(target); });
}

void WindowsManager::Hide(const Ref<IWindow>& window) {
    const Ref<Window> target = window.As<Window>();
    if (!target)
        return;
    // A covered or hidden screen is ignored here. Hiding the top screen also takes the pop-ups
    // above it, as PopScreen removes those first.
    if (!target->IsFullScreen())
        QueuePopUpHide(target);
    else if (target->IsShown() && TopScreen() != windowStack.end() && *TopScreen() == target)
        HideTopFullScreenWindow();
}

Ref<IWindow> WindowsManager::GetTopWindow() const {
    return windowStack.empty() ? nullptr : windowStack.back();
}

Ref<IWindow> WindowsManager::GetBottomWindow() const {
    return windowStack.empty() ? nullptr : windowStack.front();
}

std::vector<Ref<IWindow>> WindowsManager::GetWindowStack() const {
    // Reversed, so the caller gets the top window first.
    return {windowStack.rbegin(), windowStack.rend()};
}

void WindowsManager::HideTopFullScreenWindow() {
    QueueAndRun([this] { PopScreen(); });
}

void WindowsManager::HideAll() {
    QueueAndRun([this] { ClearStack(); });
}

void WindowsManager::SetStack(std::vector<Ref<IWindow>> windows) {
    QueueAndRun([this, windows = std::move(windows)] { ReplaceStack(windows); });
}

bool WindowsManager::IsShowingAnimation() const {
    return showing.routine.IsRunning() || hiding.routine.IsRunning();
}

void WindowsManager::SetTopBarShown(bool visible) {
    if (topBar)
        topBar->SetShown(visible);
}

Ref<IRootCanvas> WindowsManager::GetRootCanvas(CanvasType type) {
    return &FindCanvas(type);
}

void WindowsManager::OnBackClick(Window& window) {
    if (window.IsFullScreen())
        return HideTopFullScreenWindow();
    // Unlike Hide, this tries the queue at once, so the pop-up starts to close within the click if
    // nothing else is running or waiting.
    QueuePopUpHide(&window);
    RunQueue();
}

bool WindowsManager::IsAboutToHide(const Window& popUp) const {
    // An action leaves the queue before it runs, so this turns false as soon as the hide begins.
    return std::ranges::any_of(actionQueue,
                               [&](const Action& action) { return action.closes.Get() == &popUp; });
}

IPromise<> WindowsManager::GetInitPromise() {
    // The canvases must be collected before any window is added, or FindCanvas would create
    // defaults beside the ones already in the hierarchy.
    canvases = Owner().GetComponentsInChildren<RootCanvas>();
    for (const Ref<RootCanvas>& root : canvases)
        root->ApplySafeArea();
    InitTopBar();

    std::vector<Ref<Window>> allWindows;
    if (const Ref<IResourcesManager> resources = GetApp().ResourcesManager())
        resources->LoadAll(windowsResourcesFolder, allWindows);
    for (const Ref<Window>& source : allWindows)
        AddWindow(*source);

    // Put off until the whole app is ready, while this module's own promise resolves at once. Each
    // hook has its own guard, so one that throws does not keep the others from running.
    GetApp().Ready().Done(this, [this] {
        for (const Ref<Window>& window : windowInstances)
            Log::Guard([&] { window->OnAppInitialized(); });
    });
    return Promise<>::Resolved();
}

void WindowsManager::EachFrame() {
    // The key is handled before the queue, so the hide it asks for can start in the same frame.
    if (GetInput().WasKeyPressed(Key::Escape))
        HandleBackKey();
    RunQueue();
}

void WindowsManager::WhenDestroyed() {
    for (const Ref<RootCanvas>& root : canvases) {
        // Canvases made by FindCanvas lie outside this object and are kept across scenes, so they
        // would outlive the manager. Those below it go with it.
        if (root && !root->Owner().IsWithin(Owner()))
            root->Owner().Destroy();
    }
}

void WindowsManager::InitTopBar() {
    topBar = topBarObject ? topBarObject->GetComponent<ITopBar>() : nullptr;
    if (!topBar)
        return;
    topBar->Init();
    const SceneObject& bar = topBar->GetRectTransform()->Owner();
    // The bar moves into a container while it animates; FinishTopBarMove uses this position and
    // parent to bring it home.
    topBarStartPos = bar.GetTransform().LocalPosition();
    topBarParent = bar.Parent();
    topBar->SetShown(false);
}

void WindowsManager::AddWindow(const Window& source) {
    const std::string& name = source.Owner().Name();
    // Types are compared exactly, so a window and its subclass can both be added, and a lookup by
    // the base type does not find the subclass.
    if (FindWindow(source.GetType())) {
        Log::Error(
            "Ignoring window {} of type {}. Already added! Remove the duplicate from "
            "Resources/{}",
            name, source.GetType().Name(), windowsResourcesFolder);
        return;
    }

    const Ref<Window> window = source.Owner().Clone(&Owner())->GetComponent<Window>();
    try {
        window->Init(*this);
    } catch (const std::exception& error) {
        Log::Exception(error);
        Log::Error("Window <b>{}</b> not initialized! Exception was thrown. Ignoring...", name);
        // The clone already exists, so it is switched off. It never enters `windowInstances`, and
        // GetWindow does not find it.
        window->Owner().SetActive(false);
        return;
    }

    Place(*window, FindCanvas(window->GetCanvasType()).GetRectTransform()->Owner());
    if (window->IsFullScreen()) {
        window->GetRectTransform()->SetAnchoredPosition(Vector2(0));
        window->GetRectTransform()->SetSizeDelta(Vector2(0));
    }
    window->SetHidden();
    windowInstances.push_back(window);
}

Ref<Window> WindowsManager::FindWindow(const Type& windowType) const {
    const auto found = std::ranges::find_if(
        windowInstances, [&](const Ref<Window>& each) { return each->GetType() == windowType; });
    return found == windowInstances.end() ? nullptr : *found;
}

RootCanvas& WindowsManager::FindCanvas(CanvasType type) {
    // The first canvas of the type wins. A default one is added to the list, so it is created and
    // warned about only once per type.
    for (const Ref<RootCanvas>& root : canvases) {
        if (root->GetCanvasType() == type)
            return *root;
    }
    const Ref<SceneObject> object = SceneObject::Create(EnumName(type));
    object->KeepAcrossScenes();
    object->AddComponent<Canvas>();
    RootCanvas& root = *canvases.emplace_back(object->AddComponent<RootCanvas>());
    root.SetCanvasType(type);
    Log::Warning("Canvas root of type {} not found. Creating default one", EnumName(type));
    return root;
}

void WindowsManager::HandleBackKey() {
    // Only the top window is asked. A pop-up without a close button therefore also keeps the key
    // from the screen below it.
    if (windowStack.empty() || !windowStack.back()->CanBeClosed())
        return;
    const Ref<Window> top = windowStack.back();
    if (top->IsFullScreen())
        return HideTopFullScreenWindow();
    // The pop-up leaves the stack now, not when the action runs, so a second press during an
    // animation reaches the next window down. The action then has only to add it to the hide
    // batch.
    windowStack.pop_back();
    actionQueue.push_back({[this, top] { hiding.windows.push_back(top); }, top});
}

void WindowsManager::QueuePopUpHide(const Ref<Window>& popUp) {
    actionQueue.push_back({[this, popUp] { RemovePopUp(popUp); }, popUp});
}

void WindowsManager::QueueAndRun(std::function<void()> action) {
    actionQueue.push_back({std::move(action), nullptr});
    RunQueue();
}

void WindowsManager::RunQueue() {
    // A hook that asks for a change runs before its batch has a handle.
    if (isInAction || IsShowingAnimation() || actionQueue.empty())
        return;
    // Taken off the queue before it runs, since hooks may add actions of their own. One call
    // starts at most one action; the rest wait for later calls.
    const Action action = std::move(actionQueue.front());
    actionQueue.pop_front();
    // The routines read these lists until they end, which is why nothing may refill them while an
    // animation runs.
    hiding.windows.clear();
    showing.windows.clear();

    isInAction = true;
    Log::Guard([&] {
        action.run();
        // The hide goes first, so when both batches use one canvas, the hide container is already
        // open when the show batch moves a leaving top bar into it.
        Start(hiding, Direction::Hide);
        Start(showing, Direction::Show);
    });
    // Reached even if the action throws, because the guard catches it; otherwise the queue would
    // stay blocked.
    isInAction = false;
}

void WindowsManager::PushScreen(const Ref<Window>& screen) {
    if (screen->IsShown())
        return;
    // The covered screen is hidden but keeps its place in the stack, while its pop-ups are
    // dropped. With A and its pop-up p open, showing B hides p and A and leaves the stack as A, B.
    PopPopUps();
    if (!windowStack.empty())
        hiding.windows.push_back(windowStack.back());
    Push(screen);
}

void WindowsManager::Push(const Ref<Window>& window) {
    // Checked when the action runs, so of two queued requests for the same window the second finds
    // it shown and adds nothing.
    if (window->IsShown())
        return;
    windowStack.push_back(window);
    showing.windows.push_back(window);
}

void WindowsManager::RemovePopUp(const Ref<Window>& popUp) {
    // A second queued hide of the same pop-up ends here, once the first has finished.
    if (!popUp->IsShown())
        return;
    hiding.windows.push_back(popUp);
    const auto topmost = std::find(windowStack.rbegin(), windowStack.rend(), popUp);
    if (topmost != windowStack.rend())
        windowStack.erase(std::prev(topmost.base()));
}

void WindowsManager::PopScreen() {
    // With the stack A, B, p, this hides p and B and shows A again. If there are only pop-ups,
    // they all close and nothing is revealed.
    PopPopUps();
    if (windowStack.empty())
        return;
    hiding.windows.push_back(windowStack.back());
    windowStack.pop_back();
    RevealTopOfStack();
}

void WindowsManager::ClearStack() {
    // Goes by what is shown, not by the stack, so it also catches windows that SetStack left open
    // without an entry.
    std::ranges::copy_if(windowInstances, std::back_inserter(hiding.windows),
                         [](const Ref<Window>& window) { return window->IsShown(); });
    windowStack.clear();
}

void WindowsManager::ReplaceStack(const std::vector<Ref<IWindow>>& windows) {
    windowStack.clear();
    for (const Ref<IWindow>& entry : windows) {
        // The membership test also drops null entries and windows of another kind, for which the
        // cast gives null.
        if (const Ref<Window> window = entry.As<Window>();
            std::ranges::count(windowInstances, window))
            windowStack.push_back(window);
    }
    RevealTopOfStack();
}

void WindowsManager::PopPopUps() {
    for (; !windowStack.empty() && !windowStack.back()->IsFullScreen(); windowStack.pop_back())
        hiding.windows.push_back(windowStack.back());
}

void WindowsManager::RevealTopOfStack() {
    const auto screen = TopScreen();
    // Shows the top screen and what lies above it: B and p for the stack A, B, p. Without a screen
    // the whole stack is shown, and an empty stack gives an empty batch.
    showing.windows.assign(screen == windowStack.cend() ? windowStack.cbegin() : screen,
                           windowStack.cend());
}

std::vector<Ref<Window>>::const_iterator WindowsManager::TopScreen() const {
    const auto found = std::find_if(windowStack.rbegin(), windowStack.rend(),
                                    [](const Ref<Window>& each) { return each->IsFullScreen(); });
    return found == windowStack.rend() ? windowStack.end() : std::prev(found.base());
}

void WindowsManager::Start(Batch& batch, Direction direction) {
    if (batch.windows.empty())
        return;
    // The first window's canvas type decides for the whole batch.
    const Ref<RootCanvas> root = &FindCanvas(batch.windows.front()->GetCanvasType());
    batch.routine =
        StartRoutine(direction == Direction::Show ? RunShowBatch(root) : RunHideBatch(root));
}

// A window's own code is guarded in both batches: one that ended halfway would leave its container
// open, and the whole screen deaf to taps.

Routine WindowsManager::RunShowBatch(Ref<RootCanvas> root) {
    root->ShowContainer().Open(FocusOf(showing.windows));
    TopBarMove barMove = TopBarMove::None;
    for (const Ref<Window>& window : showing.windows) {
        // The window is made visible before its hook, which may rely on an active object.
        window->SetShown();
        Log::Guard([&] { window->OnStartShowing(); });
        // At most one top bar move is made in a batch: the first screen that needs a change
        // decides.
        if (barMove == TopBarMove::None)
            barMove = MoveTopBarFor(*window, *root);
        Place(*window, root->ShowContainer().Owner());
    }
    // The window was placed in the container after the bar and would be drawn over it.
    if (barMove == TopBarMove::Appearing)
        BringToFront(topBar->GetRectTransform()->Owner());

    co_await Animate(root, Direction::Show);

    for (const Ref<Window>& window : showing.windows) {
        Place(*window, root->GetRectTransform()->Owner());
        Log::Guard([&] { window->OnShown(); });
        // The exchange leaves None behind, so the bar is brought home after the first window and
        // later passes do nothing.
        FinishTopBarMove(std::exchange(barMove, TopBarMove::None));
    }
}

Routine WindowsManager::RunHideBatch(Ref<RootCanvas> root) {
    root->HideContainer().Open(FocusOf(hiding.windows));
    for (const Ref<Window>& window : hiding.windows) {
        Log::Guard([&] { window->OnStartHiding(); });
        Place(*window, root->HideContainer().Owner());
        // They come from the top of the stack down, and must not swap places as they fade.
        window->Owner().SetSiblingIndex(0);
    }

    co_await Animate(root, Direction::Hide);

    for (const Ref<Window>& window : hiding.windows) {
        Place(*window, root->GetRectTransform()->Owner());
        // Guarded as well, since it resolves the hide promise and so may run listeners. OnHidden
        // follows even if that throws.
        Log::Guard([&] { window->SetHidden(); });
        Log::Guard([&] { window->OnHidden(); });
    }
}

Routine WindowsManager::Animate(Ref<RootCanvas> root, Direction direction) {
    const bool isShow = direction == Direction::Show;
    RootCanvas::Container& container = isShow ? root->ShowContainer() : root->HideContainer();
    // With a duration of 0.5 and frames of 0.125 seconds, `t` takes the values 0, 0.25, 0.5, 0.75
    // and 1, and a hide evaluates the curves at 1 down to 0. With a duration of zero the loop is
    // skipped, which also avoids the division, and no frame is awaited.
    for (float t = 0; animationDuration > 0 && t <= 1;) {
        const float shown = isShow ? t : 1 - t;
        container.SetLook(animationScaleCurve.Evaluate(shown), animationAlphaCurve.Evaluate(shown));
        t += GetClock().DeltaTime() / animationDuration;
        co_await NextFrame();
    }
    container.Close();
}

WindowsManager::TopBarMove WindowsManager::MoveTopBarFor(const Window& window, RootCanvas& root) {
    // Pop-ups never move the bar, and neither does a screen that wants it as it already is.
    if (!topBar || !window.IsFullScreen() || window.ShowTopBar() == topBar->IsShown())
        return TopBarMove::None;
    SceneObject& bar = topBar->GetRectTransform()->Owner();
    if (topBar->IsShown()) {
        // A leaving bar stays shown so that it can fade with the hide container; FinishTopBarMove
        // switches it off.
        MoveKeepingPlace(bar, root.HideContainer().Owner());
        return TopBarMove::Leaving;
    }
    topBar->SetShown(true);
    MoveKeepingPlace(bar, root.ShowContainer().Owner());
    bar.GetTransform().SetLocalScale(Vector3(1));
    return TopBarMove::Appearing;
}

void WindowsManager::FinishTopBarMove(TopBarMove move) {
    if (move == TopBarMove::None)
        return;
    if (move == TopBarMove::Leaving)
        topBar->SetShown(false);
    SceneObject& bar = topBar->GetRectTransform()->Owner();
    // The parent is restored first, because the saved position is relative to it.
    bar.SetParent(topBarParent);
    bar.GetTransform().SetLocalScale(Vector3(1));
    bar.GetTransform().SetLocalPosition(topBarStartPos);
}

} // namespace CorvexFramework::Windows
