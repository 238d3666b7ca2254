// The presentation context of a whole application with the real settings, preferences, sound,
// music, notification, payment confirmation, asset and material sprite managers: each made by the
// context from its manager list, reached through the context, and initialised by its walk.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Engine/Audio/AudioMixer.h"
#include "Engine/Audio/AudioSource.h"
#include "Engine/CatalogLoader/FakeCatalogLoader.h"
#include "Engine/Logger.h"
#include "Engine/Resources.h"
#include "Engine/SceneObject.h"
#include "Engine/SpriteAtlas.h"
#include "Engine/UI/Image.h"
#include "Engine/UIGraph/GraphAudio.h"
#include "Quarrowe.Common.Backend/InitialData/InitialDataResponse.h"
#include "Quarrowe.Common.Localization/ILocalizationProvider.h"
#include "Scripts/Game/Presentation/UI/Popups/Confirmation/ConfirmationPopupParameters.h"
#include "Scripts/Game/Presentation/UI/Popups/Confirmation/GemsConfirmationStrategy.h"
#include "Quarrowe.Common.Popups/RecordingPopupManager.h"
#include "Scripts/Game/Model/GameModelContext.h"
#include "Scripts/Game/Model/InitialData.h"
#include "Scripts/Game/Model/ModelRegistry.h"
#include "Scripts/Game/Presentation/Managers/AssetManager.h"
#include "Scripts/Game/Presentation/Managers/Behaviours/AssetManagerBehaviour.h"
#include "Scripts/Game/Presentation/Managers/MaterialSpriteManager.h"
#include "Scripts/Game/Presentation/Managers/MusicManager.h"
#include "Scripts/Game/Presentation/Managers/MusicManagerBehaviour.h"
#include "Scripts/Game/Presentation/Managers/NotificationManager.h"
#include "Scripts/Game/Presentation/Managers/PaymentConfirmationManager.h"
#include "Scripts/Game/Presentation/Managers/PreferencesManager.h"
#include "Scripts/Game/Presentation/Managers/PreferencesManagerBehaviour.h"
#include "Scripts/Game/Presentation/Managers/SettingsManager.h"
#include "Scripts/Game/Presentation/Managers/SoundManager.h"
#include "Scripts/Game/Presentation/Managers/SoundManagerBehaviour.h"
#include "Scripts/Game/Presentation/PresentationContext.h"
#include "Scripts/Quarrowe/CorvaleApplication.h"
#include "TestSupport/EngineTest.h"
#include "TestSupport/LogCapture.h"

