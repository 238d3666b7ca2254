#pragma once
// The row of points under a page carousel: one point per page, from a pool of the points set up
// with the row, and a marker on the current page's point.
#include <memory>
#include <string>
#include <vector>

#include "Engine/Component.h"
#include "Engine/Math/Vector2.h"
#include "Engine/Ref.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/UIRect.h"
#include "Quarrowe.Common.UxLibrary/Components/UXLibObjectPoolManager.h"
#include "Quarrowe.Common.UxLibrary/Layouts/UXLibHorizontalLayout.h"

namespace Quarrowe::Common::UxLibrary {

class UXLibPageIndicatorsManager : public Engine::Cloneable<UXLibPageIndicatorsManager> {
public:
    UXLibPageIndicatorsManager() = default;
    // A copy keeps the set-up and starts uninitialised.
    UXLibPageIndicatorsManager(const UXLibPageIndicatorsManager& other)
        : Cloneable(other), _indicator(other._indicator), _indicatorPoints(other._indicatorPoints),
          _layout(other._layout) {}

    // Set up with the row.
    Engine::Ref<Engine::UIRect> _indicator;
    std::vector<Engine::Ref<Engine::Image>> _indicatorPoints;
    Engine::Ref<UXLibHorizontalLayout> _layout;

    // Nothing for a current index outside 0..pagesCount-1.
    void SetIndicator(int currentPageIndex, int pagesCount);
    Engine::Vector2 GetShiftPos(bool isFromLeftToRight) const;
    // 0 with fewer than two active points; else the gap between the first two.
    float DistancePoints() const;
    void ActivateObject();
    void DeactivateObject();
    void CleanUp();
    const std::vector<Engine::Ref<Engine::Image>>& ActivePoints() const noexcept { return _activeIndicatorPoints; }

    void RemapReferences(const Engine::ReferenceMap& map) override;
    std::string TypeName() const override { return "UXLibPageIndicatorsManager"; }

private:
    bool _isInternalInitialize = false;
    std::unique_ptr<UXLibObjectPoolManager<Engine::Image>> _indicatorPointsPool;
    std::vector<Engine::Ref<Engine::Image>> _activeIndicatorPoints;
};

} // namespace Quarrowe::Common::UxLibrary
