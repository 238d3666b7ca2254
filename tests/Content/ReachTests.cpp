// Every control a player sees can be tapped: over the booted client, the station screen in its
// main and city states with its world markers (a train's at each cargo unload rail, the arrow of
// the fuel train beyond the view), the world screens with theirs (the event region with a new
// location's arrow) and every shipped popup as its opener opens it (the passenger station also on
// its train step, the train built on the passenger rail; the station again with a building's
// marker in its upgrade's countdown and in its claim), a press
// at the centre of each active and interactable control reaches that control, as a finger's tap
// is checked. One table: a failure names the screen, the control and what covers it. No screen asks
// the main sprite atlas for a sprite it lacks. Each such control also shows the player what it is:
// a picture that is not the blank default, or a text in words.
//
// On each of those screens no text a player sees overlaps another, none is covered by an image drawn
// after it other than its own button's or panel's, and none runs past the screen's edge, each text
// taken as the screen renderer draws it (its characters' cells). Overlaps a layout means are listed
// with their reason, and a listed pair that no longer overlaps fails.
//
// Every progress bar a screen shows draws its track and, over it, its fill as far as its value
// goes (none at 0, the whole track at its maximum), and its figure when it has one of its own. No
// text stands on an image drawn before it that it does not stand wholly on (an icon over a
// neighbour's text, a world marker under a HUD button), but its own bar's fill; none stands against
// an icon beside it without a gap, and none is drawn in nearly its plain face's colour; no world
// marker's box meets a HUD button's. Every popup shows
// a title, a text in words near its top across its middle (but those whose screens have none, as
// the dispatch), and a message in words when it tells the player something.
//
// On each of those screens every image a player sees draws a picture: its sprite, its texture, or
// the colour a builder gave a surface on purpose; a raw image that a device would draw a 3D
// preview, a character or a film into shows its stand-in face naming what it shows. None is left
// as the untouched white box.
//
// A popup whose lists the default data leaves empty or short is opened, and drawn, over the shipped
// scenarios that fill it instead (ScreensOverScenarios), in a client booted over them; the train
// list at the start, while the play's two trains are on their way.
//
// With CORVALE_SCREEN_PICTURES naming a folder, it also leaves a picture of each screen there
// (NAME.png, the popup's id or the screen's name); scripts/pictures runs it so.
#include <algorithm>
#include <cmath>
#include <cctype>
#include <any>
#include <cstdlib>
#include <functional>
#include <initializer_list>
#include <map>
#include <ostream>
#include <memory>
#include <optional>
#include <regex>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include <gtest/gtest.h>

#include "BootedGameFixture.h"
#include "Content/LanguageFiles.h"
#include "Content/Scenes/GameScenes.h"
#include "Engine/Input/TouchScript.h"
#include "Engine/Rendering/ScreenCapture.h"
#include "Engine/Rendering/ScreenRenderer.h"
#include "Engine/Screen.h"
#include "Engine/Texture2D.h"
#include "Engine/Transform.h"
#include "Engine/Resources.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Selectable.h"
#include "Engine/UI/TextComponent.h"
#include "PopupOpeners.h"
#include "ReachTextChecks.h"
#include "Quarrowe.Common.Popups/Popup.h"
#include "Quarrowe.Common.Popups/PopupManager.h"
#include "Quarrowe.Common.UxLibrary/ProgressBar/UXLibProgressBar.h"
#include "Scripts/Game/Presentation/Managers/Behaviours/HUDManagerBehaviour.h"
#include "Scripts/Game/Presentation/Managers/HUDManager.h"
#include "Scripts/Game/Presentation/SharedWidgets/Components/StandInFace.h"
#include "Scripts/Game/Presentation/Managers/ScreenManager.h"
#include "Scripts/Game/Presentation/Managers/ScreenNavigatorManager.h"
#include "Scripts/Game/Model/Trainyard/BuildingUpgradeInputs.h"
#include "Scripts/Game/Presentation/Region/RegionLocationBehaviour.h"
#include "Scripts/Game/Presentation/Trainyard/Buildings/LocomotiveDepotBuilding.h"
#include "Scripts/Game/Presentation/UI/Markers/Base/MarkerBase.h"
#include "Scripts/Game/Presentation/UI/OffscreenIndicators/OffscreenIndicators.h"
#include "Scripts/Game/Presentation/WorldCamera/WorldCamera.h"
#include "Scripts/Game/Model/UnlockKey/UnlockKeyModel.h"
#include "System/DateTime.h"
#include "TestBackend/TrainyardPlay.h"
#include "TestSupport/LogCapture.h"

