/*
 * Switches a progress ring between producing and finished. For production it writes the start
 * values as attributes and starts the animation graph, whose completion event comes back to
 * OnProductionComplete; that shows the text kept in _finishedText. Progress of 1 or more bypasses
 * the graph and sets the finished view directly. The image and layout are optional, but a missing
 * time label, finished label or holder throws.
 */
#include "Scripts/Game/Presentation/SharedWidgets/Components/ProductionIndicatorBehaviour.h"

#include <algorithm>

#include "Engine/SceneObject.h"
#include "Scripts/Utils/NumberExtensions.h"
#include "System/Exception.h"

namespace Game::Presentation::SharedWidgets {

namespace {
using Listener = Quarrowe::Common::UxLibrary::UXLibAnimations::Listener;

void SetShown(Engine::Component* part, bool shown) {
    if (part == nullptr) throw System::NullReferenceException();
    part->SceneObject()->SetActive(shown);
}
} // namespace

void ProductionIndicatorBehaviour::ChangeStateBasedOnProgress(float normalizedProgressValue,
                                                              System::TimeSpan productionTime, int finishedAmount) {
    ChangeStateBasedOnProgress(normalizedProgressValue, productionTime,
                               Utils::NumberExtensions::ToCV3Format(finishedAmount));
}

void ProductionIndicatorBehaviour::ChangeStateBasedOnProgress(float normalizedProgressValue,
                                                              System::TimeSpan productionTime,
                                                              const std::string& finishedText) {
    // Registered on first use and only once, as a second listener would handle each completion
    // twice. OnDestroy reads the same flag to know whether there is a listener to remove.
    if (!_isInternalInitialize) {
        _isInternalInitialize = true;
        Animations.AddListener(ProductionCompleteEvent,
                               Listener::Bind<&ProductionIndicatorBehaviour::OnProductionComplete>(this));
    }
    if (normalizedProgressValue >= 1.0F) {
        ChangeStateToFinished(finishedText);
        return;
    }
    // Kept because the completion event arrives later and does not carry this text.
    _finishedText = finishedText;
    StartProduction(std::max(normalizedProgressValue, 0.0F), productionTime);
}

void ProductionIndicatorBehaviour::ChangeStateToFinished(int finishedAmount) {
    ChangeStateToFinished(Utils::NumberExtensions::ToCV3Format(finishedAmount));
}

void ProductionIndicatorBehaviour::ChangeStateToFinished(const std::string& finishedText) {
    // Stopped first, so that a running animation does not go on changing the fill set below.
    Animations.StopAnimations();
    if (Engine::Image* image = Image.Get()) image->SetFillAmount(1.0F);
    SetShown(Text.Get(), false);
    ShowFinishedText(finishedText);
    SetShown(FinishedPart().MainHolder.Get(), true);
}

void ProductionIndicatorBehaviour::StartProduction(float progress, System::TimeSpan productionTime) {
    SetShown(Text.Get(), true);
    SetShown(FinishedPart().MainHolder.Get(), false);
    Animations.StopAnimations();
    Animations.SetAttribute(CurrentProgressValueAttribute, progress);
    const System::TimeSpan remaining =
        progress > 0.0F ? productionTime * (1.0 - static_cast<double>(progress)) : productionTime;
    Animations.SetAttribute(DeltaTimeSpanAttribute, remaining);
    // With progress 0.25 of a 2 minute production, remaining is 120 s * 0.75 = 90 s: the duration
    // becomes 90 and the divisor 30, the seconds part of 1:30.
    Animations.SetAttribute(DurationAttribute, static_cast<float>(remaining.TotalSeconds()));
    // The seconds component only (0 to 59), not the total.
    Animations.SetAttribute(DivisorAttribute, remaining.Seconds());
    // Played last, so the graph starts with the attributes set above already in place.
    Animations.Play(StartProductionEvent, true);
}

// Sets only the label's text. Unlike ChangeStateToFinished it switches neither the time label nor
// the holder, and plays the finish event instead.
void ProductionIndicatorBehaviour::OnProductionComplete(const Engine::UIGraph::GraphDataPtr&) {
    ShowFinishedText(_finishedText);
    Animations.Play(FinishProductionEvent, true);
}

Quarrowe::Common::UxLibrary::UXLibSubComponent& ProductionIndicatorBehaviour::FinishedPart() {
    // Calling front() on an empty vector is undefined, hence the test before it.
    if (SubComponents.empty()) throw System::ArgumentOutOfRangeException("SubComponents");
    return SubComponents.front();
}

void ProductionIndicatorBehaviour::ShowFinishedText(const std::string& text) {
    Engine::TextComponent* label = FinishedPart().Text.Get();
    if (label == nullptr) throw System::NullReferenceException();
    label->SetText(text);
    AlignLayout();
}

void ProductionIndicatorBehaviour::AlignLayout() {
    if (Quarrowe::Common::UxLibrary::BaseUXLibLayout* layout = Layout.Get()) layout->Align();
}

void ProductionIndicatorBehaviour::OnDestroy() {
    if (_isInternalInitialize) {
        // Binds the same method and object as the registration did, so that the two listeners
        // match.
        Animations.RemoveListener(ProductionCompleteEvent,
                                  Listener::Bind<&ProductionIndicatorBehaviour::OnProductionComplete>(this));
    }
    UXLibBasicComponent::OnDestroy();
}

} // namespace Game::Presentation::SharedWidgets
