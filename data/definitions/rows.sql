-- Rows of the fixture definitions database: enough for the tests of the game model core.
INSERT INTO game_settings (module, name, value) VALUES
    ('game', 'train_yard_building_upgrade_speed_up_price_seconds_divisor', '60'),
    ('game', 'train_yard_building_upgrade_speed_up_price_coefficient', '1'),
    ('game', 'train_yard_building_upgrade_speed_up_price_multiplier', '2'),
    ('game', 'train_yard_building_upgrade_speed_up_min_price', '5'),
    ('game', 'speed_up_free_limit', '300'),
    ('game', 'nuvo_daily_gift_fuel_amount', '20'),
    ('game', 'fps_track_interval', '12a'),
    ('ads', 'fail_reward_timeout', '600'),
    ('ads', 'auto_reward_time', '30'),
    ('ads', 'enable_timeout', '0'),
    ('ads', 'timeout_duration', '60'),
    ('train', 'marker_base_position', '-5;0;2'),
    ('train', 'marker_offset_per_rail', '0;0;10'),
    ('train', 'train_max_speed', '120'),
    ('train', 'unoccuppy_rail_point_distance_flat', '0'),
    ('train_region', 'number_of_wagons', '3'),
    ('wagon_depot', 'number_of_wagons_on_rail', '10'),
    ('train_route', 'min_speed_up_price_coefficient', '2.5'),
    ('vehicles', 'cars_going_to_city_percent', '0.25'),
    ('nuvo_id', 'support_node_delete', ' '),
    ('rate_box', 'rate_box_NPC_default', 'conductor'),
    ('event', 'tutorial_event_id', 'event_tutorial'),
    ('global', 'restart_after_app_in_background_time', '2024-03-01T12:30:00Z'),
    ('social_invite', 'reward_material_id', 'gem'),
    ('social_invite', 'reward_amount', '25');

INSERT INTO material (id, type, name_loca_key, sprite_id, scale_type, hidden, era_id, gem_price, max_gem_price, event_id,
                      tags, unlock_by_keys, popup_action) VALUES
    ('money', 'currency', 'material_money', 'icon_money', '', 0, 'era_1', 0, 0, '', 'currency', '', 'market'),
    ('gem', 'currency', 'material_gem', 'icon_gem', '', 0, 'era_1', 0, 0, '', 'currency;premium', '', 'market'),
    ('fuel', 'resource', 'material_fuel', 'icon_fuel', '', 0, 'era_1', 0.5, 100, '', '', '', 'material_popup'),
    ('coal', 'resource', 'material_coal', 'icon_coal', 'raw_energy', 0, '1930', 1.25, 0, '', 'raw;;energy;raw_material', 'key_a;key_b', 'material_popup'),
    ('diesel', 'resource', 'material_diesel', 'icon_diesel', 'raw_energy', 0, 'era_2', 2, 0, '', 'raw;energy', 'key_c', 'material_popup'),
    ('era_company_value_point', 'currency', 'material_ecvp', 'icon_ecvp', '', 1, 'era_1', 0, 0, '', '', '', 'no_action'),
    ('bonus_company_value_point', 'currency', 'material_bcvp', 'icon_bcvp', '', 1, 'era_1', 0, 0, '', '', '', 'no_action'),
    ('level_point', 'currency', 'material_level_point', 'icon_level_point', '', 1, 'era_1', 0, 0, '', '', '', 'no_action'),
    ('16', 'currency', 'material_video', 'icon_video', '', 1, 'era_1', 0, 0, '', '', '', 'no_action'),
    ('17', 'currency', 'material_free', 'icon_free', '', 1, 'era_1', 0, 0, '', '', '', 'no_action'),
    ('event_coin', 'currency', 'material_event_coin', 'icon_event_coin', '', 0, 'era_1', 0, 0, 'event_tutorial', 'event', '', 'market');

-- The decoration a cross-promotion gift carries straight into the warehouse.
INSERT INTO material (id, type, name_loca_key, sprite_id, scale_type, hidden, era_id, gem_price, max_gem_price, event_id,
                      tags, unlock_by_keys, popup_action) VALUES
    ('cv2_crosspromo_decoration', 'resource', 'material_cv2_crosspromo_decoration', 'icon_cv2_crosspromo_decoration', '', 1, 'era_1', 0, 0, '', '', '', 'no_action');

-- The passengers the station gathers: a hidden warehouse material.
INSERT INTO material (id, type, name_loca_key, sprite_id, scale_type, hidden, era_id, gem_price, max_gem_price, event_id,
                      tags, unlock_by_keys, popup_action) VALUES
    ('passenger', 'resource', 'material_passenger', 'icon_passenger', '', 1, 'era_1', 0, 0, '', '', '', 'no_action');

-- The warehouse's materials: gem prices for the missing-materials checks, a scaled consumable in two
-- eras, a consumable that opens into planks and an event resource.
INSERT INTO material (id, type, name_loca_key, sprite_id, scale_type, hidden, era_id, gem_price, max_gem_price, event_id,
                      tags, unlock_by_keys, popup_action) VALUES
    ('plank', 'resource', 'material_plank', 'icon_plank', '', 0, 'era_1', 0.3, 0, '', '', '', 'Material_Popup'),
    ('brick', 'resource', 'material_brick', 'icon_brick', '', 0, 'era_1', 0.3, 2, '', '', '', 'no_action'),
    ('nail', 'resource', 'material_nail', 'icon_nail', '', 0, 'era_1', 0.07, 0, '', '', '', 'market'),
    ('tile', 'resource', 'material_tile', 'icon_tile', '', 0, 'era_1', 2, 3, '', '', '', 'market'),
    ('voucher_1', 'consumable', 'material_voucher', 'icon_voucher', 'voucher', 0, 'era_1', 0, 0, '', '', '', 'bogus'),
    ('voucher_3', 'consumable', 'material_voucher', 'icon_voucher', 'voucher', 0, 'era_3', 0, 0, '', '', '', ''),
    ('plank_crate', 'consumable', 'material_plank_crate', 'icon_plank_crate', '', 0, 'era_1', 2, 0, '', '', '', ''),
    ('event_ore', 'resource', 'material_event_ore', 'icon_event_ore', '', 0, 'era_1', 1, 0, 'event_harvest', '', '',
     '');

-- The warehouse popup's tabs in the 1930s: raw materials and products by tag, one raw material of
-- the spring event, one of a later era, and two consumables.
INSERT INTO material (id, type, name_loca_key, sprite_id, scale_type, hidden, era_id, gem_price, max_gem_price, event_id,
                      tags, unlock_by_keys, popup_action) VALUES
    ('iron_ore', 'resource', 'material_iron_ore', 'icon_iron_ore', '', 0, '1930', 1, 0, '', 'raw_material', '', 'no_action'),
    ('steel', 'resource', 'material_steel', 'icon_steel', '', 0, '1930', 2, 0, '', 'product', '', 'material_popup'),
    ('spring_seed', 'resource', 'material_spring_seed', 'icon_spring_seed', '', 0, '1930', 1, 0, 'event_spring',
     'raw_material', '', 'no_action'),
    ('crude_oil', 'resource', 'material_crude_oil', 'icon_crude_oil', '', 0, '1950', 1, 0, '', 'raw_material', '',
     'no_action'),
    ('repair_kit', 'consumable', 'material_repair_kit', 'icon_repair_kit', '', 0, '1930', 1, 0, '', '', '', 'no_action'),
    ('oil_can', 'consumable', 'material_oil_can', 'icon_oil_can', '', 0, '1930', 1, 0, '', '', '', 'no_action'),
    ('ticket_bundle', 'consumable', 'material_ticket_bundle', 'icon_ticket_bundle', '', 0, '1930', 1, 0, '', '', '',
     'no_action'),
    ('ticket_book', 'consumable', 'material_ticket_book', 'icon_ticket_book', '', 0, '1930', 2, 0, '', '', '',
     'no_action');

-- A ticket bundle brings 20 passengers to the passenger station, a ticket book 50.
INSERT INTO warehouse_material_consumable (id, material_id, reward_material_id, reward_material_amount) VALUES
    ('open_plank_crate', 'plank_crate', 'plank', 25),
    ('coal_to_fuel', 'coal', 'train_fuel', 50),
    ('tickets_to_passengers', 'ticket_bundle', 'passenger', 20),
    ('book_to_passengers', 'ticket_book', 'passenger', 50);

-- Level 2 needs a visited era year, level 3 one still ahead; level 4 ends the chain.
INSERT INTO warehouse_level (level, capacity, upgrade_cooldown, req_era_year, price, gem_price, building_visual_index,
                             rails_count, gem_req_era_year) VALUES
    (1, 500, 0, '', '', '', 1, 2, ''),
    (2, 800, 600, '1931',
     '{"Items":[{"Id":"material","Value":"money","Amount":1000,"IsDoubleable":false,"Weight":0}]}',
     '{"Items":[{"Id":"material","Value":"gem","Amount":40,"IsDoubleable":false,"Weight":0}]}', 2, 3, '1931'),
    (3, 1200, 1200, '1933',
     '{"Items":[{"Id":"material","Value":"money","Amount":2000,"IsDoubleable":false,"Weight":0}]}',
     '{"Items":[{"Id":"material","Value":"gem","Amount":80,"IsDoubleable":false,"Weight":0}]}', 3, 4, '1931'),
    (5, 2000, 1800, '', '', '', 5, 5, '');

INSERT INTO locomotive_depot_level (level, regenerated_durability_per_hour, upgrade_cooldown, req_era_year, price,
                                    gem_req_era_year, gem_price, rails_count, building_visual_index,
                                    rails_visual_index) VALUES
    (1, 0, 0, '', '', '', '', 2, 1, 1),
    (2, 60, 600, '1931',
     '{"Items":[{"Id":"material","Value":"money","Amount":500,"IsDoubleable":false,"Weight":0}]}', '1931',
     '{"Items":[{"Id":"material","Value":"gem","Amount":25,"IsDoubleable":false,"Weight":0}]}', 3, 2, 2),
    (3, 120, 900, '1933',
     '{"Items":[{"Id":"material","Value":"money","Amount":900,"IsDoubleable":false,"Weight":0}]}', '1931',
     '{"Items":[{"Id":"material","Value":"gem","Amount":45,"IsDoubleable":false,"Weight":0}]}', 4, 3, 3);

INSERT INTO material_scale_coefficient (material_id, era_id, coefficient, pack_coefficient) VALUES
    ('money', 'era_1', 1.0, 1.0),
    ('money', 'era_2', 1.5, 2.0);

INSERT INTO money_reduction (id, era_id, milestone, reduction) VALUES
    ('era_1_a', 'era_1', 10000, 0.25),
    ('era_1_b', 'era_1', 50000, 0.5),
    ('era_2_a', 'era_2', 100000, 0.25),
    ('era_3_b', 'era_3', 10000, 0.3),
    ('era_3_a', 'era_3', 1000, 0.1),
    ('era_1930_a', '1930', 100000, 0.25),
    ('era_1930_b', '1930', 500000, 0.5);

INSERT INTO player_level (level, min_level_point, reward, era_id, population, average_passenger_capacity,
                          durability_cost_coef, fuel_cost_coef) VALUES
    (1, 0, '', 'era_1', 100, 20, 1.0, 1.0),
    (2, 50, '{"Items":[{"Id":1,"Value":"gem","Amount":5,"IsDoubleable":"1","Weight":0}]}', 'era_1', 150, 22, 1.0, 1.0),
    (3, 120, '{"Items":[{"Id":"material","Value":"money","Amount":1000,"IsDoubleable":false,"Weight":0}]}', 'era_1', 220, 25, 1.1, 1.05);

-- region_1 is open from the start; region_2 pays a reward; region_3 has graphics and no reward.
INSERT INTO region (id, name_loca_key, era_id, unlock_by_keys, rewards, has_graphics) VALUES
    ('region_1', 'region_1_name', 'era_1', '', '', 0),
    ('region_2', 'region_2_name', 'era_1', 'key_region_2', '{"Items":[{"Id":"material","Value":"money","Amount":500,"IsDoubleable":false,"Weight":0}]}', 0),
    ('region_3', 'region_3_name', 'era_2', 'key_region_3', '', 1);

INSERT INTO location (id, region_id, unlock_by_keys, lock_by_keys, unlock_on_tap) VALUES
    ('location_start', 'region_1', '', '', 0),
    ('location_a', 'region_1', 'key_location_a', '', 0),
    ('location_b', 'region_1', 'key_location_b;key_location_b2', '', 1),
    ('location_c', 'region_2', 'key_location_c', 'key_lock_location_c', 0),
    ('location_d', 'region_3', 'key_location_d', '', 0);
UPDATE location SET show_new_cinematic = 1 WHERE id = 'location_b';
-- region_3's harbour opens its siding at its second stage; its depot location opens on a tap once
-- its key is held, after a word from the conductor, and shows its two stage rows while locked.
UPDATE location SET rail_max_visual_index = 2 WHERE id = 'location_d';
INSERT INTO location (id, region_id, unlock_by_keys, lock_by_keys, unlock_on_tap, rail_max_visual_index, speech_group_id,
                      name_loca_key) VALUES
    ('location_e', 'region_3', 'key_location_e', '', 1, 2, 'speech_location_e', 'location_e_name');
-- A reward that completes its key has it revealed as new on the region map.
UPDATE location SET show_new_cinematic = 1 WHERE id = 'location_e';

