#include "Quarrowe.Common.UxLibrary/Widgets/TextScroller.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "Engine/SceneObject.h"
#include "Engine/Time.h"
#include "Engine/UI/TextComponent.h"
#include "System/String.h"

namespace Quarrowe::Common::UxLibrary {

// A copy takes the text component of its own object when it wakes; a running reveal stays behind.
TextScroller::TextScroller(const TextScroller& other)
    : Engine::Cloneable<TextScroller>(other), Delay(other.Delay), DelayPerChar(other.DelayPerChar),
      TestText(other.TestText) {}

void TextScroller::Awake() { _text = SceneObject()->GetComponent<Engine::TextComponent>(); }

void TextScroller::ScrollText(const std::string& text, std::function<void()> onComplete) {
    ScrollText(text, Delay, DelayPerChar, std::move(onComplete));
}

void TextScroller::ScrollText(const std::string& text, float delay, float delayPerChar,
                              std::function<void()> onComplete) {
    CleanUp();
    _textToSet = text;
    _charIndex = 0.0F;
    _startTime = Engine::Time::GameTime() + delayPerChar + delay;
    _endTime = _startTime + static_cast<float>(System::String::Utf16Length(text)) * delayPerChar;
    _onComplete = std::move(onComplete);
    _scrolling = true;
}

void TextScroller::Update() {
    if (!_scrolling) return;
    const int length = System::String::Utf16Length(_textToSet);
    const float now = Engine::Time::GameTime();
    const float span = _endTime - _startTime;
    // Without a time per character (or without characters) the whole text shows once the delay is
    // over, so the reveal always ends and its callback runs.
    const float progress =
        span <= 0.0F ? (now >= _startTime ? 1.0F : 0.0F) : std::clamp((now - _startTime) / span, 0.0F, 1.0F);
    _charIndex = progress * static_cast<float>(length);
    const int index = static_cast<int>(std::floor(_charIndex));
    if (index >= length) {
        if (now < _startTime) return; // an empty text, too, waits for its delay
        if (_text != nullptr) _text->SetText(_textToSet);
        CleanUp();
        return;
    }
    const int alpha = static_cast<int>(std::floor((_charIndex - static_cast<float>(index)) * 255.0F));
    std::string shown = System::String::Utf16Substring(_textToSet, 0, index);
    shown += "<alpha=#" + System::String::Format("{0:X2}", alpha) + ">";
    shown += System::String::Utf16Substring(_textToSet, index, 1);
    shown += "<alpha=#00>";
    shown += System::String::Utf16Substring(_textToSet, index + 1);
    if (_text != nullptr) _text->SetText(std::move(shown));
}

void TextScroller::CleanUp() {
    std::function<void()> callback = std::move(_onComplete);
    _onComplete = nullptr;
    _textToSet.clear();
    _scrolling = false;
    if (callback) callback();
}

} // namespace Quarrowe::Common::UxLibrary
