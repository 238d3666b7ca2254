/*
 * Supplies a fixed table that pairs the name of a UI graph's event with the name of the event that
 * answers it.
 */
#include "Content/UIGraphAnswers.h"

namespace Content {

// Each first name occurs once, so it can serve as a key; the second names may repeat, as
// OnCompleteCollectAnim does, so the table cannot be read backwards.
std::vector<std::pair<std::string, std::string>> UIGraphDefaultAnswers() {
    return {
        {"Open", "OnOpened"},
        {"Close", "OnClosed"},
        {"OnPlayPopupOpenAnim", "OnCompletePopupOpenAnim"},
        {"OnPlayPopupCloseAnim", "OnCompletePopupCloseAnim"},
        {"OnHideTooltip", "OnCompleteHideTooltip"},
        {"OnPlayExpand", "OnExpandComplete"},
        {"OnPlayChangeProgressAnim", "OnControlProgress"},
        {"OnPlayChangeSecondaryAnim", "OnCompleteChangeSecondaryAnim"},
        {"FadeIn", "OnFadedIn"},
        {"FadeOut", "OnFadedOut"},
        {"OnPlayCollectAnim", "OnCompleteCollectAnim"},
        {"OnPlaySingleObjectCollectAnim", "OnCompleteCollectAnim"},
        {"OnSetVisibility", "OnSetVisibilityComplete"},
        {"OnShiftConversation", "OnShiftConversationComplete"},
        {"OnStartDoubleRewardProcess", "OnCompleteDoubleRewardProcess"},
        {"OnStartBuyUIAnimation", "OnCompleteBuyUIAnimation"},
    };
}

} // namespace Content
