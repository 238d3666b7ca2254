/*
 * Registers the game's popup templates by passing one folder through each family's own register
 * function. The default answers go to the graph system first, through a static call, so they are
 * shared by the whole process and not tied to the folder. The folder reaches the families
 * unchanged, so their popups share one prefix and a test can keep its set apart by passing a
 * different one. Nothing is returned or kept here.
 */
#include "Content/Templates/Popups/PopupTemplates.h"

#include "Content/Templates/Popups/DispatchPopupTemplates.h"
#include "Content/Templates/Popups/CityPopupTemplates.h"
#include "Content/Templates/Popups/CityShopPopupTemplates.h"
#include "Content/Templates/Popups/DepotPopupTemplates.h"
#include "Content/Templates/Popups/BuildingsPopupTemplates.h"
#include "Content/Templates/Popups/GeneralPopupTemplates.h"
#include "Content/Templates/Popups/LiveOpsPopupTemplates.h"
#include "Content/Templates/Popups/WorldPopupTemplates.h"
#include "Content/Templates/Popups/TrainsPopupTemplates.h"
#include "Content/Templates/Popups/AutomationPopupTemplates.h"
#include "Content/Templates/Popups/ShopPopupTemplates.h"
#include "Content/Templates/Popups/PlayerPopupTemplates.h"
#include "Content/Templates/Popups/MegaJobPopupTemplates.h"
#include "Content/Templates/Popups/MaterialPopupTemplates.h"
#include "Content/UIGraphAnswers.h"
#include "Engine/UIGraph/GraphSystem.h"

namespace Content::Templates::Popups {

// One line per family.
void RegisterPopupTemplates(const std::string& folder) {
    // The popups' graphs handle none of their events: the shipped answer table completes them.
    Engine::UIGraph::GraphSystem::SetDefaultAnswers(UIGraphDefaultAnswers());
    // A new family needs its header included above and a line here; without the line its popups
    // are not registered by this call.
    RegisterGeneralPopupTemplates(folder);
    RegisterDispatchPopupTemplates(folder);
    RegisterLiveOpsPopupTemplates(folder);
    RegisterCityPopupTemplates(folder);
    RegisterBuildingsPopupTemplates(folder);
    RegisterDepotPopupTemplates(folder);
    RegisterWorldPopupTemplates(folder);
    RegisterTrainsPopupTemplates(folder);
    RegisterAutomationPopupTemplates(folder);
    RegisterShopPopupTemplates(folder);
    RegisterPlayerPopupTemplates(folder);
    RegisterCityShopPopupTemplates(folder);
    RegisterMegaJobPopupTemplates(folder);
    RegisterMaterialPopupTemplates(folder);
}

} // namespace Content::Templates::Popups
