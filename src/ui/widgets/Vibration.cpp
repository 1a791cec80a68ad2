#include "ui/widgets/Vibration.h"

#include "foundation/Framework.h"
#include "platform/device/Device.h"

namespace CorvexFramework::Utils::Vibration {

namespace {

template <class... Args>
void TryVibrate(const Args&... args) {
    try {
        Service<Device>().Vibrate(args...);
    } catch (const std::exception&) {
        // A missing buzz is not worth a line in the log.
    }
}

} // namespace

void Vibrate(std::int64_t milliseconds) {
    TryVibrate(milliseconds);
}

void Vibrate(const std::vector<std::int64_t>& pattern, int repeat) {
    TryVibrate(pattern, repeat);
}

} // namespace CorvexFramework::Utils::Vibration
