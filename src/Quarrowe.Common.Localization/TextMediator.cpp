/*
 * Reads and writes text properties through two handles, resolving them at each call rather than
 * keeping pointers. Getters try the basic text, then the rich text, then return a default. Setters
 * test the two independently, so with both present a value reaches both but is read back from the
 * basic one.
 */
#include "Quarrowe.Common.Localization/TextMediator.h"

#include "Engine/SceneObject.h"
#include "System/Convert.h"

namespace Quarrowe::Common::Localization {

namespace {

// Whole sizes for the basic text, by the runtime's float-to-int conversion.
int Truncated(float value) { return System::Convert::CastToInt32(value); }

} // namespace

// Looks the components up once, here; a text added to the object later isn't picked up.
TextMediator::TextMediator(const Engine::SceneObject& sceneObject)
    : TextMediator(sceneObject.GetComponent<Engine::BasicText>(), sceneObject.GetComponent<Engine::TextComponent>()) {}

TextMediator::TextMediator(Engine::BasicText* basicTextComponent, Engine::TextComponent* richTextComponent)
    : _basicTextComponent(basicTextComponent), _richTextComponent(richTextComponent) {}

// A failed dynamic_cast gives null, as does a null argument, so a graphic of neither kind yields a
// mediator that counts as missing.
TextMediator TextMediator::FromGraphic(Engine::Behaviour* textComponent) {
    return TextMediator(dynamic_cast<Engine::BasicText*>(textComponent),
                        dynamic_cast<Engine::TextComponent*>(textComponent));
}

// IsMissing and the equality operator rest on this choice: two mediators with the same basic text
// are equal even if their rich texts differ.
Engine::Behaviour* TextMediator::TextComponent() const {
    if (Engine::BasicText* basic = BasicTextComponent()) return basic;
    return RichTextComponent();
}

Engine::SceneObject* TextMediator::SceneObject() const {
    Engine::Behaviour* text = TextComponent();
    return text == nullptr ? nullptr : text->SceneObject();
}

// Presence decides, not content: a basic text holding "" hides a rich text holding "A", and the
// result is "".
std::string TextMediator::Text() const {
    if (const Engine::BasicText* basic = BasicTextComponent()) return basic->Text();
    if (const Engine::TextComponent* rich = RichTextComponent()) return rich->Text();
    return {};
}

void TextMediator::SetText(const std::string& value) {
    if (Engine::BasicText* basic = BasicTextComponent()) basic->SetText(value);
    if (Engine::TextComponent* rich = RichTextComponent()) rich->SetText(value);
}

Engine::Font* TextMediator::Font() const {
    if (const Engine::BasicText* basic = BasicTextComponent()) return basic->Font();
    if (const Engine::TextComponent* rich = RichTextComponent()) return rich->Font();
    return nullptr;
}

void TextMediator::SetFont(Engine::Font* value) {
    if (Engine::BasicText* basic = BasicTextComponent()) basic->SetFont(value);
    if (Engine::TextComponent* rich = RichTextComponent()) rich->SetFont(value);
}

// The rich text's counterpart of best fit is the auto-sizing of its text container.
bool TextMediator::ResizeTextForBestFit() const {
    if (const Engine::BasicText* basic = BasicTextComponent()) return basic->ResizeTextForBestFit();
    if (const Engine::TextComponent* rich = RichTextComponent()) return rich->AutoSizeTextContainer();
    return false;
}

void TextMediator::SetResizeTextForBestFit(bool value) {
    if (Engine::BasicText* basic = BasicTextComponent()) basic->SetResizeTextForBestFit(value);
    if (Engine::TextComponent* rich = RichTextComponent()) rich->SetAutoSizeTextContainer(value);
}

float TextMediator::ResizeTextMinSize() const {
    if (const Engine::BasicText* basic = BasicTextComponent()) return static_cast<float>(basic->ResizeTextMinSize());
    if (const Engine::TextComponent* rich = RichTextComponent()) return rich->FontSizeMin();
    return 0.0F;
}

// With both texts present, 12.7 is stored as 12 in the basic text and 12.7 in the rich text, and
// the getter then gives 12.
void TextMediator::SetResizeTextMinSize(float value) {
    if (Engine::BasicText* basic = BasicTextComponent()) basic->SetResizeTextMinSize(Truncated(value));
    if (Engine::TextComponent* rich = RichTextComponent()) rich->SetFontSizeMin(value);
}

float TextMediator::ResizeTextMaxSize() const {
    if (const Engine::BasicText* basic = BasicTextComponent()) return static_cast<float>(basic->ResizeTextMaxSize());
    if (const Engine::TextComponent* rich = RichTextComponent()) return rich->FontSizeMax();
    return 0.0F;
}

// The limits are passed on independently; neither setter here compares minimum with maximum.
void TextMediator::SetResizeTextMaxSize(float value) {
    if (Engine::BasicText* basic = BasicTextComponent()) basic->SetResizeTextMaxSize(Truncated(value));
    if (Engine::TextComponent* rich = RichTextComponent()) rich->SetFontSizeMax(value);
}

// Fractions show only when the rich text stands alone, since the basic text's size is a whole
// number widened to float.
float TextMediator::FontSize() const {
    if (const Engine::BasicText* basic = BasicTextComponent()) return static_cast<float>(basic->FontSize());
    if (const Engine::TextComponent* rich = RichTextComponent()) return rich->FontSize();
    return 0.0F;
}

// Writing back a size just read can change the rich text: with 14 in the basic text and 14.5 in
// the rich one, the read gives 14 and the write sets both to 14.
void TextMediator::SetFontSize(float value) {
    if (Engine::BasicText* basic = BasicTextComponent()) basic->SetFontSize(Truncated(value));
    if (Engine::TextComponent* rich = RichTextComponent()) rich->SetFontSize(value);
}

// Passes the handles themselves, not the pointers they resolve to, so the map can rewrite them. A
// handle added to this class needs a line here too, or a copied tree would keep pointing at the
// source's text.
void TextMediator::RemapReferences(const Engine::ReferenceMap& map) {
    map(_basicTextComponent);
    map(_richTextComponent);
}

} // namespace Quarrowe::Common::Localization
