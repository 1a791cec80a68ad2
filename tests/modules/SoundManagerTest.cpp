/*
 * Checks which clips the sound manager starts, how many loops it runs and what muting does to the
 * output. Launch() boots the manager with a small player limit and records the name of each clip
 * that the audio service starts. Calling it again plays the device's next run, with the mute
 * states carried over. Audibility is judged from the samples of the loopback, which a test has to
 * open first.
 */
#include "modules/sound/SoundManager.h"

#include "modules/storage/JsonSerializator.h"
#include "platform/base/reflection/Serialization.h"
#include "support/AppTest.h"

namespace Testing {
namespace {

class SoundManagerTest : public AppTest {
protected:
    SoundManagerTest() {
        // The config asset names this class, so the type has to be registered before Launch()
        // loads the asset.
        GetTypes().Add<Sound::SoundManagerConfig>();
        WriteAsset("TestSound.json", R"({"class": "SoundManagerConfig",
            "startPlayersAmount": 1, "maxActivePlayerCount": 2})");
        Launch();
    }

    /// The device's next run.
    void Launch() {
        UsePackagedAssets();
        Boot({Use<ISerializator, LocalCacheManager::JsonSerializator>(),
              Use<ISoundManager, Sound::SoundManager>("TestSound")});
        sound = Get<ISoundManager>();
        Service<Audio>().soundStarted.Add(
            sound, [this](const AudioClip& clip) { started.push_back(clip.Name()); });
        TakeLog(Log::Level::Warning);
    }

    static Ref<AudioClip> Clip(const std::string& name) {
        return GetResources().Load<AudioClip>("Sounds/" + name);
    }

    bool IsAnythingHeard() {
        // The step lets the change take effect and the first read discards the fade, so the second
        // read is what counts. Samples of up to 0.001 pass as silence, and `x` alone is examined.
        Step();
        Service<Audio>().ReadLoopback(0.05); // The change fades in.
        return std::ranges::any_of(Service<Audio>().ReadLoopback(0.05),
                                   [](Vector2 sample) { return std::abs(sample.x) > 1e-3f; });
    }

    Ref<ISoundManager> sound;
    std::vector<std::string> started;
};

TEST_F(SoundManagerTest, AClipPlaysOnceAFrame) {
    sound->PlayOnce(Clip("Click"));
    // The second `Click` in the same frame is dropped although its sound type differs. After the
    // step the clip may start again.
    sound->PlayOnce(Clip("Click"), SoundType::Music);
    sound->PlayOnce(Clip("Coins"));
    sound->PlayOnce({});
    Step();
    sound->PlayOnce(Clip("Click"));
    EXPECT_THAT(started, ElementsAre("Click", "Coins", "Click"));
}

TEST_F(SoundManagerTest, LoopsShareALimitedNumberOfPlayers) {
    // The first and third calls take both SFX players. The repeated `RunLoop` gets no second one,
    // and `PetRunLoop` finds none free.
    for (const char* name : {"RunLoop", "RunLoop", "BoostLoop", "PetRunLoop"})
        sound->PlayLoop(Clip(name), SoundType::SFX);
    const std::string full = "Can't get free audio player! Players count: 2!";
    EXPECT_THAT(TakeLog(Log::Level::Warning),
                ElementsAre("Clip RunLoop already playing!", full, full));

    // The limit holds per sound type, so music starts while both SFX players are busy. Stopping
    // `RunLoop` then frees one for `PetRunLoop`.
    sound->PlayLoop(Clip("Music"), SoundType::Music);
    sound->StopLoop(Clip("RunLoop"), SoundType::SFX);
    sound->PlayLoop(Clip("PetRunLoop"), SoundType::SFX);
    EXPECT_THAT(started, ElementsAre("RunLoop", "BoostLoop", "Music", "PetRunLoop"));

    sound->PlayLoop({}, SoundType::SFX);
    sound->StopLoop({}, SoundType::SFX);
    EXPECT_THAT(TakeErrors(), AllOf(SizeIs(2), Each("Trying to play null audio clip!")));
}

TEST_F(SoundManagerTest, MutingSilencesAChannelAndOutlivesARestart) {
    sound->SetMutedAll(true);
    // This has to follow SetMutedAll(), which would otherwise mute the music again.
    sound->SetMuted(false, SoundType::Music);
    EXPECT_EQ(ToJson(Get<Sound::SoundManager>()->State()).Dump(),
              R"({"statesByType":[{"type":1,"muted":false},{"type":0,"muted":true}]})");

    Launch();
    EXPECT_TRUE(sound->IsMuted(SoundType::SFX));
    EXPECT_FALSE(sound->IsMuted(SoundType::Music));
    ASSERT_TRUE(Service<Audio>().OpenLoopback());
    sound->PlayOnce(Clip("Coins"));
    sound->PlayLoop(Clip("RunLoop"), SoundType::SFX);
    // The config starts with one player, which `RunLoop` occupies, so this one is created after
    // the mute state was loaded and has to adopt it.
    sound->PlayLoop(Clip("BoostLoop"), SoundType::SFX); // On a player made just now.
    EXPECT_FALSE(IsAnythingHeard());
    sound->SetMuted(false, SoundType::SFX);
    // The loops went on while muted, so they are heard without being started again.
    EXPECT_TRUE(IsAnythingHeard());
}

} // namespace
} // namespace Testing