namespace Content {
namespace {

using namespace Reach;

using Engine::TouchPlayer;
using Game::Presentation::Managers::ScreenEnum;
using Quarrowe::Common::Popups::PopupManager;
using Quarrowe::Common::Popups::PopupState;

// A popup's screen that one of its buttons opens inside it over the rest (whose controls it
// covers on purpose), and the root of what it shows.
struct InnerScreen {
    std::string popup;
    std::string name;
    std::string button;
    std::string root;
};
const std::vector<InnerScreen>& InnerScreens() {
    static const std::vector<InnerScreen> screens = {
        {"settings", "languages", "GeneralSectionHolder/LanguageButton", "GeneralSectionHolder/LanguageSelectorBehaviour"},
        // The market's first tab: the gems, the player's daily market among them.
        {"market", "gems", "Tabs/TabButtonTemplate(Clone)", "Strip"},
        // The passenger job's card: its train step, the train built on the passenger rail.
        {"passenger_station", "trains", "PassengersJobCard(Clone)", "TrainStep"},
        // A line's detail with its slots, from its card's first preview or edit button (named for the
        // tutorial after the line).
        {"automatization_cargo_location", "detail", "cargo_location_button_coal_0", "LocationDetail"},
        {"automatization_passenger_location", "detail", "passenger_location_button_edit_passenger_line_2", "LocationDetail"},
    };
    return screens;
}

// Popups whose lists the default data leaves empty or short, and the shipped scenarios (laid in
// order over the data) that fill them: each row is one client booted over its scenarios.
struct FilledScreens {
    std::vector<std::string> scenarios;
    std::vector<std::string> popups;
};
const std::vector<FilledScreens>& ScreensOverScenarios() {
    static const std::vector<FilledScreens> screens = {
        // The special offers' tab: the survey section's cards and the offers placed in the store.
        {{"survey-enabled", "market-offers"}, {"market"}},
        {{"wagons-owned"}, {"wagon_depo"}},
        {{"era-pass-begun"}, {"era_pass", "era_pass_offer"}},
        {{"spring-festival"}, {"event_pass_offer", "event_pass_super_premium_pass_offer", "event_pass", "event_hub"}},
        {{"gifts-waiting"}, {"gift"}},
        {{"achievements-to-claim"}, {"achievements", "challenges"}},
        {{"buildings-waiting"}, {"buildings_inventory"}},
        {{"worker-consumables"}, {"factory_consumables"}},
        {{"park-upgrade"}, {"city_building", "city_building_upgrade"}},
        // The passenger consumables: a card of the ticket bundles and one of the ticket book.
        {{"ticket-bundles"}, {"passengers_station_consumables"}},
        // The supply depot's cards of its lines and the passenger lines' cards.
        {{"automation-lines"}, {"automatization_cargo_location", "automatization_passenger_location"}},
        {{"special-offer-running"}, {"special_offers"}},
        // The era card's goal rows: the era pass begun, a cargo and a passenger line running.
        {{"era-pass-begun", "automation-lines"}, {"map"}},
    };
    return screens;
}
// A row as a failure names it: its scenarios.
void PrintTo(const FilledScreens& row, std::ostream* out) {
    for (const std::string& scenario : row.scenarios) *out << scenario << " ";
}
bool OpenedOverAScenario(const std::string& popup) {
    return std::any_of(ScreensOverScenarios().begin(), ScreensOverScenarios().end(), [&](const FilledScreens& row) {
        return std::find(row.popups.begin(), row.popups.end(), popup) != row.popups.end();
    });
}

// Overlaps the layout means, with why.
const std::vector<std::pair<Overlap, const char*>>& MeantOverlaps() {
    static const std::vector<std::pair<Overlap, const char*>> meant = {};
    return meant;
}

bool InWords(const std::string& text);

// Each world marker of the screen whose drawn box meets a HUD button's: the button hides the marker
// from the finger and the eye where they meet (a tap there reaches the button), and a marker's box
// is wider than what its own texts show.
std::vector<std::string> MarkersUnderHudButtonsOf(const std::string& screen) {
    const auto drawn = Engine::ScreenRenderer::DrawList();
    // The box of all that shows of the object and what it holds; none when nothing shows.
    const auto boxOf = [&](const Engine::SceneObject& object) -> std::optional<Engine::Rect> {
        std::optional<Engine::Rect> box;
        for (const auto& entry : drawn) {
            if (!entry.shows || entry.object == nullptr || !Under(*entry.object, &object)) continue;
            const Engine::Rect& r = entry.shown;
            box = box ? Engine::Rect::MinMaxRect(std::min(box->XMin(), r.XMin()), std::min(box->YMin(), r.YMin()),
                                                 std::max(box->XMax(), r.XMax()), std::max(box->YMax(), r.YMax()))
                      : r;
        }
        return box;
    };
    std::vector<std::pair<const Engine::SceneObject*, Engine::Rect>> buttons;
    for (const auto* hud : Engine::Object::FindObjectsOfType<Game::Presentation::Managers::HUDManagerBehaviour>())
        for (const Engine::Selectable* button : hud->SceneObject()->GetComponentsInChildren<Engine::Selectable>())
            if (button->IsActiveAndEnabled())
                if (const auto box = boxOf(*button->SceneObject())) buttons.emplace_back(button->SceneObject(), *box);
    std::vector<std::string> faults;
    for (const auto* marker : Engine::Object::FindObjectsOfType<Game::Presentation::UI::Markers::MarkerBase<>>()) {
        if (!marker->IsActiveAndEnabled()) continue;
        const auto box = boxOf(*marker->SceneObject());
        if (!box) continue;
        for (const auto& [button, at] : buttons)
            if (Meet(*box, at))
                faults.push_back(screen + ": the marker '" + TouchPlayer::PathOf(*marker->SceneObject()) + "' (" + BoxText(*box) +
                                 ") stands under the HUD button '" + TouchPlayer::PathOf(*button) + "' (" + BoxText(at) + ")");
    }
    return faults;
}

// Bars that show what the game gives them no value for, by screen and the end of their path, each
// with why.
struct KnownBar {
    std::string screen;
    std::string path;
    const char* why;
};
const std::vector<KnownBar>& KnownBars() {
    static const std::vector<KnownBar> bars = {
        // How a piggy bank fills is not settled: its page is the frame for it, with the template's
        // example of a bank filling and its figure, which nothing in the game sets.
        {"piggy_banks", "PiggyBank(Clone)/ProgressBar", "a piggy bank's page shows the example of a bank filling"},
    };
    return bars;
}

// Each fault of the progress bars under root (everything when null) that the screen shows: no track
// drawn under the fill, a fill that does not end where the value does (none at 0 or without a
// value, the whole track at the maximum), a figure of its own that shows nothing. A bar in its
// full state shows its full mark instead of its fill.
std::vector<std::string> BarFaultsOf(const std::string& screen, const Engine::SceneObject* root) {
    const auto drawn = Engine::ScreenRenderer::DrawList();
    const auto entryOf = [&](const Engine::SceneObject* object, bool text) -> const Engine::ScreenRenderer::Drawn* {
        for (const auto& entry : drawn)
            if (entry.object == object && entry.text == text && entry.shows) return &entry;
        return nullptr;
    };
    const auto whole = [](float v) { return std::to_string(static_cast<int>(std::lround(v))); };
    std::vector<std::string> faults;
    for (const auto* bar : Engine::Object::FindObjectsOfType<Quarrowe::Common::UxLibrary::UXLibProgressBar>()) {
        const Engine::SceneObject& object = *bar->SceneObject();
        if (!object.ActiveInHierarchy() || !Under(object, root)) continue;
        // A bar hidden behind a mask or a group's alpha shows nothing to check.
        const bool seen = std::any_of(drawn.begin(), drawn.end(), [&](const auto& entry) {
            return entry.shows && entry.object != nullptr && Under(*entry.object, &object);
        });
        if (!seen) continue;
        const std::string path = TouchPlayer::PathOf(object);
        const bool known = std::any_of(KnownBars().begin(), KnownBars().end(), [&](const KnownBar& bar) {
            return bar.screen == screen && path.size() >= bar.path.size() && path.compare(path.size() - bar.path.size(), bar.path.size(), bar.path) == 0;
        });
        if (known) continue;
        const std::string name = screen + ": the bar '" + path + "'";
        // A bar its screen gives no value (nothing to count yet) shows its track empty.
        const auto& data = bar->InternalData();
        const int current = std::max(data.currentValue, 0);
        const auto* full = !bar->SubComponents.empty() && bar->SubComponents.front().MainHolder &&
                                   bar->SubComponents.front().MainHolder->SceneObject()->ActiveInHierarchy()
                               ? &bar->SubComponents.front()
                               : nullptr;
        const Engine::SceneObject* fill = bar->Image ? bar->Image->SceneObject() : nullptr;
        const Engine::ScreenRenderer::Drawn* filled = fill != nullptr && fill->ActiveInHierarchy() ? entryOf(fill, false) : nullptr;
        // The track: the smallest image of the bar under its fill that holds the fill.
        const Engine::ScreenRenderer::Drawn* track = nullptr;
        for (const auto& entry : drawn) {
            if (&entry == filled) break;
            if (entry.text || !entry.shows || entry.object == nullptr || entry.object == fill || !Under(*entry.object, &object)) continue;
            if (filled != nullptr && !Within(filled->box, entry.box)) continue;
            if (track == nullptr || entry.box.width < track->box.width) track = &entry;
        }
        if (track == nullptr && full == nullptr) {
            faults.push_back(name + " draws no track under its fill");
            continue;
        }
        if (full == nullptr) {
            const float fraction =
                data.maxValue > 0 ? std::clamp(static_cast<float>(current) / static_cast<float>(data.maxValue), 0.0F, 1.0F) : 0.0F;
            const float width = filled != nullptr ? filled->box.width : 0.0F;
            if (std::abs(width - fraction * track->box.width) > 2.0F + 0.01F * track->box.width)
                faults.push_back(name + " fills " + whole(width) + " of its " + whole(track->box.width) + " pixels at " +
                                 std::to_string(current) + " of " + std::to_string(data.maxValue));
        }
        // Its figure: its own text, or its full mark's while that shows.
        const Engine::TextComponent* figure = full != nullptr && full->Text ? full->Text.Get() : bar->Text.Get();
        if (figure == nullptr || !figure->SceneObject()->ActiveInHierarchy() || data.currentValue < 0) continue;
        if (entryOf(figure->SceneObject(), true) == nullptr || figure->Text().empty())
            faults.push_back(name + " shows no figure ('" + figure->Text() + "')");
    }
    return faults;
}

// The popups that tell the player something in a message of their own (a sentence of their code's
// or their template's words), by id.
const std::set<std::string>& PopupsWithAMessage() {
    static const std::set<std::string> popups = {
        "automatization_warning", "confirmation", "connection_lost", "disclaimer", "full_bank", "generic_info",
        "gift", "intro", "message_box", "passenger_station_info", "payment_failed", "performance_warning",
        "purchase_unavailable", "server_error", "unsaved_changes",
    };
    return popups;
}
// Popups whose screens have no title, each with why.
const std::map<std::string, const char*>& PopupsWithoutATitle() {
    static const std::map<std::string, const char*> popups = {
        {"dispatch_train", "its steps name themselves by their tabs and cards"},
        {"claim", "it shows the rewards and their claim button"},
        {"event_endless_chest_claim", "it shows the chest's reward and its claim button"},
        {"era_screen_transition", "it shows the era left and the era entered side by side"},
        {"train_follow", "a bar along the bottom of the world, naming the followed train on its button"},
        {"wagon_shop_buy_detail", "it stands over the wagon's card, which names the wagon"},
        {"video", "the film over the whole screen, with its buttons"},
    };
    return popups;
}

// Each fault of the words of the popup under root: no title (a text in words in the top part of the
// screen that is no control's label), no message in words (a sentence that is no control's label)
// when it has one.
std::vector<std::string> PopupWordFaultsOf(const std::string& id, const Engine::SceneObject& root) {
    const auto drawn = Engine::ScreenRenderer::DrawList();
    // The label of a button; a control over the whole popup (a tap anywhere) holds no label.
    const auto onControl = [&](const Engine::SceneObject& object) {
        for (const Engine::Transform* t = object.Transform(); t != nullptr && t->SceneObject() != &root; t = t->Parent()) {
            const auto* rect = dynamic_cast<const Engine::UIRect*>(t);
            if (t->SceneObject()->GetComponent<Engine::Selectable>() != nullptr &&
                (rect == nullptr || rect->Rect().width < 0.6F * static_cast<float>(Engine::Screen::Width())))
                return true;
        }
        return false;
    };
    const float height = static_cast<float>(Engine::Screen::Height());
    const Engine::SceneObject* title = nullptr;
    bool message = false;
    for (const auto& entry : drawn) {
        if (!entry.text || !entry.shows || !Under(*entry.object, &root) || onControl(*entry.object)) continue;
        const auto* text = entry.object->GetComponent<Engine::TextComponent>();
        if (text == nullptr || !InWords(text->Text())) continue;
        if (title == nullptr && entry.shown.YMin() > 0.7F * height) {
            title = entry.object;
            continue;
        }
        if (std::count(text->Text().begin(), text->Text().end(), ' ') >= 3) message = true;
    }
    std::vector<std::string> faults;
    if (title == nullptr && PopupsWithoutATitle().count(id) == 0) faults.push_back(id + ": it shows no title at its top");
    if (title != nullptr && PopupsWithoutATitle().count(id) != 0) faults.push_back(id + ": it shows a title now: remove it from the table");
    if (!message && PopupsWithAMessage().count(id) != 0) faults.push_back(id + ": it shows no message in words");
    return faults;
}

// Controls still shown with no face, by screen and path, each with why: each that now shows one
// fails the test until it leaves this table.
struct KnownBlank {
    std::string screen;
    std::string path;
};
const std::vector<KnownBlank>& KnownBlankControls() {
    static const std::vector<KnownBlank> blanks = {};
    return blanks;
}

// A text a player reads: a word in it (a figure alone says how much, not what), and not a language
// key shown untranslated (a key of the language file, or a word of letters, digits and '_' holding
// a '_' or ending in digits). A year ("1930") is the word of an era.
bool InWords(const std::string& text) {
    static const std::set<std::string> keys = Testing::KeysUnlikeTheirTexts("en");
    const bool year = text.size() == 4 && std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isdigit(c) != 0; });
    if (!year && std::none_of(text.begin(), text.end(), [](unsigned char c) { return std::isalpha(c) != 0; })) return false;
    if (keys.count(text) != 0) return false;
    const bool oneWord = std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isalnum(c) != 0 || c == '_'; });
    const bool keyShaped = text.find('_') != std::string::npos ||
                           (std::isalpha(static_cast<unsigned char>(text.front())) != 0 && std::isdigit(static_cast<unsigned char>(text.back())) != 0);
    return !(oneWord && keyShaped);
}