-- location_a's stages, stored out of their order; the first has no speech bubbles.
INSERT INTO location_visual (id, location_id, visual_index, speech_group_id) VALUES
    ('location_a_visual_3', 'location_a', 3, 'speech_location_a_3'),
    ('location_a_visual_1', 'location_a', 1, ''),
    ('location_a_visual_2', 'location_a', 2, 'speech_location_a_2'),
    ('location_b_visual_1', 'location_b', 1, NULL),
    ('location_e_visual_2', 'location_e', 2, NULL),
    ('location_e_visual_1', 'location_e', 1, NULL);

-- Bubbles of one group stored in descending id order.
INSERT INTO location_speech (id, group_id, position, bubble_type, character_id, text_loca_key, character_speech) VALUES
    ('speech_a2_3', 'speech_location_a_2', 'right', 'shout', 'conductor', 'speech_a2_3_text', 'wave'),
    ('speech_a2_2', 'speech_location_a_2', 'left', 'talk', 'conductor', 'speech_a2_2_text', 'talk'),
    ('speech_a2_10', 'speech_location_a_2', 'top', 'talk', 'conductor', 'speech_a2_10_text', 'talk'),
    ('speech_a3_1', 'speech_location_a_3', 'left', 'think', 'conductor', 'speech_a3_1_text', 'idle'),
    ('speech_e_1', 'speech_location_e', 'left', 'talk', 'conductor', 'speech_e_1_text', 'talk');

INSERT INTO message (id, available_from, available_to, duration, title_loca_key, body_loca_key, thumbnail_sprite,
                     message_sprite, type, button_url, video_sprite, video_url) VALUES
    ('news_a', '2026-01-01T00:00:00Z', '2030-12-31T00:00:00Z', 7, 'news_a_title', 'news_a_body', 'thumb_a', '', 'news', '', '', ''),
    ('news_b', '2026-01-01T00:00:00Z', '2030-12-31T00:00:00Z', 7, 'news_b_title', 'news_b_body', 'thumb_b', 'picture_b', 'news', 'https://example.invalid/b', '', ''),
    ('news_c', '2026-01-01T00:00:00Z', '2030-12-31T00:00:00Z', 7, 'news_c_title', 'news_c_body', 'thumb_c', '', 'video', '', 'video_sprite_c', 'https://example.invalid/c.mp4');

INSERT INTO game_settings (module, name, value) VALUES
    ('social_invite', 'rewards_generate_duration', '86400');

INSERT INTO survey (id, title_loca_key, desc_loca_key, completion_type_id, link, duration, rewards) VALUES
    ('survey_1', 'survey_1_title', 'survey_1_desc', 'web', 'https://survey.example/1', 3600,
     '{"Items":[{"Id":"material","Value":"gem","Amount":10,"IsDoubleable":false,"Weight":0}]}'),
    ('survey_2', 'survey_2_title', 'survey_2_desc', 'web', 'https://survey.example/2', 7200,
     '{"Items":[{"Id":"material","Value":"money","Amount":500,"IsDoubleable":false,"Weight":0}]}'),
    ('survey_empty', 'survey_empty_title', '', 'web', '', 0, '');

-- The settings offer a locale by its upper-cased code; the lower-case rows are looked up as written.
INSERT INTO language (lang_code, name_loca_key) VALUES
    ('en', 'language_english'),
    ('de', 'language_german'),
    ('EN', 'language_english'),
    ('DE', 'language_german');

INSERT INTO info_popup (id, header_loca_key, body_loca_keys, body_sprite_ids, icon_sprite_ids, enabled) VALUES
    (1, 'info_trains', 'info_trains_1;;info_trains_3', 'pic_1;pic_2;pic_3', 'icon_a', 1),
    (2, 'info_empty', '', '', '', 0),
    (3, 'info_cargo_jobs', 'info_cargo_jobs_1;info_cargo_jobs_2', 'sprite_wagon_cargo;sprite_train_travel_timer',
     'attribute_wagon_cargo;train_travel_timer', 1),
    (4, 'info_raw_materials', 'info_raw_materials_1', 'sprite_ore_hopper', 'depot_ore_hopper', 1);

INSERT INTO character (id, asset_name, name_loca_key, reflection_probe) VALUES
    ('conductor', 'char_conductor', 'character_conductor', 'probe_day'),
    ('stationmaster', 'char_stationmaster', 'character_stationmaster', 'probe_day');

INSERT INTO ui_sprites (id, sprite_id) VALUES
    ('attribute_power', 'sprite_power'),
    ('attribute_durability', 'sprite_durability'),
    ('attribute_speed', 'sprite_speed'),
    ('attribute_fuel_efficiency', 'sprite_fuel_efficiency'),
    ('attribute_passenger_capacity', 'sprite_passenger_capacity'),
    ('attribute_steam', 'sprite_steam'),
    ('attribute_electric', 'sprite_electric'),
    ('attribute_diesel', 'sprite_diesel'),
    ('depot_ore_hopper', 'sprite_ore_hopper'),
    ('depot_grain_hopper', 'sprite_grain_hopper'),
    ('depot_flatcar', 'sprite_flatcar'),
    ('depot_boxcar', 'sprite_boxcar'),
    ('depot_tank_car', 'sprite_tank_car'),
    ('depot_livestock_car', 'sprite_livestock_car'),
    ('tab_gem', 'sprite_tab_gem'),
    ('tab_currency', 'sprite_tab_currency'),
    ('tab_special_offer', 'sprite_tab_special_offer'),
    ('tab_event', 'sprite_tab_event'),
    ('hq_home_icon', 'hq_home_icon'),
    ('hq_campaign_icon', 'hq_campaign_icon'),
    ('hq_fleet_icon', 'hq_fleet_icon'),
    ('hq_city_icon', 'hq_city_icon'),
    ('hq_news_icon', 'hq_news_icon'),
    ('hq_company_value_icon', 'hq_company_value_icon'),
    ('hq_challenge_icon', 'hq_challenge_icon'),
    ('hq_company_profile_icon', 'hq_company_profile_icon'),
    ('hq_competition_icon', 'hq_competition_icon'),
    ('locomotives_all', 'locomotives_all'),
    ('ui_icon_consumable_default', 'ui_icon_consumable_default'),
    ('ui_icon_consumable_fuel', 'ui_icon_consumable_fuel'),
    ('ui_icon_consumable_repair_kit', 'ui_icon_consumable_repair_kit'),
    ('ui_icon_consumable_workers', 'ui_icon_consumable_workers'),
    ('ui_icon_consumable_passengers', 'ui_icon_consumable_passengers'),
    ('attribute_wagon_cargo', 'sprite_wagon_cargo'),
    ('train_travel_timer', 'sprite_train_travel_timer'),
    ('material_money_warning', 'sprite_money_warning'),
    ('warehouse_icon', 'building_warehouse'),
    ('locomotive_depot_icon', 'building_locomotive_depot'),
    ('depot_all', 'building_wagon_depot'),
    ('fuel_station_delivery', 'building_fuel_station'),
    ('passenger_icon', 'building_passenger_station'),
    ('automatization_icon', 'automatization_icon');

INSERT INTO music_track (id, clips, include_in_shuffle) VALUES
    (1, 'theme_a;theme_b', 1);

INSERT INTO notification (id, priority, category, title_loca_keys, text_loca_keys, profile, data, time_from_pla,
                          repeat_interval, enabled, show_once, show_at_night, show_badge, always_scheduled) VALUES
    (1, 2, 1, 'notif_title_a;notif_title_b', 'notif_text_a', 'default', '{"screen":"trains"}', 120, 1440, 1, 0, 1, 1, 0),
    (2, 1, 0, '', '', 'default', '', 0, 0, 1, 1, 0, 0, 1);

INSERT INTO status_code (code, name_loca_key) VALUES
    (404, 'status_not_found');

INSERT INTO in_app_purchase (id, google_play_store_id, apple_appstore_store_id, price_euro) VALUES
    (1, 'com.example.gems_small', 'com.example.ios.gems_small', '4.99');

-- One key per content type; key_factory_missing names a factory that is not in its table.
INSERT INTO unlock_key (id, name_loca_key, content_type, content_id) VALUES
    ('key_a', 'key_a_name', 'material', 'coal'),
    ('key_b', 'key_b_name', 'material', 'coal'),
    ('key_c', 'key_c_name', 'material', 'diesel'),
    ('key_era_2', 'key_era_2_name', 'era', 'era_2'),
    ('key_region_2', 'key_region_2_name', 'region', 'region_2'),
    ('key_region_3', 'key_region_3_name', 'region', 'region_3'),
    ('key_location_a', 'key_location_a_name', 'location', 'location_a'),
    ('key_location_b', 'key_location_b_name', 'location', 'location_b'),
    ('key_location_b2', 'key_location_b2_name', 'location', 'location_b'),
    ('key_location_c', 'key_location_c_name', 'location', 'location_c'),
    ('key_location_d', 'key_location_d_name', 'location', 'location_d'),
    ('key_location_e', 'key_location_e_name', 'location', 'location_e'),
    ('key_lock_location_c', 'key_lock_location_c_name', 'disable_location', 'location_c'),
    ('key_factory_a', 'key_factory_a_name', 'factory', 'factory_1'),
    ('key_factory_b', 'key_factory_b_name', 'factory', 'factory_1'),
    ('key_mega_job_1', 'key_mega_job_1_name', 'mega_job_locomotive', 'mega_job_1'),
    ('key_wagon_job', 'key_wagon_job_name', 'mega_job_wagon', 'wagon_job_1'),
    ('key_cargo_line', 'key_cargo_line_name', 'cargo_automation_line', 'cargo_line_1'),
    ('key_passenger_line', 'key_passenger_line_name', 'passenger_automation_line', 'passenger_line_1'),
    ('key_event_run', 'key_event_run_name', 'event_run', 'event_run_1'),
    ('key_supply_depot', 'key_supply_depot_name', 'supply_depot', 'supply_depot_1'),
    ('key_factory_missing', 'key_factory_missing_name', 'factory', 'factory_missing'),
    ('key_bad_type', 'key_bad_type_name', 'no_such_type', 'factory_1');

INSERT INTO era (id, unlock_by_keys) VALUES
    ('era_1', ''),
    ('era_2', 'key_era_2');

INSERT INTO factory (id, default_slot_count, purchased_slot_count, unlock_by_keys, name_loca_key, desc_loca_key,
                     workers_loca_key, sorting, slot_gem_price_amount) VALUES
    ('factory_1', 2, 3, 'key_factory_a;key_factory_b', 'factory_1_name', 'factory_1_desc', 'factory_1_workers', 10,
     '50;100;200'),
    ('mill', 1, 0, '', 'mill_name', 'mill_desc', 'mill_workers', 20, '');

-- The mill: levels 2 and 1 listed out of order; level 3 adds flour.
INSERT INTO factory_level (id, level, req_era_year, upgrade_cooldown, factory_id, max_workers, full_workers_regen, diff,
                           price, gem_price, gem_req_era_year, building_visual_index, unlock_by_keys) VALUES
    ('2_mill', 2, '1932', 600, 'mill', 8, 3600,
     '{"Workers":{"From":5,"To":8},"Products":[],"Amounts":[{"DefinitionId":"coal","From":1,"To":2}]}',
     '{"Items":[{"Id":"material","Value":"money","Amount":300,"IsDoubleable":false,"Weight":0}]}',
     '{"Items":[{"Id":"material","Value":"gem","Amount":30,"IsDoubleable":false,"Weight":0}]}', '1931', 2, ''),
    ('1_mill', 1, '', 0, 'mill', 5, 375, '{"Products":[{"DefinitionId":"coal"}]}', '', '', '', 1, 'key_factory_a'),
    ('3_mill', 3, '1933', 1200, 'mill', 8, 500, '{"Products":[{"DefinitionId":"diesel"}]}', '', '', '', 3, ''),
    ('4_mill', 4, 'era_2_year_1', 1800, 'mill', 10, 375, '{"Products":[]}', '', '', '', 4, ''),
    ('1_factory_1', 1, '', 0, 'factory_1', 4, 100, '', '', '', '', 1, '');

-- Coal is made twice (order ids 2 and 1), diesel twice with equal order ids; recipe_orphan has no factory.
INSERT INTO factory_recipe (id, price, name_loca_key, product, workers, order_id, duration, view_slot, levels) VALUES
    ('recipe_coal_slow', '{"Items":[{"Type":"id","Amount":2,"Value":"fuel"}]}', 'recipe_coal_slow_name',
     '{"Items":[{"Id":"material","Value":"coal","Amount":4,"IsDoubleable":false,"Weight":0}]}', 2, 2, 120, 0,
     '1_mill;2_mill'),
    ('recipe_diesel_a', '{"Items":[{"Type":"tag","Amount":3,"Value":"raw"}]}', 'recipe_diesel_a_name',
     '{"Items":[{"Id":"material","Value":"diesel","Amount":1,"IsDoubleable":false,"Weight":0}]}', 3, 1, 300, 1,
     '3_mill;4_mill'),
    ('recipe_coal_fast', '', 'recipe_coal_fast_name',
     '{"Items":[{"Id":"material","Value":"coal","Amount":2,"IsDoubleable":false,"Weight":0}]}', 1, 1, 60, 0,
     '2_mill'),
    ('recipe_diesel_b', '', 'recipe_diesel_b_name',
     '{"Items":[{"Id":"material","Value":"diesel","Amount":2,"IsDoubleable":false,"Weight":0}]}', 3, 1, 300, 1,
     '4_mill'),
    ('recipe_orphan', '', 'recipe_orphan_name', '', 1, 1, 10, 0, 'nolevel'),
    ('recipe_plain', '', 'recipe_plain_name',
     '{"Items":[{"Id":"material","Value":"fuel","Amount":1,"IsDoubleable":false,"Weight":0}]}', 1, 1, 10, 0,
     '1_factory_1');

