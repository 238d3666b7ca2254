#pragma once
#include <string>
#include <string_view>
#include <utility>

namespace Game::Presentation::UI::Popups {

struct VideoPopupParameters {
    static constexpr std::string_view PopupId = "video";
    VideoPopupParameters(std::string videoAsset, bool isSkippable, bool autoCloseOnEnd)
        : VideoAsset(std::move(videoAsset)), IsSkippable(isSkippable), AutoCloseOnEnd(autoCloseOnEnd) {}
    // The asset key of the video object template.
    std::string VideoAsset;
    // The skip button shows while the video plays.
    bool IsSkippable = false;
    // The popup closes by itself when the video ends.
    bool AutoCloseOnEnd = false;
};

} // namespace Game::Presentation::UI::Popups
