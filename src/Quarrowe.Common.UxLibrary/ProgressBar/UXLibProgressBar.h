#pragma once
// A whole amount out of a whole maximum: a primary indicator (the fill), an optional secondary
// indicator from sub-component 0, an optional text and layout. A change is animated by the bar's
// graph, which gets start, target and maximum as attributes and answers "OnControlProgress" when
// it is done, or applied at once (also whenever the graph is unusable or the bar's object is
// inactive). The indicators fill a filled image, or size a left-anchored rect with a minimum width
// for small non-zero amounts. Screens listen through OnChangeProgress, OnFullProgress and
// OnEmptyProgress (each may hold several handlers).
//
// The bar initialises itself at the start of each public operation (once). Its graph listeners
// are added when the engine creates it, so the link must be configured before then.
#include <memory>
#include <string>

#include "Engine/UIGraph/GraphData.h"
#include "Quarrowe.Common.UxLibrary/Components/UXLibBasicComponent.h"
#include "Quarrowe.Common.UxLibrary/ProgressBar/IUXLibProgressBarIndicator.h"
#include "System/Event.h"

namespace Quarrowe::Common::UxLibrary {

struct UXLibProgressBarInternalData {
    bool isTextComponent = false;
    bool isLayoutComponent = false;
    bool isSecondaryIndicator = false;
    bool isMaxValueReached = false;
    bool isZeroValueReached = false;
    bool isOverflow = false;
    int currentValue = -1;
    int maxValue = -1;
    int currentSecondaryValue = 0;
    // A one-shot animation time for the next animated change; 0 for none.
    float duration = 0.0F;

    // Every flag but isLayoutComponent cleared, values back to their first state.
    void ResetValues() {
        const bool layout = isLayoutComponent;
        *this = UXLibProgressBarInternalData{};
        isLayoutComponent = layout;
    }
    bool AreSameProgressValues(int current, int max) const { return currentValue == current && maxValue == max; }
    void SetProgressValues(int current, int max) {
        currentValue = current;
        maxValue = max;
    }
};

class UXLibProgressBar : public Engine::Cloneable<UXLibProgressBar, UXLibBasicComponent> {
public:
    UXLibProgressBar() = default;
    // A copy keeps the configuration and starts uninitialised, without handlers.
    UXLibProgressBar(const UXLibProgressBar& other);

    bool PercentageProgressValue = false;
    std::string ProgressLabel;
    // Below 1: no minimum.
    int SizeDeltaMinWidth = 0;

    System::Action<int, int> OnChangeProgress;
    System::Action<> OnFullProgress;
    System::Action<> OnEmptyProgress;

    void SetProgress(int current, int max, bool updateProgressText = true);
    void SetProgressImmediately(int current, int max, bool updateProgressText = true);
    void SetSecondaryIndicator(int value, int max);
    void SetSecondaryIndicatorImmediately(int value, int max);
    void RefreshSecondaryIndicator();
    UXLibProgressBar& SetDuration(float seconds);
    UXLibProgressBar& SetProgressLabel(std::string label);
    bool IsProgressLabel() const noexcept { return !ProgressLabel.empty(); }
    // Call before SetProgress with the old maximum: the graph then fills to it first and grows
    // from empty to the new value.
    UXLibProgressBar& SetOverflowPreAnimation(int overflowMax);
    virtual void SetProgressText(int current, int max);
    void SetProgressTextAndAlign(int current, int max);
    void StopAllAnimations();
    bool MaxValueReached(int current, int max);
    bool ZeroValueReached(int current);

    const UXLibProgressBarInternalData& InternalData() const noexcept { return _internalData; }
    IUXLibProgressBarIndicator* PrimaryIndicator() const noexcept { return _primaryIndicator.get(); }
    IUXLibProgressBarIndicator* SecondaryIndicator() const noexcept { return _secondaryIndicator.get(); }
    // The attribute data sent with every progress event; none while the graph is unusable.
    const Engine::UIGraph::GraphDataPtr& ProgressGraphData() const noexcept { return _graphData; }

    std::string TypeName() const override { return "UXLibProgressBar"; }

protected:
    void Awake() override;
    void OnDestroy() override;
    virtual void InternalInitialize();

private:
    void OnControlProgress(const Engine::UIGraph::GraphDataPtr& data);
    void OnCompleteChangeSecondaryAnim(const Engine::UIGraph::GraphDataPtr& data);
    int GetToValue(const IUXLibProgressBarIndicator& indicator, int current, int max) const;
    int GetFromValue();
    bool IsActive() const;

    bool _isInternalInitialize = false;
    UXLibProgressBarInternalData _internalData;
    std::unique_ptr<IUXLibProgressBarIndicator> _primaryIndicator;
    std::unique_ptr<IUXLibProgressBarIndicator> _secondaryIndicator;
    Engine::UIGraph::GraphDataPtr _graphData;
};

class UXLibProgressBarExtensions {
public:
    UXLibProgressBarExtensions() = delete;

    // Below the maximum the normal look (the bar's image and text); at or above it the full
    // sub-part (sub-component indexSubComponent) with its own text or the bar's.
    // ArgumentOutOfRangeException when there is no such sub-component.
    static void SetFullStateOrRestore(UXLibProgressBar& progressBar, int currentValue, int maxValue,
                                      bool showFullIndicatorText = true, int indexSubComponent = 0);
};

} // namespace Quarrowe::Common::UxLibrary
