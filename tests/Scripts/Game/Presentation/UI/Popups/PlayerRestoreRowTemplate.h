#pragma once
// The parts of a popup template that the restore popups' tests share: a named child, and one player
// row of the restore popup with every field its data binds.
#include <string>

#include "Engine/SceneObject.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/TextComponent.h"
#include "Engine/UI/UIRect.h"
#include "Quarrowe.Common.UxLibrary/Components/UXLibBasicComponent.h"
#include "Scripts/Game/Presentation/UI/Popups/CompanyLogo/CompanyLogoImagesBehaviour.h"
#include "Scripts/Game/Presentation/UI/Popups/PlayerRestore/PlayerRestoreDataBehaviour.h"

namespace PopupTemplates {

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
    row->_companyName = Child(*object, "Company")->AddComponent<Engine::TextComponent>();
    row->_gems = Child(*object, "Gems")->AddComponent<Engine::TextComponent>();
    Engine::SceneObject* email = Child(*object, "Email");
    row->_email = email->AddComponent<Quarrowe::Common::UxLibrary::UXLibBasicComponent>();
    row->_email->Text = email->AddComponent<Engine::TextComponent>();
    row->_discardOverlayHolder = Engine::UIRect::Create("Discard", Engine::Ref<Engine::Transform>(object->Transform()));
    row->_selectionHolder = Engine::UIRect::Create("Selection", Engine::Ref<Engine::Transform>(object->Transform()));
    row->_selectButton = Child(*object, "Select")->AddComponent<Engine::Button>();
    return row;
}

} // namespace PopupTemplates
