// A player can read every label on a control: a text standing on a control whose face is opaque
// contrasts with that face (a bar's figure with the bar's track), and it shrinks to fit the
// control rather than run out of it; in every shipped template and on the HUD.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Content/ContentRegistry.h"
#include "Content/Templates/HudTemplates.h"
#include "Content/Templates/Popups/PopupBuilders.h"
#include "Engine/Math/Color.h"
#include "Engine/Resources.h"
#include "Engine/SceneObject.h"
#include "Engine/Transform.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Graphic.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Selectable.h"
#include "Engine/UI/TextComponent.h"
#include "Engine/UI/UIRect.h"
#include "Quarrowe.Common.UxLibrary/Components/UXLibButton.h"
#include "Quarrowe.Common.UxLibrary/ProgressBar/UXLibProgressBar.h"
#include "TestSupport/EngineTest.h"

namespace Content {
namespace {

namespace Popups = Templates::Popups;

// The relative luminance of a screen colour.
float Luminance(const Engine::Color& colour) {
    const auto linear = [](float channel) {
        return channel <= 0.04045F ? channel / 12.92F : std::pow((channel + 0.055F) / 1.055F, 2.4F);
    };
    return 0.2126F * linear(colour.r) + 0.7152F * linear(colour.g) + 0.0722F * linear(colour.b);
}

// How far apart two colours stand for the eye, from 1 (the same) to 21 (black on white).
float Contrast(const Engine::Color& a, const Engine::Color& b) {
    const float lighter = std::max(Luminance(a), Luminance(b));
    const float darker = std::min(Luminance(a), Luminance(b));
    return (lighter + 0.05F) / (darker + 0.05F);
}

// Enough for a label at a button's size.
constexpr float ReadableContrast = 4.5F;

// Each text under root standing on a control with an opaque face that is hard to read on it or
// runs out of the control, named by its path.
std::vector<std::string> UnreadableLabels(const Engine::SceneObject& root) {
    std::vector<std::string> faults;
    for (const Engine::TextComponent* text : root.GetComponentsInChildren<Engine::TextComponent>(true)) {
        // The face behind the text: the control holding it, or a control stretched over what holds
        // the text, drawn before it.
        const Engine::Graphic* face = nullptr;
        for (const Engine::Transform* at = text->Transform(); at != nullptr && face == nullptr; at = at->Parent()) {
            if (at->SceneObject()->GetComponent<Engine::Selectable>() != nullptr) {
                face = at->SceneObject()->GetComponent<Engine::Graphic>();
                break;
            }
            const Engine::Transform* parent = at->Parent();
            for (int i = 0; parent != nullptr && i < parent->ChildCount() && parent->GetChild(i) != at; ++i) {
                const auto* sibling = dynamic_cast<const Engine::UIRect*>(parent->GetChild(i));
                if (sibling != nullptr && sibling->SceneObject()->GetComponent<Engine::Selectable>() != nullptr &&
                    sibling->AnchorMin() == Engine::Vector2{0.0F, 0.0F} && sibling->AnchorMax() == Engine::Vector2{1.0F, 1.0F}) {
                    face = sibling->SceneObject()->GetComponent<Engine::Graphic>();
                    break;
                }
            }
        }
        if (face == nullptr || face->Color().a < 1.0F) continue;
        // A bar's figure reads on the bar's track; a caption beside or under the face stands on
        // what is behind the control.
        Engine::Color behind = face->Color();
        if (Popups::StandsOnBar(*text, root))
            behind = Popups::BarTrackColour;
        else if (!Popups::StandsOnFace(*text, *face))
            continue;
        std::string path = text->SceneObject()->Name();
        for (const Engine::Transform* at = text->Transform()->Parent(); at != nullptr; at = at->Parent())
            path = at->SceneObject()->Name() + "/" + path;
        const float contrast = Contrast(Engine::Color(text->Color()), behind);
        if (contrast < ReadableContrast) faults.push_back(path + ": contrast " + std::to_string(contrast));
        if (!text->EnableAutoSizing()) faults.push_back(path + ": does not fit itself to the control");
    }
    return faults;
}

class ReadableLabelsTest : public TestSupport::EngineTest {};

TEST_F(ReadableLabelsTest, EveryLabelOnAControlOfAShippedTemplateOrTheHudReadsOnItsFaceAndFitsIt) {
    RegisterAll();
    std::vector<std::string> faults;
    const auto roots = Engine::Resources::LoadAll<Engine::SceneObject>("");
    ASSERT_FALSE(roots.empty());
    for (const Engine::SceneObject* root : roots) {
        for (const std::string& fault : UnreadableLabels(*root)) faults.push_back(root->Name() + ": " + fault);
    }
    Engine::UIRect* canvas = Engine::UIRect::Create("HUD");
    Templates::BuildHud(*canvas);
    for (const std::string& fault : UnreadableLabels(*canvas->SceneObject())) faults.push_back("HUD: " + fault);
    std::string all;
    for (const std::string& fault : faults) all += "\n  " + fault;
    EXPECT_TRUE(faults.empty()) << "labels a player cannot read:" << all;
}

// The faces the pass colours and the labels it darkens: only a face nobody coloured or gave a
// picture takes the button colour; a label turns dark only on a light face.
TEST_F(ReadableLabelsTest, AControlsFaceAndLabelTakeColoursOnlyWhereNothingElseChoseThem) {
    const Engine::Color white{1.0F, 1.0F, 1.0F, 1.0F};
    const Engine::Color navy{0.05F, 0.10F, 0.30F, 1.0F};
    const Engine::Color clear{0.0F, 0.0F, 0.0F, 0.0F};
    struct Case {
        const char* name;
        Engine::Color face;
        bool kitPicture;
        Engine::Color expectedFace;
        Engine::Color expectedLabel;
    };
    const Case cases[] = {
        {"a plain face", white, false, Popups::ButtonFaceColour, Popups::LabelOnLightColour},
        {"a face code gives its picture", white, true, white, Popups::LabelOnLightColour},
        {"a dark face of its own", navy, false, navy, white},
        {"a clear tap area", clear, false, clear, white},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Engine::UIRect* root = Engine::UIRect::Create("Root");
        Engine::SceneObject& object = *Engine::UIRect::Create("Button", Engine::Ref<Engine::Transform>(root))->SceneObject();
        object.AddComponent<Engine::Button>();
        auto* face = object.AddComponent<Engine::Image>();
        face->SetColor(c.face);
        if (c.kitPicture) object.AddComponent<Quarrowe::Common::UxLibrary::UXLibButton>()->Image = face;
        Engine::TextComponent* label = Popups::Text(object, "Label");
        Popups::GivePressSurfaces(*root->SceneObject());
        EXPECT_EQ(face->Color(), c.expectedFace);
        EXPECT_EQ(Engine::Color(label->Color()), Engine::Color(Engine::Color32(c.expectedLabel)));
        EXPECT_TRUE(label->EnableAutoSizing());
        EXPECT_FLOAT_EQ(label->FontSizeMax(), 36.0F) << "it grows no larger than it was made";
    }

    // A row's texts stand on the tap area stretched under them, drawn before them; a text beside
    // a control of a size stands on nothing.
    Engine::UIRect* row = Engine::UIRect::Create("Row");
    Engine::UIRect* area = Engine::UIRect::Create("TapArea", Engine::Ref<Engine::Transform>(row));
    Popups::Stretch(*area);
    area->SceneObject()->AddComponent<Engine::Button>();
    Engine::TextComponent* name = Popups::Text(*row->SceneObject(), "Name");
    Engine::TextComponent* beside = Popups::Text(*area->SceneObject(), "Beside");
    Engine::UIRect* other = Engine::UIRect::Create("Other");
    Popups::PlainButton(*other->SceneObject(), "Small");
    Engine::TextComponent* free = Popups::Text(*other->SceneObject(), "Free");
    for (Engine::UIRect* root : {row, other}) Popups::GivePressSurfaces(*root->SceneObject());
    EXPECT_EQ(Engine::Color(name->Color()), Engine::Color(Engine::Color32(Popups::LabelOnLightColour)));
    EXPECT_EQ(Engine::Color(beside->Color()), Engine::Color(Engine::Color32(Popups::LabelOnLightColour)));
    EXPECT_EQ(Engine::Color(free->Color()), white);
    EXPECT_FALSE(free->EnableAutoSizing());

    // A control's own label stands at its centre, unless its builder aligned it; a row's texts on
    // the tap area under them and a text beside a control keep their place.
    using Engine::TextAnchor;
    EXPECT_EQ(beside->Alignment(), TextAnchor::MiddleCenter);
    EXPECT_EQ(name->Alignment(), TextAnchor::UpperLeft);
    EXPECT_EQ(free->Alignment(), TextAnchor::UpperLeft);
    Engine::UIRect* aligned = Engine::UIRect::Create("Aligned");
    Engine::Button* button = Popups::PlainButton(*aligned->SceneObject(), "Button");
    Engine::TextComponent* left = Popups::Text(*button->SceneObject(), "Label");
    left->SetAlignment(TextAnchor::MiddleLeft);
    Popups::GivePressSurfaces(*aligned->SceneObject());
    EXPECT_EQ(left->Alignment(), TextAnchor::MiddleLeft);
}

// The titles, the labels of the controls and the figures of the bars stand centred in every
// shipped template and on the HUD, each in its rect.
TEST_F(ReadableLabelsTest, TitlesLabelsAndFiguresOfTheShippedTemplatesAndTheHudStandCentred) {
    RegisterAll();
    std::vector<std::string> faults;
    const auto check = [&faults](const Engine::SceneObject& root, const std::string& where) {
        for (const Engine::TextComponent* text : root.GetComponentsInChildren<Engine::TextComponent>(true)) {
            const Engine::Transform* parent = text->Transform()->Parent();
            const bool title = parent != nullptr && parent->SceneObject()->Name() == "TitleBar";
            bool label = false;
            for (const Engine::Transform* at = text->Transform(); at != nullptr && !label; at = at->Parent())
                label = at->SceneObject()->GetComponent<Engine::Selectable>() != nullptr;
            bool figure = false;
            for (const Engine::Transform* at = parent; at != nullptr && !figure; at = at->Parent()) {
                if (const auto* bar = at->SceneObject()->GetComponent<Quarrowe::Common::UxLibrary::UXLibProgressBar>())
                    figure = bar->Text.Get() == text;
            }
            if (!(title || label || figure) || text->Alignment() != Engine::TextAnchor::UpperLeft) continue;
            std::string path = text->SceneObject()->Name();
            for (const Engine::Transform* at = parent; at != nullptr; at = at->Parent()) path = at->SceneObject()->Name() + "/" + path;
            faults.push_back(where + ": " + path + " stands in the upper left corner");
        }
    };
    for (const Engine::SceneObject* root : Engine::Resources::LoadAll<Engine::SceneObject>("")) check(*root, root->Name());
    Engine::UIRect* canvas = Engine::UIRect::Create("HUD");
    Templates::BuildHud(*canvas);
    check(*canvas->SceneObject(), "HUD");
    std::string all;
    for (const std::string& fault : faults) all += "\n  " + fault;
    EXPECT_TRUE(faults.empty()) << faults.size() << " texts off the centre:" << all;
}

} // namespace
} // namespace Content