// Whether the control, or what it holds and shows, tells the player what it is: a picture that is
// not the blank default, or a text in words.
bool ShowsAFace(const Engine::SceneObject& control) {
    for (const Engine::Image* image : control.GetComponentsInChildren<Engine::Image>()) {
        const auto& sprite = image->Sprite();
        if (image->IsActiveAndEnabled() && image->Color().a > 0.0F && sprite != nullptr && sprite->name != "missing") return true;
    }
    for (const Engine::TextComponent* text : control.GetComponentsInChildren<Engine::TextComponent>())
        if (text->IsActiveAndEnabled() && text->Color().a > 0.0F && InWords(text->Text())) return true;
    return false;
}

// Images a player sees that draw no picture where their Part names one, by screen and path, each
// with the Part's sentence that asks for it. Empty: every picture a screen shows draws its sprite.
struct KnownPictureless {
    std::string screen;
    std::string path;
    const char* sentence;
};
const std::vector<KnownPictureless>& KnownPicturelessImages() {
    static const std::vector<KnownPictureless> known = {};
    return known;
}

// Whether what the screen renderer drew for the object is a picture: an image drawing its sprite's
// texture, a raw image its texture, or a surface the builder coloured on purpose (an image tinted
// other than the untouched white, as a button's face or a panel). An image drawing nothing but the
// untouched white is a blank picture, and so is a raw image without a texture (a 3D preview, a
// character or a film the device would draw), unless it holds a stand-in face that names what it
// shows.
bool DrawsAPicture(const Engine::SceneObject& object) {
    const auto white = [](const Engine::Color& c) { return c.r > 0.99F && c.g > 0.99F && c.b > 0.99F; };
    // A bar's fill is its bar's to show, and checked with it.
    const std::string& name = object.Name();
    if (name.size() >= 4 && name.compare(name.size() - 4, 4, "Fill") == 0) return true;
    if (const auto* image = object.GetComponent<Engine::Image>()) {
        const auto& sprite = image->Sprite();
        if (sprite != nullptr && sprite->texture != nullptr && sprite->name != "missing") return true;
        return !white(image->Color());
    }
    if (const auto* raw = object.GetComponent<Engine::RawImage>()) {
        if (dynamic_cast<const Engine::Texture2D*>(raw->TextureObject().get()) != nullptr) return true;
        const auto* face = object.GetComponentInChildren<Game::Presentation::SharedWidgets::StandInFace>();
        return face != nullptr && face->IsShown() && InWords(face->ShownName());
    }
    return true;
}