namespace Game::Presentation {
namespace {

using Game::Model::GameModelContext;
using Game::Presentation::UI::Popups::ConfirmationPopupParameters;

// Gives each key back in angle brackets, so an expected text such as "<SYS020>" names the key that
// was asked for and depends on no language table.
class KeyLocalization final : public Quarrowe::Common::Localization::ILocalizationProvider {
public:
    std::string Translate(std::string_view key) const override { return "<" + std::string(key) + ">"; }
};

class PresentationManagersBootTest : public TestSupport::EngineTest {
protected:
    // The atlas, the catalog loader and the mixer are set up before the application is
    // constructed, because its contexts create their managers then and the asset manager looks up
    // its missing sprites at that moment. Moving the construction up would leave it without an
    // atlas to look in.
    void SetUp() override {
        EngineTest::SetUp();
        Engine::Resources::Register(AssetManager::MainSpriteAtlasDir,
                                    Engine::SpriteAtlas::LoadFromFile(std::string(CORVALE_SOURCE_DATA) +
                                                                      "/SpriteAtlases/MainSpriteAtlas.json"));
        loader = std::make_shared<Engine::Catalog::FakeCatalogLoader>();
        // The same key stands in the music component's track list in AddBehaviours, and the test
        // later expects it as the name of the playing clip. Change all three together.
        loader->SetAudioClip("Music/0", 30.0F, false);
        Engine::Catalog::CatalogLoader::Install(loader);
        mixer = Engine::AudioMixer::Create("Main");
        // The two start values differ from each other and from the -80 expected once a setting is
        // off, so a check can tell which parameter was written and whether it was muted.
        mixer->ExposeParameter(SoundManagerBehaviour::VolumePropertyName, -3.0F);
        mixer->ExposeParameter(MusicManagerBehaviour::VolumePropertyName, -5.0F);
        app = std::make_unique<Quarrowe::CorvaleApplication>();
        // Both pointers are borrowed from the application and must not be used after TearDown has
        // reset it.
        model = &app->GetContext<GameModelContext>();
        presentation = &app->GetContext<PresentationContext>();
        model->SetServerTimeSource([] { return System::DateTime(2024, 5, 1, 12, 0, 0, System::DateTimeKind::Utc); });
        // The popup recorder and the localization go in before any test initialises the model, so
        // the payment confirmation opens its popup on the recorder and its text comes back as a
        // bracketed key.
        presentation->SetNewPopups(popups);
        presentation->SetLocalization(std::make_shared<KeyLocalization>());
        // Each call adds a copy of the values, so the length of the list tells how often the
        // settings were reported and not just what they were last.
        presentation->Services().TrackPlayerSettings = [this](const PlayerSettingsValues& values) {
            tracked.push_back(values);
        };
    }
    void TearDown() override {
        // The application is disposed and destroyed while the engine of the base fixture is still
        // up, since its managers hold engine objects. The null check covers a SetUp that threw
        // before the application was made, as TearDown runs even then.
        if (app) app->Dispose();
        app.reset();
        EngineTest::TearDown();
    }

    // The scene components of the managers, as the game scene holds them: they register with the
    // context's managers when they start.
    void AddBehaviours() {
        Engine::SceneObject* sound = Engine::SceneObject::Create("SoundManagerBehaviour");
        // The object is switched off while its components are added and wired, so the behaviour
        // starts with its mixer group and source in place. Wiring it while active would risk a
        // start with neither.
        sound->SetActive(false);
        auto* soundBehaviour = sound->AddComponent<SoundManagerBehaviour>();
        auto* source = sound->AddComponent<Engine::AudioSource>();
        soundBehaviour->SetMixerGroup(mixer->AddGroup("SFX"));
        soundBehaviour->SetAudioSource(source);
        sound->SetActive(true);

        Engine::SceneObject* music = Engine::SceneObject::Create("MusicManagerBehaviour");
        // Switched off for the same reason as the sound object: the track list and the mixer group
        // must be there when the component starts.
        music->SetActive(false);
        auto* musicBehaviour = music->AddComponent<MusicManagerBehaviour>();
        musicBehaviour->AudioClips = {"Music/0"};
        musicBehaviour->SetMixerGroup(mixer->AddGroup("Music"));
        music->SetActive(true);

        Engine::SceneObject::Create("PreferencesManagerBehaviour")->AddComponent<PreferencesManagerBehaviour>();
        Engine::SceneObject::Create("AssetManagerBehaviour")->AddComponent<AssetManagerBehaviour>();
        Engine::SceneObject* materials = Engine::SceneObject::Create("MaterialSpriteManagerBehaviour");
        // The right side of an assignment is evaluated first, so the image is added to the object
        // before the behaviour. The field is then set before a frame has run.
        materials->AddComponent<MaterialSpriteManagerBehaviour>()->TempImage = materials->AddComponent<Engine::Image>();
    }

    // The definitions and the player's data, then the model's initialised event at the next tick.
    void InitializeModel() {
        // The version "7" given here is the one the test expects to find in the tracked settings
        // record.
        model->LoadDefinitions("7", CORVALE_FIXTURE_DEFINITIONS);
        Game::Model::InitialData data(Game::Model::GameModels());
        // A successful answer with an empty list is the smallest player data: no model gets a
        // record, and loading must still succeed.
        data.ParseData(Quarrowe::Common::Backend::Json::parse(R"({"Success": true, "Data": []})")
                           .get<Quarrowe::Common::Backend::InitialDataResponse>());
        // A failed ASSERT returns from this helper alone. The initialised event is then not sent,
        // but the calling test carries on.
        ASSERT_TRUE(model->LoadData(data));
        model->EventAggregator()->TriggerAsync(GameModelContext::OnInitialized{model});
        app->TickUpdate();
    }

