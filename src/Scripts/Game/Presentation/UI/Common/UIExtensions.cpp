#include "Scripts/Game/Presentation/UI/Common/UIExtensions.h"

#include "Scripts/Definitions/GameDefinitions.h"
#include "Scripts/Definitions/MaterialDefinition.h"
#include "Scripts/Game/Presentation/Managers/ItemVisualData.h"
#include "Scripts/Game/Presentation/PresentationContext.h"
#include "Scripts/Utils/NumberExtensions.h"
#include "System/Exception.h"

namespace Game::Presentation {

void UIExtensions::SetItem(Quarrowe::Common::UxLibrary::UXLibBasicComponent& imageText,
                           const Game::Model::ValueObjects::Item& item, const PresentationContext& context) {
    const Game::Model::ValueObjects::Material material = item.ToMaterial();
    ::Definitions::GameDefinitions* definitions = context.Definitions();
    if (definitions == nullptr) throw System::NullReferenceException();
    // Fails for a material without a row before anything is shown.
    (void)definitions->Get<::Definitions::MaterialDefinition>(material.DefinitionId.Id());
    if (!imageText.Image || !imageText.Text) throw System::NullReferenceException();
    // The asset manager shows a material item's definition sprite without resizing the image.
    ItemVisualData visuals;
    context.Assets().LoadSprite(imageText.Image.Get(), Game::Model::ValueObjects::Item(material), visuals);
    imageText.Text->SetText(Utils::NumberExtensions::ToCV3Format(item.Amount));
}

} // namespace Game::Presentation