-- The workshop of the factory screen: two recipes at level 1 on view slots 1 and 2; the plank of
-- level 2 is previewed on view slot 3.
INSERT INTO factory (id, default_slot_count, purchased_slot_count, unlock_by_keys, name_loca_key, desc_loca_key,
                     workers_loca_key, sorting, slot_gem_price_amount) VALUES
    ('workshop', 2, 1, '', 'workshop_name', 'workshop_desc', 'workshop_workers', 5, '40');
INSERT INTO factory_level (id, level, req_era_year, upgrade_cooldown, factory_id, max_workers, full_workers_regen, diff,
                           price, gem_price, gem_req_era_year, building_visual_index, unlock_by_keys) VALUES
    ('1_workshop', 1, '', 0, 'workshop', 4, 400, '{"Products":[{"DefinitionId":"coal"}]}', '', '', '', 1, ''),
    ('2_workshop', 2, '1932', 600, 'workshop', 6, 600, '{"Products":[{"DefinitionId":"plank"}]}',
     '{"Items":[{"Id":"material","Value":"money","Amount":300,"IsDoubleable":false,"Weight":0}]}',
     '{"Items":[{"Id":"material","Value":"gem","Amount":30,"IsDoubleable":false,"Weight":0}]}', '1931', 2, '');
INSERT INTO factory_recipe (id, price, name_loca_key, product, workers, order_id, duration, view_slot, levels) VALUES
    ('recipe_workshop_coal', '{"Items":[{"Type":"id","Amount":5,"Value":"money"}]}', 'recipe_workshop_coal_name',
     '{"Items":[{"Id":"material","Value":"coal","Amount":30,"IsDoubleable":false,"Weight":0}]}', 2, 1, 120, 1,
     '1_workshop;2_workshop'),
    ('recipe_workshop_fuel', '', 'recipe_workshop_fuel_name',
     '{"Items":[{"Id":"material","Value":"fuel","Amount":2,"IsDoubleable":false,"Weight":0}]}', 1, 1, 60, 2,
     '1_workshop;2_workshop'),
    ('recipe_workshop_plank', '{"Items":[{"Type":"id","Amount":2,"Value":"coal"}]}', 'recipe_workshop_plank_name',
     '{"Items":[{"Id":"material","Value":"plank","Amount":3,"IsDoubleable":false,"Weight":0}]}', 1, 1, 300, 3,
     '2_workshop');

INSERT INTO factory_worker_consumable (id, material_id, workers_amount) VALUES
    ('worker_coffee', 'coal', 3),
    ('worker_tea', 'fuel', 2);

INSERT INTO mega_job_locomotive (id, distance, fuel_cost_per_slot, speed_up_fuel_cost_per_slot, durability_cost,
                                 era_id, era_order, min_power, reward, contract_partner_asset, name_loca_key,
                                 story_loca_key, speech_group_id, wagon_ids, cargo_asset_id, location_id,
                                 unlock_by_keys) VALUES
    ('mega_job_1', 1500, 99, 99, 99, 'era_1', 1, 99,
     '{"Items": [{"Id": 1, "Value": "money", "Amount": 300, "IsDoubleable": false, "Weight": 0}]}', 'partner_a',
     'mega_job_1_name', 'mega_job_1_story', 'speech_mega_1', 'hopper_large;;hopper_large', 'coal', 'location_start',
     'key_mega_job_1'),
    ('mega_job_2', 800, 0, 0, 0, 'era_1', 2, 0, NULL, NULL, 'mega_job_2_name', NULL, '', '', 'coal', 'location_c', ''),
    ('mega_job_3', 800, 0, 0, 0, 'era_2', 1, 0, NULL, NULL, 'mega_job_3_name', NULL, NULL, NULL, 'coal', 'location_a',
     ''),
    ('mega_job_d', 800, 0, 0, 0, 'era_2', 2, 0, NULL, NULL, 'mega_job_d_name', NULL, NULL, NULL, 'coal', 'location_d',
     '');

-- Slots of mega_job_1 in table order b, A, c (sorted by id without case: A, b, c).
INSERT INTO mega_job_locomotive_slot (id, mega_job_id, train_condition) VALUES
    ('slot_b', 'mega_job_1', '[{"type": 0, "engine_type": "steam"}]'),
    ('slot_A', 'mega_job_1', ''),
    ('slot_other', 'mega_job_2', NULL),
    ('slot_c', 'mega_job_1', '[{"type": 1, "stat_name": "Power", "amount": 3}]');

INSERT INTO mega_job_wagon (id, travel_time, fuel_cost, speed_up_fuel_cost, era_id, era_order, min_capacity, reward,
                            name_loca_key, story_loca_key, locomotive_ids, location_id, unlock_by_keys) VALUES
    ('wagon_job_1', 600, 10, 20, 'era_1', 1, 30,
     '{"Items": [{"Id": 1, "Value": "money", "Amount": 50, "IsDoubleable": false, "Weight": 0}]}', 'wagon_job_1_name',
     'wagon_job_1_story', 'loco_steam_1;loco_diesel_1', 'location_start', 'key_wagon_job');

INSERT INTO mega_job_wagon_slot (id, mega_job_id, wagon_category_id, wagon_max_amount) VALUES
    ('wagon_slot_1', 'wagon_job_1', 'hopper', 4);

-- Sorted 2, 1, 3 against their table order; cycles of 1, 2 and 3 hours; the second line's
-- milestones all need power.
INSERT INTO cargo_automation_line (id, income_material_id, travel_time, base_speed_up_fuel_cost, name_loca_key,
                                   sprite_id, sort, first_time_reward, unlock_by_keys) VALUES
    ('cargo_line_1', 'coal', 3600, 100, 'cargo_line_1_name', 'sprite_cargo_line_1', 2, '{"Items": [{"Id": 1, "Value": "gem", "Amount": 5, "IsDoubleable": false, "Weight": 0}]}',
     'key_cargo_line'),
    ('cargo_line_2', 'coal', 7200, 40, 'cargo_line_2_name', 'sprite_cargo_line_2', 1, NULL, ''),
    ('cargo_line_3', 'coal', 10800, 10, 'cargo_line_3_name', 'sprite_cargo_line_3', 3, NULL, '');

INSERT INTO cargo_automation_line_slot (id, slot_id, line_id, req_era_year, unlock_price, train_condition) VALUES
    ('cl1_s1', 1, 'cargo_line_1', '1930', '', ''),
    ('cl1_s2', 2, 'cargo_line_1', '1930', NULL, '[{"type": 1, "stat_name": "Power", "amount": 3}]'),
    ('cl1_s3', 3, 'cargo_line_1', '1940', '{"Items": [{"Id": 1, "Value": "money", "Amount": 50, "IsDoubleable": false, "Weight": 0}]}', ''),
    ('cl2_s1', 1, 'cargo_line_2', '1930', '', ''),
    ('cl3_s1', 1, 'cargo_line_3', '1930', '', '');

-- The first line's rows need 0, 50, 50 and 120 power, in that order.
INSERT INTO cargo_automation_line_milestone (id, level, line_id, min_power, income_reward) VALUES
    ('cl1_m1', 1, 'cargo_line_1', 0, '{"Items": [{"Id": 1, "Value": "coal", "Amount": 40, "IsDoubleable": false, "Weight": 0}]}'),
    ('cl1_m2', 2, 'cargo_line_1', 50, '{"Items": [{"Id": 1, "Value": "coal", "Amount": 80, "IsDoubleable": false, "Weight": 0}]}'),
    ('cl1_m3', 3, 'cargo_line_1', 50, '{"Items": [{"Id": 1, "Value": "coal", "Amount": 100, "IsDoubleable": false, "Weight": 0}]}'),
    ('cl1_m4', 4, 'cargo_line_1', 120, '{"Items": [{"Id": 1, "Value": "coal", "Amount": 200, "IsDoubleable": false, "Weight": 0}]}'),
    ('cl2_m1', 1, 'cargo_line_2', 10, '{"Items": [{"Id": 1, "Value": "coal", "Amount": 60, "IsDoubleable": false, "Weight": 0}]}'),
    ('cl2_m2', 2, 'cargo_line_2', 30, '{"Items": [{"Id": 1, "Value": "coal", "Amount": 90, "IsDoubleable": false, "Weight": 0}]}'),
    ('cl3_m1', 1, 'cargo_line_3', 1, '{"Items": [{"Id": 1, "Value": "coal", "Amount": 30, "IsDoubleable": false, "Weight": 0}, {"Id": 1, "Value": "gem", "Amount": 2, "IsDoubleable": false, "Weight": 0}]}');

INSERT INTO passenger_automation_line (id, name_loca_key, sprite_id, region_id, sort, unlock_by_keys,
                                       first_time_reward) VALUES
    ('passenger_line_1', 'passenger_line_1_name', 'sprite_passenger_line_1', 'region_1', 2, 'key_passenger_line',
     '{"Items": [{"Id": 1, "Value": "gem", "Amount": 3, "IsDoubleable": false, "Weight": 0}]}'),
    ('passenger_line_2', 'passenger_line_2_name', 'sprite_passenger_line_2', 'region_1', 1, '', NULL),
    ('passenger_line_3', 'passenger_line_3_name', 'sprite_passenger_line_3', 'region_1', 3, '', NULL);

INSERT INTO passenger_automation_line_slot (id, slot_id, line_id, req_era_year, unlock_price, train_condition) VALUES
    ('pl1_s1', 1, 'passenger_line_1', '1930', '', ''),
    ('pl1_s2', 2, 'passenger_line_1', '1930', '', ''),
    ('pl1_s3', 3, 'passenger_line_1', '1940', '{"Items": [{"Id": 1, "Value": "money", "Amount": 30, "IsDoubleable": false, "Weight": 0}]}', ''),
    ('pl2_s1', 1, 'passenger_line_2', '1930', '', ''),
    ('pl3_s1', 1, 'passenger_line_3', '1930', '', '');

INSERT INTO passenger_automation_line_milestone (id, level, line_id, min_capacity, use_passengers,
                                                 income_reward) VALUES
    ('pl1_m1', 1, 'passenger_line_1', 10, 60, '{"Items": [{"Id": 1, "Value": "money", "Amount": 60, "IsDoubleable": false, "Weight": 0}]}'),
    ('pl1_m2', 2, 'passenger_line_1', 40, 80, '{"Items": [{"Id": 1, "Value": "money", "Amount": 120, "IsDoubleable": false, "Weight": 0}]}'),
    ('pl2_m1', 1, 'passenger_line_2', 10, 50, '{"Items": [{"Id": 1, "Value": "money", "Amount": 40, "IsDoubleable": false, "Weight": 0}]}'),
    ('pl3_m1', 1, 'passenger_line_3', 10, 30, '{"Items": [{"Id": 1, "Value": "money", "Amount": 20, "IsDoubleable": false, "Weight": 0}]}');

INSERT INTO car_spawn_rate (id, population_from, population_to, car_amount_from, car_amount_to) VALUES
    (1, 0, 100, 1, 3),
    (2, 100, 500, 3, 6);

INSERT INTO game_settings (module, name, value) VALUES
    ('cargo_automation_line', 'min_speed_up_price_coefficient', '33'),
    ('cargo_automation_line', 'reward_coefficient_for_ad', '0.5'),
    ('passenger_automation_depot', 'travel_time', '3600'),
    ('passenger_automation_depot', 'income_material_id', 'money');

INSERT INTO supply_depot (id, unlock_by_keys) VALUES
    ('supply_depot_1', 'key_supply_depot'),
    ('supply_depot_2', NULL);

-- The lowest level of the table is neither its first row nor a row of the first depot.
INSERT INTO supply_depot_level (id, supply_depot_id, level, upgrade_cooldown, price, req_player_level, req_era_year,
                                gem_price, gem_req_player_level, gem_req_era_year, building_visual_index) VALUES
    ('sd2_l5', 'supply_depot_2', 5, 10, NULL, NULL, '1930', NULL, NULL, '1930', 5),
    ('sd1_l1', 'supply_depot_1', 1, 600,
     '{"Items": [{"Id": 1, "Value": "coal", "Amount": 40, "IsDoubleable": false, "Weight": 0}]}', '1930', '1930',
     '{"Items": [{"Id": 1, "Value": "gem", "Amount": 12, "IsDoubleable": false, "Weight": 0}]}', '1930', '1930', 1),
    ('sd1_l2', 'supply_depot_1', 2, 1200,
     '{"Items": [{"Id": 1, "Value": "coal", "Amount": 80, "IsDoubleable": false, "Weight": 0}]}', '1930', '1940',
     '{"Items": [{"Id": 1, "Value": "gem", "Amount": 30, "IsDoubleable": false, "Weight": 0}]}', '1930', '1930', 2),
    ('sd1_l0', 'supply_depot_1', 0, 0, NULL, NULL, '1930', NULL, NULL, '1930', 0);

INSERT INTO game_settings (module, name, value) VALUES
    ('player', 'demographic_survey_gem_reward_amount', '15'),
    ('player', 'hq_logo_change_cooldown', '60');

INSERT INTO error_to_allow (error_description) VALUES
    ('Request timeout'),
    ('Connection reset by peer');

INSERT INTO profanity_blacklist (word) VALUES
    ('badword'),
    ('worseword');

INSERT INTO locomotive (id, asset_name, name_loca_key, engine_type, era_id, regular_content_offer_id, accelerate_time,
                        brake_time, reflection_probe) VALUES
    ('loco_steam_1', 'loco_steam_asset', 'loco_steam_name', 'steam', 'era_1', NULL, 2.5, 1.25, 'probe_day'),
    ('loco_diesel_1', 'loco_diesel_asset', 'loco_diesel_name', 'diesel', 'era_2', 'offer_loco_diesel', 3, 2, 'probe_night'),
    ('loco_electric_1', 'loco_electric_asset', 'loco_electric_name', 'electric', 'era_2', '', 1.5, 1, '');