// The path of each image under root (everything when null) that the screen shows without a
// picture, below the root, a popup's named by its id alone.
std::vector<std::string> BlankPicturesOf(const Engine::SceneObject* root) {
    std::vector<std::string> blank;
    for (const auto& drawn : Engine::ScreenRenderer::DrawList()) {
        if (drawn.text || !drawn.shows || drawn.object == nullptr || !Under(*drawn.object, root) || DrawsAPicture(*drawn.object))
            continue;
        blank.push_back(PathBelow(*drawn.object, root));
    }
    return blank;
}

// The popup drawn at the start, while the play's trains are on their way, not with the others.
constexpr const char* ListedWhileTrainsAreOut = "train_list";

class ReachTest : public Testing::BootedGameTest {
protected:
    bool UsesClientPopups() const override { return true; }

    void SetUp() override {
        BootedGameTest::SetUp();
        if (const char* folder = std::getenv("CORVALE_SCREEN_PICTURES"); folder != nullptr && *folder != '\0')
            pictures = std::make_unique<Engine::ScreenCapture>(folder);
    }
    // Each unreached control of the screen named `screen`, under root (everything when null).
    void Check(const std::string& screen, const Engine::SceneObject* root = nullptr) {
        for (const auto& unreached : TouchPlayer::UnreachableControls(root)) faults.push_back(screen + ": " + unreached.fault);
        CheckOverlaps(screen, root);
        // The world screens' markers stand clear of the HUD's buttons.
        if (root == nullptr)
            for (std::string& fault : MarkersUnderHudButtonsOf(screen)) overlapFaults.push_back(std::move(fault));
        CheckFaces(screen, root);
        CheckBars(screen, root);
        CheckPictures(screen, root);
        // The first failure ends the capture: it is reported once.
        if (pictures == nullptr || pictures->Failed()) return;
        std::string name = screen;
        std::replace_if(name.begin(), name.end(), [](char c) { return !Engine::ScreenCapture::IsPictureName(std::string(1, c)); }, '-');
        if (!pictures->Write(name)) ADD_FAILURE() << "no picture of " << screen << ": " << pictures->Failure();
    }
    // Each overlap of the screen's texts that no table lists is a fault; a listed one is seen.
    void CheckOverlaps(const std::string& screen, const Engine::SceneObject* root) {
        auto overlaps = OverlapsOf(screen, root);
        overlaps.merge(TextsOverImagesOf(screen, root));
        overlaps.merge(TextsAgainstImagesOf(screen, root));
        overlaps.merge(TextsLostOnTheirFacesOf(screen, root));
        overlaps.merge(TextsOverPictureNamesOf(screen, root));
        for (const auto& [overlap, where] : overlaps) {
            const auto& meant = MeantOverlaps();
            const bool listed = std::any_of(meant.begin(), meant.end(), [&](const auto& m) { return m.first == overlap; });
            if (listed) seenOverlaps.insert(overlap);
            else overlapFaults.push_back(screen + ": '" + overlap.text + "' overlaps '" + overlap.other + "' (" + where + ")");
        }
    }
    // Each fault of the screen's progress bars.
    void CheckBars(const std::string& screen, const Engine::SceneObject* root) {
        for (std::string& fault : BarFaultsOf(screen, root)) barFaults.push_back(std::move(fault));
    }
    // Each fault of the popup's title and message.
    void CheckPopupWords(const std::string& id, const Engine::SceneObject& root) {
        for (std::string& fault : PopupWordFaultsOf(id, root)) wordFaults.push_back(std::move(fault));
    }
    // Each listed overlap that no screen showed.
    void CheckListedOverlapsSeen() {
        for (const auto& [overlap, why] : MeantOverlaps())
            if (seenOverlaps.count(overlap) == 0)
                overlapFaults.push_back(overlap.screen + ": '" + overlap.text + "' no longer overlaps '" + overlap.other +
                                        "': remove it from the table");
    }

