/*
 * Registers the classes of the UI layer, along with those of the layers it builds on.
 * RegisterUiTypes is the one entry point; it runs the kernel, animation, audio and widget
 * registrations and then the local helpers, which sort the UI classes by their role. The helpers
 * share nothing but the registry passed through them.
 */
#include "ui/RegisterTypes.h"

#include "kernel/RegisterTypes.h"
#include "platform/animation/RegisterTypes.h"
#include "platform/audio/RegisterTypes.h"
#include "platform/widgets/RegisterTypes.h"
#include "ui/dialogs/AdLoadingWindow.h"
#include "ui/dialogs/DialogWindow.h"
#include "ui/dialogs/EnterTextWindow.h"
#include "ui/dialogs/LanguageSelectorWindow.h"
#include "ui/dialogs/LoadingScreen.h"
#include "ui/dialogs/PopUpMessage.h"
#include "ui/dialogs/PopUpWindow.h"
#include "ui/dialogs/ProcessWindow.h"
#include "ui/effects/Effect.h"
#include "ui/effects/ManualAnimator.h"
#include "ui/effects/PopText.h"
#include "ui/lists/InfiniteElementSet.h"
#include "ui/lists/StarBar.h"
#include "ui/lists/Toolbar.h"
#include "ui/online/CloudAuthButton.h"
#include "ui/online/CloudManagerWindow.h"
#include "ui/online/ConnectionPanel.h"
#include "ui/online/LeaderboardWindow.h"
#include "ui/online/SyncCloudSaveWindowPopUp.h"
#include "ui/views/View.h"
#include "ui/views/ViewFactory.h"
#include "ui/widgets/AsyncButton.h"
#include "ui/widgets/CustomLoopAnimation.h"
#include "ui/widgets/DownloadabeRawImage.h"
#include "ui/widgets/HyperLink.h"
#include "ui/widgets/LocalizedText.h"
#include "ui/widgets/Physics2DButton.h"
#include "ui/widgets/Rotator.h"
#include "ui/widgets/SimpleToggle.h"
#include "ui/widgets/WalletView.h"
#include "ui/windows/TopBar.h"
#include "ui/windows/WindowCover.h"
#include "ui/windows/WindowsManager.h"

namespace CorvexFramework {

namespace {

using namespace Utils;
using namespace Utils::UI;

// The bases for list content stand here. LanguageButton, for one, describes Element as its base,
// and is itself added later with the windows.
void AddLists(TypeRegistry& types) {
    types.Add<Element, ElementSet, InfiniteElementSet, Toolbar, ToolbarButton, StarBar,
              StarElement>();
}

// The names must match the classes exactly, including the spelling of DownloadabeRawImage.
void AddWidgets(TypeRegistry& types) {
    types.Add<AsyncButton, BounceAnimation, ButtonClickBounce, CustomLoopAnimation,
              DownloadabeRawImage, HyperLink, LocalizedText, Physics2DButton, Rotator, SimpleToggle,
              WalletView>();
}

void AddEffects(TypeRegistry& types) {
    types.Add<Effect, ManualAnimator, PopText>();
}

void AddWindows(TypeRegistry& types) {
    // The using lines above cover Utils and Utils::UI, so classes from Windows need their prefix.
    types.Add<Windows::RootCanvas, Windows::TopBar, Windows::WindowsManager, WindowCover>();
    // LanguageButton is a list element, not a window, but it is kept beside the
    // LanguageSelectorWindow that fills its list.
    types.Add<AdLoadingWindow, DialogWindow, EnterTextWindow, LanguageButton,
              LanguageSelectorWindow, LoadingScreen, PopUpMessage, PopUpWindow, ProcessWindow>();
}

// The buttons and rows used by the online windows are added with them, so a new row class belongs
// here too.
void AddOnline(TypeRegistry& types) {
    types.Add<CloudAuthButton, ConnectionPanel, FacebookLoginButton, LinkFacebookButton>();
    types.Add<CloudManagerWindow, CloudSaveValueDescription, SyncCloudSaveWindowPopUp>();
    types.Add<LeaderboardButton, LeaderboardEntryView, LeaderboardWindow>();
}

} // namespace

void RegisterUiTypes(TypeRegistry& types) {
    // Calling this function also covers these four registrations, so a caller has no need to
    // repeat them.
    RegisterKernelTypes(types);
    RegisterAnimationTypes(types);
    RegisterAudioTypes(types);
    RegisterWidgetTypes(types);
    AddLists(types);
    AddWidgets(types);
    AddEffects(types);
    AddWindows(types);
    AddOnline(types);
    types.Add<Views::View, Views::ViewFactory>();
}

} // namespace CorvexFramework