INSERT INTO passenger_train (id, era_id, asset_name, name_loca_key, engine_type, wagon_asset_names, min_wagons_count,
                             max_wagons_count, regular_content_offer_id, accelerate_time, brake_time, reflection_probe) VALUES
    ('pt_steam_1', 'era_1', 'pt_steam_asset', 'pt_steam_name', 'steam', 'coach_a;coach_b;coach_c', 2, 5,
     'offer_pt_steam', 4, 2.5, 'probe_day'),
    ('pt_diesel_1', 'era_2', 'pt_diesel_asset', 'pt_diesel_name', 'diesel', '', 1, 3, NULL, 3.5, 1.5, 'probe_night');

-- The running client's passenger train (the test backend's): a steam train of the player's era, so
-- the locomotive depot lists it on that era's tab.
INSERT INTO passenger_train (id, era_id, asset_name, name_loca_key, engine_type, wagon_asset_names, min_wagons_count,
                             max_wagons_count, regular_content_offer_id, accelerate_time, brake_time, reflection_probe) VALUES
    ('pt_steam_1930', '1930', 'pt_steam_asset', 'pt_steam_name', 'steam', 'coach_a;coach_b;coach_c', 2, 5, NULL, 4,
     2.5, 'probe_day');

-- The running client's idle locomotive (the test backend's): a steam locomotive of the first era.
INSERT INTO locomotive (id, asset_name, name_loca_key, engine_type, era_id, regular_content_offer_id, accelerate_time,
                        brake_time, reflection_probe) VALUES
    ('loco_steam_1930', 'loco_steam_asset', 'loco_steam_name', 'steam', '1930', NULL, 2.5, 1.25, 'probe_day');

INSERT INTO locomotive (id, asset_name, name_loca_key, engine_type, era_id, regular_content_offer_id, accelerate_time,
                        brake_time, reflection_probe) VALUES
    ('loco_event_1', 'loco_event_asset', 'loco_event_name', 'steam', 'era_1', NULL, 2, 1, 'probe_day');

INSERT INTO locomotive_stat (id, era_id, category, base_upgrade_id, upgrades_basic, upgrades_advanced, power_base,
                             power_growth, fuel_efficiency_base, fuel_efficiency_growth, durability_base,
                             durability_growth, speed_base, speed_growth) VALUES
    ('stat_era_1_1', 'era_1', 1, 100, 3, 2, 4, 1, 2, 1, 10, 5, 40, 10),
    ('stat_era_2_1', 'era_2', 1, 200, 2, 0, 6, 2, 3, 2, 20, 10, 60, 15);

INSERT INTO passenger_train_stat (id, era_id, category, base_upgrade_id, upgrades_basic, upgrades_advanced,
                                  capacity_base, capacity_growth, fuel_efficiency_base, fuel_efficiency_growth,
                                  durability_base, durability_growth, speed_base, speed_growth) VALUES
    ('pt_stat_era_1_1', 'era_1', 1, 300, 2, 3, 50, 10, 1, 1, 12, 4, 30, 5),
    ('pt_stat_1930_1', '1930', 1, 300, 2, 3, 50, 10, 1, 1, 12, 4, 30, 5);

INSERT INTO locomotive_upgrade_price (id, power_price, fuel_efficiency_price, durability_price, speed_price,
                                      advanced_power_price) VALUES
    (101, '{"Items":[{"Id":1,"Value":"money","Amount":100,"IsDoubleable":"0","Weight":0}]}',
     '{"Items":[{"Id":1,"Value":"money","Amount":110,"IsDoubleable":"0","Weight":0}]}',
     '{"Items":[{"Id":1,"Value":"money","Amount":120,"IsDoubleable":"0","Weight":0}]}',
     '{"Items":[{"Id":1,"Value":"money","Amount":130,"IsDoubleable":"0","Weight":0}]}', ''),
    (102, '{"Items":[{"Id":1,"Value":"money","Amount":200,"IsDoubleable":"0","Weight":0}]}',
     '{"Items":[{"Id":1,"Value":"money","Amount":210,"IsDoubleable":"0","Weight":0}]}',
     '{"Items":[{"Id":1,"Value":"money","Amount":220,"IsDoubleable":"0","Weight":0}]}',
     '{"Items":[{"Id":1,"Value":"money","Amount":230,"IsDoubleable":"0","Weight":0}]}', ''),
    (103, '{"Items":[{"Id":1,"Value":"money","Amount":300,"IsDoubleable":"0","Weight":0}]}',
     '{"Items":[{"Id":1,"Value":"money","Amount":310,"IsDoubleable":"0","Weight":0}]}',
     '{"Items":[{"Id":1,"Value":"money","Amount":320,"IsDoubleable":"0","Weight":0}]}',
     '{"Items":[{"Id":1,"Value":"money","Amount":330,"IsDoubleable":"0","Weight":0}]}', NULL),
    (104, '', '', '', '',
     '{"Items":[{"Id":1,"Value":"money","Amount":400,"IsDoubleable":"0","Weight":0},{"Id":1,"Value":"coal","Amount":5,"IsDoubleable":"0","Weight":0}]}'),
    (105, '', '', '', '', '{"Items":[{"Id":1,"Value":"money","Amount":500,"IsDoubleable":"0","Weight":0}]}');

INSERT INTO locomotive_info (locomotive_id, build_date, country, engine, whyte, length, weight, tractive_effort,
                             power_units) VALUES
    ('loco_steam_1', '1904', 'Nordland', 'Two-cylinder', '4-6-2', '21.3 m', '96 t', '140 kN', '1');

INSERT INTO locomotive_durability_consumable (id, material_id, durability_amount) VALUES
    ('repair_kit', 'coal', 5);

INSERT INTO event_run (id, locomotive_ids, event_id, factory_ids) VALUES
    ('event_run_1', 'loco_event_1;;', 'event_tutorial', 'event_mill'),
    ('event_run_2', '', 'event_harvest', 'mill;factory_1');

INSERT INTO boost (id, category, operation, sprite_id, value, affected) VALUES
    ('boost_fuel_1', 'job_fuel_cost', 'multiply', 'icon_boost_fuel', 0.9, '{"Type":"job","Affected":[]}'),
    ('boost_speed_1', 'train_speed', 'addition', 'icon_boost_speed', 5, '{"Type":"locomotive","Affected":[]}'),
    ('speed_20', 'locomotive_speed', 'multiply', 'icon_speed', 20, '{"Type":"no_affected","Affected":[]}'),
    ('speed_30', 'locomotive_speed', 'multiply', 'icon_speed', 30, '{"Type":"no_affected","Affected":[]}'),
    ('fuel_80', 'job_fuel_cost', 'multiply', 'icon_fuel', 80, '{"Type":"no_affected","Affected":[]}'),
    ('fuel_50', 'job_fuel_cost', 'multiply', 'icon_fuel', 50, '{"Type":"no_affected","Affected":[]}'),
    ('income_plus_5', 'material_income', 'addition', 'icon_income', 5, '{"Type":"no_affected","Affected":[]}'),
    ('income_times_50', 'material_income', 'multiply', 'icon_income', 50, '{"Type":"no_affected","Affected":[]}'),
    ('income_coal', 'material_income', 'addition', 'icon_income', 7,
     '{"Type":"material","Affected":[{"Type":"material_id","Value":"coal"}]}'),
    ('income_any_material', 'material_income', 'addition', 'icon_income', 11, '{"Type":"material","Affected":[]}'),
    ('income_two_targets', 'material_income', 'addition', 'icon_income', 13,
     '{"Type":"material","Affected":[{"Type":"material_id","Value":"coal"},{"Type":"material_id","Value":"fuel"}]}'),
    ('warehouse_plus_20', 'warehouse_capacity', 'multiply', 'icon_warehouse', 20, '{"Type":"no_affected","Affected":[]}'),
    ('harvest_workers', 'factory_workers', 'multiply', 'icon_workers', 50,
     '{"Type":"factory","Affected":[{"Type":"factory_event","Value":"event_harvest"}]}');

-- The cargo road: a hopper job at location_start (distance 100) and a story job at location_a.
UPDATE location SET distance = 100, rail_max_visual_index = 3, name_loca_key = 'location_start_name',
                    sprite_id = 'location_start_sprite' WHERE id = 'location_start';
UPDATE location SET distance = 50, speech_group_id = 'speech_location_a' WHERE id = 'location_a';
UPDATE location SET distance = 80, show_new_cinematic = 1 WHERE id = 'location_c';

INSERT INTO job_line (id, era_id) VALUES
    ('line_1', 'era_1');

INSERT INTO job_type (type, background_color) VALUES
    ('passenger', 255),
    ('cargo', 65280),
    ('raw_material', 16711680);

INSERT INTO job (id, type, location_id, job_line_id, level, train_condition, time_limit, name_loca_key, sprite_id,
                 speech_group_id) VALUES
    ('job_coal_1', 'Cargo', 'location_start', NULL, 1,
     '[{"type":1,"stat_name":"Speed","amount":40},{"type":0,"engine_type":"steam"}]', 0, 'job_coal_1_name', 'job_coal', NULL),
    ('job_story_1', 'cargo', 'location_a', 'line_1', 2, '', 0, 'job_story_1_name', 'job_story', 'speech_story_1'),
    ('job_ore_raw', 'raw_material', 'location_start', NULL, 1, '[]', 0, 'job_ore_raw_name', 'job_ore', ''),
    ('job_passengers', 'passenger', 'location_c', NULL, 1, NULL, 0, 'job_passengers_name', 'job_passengers', NULL),
    ('job_b_cargo', 'cargo', 'location_c', '', 1, NULL, 0, 'job_b_cargo_name', 'job_b', NULL),
    ('job_exchange_1', 'exchange', 'location_c', NULL, 1, NULL, 0, 'job_exchange_1_name', 'job_exchange', NULL),
    ('job_d_cargo', 'cargo', 'location_d', NULL, 1, NULL, 0, 'job_d_cargo_name', 'job_d', NULL),
    ('job_d_passengers', 'passenger', 'location_d', NULL, 1, NULL, 0, 'job_d_passengers_name', 'job_d', NULL);

INSERT INTO wagon_category (id, materials, name_loca_key, sorting) VALUES
    ('hopper', 'coal;ore', 'wagon_category_hopper', 1),
    ('boxcar', 'money', 'wagon_category_boxcar', 2);

INSERT INTO wagon (id, asset_name, name_loca_key, category_id, type, capacity, era_id, regular_content_offer_id, length) VALUES
    ('hopper_basic_1', 'hopper_basic_1_asset', 'hopper_basic_1_name', 'hopper', 'hopper_basic', 10, 'era_1', NULL, 12.5),
    ('hopper_basic_2', 'hopper_basic_2_asset', 'hopper_basic_2_name', 'hopper', 'hopper_basic', 12, 'era_1', NULL, 12.5),
    ('hopper_large', 'hopper_large_asset', 'hopper_large_name', 'hopper', 'hopper_large', 30, 'era_1', 'offer_hopper', 14),
    ('hopper_medium_a', 'hopper_medium_a_asset', 'hopper_medium_a_name', 'hopper', 'hopper_medium', 20, 'era_1', NULL, 13),
    ('hopper_medium_b', 'hopper_medium_b_asset', 'hopper_medium_b_name', 'hopper', 'hopper_medium', 20, 'era_2', NULL, 13),
    ('boxcar_basic_1', 'boxcar_basic_1_asset', 'boxcar_basic_1_name', 'boxcar', 'boxcar_basic', 8, 'era_1', NULL, 11);

-- Advanced wagons of the player's era, which the wagon depot lists (its era chain starts at 1930).
INSERT INTO wagon (id, asset_name, name_loca_key, category_id, type, capacity, era_id, regular_content_offer_id, length) VALUES
    ('hopper_large_1930', 'hopper_large_asset', 'hopper_large_name', 'hopper', 'hopper_large', 30, '1930', 'offer_hopper',
     14),
    ('boxcar_large_1930', 'boxcar_basic_1_asset', 'boxcar_large_1930_name', 'boxcar', 'boxcar_large', 16, '1930',
     'offer_boxcar', 11);

INSERT INTO wagon_default_level (id, level, category_id, wagon_id) VALUES
    ('hopper_level_1', 1, 'hopper', 'hopper_basic_1'),
    ('hopper_level_2', 2, 'hopper', 'hopper_basic_2'),
    ('boxcar_level_1', 1, 'boxcar', 'boxcar_basic_1'),
    ('boxcar_level_2', 2, 'boxcar', 'boxcar_basic_1');

INSERT INTO wagon_depot_level (level, capacity, upgrade_cooldown, price, req_era_year, gem_req_era_year, gem_price,
                               upgrade_categories, building_visual_index, rails_visual_index, rails_count,
                               wagon_capacity_diff) VALUES
    (1, 10, 0, '', '', '', '', 0, 1, 1, 1, ''),
    (2, 20, 600, '{"Items":[{"Id":1,"Value":"money","Amount":100,"IsDoubleable":"0","Weight":0}]}', '1930', '1930',
     '{"Items":[{"Id":1,"Value":"gem","Amount":7,"IsDoubleable":"0","Weight":0}]}', 1, 2, 2, 2,
     '{"boxcar":2,"container_car":0,"flatcar":0,"hopper_closed":0,"livestock_car":0,"tank_car":0}'),
    (3, 30, 1200, '{"Items":[{"Id":1,"Value":"money","Amount":300,"IsDoubleable":"0","Weight":0}]}', '1940', '1930',
     '{"Items":[{"Id":1,"Value":"gem","Amount":20,"IsDoubleable":"0","Weight":0}]}', 0, 3, 2, 3, '');