    // Each active, interactable control of the screen under root shows a face, but those of the
    // table of known blanks, which must still be blank.
    void CheckFaces(const std::string& screen, const Engine::SceneObject* root) {
        for (const Engine::Selectable* control : Engine::Object::FindObjectsOfType<Engine::Selectable>()) {
            const Engine::SceneObject& object = *control->SceneObject();
            if (!Under(object, root) || !control->IsActiveAndEnabled() || !TouchPlayer::IsInteractable(object)) continue;
            // Inside a popup, the path under its root (whose name holds the instance's number), after
            // the popup's id on a screen that the popup belongs to.
            std::string path = TouchPlayer::PathOf(object);
            const Engine::SceneObject* popup = root;
            for (const Engine::Transform* at = object.Transform(); at != nullptr && popup == nullptr; at = at->Parent())
                if (at->SceneObject()->GetComponent<Quarrowe::Common::Popups::Popup<>>() != nullptr) popup = at->SceneObject();
            if (popup != nullptr) path = path.substr(TouchPlayer::PathOf(*popup).size() + 1);
            if (popup != nullptr && root == nullptr)
                path = popup->GetComponent<Quarrowe::Common::Popups::Popup<>>()->PopupId() + "/" + path;
            const bool known = std::any_of(KnownBlankControls().begin(), KnownBlankControls().end(),
                                           [&](const KnownBlank& blank) { return blank.screen == screen && blank.path == path; });
            const bool face = ShowsAFace(object);
            if (known) (face ? facesSeen : blanksSeen).insert(screen + "|" + path);
            if (!known && !face) faults.push_back(screen + ": '" + path + "' shows neither a picture nor a text in words");
        }
    }
    // The known blanks that are blank no more, or no longer there.
    void CheckKnownBlanks() {
        for (const KnownBlank& blank : KnownBlankControls()) {
            const std::string key = blank.screen + "|" + blank.path;
            if (blanksSeen.count(key) != 0) continue;
            faults.push_back(blank.screen + ": '" + blank.path + "' " + (facesSeen.count(key) != 0 ? "shows a face now" : "is not there") +
                             ": remove it from the table of known blanks");
        }
    }
    // Each image of the screen under root draws a picture or names what it stands in for, but those
    // of the table of known pictureless images, which must still draw none.
    void CheckPictures(const std::string& screen, const Engine::SceneObject* root) {
        for (const std::string& path : BlankPicturesOf(root)) {
            const auto& known = KnownPicturelessImages();
            if (std::any_of(known.begin(), known.end(), [&](const KnownPictureless& k) { return k.screen == screen && k.path == path; }))
                picturelessSeen.insert(screen + "|" + path);
            else
                pictureFaults.push_back(screen + ": '" + path + "' draws a blank box, no picture");
        }
    }
    // The known pictureless images that draw a picture now, or are no longer there.
    void CheckKnownPictureless() {
        for (const KnownPictureless& known : KnownPicturelessImages())
            if (picturelessSeen.count(known.screen + "|" + known.path) == 0)
                pictureFaults.push_back(known.screen + ": '" + known.path + "' draws a picture now or is not there: remove it from the table");
    }
    // Each of the paths is there to tap on the screen (its reach is checked with the rest).
    void Expect(const std::string& screen, std::initializer_list<const char*> paths) {
        for (const char* path : paths)
            if (TouchPlayer::FindByPath(path) == nullptr) faults.push_back(screen + ": no '" + path + "' to tap");
    }
    // A finger's tap at the centre of what the path names, as a touch script plays it; whether it
    // was played to its end.
    bool Tap(const std::string& path) {
        TouchPlayer tap(Engine::ParseTouchScript("tap " + path).steps);
        for (int frame = 0; frame < 10 && tap.Advance() == TouchPlayer::State::Playing; ++frame) RunFrame(1.0 / 60.0);
        return tap.CurrentState() == TouchPlayer::State::Finished;
    }
    // Frames until the screen stands: the HUD's and the popups' animations end within them.
    void Settle(int frames = 3) {
        for (int i = 0; i < frames; ++i) RunFrame(1.0);
    }
    // The station again, its trainyard loaded with its trains, from wherever the navigation went.
    void BackToStation() {
        auto& presentation = Presentation();
        if (presentation.Screens()->ActiveScreen() == ScreenEnum::Station) return;
        presentation.ScreenNavigator()->NavigateToStation({});
        PlayUntil([&] { return presentation.Screens()->ActiveScreen() == ScreenEnum::Station; }, 30);
        Settle(PopupOpeners::NavigationFrames / 60);
    }

