/*
 * Supplies the work a UXLibUIState runs through its module references. The setter modules share
 * one template that stores setters by value and calls them on entry, so each concrete class only
 * picks a setter type and a type name. The action, align and deactivate modules implement entry
 * themselves.
 */
#pragma once
// The kit's twelve state modules. Each acts on entry only (the action module also on exit), in
// array order; setters are applied one after the other.
#include <string>
#include <vector>

#include "Engine/ListenerEvent.h"
#include "Engine/Ref.h"
#include "Engine/UI/UIRect.h"
#include "Quarrowe.Common.UxLibrary/Layouts/BaseUXLibLayout.h"
#include "Quarrowe.Common.UxLibrary/UIStates/BaseUXLibUIStateModule.h"
#include "Quarrowe.Common.UxLibrary/UIStates/UIStateSetters.h"

namespace Quarrowe::Common::UxLibrary {

// The actions configured with the object run on entry and on exit.
class UXLibActionUIStateModule : public Engine::Cloneable<UXLibActionUIStateModule, BaseUXLibUIStateModule> {
public:
    Engine::ListenerEvent<> OnEnterActions;
    // The manager's first initialisation leaves every state, so these can run for a state that has
    // never been entered.
    Engine::ListenerEvent<> OnExitActions;
    // The state's rects are already shown by now, and the modules listed before this one have
    // entered.
    void Enter() override { OnEnterActions.Invoke(); }
    void Exit() override { OnExitActions.Invoke(); }
    std::string TypeName() const override { return "UXLibActionUIStateModule"; }
};

class UXLibAlignUIStateModule : public Engine::Cloneable<UXLibAlignUIStateModule, BaseUXLibUIStateModule> {
public:
    std::vector<Engine::Ref<BaseUXLibLayout>> _layouts;
    // One choice for the whole list: every layout gets LateAlign when true and Align when false.
    bool _isLateAlign = false;
    void Enter() override;
    void Exit() override {}
    void RemapReferences(const Engine::ReferenceMap& map) override { map(_layouts); }
    std::string TypeName() const override { return "UXLibAlignUIStateModule"; }
};

class UXLibDeactivateObjectsUIStateModule
    : public Engine::Cloneable<UXLibDeactivateObjectsUIStateModule, BaseUXLibUIStateModule> {
public:
    std::vector<Engine::Ref<Engine::UIRect>> _objectUIRects;
    void Enter() override;
    void Exit() override {}
    void RemapReferences(const Engine::ReferenceMap& map) override { map(_objectUIRects); }
    std::string TypeName() const override { return "UXLibDeactivateObjectsUIStateModule"; }
};

// A module that applies its setters on entry.
template <class Derived, class Setter>
class SetterUIStateModule : public Engine::Cloneable<Derived, BaseUXLibUIStateModule> {
public:
    // Held by value, so a copied module has its own setters and only the targets inside them need
    // remapping.
    std::vector<Setter> _setters;
    void Enter() override {
        // On a shared target the later setter wins: alpha 0.3 followed by alpha 1 leaves 1.
        for (Setter& setter : _setters) setter.Set();
    }
    void Exit() override {}
    // RemapReferences is not part of IUXLibStateModuleSetter, so a Setter type must provide it
    // besides Set.
    void RemapReferences(const Engine::ReferenceMap& map) override {
        for (Setter& setter : _setters) setter.RemapReferences(map);
    }
};

// Interactable starts as false, so a setter that lists buttons and nothing else disables them.
// Naming itself as Derived hands Cloneable the concrete class, as in the modules below.
class UXLibButtonInteractableUIStateModule
    : public SetterUIStateModule<UXLibButtonInteractableUIStateModule, ButtonInteractableSetter> {
public:
    std::string TypeName() const override { return "UXLibButtonInteractableUIStateModule"; }
};
// Alpha starts as 1, so a setter with only its groups filled in makes them fully opaque.
class UXLibCanvasGroupUIStateModule : public SetterUIStateModule<UXLibCanvasGroupUIStateModule, CanvasGroupSetter> {
public:
    std::string TypeName() const override { return "UXLibCanvasGroupUIStateModule"; }
};
// Uses the Set without arguments, so UseOnlyAlpha is respected here.
class UXLibColorUIStateModule : public SetterUIStateModule<UXLibColorUIStateModule, ColorSetter> {
public:
    std::string TypeName() const override { return "UXLibColorUIStateModule"; }
};
class UXLibGradientUIStateModule : public SetterUIStateModule<UXLibGradientUIStateModule, GradientSetter> {
public:
    std::string TypeName() const override { return "UXLibGradientUIStateModule"; }
};
class UXLibMaterialUIStateModule : public SetterUIStateModule<UXLibMaterialUIStateModule, MaterialSetter> {
public:
    std::string TypeName() const override { return "UXLibMaterialUIStateModule"; }
};
class UXLibPositionUIStateModule : public SetterUIStateModule<UXLibPositionUIStateModule, PositionSetter> {
public:
    std::string TypeName() const override { return "UXLibPositionUIStateModule"; }
};
class UXLibSizeUIStateModule : public SetterUIStateModule<UXLibSizeUIStateModule, SizeSetter> {
public:
    std::string TypeName() const override { return "UXLibSizeUIStateModule"; }
};
class UXLibSpriteUIStateModule : public SetterUIStateModule<UXLibSpriteUIStateModule, SpriteSetter> {
public:
    std::string TypeName() const override { return "UXLibSpriteUIStateModule"; }
};
// FontStyle starts as Normal, so a setter with only its texts filled in resets their style.
class UXLibFontStyleUIStateModule : public SetterUIStateModule<UXLibFontStyleUIStateModule, TextFontStyleSetter> {
public:
    std::string TypeName() const override { return "UXLibFontStyleUIStateModule"; }
};

} // namespace Quarrowe::Common::UxLibrary