    // The start value 0 is none of the volumes expected in this fixture (-3 and -80), so a
    // parameter that GetFloat leaves unread fails the comparison instead of passing by chance.
    float Volume(const char* parameter) const {
        float value = 0.0F;
        mixer->GetFloat(parameter, value);
        return value;
    }

    // The two captures are the first members, so they are constructed before the application and
    // destroyed after it, and take in what is logged during its whole life.
    Engine::ConsoleCapture quiet;
    TestSupport::LogCapture log;
    std::shared_ptr<Engine::Catalog::FakeCatalogLoader> loader;
    Engine::AudioMixerPtr mixer;
    std::shared_ptr<Quarrowe::Common::Popups::RecordingPopupManager> popups =
        std::make_shared<Quarrowe::Common::Popups::RecordingPopupManager>();
    std::vector<PlayerSettingsValues> tracked;
    std::unique_ptr<Quarrowe::CorvaleApplication> app;
    GameModelContext* model = nullptr;
    PresentationContext* presentation = nullptr;
};

// Runs without a frame, a scene component or model data, so it shows what is there from
// construction alone, before any manager has been initialised.
TEST_F(PresentationManagersBootTest, TheContextMakesTheRealManagersAndReachesThemByRole) {
    ASSERT_NE(presentation->Settings(), nullptr);
    ASSERT_NE(presentation->Preferences(), nullptr);
    ASSERT_NE(presentation->Sounds(), nullptr);
    ASSERT_NE(presentation->Music(), nullptr);
    ASSERT_NE(presentation->PaymentConfirmationManager(), nullptr);
    ASSERT_NE(presentation->MaterialSpriteManager(), nullptr);
    ASSERT_NE(presentation->AssetManager(), nullptr);
    // One object serves two roles here, so the addresses are compared: two equal but separate
    // managers would not pass.
    EXPECT_EQ(presentation->Storage(), presentation->Preferences());
    EXPECT_EQ(&presentation->Assets(), presentation->AssetManager());
    // The cast is made on the address, so a different implementation gives null and a failed check
    // rather than an exception.
    EXPECT_NE(dynamic_cast<NotificationManager*>(&presentation->Notifications()), nullptr);
    // The asset manager took the configuration's content server and its missing sprites from the
    // main atlas when the context made it.
    EXPECT_EQ(presentation->AssetManager()->CdnUrl(), Quarrowe::CorvaleApplication::ContentServerUrl() + "/Sprites");
    ASSERT_NE(presentation->AssetManager()->MissingSprite(), nullptr);
    EXPECT_EQ(presentation->AssetManager()->MissingSprite()->name, "missing");
    EXPECT_EQ(presentation->AssetManager()->MissingMaterial()->name, "material_unknown");
}

// One long scenario whose steps build on each other: components first, then the asset provider,
// then the model's event that starts the walk. The later checks rely on the state the earlier ones
// leave, such as both volumes being off from the settings step onwards.
TEST_F(PresentationManagersBootTest, EachManagerIsInitialisedByTheContextsWalk) {
    AddBehaviours();
    // The components register when they start, which needs a frame. Without it the walk would meet
    // managers that have no component yet.
    RunFrame();
    // The provider is started by hand and given a frame of its own, ahead of the model's event,
    // because the walk sets the music manager loading its first track through it.
    presentation->AssetManager()->AssetProvider().Initialize();
    RunFrame();
    InitializeModel();

    // Settings: post-initialised once, its record mapped with the definitions' version.
    ASSERT_EQ(tracked.size(), 1U);
    EXPECT_TRUE(tracked[0].Music);
    EXPECT_TRUE(tracked[0].Sound);
    EXPECT_EQ(tracked[0].DefinitionVersion, "7");

    // Sound: the animation graphs' audio manager, following the setting on the mixer.
    SoundManager* sounds = presentation->Sounds();
    EXPECT_EQ(Engine::UIGraph::GraphAudio::AudioManager(), sounds);
    ASSERT_NE(sounds->Behaviour(), nullptr);
    EXPECT_FLOAT_EQ(Volume(SoundManagerBehaviour::VolumePropertyName), -3.0F);

    // Music: the first track loads through the asset manager and plays.
    RunFrames(2);
    MusicManager* music = presentation->Music();
    ASSERT_NE(music->Behaviour(), nullptr);
    Engine::AudioSource* musicSource = music->Behaviour()->AudioSource();
    ASSERT_NE(musicSource, nullptr);
    ASSERT_NE(musicSource->Clip(), nullptr);
    EXPECT_EQ(musicSource->Clip()->Name(), "Music/0");
    EXPECT_TRUE(musicSource->IsPlaying());

    // Both follow the settings' events, which their Init subscribed.
    presentation->Settings()->SetSoundOn(false);
    presentation->Settings()->SetMusicOn(false);
    EXPECT_FLOAT_EQ(Volume(SoundManagerBehaviour::VolumePropertyName), -80.0F);
    EXPECT_FLOAT_EQ(Volume(MusicManagerBehaviour::VolumePropertyName), -80.0F);

    // Preferences: registered with its component; without a logged-in player it refuses.
    EXPECT_NE(presentation->Preferences()->Behaviour(), nullptr);
    EXPECT_THROW(presentation->Preferences()->GetInt("key", 0), System::InvalidOperationException);

    // Assets: an item's icon comes from the item presenter's sprite id, through the catalog.
    auto* image = Engine::SceneObject::Create("Icon")->AddComponent<Engine::Image>();
    Game::Model::ValueObjects::Item coal;
    coal.Id = ::Definitions::ItemCategoryEnum::material;
    coal.Value = "coal";
    coal.Amount = 3;
    ItemVisualData visuals;
    // The sprite id is filled in before the call returns, so it is checked at once. The image
    // receives its sprite later, so two frames run before that check.
    presentation->AssetManager()->LoadSprite(image, coal, visuals);
    ASSERT_TRUE(visuals.SpriteId.has_value());
    EXPECT_EQ(*visuals.SpriteId, "icon_coal");
    RunFrames(2);
    ASSERT_NE(image->Sprite(), nullptr);
    EXPECT_EQ(image->Sprite()->name, "icon_coal");
    EXPECT_NE(presentation->MaterialSpriteManager()->GetMaterialSprite(Game::Model::Identifiers::MaterialId("coal")),
              nullptr);

    // Payment confirmation: off until the saved values are read, then the popup.
    int paid = 0;
    // With confirmation off the action runs inside the call, taking paid from 0 to 1. After the
    // saved values are read, the same call leaves it at 1 and opens a popup, and the confirm
    // action then brings it to 2.
    presentation->PaymentConfirmationManager()->PayWithGems(50, [&paid] { ++paid; });
    EXPECT_EQ(paid, 1);
    presentation->Settings()->LoadSavedValues();
    presentation->PaymentConfirmationManager()->PayWithGems(50, [&paid] { ++paid; });
    EXPECT_EQ(paid, 1);
    const auto confirmations = popups->OpenedWith<ConfirmationPopupParameters>();
    // Exactly one popup also proves that the first payment opened none.
    ASSERT_EQ(confirmations.size(), 1U);
    EXPECT_EQ(confirmations[0].Strategy->DescriptionText, "<SYS020>");
    confirmations[0].ConfirmAction();
    EXPECT_EQ(paid, 2);

    // Notifications: forwarded to the floating-text provider, which has no component here.
    presentation->Notifications().ShowFloatingText("hello", 1.0F);
    EXPECT_TRUE(log.Contains("There is no FloatingNotificationText assigned"));
}

} // namespace
} // namespace Game::Presentation
