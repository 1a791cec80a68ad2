/*
 * Plays sounds through a source and checks them by time or by loudness. With no device open, tests
 * rely on IsPlaying and the start announcements; after OpenLoopback they step frames and measure
 * the mixed samples that come back. Most loudness checks are ratios to an earlier measurement of
 * the same stretch of a clip, so they don't depend on how loud the recording is.
 */
#include "platform/audio/AudioSource.h"
#include "platform/audio/RegisterTypes.h"
#include "support/EngineTest.h"

namespace Testing {
namespace {

class AudioTest : public EngineTest {
protected:
    AudioTest() {
        RegisterAudioTypes(GetTypes());
        UsePackagedAssets();
        // Quiet comes second, so tests reach it as group 1. Its -20 decibels are a factor of 0.1.
        WriteAsset("TestMixer.json", R"({"class": "AudioMixer",
            "groups": ["UI", {"name": "Quiet", "volume": -20}]})");
        Spawn<AudioListener>();
        source = Spawn<AudioSource>();
    }

    static Ref<AudioClip> Clip(const std::string& name) {
        return GetResources().Load<AudioClip>("Sounds/" + name);
    }

    /// Runs frames, and gives the loudness (root mean square) on the left and on the right.
    Vector2 Listen(double seconds) {
        Vector2 energy{0};
        for (int frame = 0; frame < RoundToInt(seconds * 60); ++frame) {
            Step();
            // Reads one frame's worth of sound after each step, which keeps the mix level with the
            // game's clock.
            for (const Vector2 sample : Service<Audio>().ReadLoopback(Clock::VirtualFrameTime))
                energy += sample * sample;
        }
        return glm::sqrt(energy / static_cast<float>(seconds * Audio::LoopbackRate));
    }

    // Stops and runs 0.1 s first, so what was still sounding is gone and each measurement covers
    // the same first half second.
    Vector2 ListenFromTheStart() {
        source->Stop();
        Listen(0.1);
        source->Play();
        return Listen(0.5);
    }

    // The gap between the two limits keeps faint leftovers from passing as either sound or
    // silence.
    static constexpr float Audible = 1e-3f, Inaudible = 1e-5f;

    Ref<AudioSource> source;
};

TEST_F(AudioTest, WithoutADeviceSoundsStillRunTheirTimeAndAreAnnounced) {
    std::vector<std::string> started;
    Service<Audio>().soundStarted.Add(
        [&started](const AudioClip& clip) { started.push_back(clip.Name()); });
    EXPECT_NEAR(Clip("Music")->Length(), 69, 1);

    source->clip = Clip("NewBest");
    source->Play();
    source->PlayOneShot(Clip("Click"));
    engine->SetPaused(PauseReason::Host, true);
    // Ten paused seconds must not count: the clip is still playing 0.05 s before its end and
    // finished 0.05 s after it.
    StepSeconds(10);
    engine->SetPaused(PauseReason::Host, false);
    StepSeconds(source->clip->Length() - 0.05);
    EXPECT_TRUE(source->IsPlaying());
    StepSeconds(0.1);
    EXPECT_FALSE(source->IsPlaying());

    source->Owner().SetActive(false);
    // Playing on an inactive object is neither heard nor announced until the object is active
    // again, hence the single further "NewBest".
    source->Play();
    EXPECT_FALSE(source->IsPlaying());
    source->Owner().SetActive(true);
    EXPECT_TRUE(source->IsPlaying());
    EXPECT_THAT(started, ElementsAre("NewBest", "Click", "NewBest"));
}

TEST_F(AudioTest, ABrokenSoundIsLoggedOnceByName) {
    WriteAsset("Sounds/Noise.ogg", "OggS and then nonsense");
    // The cut file begins with genuine data, unlike the other, which breaks right after its first
    // letters.
    WriteAsset("Sounds/Cut.ogg", Clip("Music")->Bytes()->substr(0, 2000));
    for (const std::string name : {"Noise", "Cut"}) {
        EXPECT_FALSE(Clip(name));
        // Loads the name a second time and plays the empty result; one error in total is expected.
        source->PlayOneShot(Clip(name));
        EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr(name)));
    }
}

