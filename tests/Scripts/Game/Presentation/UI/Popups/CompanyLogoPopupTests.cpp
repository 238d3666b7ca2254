/*
 * Drives the company logo editor and the logo widgets over a loaded player, with a fixed set of
 * sprites that makes each index predictable. A logo is six numbers in one string: sprite and
 * colour of the logo, then of the decoration, then of the background. The pickers turn these
 * numbers into selections and write the selections back to the popup, whose images the tests read
 * as text. Random draws come from a script held in static state, which the fixture clears after
 * each test.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Scripts/Game/Presentation/UI/Popups/ShippedLiveOpsPopups.h"
#include "Engine/Random.h"
#include "Engine/UI/Image.h"
#include "Engine/Math/Color32.h"
#include "Scripts/CV2Application/Utils/StringExtensions.h"
#include "Scripts/Game/Model/Player/PlayerModel.h"
#include "Scripts/Game/Model/Player/PlayerEvents.h"
#include "Scripts/Game/Presentation/Managers/Logo/LogoManager.h"
#include "Scripts/Game/Presentation/UI/Popups/BuildingPopupsFixture.h"
#include "Scripts/Game/Presentation/UI/Popups/CompanyLogo/CompanyLogoPopupBehaviour.h"

namespace {

using namespace Game::Presentation::UI::Popups;
using Game::Model::Player::CompanyLogoData;
using Quarrowe::Common::UxLibrary::UXLibButton;
using Strings = std::vector<std::string>;

class CompanyLogoPopupTest : public GamePopupsTesting::BuildingPopupsTest {
protected:
    // The popups are put into the folder here, before a test calls Load, which starts the popup
    // system.
    void SetUp() override {
        BuildingPopupsTest::SetUp();
        GamePopupsTesting::UseShippedLiveOpsPopups(Folder);
    }
    void TearDown() override {
        // The script outlives the fixture object, so draws left over from one test would otherwise
        // feed the next one.
        Engine::Random::ClearScript();
        BuildingPopupsTest::TearDown();
    }

    // Builds a widget with its three image layers below the given root. The object stays inactive
    // until the images and the custom flag are set, so that activation finds them in place; on an
    // active object the component would exist before its fields are filled.
    static CompanyLogoImagesBehaviour* Widget(Engine::SceneObject& root, const std::string& name, bool custom) {
        Engine::SceneObject* object = Child(root, name);
        object->SetActive(false);
        auto* widget = object->AddComponent<CompanyLogoImagesBehaviour>();
        widget->_companyLogoImage = Child(*object, name + "Logo")->AddComponent<Engine::Image>();
        widget->_companyDecorationImage = Child(*object, name + "Decoration")->AddComponent<Engine::Image>();
        widget->_companyBackgroundImage = Child(*object, name + "Background")->AddComponent<Engine::Image>();
        widget->_useCustomLogo = custom;
        object->SetActive(true);
        return widget;
    }
    // The order of the lists below gives the sprites their index: logo sprite 1 is logo_b and 2 is
    // logo_c. The logo text goes into the JSON unescaped, so it must hold no quotes or
    // backslashes. Sprites and player are both in place before the popups start.
    void Load(const std::string& logo = "1;1;0;2;1;3") {
        auto* behaviour = Engine::SceneObject::Create("LogoManager")->AddComponent<Game::Presentation::Managers::LogoManagerBehaviour>();
        auto& settings = behaviour->Settings;
        for (const char* sprite : {"logo_a", "logo_b", "logo_c"}) settings.LogoSprites.push_back({sprite, Sprite(sprite)});
        for (const char* sprite : {"decoration_a", "decoration_b"}) settings.DecorationSprites.push_back({sprite, Sprite(sprite)});
        for (const char* sprite : {"background_a", "background_b"}) settings.BackgroundSprites.push_back({sprite, Sprite(sprite)});
        LoadWith({{"player", R"({"Id": "p1", "Level": 1, "Name": "Old Rail Co", "HeadquartersLogo": ")" + logo + R"("})"}});
        StartPopups();
        Tick();
    }
    static std::shared_ptr<const Engine::Sprite> Sprite(const char* name) {
        return std::make_shared<Engine::Sprite>(Engine::Sprite{name});
    }
    // A tick runs between opening and looking up the top popup. The callers check the result for
    // null before they use it.
    CompanyLogoPopupBehaviour* Open(const CompanyLogoPopupParameters& parameters) {
        Popups().Open(parameters);
        Tick();
        return Top<CompanyLogoPopupBehaviour>();
    }
    // "<sprite> <colour>" of the three layers.
    static Strings Drawn(const CompanyLogoImagesBehaviour& widget) {
        Strings layers;
        for (const auto* image : {widget._companyLogoImage.Get(), widget._companyDecorationImage.Get(),
                                  widget._companyBackgroundImage.Get()}) {
            // A layer without a sprite reads "none" but still reports its colour, as in "none
            // #FFFFFF".
            layers.push_back((image->Sprite() ? image->Sprite()->name : std::string("none")) + " " +
                             Quarrowe::CV2::Utils::StringExtensions::Color32ToHex(Engine::Color32(image->Color())));
        }
        return layers;
    }
    // Reads the holder's own active flag, which is what shows a colour as chosen in the menu.
    static bool Marked(const CompanyLogoPickerBehaviour& picker, int index) {
        return picker._colorMenuButtons[index]->SubComponents[0].MainHolder->SceneObject()->ActiveSelf();
    }
};

TEST_F(CompanyLogoPopupTest, ThePickersStartOnTheRecordAndStepThroughTheSpritesWrappingAround) {
    Load();
    auto* popup = Open(CompanyLogoPopupParameters(CompanyLogoData::Parse("1;1;0;2;1;3")));
    ASSERT_NE(popup, nullptr);
    CompanyLogoPickerBehaviour& logo = *popup->_logoPicker;
    EXPECT_EQ(logo.SelectedSpriteDefinitionIndex(), 1);
    EXPECT_EQ(logo.SelectedColorDefinitionIndex(), 1);
    EXPECT_TRUE(Marked(logo, 1));
    EXPECT_FALSE(Marked(logo, 0));
    // Traced from "1;1;0;2;1;3": the pair 1;1 gives logo_b in colour 1, 0;2 gives decoration_a in
    // colour 2, and 1;3 gives background_b in colour 3.
    EXPECT_EQ(Drawn(*popup->_logoImages), (Strings{"logo_b #0C1F32", "decoration_a #707070", "background_b #FF4500"}));

    // Starting from index 1, the first tap reaches 2, the last of the three sprites, and the
    // second wraps to 0.
    Tap(*logo._nextButton);
    Tap(*logo._nextButton);
    EXPECT_EQ(logo.SelectedSpriteDefinitionIndex(), 0) << "next on the last sprite shows the first";
    Tap(*logo._previousButton);
    EXPECT_EQ(logo.SelectedSpriteDefinitionIndex(), 2) << "previous on the first shows the last";
    EXPECT_EQ(logo._previewImage->Sprite()->name, "logo_c");
    // A colour tap replaces the second number and leaves the sprite alone, so the logo pair
    // becomes 2;3 while the other four numbers stay as they were opened.
    Tap(*logo._colorMenuButtons[3]);
    EXPECT_TRUE(Marked(logo, 3));
    EXPECT_FALSE(Marked(logo, 1));
    EXPECT_EQ(popup->CompanyLogoData().ToString(), "2;3;0;2;1;3");
    EXPECT_EQ(Drawn(*popup->_logoImages)[0], "logo_c #FF4500");
}

TEST_F(CompanyLogoPopupTest, OpenedByIdAloneTheEditorStartsWithARandomLogoAndUnknownIdsSelectTheFirstEntry) {
    Load();
    // Six draws: logo sprite, logo colour, decoration sprite and colour, background sprite and colour.
    Engine::Random::SetScript({2, 5, 1, 0, 1, 8});
    // The cast gives the null pointer the metadata list type, so that the overload taking an id
    // and a list is chosen.
    Popups().Open(std::string("company_logo"), static_cast<const Quarrowe::Common::Popups::PopupMetadataList*>(nullptr));
    Tick();
    auto* popup = Top<CompanyLogoPopupBehaviour>();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->CompanyLogoData().ToString(), "2;5;1;0;1;8");

    // The first popup is closed and ticked away, so that the next lookup of the top popup finds
    // the new one.
    Popups().CloseAll(false);
    Tick();
    // With three logo sprites the valid indexes are 0 to 2, so 7 matches none and the picker falls
    // back to 0.
    popup = Open(CompanyLogoPopupParameters(CompanyLogoData::Parse("7;1;0;0;0;0")));
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->_logoPicker->SelectedSpriteDefinitionIndex(), 0);
    EXPECT_EQ(popup->CompanyLogoData().LogoSpriteId, 0) << "the picker's choice is written back";
}

TEST_F(CompanyLogoPopupTest, TheRandomButtonChangesAllSixPartsAtOnce) {
    Load();
    auto* popup = Open(CompanyLogoPopupParameters(CompanyLogoData::Parse("0;0;0;0;0;0")));
    ASSERT_NE(popup, nullptr);
    // Scripted after the popup is open, so that all six draws are there for the tap. They are used
    // in the order of the string: 1 and 2 become logo_b in colour 2.
    Engine::Random::SetScript({1, 2, 1, 3, 1, 4});
    Tap(*popup->_randomButton);
    EXPECT_EQ(popup->CompanyLogoData().ToString(), "1;2;1;3;1;4");
    EXPECT_EQ(Drawn(*popup->_logoImages), (Strings{"logo_b #707070", "decoration_b #FF4500", "background_b #EE8F00"}));
}

TEST_F(CompanyLogoPopupTest, APlayerWidgetFollowsTheSavedLogoAndACustomOneOnlyWhatItIsHanded) {
    // Both widgets live in the same scene beside the same player, so the custom flag alone
    // accounts for the difference between them.
    Load("2;0;1;0;0;0");
    Engine::SceneObject* root = Engine::SceneObject::Create("Widgets");
    CompanyLogoImagesBehaviour* own = Widget(*root, "Own", false);
    CompanyLogoImagesBehaviour* custom = Widget(*root, "Custom", true);
    Tick();
    EXPECT_EQ(Drawn(*own)[0], "logo_c #FFFFFF");
    EXPECT_EQ(Drawn(*custom)[0], "none #FFFFFF") << "nothing until a logo is handed in";

    custom->SetupCustomLogo(CompanyLogoData::Parse("1;7;0;0;0;0"));
    EXPECT_EQ(Drawn(*custom)[0], "logo_b #D52B1E");
    // The model takes the new string before the event is triggered, because the widget reads the
    // player's logo when it hears the event.
    context->Get<Game::Model::Player::PlayerModel>()->SetCompanyLogoParameters("0;8;0;0;0;0");
    context->EventAggregator()->Trigger(Game::Model::Player::PlayerEvents::PlayerCompanyLogoChangedEvent{});
    EXPECT_EQ(Drawn(*own)[0], "logo_a #87CEEB");
    EXPECT_EQ(Drawn(*custom)[0], "logo_b #D52B1E");
}

} // namespace
