/*
 * Builds popup templates in code, so that a test can bind each field itself and needs no shipped
 * asset. The registered lambda assembles the restore popup from two rows and two buttons, and a
 * row in turn makes its parts as named children and stores their components in the behaviour's
 * fields. Fields are bound by hand, so a field newly used by the row's behaviour has to be bound
 * here as well.
 */
#pragma once
// The parts of popup templates that the restore popups' tests share: a named child, one player row
// of the restore popup with every field its data binds, and the restore popup's whole template.
#include <string>

#include "Engine/Resources.h"
#include "Engine/SceneObject.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/TextComponent.h"
#include "Engine/UI/UIRect.h"
#include "Quarrowe.Common.UxLibrary/Components/UXLibBasicComponent.h"
#include "Quarrowe.Common.UxLibrary/Components/UXLibButton.h"
#include "Scripts/Game/Presentation/UI/Popups/CompanyLogo/CompanyLogoImagesBehaviour.h"
#include "Scripts/Game/Presentation/UI/Popups/PlayerRestore/PlayerRestoreDataBehaviour.h"
#include "Scripts/Game/Presentation/UI/Popups/PlayerRestore/PlayerRestorePopup.h"

namespace PopupTemplates {

// The parent's transform is passed at creation, so the object is already in the hierarchy when a
// component is added to it.
inline Engine::SceneObject* Child(Engine::SceneObject& root, const std::string& name) {
    return Engine::SceneObject::Create(name, Engine::Ref<Engine::Transform>(root.Transform()));
}

inline Game::Presentation::UI::Popups::PlayerRestoreDataBehaviour* Row(Engine::SceneObject& root,
                                                                        const std::string& name) {
    using namespace Game::Presentation::UI::Popups;
    Engine::SceneObject* object = Child(root, name);
    auto* row = object->AddComponent<PlayerRestoreDataBehaviour>();
    row->_headerText = Child(*object, "Header")->AddComponent<Engine::TextComponent>();
    row->_pid = Child(*object, "Pid")->AddComponent<Engine::TextComponent>();
    row->_companyLogoImage = Child(*object, "Logo")->AddComponent<CompanyLogoImagesBehaviour>();
    // Switches the logo to the player's own design, which the tests read back through
    // CustomLogo().
    row->_companyLogoImage->_useCustomLogo = true;
    row->_companyName = Child(*object, "Company")->AddComponent<Engine::TextComponent>();
    row->_gems = Child(*object, "Gems")->AddComponent<Engine::TextComponent>();
    Engine::SceneObject* email = Child(*object, "Email");
    row->_email = email->AddComponent<Quarrowe::Common::UxLibrary::UXLibBasicComponent>();
    // The basic component and its text share one object, and the link between them is set here
    // explicitly.
    row->_email->Text = email->AddComponent<Engine::TextComponent>();
    // The two holders are fields of type UIRect, so they are made by UIRect::Create instead of
    // Child, which gives a plain object.
    row->_discardOverlayHolder = Engine::UIRect::Create("Discard", Engine::Ref<Engine::Transform>(object->Transform()));
    row->_selectionHolder = Engine::UIRect::Create("Selection", Engine::Ref<Engine::Transform>(object->Transform()));
    row->_selectButton = Child(*object, "Select")->AddComponent<Engine::Button>();
    return row;
}

// "player_restore" under the folder: the action button, the two player rows and a close button.
inline void RegisterPlayerRestoreTemplate(const std::string& folder) {
    Engine::Resources::RegisterTemplate(folder + "/player_restore", [](Engine::SceneObject& root) {
        root.SetName("player_restore");
        auto* popup = root.AddComponent<Game::Presentation::UI::Popups::PlayerRestorePopup>();
        Engine::SceneObject* action = Child(root, "Continue");
        auto* kit = action->AddComponent<Quarrowe::Common::UxLibrary::UXLibButton>();
        // The wrapper and the engine button sit on one object: tests click the inner button and
        // ask the wrapper whether it is interactable.
        kit->Button = action->AddComponent<Engine::Button>();
        popup->_actionButton = kit;
        popup->CurrentPlayer = Row(root, "Current");
        popup->RestoredPlayer = Row(root, "Restored");
        // The first close button in the list, which tests reach as CloseButtons[0].
        popup->CloseButtons.emplace_back(Child(root, "Close")->AddComponent<Engine::Button>());
    });
}

} // namespace PopupTemplates
