/*
 * Runs the test advertisement's countdown and picks the text for the device's language. Play notes
 * the start time, and each Advance compares the clock with it, raises OnFinished once and redraws.
 * Refresh derives the whole picture from the elapsed time, so no state builds up from frame to
 * frame.
 */
#include "platform/sdk/ads/TestAdCard.h"

#include "platform/device/Device.h"
#include "platform/scene/SetAllActive.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/controls/Slider.h"

namespace Platform {
namespace {

constexpr float RayDegreesPerSecond = -14;

} // namespace

// Assets set the fields under these names, and the scene reader rejects unknown members, so a
// renamed string must change in the assets too.
void TestAdCard::Describe(TypeBuilder<TestAdCard>& type) {
    type.Base<Component>()
        .Field("duration", &TestAdCard::duration)
        .Field("countdown", &TestAdCard::countdown)
        .Field("progress", &TestAdCard::progress)
        .Field("rays", &TestAdCard::rays)
        .Field("whilePlaying", &TestAdCard::whilePlaying)
        .Field("whenFinished", &TestAdCard::whenFinished)
        .Field("ifRewarded", &TestAdCard::ifRewarded)
        .Field("ifNotRewarded", &TestAdCard::ifNotRewarded)
        .Method("Click", &TestAdCard::Click)
        .Method("Close", &TestAdCard::Close);
}

void TestAdCard::Play(bool rewarded) {
    startTime = GetClock().UnscaledTime();
    SetAllActive(ifRewarded, rewarded);
    SetAllActive(ifNotRewarded, !rewarded);
    Refresh();
}

void TestAdCard::Advance() {
    // Tested before the back key, so a press in the very frame in which time runs out still earns
    // the reward.
    if (!finished && HasReached(GetClock().UnscaledTime(), startTime + duration)) {
        finished = true;
        OnFinished.Invoke();
    }
    Refresh();
    // Closing comes last because AdMediation's listener destroys the card's object.
    if (GetInput().WasKeyPressed(Key::Escape))
        Close();
}

void TestAdCard::Refresh() {
    const auto seconds = static_cast<float>(GetClock().UnscaledTime() - startTime);
    SetAllActive(whilePlaying, !finished);
    SetAllActive(whenFinished, finished);
    // Rounded up: with a duration of 3 and 0.4 seconds gone, 2.6 shows as 3.
    countdown->SetText(fmt::to_string(RoundToInt(std::ceil(duration - seconds))));
    // Held at 1 once finished, as the elapsed time goes on growing past the duration.
    progress->SetValue(finished ? 1 : seconds / duration);
    rays->GetTransform().SetLocalRotation(FromEuler({0, 0, seconds * RayDegreesPerSecond}));
}

void DeviceLanguageText::Translation::Describe(TypeBuilder<Translation>& type) {
    type.Field("language", &Translation::language).Field("text", &Translation::text);
}

void DeviceLanguageText::Describe(TypeBuilder<DeviceLanguageText>& type) {
    type.Base<Component>().Field("translations", &DeviceLanguageText::translations);
}

void DeviceLanguageText::WhenCreated() {
    const auto translation =
        std::ranges::find(translations, Service<Device>().language, &Translation::language);
    // Without a translation for the language, the label keeps the text it has. Of duplicates, the
    // first wins.
    if (translation != translations.end())
        GetComponent<Label>()->SetText(translation->text);
}

} // namespace Platform
