// Pictures the booted client draws from its shipped data. The logo editor: the logo manager lists
// each layer's sprites of the main atlas, the preview draws the player's logo in each layer's
// sprite and colour, and a picker's previous and next buttons step through its layer's sprites
// (wrapping at either end) and redraw the preview, and a tap on each colour's swatch picks it. Each
// screen that shows a company's logo draws its three layers, each tinted and showing around the next.
// Where a device would draw a character, a
// vehicle or a film into a raw image, its stand-in face names what it shows while it is shown, and
// hides again once the popup lets the picture go.
#include <array>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Content/BootedGameFixture.h"
#include "Content/PopupOpeners.h"
#include "Engine/SceneObject.h"
#include "Engine/Transform.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/TextComponent.h"
#include "Engine/UI/UIRect.h"
#include "Engine/Input/TouchScript.h"
#include "Quarrowe.Common.Popups/Popup.h"
#include "Quarrowe.Common.Popups/PopupManager.h"
#include "Quarrowe.Common.Utils/ColorUtils.h"
#include "Scripts/Game/Model/Player/IPlayerModel.h"
#include "Scripts/Game/Presentation/Managers/Logo/LogoManager.h"
#include "Scripts/Game/Presentation/SharedWidgets/Components/StandInFace.h"
#include "Scripts/Game/Presentation/UI/Popups/CompanyLogo/CompanyLogoImagesBehaviour.h"
#include "Scripts/Game/Presentation/UI/Popups/CompanyLogo/CompanyLogoPickerBehaviour.h"
#include "Scripts/Game/Presentation/UI/Popups/CompanyLogo/CompanyLogoPopupBehaviour.h"
#include "Scripts/Game/Presentation/UI/Popups/CompanyLogo/CompanyLogoPopupParameters.h"

namespace Content {
namespace {

using Game::Presentation::Managers::LogoSpriteDefinition;
using Game::Presentation::SharedWidgets::StandInFace;
using Quarrowe::Common::Popups::PopupManager;
using Quarrowe::Common::Popups::PopupState;
namespace UIP = Game::Presentation::UI::Popups;

class PicturesTest : public Testing::BootedGameTest {
protected:
    bool UsesClientPopups() const override { return true; }