-- A row without a material is never found by a material id.
INSERT INTO consumable (id, material_id, type, amount) VALUES
    ('consumable_none', NULL, 'boost', 1),
    ('consumable_fuel', 'fuel', 'fuel', 10),
    ('consumable_fuel_2', 'fuel', 'fuel', 20);

INSERT INTO game_settings (module, name, value) VALUES
    ('ad_crate', 'spawn_durations', '[60,120,300]'),
    ('ad_crate', 'reset_duration', '86400');

-- Price rows 301.. of the passenger stat row pt_stat_era_1_1 (base 300).
INSERT INTO passenger_train_upgrade_price (id, capacity_price, fuel_efficiency_price, durability_price, speed_price,
                                           advanced_capacity_price) VALUES
    (301, '{"Items": [{"Id": 1, "Value": "money", "Amount": 10, "IsDoubleable": false, "Weight": 0}]}', '{"Items": [{"Id": 1, "Value": "money", "Amount": 11, "IsDoubleable": false, "Weight": 0}]}', '{"Items": [{"Id": 1, "Value": "money", "Amount": 12, "IsDoubleable": false, "Weight": 0}]}', '{"Items": [{"Id": 1, "Value": "money", "Amount": 13, "IsDoubleable": false, "Weight": 0}]}', '{"Items": [{"Id": 1, "Value": "money", "Amount": 100, "IsDoubleable": false, "Weight": 0}]}'),
    (302, '{"Items": [{"Id": 1, "Value": "money", "Amount": 20, "IsDoubleable": false, "Weight": 0}]}', '{"Items": [{"Id": 1, "Value": "money", "Amount": 22, "IsDoubleable": false, "Weight": 0}]}', '{"Items": [{"Id": 1, "Value": "money", "Amount": 24, "IsDoubleable": false, "Weight": 0}]}', '{"Items": [{"Id": 1, "Value": "money", "Amount": 26, "IsDoubleable": false, "Weight": 0}]}', '{"Items": [{"Id": 1, "Value": "money", "Amount": 200, "IsDoubleable": false, "Weight": 0}]}'),
    (303, '{"Items": [{"Id": 1, "Value": "money", "Amount": 30, "IsDoubleable": false, "Weight": 0}]}', '{"Items": [{"Id": 1, "Value": "money", "Amount": 33, "IsDoubleable": false, "Weight": 0}]}', '{"Items": [{"Id": 1, "Value": "money", "Amount": 36, "IsDoubleable": false, "Weight": 0}]}', '{"Items": [{"Id": 1, "Value": "money", "Amount": 39, "IsDoubleable": false, "Weight": 0}]}', '{"Items": [{"Id": 1, "Value": "money", "Amount": 300, "IsDoubleable": false, "Weight": 0}]}'),
    (304, '{"Items": [{"Id": 1, "Value": "money", "Amount": 40, "IsDoubleable": false, "Weight": 0}]}', '{"Items": [{"Id": 1, "Value": "money", "Amount": 44, "IsDoubleable": false, "Weight": 0}]}', '{"Items": [{"Id": 1, "Value": "money", "Amount": 48, "IsDoubleable": false, "Weight": 0}]}', '{"Items": [{"Id": 1, "Value": "money", "Amount": 52, "IsDoubleable": false, "Weight": 0}]}', '{"Items": [{"Id": 1, "Value": "money", "Amount": 400, "IsDoubleable": false, "Weight": 0}]}'),
    (305, '{"Items": [{"Id": 1, "Value": "money", "Amount": 50, "IsDoubleable": false, "Weight": 0}]}', '{"Items": [{"Id": 1, "Value": "money", "Amount": 55, "IsDoubleable": false, "Weight": 0}]}', '{"Items": [{"Id": 1, "Value": "money", "Amount": 60, "IsDoubleable": false, "Weight": 0}]}', '{"Items": [{"Id": 1, "Value": "money", "Amount": 65, "IsDoubleable": false, "Weight": 0}]}', '{"Items": [{"Id": 1, "Value": "money", "Amount": 500, "IsDoubleable": false, "Weight": 0}]}'),
    (306, '{"Items": [{"Id": 1, "Value": "money", "Amount": 60, "IsDoubleable": false, "Weight": 0}]}', '{"Items": [{"Id": 1, "Value": "money", "Amount": 66, "IsDoubleable": false, "Weight": 0}]}', '{"Items": [{"Id": 1, "Value": "money", "Amount": 72, "IsDoubleable": false, "Weight": 0}]}', '{"Items": [{"Id": 1, "Value": "money", "Amount": 78, "IsDoubleable": false, "Weight": 0}]}', '{"Items": [{"Id": 1, "Value": "money", "Amount": 600, "IsDoubleable": false, "Weight": 0}]}');

INSERT INTO passenger_train_info (passenger_train_id, build_date, country, engine, whyte, length, weight,
                                  tractive_effort, power_units) VALUES
    ('pt_steam_1', '1925', 'Nowhere', 'steam', '4-6-2', '21 m', '150 t', '140 kN', '1'),
    ('pt_steam_1930', '1925', 'Nowhere', 'steam', '4-6-2', '21 m', '150 t', '140 kN', '1');

-- Level 1 unloads 60 passengers per 100 s; level 2 unloads 8.
INSERT INTO passenger_station_level (level, unload_rails_count, unloaded_passengers_count_per_hundred_seconds, capacity,
                                     warehouse_limit, upgrade_cooldown, price, req_era_year, gem_req_era_year, gem_price,
                                     building_visual_index, rails_visual_index) VALUES
    (1, 2, 60, 100, 0, 0, NULL, '1930', '1930', NULL, 1, 1),
    (2, 3, 8, 150, 0, 300, '{"Items": [{"Id": 1, "Value": "money", "Amount": 50, "IsDoubleable": false, "Weight": 0}]}', '1930', '1930', '{"Items": [{"Id": 1, "Value": "gem", "Amount": 9, "IsDoubleable": false, "Weight": 0}]}', 2, 2);

-- The cargo crane: 20, 40 and 80 wagons per 100 s; trains detach by themselves below level 2.
INSERT INTO cargo_crane_level (level, upgrade_cooldown, unload_rails_count, rails_count,
                               unloaded_wagons_count_per_hundred_seconds, price, req_era_year, gem_price,
                               gem_req_era_year, building_visual_index, rails_visual_index, peron_length) VALUES
    (1, 0, 2, 1, 20, '', '', '', '', 1, 1, 40),
    (2, 600, 3, 2, 40, '{"Items":[{"Id":"material","Value":"money","Amount":1000,"IsDoubleable":false,"Weight":0}]}',
     '1931', '{"Items":[{"Id":"material","Value":"gem","Amount":50,"IsDoubleable":false,"Weight":0}]}',
     '1931', 2, 2, 50),
    (3, 1200, 4, 3, 80, '{"Items":[{"Id":"material","Value":"money","Amount":2000,"IsDoubleable":false,"Weight":0}]}',
     '1933', '{"Items":[{"Id":"material","Value":"gem","Amount":90,"IsDoubleable":false,"Weight":0}]}',
     '1931', 3, 3, 60.5);

INSERT INTO game_settings (module, name, value) VALUES
    ('tutorial', 'auto_detach_to_cargo_crane_level', '2');

-- The fuel station: level 1 holds 100 and refills 10 an hour; level 2 holds 150 and refills 25 an hour,
-- level 3 25 every half hour.
-- Its fuel train is the steam locomotive with basic hoppers (the definitions hold no fuel vehicles).
INSERT INTO fuel_station_level (level, capacity, fuel_regen_interval, fuel_regen_amount, warehouse_limit,
                                upgrade_cooldown, req_era_year, price, gem_price, gem_req_era_year,
                                building_visual_index, fuel_locomotive_id, fuel_wagon_id, fuel_wagon_amount) VALUES
    (1, 100, 3600, 10, 200, 0, '', '', '', '', 1, 'loco_steam_1', 'hopper_basic_1', 5),
    (2, 150, 3600, 25, 300, 900, '1931',
     '{"Items":[{"Id":"material","Value":"money","Amount":800,"IsDoubleable":false,"Weight":0}]}',
     '{"Items":[{"Id":"material","Value":"gem","Amount":40,"IsDoubleable":false,"Weight":0}]}', '1931', 2,
     'loco_steam_1', 'hopper_basic_1', 6),
    (3, 200, 1800, 25, 400, 1800, '1933',
     '{"Items":[{"Id":"material","Value":"money","Amount":1600,"IsDoubleable":false,"Weight":0}]}',
     '{"Items":[{"Id":"material","Value":"gem","Amount":80,"IsDoubleable":false,"Weight":0}]}', '1931', 3,
     'loco_steam_1', 'hopper_basic_1', 8),
    -- A broken row: cycles of no length that refill nothing.
    (9, 100, 0, 0, 200, 0, '', '', '', '', 1, 'loco_fuel', 'wagon_fuel', 0);

-- Boosts of the crane's rate and the fuel station's capacity and warehouse limit.
INSERT INTO boost (id, category, operation, sprite_id, value, affected) VALUES
    ('crane_double', 'cargo_crane_manipulate', 'multiply', 'icon_crane', 200, '{"Type":"no_affected","Affected":[]}'),
    ('fuel_capacity_50', 'fuel_station_capacity', 'multiply', 'icon_fuel', 50, '{"Type":"no_affected","Affected":[]}'),
    ('fuel_limit_plus_100', 'fuel_station_warehouse_limit', 'addition', 'icon_fuel', 100,
     '{"Type":"no_affected","Affected":[]}');

-- Event-factory recipes are scaled by the current era year's coefficient; a requirement row
-- names the year it asks for.
INSERT INTO era_year (id, name_loca_key, recipe_coefficient) VALUES
    ('1931', 'year_1931', 1.3),
    ('1932', 'year_1932', 1),
    ('1933', 'year_1933', 1.5);

-- The trains' fuel, which the fuel station makes; it takes no room in the warehouse.
INSERT INTO material (id, type, name_loca_key, sprite_id, scale_type, hidden, era_id, gem_price, max_gem_price, event_id,
                      tags, unlock_by_keys, popup_action) VALUES
    ('train_fuel', 'currency', 'material_train_fuel', 'icon_train_fuel', '', 0, 'era_1', 0, 0, '', '', '', 'market');

-- The era chain 1930 -> 1950 -> 1970 (the last era is not released yet) with its years, in one
-- order through all eras; map points count per era.
INSERT INTO era (id, previous_era_id, next_era_id, name_loca_key, year_loca_key, sprite_id, fuel_cost_coefficient,
                 unlock_by_keys, rewards, req_map_point, map_asset, is_available, req_cargo_automations,
                 req_passenger_automations, cars) VALUES
    ('1930', NULL, '1950', 'era_1930_name', '1930', 'icon_era_1930', 1, '', '', 40, 'Map1930', 1, 1, 1,
     '["car_sedan","car_truck"]'),
    ('1950', '1930', '1970', 'era_1950_name', '1950', 'icon_era_1950', 1.5, 'key_era_1950',
     '{"Items":[{"Id":"material","Value":"plank","Amount":10,"IsDoubleable":false,"Weight":0}]}', 60, 'Map1950', 1, 2,
     1, ''),
    ('1970', '1950', NULL, 'era_1970_name', '1970', 'icon_era_1970', 2, 'key_era_1970', '', 80, 'Map1970', 0, 3,
     2, '[]');

-- 1950 asks for three cargo lines where 1930 asked for one: its freight card counts the two
-- beyond 1930's.
UPDATE era SET req_cargo_automations = 3 WHERE id = '1950';

INSERT INTO era_year (id, era_id, name_loca_key, next_id, sorting, recipe_coefficient) VALUES
    ('1930', '1930', 'year_1930', '1940', 1, 1),
    ('1940', '1930', 'year_1940', '1950', 2, 1.25),
    ('1960', '1950', 'year_1960', '1970', 4, 1.5),
    ('1950', '1950', 'year_1950', '1960', 3, 1.5),
    ('1955', '1950', 'year_1955', '1960', 3, 1.5),
    ('1970', '1970', 'year_1970', '', 5, 2);

INSERT INTO material (id, type, name_loca_key, sprite_id, scale_type, hidden, era_id, gem_price, max_gem_price, event_id,
                      tags, unlock_by_keys, popup_action) VALUES
    ('map_point', 'currency', 'material_map_point', 'icon_map_point', '', 0, '1930', 0, 0, '', '', '', 'no_action');

-- The chest an event pass's end milestones give; it is not kept in the warehouse's lists.
INSERT INTO material (id, type, name_loca_key, sprite_id, scale_type, hidden, era_id, gem_price, max_gem_price, event_id,
                      tags, unlock_by_keys, popup_action) VALUES
    ('event_endless_chest', 'currency', 'material_event_endless_chest', 'icon_event_endless_chest', '', 1, '1930', 0,
     0, 'event_spring', '', '', 'no_action');

INSERT INTO material_scale_coefficient (material_id, era_id, coefficient, pack_coefficient) VALUES
    ('plank', '1950', 1.5, 1.0),
    ('plank', '1970', 1.25, 2.0);

INSERT INTO train_yard_building (id, name_loca_key) VALUES
    ('passenger_station', 'building_passenger_station'),
    ('fuel_station', 'building_fuel_station');

