/*
 * Turns a value and its maximum into a drawn bar, either through an animation graph or at once.
 * InternalInitialize builds the indicators, which hide whether a fill amount or a width is
 * changed. SetProgress stores the new values before the graph plays, so the graph's later reply
 * only picks an event from the flags in _internalData. SetDuration and SetOverflowPreAnimation
 * leave settings there for a later SetProgress, so they come before it. When no animation can run,
 * SetProgressImmediately draws and raises the events itself.
 */
#include "Quarrowe.Common.UxLibrary/ProgressBar/UXLibProgressBar.h"

#include <cstdint>

#include "Engine/SceneObject.h"
#include "Quarrowe.Common.UxLibrary/Animations/AnimCommonData.h"
#include "Quarrowe.Common.UxLibrary/Animations/GraphEventNames.h"
#include "Quarrowe.Common.UxLibrary/Format/UXLibFormatSettings.h"
#include "System/Convert.h"
#include "System/Exception.h"
#include "System/NumberFormat.h"
#include "System/String.h"

namespace Quarrowe::Common::UxLibrary {

namespace {

using Listener = Engine::UIGraph::GraphController::Listener;

// An empty reference is skipped, so SetFullStateOrRestore also works for a bar or sub-component
// that lacks one of these parts.
template <class T>
void SetActive(const Engine::Ref<T>& ref, bool active) {
    if (T* target = ref.Get()) target->SceneObject()->SetActive(active);
}

// A size indicator needs its image's UI rect.
Engine::UIRect& RectOf(const Engine::Image& image) {
    Engine::UIRect* rect = image.Rect();
    if (rect == nullptr) throw System::NullReferenceException("The progress bar's image is not a UI object.");
    return *rect;
}

} // namespace

// Members not listed take their default initialisers. The copy therefore builds its own indicators
// and graph data on its first InternalInitialize, instead of drawing on the images of the source.
UXLibProgressBar::UXLibProgressBar(const UXLibProgressBar& other)
    : Engine::Cloneable<UXLibProgressBar, UXLibBasicComponent>(other),
      PercentageProgressValue(other.PercentageProgressValue), ProgressLabel(other.ProgressLabel),
      SizeDeltaMinWidth(other.SizeDeltaMinWidth) {}

void UXLibProgressBar::Awake() {
    if (!Animations.IsPossibleToUse()) return;
    Animations.AddListener(GraphEventNames::CONTROL_PROGRESS,
                           Listener::Bind<&UXLibProgressBar::OnControlProgress>(this));
    Animations.AddListener(GraphEventNames::COMPLETE_CHANGE_SECONDARY_ANIM,
                           Listener::Bind<&UXLibProgressBar::OnCompleteChangeSecondaryAnim>(this));
}

// Mirrors Awake: a listener added there must be removed here with the same name and method, or the
// graph could still call into a destroyed bar.
void UXLibProgressBar::OnDestroy() {
    if (!Animations.IsPossibleToUse()) return;
    Animations.StopAnimations();
    Animations.RemoveListener(GraphEventNames::CONTROL_PROGRESS,
                              Listener::Bind<&UXLibProgressBar::OnControlProgress>(this));
    Animations.RemoveListener(GraphEventNames::COMPLETE_CHANGE_SECONDARY_ANIM,
                              Listener::Bind<&UXLibProgressBar::OnCompleteChangeSecondaryAnim>(this));
}

void UXLibProgressBar::InternalInitialize() {
    if (_isInternalInitialize) return;
    Engine::Image* image = Image.Get();
    // The primary indicator is drawn on the main image: a bar without one cannot work.
    if (image == nullptr) throw System::NullReferenceException("The progress bar has no image.");
    _isInternalInitialize = true;
    _internalData = UXLibProgressBarInternalData{};
    _internalData.isTextComponent = static_cast<bool>(Text);
    _internalData.isLayoutComponent = static_cast<bool>(Layout);
    // Only the first sub-component can supply the secondary indicator, and only if it has an
    // image.
    Engine::Image* secondary = !SubComponents.empty() ? SubComponents.front().Image.Get() : nullptr;
    _internalData.isSecondaryIndicator = secondary != nullptr;
    // The type of the main image decides the indicator kind for both: a secondary image is filled
    // or resized like the primary one, whatever its own type is.
    if (image->GetType() == Engine::Image::Type::Filled) {
        _primaryIndicator = std::make_unique<UXLibProgressBarFillAmountIndicator>(*image);
        if (secondary != nullptr)
            _secondaryIndicator = std::make_unique<UXLibProgressBarFillAmountIndicator>(*secondary);
    } else {
        _primaryIndicator = std::make_unique<UXLibProgressBarSizeDeltaIndicator>(RectOf(*image));
        if (secondary != nullptr)
            _secondaryIndicator = std::make_unique<UXLibProgressBarSizeDeltaIndicator>(RectOf(*secondary));
    }
    if (Animations.IsPossibleToUse()) {
        _graphData = std::make_shared<Engine::UIGraph::GraphData>();
        _graphData->SetAttribute("isImageTypeFillAmount", _primaryIndicator->IsImageTypeFillAmount());
    }
}

bool UXLibProgressBar::IsActive() const { return SceneObject()->ActiveSelf(); }

// Raises a small non-zero amount to the one whose width equals SizeDeltaMinWidth. With a full
// width of 200, a minimum of 10 and 2 out of 100, the plain width would be 4, so the result is 100
// * 10 / 200 = 5, which draws 10 wide. Zero returns first, so an empty bar stays empty and is
// never divided by a zero maximum.
int UXLibProgressBar::GetToValue(const IUXLibProgressBarIndicator& indicator, int current, int max) const {
    if (current == 0 || indicator.IsImageTypeFillAmount() || SizeDeltaMinWidth < 1) return current;
    const float fullWidth = indicator.FullWidth();
    const float minWidth = static_cast<float>(SizeDeltaMinWidth);
    if (fullWidth * static_cast<float>(current) / static_cast<float>(max) >= minWidth) return current;
    // max x m wraps as a whole number would; a zero width gives an infinite quotient, which
    // converts as the runtime does.
    const auto product =
        static_cast<std::int32_t>(static_cast<std::uint32_t>(max) * static_cast<std::uint32_t>(SizeDeltaMinWidth));
    return System::Convert::CastToInt32(static_cast<float>(product) / fullWidth);
}

// Gives the value from which the main animation starts. After SetOverflowPreAnimation that is 0,
// because the first stage has already filled the bar to the old maximum. The indicator is then
// left where it stands, as that first stage starts from the current value.
int UXLibProgressBar::GetFromValue() {
    if (_internalData.isOverflow) {
        if (_graphData) _graphData->SetAttribute("isOverflow", true);
        return 0;
    }
    if (_graphData) _graphData->SetAttribute("isOverflow", false);
    if (_internalData.currentValue == 0) _primaryIndicator->SetToZero();
    return _internalData.currentValue;
}

// Animated change. Repeating the stored pair returns before anything is stopped, so a running
// animation towards the same value carries on undisturbed.
void UXLibProgressBar::SetProgress(int current, int max, bool updateProgressText) {
    InternalInitialize();
    if (_internalData.AreSameProgressValues(current, max)) return;
    StopAllAnimations();
    // The animated path below dereferences _graphData, which InternalInitialize creates only for a
    // usable graph.
    if (!Animations.IsPossibleToUse() || !IsActive()) {
        SetProgressImmediately(current, max, updateProgressText);
        return;
    }
    _internalData.isZeroValueReached = current < 1;
    // Must run before SetProgressValues, since it reads the previous value from _internalData.
    const int from = GetFromValue();
    if (current < 1) current = 0;
    const int to = GetToValue(*_primaryIndicator, current, max);
    // The real amount is stored, not the raised one in "to"; the text and the events report what
    // the caller passed, and only the drawing uses the minimum width.
    _internalData.SetProgressValues(current, max);
    if (updateProgressText) SetProgressTextAndAlign(current, max);
    // Going from empty to empty, such as 0 of 10 to 0 of 20, has nothing to animate. The indicator
    // is hidden and the graph is not played.
    if (from == 0 && to == 0) {
        _primaryIndicator->DeactivateObject();
        return;
    }
    _primaryIndicator->ActivateObject();
    // Comes after SetProgressValues because the secondary indicator is redrawn against the stored
    // maximum, which may just have changed.
    if (_internalData.isSecondaryIndicator) RefreshSecondaryIndicator();

    Engine::UIGraph::GraphData& data = *_graphData;
    data.SetAttribute("fromValue", from);
    data.SetAttribute("toValue", to);
    data.SetAttribute("maxValue", max);
    data.SetAttribute("animObjective", _primaryIndicator->GetAnimObjective(to, max));
    data.SetAttribute("setProgressTexts", _internalData.isTextComponent);
    if (_internalData.isTextComponent) {
        data.SetAttribute("isPercentageValue", PercentageProgressValue);
        data.SetAttribute("isProgressLabel", IsProgressLabel());
        if (IsProgressLabel()) data.SetAttribute("progressLabel", ProgressLabel);
    }
    // A time from SetDuration serves one animated change and is then cleared; without one the time
    // is derived from the start and target values.
    if (_internalData.duration > 0.0F) {
        data.SetAttribute("isSetAnimTime", true);
        data.SetAttribute("animTime", _internalData.duration);
        _internalData.duration = 0.0F;
    } else {
        data.SetAttribute("isSetAnimTime", false);
        data.SetAttribute("animTime", AnimCommonData::GetProgressAnimTime(from, to));
    }
    Animations.Play(GraphEventNames::PLAY_CHANGE_PROGRESS_ANIM, _graphData, false);
}

// Draws without the graph and raises the events before returning. OnFullProgress and
// OnEmptyProgress run before the new values are stored, so their handlers still find the old ones
// in InternalData. OnChangeProgress comes last and in every case, with a negative amount already
// turned into 0.
void UXLibProgressBar::SetProgressImmediately(int current, int max, bool updateProgressText) {
    InternalInitialize();
    StopAllAnimations();
    _internalData.isMaxValueReached = current >= max;
    if (_internalData.isMaxValueReached) OnFullProgress();
    _internalData.isZeroValueReached = current < 1;
    if (_internalData.isZeroValueReached) {
        OnEmptyProgress();
        current = 0;
    }
    _internalData.SetProgressValues(current, max);
    if (updateProgressText) SetProgressTextAndAlign(current, max);
    if (_internalData.isSecondaryIndicator) RefreshSecondaryIndicator();
    const int to = GetToValue(*_primaryIndicator, current, max);
    _primaryIndicator->SetIndicatorImmediately(to, max);
    if (to != 0) {
        _primaryIndicator->ActivateObject();
    } else {
        _primaryIndicator->DeactivateObject();
    }
    OnChangeProgress(current, max);
}

void UXLibProgressBar::SetSecondaryIndicator(int value, int max) {
    InternalInitialize();
    if (!_internalData.isSecondaryIndicator) return;
    if (!IsActive() || !Animations.IsPossibleToUse()) {
        SetSecondaryIndicatorImmediately(value, max);
        return;
    }
    const int to = GetToValue(*_secondaryIndicator, value, max);
    _graphData->SetAttribute("secAnimObjective", _secondaryIndicator->GetAnimObjective(to, max));
    // The time depends on the secondary value shown so far, so it is computed before that value is
    // replaced. Storing the new one before the graph plays lets OnCompleteChangeSecondaryAnim
    // redraw the final state.
    _graphData->SetAttribute("secAnimTime",
                             AnimCommonData::GetProgressAnimTime(_internalData.currentSecondaryValue, value));
    _internalData.currentSecondaryValue = value;
    Animations.Play(GraphEventNames::PLAY_CHANGE_SECONDARY_ANIM, _graphData, false);
}

void UXLibProgressBar::SetSecondaryIndicatorImmediately(int value, int max) {
    InternalInitialize();
    if (!_internalData.isSecondaryIndicator) return;
    _internalData.currentSecondaryValue = value;
    // A zero secondary value hides the object instead of drawing it at zero size.
    if (value == 0) {
        _secondaryIndicator->DeactivateObject();
        return;
    }
    _secondaryIndicator->ActivateObject();
    _secondaryIndicator->SetIndicatorImmediately(value, max);
}

void UXLibProgressBar::RefreshSecondaryIndicator() {
    SetSecondaryIndicatorImmediately(_internalData.currentSecondaryValue, _internalData.maxValue);
}

// The time stays pending until an animated change uses it; an immediate change leaves it in place.
// A value of zero or less selects the derived time.
UXLibProgressBar& UXLibProgressBar::SetDuration(float seconds) {
    InternalInitialize();
    _internalData.duration = seconds;
    return *this;
}

UXLibProgressBar& UXLibProgressBar::SetProgressLabel(std::string label) {
    ProgressLabel = std::move(label);
    return *this;
}

// Fills in the graph attributes of the first stage, whose names end in 1. For a bar at 80 of 100
// that moves on to 30 of 120, calling this with 100 gives "fromValue1" 80 and "toValue1" 100;
// SetProgress(30, 120) then adds "fromValue" 0 and "toValue" 30. The overflow flag lasts until the
// graph replies.
UXLibProgressBar& UXLibProgressBar::SetOverflowPreAnimation(int overflowMax) {
    if (!Animations.IsPossibleToUse()) return *this;
    InternalInitialize();
    _internalData.isOverflow = true;
    Engine::UIGraph::GraphData& data = *_graphData;
    const int current = _internalData.currentValue;
    data.SetAttribute(System::String::Format("animTime{0}", 1),
                      AnimCommonData::GetProgressAnimTime(current, overflowMax));
    data.SetAttribute(System::String::Format("animObjective{0}", 1),
                      _primaryIndicator->GetAnimObjective(overflowMax, overflowMax));
    data.SetAttribute("zeroSize", _primaryIndicator->ZeroSize());
    if (_internalData.isTextComponent) {
        data.SetAttribute(System::String::Format("fromValue{0}", 1), current);
        data.SetAttribute(System::String::Format("toValue{0}", 1), overflowMax);
        data.SetAttribute(System::String::Format("maxValue{0}", 1), overflowMax);
    }
    data.SetAttribute("isOverflow", true);
    return *this;
}

// Writes either a percentage without decimals, so 30 of 120 shows as 25 percent, or both numbers
// with a slash. The division is done in floats; whole numbers would give 0 for anything below the
// maximum.
void UXLibProgressBar::SetProgressText(int current, int max) {
    Engine::TextComponent* text = Text.Get();
    if (text == nullptr) return;
    std::string value;
    if (PercentageProgressValue) {
        value = System::ToString(static_cast<float>(current) / static_cast<float>(max), "P0");
    } else {
        value = UXLibFormatSettings::ToProjectFormat(current) + "/" + UXLibFormatSettings::ToProjectFormat(max);
    }
    text->SetText(IsProgressLabel() ? ProgressLabel + " " + value : value);
}

void UXLibProgressBar::SetProgressTextAndAlign(int current, int max) {
    SetProgressText(current, max);
    if (BaseUXLibLayout* layout = Layout.Get()) layout->Align();
}

void UXLibProgressBar::StopAllAnimations() {
    if (IsActive() && Animations.IsPossibleToUse()) Animations.StopAnimations();
}

// Stores the answer as well as returning it. OnControlProgress reads the same flag, so calling
// this can change which event the next graph reply raises.
bool UXLibProgressBar::MaxValueReached(int current, int max) {
    _internalData.isMaxValueReached = current >= max;
    return _internalData.isMaxValueReached;
}

bool UXLibProgressBar::ZeroValueReached(int current) {
    _internalData.isZeroValueReached = current < 1;
    return _internalData.isZeroValueReached;
}

// Raises one event per reply, with overflow ahead of zero and zero ahead of maximum. Each flag is
// cleared before its handlers run, so a handler that starts another change can set the flags anew
// without losing them afterwards.
void UXLibProgressBar::OnControlProgress(const Engine::UIGraph::GraphDataPtr&) {
    if (_internalData.isOverflow) {
        _internalData.isOverflow = false;
        OnFullProgress();
    } else if (_internalData.isZeroValueReached) {
        _internalData.isZeroValueReached = false;
        OnEmptyProgress();
    } else if (_internalData.isMaxValueReached) {
        _internalData.isMaxValueReached = false;
        OnFullProgress();
    } else {
        OnChangeProgress(_internalData.currentValue, _internalData.maxValue);
    }
}

void UXLibProgressBar::OnCompleteChangeSecondaryAnim(const Engine::UIGraph::GraphDataPtr&) {
    RefreshSecondaryIndicator();
}

void UXLibProgressBarExtensions::SetFullStateOrRestore(UXLibProgressBar& progressBar, int currentValue, int maxValue,
                                                       bool showFullIndicatorText, int indexSubComponent) {
    if (indexSubComponent < 0 || indexSubComponent >= static_cast<int>(progressBar.SubComponents.size()))
        throw System::ArgumentOutOfRangeException("indexSubComponent");
    const UXLibSubComponent& full = progressBar.SubComponents[static_cast<std::size_t>(indexSubComponent)];
    if (currentValue < maxValue) {
        SetActive(full.Text, false);
        SetActive(full.MainHolder, false);
        SetActive(progressBar.Image, true);
        SetActive(progressBar.Text, true);
        return;
    }
    // One of the two texts is shown at a time: the full part's own, or the bar's text kept visible
    // beside the full part.
    SetActive(progressBar.Text, !showFullIndicatorText);
    SetActive(full.Text, showFullIndicatorText);
    SetActive(progressBar.Image, false);
    SetActive(full.MainHolder, true);
}

} // namespace Quarrowe::Common::UxLibrary
