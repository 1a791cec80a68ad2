/*
 * Tests how the audio manager shares a small pool of sources between music and sounds. The fixture
 * loads a listener and a manager limited to three sources, and the tests look at the returned ids
 * and at the clips playing in its child sources. Names are listed in the order of those children,
 * not in the order of playing.
 */
#include "game/RegisterTypes.h"
#include "game/audio/AudioManager.h"
#include "support/EngineTest.h"

namespace Testing {
namespace {

using Vaultrix::Scripts::AudioManager;
using Vaultrix::Scripts::SoundId;

class GameAudioTest : public EngineTest {
protected:
    GameAudioTest() {
        Vaultrix::RegisterGameTypes(engine->types);
        UsePackagedAssets();
        LoadObjects(R"(
            {"name": "Ears", "components": {"AudioListener": {}}},
            {"template": "Templates/Game/Audio", "components": {"AudioManager": {"m_MaxSounds": 3}}})");
        audio = AudioManager::Instance();
    }

    SoundId Play(const std::string& sound, float distance, bool loop = false) {
        const auto clip = GetResources().Load<AudioClip>("Sounds/" + sound);
        // The distance goes into one coordinate, so it alone decides which sound is farthest.
        return audio->PlayOneShotSound("GameSounds", clip, {0, 0, distance}, 1, 1, 128, loop);
    }

    std::vector<std::string> Heard() const {
        std::vector<std::string> names;
        for (const auto& source : audio->Owner().GetComponentsInChildren<AudioSource>()) {
            if (source->IsPlaying())
                names.push_back(source->clip->Name());
        }
        return names;
    }

    Ref<AudioManager> audio;
};

TEST_F(GameAudioTest, TheFarthestSoundGivesWayAndTheMusicNever) {
    audio->PlayMusic(true);
    // The music holds one of the three sources, which leaves two for sounds.
    EXPECT_EQ(Play("Land", 2), 2u);
    EXPECT_EQ(Play("Slide", 5), 3u);
    // Smash at 6 is farther than Land at 2 and Slide at 5, so it is refused with id 0. Ram at 1
    // then takes the source of Slide, the farther of the two.
    EXPECT_EQ(Play("Smash", 6), 0u);
    EXPECT_EQ(Play("Ram", 1), 4u);
    EXPECT_THAT(Heard(), ElementsAre("Music", "Land", "Ram"));
}

TEST_F(GameAudioTest, ASourceThatIsTakenOverForgetsItsOldSound) {
    const SoundId click = Play("Click", 1);
    Play("RunLoop", 1, true);
    const SoundId boost = Play("BoostLoop", 9, true);
    audio->PlayMusic(true);
    Play("Reward", 0);
    // Both ids have lost their sources to the music and Reward. Stopping by an old id must not
    // silence the new owner.
    audio->StopOneShotSound(click);
    audio->StopOneShotSound(boost);
    EXPECT_THAT(Heard(), ElementsAre("Music", "RunLoop", "Reward"));
    // Long enough for Reward to end, while the loop and the music play on.
    StepSeconds(10);
    EXPECT_THAT(Heard(), ElementsAre("Music", "RunLoop"));
}

TEST_F(GameAudioTest, SoundsAndMusicAreSwitchedApart) {
    audio->PlaySounds(false);
    audio->PlayMusic(true);
    EXPECT_EQ(Play("Land", 0), 0u);
    EXPECT_THAT(Heard(), ElementsAre("Music"));

    audio->PlaySounds(true);
    audio->PlayMusic(false);
    Play("Land", 0);
    // Switching the music off a second time must not stop Land, which may be using a source the
    // music gave up.
    audio->PlayMusic(false);
    EXPECT_THAT(Heard(), ElementsAre("Land"));
}

TEST_F(GameAudioTest, ANewVolumeReplacesARunningFade) {
    Step();
    audio->SetTrackVolume("Music", -40, 1);
    Step(29);
    // About half of the one-second fade has run, so the volume is about halfway to -40.
    EXPECT_NEAR(audio->GetTrackVolume("Music"), -20, 1);
    audio->SetTrackVolume("Music", -5);
    EXPECT_EQ(audio->GetTrackVolume("Music"), -5);
    // A fade still running would pull the volume on towards -40 during this second.
    StepSeconds(1);
    EXPECT_EQ(audio->GetTrackVolume("Music"), -5);
    // An unknown track answers with the lowest float, which can't be mistaken for a real volume.
    EXPECT_EQ(audio->GetTrackVolume("Voices"), std::numeric_limits<float>::lowest());
}

} // namespace
} // namespace Testing
