/*
 * Gives questionnaire tests a fixture that assembles pages, buttons, texts and toggle groups
 * directly as scene objects. Each helper creates a named rect under the given parent and attaches
 * the component to that rect's own scene object, and two checks tell whether a component or a page
 * is showing.
 */
#pragma once
// Builds questionnaire pages in code: a page is a rect whose own object is its main holder, with
// buttons as children.
#include <string>

#include "Engine/SceneObject.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/TextComponent.h"
#include "Engine/UI/UIRect.h"
#include "Quarrowe.Common.UxLibrary/Controllers/ToggleGroupUIManager.h"
#include "TestSupport/UIRectTest.h"

namespace QuestionnaireTests {

class QuestionnaireTest : public TestSupport::UIRectTest {
protected:
    template <class TPage>
    TPage* AddPage(Engine::UIRect* parent, const char* name) {
        Engine::UIRect* holder = Engine::UIRect::Create(name, parent);
        auto* page = holder->SceneObject()->AddComponent<TPage>();
        // Assigned only after AddComponent has returned, so whatever the page does while it is
        // being added still runs without a holder.
        page->_mainHolder = holder;
        return page;
    }
    static Engine::Button* AddButton(Engine::UIRect* parent, const std::string& name) {
        Engine::UIRect* rect = Engine::UIRect::Create(name, parent);
        return rect->SceneObject()->AddComponent<Engine::Button>();
    }
    static Engine::TextComponent* AddText(Engine::UIRect* parent, const std::string& name) {
        Engine::UIRect* rect = Engine::UIRect::Create(name, parent);
        return rect->SceneObject()->AddComponent<Engine::TextComponent>();
    }
    // Toggles with a button each, registered with the group.
    static std::vector<Engine::Button*> AddToggles(Engine::UIRect* parent,
                                                   Quarrowe::Common::UxLibrary::ToggleGroupUIManager& group, int count) {
        std::vector<Engine::Button*> buttons;
        for (int i = 0; i < count; ++i) {
            Engine::UIRect* rect = Engine::UIRect::Create("Toggle" + std::to_string(i), parent);
            buttons.push_back(rect->SceneObject()->AddComponent<Engine::Button>());
            // Button and controller share one scene object and are appended in the same pass, so
            // buttons[i] belongs to the i-th controller added by this call.
            group._toggleButtons.emplace_back(
                rect->SceneObject()->AddComponent<Quarrowe::Common::UxLibrary::ToggleUIController>());
        }
        return buttons;
    }
    static bool Shown(const Engine::Component* component) { return component->SceneObject()->ActiveInHierarchy(); }
    template <class TPage>
    static bool Visible(const TPage* page) {
        // Reads the holder's own flag, whereas Shown asks for the state in the hierarchy.
        return page->_mainHolder.Get()->SceneObject()->ActiveSelf();
    }
};

} // namespace QuestionnaireTests