-- The live events: the tutorial's and the harvest's runs above, and two runs of the spring event
-- with their schedule, pass, shop and the things that belong to them. The second spring run has no
-- region, and two semicolons in its factory list.
UPDATE event_run SET region_id = 'region_event_tutorial', event_pass_id = 'pass_tutorial' WHERE id = 'event_run_1';
UPDATE event_run SET region_id = 'region_event_harvest' WHERE id = 'event_run_2';
INSERT INTO event_run (id, event_id, region_id, prepare_duration, active_duration, expiry_duration, name_loca_key,
                       desc_loca_key, expiry_desc_loca_key, hub_sprite_id, map_sprite_id, market_ids, rewards,
                       activate_at, event_pass_id, unlock_by_keys, factory_ids, location_ids, locomotive_ids,
                       passenger_train_ids, mega_job_locomotive_ids, mega_job_wagon_ids, market_currency) VALUES
    ('spring_run_1', 'event_spring', 'region_spring', 3600, 86400, 7200, 'spring_name', 'spring_desc',
     'spring_expiry_desc', 'hub_spring', 'map_spring', 'market_spring;bonus',
     '{"Items":[{"Id":"material","Value":"gem","Amount":20,"IsDoubleable":false,"Weight":0}]}',
     '2026-04-01T12:00:00Z', 'pass_spring', 'key_spring_run', 'spring_mill;shared_mill', 'spring_station;spring_farm',
     'loco_event_1;loco_spring', 'ptrain_spring', 'mjl_spring', 'mjw_spring', 'event_coin;gem'),
    ('spring_run_2', 'event_spring', '', 600, 1200, 600, 'spring_2_name', 'spring_2_desc', '', '', '', '', '',
     '2026-05-01T12:00:00Z', 'pass_spring_2', '', 'shared_mill;;spring_bakery', 'spring_farm;summer_farm', '', '',
     '', '', '');
-- A harbour run of the harvest event at a pier of the region with a scene of its own: the map's
-- card of the running event leads into that region.
INSERT INTO event_run (id, event_id, region_id, prepare_duration, active_duration, expiry_duration, name_loca_key,
                       location_ids, event_pass_id) VALUES
    ('harbour_run', 'event_harvest', 'region_3', 600, 86400, 600, 'harbour_run_name', 'harbour_pier', 'pass_harbour');
INSERT INTO location (id, region_id, unlock_by_keys, lock_by_keys, unlock_on_tap, name_loca_key) VALUES
    ('harbour_pier', 'region_3', 'key_region_3', '', 0, 'harbour_pier_name');
INSERT INTO event_pass (id, progress_duration, expiry_duration, progress_material_id, pack_pass_row_only,
                        pack_pass_row_booster, pack_pass_booster_only) VALUES
    ('pass_harbour', 86400, 600, 'event_coin', 0, 0, 0);
INSERT INTO event_pass_row (id, event_pass_id, type) VALUES
    ('harbour_free', 'pass_harbour', 'free');
INSERT INTO event_pass_milestone (id, event_pass_row_id, min_progress, rewards, next_id, endless) VALUES
    ('harbour_free_50', 'harbour_free', 50, '', '', 0);

INSERT INTO event (id, sprite_id, character_id) VALUES
    ('event_tutorial', 'icon_event_tutorial', 'character_tutor'),
    ('event_harvest', 'icon_event_harvest', 'character_farmer'),
    ('event_spring', 'icon_event_spring', 'character_gardener');

INSERT INTO social_poster (id, sprite_id, description_loca_key, title_loca_key, button_url, "order", disabled) VALUES
    ('poster_news', 'icon_news', 'poster_news_desc', 'poster_news_title', 'https://example.org/news', 2, 0),
    ('poster_forum', 'icon_forum', 'poster_forum_desc', 'poster_forum_title', 'https://example.org/forum', 1, 1);

-- The spring event's pass: points are event coins; the free row's 100 milestone comes first in the
-- table, a milestone of another pass stays out of its list.
INSERT INTO event_pass (id, progress_duration, expiry_duration, progress_material_id, pack_pass_row_only,
                        pack_pass_row_booster, pack_pass_booster_only) VALUES
    ('pass_spring', 86400, 7200, 'event_coin', 301, 302, 303),
    ('pass_tutorial', 3600, 600, 'event_coin', 0, 0, 0);

INSERT INTO event_pass_row (id, event_pass_id, type) VALUES
    ('spring_free', 'pass_spring', 'free'),
    ('spring_premium', 'pass_spring', 'premium'),
    ('tutorial_free', 'pass_tutorial', 'free');

INSERT INTO event_pass_milestone (id, event_pass_row_id, min_progress, rewards, next_id, endless) VALUES
    ('spring_free_100', 'spring_free', 100,
     '{"Items":[{"Id":"material","Value":"gem","Amount":5,"IsDoubleable":true,"Weight":0}]}', 'spring_free_300', 0),
    ('spring_premium_200', 'spring_premium', 200,
     '{"Items":[{"Id":"material","Value":"money","Amount":500,"IsDoubleable":false,"Weight":0}]}', '', 0),
    ('spring_free_300', 'spring_free', 300, '', NULL, 0),
    ('spring_premium_100', 'spring_premium', 100, '', 'spring_premium_200', 0),
    ('tutorial_free_50', 'tutorial_free', 50, '', '', 0),
    ('spring_free_end', 'spring_free', 400,
     '{"Items":[{"Id":"material","Value":"event_endless_chest","Amount":1,"IsDoubleable":false,"Weight":0}]}', '', 1);

-- The second spring run's pass: two free milestones at 100, premium rewards of a wagon and a
-- locomotive, and four end milestones of the free row chained after its 300 milestone.
INSERT INTO event_pass (id, progress_duration, expiry_duration, progress_material_id, pack_pass_row_only,
                        pack_pass_row_booster, pack_pass_booster_only) VALUES
    ('pass_spring_2', 1200, 600, 'event_coin', 311, 312, 313);

INSERT INTO event_pass_row (id, event_pass_id, type) VALUES
    ('spring2_free', 'pass_spring_2', 'free'),
    ('spring2_premium', 'pass_spring_2', 'premium');

INSERT INTO event_pass_milestone (id, event_pass_row_id, min_progress, rewards, next_id, endless) VALUES
    ('s2_free_100', 'spring2_free', 100,
     '{"Items":[{"Id":"material","Value":"gem","Amount":10,"IsDoubleable":true,"Weight":0},{"Id":"material","Value":"money","Amount":50,"IsDoubleable":false,"Weight":0}]}',
     's2_free_100b', 0),
    ('s2_free_100b', 'spring2_free', 100,
     '{"Items":[{"Id":"material","Value":"money","Amount":40,"IsDoubleable":true,"Weight":0}]}', 's2_free_300', 0),
    ('s2_premium_100', 'spring2_premium', 100,
     '{"Items":[{"Id":"wagon","Value":"hopper_large","Amount":1,"IsDoubleable":false,"Weight":0}]}',
     's2_premium_200', 0),
    ('s2_premium_200', 'spring2_premium', 200,
     '{"Items":[{"Id":"material","Value":"gem","Amount":3,"IsDoubleable":false,"Weight":0},{"Id":"locomotive","Value":"loco_event_1","Amount":1,"IsDoubleable":false,"Weight":0}]}',
     's2_premium_300', 0),
    ('s2_free_300', 'spring2_free', 300,
     '{"Items":[{"Id":"material","Value":"gem","Amount":1,"IsDoubleable":false,"Weight":0}]}', 's2_end_400', 0),
    ('s2_premium_300', 'spring2_premium', 300, '', '', 0),
    ('s2_end_400', 'spring2_free', 400,
     '{"Items":[{"Id":"material","Value":"event_endless_chest","Amount":1,"IsDoubleable":false,"Weight":0}]}', 's2_end_500', 1),
    ('s2_end_500', 'spring2_free', 500,
     '{"Items":[{"Id":"material","Value":"event_endless_chest","Amount":1,"IsDoubleable":false,"Weight":0}]}', 's2_end_600', 1),
    ('s2_end_600', 'spring2_free', 600,
     '{"Items":[{"Id":"material","Value":"event_endless_chest","Amount":1,"IsDoubleable":false,"Weight":0}]}', 's2_end_700', 1),
    ('s2_end_700', 'spring2_free', 700,
     '{"Items":[{"Id":"material","Value":"event_endless_chest","Amount":1,"IsDoubleable":false,"Weight":0}]}', '', 1);

-- The spring event's region, on no era's map, with its two locations; a key no player holds yet
-- opens them.
INSERT INTO region (id, name_loca_key, era_id, unlock_by_keys, rewards, has_graphics) VALUES
    ('region_spring', 'region_spring_name', NULL, 'key_region_spring', '', 0);
INSERT INTO location (id, region_id, unlock_by_keys, lock_by_keys, unlock_on_tap, name_loca_key) VALUES
    ('spring_station', 'region_spring', 'key_region_spring', '', 0, 'spring_station_name'),
    ('spring_farm', 'region_spring', 'key_region_spring', '', 0, 'spring_farm_name');

-- Jobs at the spring event's locations, dropped once the event has ended (one brings raw material).
INSERT INTO job (id, type, location_id, job_line_id, level, train_condition, time_limit, name_loca_key, sprite_id,
                 speech_group_id) VALUES
    ('job_spring_farm', 'cargo', 'spring_farm', NULL, 1, '', 0, 'job_spring_farm_name', 'job_spring', NULL),
    ('job_spring_station', 'cargo', 'spring_station', NULL, 1, '', 0, 'job_spring_station_name', 'job_spring', NULL),
    ('job_spring_ore', 'raw_material', 'spring_farm', NULL, 1, '', 0, 'job_spring_farm_name', 'job_spring', NULL);

-- The 1930 era's pass: free milestones at 10, 20 and 30, premium at 10 and 30; the 20 milestone
-- moves the year on, the 30 milestones give coal and money. The 1950 pass has two free milestones
-- at one threshold.
INSERT INTO era_pass (id, era_id, total_progress, pack_premium_row) VALUES
    ('pass_1930', '1930', 30, 401),
    ('pass_1950', '1950', 50, 402);

INSERT INTO era_pass_row (id, era_pass_id, type) VALUES
    ('pass_1930_free', 'pass_1930', 'free'),
    ('pass_1930_premium', 'pass_1930', 'premium'),
    ('pass_1950_free', 'pass_1950', 'free'),
    ('pass_1950_premium', 'pass_1950', 'premium');

INSERT INTO era_pass_milestone (id, era_pass_row_id, progress, rewards, name_loca_key, next_id) VALUES
    ('p1930_free_10', 'pass_1930_free', 10,
     '{"Items":[{"Id":"material","Value":"gem","Amount":5,"IsDoubleable":true,"Weight":0},{"Id":"material","Value":"money","Amount":100,"IsDoubleable":false,"Weight":0}]}',
     'milestone_free_10', 'p1930_free_20'),
    ('p1930_premium_10', 'pass_1930_premium', 10,
     '{"Items":[{"Id":"material","Value":"gem","Amount":3,"IsDoubleable":false,"Weight":0}]}',
     'milestone_premium_10', 'p1930_premium_30'),
    -- The year milestone: its reward and the next era year, which its name gives.
    ('p1930_free_20', 'pass_1930_free', 20,
     '{"Items":[{"Id":"material","Value":"money","Amount":150,"IsDoubleable":false,"Weight":0},{"Id":"year","Value":"","Amount":1,"IsDoubleable":false,"Weight":0}]}',
     '1950', 'p1930_free_30'),
    ('p1930_free_30', 'pass_1930_free', 30,
     '{"Items":[{"Id":"material","Value":"coal","Amount":10,"IsDoubleable":true,"Weight":0}]}', 'milestone_free_30', ''),
    ('p1930_premium_30', 'pass_1930_premium', 30,
     '{"Items":[{"Id":"material","Value":"money","Amount":200,"IsDoubleable":false,"Weight":0}]}',
     'milestone_premium_30', NULL),
    ('p1950_free_a', 'pass_1950_free', 50, '', 'milestone_a', 'p1950_free_b'),
    ('p1950_free_b', 'pass_1950_free', 50, '', 'milestone_b', ''),
    ('p1950_premium_50', 'pass_1950_premium', 50,
     '{"Items":[{"Id":"locomotive","Value":"loco_event_1","Amount":1,"IsDoubleable":false,"Weight":0}]}',
     'milestone_premium_50', '');

-- Era goals: the city goal's levels 1 (10), 2 (50) and 3 (100), listed out of order; the fleet goal
-- has no level 1; the yard goal has a single level (3). The challenge counts the achievement levels
-- collected (the test backend measures it); its single level (1) gives 1000 company value points. The
-- fleet challenge counts the locomotives, 8 for its 500 points.
INSERT INTO completion_type (id) VALUES ('population'), ('locomotives'), ('era_goal_levels');

INSERT INTO era_goal (id, category_id, completion_type_id, name_loca_key, desc_loca_key, sprite_id) VALUES
    ('goal_city', 'city_growth', 'population', 'goal_city_name', 'goal_city_desc', 'icon_goal_city'),
    ('goal_fleet', 'train_fleet', 'locomotives', 'goal_fleet_name', 'goal_fleet_desc', 'icon_goal_fleet'),
    ('goal_yard', 'train_yard', 'locomotives', 'goal_yard_name', 'goal_yard_desc', 'icon_goal_yard'),
    ('goal_fleet_trains', 'train_fleet', 'locomotives', 'goal_fleet_trains_name', 'goal_fleet_trains_desc', 'icon_goal_fleet'),
    ('goal_fleet_wagons', 'train_fleet', 'locomotives', 'goal_fleet_wagons_name', 'goal_fleet_wagons_desc', 'icon_goal_fleet'),
    ('goal_challenge', 'challenge', 'era_goal_levels', 'goal_challenge_name', 'goal_challenge_desc', 'icon_goal_challenge'),
    ('goal_challenge_fleet', 'challenge', 'locomotives', 'goal_challenge_fleet_name', 'goal_challenge_fleet_desc', 'icon_goal_challenge');

