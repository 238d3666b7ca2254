#include "Scripts/Game/Presentation/UI/Common/StylizedText.h"

#include "System/Exception.h"

namespace Game::Presentation {

const std::string& StylizedText::Content() const { return CheckedText().Text(); }

void StylizedText::Set(std::string text) { CheckedText().SetText(std::move(text)); }

Engine::TextComponent& StylizedText::CheckedText() const {
    Engine::TextComponent* text = _text.Get();
    if (text == nullptr) throw System::NullReferenceException();
    return *text;
}

} // namespace Game::Presentation
