#pragma once
// The progress ring of a production slot: while producing, the animation graph runs the ring and
// the remaining time from the start values given here; once the graph reports completion (or a
// later call brings progress 1) the ring stands full and the finished label shows the amount.
#include <string>

#include "Engine/Component.h"
#include "Engine/UIGraph/GraphData.h"
#include "Quarrowe.Common.UxLibrary/Components/UXLibBasicComponent.h"
#include "System/TimeSpan.h"

namespace Game::Presentation::SharedWidgets {

class ProductionIndicatorBehaviour final
    : public Engine::Cloneable<ProductionIndicatorBehaviour, Quarrowe::Common::UxLibrary::UXLibBasicComponent> {
public:
    static constexpr const char* CurrentProgressValueAttribute = "currentProgressValue";
    static constexpr const char* DeltaTimeSpanAttribute = "deltaTimeSpan";
    static constexpr const char* DurationAttribute = "duration";
    static constexpr const char* DivisorAttribute = "divisor";
    static constexpr const char* StartProductionEvent = "OnStartProduction";
    static constexpr const char* FinishProductionEvent = "OnFinishProduction";
    static constexpr const char* ProductionCompleteEvent = "OnProductionComplete";

    ProductionIndicatorBehaviour() = default;
    // A copy listens to nothing yet.
    ProductionIndicatorBehaviour(const ProductionIndicatorBehaviour& other) : Cloneable(other) {}

    // Uses Image (the fill), Text (the time label), SubComponents[0] (the finished label and its
    // holder), Layout and Animations.
    void ChangeStateBasedOnProgress(float normalizedProgressValue, System::TimeSpan productionTime, int finishedAmount);
    void ChangeStateBasedOnProgress(float normalizedProgressValue, System::TimeSpan productionTime,
                                    const std::string& finishedText);
    void ChangeStateToFinished(int finishedAmount);
    void ChangeStateToFinished(const std::string& finishedText);

    const std::string& FinishedText() const noexcept { return _finishedText; }
    std::string TypeName() const override { return "ProductionIndicatorBehaviour"; }

protected:
    void OnDestroy() override;

private:
    void StartProduction(float progress, System::TimeSpan productionTime);
    void OnProductionComplete(const Engine::UIGraph::GraphDataPtr& data);
    Quarrowe::Common::UxLibrary::UXLibSubComponent& FinishedPart();
    void ShowFinishedText(const std::string& text);
    void AlignLayout();

    bool _isInternalInitialize = false;
    std::string _finishedText;
};

} // namespace Game::Presentation::SharedWidgets