    // For the popup of a world screen (the map, a region, the headquarters): navigates to its screen,
    // as the game shows it, and answers whether the screen opened; none for any other popup.
    std::optional<bool> NavigateToTheScreenOf(const std::string& id, const std::any& parameters) {
        using Game::Presentation::RegionPopupParameters;
        auto& presentation = Presentation();
        auto* navigator = presentation.ScreenNavigator();
        std::optional<ScreenEnum> screen;
        if (id == "map") {
            navigator->NavigateToCurrentEraMap();
            screen = ScreenEnum::Map;
        } else if (id == "region") {
            navigator->NavigateToRegion(std::any_cast<RegionPopupParameters>(parameters).RegionId);
            screen = ScreenEnum::Region;
        } else if (id == "headquarters") {
            navigator->NavigateToHQ(Game::Presentation::Popups::HeadquartersState::DEFAULT);
            screen = ScreenEnum::HQ;
        }
        if (!screen) return std::nullopt;
        if (!PlayUntil([&] { return presentation.Screens()->ActiveScreen() == *screen; }, 30)) {
            faults.push_back(id + ": its screen did not open");
            return false;
        }
        Settle(5);
        return true;
    }

    // Every popup with an opener that `wanted` takes, alone on the station screen (a world screen's
    // over its own screen), each with its inner screens.
    void CheckPopups(const std::function<bool(const std::string&)>& wanted) {
        auto& presentation = Presentation();
        auto& popups = PopupManager::Instance();
        const PopupOpeners::OpenerContext opener{presentation, *Application()};
        std::vector<std::string> shipped;
        for (auto* prototype : Engine::Resources::LoadAll<Quarrowe::Common::Popups::Popup<>>(Scenes::PopupsFolder))
            shipped.push_back(prototype->PopupId());
        ASSERT_FALSE(shipped.empty());
        // The update popup opens again whatever closes it: it goes last.
        std::stable_partition(shipped.begin(), shipped.end(), [](const std::string& id) { return id != "update"; });
        for (const std::string& id : shipped) {
            const auto found = PopupOpeners::Openers().find(id);
            if (found == PopupOpeners::Openers().end() || !wanted(id)) continue;
            const std::any parameters = found->second(opener);
            // A world screen's popup stands over its own scene: the navigation there opens it.
            const bool onItsScreen = NavigateToTheScreenOf(id, parameters).has_value();
            if (!onItsScreen) popups.OpenWithParameters(parameters, Quarrowe::Common::Popups::PopupOptions::None);
            if (!DriveUntil([&] {
                    const auto* popup = popups.Get(id);
                    return popup != nullptr && popup->State() == PopupState::Open;
                })) {
                faults.push_back(id + ": it did not open");
                popups.CloseAll(true);
                Settle();
                continue;
            }
            if (const auto after = PopupOpeners::AfterOpening().find(id); after != PopupOpeners::AfterOpening().end())
                after->second(opener);
            Settle(2);
            // A popup that closes itself at once (a screen transition) leaves nothing to tap.
            const auto* popup = popups.Get(id);
            if (popup == nullptr) continue;
            Check(id, popup->SceneObject());
            CheckPopupWords(id, *popup->SceneObject());
            // A popup's inner screens that a tap on one of its buttons opens: the settings' language
            // list, the passenger station's train step.
            for (const auto& inner : InnerScreens()) {
                if (inner.popup != id) continue;
                auto* button = TouchPlayer::FindByPath(inner.button);
                if (button == nullptr || button->GetComponent<Engine::Button>() == nullptr) {
                    faults.push_back(id + ": no '" + inner.button + "' to open its " + inner.name);
                    continue;
                }
                button->GetComponent<Engine::Button>()->OnClick().Invoke();
                Settle(2);
                const auto* shown = TouchPlayer::FindByPath(inner.root);
                if (shown == nullptr) {
                    faults.push_back(id + "-" + inner.name + ": it did not open");
                    continue;
                }
                if (shown->GetComponentsInChildren<Engine::Selectable>().empty()) faults.push_back(id + "-" + inner.name + ": it shows nothing to tap");
                Check(id + "-" + inner.name, shown);
            }
            const std::uint64_t instance = popup->InstanceId();
            popups.Close(id, instance);
            DriveUntil([&] { return popups.Get(id, instance) == nullptr; });
            if (PopupOpeners::NavigatesOnClose().count(id) != 0) RunFrames(PopupOpeners::NavigationFrames);
            // The next popup opens over the station, as every other does.
            if (onItsScreen || PopupOpeners::NavigatesOnClose().count(id) != 0) BackToStation();
        }
    }

    // Every fault the checks found, each list in one failure; each table's listed entries checked too
    // when every screen was seen.
    void Report(bool everyScreen = true) {
        if (everyScreen) CheckKnownBlanks();
        std::string list;
        for (const std::string& fault : faults) list += "\n  " + fault;
        EXPECT_TRUE(faults.empty()) << faults.size() << " controls a press at their centre does not reach or that show no face:" << list;

        if (everyScreen) CheckListedOverlapsSeen();
        std::string overlaps;
        for (const std::string& fault : overlapFaults) overlaps += "\n  " + fault;
        EXPECT_TRUE(overlapFaults.empty()) << "texts drawn over each other or past the screen:" << overlaps;

        std::string bars;
        for (const std::string& fault : barFaults) bars += "\n  " + fault;
        EXPECT_TRUE(barFaults.empty()) << "progress bars that do not show their value:" << bars;

        std::string words;
        for (const std::string& fault : wordFaults) words += "\n  " + fault;
        EXPECT_TRUE(wordFaults.empty()) << "popups without their words:" << words;

        if (everyScreen) CheckKnownPictureless();
        std::string blanks;
        for (const std::string& fault : pictureFaults) blanks += "\n  " + fault;
        EXPECT_TRUE(pictureFaults.empty()) << pictureFaults.size() << " images draw a blank box:" << blanks;

        std::string missing;
        for (const std::string& warning : log.Conditions(Engine::LogType::Warning))
            if (warning.find("MainSpriteAtlas is missing sprite") != std::string::npos) missing += "\n  " + warning;
        EXPECT_TRUE(missing.empty()) << "the screens asked for sprites the atlas lacks:" << missing;
    }

