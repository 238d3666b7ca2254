#pragma once
// A multi-page questionnaire: one parameters object shared by the questionnaire and its pages
// (texts and callbacks in, the player's answers out), and pages that move between each other by
// string ids. Init collects every page among the children (inactive ones too, in hierarchy order),
// resets each one (hidden, default state) and shows the initial page.
//
// Main thread.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Engine/Component.h"
#include "Engine/Ref.h"
#include "Engine/SceneObject.h"
#include "Engine/UI/UIRect.h"

namespace Quarrowe::Common::UxQuestionnaires {

template <class T>
class BaseQnBehaviour;

// One page. Its main holder is the object shown and hidden; pages wire their buttons whenever
// their component becomes enabled and release them whenever it becomes disabled.
template <class T>
class BaseQnPartBehaviour : public Engine::Behaviour {
public:
    BaseQnPartBehaviour() = default;
    BaseQnPartBehaviour(const BaseQnPartBehaviour&) = default;

    // Set in the template.
    bool _isInitial = false;
    Engine::Ref<Engine::UIRect> _mainHolder;

    virtual std::string Id() const = 0;
    virtual void Init(BaseQnBehaviour<T>* parent) {
        _parent = Engine::Ref<BaseQnBehaviour<T>>(parent);
        _parameters = parent != nullptr ? parent->Parameters() : nullptr;
    }
    virtual void ActivateObject() {
        if (Engine::UIRect* holder = _mainHolder.Get()) holder->SceneObject()->SetActive(true);
    }
    virtual void DeactivateObject() {
        if (Engine::UIRect* holder = _mainHolder.Get()) holder->SceneObject()->SetActive(false);
    }
    virtual void SetDefaultState() {}

    bool IsInitial() const noexcept { return _isInitial; }
    // Shows the page with that id and hides every other.
    void ChangeState(const std::string& id) {
        if (BaseQnBehaviour<T>* parent = _parent.Get()) parent->ChangeState(id, true);
    }
    // Null before Init.
    T* Parameters() const noexcept { return _parameters.get(); }

    void RemapReferences(const Engine::ReferenceMap& map) override {
        map(_mainHolder);
        map(_parent);
    }

protected:
    // The page's buttons: wired (add) whenever the component becomes enabled, released whenever it
    // becomes disabled.
    virtual void WireButtons(bool add) { (void)add; }
    void OnEnable() override { WireButtons(true); }
    void OnDisable() override { WireButtons(false); }
    // Runs one of the parameters' callbacks; nothing before Init or when the callback is empty.
    void InvokeCallback(std::function<void()> T::*callback) const {
        if (_parameters != nullptr && (_parameters.get()->*callback)) (_parameters.get()->*callback)();
    }

    Engine::Ref<BaseQnBehaviour<T>> _parent;
    std::shared_ptr<T> _parameters;
};

template <class T>
class BaseQnBehaviour : public Engine::Behaviour {
public:
    BaseQnBehaviour() = default;
    BaseQnBehaviour(const BaseQnBehaviour&) = default;

    const std::shared_ptr<T>& Parameters() const noexcept { return _parameters; }
    void SetParameters(std::shared_ptr<T> parameters) { _parameters = std::move(parameters); }

    virtual void Init(std::shared_ptr<T> parameters) {
        _parameters = std::move(parameters);
        _questionnaireParts.clear();
        for (BaseQnPartBehaviour<T>* part : GetComponentsInChildren<BaseQnPartBehaviour<T>>(true)) {
            _questionnaireParts.emplace_back(part);
        }
        for (const auto& ref : _questionnaireParts) {
            if (BaseQnPartBehaviour<T>* part = ref.Get()) {
                part->Init(this);
                part->DeactivateObject();
                part->SetDefaultState();
            }
        }
        InitCommonQnComponents();
        ActivateInitialQnPart();
    }
    virtual void InitCommonQnComponents() {}
    // The first page marked initial; none marked shows none.
    virtual void ActivateInitialQnPart() {
        for (const auto& ref : _questionnaireParts) {
            if (BaseQnPartBehaviour<T>* part = ref.Get(); part != nullptr && part->IsInitial()) {
                part->ActivateObject();
                return;
            }
        }
    }

    // Shows every page with that id (ordinal comparison); the others are hidden when
    // deactivateCurrentState, else left as they are. An empty id changes nothing.
    void ChangeState(const std::string& id, bool deactivateCurrentState) {
        if (id.empty()) return;
        const auto parts = _questionnaireParts;
        for (const auto& ref : parts) {
            BaseQnPartBehaviour<T>* part = ref.Get();
            if (part == nullptr) continue;
            if (part->Id() == id) {
                part->ActivateObject();
            } else if (deactivateCurrentState) {
                part->DeactivateObject();
            }
        }
    }

    const std::vector<Engine::Ref<BaseQnPartBehaviour<T>>>& QuestionnaireParts() const noexcept {
        return _questionnaireParts;
    }

    void RemapReferences(const Engine::ReferenceMap& map) override { map(_questionnaireParts); }

protected:
    std::vector<Engine::Ref<BaseQnPartBehaviour<T>>> _questionnaireParts;
    std::shared_ptr<T> _parameters;
};

} // namespace Quarrowe::Common::UxQuestionnaires
