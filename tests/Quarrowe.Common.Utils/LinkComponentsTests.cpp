/*
 * Follows a click on rich text from screen position to link to action. The fixture's text holds
 * one quoted web link and one unquoted plain reference; TextComponent turns the tags into
 * character ranges, and the two behaviours use the link under the pointer to open a URL, copy the
 * id or call a handler. Effects are read back from Application, Clipboard or a captured list. The
 * last test checks recolouring a link's vertices.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Engine/Application.h"
#include "Engine/Clipboard.h"
#include "Engine/SceneObject.h"
#include "Engine/UI/PointerEvents.h"
#include "Engine/UI/TextComponent.h"
#include "Engine/UI/UIRect.h"
#include "Quarrowe.Common.Utils/OpenHyperlinks.h"
#include "Quarrowe.Common.Utils/ProcessLinksBehaviour.h"
#include "TestSupport/EngineTest.h"

namespace {

using Quarrowe::Common::Utils::OpenHyperlinks;
using Quarrowe::Common::Utils::ProcessLinksBehaviour;

// An overlay text (no canvas camera: world positions are screen pixels) whose rect is 400 x 100
// around (200, 300). At size 20 each character is 10 wide and 20 high along the top edge, so
// character i spans x 10i .. 10i + 10 and y 330 .. 350 on screen.
class LinkComponents : public TestSupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Opened URLs are recorded in static state, so the reset keeps one test's clicks out of
        // the next test's counts.
        Engine::Application::ResetForTests();
        Engine::UIRect* rect = Engine::UIRect::Create("Text");
        rect->SetPosition({200, 300, 0});
        rect->SetSizeDelta({400, 100});
        _object = rect->SceneObject();
        _text = _object->AddComponent<Engine::TextComponent>();
        _text->SetFontSize(20);
        _text->SetText("Go <link=\"https://x.test/a\">here</link> or <link=ref-7><b>there</b></link>");
    }

    // Aims at the middle of a character: index 4 gives x 45, inside 40 .. 50, and y 340, halfway
    // between 330 and 350.
    static Engine::Vector2 OnCharacter(int index) { return {10.0F * static_cast<float>(index) + 5.0F, 340.0F}; }

    void Click(Engine::Vector2 at) { Engine::ExecutePointerClick(*_object, Engine::PointerEventData{at}); }

    Engine::SceneObject* _object = nullptr;
    Engine::TextComponent* _text = nullptr;
};

TEST_F(LinkComponents, TextFindsLinksAndTheirCharacters) {
    const auto& links = _text->Links();
    ASSERT_EQ(links.size(), 2u);
    EXPECT_EQ(links[0].GetLinkID(), "https://x.test/a");
    EXPECT_EQ(links[0].FirstCharacterIndex, 3);
    // The visible text is "Go here or there", so "here" starts at index 3 and "there" at 11, with
    // 16 characters in all. The nested bold tag adds nothing to the second link's length.
    EXPECT_EQ(links[0].Length, 4);
    EXPECT_EQ(links[1].GetLinkID(), "ref-7");
    EXPECT_EQ(links[1].FirstCharacterIndex, 11);
    EXPECT_EQ(links[1].Length, 5);
    EXPECT_EQ(_text->Characters().size(), 16u) << "tags are not characters";

    EXPECT_EQ(_text->FindIntersectingLink(OnCharacter(4), nullptr), 0);
    EXPECT_EQ(_text->FindIntersectingLink(OnCharacter(12), nullptr), 1);
    EXPECT_EQ(_text->FindIntersectingLink(OnCharacter(1), nullptr), -1);
    // x 45 lies within the first link, so only the height makes this a miss.
    EXPECT_EQ(_text->FindIntersectingLink({45.0F, 320.0F}, nullptr), -1) << "below the first line";
}

TEST_F(LinkComponents, OpenHyperlinksOpensTheClickedLinkOnly) {
    _object->AddComponent<OpenHyperlinks>();
    RunFrame();

    Click(OnCharacter(1));
    EXPECT_TRUE(Engine::Application::OpenedUrls().empty());

    Click(OnCharacter(5));
    EXPECT_EQ(Engine::Application::OpenedUrls(), std::vector<std::string>{"https://x.test/a"});

    // Not http(s): refused, never handed to the opener.
    Click(OnCharacter(12));
    EXPECT_EQ(Engine::Application::OpenedUrls().size(), 1u);
}

TEST_F(LinkComponents, ProcessLinksRunsTheChosenAction) {
    auto* links = _object->AddComponent<ProcessLinksBehaviour>();
    RunFrame();
    // The handler captures this list by reference, so the list must outlive the clicks below.
    std::vector<std::string> custom;
    links->CustomAction += System::Action<const std::string&>::Handler::FromCallable(
        [&custom](const std::string& id) { custom.push_back(id); });

    links->LinkAction = ProcessLinksBehaviour::ProcessLinkAction::CopyToClipboard;
    Click(OnCharacter(13));
    EXPECT_EQ(Engine::Clipboard::SystemCopyBuffer(), "ref-7");

    links->LinkAction = ProcessLinksBehaviour::ProcessLinkAction::Custom;
    Click(OnCharacter(3));
    // Character 0 is outside both links, so the handler must not run a second time.
    Click(OnCharacter(0));
    EXPECT_EQ(custom, std::vector<std::string>{"https://x.test/a"});

    links->LinkAction = ProcessLinksBehaviour::ProcessLinkAction::OpenURL;
    Click(OnCharacter(6));
    EXPECT_EQ(Engine::Application::OpenedUrls(), std::vector<std::string>{"https://x.test/a"});

    // A value outside the enumeration matches no action, so both earlier results stay as they
    // were.
    links->LinkAction = static_cast<ProcessLinksBehaviour::ProcessLinkAction>(7);
    Click(OnCharacter(6));
    EXPECT_EQ(Engine::Application::OpenedUrls().size(), 1u);
    EXPECT_EQ(custom.size(), 1u);
}

// A custom action without any subscriber must be passed over quietly, and must not fall back to
// opening the link.
TEST_F(LinkComponents, CustomWithoutActionDoesNothing) {
    auto* links = _object->AddComponent<ProcessLinksBehaviour>();
    links->LinkAction = ProcessLinksBehaviour::ProcessLinkAction::Custom;
    RunFrame();
    Click(OnCharacter(3));
    EXPECT_TRUE(Engine::Application::OpenedUrls().empty());
}

TEST_F(LinkComponents, SetLinkToColorSavesAndColoursVisibleCharacters) {
    _text->SetText("a <link=x>b c</link>");
    const Engine::Color32 white(255, 255, 255, 255);
    const Engine::Color32 red(255, 0, 0, 255);
    std::vector<int> vertexIndices;
    const auto saved = _text->SetLinkToColor(0, [&](int, int vertexIndex) {
        vertexIndices.push_back(vertexIndex);
        return red;
    });
    // The saved colours cover the link's three characters, including the space, and hold the
    // values from before the change, so a caller can restore them.
    ASSERT_EQ(saved.size(), 3u);
    for (const auto& quad : saved) EXPECT_EQ(quad[0], white);
    // Characters 2 and 4 are visible; the space at 3 is skipped.
    EXPECT_EQ(vertexIndices, (std::vector<int>{8, 9, 10, 11, 16, 17, 18, 19}));
    EXPECT_EQ(_text->VertexColors()[8], red);
    // Vertex 12 is the first one of the skipped space, so it keeps its colour.
    EXPECT_EQ(_text->VertexColors()[12], white);
    // Eight vertices were changed but the mesh was pushed once, after the whole link.
    EXPECT_EQ(_text->VertexPushCount(), 1);
    // The text has a single link, so index 1 is just past the end and -1 just before the start.
    EXPECT_THROW(_text->SetLinkToColor(1, [&](int, int) { return red; }), System::ArgumentOutOfRangeException);
    EXPECT_THROW(_text->SetLinkToColor(-1, [&](int, int) { return red; }), System::ArgumentOutOfRangeException);
}

} // namespace