INSERT INTO era_goal_level (id, goal_id, level, min_completion_progress, reward, next_id) VALUES
    ('goal_city_2', 'goal_city', 2, 50,
     '{"Items":[{"Id":"material","Value":"gem","Amount":20,"IsDoubleable":false,"Weight":0}]}', 'goal_city_3'),
    ('goal_city_1', 'goal_city', 1, 10,
     '{"Items":[{"Id":"material","Value":"gem","Amount":10,"IsDoubleable":false,"Weight":0}]}', 'goal_city_2'),
    ('goal_city_3', 'goal_city', 3, 100, '', ''),
    ('goal_fleet_2', 'goal_fleet', 2, 5, '', ''),
    ('goal_yard_1', 'goal_yard', 1, 3, '', ''),
    ('goal_fleet_trains_1', 'goal_fleet_trains', 1, 2,
     '{"Items":[{"Id":"material","Value":"gem","Amount":5,"IsDoubleable":false,"Weight":0}]}', 'goal_fleet_trains_2'),
    ('goal_fleet_trains_2', 'goal_fleet_trains', 2, 6, '', ''),
    ('goal_fleet_wagons_1', 'goal_fleet_wagons', 1, 10, '', ''),
    ('goal_challenge_1', 'goal_challenge', 1, 1,
     '{"Items":[{"Id":"material","Value":"bonus_company_value_point","Amount":1000,"IsDoubleable":false,"Weight":0}]}', ''),
    ('goal_challenge_fleet_1', 'goal_challenge_fleet', 1, 8,
     '{"Items":[{"Id":"material","Value":"bonus_company_value_point","Amount":500,"IsDoubleable":false,"Weight":0}]}', '');

-- The city: its buildings, their stats by era and category, the highway, the parcel chain, the
-- population milestones and the ambient cars.
INSERT INTO game_settings (module, name, value) VALUES
    ('city_map', 'road_price', '10'),
    ('city_map', 'road_removing_price', '4');

INSERT INTO building_residential (id, asset_name, name_loca_key, quality, size, regular_content_offer_id) VALUES
    ('res_small', 'res_small_asset', 'building_res_small', 'basic', '{"SizeX":2,"SizeY":2}', 'offer_res_small'),
    ('res_tall', 'res_tall_asset', 'building_res_tall', 'superior', '{"SizeX":2,"SizeY":3}', 'offer_res_tall'),
    -- The 1930 shop's second house, built like the tall one.
    ('res_row', 'res_tall_asset', 'building_res_row', 'basic', '{"SizeX":2,"SizeY":3}', 'offer_res_row');

-- Category 1 has a row in each era (the second era-1 row is never the one taken); category 2 only in
-- the first era.
INSERT INTO building_residential_stat (id, category, era_id, start_population, max_population) VALUES
    ('res_stat_1_era_1', 1, 'era_1', 10, 30),
    ('res_stat_1_era_1_late', 1, 'era_1', 99, 99),
    ('res_stat_2_era_1', 2, 'era_1', 5, 8),
    ('res_stat_1_era_2', 1, 'era_2', 12, 40),
    ('res_stat_1_1930', 1, '1930', 10, 30);

INSERT INTO building_service (id, asset_name, name_loca_key, quality, size, regular_content_offer_id, area_serviced) VALUES
    ('svc_park', 'svc_park_asset', 'building_svc_park', 'basic', '{"SizeX":2,"SizeY":2}', 'offer_svc_park',
     '{"SizeX":3,"SizeY":1}'),
    ('svc_school', 'svc_school_asset', 'building_svc_school', 'advanced', '{"SizeX":2,"SizeY":3}', 'offer_svc_school',
     '{"SizeX":4,"SizeY":4}');

INSERT INTO building_service_stat (id, category, era_id, start_aura, max_aura, upgrades) VALUES
    ('svc_stat_1_era_2', 1, 'era_2', 5, 20,
     '{"Upgrades":[{"Price":{"Items":[{"Id":1,"Value":"money","Amount":100,"IsDoubleable":false,"Weight":0}]},"UpgradeValue":5},{"Price":{"Items":[{"Id":1,"Value":"money","Amount":250,"IsDoubleable":false,"Weight":0}]},"UpgradeValue":7}]}'),
    ('svc_stat_2_era_1', 2, 'era_1', 8, 8, NULL),
    ('svc_stat_3_era_1', 3, 'era_1', 15, 15, '{"Upgrades":[]}'),
    ('svc_stat_1_1930', 1, '1930', 6, 18, NULL);

INSERT INTO city_highway (id, x, y, y_index, u_turn_ending) VALUES
    ('highway_0_5', 0, 5, 1, 0),
    ('highway_0_6', 0, 6, 1, 1);

INSERT INTO city_map (id, x, y, parcel_id) VALUES
    ('tile_1_5', 1, 5, 'base'),
    ('tile_2_5', 2, 5, 'base'),
    ('tile_9_9', 9, 9, 'parcel_a'),
    ('tile_1_6', 1, 6, 'base'),
    ('tile_1_7', 1, 7, 'base'),
    ('tile_2_6', 2, 6, 'base'),
    ('tile_2_7', 2, 7, 'base'),
    ('tile_3_5', 3, 5, 'base'),
    ('tile_3_6', 3, 6, 'base'),
    ('tile_3_7', 3, 7, 'base');

INSERT INTO city_parcel (id, name_loca_key, next_id, price, req_era_year, gem_price, gem_req_era_year, y_index, pivot_x,
                         pivot_y, asset_name) VALUES
    ('parcel_b', 'parcel_b_name', '', NULL, '1933', NULL, '1931', 0.5, 20, 20, 'parcel_b_asset'),
    ('base', 'parcel_base_name', 'parcel_a', NULL, '1931', NULL, '1931', 0, 0, 0, 'parcel_base_asset'),
    ('parcel_orphan', 'parcel_orphan_name', '', NULL, '', NULL, '', 0, 0, 0, 'parcel_orphan_asset'),
    ('parcel_a', 'parcel_a_name', 'parcel_b',
     '{"Items": [{"Id": 1, "Value": "money", "Amount": 500, "IsDoubleable": false, "Weight": 0}]}', '1931',
     '{"Items": [{"Id": 1, "Value": "gem", "Amount": 20, "IsDoubleable": false, "Weight": 0}]}', '1931', 1.25,
     10, 10, 'parcel_a_asset');

-- The first two share the population 100.
INSERT INTO city_population_milestone (id, from_population, to_population, passengers_per_hour) VALUES
    (1, 0, 100, 10),
    (2, 100, 200, 20),
    (3, 201, 500, 35);

INSERT INTO car (id, asset_name, spawn_weight) VALUES
    ('car_red', 'car_red_asset', 2.0),
    ('car_blue', 'car_blue_asset', 1.0),
    ('car_sedan', 'Cars/Sedan', 3.0),
    ('car_truck', 'Cars/Truck', 1.0);

-- Company levels at 0, 1000 and 5000; the level-up grants nothing itself.
INSERT INTO company_level (level, min_company_value, rewards, name_loca_key, sprite_id) VALUES
    (1, 0, '', 'company_level_1', 'icon_company_1'),
    (2, 1000, '{"Items":[{"Id":"material","Value":"gem","Amount":10,"IsDoubleable":false,"Weight":0}]}', 'company_level_2', 'icon_company_2'),
    (3, 5000, '', 'company_level_3', 'icon_company_3');

-- Competitor values from the years 1930 (order 1), 1950 (order 3) and 1960 (order 4); no
-- row covers 1970.
INSERT INTO company_value_competitor (min_era_year, percentile999, percentile99, percentile90, percentile80,
                                      percentile70, percentile60, percentile50, percentile40, percentile30,
                                      percentile20, percentile10, percentile0) VALUES
    ('1930', 1200, 1100, 1000, 900, 800, 700, 600, 500, 400, 300, 200, 100),
    ('1950', 12000, 11000, 10000, 9000, 8000, 7000, 6000, 5000, 4000, 3000, 2000, 1000),
    ('1960', 24000, 22000, 20000, 18000, 16000, 14000, 12000, 10000, 8000, 6000, 4000, 2000);

INSERT INTO company_value_competitor_name_pool (pool_id, percentile999, percentile99, percentile90, percentile80,
                                                percentile70, percentile60, percentile50, percentile40,
                                                percentile30, percentile20, percentile10, percentile0) VALUES
    ('pool_a', 'Apex Rail', 'Borealis', 'Cinder Lines', 'Dunmore', 'Eastgate', 'Fairway', 'Glenrock',
     'Harbor Freight', 'Ironvale', 'Juniper', 'Keystone', 'Lowland');

INSERT INTO company_value_competitor_color (id, color) VALUES
    ('red', '#FF0000'),
    ('half_blue', '0000ff80'),
    ('broken', 'not a colour');

-- The shop: two gem markets (the daily one refreshable, listed first by its order), an event
-- market, and offers paid in gems, in the maker's coin, by a video ad and for real money.
INSERT INTO market_category (id, name_loca_key, ui_sprite_id, order_id) VALUES
    ('gem', 'market_category_gem', 'tab_gem', 1),
    ('currency', 'market_category_currency', 'tab_currency', 2),
    ('event', 'market_category_event', 'tab_event', 3),
    ('special_offer', 'market_category_special_offer', 'tab_special_offer', 4);

INSERT INTO market (id, total_purchase_limit, limit_behaviour, market_category_id, is_refreshable,
                    expiration_resolving, regeneration_trigger, name_loca_key, order_id) VALUES
    ('market_gems', -1, '', 'gem', 0, '', '', 'market_gems_name', 2),
    ('market_daily', 5, 'hide', 'gem', 1, 'regenerate', 'daily', 'market_daily_name', 1),
    ('market_spring', -1, '', 'event', 0, '', '', 'market_spring_name', 1);

INSERT INTO market_offer (id, market_id, slot, priority, bonus_rewards, availability_count, cooldown, sequence,
                          offer_presentation_id, in_app_purchase_id) VALUES
    ('offer_gems_small', 'market_gems', 1, 0,
     '{"Items":[{"Id":"material","Value":"gem","Amount":5,"IsDoubleable":false,"Weight":0}]}', -1, 0, 0, 'card_big', 1),
    ('offer_daily_money', 'market_daily', 1, 0, '', 3, 0, 0, 'card_small_gems', 0),
    ('offer_daily_coin', 'market_daily', 2, 0, '', -1, 0, 0, 'card_small', 0),
    ('offer_spring_gems', 'market_spring', 1, 0, '', -1, 0, 0, 'card_wide', 0);

INSERT INTO market_offer_presentation (id, shop_element, name_loca_key, ui_background_color, background_sprite_id,
                                       ui_offer_image) VALUES
    ('card_big', 'big', 'card_big_name', '#FFAA00', 'bg_big', 'image_gems'),
    ('card_small', 'small', 'card_small_name', '#FFFFFF', 'bg_small', 'image_money'),
    ('card_small_gems', 'small', 'card_small_name', '#FFFFFF', 'bg_small', 'image_gems'),
    ('card_wide', 'wide', 'card_wide_name', '#00FF00', 'bg_wide', 'image_spring');

-- Special offers: a full-screen locomotive offer, a shop offer whose pack sells out after two
-- purchases, the spring pass's premium and booster packs, and two packs whose badge has only a
-- number or only a caption.
INSERT INTO special_offer (id, packs, priority, popup, popup_session_start, icon, placement) VALUES
    ('101', '501;502', 5, 1, 0, 'icon_offer_loco', 'Fullscreen_Big'),
    ('102', '503', 2, 0, 0, 'icon_offer_gems', 'Instore_Small'),
    ('103', '', 1, 1, 1, 'icon_offer_pass', 'fullscreen_lower'),
    ('104', '301;302;303;401', 0, 0, 0, 'icon_offer_pass', 'Pass');