    std::vector<std::string> faults;
    std::vector<std::string> overlapFaults;
    std::vector<std::string> barFaults;
    std::vector<std::string> wordFaults;
    std::set<Overlap> seenOverlaps;
    // The known blanks met on their screens ("screen|path"), blank or with a face (one path may
    // name several controls, a list's rows).
    std::set<std::string> blanksSeen;
    std::set<std::string> facesSeen;
    std::unique_ptr<Engine::ScreenCapture> pictures;
    std::vector<std::string> pictureFaults;
    std::set<std::string> picturelessSeen;
    // Every sprite a screen asks the main atlas for is in it.
    TestSupport::LogCapture log;
};

TEST_F(ReachTest, APressAtTheCentreOfEveryControlOfEveryScreenAndPopupReachesIt) {
    // The trainyard's trains: the first comes in at once on the game's own clock.
    TestBackend::TrainyardPlay::InstallWithClockStanding(Server(), {});
    PopupOpeners::OwnTheOpenersFactory(Server().InitialData());
    BootToGame();
    ASSERT_FALSE(HasFatalFailure());
    Settle();
    auto& presentation = Presentation();
    auto* hud = presentation.HUDManager();
    ASSERT_NE(hud, nullptr);
    // The train list while the play's two trains are out: the first coming in, the second on its
    // way with its time left.
    CheckPopups([](const std::string& id) { return id == ListedWhileTrainsAreOut; });

    // The station screen in its two core states, with its markers: the buildings' and the cargo
    // train's once it stands at its unload point.
    const auto standing = [&] {
        return TouchPlayer::FindByPath(std::string("OnStationTrainMarker ") + TestBackend::TrainyardPlay::FirstTrain) != nullptr;
    };
    if (!PlayUntil(standing, 240.0)) faults.push_back("station: the cargo train's on-station marker never showed");
    Settle();
    Expect("station", {"MarkerManagerBehaviour/WarehouseMarker", "MarkerManagerBehaviour/LocomotiveDepotMarker",
                       "MarkerManagerBehaviour/FuelStationMarker", "MarkerManagerBehaviour/DispatchTrainMarker"});
    Check("station");
    // An arrow on the screen's edge for what stands beyond the view: a tap at its centre reaches it
    // and focuses the world camera on its target; then the player pans back to where the view was.
    auto* camera = Engine::Object::FindObjectsOfType<Game::Presentation::Camera::WorldCamera>().front();
    const auto checkArrow = [&](const std::string& screen, const std::string& what,
                                const Game::Presentation::UI::OffscreenIndicators::OffscreenIndicatorKind* kind) {
        const auto* indicator = kind != nullptr ? kind->Indicator() : nullptr;
        const Engine::SceneObject* arrow = indicator != nullptr ? indicator->_indicator.Get() : nullptr;
        const Engine::Transform* view = camera->Transform();
        const Engine::Vector3 startGround = view->Position() - view->Forward() * (view->Position().y / view->Forward().y);
        if (arrow == nullptr || !arrow->ActiveInHierarchy()) {
            faults.push_back(screen + ": " + what + " off the view has no arrow on the screen's edge");
        } else {
            Engine::Vector2 at;
            if (const std::string fault = TouchPlayer::ReachFault(*arrow, at); !fault.empty()) faults.push_back(screen + ": " + fault);
            if (!Tap(TouchPlayer::PathOf(*arrow)) || !camera->IsFollowing() ||
                camera->FollowController()->FollowedObject() != indicator->GetTransformToFollow())
                faults.push_back(screen + ": a tap on the arrow of " + what + " did not focus the camera on it");
        }
        PopupManager::Instance().CloseAll(true);
        camera->StopFollowing();
        camera->PanController()->SetPosition(startGround);
        Settle();
    };
    // The fuel train stands beyond the view at the rails' far end.
    {
        const Game::Presentation::UI::OffscreenIndicators::OffscreenIndicatorKind* fuel = nullptr;
        for (auto* kind : Engine::Object::FindObjectsOfType<Game::Presentation::UI::OffscreenIndicators::FuelOffscreenIndicatorBehaviour>()) {
            const auto* indicator = kind->Indicator();
            if (indicator != nullptr && indicator->_indicator.Get() != nullptr && indicator->_indicator->ActiveInHierarchy()) fuel = kind;
        }
        checkArrow("station", "the fuel train", fuel);
    }
    // The second train waits for the first: a tap on the first unloads it, and the second comes
    // in on the other unload rail, its marker beside the HUD's right column.
    {
        if (!Tap(std::string("OnStationTrainMarker ") + TestBackend::TrainyardPlay::FirstTrain))
            faults.push_back("station: the cargo train's marker took no tap");
        const std::string second = std::string("OnStationTrainMarker ") + TestBackend::TrainyardPlay::SecondTrain;
        if (!PlayUntil([&] { return TouchPlayer::FindByPath(second) != nullptr; }, 300))
            faults.push_back("station: the second cargo train's on-station marker never showed");
        Settle();
        Check("station-second-rail");
    }
    hud->ChangeHUDStateToCity();
    Settle();
    Check("station-city");
    hud->ChangeHUDStateToMain();
    Settle();

    // The world screens, each as its navigation leaves it, then back to the station.
    auto* navigator = presentation.ScreenNavigator();
    ASSERT_NE(navigator, nullptr);
    const struct {
        const char* name;
        // The popup its navigation opens.
        const char* popup;
        // Markers the screen shows: the region's locations on the map.
        std::initializer_list<const char*> markers;
    } worlds[] = {
        {"map-screen", "map", {"MarkerManagerBehaviour/MapRegionMarker"}},
        {"headquarters-screen", "headquarters", {}},
    };
    for (const auto& world : worlds) {
        if (!*NavigateToTheScreenOf(world.popup, {})) continue;
        Expect(world.name, world.markers);
        Check(world.name);
        BackToStation();
    }

    // The event region: the siding depot, locked, offers itself once its key comes, with the New
    // marker and, while the view looks away from it, the arrow on the screen's edge.
    {
        using Game::Presentation::Region::RegionLocationBehaviour;
        navigator->NavigateToRegion(Game::Model::Identifiers::RegionId("region_3"));
        if (!PlayUntil([&] { return presentation.Screens()->ActiveScreen() == ScreenEnum::Region; }, 30)) {
            faults.push_back("region-screen: it did not open");
        } else {
            Settle(5);
            auto* keys = presentation.GameModel()->Get<Game::Model::UnlockKey::UnlockKeyModel>();
            ASSERT_NE(keys, nullptr);
            keys->AddKey(Game::Model::UnlockKey::UnlockKeyData(Game::Model::Identifiers::UnlockKeyId("key_location_e"),
                                                               System::DateTime(2026, 1, 1, 0, 0, 0, System::DateTimeKind::Utc)));
            Settle();
            Check("region-screen");
            RegionLocationBehaviour* depot = nullptr;
            for (auto* location : Engine::Object::FindObjectsOfType<RegionLocationBehaviour>())
                if (location->LocationId().Id() == "location_e") depot = location;
            if (depot == nullptr || depot->OffscreenNewIndicator() == nullptr) {
                faults.push_back("region-screen: the siding depot offers itself with no arrow");
            } else {
                // The view turned away: the location lies far beyond the screen's right edge.
                auto* regionCamera = Engine::Object::FindObjectsOfType<Game::Presentation::Camera::WorldCamera>().front();
                const Engine::Vector3 target = depot->GetMarkerTransform()->Position();
                regionCamera->PanController()->SetPosition({target.x - 2000.0F, 0.0F, target.z});
                Settle();
                camera = regionCamera;
                checkArrow("region-screen", "the siding depot", depot->OffscreenNewIndicator());
            }
        }
        BackToStation();
        camera = Engine::Object::FindObjectsOfType<Game::Presentation::Camera::WorldCamera>().front();
    }

    // Every popup with an opener, alone on the station screen (a world screen's over its screen), but
    // those drawn over their scenarios and the train list, drawn at the start.
    CheckPopups([](const std::string& id) { return !OpenedOverAScenario(id) && id != ListedWhileTrainsAreOut; });

    Report();
}