TEST_F(AudioTest, VolumesMultiplyInTheMix) {
    ASSERT_TRUE(Service<Audio>().OpenLoopback());
    source->clip = Clip("Music");
    const float full = ListenFromTheStart().x;
    ASSERT_GT(full, Audible);

    source->volume = 0.5f;
    EXPECT_NEAR(ListenFromTheStart().x / full, 0.5, 0.01);
    const Ref<AudioMixer> mixer = GetResources().Load<AudioMixer>("TestMixer");
    source->output = mixer->Groups().at(1);
    // 0.5 from the source times 0.1 from the group gives 0.05.
    EXPECT_NEAR(ListenFromTheStart().x / full, 0.05, 0.002);
    EXPECT_FALSE(mixer->SetVolume("Loud", 0));
    EXPECT_TRUE(mixer->SetVolume("Quiet", AudioMixer::Silence));
    EXPECT_LT(ListenFromTheStart().x, Inaudible);

    source->output = {};
    source->mute = true;
    EXPECT_LT(ListenFromTheStart().x, Inaudible);
}

TEST_F(AudioTest, APlacedSoundComesFromItsSideAndFadesWithDistance) {
    ASSERT_TRUE(Service<Audio>().OpenLoopback());
    source->clip = Clip("BoostLoop");
    const auto hear = [&](Vector3 place, float blend) {
        source->GetTransform().SetPosition(place);
        source->spatialBlend = blend;
        return ListenFromTheStart();
    };
    const Vector2 near = hear({0, 0, 5}, 1), right = hear({5, 0, 0}, 1);
    EXPECT_NEAR(near.x / near.y, 1, 0.02);
    // x is the left ear and y the right.
    EXPECT_GT(right.y, 3 * right.x);
    EXPECT_NEAR(hear({0, 0, 40}, 1).x / near.x, 0.25, 0.01);
    // Half blended, the sound is the average of the unplaced 1 and the placed 0.25, which is
    // 0.625. Unblended, even a distance of 400 changes nothing.
    EXPECT_NEAR(hear({0, 0, 40}, 0.5f).x / near.x, 0.625, 0.01);
    EXPECT_NEAR(hear({400, 0, 0}, 0).x / near.x, 1, 0.01);
}

TEST_F(AudioTest, ALoopIsHeardUntilStoppedButNotDuringAPause) {
    ASSERT_TRUE(Service<Audio>().OpenLoopback());
    source->clip = Clip("BoostLoop");
    source->loop = true;
    source->Play();
    // Short pieces of 0.05 s over two and a half rounds would expose a gap where the loop starts
    // again.
    for (float heard = 0; heard < 2.5f * source->clip->Length(); heard += 0.05f)
        ASSERT_GT(Listen(0.05).x, Audible) << heard;

    engine->SetPaused(PauseReason::Advertisement, true);
    // Lets sound already on its way run out before silence is measured.
    Listen(0.1);
    EXPECT_LT(Listen(0.5).x, Inaudible);
    engine->SetPaused(PauseReason::Advertisement, false);
    EXPECT_GT(Listen(0.1).x, Audible);

    Service<Audio>().ReadLoopback(3); // A stall, in which the device runs dry.
    EXPECT_GT(Listen(0.1).x, Audible);

    source->Stop();
    Listen(0.1);
    EXPECT_LT(Listen(0.2).x, Inaudible);
    source->PlayOneShot(Clip("Click"));
    // The source's loop flag is still set here, so the click would repeat if one-shots obeyed it.
    EXPECT_GT(Listen(Clip("Click")->Length() + 0.1).x, Audible);
    EXPECT_LT(Listen(0.5).x, Inaudible) << "a one-shot never loops";
}

TEST_F(AudioTest, LookingForSpeakersPrintsNothing) {
    testing::internal::CaptureStderr();
    // Machines with and without speakers both pass: the result has to agree with IsOpen, and
    // reading the loopback fails either way because none was opened.
    const bool found = Service<Audio>().OpenSpeakers();
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    EXPECT_EQ(Service<Audio>().IsOpen(), found);
    EXPECT_THROW(Service<Audio>().ReadLoopback(0.1), InvalidOperationError);
}

} // namespace
} // namespace Testing
