#pragma once
// The game's sound effects; a member's name is its clip's catalog key.
#include "System/Enum.h"

namespace Game::Presentation {

enum class UISoundEffects : int {
    None = 0,
    ui_click = 1,
    ui_close = 2,
    ui_locked = 3,
    ui_build_claim = 4,
    ui_build_upgrade = 5,
    ui_building_place = 6,
    ui_building_rotate = 7,
    ui_building_speedup = 8,
    ui_cargo_unload = 9,
    ui_pass_unload = 10,
    ui_pay_moneys = 11,
    ui_progress_claim = 12,
    ui_reward_claim = 13,
    ui_train_speedup = 14,
    ui_train_upgrade = 15,
};
SYSTEM_ENUM(UISoundEffects, None, ui_click, ui_close, ui_locked, ui_build_claim, ui_build_upgrade, ui_building_place,
            ui_building_rotate, ui_building_speedup, ui_cargo_unload, ui_pass_unload, ui_pay_moneys, ui_progress_claim,
            ui_reward_claim, ui_train_speedup, ui_train_upgrade)

enum class Sounds : int {
    None = 0,
    train_diesel = 1,
    train_diesel_start = 2,
    train_electric = 3,
    train_electric_start = 4,
    train_steam = 5,
    train_steam_start = 6,
    ship_horn = 7,
};
SYSTEM_ENUM(Sounds, None, train_diesel, train_diesel_start, train_electric, train_electric_start, train_steam,
            train_steam_start, ship_horn)

} // namespace Game::Presentation
