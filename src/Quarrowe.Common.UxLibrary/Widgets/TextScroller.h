#pragma once
// Reveals a text character by character, the front character fading in, then calls back. Times
// are the engine's scaled game time; the text component is first written on the frame after the
// call.
#include <functional>
#include <string>

#include "Engine/Component.h"

namespace Engine {
class TextComponent;
}

namespace Quarrowe::Common::UxLibrary {

class TextScroller : public Engine::Cloneable<TextScroller> {
public:
    TextScroller() = default;
    TextScroller(const TextScroller& other);

    float Delay = 0.5F;
    float DelayPerChar = 0.2F;
    std::string TestText = "Netherlands";

    // A reveal still running ends first: its callback runs, its text is left as it was.
    void ScrollText(const std::string& text, std::function<void()> onComplete = {});
    void ScrollText(const std::string& text, float delay, float delayPerChar = 0.2F,
                    std::function<void()> onComplete = {});
    void Test() { ScrollText(TestText, Delay, DelayPerChar); }
    bool IsScrolling() const noexcept { return _scrolling; }

    std::string TypeName() const override { return "TextScroller"; }

protected:
    void Awake() override;
    void Update() override;

private:
    void CleanUp();

    Engine::TextComponent* _text = nullptr;
    float _charIndex = 0.0F;
    std::string _textToSet;
    float _startTime = 0.0F;
    float _endTime = 0.0F;
    std::function<void()> _onComplete;
    bool _scrolling = false;
};

} // namespace Quarrowe::Common::UxLibrary
