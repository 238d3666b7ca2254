/*
 * Fills the signed-in pages and turns their button clicks into opened links, support pages and
 * layout updates. The tabs bind their buttons when they are initialised or shown, and do nothing
 * where the context or a linked object is absent. On the FAQ page a click toggles one question,
 * which a frame later calls back into the tab so the whole list is measured again.
 */
#include "Quarrowe.Common.NuvoId/UI/MainTabs.h"

#include "Engine/Application.h"
#include "Quarrowe.Common.Utils/SceneObjectUtils.h"

namespace Quarrowe::Common::NuvoId::UI {

namespace {
using Utils::SceneObjectUtils;
// The method is a template argument, so the delegate carries just the target pointer; the target
// has to outlive the binding.
template <auto M, class C>
System::Delegate<void()> Call(C* target) {
    return System::Delegate<void()>::Bind<M>(target);
}
} // namespace

const char* MainTabIdName(MainTabId id) noexcept {
    switch (id) {
        case MainTabId::rewards: return "rewards";
        case MainTabId::games: return "games";
        case MainTabId::player_profile: return "player_profile";
    }
    // Reached for a value outside the enum, for example one cast from the integer 7.
    return "rewards";
}

void MainTab::Init(MainTabId tab) {
    if (_tabsView) _tabsView->Init(Context, std::string(MainTabIdName(tab)));
}

void MainTab::OnShow() {
    if (_tabsView && _tabsView->CurrentTab) _tabsView->CurrentTab->Show();
}

void GameCardBehaviour::Start() {
    SceneObjectUtils::SetOnClickListener(_installButton, Call<&GameCardBehaviour::OnInstall>(this));
}

void GameCardBehaviour::OnInstall() {
    if (!_onelink.empty()) Engine::Application::OpenURL(_onelink);
}

void GamesTab::Init() {
    if (!Context) return;
    // Stops at the first match, so a second card with the same project code stays visible.
    for (const auto& card : _gamesTabs) {
        if (card && card->ProjectCode() == Context->ProjectCode) {
            card->SceneObject()->SetActive(false);
            return;
        }
    }
}

void FAQuestionBehaviour::Init(std::function<void()> expandCallback) {
    _expandCallback = std::move(expandCallback);
    SceneObjectUtils::SetOnClickListener(_button, Call<&FAQuestionBehaviour::Toggle>(this));
    SetExpand(false);
}

// Sets the state without running the callback, which is why Init can collapse the answer without
// triggering a resize of the list.
void FAQuestionBehaviour::SetExpand(bool expanded) {
    if (expanded && _textFitter) _textFitter->Recalculate();
    if (_content) _content->SetActive(expanded);
    if (_arrowFlipper) _arrowFlipper->FlipVertically(expanded);
}

void FAQuestionBehaviour::Toggle() {
    // The state is read from the scene, not from a flag: an answer under an inactive parent counts
    // as collapsed. With no content linked the result is true on each click.
    SetExpand(!(_content && _content->ActiveInHierarchy()));
    Engine::StartRoutine(this, NotifyAsync());
}

Engine::Routine FAQuestionBehaviour::NotifyAsync() {
    // The recalculation waits a frame after the content was switched, and the text is fitted
    // before the callback so that the list is measured with the new text size.
    co_await Engine::WaitForNextFrame{};
    if (_textFitter) _textFitter->Recalculate();
    if (_expandCallback) _expandCallback();
}

void FaqTab::Init() {
    SceneObjectUtils::SetOnClickListener(_specialBackButton, Call<&FaqTab::OnSpecialBack>(this));
    if (_content) {
        for (int i = 0; i < _content->ChildCount(); ++i) {
            Engine::Transform* child = _content->GetChild(i);
            // Questions switched off in the scene get no click handler and are not collapsed.
            if (!child->SceneObject()->ActiveSelf()) continue;
            if (auto* question = child->GetComponent<FAQuestionBehaviour>()) {
                // The callback may run after the tab is gone, so it holds a reference it can test
                // instead of a bare pointer.
                Engine::Ref<FaqTab> self(this);
                question->Init([self] {
                    if (self) self->UpdateSizes();
                });
            }
        }
    }
    // Runs after the loop, once the questions have been collapsed.
    if (_sizeFitter) _sizeFitter->ForceRebuild();
}

void FaqTab::UpdateSizes() {
    ++_sizeUpdates;
    if (_sizeFitter) _sizeFitter->ForceRebuild();
}

void FaqTab::OnSpecialBack() {
    // Calls a copy, so the running function survives if the action replaces the stored one.
    if (auto action = _faqBackButtonAction) action();
}

void FeedbackTab::OnShow() {
    SceneObjectUtils::SetOnClickListener(_supportButton, Call<&FeedbackTab::OnSupport>(this));
}

void FeedbackTab::OnSupport() {
    if (Context) Context->OpenSupport(std::string(NuvoIdSupportNode::Feedback));
}

void DeleteAccountTab::Init() {
    SceneObjectUtils::SetOnClickListener(_deleteLinkButton, Call<&DeleteAccountTab::OnDelete>(this));
}

void DeleteAccountTab::OnDelete() {
    if (Context) Context->OpenSupport(std::string(NuvoIdSupportNode::Delete));
}

} // namespace Quarrowe::Common::NuvoId::UI
