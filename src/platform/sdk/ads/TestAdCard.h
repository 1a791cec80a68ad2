#pragma once

#include "platform/device/SystemLanguage.h"
#include "platform/scene/Component.h"

namespace Platform {

class Label;
class Slider;

/// The full-screen test advertisement: a countdown that the player may cut short. No hook runs
/// while it pauses the application, so whoever shows it calls Advance.
class TestAdCard final : public Component {
public:
    static void Describe(TypeBuilder<TestAdCard>& type);

    /// Starts the countdown, with or without the promise of a reward.
    void Play(bool rewarded);
    /// Once a frame. The countdown follows real time.
    void Advance();

    void Click() { OnClicked.Invoke(); }
    /// Also what the back key does.
    void Close() { OnClosed.Invoke(); }

    Event<> OnClicked, OnFinished, OnClosed;

private:
    void Refresh();

    /// In seconds.
    float duration = 3;
    Ref<Label> countdown;
    Ref<Slider> progress;
    Ref<SceneObject> rays;
    std::vector<Ref<SceneObject>> whilePlaying, whenFinished, ifRewarded, ifNotRewarded;

    double startTime = 0;
    bool finished = false;
};

/// Translates the label beside it into the device's language, as an advertisement's own texts are;
/// it knows nothing of the application's localization.
class DeviceLanguageText final : public Component {
public:
    struct Translation {
        static void Describe(TypeBuilder<Translation>& type);

        SystemLanguage language = SystemLanguage::English;
        std::string text;
    };

    static void Describe(TypeBuilder<DeviceLanguageText>& type);

private:
    void WhenCreated() override;

    std::vector<Translation> translations;
};

} // namespace Platform
