#include "progress/RegisterTypes.h"

#include "progress/ProgressTracker.h"
#include "progress/ui/ProgressTrackerWindow.h"
#include "progress/ui/ProgressViews.h"
#include "ui/RegisterTypes.h"

namespace CorvexFramework {

void RegisterProgressTypes(TypeRegistry& types) {
    using namespace ProgressTracker::UI;

    RegisterUiTypes(types);
    types.Add<ProgressTracker::ProgressTracker, ProgressTracker::ProgressTrackerConfig>();
    types.Add<ProgressTrackerWindow, OpenProgressTrackerButton, AchievementView, QuestView>();
}

} // namespace CorvexFramework
