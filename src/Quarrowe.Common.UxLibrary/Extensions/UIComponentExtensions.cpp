/*
 * Gives UI elements short calls for visibility, clicks, looks, texts and placement. Visibility
 * calls end in one local helper that switches the element's scene object; the group variants then
 * have the surrounding layout align itself again. Placement is read through the element's
 * transform, which has to be a UI rect. Nothing is stored here: all state stays in the elements.
 */
#include "Quarrowe.Common.UxLibrary/Extensions/UIComponentExtensions.h"

#include "Engine/SceneObject.h"
#include "Engine/UI/BasicText.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/TextComponent.h"
#include "Engine/UI/UIRect.h"
#include "Quarrowe.Common.UxLibrary/Components/UXLibSubComponent.h"
#include "Quarrowe.Common.UxLibrary/Format/UXLibFormatSettings.h"
#include "Quarrowe.Common.UxLibrary/Hud/UXLibHUDComponent.h"
#include "Quarrowe.Common.UxLibrary/Layouts/BaseUXLibLayout.h"
#include "System/Exception.h"
#include "System/NumberFormat.h"

namespace Quarrowe::Common::UxLibrary {

namespace {

// Switches the whole scene object, so everything else on it and below it appears or disappears as
// well.
void SetActive(const Engine::Component& component, bool active) { component.SceneObject()->SetActive(active); }

// A missing element, or one that is not a UI object, is a NullReferenceException.
template <class T>
T& Require(T* value) {
    if (value == nullptr) throw System::NullReferenceException();
    return *value;
}

Engine::UIRect& RectOf(const Engine::Component& component) {
    // The cast gives null when the transform is not a UI rect, and Require turns that into the
    // exception.
    return Require(dynamic_cast<Engine::UIRect*>(component.Transform()));
}

void SetActiveAndAlign(Engine::UIRect& rect, bool active) {
    SetActive(rect, active);
    // Aligned after the switch, so the layout works with the new visibility. Without a layout
    // above the rect, only the visibility changes.
    if (BaseUXLibLayout* layout = rect.GetComponentInParent<BaseUXLibLayout>()) layout->Align();
}

} // namespace

void UIComponentExtensions::ActivateObject(Engine::UIRect& rect) { SetActive(rect, true); }
void UIComponentExtensions::DeactivateObject(Engine::UIRect& rect) { SetActive(rect, false); }
void UIComponentExtensions::ActivateObject(Engine::Image& image) { SetActive(image, true); }
void UIComponentExtensions::DeactivateObject(Engine::Image& image) { SetActive(image, false); }
void UIComponentExtensions::ActivateObject(Engine::TextComponent& text) { SetActive(text, true); }
void UIComponentExtensions::DeactivateObject(Engine::TextComponent& text) { SetActive(text, false); }
void UIComponentExtensions::ActivateObject(Engine::BasicText& text) { SetActive(text, true); }
void UIComponentExtensions::DeactivateObject(Engine::BasicText& text) { SetActive(text, false); }
void UIComponentExtensions::ActivateObject(Engine::Button& button) { SetActive(button, true); }
void UIComponentExtensions::DeactivateObject(Engine::Button& button) { SetActive(button, false); }
void UIComponentExtensions::ActivateObject(Engine::Canvas& canvas) { SetActive(canvas, true); }
void UIComponentExtensions::DeactivateObject(Engine::Canvas& canvas) { SetActive(canvas, false); }

// A sub component is shown through its main holder, so the holder must be set; an empty reference
// throws.
void UIComponentExtensions::ActivateObject(const UXLibSubComponent& subComponent) {
    SetActive(Require(subComponent.MainHolder.Get()), true);
}

void UIComponentExtensions::DeactivateObject(const UXLibSubComponent& subComponent) {
    SetActive(Require(subComponent.MainHolder.Get()), false);
}

// Unlike a sub component, this one is switched through its own scene object, with no holder
// needed.
void UIComponentExtensions::ActivateObject(UXLibHUDComponent& component) { SetActive(component, true); }
void UIComponentExtensions::DeactivateObject(UXLibHUDComponent& component) { SetActive(component, false); }

void UIComponentExtensions::ActivateObjectAndRecalculateGroup(Engine::UIRect& rect) { SetActiveAndAlign(rect, true); }

void UIComponentExtensions::DeactivateObjectAndRecalculateGroup(Engine::UIRect& rect) {
    SetActiveAndAlign(rect, false);
}

void UIComponentExtensions::AddOnClickListener(Engine::Button& button, const ClickListener& call) {
    // Removed before it is added, so registering the same listener again does not make it run
    // twice per click. On the first call there is simply nothing to remove.
    button.OnClick().RemoveListener(call);
    button.OnClick().AddListener(call);
}

// This also drops listeners that other code has added to the button.
void UIComponentExtensions::RemoveAllOnClickListeners(Engine::Button& button) { button.OnClick().RemoveAllListeners(); }

void UIComponentExtensions::SetFillAmountToZero(Engine::Image& image) { image.SetFillAmount(0.0F); }

void UIComponentExtensions::SetSprite(Engine::Image& image, std::shared_ptr<const Engine::Sprite> sprite) {
    // The pointer was taken by value, so moving it on saves another change of the reference count.
    image.SetSprite(std::move(sprite));
}

void UIComponentExtensions::SetColor(Engine::Image& image, const Engine::Color& color) { image.SetColor(color); }

void UIComponentExtensions::SetColor(Engine::TextComponent& text, const Engine::Color& color) {
    // Texts take a Color32, so the colour is converted here and in the other text calls; images
    // take the Color as it is.
    text.SetColor(Engine::Color32(color));
}

void UIComponentExtensions::SetText(Engine::TextComponent& text, std::string paramText, const Engine::Color& color) {
    text.SetText(std::move(paramText));
    text.SetColor(Engine::Color32(color));
}

void UIComponentExtensions::SetAmount(Engine::TextComponent& text, int amount) {
    // Plain digits, without the project format that SetProgressText uses.
    text.SetText(System::ToString(amount));
}

void UIComponentExtensions::SetAmount(Engine::TextComponent& text, int amount, const Engine::Color& color) {
    SetAmount(text, amount);
    text.SetColor(Engine::Color32(color));
}

void UIComponentExtensions::SetAmountToZero(Engine::TextComponent& text) { text.SetText("0"); }

void UIComponentExtensions::SetProgressText(Engine::TextComponent& text, int currentValue, int maxValue) {
    // Each number is formatted on its own and joined by a slash. The values are not compared or
    // limited, so a current value above the maximum is written as it is.
    text.SetText(UXLibFormatSettings::ToProjectFormat(currentValue) + "/" +
                 UXLibFormatSettings::ToProjectFormat(maxValue));
}

// This and the position getters below throw a NullReferenceException when the element does not sit
// on a UI rect.
Engine::Vector2 UIComponentExtensions::GetSizeDelta(const Engine::Image& image) { return RectOf(image).SizeDelta(); }

float UIComponentExtensions::GetAnchoredPositionX(const Engine::Image& image) {
    return RectOf(image).AnchoredPosition().x;
}

float UIComponentExtensions::GetAnchoredPositionY(const Engine::Image& image) {
    return RectOf(image).AnchoredPosition().y;
}

float UIComponentExtensions::GetAnchoredPositionX(const Engine::TextComponent& text) {
    return RectOf(text).AnchoredPosition().x;
}

float UIComponentExtensions::GetAnchoredPositionY(const Engine::TextComponent& text) {
    return RectOf(text).AnchoredPosition().y;
}

} // namespace Quarrowe::Common::UxLibrary