    // The popup opened by its opener's parameters, once it stands open; null when it does not.
    Quarrowe::Common::Popups::Popup<>* Open(const std::string& id) {
        const PopupOpeners::OpenerContext opener{Presentation(), *Application()};
        const auto found = PopupOpeners::Openers().find(id);
        if (found == PopupOpeners::Openers().end()) return nullptr;
        auto& popups = PopupManager::Instance();
        popups.OpenWithParameters(found->second(opener), Quarrowe::Common::Popups::PopupOptions::None);
        if (!DriveUntil([&] {
                const auto* popup = popups.Get(id);
                return popup != nullptr && popup->State() == PopupState::Open;
            }))
            return nullptr;
        RunFrames(3);
        return popups.Get(id);
    }
    // Whether the popup is gone once closed.
    bool Close(const std::string& id) {
        auto& popups = PopupManager::Instance();
        const auto* popup = popups.Get(id);
        if (popup == nullptr) return false;
        const std::uint64_t instance = popup->InstanceId();
        popups.Close(id, instance);
        return DriveUntil([&] { return popups.Get(id, instance) == nullptr; });
    }
};

// The sprite's name, "<none>" for no sprite.
std::string SpriteName(const Engine::Image* image) {
    return image != nullptr && image->Sprite() != nullptr ? image->Sprite()->name : std::string("<none>");
}

TEST_F(PicturesTest, TheLogoEditorDrawsEachLayerInItsSpriteAndColourAndItsPickersStepThroughTheSprites) {
    BootToGame();
    ASSERT_FALSE(HasFatalFailure());
    RunFrames(3);
    auto* manager = Presentation().LogoManager();
    ASSERT_NE(manager, nullptr);
    struct Layer {
        const char* name;
        const std::vector<LogoSpriteDefinition>& sprites;
    };
    const Layer layers[] = {{"logo", manager->GetLogoSpriteDefinitions()},
                            {"decoration", manager->GetDecorationSpriteDefinitions()},
                            {"background", manager->GetBackgroundSpriteDefinitions()}};
    for (const Layer& layer : layers) {
        SCOPED_TRACE(layer.name);
        ASSERT_GE(layer.sprites.size(), 2u) << "a layer offers a choice of sprites";
        for (const LogoSpriteDefinition& definition : layer.sprites) {
            ASSERT_NE(definition.Sprite, nullptr) << definition.SpriteId << " is a sprite of the main atlas";
            EXPECT_EQ(definition.Sprite->name, definition.SpriteId);
            EXPECT_NE(definition.Sprite->texture, nullptr) << definition.SpriteId << " draws a picture";
        }
    }

    auto* popup = dynamic_cast<UIP::CompanyLogoPopupBehaviour*>(Open("company_logo"));
    ASSERT_NE(popup, nullptr) << "the logo editor did not open";
    const auto logo = popup->CompanyLogoData();
    UIP::CompanyLogoImagesBehaviour& preview = *popup->_logoImages;
    const struct {
        const char* name;
        const Engine::Image* image;
        UIP::CompanyLogoPickerBehaviour* picker;
        const std::vector<LogoSpriteDefinition>& sprites;
        std::int32_t spriteId;
        std::int32_t colorId;
    } shown[] = {
        {"logo", preview._companyLogoImage.Get(), popup->_logoPicker.Get(), layers[0].sprites, logo.LogoSpriteId, logo.LogoColorId},
        {"decoration", preview._companyDecorationImage.Get(), popup->_decorationPicker.Get(), layers[1].sprites,
         logo.DecorationSpriteId, logo.DecorationColorId},
        {"background", preview._companyBackgroundImage.Get(), popup->_backgroundPicker.Get(), layers[2].sprites,
         logo.BackgroundSpriteId, logo.BackgroundColorId},
    };
    const auto colour = [&](std::int32_t id) {
        const auto definition = manager->GetLogoColorDefinition(id);
        return Quarrowe::Common::Utils::ColorUtils::FromHexStringOrWhite(definition ? definition->Value : std::string());
    };
    for (const auto& layer : shown) {
        SCOPED_TRACE(layer.name);
        ASSERT_NE(layer.image, nullptr);
        ASSERT_NE(layer.picker, nullptr);
        EXPECT_EQ(SpriteName(layer.image), layer.sprites.at(static_cast<std::size_t>(layer.spriteId)).SpriteId);
        EXPECT_EQ(layer.image->Color(), colour(layer.colorId));
        EXPECT_EQ(SpriteName(layer.picker->_previewImage.Get()), SpriteName(layer.image)) << "the picker previews the layer's sprite";
    }

    // Next from the last sprite wraps to the first, previous from the first to the last; the preview
    // follows each step.
    UIP::CompanyLogoPickerBehaviour& picker = *popup->_logoPicker;
    const std::size_t count = layers[0].sprites.size();
    const std::size_t start = static_cast<std::size_t>(picker.SelectedSpriteDefinitionIndex());
    for (std::size_t step = 1; step <= count; ++step) {
        picker._nextButton->OnClick();
        RunFrames(1);
        const std::string& expected = layers[0].sprites[(start + step) % count].SpriteId;
        EXPECT_EQ(SpriteName(picker._previewImage.Get()), expected) << "after " << step << " steps on";
        EXPECT_EQ(SpriteName(preview._companyLogoImage.Get()), expected) << "the logo follows its picker";
    }
    picker._previousButton->OnClick();
    RunFrames(1);
    EXPECT_EQ(SpriteName(preview._companyLogoImage.Get()), layers[0].sprites[(start + count - 1) % count].SpriteId);

    // Every colour of the table has its swatch in each picker, and a finger's tap at a swatch's
    // centre picks its colour for the layer.
    const auto& colours = manager->GetLogoColorDefinitions();
    ASSERT_EQ(colours.size(), 9u);
    const char* pickers[] = {"LogoPicker", "DecorationPicker", "BackgroundPicker"};
    for (std::size_t p = 0; p < std::size(pickers); ++p) {
        SCOPED_TRACE(pickers[p]);
        EXPECT_EQ(shown[p].picker->_colorMenuButtons.size(), colours.size()) << "a swatch for each colour";
        for (std::size_t i = 0; i < colours.size(); ++i) {
            const std::string path = std::string(pickers[p]) + "/ColorMenu/ColorMenuButton" + std::to_string(i);
            Engine::TouchPlayer tap(Engine::ParseTouchScript("tap " + path).steps);
            for (int frame = 0; frame < 10 && tap.Advance() == Engine::TouchPlayer::State::Playing; ++frame) RunFrames(1);
            EXPECT_EQ(tap.CurrentState(), Engine::TouchPlayer::State::Finished)
                << path << " takes no tap: " << (tap.Failure() ? tap.Failure()->message : std::string());
            EXPECT_EQ(shown[p].picker->SelectedColorDefinitionIndex(), static_cast<int>(i)) << "a tap on " << path;
            EXPECT_EQ(shown[p].image->Color(), colour(colours[i].Id)) << "the layer in the colour of " << path;
        }
    }
    EXPECT_TRUE(Close("company_logo"));
}

// Each screen that shows a company's logo, and the control to tap first where it stands in a
// second view of the screen.
struct LogoPlace {
    const char* popup;
    const char* tapFirst;
};
const LogoPlace LogoPlaces[] = {
    {"company_profile", nullptr},
    {"company_value", nullptr},
    {"social_invite", nullptr},
    // The handed-in logos of the two saved games.
    {"player_restore", nullptr},
    {"restore_confirmation", nullptr},
    {"headquarters", "ViewToggle"},
};

// The layer's rect on the screen: left, bottom, right, top.
std::array<float, 4> Bounds(const Engine::Image& image) {
    const auto corners = image.SceneObject()->GetComponent<Engine::UIRect>()->GetWorldCorners();
    return {corners[0].x, corners[0].y, corners[2].x, corners[2].y};
}

bool StrictlyInside(const std::array<float, 4>& inner, const std::array<float, 4>& outer) {
    return inner[0] > outer[0] && inner[1] > outer[1] && inner[2] < outer[2] && inner[3] < outer[3];
}

TEST_F(PicturesTest, EveryScreenShowingACompanysLogoDrawsItsThreeTintedLayersEachVisibleAroundTheNext) {
    BootToGame();
    ASSERT_FALSE(HasFatalFailure());
    RunFrames(3);
    auto* manager = Presentation().LogoManager();
    ASSERT_NE(manager, nullptr);
    const auto* player = Presentation().Services().GameModel->GetReadOnly<Game::Model::Player::IPlayerModel>();
    ASSERT_NE(player, nullptr);
    const auto colour = [](const auto& definition) {
        return Quarrowe::Common::Utils::ColorUtils::FromHexStringOrWhite(definition ? definition->Value : std::string());
    };
    for (const LogoPlace& place : LogoPlaces) {
        SCOPED_TRACE(place.popup);
        auto* popup = Open(place.popup);
        ASSERT_NE(popup, nullptr) << "it did not open";
        if (place.tapFirst != nullptr) {
            Engine::TouchPlayer tap(Engine::ParseTouchScript(std::string("tap ") + place.tapFirst).steps);
            for (int frame = 0; frame < 10 && tap.Advance() == Engine::TouchPlayer::State::Playing; ++frame) RunFrames(1);
            ASSERT_EQ(tap.CurrentState(), Engine::TouchPlayer::State::Finished) << place.tapFirst << " takes no tap";
            RunFrames(30);
        }
        const auto widgets = popup->SceneObject()->GetComponentsInChildren<UIP::CompanyLogoImagesBehaviour>();
        ASSERT_FALSE(widgets.empty()) << "no logo shows";
        for (const UIP::CompanyLogoImagesBehaviour* widget : widgets) {
            SCOPED_TRACE(widget->SceneObject()->Name());
            ASSERT_TRUE(widget->_useCustomLogo ? widget->CustomLogo().has_value() : true) << "no logo was handed in";
            const auto logo = widget->_useCustomLogo ? *widget->CustomLogo() : player->GetCompanyLogoData();
            const struct {
                const char* name;
                const Engine::Image* image;
                std::optional<Game::Presentation::Managers::LogoSpriteDefinition> sprite;
                Engine::Color colour;
            } layers[] = {
                {"background", widget->_companyBackgroundImage.Get(), manager->GetBackgroundSpriteDefinition(logo.BackgroundSpriteId),
                 colour(manager->GetBackgroundColorDefinition(logo.BackgroundColorId))},
                {"decoration", widget->_companyDecorationImage.Get(), manager->GetDecorationSpriteDefinition(logo.DecorationSpriteId),
                 colour(manager->GetDecorationColorDefinition(logo.DecorationColorId))},
                {"symbol", widget->_companyLogoImage.Get(), manager->GetLogoSpriteDefinition(logo.LogoSpriteId),
                 colour(manager->GetLogoColorDefinition(logo.LogoColorId))},
            };
            for (std::size_t i = 0; i < std::size(layers); ++i) {
                SCOPED_TRACE(layers[i].name);
                ASSERT_NE(layers[i].image, nullptr);
                ASSERT_TRUE(layers[i].sprite.has_value());
                EXPECT_TRUE(layers[i].image->SceneObject()->ActiveInHierarchy());
                EXPECT_EQ(SpriteName(layers[i].image), layers[i].sprite->SpriteId);
                EXPECT_EQ(layers[i].image->Color(), layers[i].colour) << "the layer in its colour, opaque";
                if (i == 0) continue;
                // Drawn over the layer before it and inside it, so that a ring of that one shows.
                EXPECT_TRUE(StrictlyInside(Bounds(*layers[i].image), Bounds(*layers[i - 1].image)));
                EXPECT_GT(layers[i].image->Transform()->GetSiblingIndex(), layers[i - 1].image->Transform()->GetSiblingIndex());
            }
        }
        EXPECT_TRUE(Close(place.popup));
    }
}

// Where a device draws a character, a vehicle or a film: the popup, its raw image and the name its
// stand-in face shows once the popup stands open.
struct StandIn {
    const char* popup;
    const char* image;
    const char* name;
};
const StandIn StandIns[] = {
    // The rate box's character of its setting, the dialogue's speaker on the side that spoke first.
    {"rate_box", "RawImage", "Conductor"},
    {"dialogue", "RightCharacterGradientBg/RightCharacterRawImage", "Conductor"},
    // The bought train of the cinematic, the clip of the intro film.
    {"cinematic_locomotive", "Film", "Steam locomotive"},
    {"video", "ScreenRawImage", "Intro film"},
    // The depot's model of the vehicle in the fleet's detail, the player's first locomotive.
    {"locomotive_detail", "ModelPreview", "Steam locomotive"},
};

TEST_F(PicturesTest, WhatADeviceWouldRenderShowsAStandInFaceNamingItUntilThePopupLetsItGo) {
    BootToGame();
    ASSERT_FALSE(HasFatalFailure());
    RunFrames(3);
    for (const StandIn& standIn : StandIns) {
        SCOPED_TRACE(standIn.popup);
        auto* popup = Open(standIn.popup);
        ASSERT_NE(popup, nullptr) << "it did not open";
        RunFrames(30);
        Engine::Transform* found = popup->Transform()->Find(standIn.image);
        ASSERT_NE(found, nullptr) << "no " << standIn.image;
        const auto* image = found->SceneObject()->GetComponent<Engine::RawImage>();
        ASSERT_NE(image, nullptr);
        StandInFace* face = StandInFace::Of(image);
        ASSERT_NE(face, nullptr) << "its template gives the image no stand-in face";
        EXPECT_TRUE(face->IsShown());
        EXPECT_EQ(face->ShownName(), standIn.name);
        ASSERT_NE(face->Label.Get(), nullptr);
        EXPECT_EQ(face->Label->Text(), standIn.name) << "the face's label names it";
        // A popup kept for its next opening keeps its face hidden.
        const Engine::Ref<StandInFace> kept(face);
        EXPECT_TRUE(Close(standIn.popup));
        RunFrames(2);
        if (const StandInFace* after = kept.Get()) {
            EXPECT_FALSE(after->IsShown()) << "the face outlives its picture";
        }
    }
}

} // namespace
} // namespace Content