// The popups whose lists the default data leaves empty or short, over the scenarios that fill them.
class ReachOverScenarioTest : public ReachTest, public ::testing::WithParamInterface<FilledScreens> {};

TEST_P(ReachOverScenarioTest, APressAtTheCentreOfEveryControlOfThePopupsItFillsReachesIt) {
    UseScenarios(GetParam().scenarios);
    TestBackend::TrainyardPlay::InstallWithClockStanding(Server(), {});
    PopupOpeners::OwnTheOpenersFactory(Server().InitialData());
    BootToGame();
    ASSERT_FALSE(HasFatalFailure());
    Settle();
    // What opened by itself as the game started (a waiting gift) leaves the station alone.
    PopupManager::Instance().CloseAll(true);
    Settle();
    const auto& wanted = GetParam().popups;
    CheckPopups([&](const std::string& id) { return std::find(wanted.begin(), wanted.end(), id) != wanted.end(); });
    for (const std::string& id : wanted)
        if (PopupOpeners::Openers().count(id) == 0) faults.push_back(id + ": no opener");
    Report(false);
}

INSTANTIATE_TEST_SUITE_P(Shipped, ReachOverScenarioTest, ::testing::ValuesIn(ScreensOverScenarios()),
                         [](const ::testing::TestParamInfo<FilledScreens>& info) {
                             std::string name;
                             for (const std::string& scenario : info.param.scenarios) name += scenario;
                             name.erase(std::remove(name.begin(), name.end(), '-'), name.end());
                             return name;
                         });

// The station with a building's marker in each of its upgrade's states: the locomotive depot's
// countdown while its upgrade runs, its claim once the upgrade is sped up.
TEST_F(ReachTest, TheStationsBuildingMarkersAreReachedInEachOfTheirStates) {
    using namespace Game::Model::Trainyard;
    TestBackend::TrainyardPlay::InstallWithClockStanding(Server(), {});
    BootToGame();
    ASSERT_FALSE(HasFatalFailure());
    Settle();
    auto& presentation = Presentation();
    const struct {
        const char* screen;
        std::function<void()> bring;
        const char* state;
    } states[] = {
        {"station-upgrade-timer", [&] { presentation.ProcessCommand(LocomotiveDepotUpgradeForGemsInput{}); }, "Timer"},
        {"station-upgrade-claim", [&] { presentation.ProcessCommand(LocomotiveDepotSpeedUpUpgradeInput{}); }, "ReadyToClaim"},
    };
    for (const auto& state : states) {
        state.bring();
        const auto* depot = [] {
            auto found = Engine::Object::FindObjectsOfType<Game::Presentation::Trainyard::Buildings::LocomotiveDepotBuilding>();
            return found.empty() ? nullptr : found.front();
        }();
        if (depot == nullptr || !PlayUntil([&] { return depot->LastMarkerState() == state.state; }, 10)) {
            faults.push_back(std::string(state.screen) + ": the locomotive depot's marker never showed " + state.state);
            continue;
        }
        Settle();
        Expect(state.screen, {"MarkerManagerBehaviour/LocomotiveDepotMarker"});
        Check(state.screen);
    }
    Report(false);
}

} // namespace
} // namespace Content
