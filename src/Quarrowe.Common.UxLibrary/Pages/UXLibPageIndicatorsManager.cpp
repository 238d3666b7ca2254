/*
 * Shows one point per page and puts a marker on the current page's point. SetIndicator builds the
 * pool the first time it finds live points, then refills the active list on each accepted call.
 * GetShiftPos and DistancePoints read that list and the marker to work out where an animated
 * marker should go. CleanUp empties the list but keeps the pool, so the next SetIndicator reuses
 * it.
 */
#include "Quarrowe.Common.UxLibrary/Pages/UXLibPageIndicatorsManager.h"

#include <cmath>

#include "Engine/SceneObject.h"

namespace Quarrowe::Common::UxLibrary {

namespace {

Engine::UIRect* RectOf(const Engine::Image* image) {
    return image != nullptr ? dynamic_cast<Engine::UIRect*>(image->Transform()) : nullptr;
}

} // namespace

void UXLibPageIndicatorsManager::RemapReferences(const Engine::ReferenceMap& map) {
    map(_indicator);
    map(_indicatorPoints);
    map(_layout);
}

void UXLibPageIndicatorsManager::SetIndicator(int currentPageIndex, int pagesCount) {
    if (currentPageIndex < 0 || currentPageIndex >= pagesCount) return;
    if (!_isInternalInitialize) {
        std::vector<Engine::Image*> points;
        for (const auto& point : _indicatorPoints) {
            if (Engine::Image* image = point.Get()) points.push_back(image);
        }
        // The flag is still unset here, so a later call looks for live points again.
        if (points.empty()) return;
        _indicatorPointsPool = std::make_unique<UXLibObjectPoolManager<Engine::Image>>(points);
        _activeIndicatorPoints.clear();
        _isInternalInitialize = true;
    }
    _indicatorPointsPool->DeactivateAll();
    _activeIndicatorPoints.clear();
    for (int i = 0; i < pagesCount; ++i) _activeIndicatorPoints.emplace_back(_indicatorPointsPool->Get(false));
    // The layout has to place the points before the marker copies its point's x. The marker keeps
    // its own y.
    if (UXLibHorizontalLayout* layout = _layout.Get()) layout->Align();
    Engine::UIRect* indicator = _indicator.Get();
    Engine::UIRect* current = RectOf(_activeIndicatorPoints[static_cast<std::size_t>(currentPageIndex)].Get());
    if (indicator != nullptr && current != nullptr) {
        Engine::Vector2 position = indicator->AnchoredPosition();
        position.x = current->AnchoredPosition().x;
        indicator->SetAnchoredPosition(position);
    }
}

float UXLibPageIndicatorsManager::DistancePoints() const {
    if (_activeIndicatorPoints.size() < 2) return 0.0F;
    const Engine::UIRect* first = RectOf(_activeIndicatorPoints[0].Get());
    const Engine::UIRect* second = RectOf(_activeIndicatorPoints[1].Get());
    if (first == nullptr || second == nullptr) return 0.0F;
    return std::abs(first->AnchoredPosition().x - second->AnchoredPosition().x);
}

// Steps one point gap from where the marker stands now and moves nothing. With points at 10 and 34
// and the marker at 34, the result is x 58 for true and x 10 for false.
Engine::Vector2 UXLibPageIndicatorsManager::GetShiftPos(bool isFromLeftToRight) const {
    const Engine::UIRect* indicator = _indicator.Get();
    const float x = indicator != nullptr ? indicator->AnchoredPosition().x : 0.0F;
    return {isFromLeftToRight ? x + DistancePoints() : x - DistancePoints(), 0.0F};
}

void UXLibPageIndicatorsManager::ActivateObject() { SceneObject()->SetActive(true); }

void UXLibPageIndicatorsManager::DeactivateObject() { SceneObject()->SetActive(false); }

void UXLibPageIndicatorsManager::CleanUp() {
    if (!_isInternalInitialize) return;
    _indicatorPointsPool->DeactivateAll();
    _activeIndicatorPoints.clear();
}

} // namespace Quarrowe::Common::UxLibrary
