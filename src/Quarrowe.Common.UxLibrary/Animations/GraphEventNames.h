/*
 * Keeps event texts as compile-time constants so that sender and listener share one spelling. The
 * texts are matched at run time, so changing one here without the graphs that use it still
 * compiles, but the event no longer reaches them.
 */
#pragma once
// The UI kit's shared graph event names: what kit components send to their graphs (own or global)
// and the completions they listen for. The graphs answer to exactly these texts.
#include <string_view>

namespace Quarrowe::Common::UxLibrary {

class GraphEventNames {
public:
    GraphEventNames() = delete;

    // Being plain C strings, these need converting to std::string or std::string_view before a
    // comparison; == on two pointers compares addresses. Passing one where a const std::string& is
    // expected builds a temporary.
    static constexpr const char* INITIALIZE = "OnInitialize";
    static constexpr const char* PLAY_SHOW_ANIM = "OnPlayShowAnim";
    static constexpr const char* PLAY_SELECT_ANIM = "OnPlaySelectAnim";
    static constexpr const char* PLAY_HIDE_ANIM = "OnPlayHideAnim";
    static constexpr const char* PLAY_DESELECT_ANIM = "OnPlayDeselectAnim";
    static constexpr const char* PLAY_CLICK_ANIM = "OnPlayClickAnim";
    // Separate from the plain click event above: the two texts differ, so sending one doesn't
    // reach a listener for the other.
    static constexpr const char* PLAY_CLICK_GLOBAL_ANIM = "OnPlayClickGlobalAnim";
    static constexpr const char* PLAY_DISABLED_ANIM = "OnPlayDisabledAnim";
    static constexpr const char* PLAY_DISABLED_GLOBAL_ANIM = "OnPlayDisabledGlobalAnim";
    static constexpr const char* PLAY_CHANGE_ANIM = "OnPlayChangeAnim";
    static constexpr const char* PLAY_NOTIFICATION_ANIM = "OnPlayNotificationAnim";
    static constexpr const char* PLAY_EFFECT_HIDE_ANIM = "OnPlayEffectHideAnim";
    static constexpr const char* PLAY_CHANGE_PROGRESS_ANIM = "OnPlayChangeProgressAnim";
    static constexpr const char* CONTROL_PROGRESS = "OnControlProgress";
    // Here and in the next constant the text ends in "Anim" though the identifier doesn't, so the
    // text can't be derived from the name.
    static constexpr const char* PLAY_EFFECT_FULL_PROGRESS = "OnPlayEffectFullProgressAnim";
    static constexpr const char* PLAY_EFFECT_EMPTY_PROGRESS = "OnPlayEffectEmptyProgressAnim";
    static constexpr const char* PLAY_CHANGE_SECONDARY_ANIM = "OnPlayChangeSecondaryAnim";
    static constexpr const char* COMPLETE_CHANGE_SECONDARY_ANIM = "OnCompleteChangeSecondaryAnim";
    static constexpr const char* TOGGLE_ON_GLOBAL_ANIM = "OnToggleOnGlobalAnim";
    static constexpr const char* TOGGLE_OFF_GLOBAL_ANIM = "OnToggleOffGlobalAnim";
    static constexpr const char* SELECT_RADIO_BUTTON_GLOBAL_ANIM = "OnSelectRadioButtonGlobalAnim";
    static constexpr const char* PLAY_VC_GLOBAL_ANIM = "OnPlayVCGlobalAnim";
    static constexpr const char* PLAY_COLLECT_ANIM = "OnPlayCollectAnim";
    static constexpr const char* COMPLETE_COLLECT_ANIM = "OnCompleteCollectAnim";
    static constexpr const char* COMPLETE_FEEDBACK_ANIM = "OnCompleteFeedbackAnim";
};

} // namespace Quarrowe::Common::UxLibrary
