-- Rows of the fixture definitions database: enough for the tests of the game model core.
INSERT INTO game_settings (module, name, value) VALUES
    ('game', 'train_yard_building_upgrade_speed_up_price_seconds_divisor', '60'),
    ('game', 'train_yard_building_upgrade_speed_up_price_coefficient', '1'),
    ('game', 'train_yard_building_upgrade_speed_up_price_multiplier', '2'),
    ('game', 'train_yard_building_upgrade_speed_up_min_price', '5'),
    ('game', 'speed_up_free_limit', '300'),
    ('game', 'fps_track_interval', '12a'),
    ('train', 'marker_base_position', '1;0;2'),
    ('train', 'marker_offset_per_rail', '0;0;10'),
    ('train', 'train_max_speed', '120'),
    ('train_route', 'min_speed_up_price_coefficient', '2.5'),
    ('vehicles', 'cars_going_to_city_percent', '0.25'),
    ('nuvo_id', 'support_node_delete', ' '),
    ('rate_box', 'rate_box_NPC_default', ''),
    ('event', 'tutorial_event_id', 'event_tutorial'),
    ('global', 'restart_after_app_in_background_time', '2024-03-01T12:30:00Z'),
    ('social_invite', 'reward_material_id', 'gem'),
    ('social_invite', 'reward_amount', '25');

INSERT INTO material (id, type, name_loca_key, sprite_id, scale_type, hidden, era_id, gem_price, max_gem_price, event_id,
                      tags, unlock_by_keys, popup_action) VALUES
    ('money', 'currency', 'material_money', 'icon_money', '', 0, 'era_1', 0, 0, '', 'currency', '', 'market'),
    ('gem', 'currency', 'material_gem', 'icon_gem', '', 0, 'era_1', 0, 0, '', 'currency;premium', '', 'market'),
    ('fuel', 'resource', 'material_fuel', 'icon_fuel', '', 0, 'era_1', 0.5, 100, '', '', '', 'material_popup'),
    ('coal', 'resource', 'material_coal', 'icon_coal', 'raw_energy', 0, 'era_1', 1.25, 0, '', 'raw;;energy', 'key_a;key_b', 'material_popup'),
    ('diesel', 'resource', 'material_diesel', 'icon_diesel', 'raw_energy', 0, 'era_2', 2, 0, '', 'raw;energy', 'key_c', 'material_popup'),
    ('era_company_value_point', 'currency', 'material_ecvp', 'icon_ecvp', '', 1, 'era_1', 0, 0, '', '', '', 'no_action'),
    ('bonus_company_value_point', 'currency', 'material_bcvp', 'icon_bcvp', '', 1, 'era_1', 0, 0, '', '', '', 'no_action'),
    ('level_point', 'currency', 'material_level_point', 'icon_level_point', '', 1, 'era_1', 0, 0, '', '', '', 'no_action'),
    ('16', 'currency', 'material_video', 'icon_video', '', 1, 'era_1', 0, 0, '', '', '', 'no_action'),
    ('17', 'currency', 'material_free', 'icon_free', '', 1, 'era_1', 0, 0, '', '', '', 'no_action'),
    ('event_coin', 'currency', 'material_event_coin', 'icon_event_coin', '', 0, 'era_1', 0, 0, 'event_tutorial', 'event', '', 'market');

INSERT INTO material_scale_coefficient (material_id, era_id, coefficient, pack_coefficient) VALUES
    ('money', 'era_1', 1.0, 1.0),
    ('money', 'era_2', 1.5, 2.0);

INSERT INTO money_reduction (id, era_id, milestone, reduction) VALUES
    ('era_1_a', 'era_1', 10000, 0.25),
    ('era_1_b', 'era_1', 50000, 0.5),
    ('era_2_a', 'era_2', 100000, 0.25);

INSERT INTO player_level (level, min_level_point, reward, era_id, population, average_passenger_capacity,
                          durability_cost_coef, fuel_cost_coef) VALUES
    (1, 0, '', 'era_1', 100, 20, 1.0, 1.0),
    (2, 50, '{"Items":[{"Id":1,"Value":"gem","Amount":5,"IsDoubleable":"1","Weight":0}]}', 'era_1', 150, 22, 1.0, 1.0),
    (3, 120, '{"Items":[{"Id":"material","Value":"money","Amount":1000,"IsDoubleable":false,"Weight":0}]}', 'era_1', 220, 25, 1.1, 1.05);