INSERT INTO special_offer_pack (id, rewards, bonus_rewards, max_purchases, in_app_purchase_id, name_loca_key,
                                desc_loca_key, visual_id, badge_number, badge_loca, ribbon_text) VALUES
    (501, '{"Items":[{"Id":"locomotive","Value":"loco_event_1","Amount":2,"IsDoubleable":false,"Weight":0},{"Id":"material","Value":"gem","Amount":50,"IsDoubleable":false,"Weight":0}]}',
     '', -1, 1, 'pack_501_name', 'pack_501_desc', 'visual_gold', '1', 'badge_best', 'ribbon'),
    (502, '{"Items":[{"Id":"material","Value":"gem","Amount":10,"IsDoubleable":false,"Weight":0}]}',
     '{"Items":[{"Id":"material","Value":"gem","Amount":2,"IsDoubleable":false,"Weight":0}]}', 1, 1, 'pack_502_name',
     'pack_502_desc', 'visual_gold', '', '', ''),
    (503, '{"Items":[{"Id":"material","Value":"money","Amount":1000,"IsDoubleable":false,"Weight":0}]}', '', 2, 1,
     'pack_503_name', 'pack_503_desc', 'visual_plain', '', '', ''),
    (312, '{"Items":[{"Id":"event_pass","Value":"spring2_premium","Amount":1,"IsDoubleable":false,"Weight":0}]}', '', 1,
     1, 'pack_312_name', 'pack_312_desc', 'visual_plain', '', '', ''),
    (504, '{"Items":[{"Id":"material","Value":"gem","Amount":20,"IsDoubleable":false,"Weight":0}]}', '', 1, 1,
     'pack_504_name', 'pack_504_desc', 'visual_gold', '2', '', ''),
    (505, '{"Items":[{"Id":"material","Value":"gem","Amount":30,"IsDoubleable":false,"Weight":0}]}', '', 1, 1,
     'pack_505_name', 'pack_505_desc', 'visual_gold', '', 'badge_best', ''),
    -- The passes' packs, sold by their offer popups only: the spring pass's premium row, its row
    -- with the booster of 200 event coins, the booster alone, and the 1930 era pass's premium row.
    (301, '{"Items":[{"Id":"event_pass","Value":"spring_premium","Amount":1,"IsDoubleable":false,"Weight":0}]}', '', 1, 1,
     'pack_301_name', 'pack_301_desc', 'visual_plain', '', '', ''),
    (302, '{"Items":[{"Id":"event_pass","Value":"spring_premium","Amount":1,"IsDoubleable":false,"Weight":0},{"Id":"material","Value":"event_coin","Amount":200,"IsDoubleable":false,"Weight":0}]}',
     '', 1, 1, 'pack_302_name', 'pack_302_desc', 'visual_gold', '', '', ''),
    (303, '{"Items":[{"Id":"material","Value":"event_coin","Amount":200,"IsDoubleable":false,"Weight":0}]}', '', 1, 1,
     'pack_303_name', 'pack_303_desc', 'visual_plain', '', '', ''),
    (401, '{"Items":[{"Id":"era_pass","Value":"pass_1930_premium","Amount":1,"IsDoubleable":false,"Weight":0}]}', '', 1, 1,
     'pack_401_name', 'pack_401_desc', 'visual_plain', '', '', '');

INSERT INTO special_offer_pack_visual (id, sprite_id, background_color, badge, ribbon, character_id) VALUES
    ('visual_gold', 'sprite_gold', '#FFD700', 'badge_gold', 'ribbon_gold', 'character_tutor'),
    ('visual_plain', 'sprite_plain', '#FFFFFF', '', '', '');

-- The standing catalogue: vehicles and city buildings of the 1930 era, a 1950 building, and an
-- offer of an unknown type whose window opens only in 2030.
INSERT INTO regular_content_offer (id, price, reward, availability, max_purchase_count, req_era_year, unlocked_era,
                                   type) VALUES
    ('offer_loco_diesel', '{"Items":[{"Id":"material","Value":"gem","Amount":50,"IsDoubleable":false,"Weight":0}]}',
     '{"Items":[{"Id":"locomotive","Value":"loco_diesel_1","Amount":3,"IsDoubleable":false,"Weight":0}]}',
     '{"from":"2026-01-01T00:00:00Z","to":"2031-01-01T00:00:00Z"}', 1, '1930', '1930', 'locomotive'),
    ('offer_hopper', '{"Items":[{"Id":"material","Value":"money","Amount":200,"IsDoubleable":false,"Weight":0}]}',
     '{"Items":[{"Id":"wagon","Value":"hopper_large_1930","Amount":1,"IsDoubleable":false,"Weight":0}]}',
     '{"from":"2026-01-01T00:00:00Z","to":"2031-01-01T00:00:00Z"}', 5, '1930', '1930', 'WAGON'),
    ('offer_boxcar', '{"Items":[{"Id":"material","Value":"money","Amount":150,"IsDoubleable":false,"Weight":0}]}',
     '{"Items":[{"Id":"wagon","Value":"boxcar_large_1930","Amount":1,"IsDoubleable":false,"Weight":0}]}',
     '{"from":"2026-01-01T00:00:00Z","to":"2031-01-01T00:00:00Z"}', 5, '1930', '1930', 'wagon'),
    ('offer_pt_steam', '{"Items":[{"Id":"material","Value":"money","Amount":100,"IsDoubleable":false,"Weight":0}]}',
     '{"Items":[{"Id":"passenger_train","Value":"pt_steam_1","Amount":2,"IsDoubleable":false,"Weight":0}]}',
     '{"from":"2026-01-01T00:00:00Z","to":"2031-01-01T00:00:00Z"}', 1, '1930', '1930', 'passenger_train'),
    ('offer_res_small', '{"Items":[{"Id":"material","Value":"money","Amount":300,"IsDoubleable":false,"Weight":0}]}',
     '{"Items":[{"Id":"residential_building","Value":"res_small","Amount":1,"IsDoubleable":false,"Weight":0}]}',
     '{"from":"2026-01-01T00:00:00Z","to":"2031-01-01T00:00:00Z"}', 10, '1930', '1930', 'residential_building'),
    ('offer_svc_park', '{"Items":[{"Id":"material","Value":"money","Amount":100,"IsDoubleable":false,"Weight":0}]}',
     '{"Items":[{"Id":"service_building","Value":"svc_park","Amount":1,"IsDoubleable":false,"Weight":0}]}',
     '{"from":"2026-01-01T00:00:00Z","to":"2031-01-01T00:00:00Z"}', 10, '1930', '1930', 'service_building'),
    ('offer_res_row', '{"Items":[{"Id":"material","Value":"money","Amount":450,"IsDoubleable":false,"Weight":0}]}',
     '{"Items":[{"Id":"residential_building","Value":"res_row","Amount":1,"IsDoubleable":false,"Weight":0}]}',
     '{"from":"2026-01-01T00:00:00Z","to":"2031-01-01T00:00:00Z"}', 5, '1930', '1930', 'residential_building'),
    ('offer_svc_school', '{"Items":[{"Id":"material","Value":"money","Amount":250,"IsDoubleable":false,"Weight":0}]}',
     '{"Items":[{"Id":"service_building","Value":"svc_school","Amount":1,"IsDoubleable":false,"Weight":0}]}',
     '{"from":"2026-01-01T00:00:00Z","to":"2031-01-01T00:00:00Z"}', 5, '1930', '1930', 'service_building'),
    ('offer_res_tall', '{"Items":[{"Id":"material","Value":"money","Amount":10,"IsDoubleable":false,"Weight":0}]}',
     '{"Items":[{"Id":"residential_building","Value":"res_tall","Amount":2,"IsDoubleable":false,"Weight":0}]}',
     '{"from":"2026-01-01T00:00:00Z","to":"2031-01-01T00:00:00Z"}', 10, '1950', '1950', 'residential_building'),
    ('offer_future', '{"Items":[{"Id":"material","Value":"money","Amount":999999,"IsDoubleable":false,"Weight":0}]}',
     '{"Items":[{"Id":"locomotive","Value":"loco_event_1","Amount":1,"IsDoubleable":false,"Weight":0}]}',
     '{"from":"2030-01-01T00:00:00Z","to":"2031-01-01T00:00:00Z"}', 1, '1930', '1930', 'steam_engine');

INSERT INTO tutorial (id, "group", trigger, t1, t2, trigger_count, condition, action_delay, action, p1, p2,
                      send_to_dwh) VALUES
    -- The first session of a new player: the disclaimer on the station, once it is confirmed the
    -- intro video, and once that is closed the station's group takes over from the intro's.
    ('1_1', 'intro', 'NewGameStart', '', '', 1, '', 0, 'SetTutorialVersion', '1', '', 0),
    ('1_2', 'intro', 'NewGameStart', '', '', 1, 'player_level >= 1', 1, 'ShowDisclaimer', '', '', 0),
    ('1_3', 'intro', 'DisclaimerConfirmed', '', '', 1, '', 0.5, 'ShowVideo', 'Videos/Tutorial', '', 0),
    ('1_4', 'intro', 'PopupClosed', 'video', '', 1, '', 0, 'EnableGroup', 'station', 'station_enabled', 0),
    ('1_5', 'intro', 'CustomTrigger', 'station_enabled', '', 1, '', 0, 'DisableGroup', 'intro', 'intro_done', 0),
    ('2_1', 'station', 'ScreenChanged', 'Station', '', 1, '', 0, 'CustomTrigger', 'station_seen', '', 0),
    -- The shop's tour, for a player whose tutorial has it enabled: the piggy banks a second after
    -- the game starts, then the full bank once they are closed.
    ('9_1', 'shop_tour', 'GameStart', '', '', 1, '', 1, 'OpenPopup', 'piggy_banks', '', 0),
    ('9_2', 'shop_tour', 'PopupClosed', 'piggy_banks', '', 1, '', 0, 'OpenPopup', 'full_bank', '', 0);

-- The maker's coin, whose balance the backend keeps and mirrors into the warehouse.
INSERT INTO material (id, type, name_loca_key, sprite_id, scale_type, hidden, era_id, gem_price, max_gem_price, event_id,
                      tags, unlock_by_keys, popup_action) VALUES
    ('nuvo_coin', 'currency', 'material_nuvo_coin', 'icon_nuvo_coin', '', 1, 'era_1', 0, 0, '', 'currency', '', 'no_action');

-- Milestones inserted out of progress order, two of them at the same progress; a task without any;
-- the player's week (weekly_3), its milestones spread along its bar.
INSERT INTO weekly_task (id, is_tutorial, "order") VALUES ('weekly_1', 0, 1), ('weekly_2', 0, 2), ('weekly_empty', 1, 0),
    ('weekly_showcase', 0, 3), ('weekly_3', 0, 4);

INSERT INTO weekly_task_milestone (id, progress, rewards, weekly_task_id) VALUES
    ('wm_20', 20, '{"Items":[{"Id":"material","Value":"money","Amount":200,"IsDoubleable":false,"Weight":0}]}', 'weekly_1'),
    ('wm_10', 10, '{"Items":[{"Id":"material","Value":"money","Amount":100,"IsDoubleable":false,"Weight":0}]}', 'weekly_1'),
    ('wm_30_b', 30, '{"Items":[{"Id":"material","Value":"gem","Amount":3,"IsDoubleable":false,"Weight":0}]}', 'weekly_1'),
    ('wm_30_a', 30, '{"Items":[{"Id":"material","Value":"gem","Amount":4,"IsDoubleable":false,"Weight":0}]}', 'weekly_1'),
    ('wm2_5', 5, '{"Items":[{"Id":"material","Value":"money","Amount":50,"IsDoubleable":false,"Weight":0}]}', 'weekly_2'),
    ('wm3_2', 2, '{"Items":[{"Id":"material","Value":"money","Amount":50,"IsDoubleable":false,"Weight":0}]}', 'weekly_3'),
    ('wm3_5', 5, '{"Items":[{"Id":"material","Value":"gem","Amount":3,"IsDoubleable":false,"Weight":0}]}', 'weekly_3'),
    ('wm3_8', 8, '{"Items":[{"Id":"material","Value":"money","Amount":300,"IsDoubleable":false,"Weight":0}]}', 'weekly_3'),
    -- A locomotive reward: its amount names the locomotive's stat category.
    ('wms_10', 10, '{"Items":[{"Id":"locomotive","Value":"loco_steam_1","Amount":1,"IsDoubleable":false,"Weight":0}]}',
     'weekly_showcase');

INSERT INTO daily_task (id, completion_type_id, total_progress, task_name_loca_key, task_sprite_id) VALUES
    ('dt_deliver', 'population', 3, 'daily_deliver', 'icon_daily_deliver'),
    ('dt_build', 'locomotives', 5, 'daily_build', 'icon_daily_build'),
    ('dt_collect', 'population', 1, 'daily_collect', 'icon_daily_collect');

INSERT INTO daily_task_set (id, daily_task_ids, rewards, is_tutorial, "order", min_completed_tasks) VALUES
    ('set_1', 'dt_deliver;dt_build;dt_collect',
     '{"Items":[{"Id":"material","Value":"money","Amount":300,"IsDoubleable":false,"Weight":0}]}', 0, 1, 2),
    ('set_2', 'dt_collect', '{"Items":[{"Id":"material","Value":"gem","Amount":5,"IsDoubleable":false,"Weight":0}]}',
     0, 2, 1);

-- Ad placements: one without cooldown, one of an hour that rewards two kinds of failure anyway.
INSERT INTO ad_placement (id, cooldown, placement, fake_reward_error_codes) VALUES
    (7, 0, 'era_pass_double', ''),
    (8, 3600, 'event_pass_double', '2;3'),
    (10, 600, 'ad_crate', '1'),
    (999, 0, 'test_placement', '');

-- The 1930 map's regions: the coast (a port with a two-job story line and a passenger job) and the
-- hills (nothing to do yet); both are locked until the player's region data unlock them.
INSERT INTO region (id, name_loca_key, era_id, unlock_by_keys, rewards, has_graphics) VALUES
    ('region_coast', 'region_coast_name', '1930', 'key_region_coast', '', 0),
    ('region_hills', 'region_hills_name', '1930', 'key_region_hills', '', 0);
INSERT INTO location (id, region_id, unlock_by_keys, lock_by_keys, unlock_on_tap) VALUES
    ('location_coast_port', 'region_coast', 'key_location_coast_port', '', 0);
INSERT INTO job_line (id, era_id) VALUES
    ('line_coast', '1930');
INSERT INTO job (id, type, location_id, job_line_id, level, train_condition, time_limit, name_loca_key, sprite_id,
                 speech_group_id) VALUES
    ('job_coast_cargo_1', 'cargo', 'location_coast_port', 'line_coast', 1, '', 0, 'job_coast_cargo_1_name', 'job_coast', NULL),
    ('job_coast_cargo_2', 'cargo', 'location_coast_port', 'line_coast', 2, '', 0, 'job_coast_cargo_2_name', 'job_coast', NULL),
    ('job_coast_passengers', 'passenger', 'location_coast_port', NULL, 1, NULL, 0, 'job_coast_passengers_name', 'job_coast', NULL);
