-- Schema of the fixture definitions database (data.sqlite). Names are the game's: lower-case
-- words joined by underscores; lists are ";"-separated text, rewards and prices JSON text,
-- booleans 0 or 1, date-times ISO 8601 text in UTC.
CREATE TABLE game_settings (
    module TEXT NOT NULL,
    name TEXT NOT NULL,
    value TEXT,
    PRIMARY KEY (module, name)
);

CREATE TABLE material (
    id TEXT PRIMARY KEY,
    type TEXT,
    name_loca_key TEXT,
    description_loca_key TEXT,
    sprite_id TEXT,
    scale_type TEXT,
    hidden INTEGER NOT NULL DEFAULT 0,
    era_id TEXT,
    gem_price NUMERIC,
    max_gem_price INTEGER NOT NULL DEFAULT 0,
    event_id TEXT,
    tags TEXT,
    unlock_by_keys TEXT,
    popup_action TEXT
);

CREATE TABLE warehouse_material_consumable (
    id TEXT PRIMARY KEY,
    material_id TEXT,
    reward_material_id TEXT,
    reward_material_amount INTEGER NOT NULL DEFAULT 0
);

CREATE TABLE warehouse_level (
    level INTEGER PRIMARY KEY,
    capacity INTEGER NOT NULL DEFAULT 0,
    upgrade_cooldown INTEGER NOT NULL DEFAULT 0,
    req_era_year TEXT,
    price TEXT,
    gem_price TEXT,
    building_visual_index INTEGER NOT NULL DEFAULT 0,
    rails_count INTEGER NOT NULL DEFAULT 0,
    gem_req_era_year TEXT
);

CREATE TABLE locomotive_depot_level (
    level INTEGER PRIMARY KEY,
    regenerated_durability_per_hour INTEGER NOT NULL DEFAULT 0,
    upgrade_cooldown INTEGER NOT NULL DEFAULT 0,
    req_era_year TEXT,
    price TEXT,
    gem_req_era_year TEXT,
    gem_price TEXT,
    rails_count INTEGER NOT NULL DEFAULT 0,
    building_visual_index INTEGER NOT NULL DEFAULT 0,
    rails_visual_index INTEGER NOT NULL DEFAULT 0
);

CREATE TABLE material_scale_coefficient (
    material_id TEXT NOT NULL,
    era_id TEXT NOT NULL,
    coefficient REAL NOT NULL,
    pack_coefficient REAL NOT NULL
);

CREATE TABLE money_reduction (
    id TEXT PRIMARY KEY,
    era_id TEXT NOT NULL,
    milestone INTEGER NOT NULL,
    reduction REAL NOT NULL
);

CREATE TABLE player_level (
    level INTEGER PRIMARY KEY,
    min_level_point INTEGER NOT NULL,
    reward TEXT,
    era_id TEXT,
    population INTEGER,
    average_passenger_capacity INTEGER,
    durability_cost_coef REAL,
    fuel_cost_coef REAL
);

CREATE TABLE region (
    id TEXT PRIMARY KEY,
    name_loca_key TEXT,
    sprite_id TEXT,
    era_id TEXT,
    unlock_by_keys TEXT,
    rewards TEXT,
    has_graphics INTEGER NOT NULL DEFAULT 0
);

CREATE TABLE location (
    id TEXT PRIMARY KEY,
    region_id TEXT,
    unlock_by_keys TEXT,
    lock_by_keys TEXT,
    unlock_on_tap INTEGER NOT NULL DEFAULT 0,
    rail_max_visual_index INTEGER NOT NULL DEFAULT 0,
    distance INTEGER NOT NULL DEFAULT 0,
    show_new_cinematic INTEGER NOT NULL DEFAULT 0,
    name_loca_key TEXT,
    speech_group_id TEXT,
    sprite_id TEXT
);

CREATE TABLE location_visual (
    id TEXT PRIMARY KEY,
    location_id TEXT,
    visual_index INTEGER NOT NULL DEFAULT 0,
    speech_group_id TEXT
);

CREATE TABLE location_speech (
    id TEXT PRIMARY KEY,
    group_id TEXT,
    position TEXT,
    bubble_type TEXT,
    character_id TEXT,
    text_loca_key TEXT,
    character_speech TEXT
);

CREATE TABLE message (
    id TEXT PRIMARY KEY,
    available_from DATE,
    available_to DATE,
    duration INTEGER,
    title_loca_key TEXT,
    body_loca_key TEXT,
    thumbnail_sprite TEXT,
    message_sprite TEXT,
    type TEXT,
    button_url TEXT,
    video_sprite TEXT,
    video_url TEXT
);

CREATE TABLE survey (
    id TEXT PRIMARY KEY,
    title_loca_key TEXT,
    desc_loca_key TEXT,
    completion_type_id TEXT,
    link TEXT,
    duration INTEGER NOT NULL DEFAULT 0,
    rewards TEXT
);

CREATE TABLE language (
    lang_code TEXT PRIMARY KEY,
    name_loca_key TEXT
);

CREATE TABLE info_popup (
    id INTEGER PRIMARY KEY,
    header_loca_key TEXT,
    body_loca_keys TEXT,
    body_sprite_ids TEXT,
    icon_sprite_ids TEXT,
    enabled INTEGER NOT NULL DEFAULT 0
);

CREATE TABLE character (
    id TEXT PRIMARY KEY,
    asset_name TEXT,
    name_loca_key TEXT,
    reflection_probe TEXT
);

CREATE TABLE ui_sprites (
    id TEXT PRIMARY KEY,
    sprite_id TEXT
);

CREATE TABLE music_track (
    id INTEGER PRIMARY KEY,
    clips TEXT,
    include_in_shuffle INTEGER NOT NULL DEFAULT 0
);

CREATE TABLE generic_audio (
    key TEXT PRIMARY KEY,
    audio_clip_id TEXT
);

CREATE TABLE notification (
    id INTEGER PRIMARY KEY,
    priority INTEGER NOT NULL DEFAULT 0,
    category INTEGER NOT NULL DEFAULT 0,
    title_loca_keys TEXT,
    text_loca_keys TEXT,
    profile TEXT,
    data TEXT,
    time_from_pla INTEGER NOT NULL DEFAULT 0,
    repeat_interval INTEGER NOT NULL DEFAULT 0,
    enabled INTEGER NOT NULL DEFAULT 0,
    show_once INTEGER NOT NULL DEFAULT 0,
    show_at_night INTEGER NOT NULL DEFAULT 0,
    show_badge INTEGER NOT NULL DEFAULT 0,
    always_scheduled INTEGER NOT NULL DEFAULT 0
);

CREATE TABLE status_code (
    code INTEGER PRIMARY KEY,
    name_loca_key TEXT
);

CREATE TABLE in_app_purchase (
    id INTEGER PRIMARY KEY,
    google_play_store_id TEXT,
    apple_appstore_store_id TEXT,
    price_euro TEXT
);

CREATE TABLE unlock_key (
    id TEXT PRIMARY KEY,
    name_loca_key TEXT,
    content_type TEXT,
    content_id TEXT
);

CREATE TABLE era (
    id TEXT PRIMARY KEY,
    previous_era_id TEXT,
    next_era_id TEXT,
    name_loca_key TEXT,
    year_loca_key TEXT,
    sprite_id TEXT,
    rewards TEXT,
    req_map_point INTEGER NOT NULL DEFAULT 0,
    map_asset TEXT,
    is_available INTEGER NOT NULL DEFAULT 0,
    req_cargo_automations INTEGER NOT NULL DEFAULT 0,
    req_passenger_automations INTEGER NOT NULL DEFAULT 0,
    cars TEXT,
    fuel_cost_coefficient REAL NOT NULL DEFAULT 1,
    unlock_by_keys TEXT
);

CREATE TABLE factory (
    id TEXT PRIMARY KEY,
    default_slot_count INTEGER NOT NULL DEFAULT 0,
    purchased_slot_count INTEGER NOT NULL DEFAULT 0,
    unlock_by_keys TEXT,
    name_loca_key TEXT,
    desc_loca_key TEXT,
    workers_loca_key TEXT,
    sorting INTEGER NOT NULL DEFAULT 0,
    slot_gem_price_amount TEXT
);

CREATE TABLE factory_level (
    id TEXT PRIMARY KEY,
    level INTEGER NOT NULL DEFAULT 0,
    req_era_year TEXT,
    upgrade_cooldown INTEGER NOT NULL DEFAULT 0,
    factory_id TEXT,
    max_workers INTEGER NOT NULL DEFAULT 0,
    full_workers_regen INTEGER NOT NULL DEFAULT 0,
    diff TEXT,
    price TEXT,
    gem_price TEXT,
    gem_req_era_year TEXT,
    building_visual_index INTEGER NOT NULL DEFAULT 0,
    unlock_by_keys TEXT
);

CREATE TABLE factory_recipe (
    id TEXT PRIMARY KEY,
    price TEXT,
    name_loca_key TEXT,
    product TEXT,
    workers INTEGER NOT NULL DEFAULT 0,
    order_id INTEGER NOT NULL DEFAULT 0,
    duration INTEGER NOT NULL DEFAULT 0,
    view_slot INTEGER NOT NULL DEFAULT 0,
    levels TEXT
);

CREATE TABLE factory_worker_consumable (
    id TEXT PRIMARY KEY,
    material_id TEXT,
    workers_amount INTEGER NOT NULL DEFAULT 0
);

CREATE TABLE mega_job_locomotive (
    id TEXT PRIMARY KEY,
    distance INTEGER NOT NULL DEFAULT 0,
    fuel_cost_per_slot INTEGER NOT NULL DEFAULT 0,
    speed_up_fuel_cost_per_slot INTEGER NOT NULL DEFAULT 0,
    durability_cost INTEGER NOT NULL DEFAULT 0,
    era_id TEXT,
    era_order INTEGER NOT NULL DEFAULT 0,
    min_power INTEGER NOT NULL DEFAULT 0,
    reward TEXT,
    contract_partner_asset TEXT,
    name_loca_key TEXT,
    story_loca_key TEXT,
    speech_group_id TEXT,
    wagon_ids TEXT,
    cargo_asset_id TEXT,
    location_id TEXT,
    unlock_by_keys TEXT
);

CREATE TABLE mega_job_locomotive_slot (
    id TEXT PRIMARY KEY,
    mega_job_id TEXT,
    train_condition TEXT
);

CREATE TABLE mega_job_wagon (
    id TEXT PRIMARY KEY,
    travel_time INTEGER NOT NULL DEFAULT 0,
    fuel_cost INTEGER NOT NULL DEFAULT 0,
    speed_up_fuel_cost INTEGER NOT NULL DEFAULT 0,
    era_id TEXT,
    era_order INTEGER NOT NULL DEFAULT 0,
    min_capacity INTEGER NOT NULL DEFAULT 0,
    reward TEXT,
    name_loca_key TEXT,
    story_loca_key TEXT,
    locomotive_ids TEXT,
    location_id TEXT,
    unlock_by_keys TEXT
);

CREATE TABLE mega_job_wagon_slot (
    id TEXT PRIMARY KEY,
    mega_job_id TEXT,
    wagon_category_id TEXT,
    wagon_max_amount INTEGER NOT NULL DEFAULT 0
);

CREATE TABLE cargo_automation_line (
    id TEXT PRIMARY KEY,
    income_material_id TEXT,
    travel_time INTEGER NOT NULL DEFAULT 0,
    base_speed_up_fuel_cost INTEGER NOT NULL DEFAULT 0,
    name_loca_key TEXT,
    sprite_id TEXT,
    sort INTEGER NOT NULL DEFAULT 0,
    first_time_reward TEXT,
    unlock_by_keys TEXT
);

CREATE TABLE cargo_automation_line_slot (
    id TEXT PRIMARY KEY,
    slot_id INTEGER NOT NULL DEFAULT 0,
    line_id TEXT,
    req_era_year TEXT,
    unlock_price TEXT,
    train_condition TEXT
);

CREATE TABLE cargo_automation_line_milestone (
    id TEXT PRIMARY KEY,
    level INTEGER NOT NULL DEFAULT 0,
    line_id TEXT,
    min_power INTEGER NOT NULL DEFAULT 0,
    income_reward TEXT
);

CREATE TABLE passenger_automation_line (
    id TEXT PRIMARY KEY,
    name_loca_key TEXT,
    sprite_id TEXT,
    region_id TEXT,
    sort INTEGER NOT NULL DEFAULT 0,
    unlock_by_keys TEXT,
    first_time_reward TEXT
);

CREATE TABLE passenger_automation_line_slot (
    id TEXT PRIMARY KEY,
    slot_id INTEGER NOT NULL DEFAULT 0,
    line_id TEXT,
    req_era_year TEXT,
    unlock_price TEXT,
    train_condition TEXT
);

CREATE TABLE passenger_automation_line_milestone (
    id TEXT PRIMARY KEY,
    level INTEGER NOT NULL DEFAULT 0,
    line_id TEXT,
    min_capacity INTEGER NOT NULL DEFAULT 0,
    use_passengers INTEGER NOT NULL DEFAULT 0,
    income_reward TEXT
);

CREATE TABLE car_spawn_rate (
    id INTEGER PRIMARY KEY,
    population_from INTEGER NOT NULL DEFAULT 0,
    population_to INTEGER NOT NULL DEFAULT 0,
    car_amount_from INTEGER NOT NULL DEFAULT 0,
    car_amount_to INTEGER NOT NULL DEFAULT 0
);

CREATE TABLE supply_depot (
    id TEXT PRIMARY KEY,
    unlock_by_keys TEXT
);

CREATE TABLE supply_depot_level (
    id TEXT PRIMARY KEY,
    supply_depot_id TEXT,
    level INTEGER NOT NULL DEFAULT 0,
    upgrade_cooldown INTEGER NOT NULL DEFAULT 0,
    price TEXT,
    req_player_level TEXT,
    req_era_year TEXT,
    gem_price TEXT,
    gem_req_player_level TEXT,
    gem_req_era_year TEXT,
    building_visual_index INTEGER NOT NULL DEFAULT 0
);

CREATE TABLE error_to_allow (
    error_description TEXT PRIMARY KEY
);

CREATE TABLE profanity_blacklist (
    word TEXT PRIMARY KEY
);

CREATE TABLE locomotive (
    id TEXT PRIMARY KEY,
    asset_name TEXT,
    name_loca_key TEXT,
    engine_type TEXT,
    era_id TEXT,
    regular_content_offer_id TEXT,
    accelerate_time REAL NOT NULL DEFAULT 0,
    brake_time REAL NOT NULL DEFAULT 0,
    reflection_probe TEXT
);

CREATE TABLE passenger_train (
    id TEXT PRIMARY KEY,
    era_id TEXT,
    asset_name TEXT,
    name_loca_key TEXT,
    engine_type TEXT,
    wagon_asset_names TEXT,
    min_wagons_count INTEGER NOT NULL DEFAULT 0,
    max_wagons_count INTEGER NOT NULL DEFAULT 0,
    regular_content_offer_id TEXT,
    accelerate_time REAL NOT NULL DEFAULT 0,
    brake_time REAL NOT NULL DEFAULT 0,
    reflection_probe TEXT
);

CREATE TABLE locomotive_stat (
    id TEXT PRIMARY KEY,
    era_id TEXT,
    category INTEGER NOT NULL DEFAULT 0,
    base_upgrade_id INTEGER NOT NULL DEFAULT 0,
    upgrades_basic INTEGER NOT NULL DEFAULT 0,
    upgrades_advanced INTEGER NOT NULL DEFAULT 0,
    power_base INTEGER NOT NULL DEFAULT 0,
    power_growth INTEGER NOT NULL DEFAULT 0,
    fuel_efficiency_base INTEGER NOT NULL DEFAULT 0,
    fuel_efficiency_growth INTEGER NOT NULL DEFAULT 0,
    durability_base INTEGER NOT NULL DEFAULT 0,
    durability_growth INTEGER NOT NULL DEFAULT 0,
    speed_base INTEGER NOT NULL DEFAULT 0,
    speed_growth INTEGER NOT NULL DEFAULT 0
);

CREATE TABLE passenger_train_stat (
    id TEXT PRIMARY KEY,
    era_id TEXT,
    category INTEGER NOT NULL DEFAULT 0,
    base_upgrade_id INTEGER NOT NULL DEFAULT 0,
    upgrades_basic INTEGER NOT NULL DEFAULT 0,
    upgrades_advanced INTEGER NOT NULL DEFAULT 0,
    capacity_base INTEGER NOT NULL DEFAULT 0,
    capacity_growth INTEGER NOT NULL DEFAULT 0,
    fuel_efficiency_base INTEGER NOT NULL DEFAULT 0,
    fuel_efficiency_growth INTEGER NOT NULL DEFAULT 0,
    durability_base INTEGER NOT NULL DEFAULT 0,
    durability_growth INTEGER NOT NULL DEFAULT 0,
    speed_base INTEGER NOT NULL DEFAULT 0,
    speed_growth INTEGER NOT NULL DEFAULT 0
);

CREATE TABLE locomotive_upgrade_price (
    id INTEGER PRIMARY KEY,
    power_price TEXT,
    fuel_efficiency_price TEXT,
    durability_price TEXT,
    speed_price TEXT,
    advanced_power_price TEXT
);

CREATE TABLE locomotive_info (
    locomotive_id TEXT PRIMARY KEY,
    build_date TEXT,
    country TEXT,
    engine TEXT,
    whyte TEXT,
    length TEXT,
    weight TEXT,
    tractive_effort TEXT,
    power_units TEXT
);

CREATE TABLE locomotive_durability_consumable (
    id TEXT PRIMARY KEY,
    material_id TEXT,
    durability_amount INTEGER NOT NULL DEFAULT 0
);

CREATE TABLE event_run (
    id TEXT PRIMARY KEY,
    region_id TEXT,
    prepare_duration INTEGER NOT NULL DEFAULT 0,
    active_duration INTEGER NOT NULL DEFAULT 0,
    expiry_duration INTEGER NOT NULL DEFAULT 0,
    name_loca_key TEXT,
    desc_loca_key TEXT,
    expiry_desc_loca_key TEXT,
    hub_sprite_id TEXT,
    map_sprite_id TEXT,
    market_ids TEXT,
    rewards TEXT,
    activate_at TEXT,
    event_pass_id TEXT,
    unlock_by_keys TEXT,
    location_ids TEXT,
    passenger_train_ids TEXT,
    mega_job_locomotive_ids TEXT,
    mega_job_wagon_ids TEXT,
    market_currency TEXT,
    locomotive_ids TEXT,
    event_id TEXT,
    factory_ids TEXT
);

CREATE TABLE boost (
    id TEXT PRIMARY KEY,
    category TEXT,
    operation TEXT,
    sprite_id TEXT,
    value REAL NOT NULL DEFAULT 0,
    affected TEXT
);

CREATE TABLE job (
    id TEXT PRIMARY KEY,
    type TEXT,
    location_id TEXT,
    job_line_id TEXT,
    level INTEGER NOT NULL DEFAULT 0,
    train_condition TEXT,
    time_limit INTEGER NOT NULL DEFAULT 0,
    name_loca_key TEXT,
    sprite_id TEXT,
    speech_group_id TEXT
);

CREATE TABLE job_line (
    id TEXT PRIMARY KEY,
    era_id TEXT
);

CREATE TABLE job_type (
    type TEXT PRIMARY KEY,
    background_color INTEGER NOT NULL DEFAULT 0
);

CREATE TABLE wagon (
    id TEXT PRIMARY KEY,
    asset_name TEXT,
    name_loca_key TEXT,
    category_id TEXT,
    type TEXT,
    capacity INTEGER NOT NULL DEFAULT 0,
    era_id TEXT,
    regular_content_offer_id TEXT,
    length REAL NOT NULL DEFAULT 0
);

CREATE TABLE wagon_category (
    id TEXT PRIMARY KEY,
    materials TEXT,
    name_loca_key TEXT,
    sorting INTEGER NOT NULL DEFAULT 0
);

CREATE TABLE wagon_default_level (
    id TEXT PRIMARY KEY,
    level INTEGER NOT NULL DEFAULT 0,
    category_id TEXT,
    wagon_id TEXT
);

CREATE TABLE wagon_depot_level (
    level INTEGER PRIMARY KEY,
    capacity INTEGER NOT NULL DEFAULT 0,
    upgrade_cooldown INTEGER NOT NULL DEFAULT 0,
    price TEXT,
    req_era_year TEXT,
    gem_req_era_year TEXT,
    gem_price TEXT,
    upgrade_categories INTEGER NOT NULL DEFAULT 0,
    building_visual_index INTEGER NOT NULL DEFAULT 0,
    rails_visual_index INTEGER NOT NULL DEFAULT 0,
    rails_count INTEGER NOT NULL DEFAULT 0,
    wagon_capacity_diff TEXT
);

CREATE TABLE consumable (
    id TEXT PRIMARY KEY,
    material_id TEXT,
    type TEXT,
    amount INTEGER NOT NULL DEFAULT 0
);

CREATE TABLE passenger_train_upgrade_price (
    id INTEGER PRIMARY KEY,
    capacity_price TEXT,
    fuel_efficiency_price TEXT,
    durability_price TEXT,
    speed_price TEXT,
    advanced_capacity_price TEXT
);

CREATE TABLE passenger_train_info (
    passenger_train_id TEXT PRIMARY KEY,
    build_date TEXT,
    country TEXT,
    engine TEXT,
    whyte TEXT,
    length TEXT,
    weight TEXT,
    tractive_effort TEXT,
    power_units TEXT
);

CREATE TABLE passenger_station_level (
    level INTEGER PRIMARY KEY,
    unload_rails_count INTEGER NOT NULL DEFAULT 0,
    unloaded_passengers_count_per_hundred_seconds INTEGER NOT NULL DEFAULT 0,
    capacity INTEGER NOT NULL DEFAULT 0,
    warehouse_limit INTEGER NOT NULL DEFAULT 0,
    upgrade_cooldown INTEGER NOT NULL DEFAULT 0,
    price TEXT,
    req_era_year TEXT,
    gem_req_era_year TEXT,
    gem_price TEXT,
    building_visual_index INTEGER NOT NULL DEFAULT 0,
    rails_visual_index INTEGER NOT NULL DEFAULT 0
);

CREATE TABLE cargo_crane_level (
    level INTEGER PRIMARY KEY,
    upgrade_cooldown INTEGER NOT NULL DEFAULT 0,
    unload_rails_count INTEGER NOT NULL DEFAULT 0,
    rails_count INTEGER NOT NULL DEFAULT 0,
    unloaded_wagons_count_per_hundred_seconds INTEGER NOT NULL DEFAULT 0,
    price TEXT,
    req_era_year TEXT,
    gem_price TEXT,
    gem_req_era_year TEXT,
    building_visual_index INTEGER NOT NULL DEFAULT 0,
    rails_visual_index INTEGER NOT NULL DEFAULT 0,
    peron_length REAL NOT NULL DEFAULT 0
);

CREATE TABLE fuel_station_level (
    level INTEGER PRIMARY KEY,
    capacity INTEGER NOT NULL DEFAULT 0,
    fuel_regen_interval INTEGER NOT NULL DEFAULT 0,
    fuel_regen_amount INTEGER NOT NULL DEFAULT 0,
    warehouse_limit INTEGER NOT NULL DEFAULT 0,
    upgrade_cooldown INTEGER NOT NULL DEFAULT 0,
    req_era_year TEXT,
    price TEXT,
    gem_price TEXT,
    gem_req_era_year TEXT,
    building_visual_index INTEGER NOT NULL DEFAULT 0,
    fuel_locomotive_id TEXT,
    fuel_wagon_id TEXT,
    fuel_wagon_amount INTEGER NOT NULL DEFAULT 0
);

CREATE TABLE era_year (
    id TEXT PRIMARY KEY,
    era_id TEXT,
    name_loca_key TEXT,
    next_id TEXT,
    sorting INTEGER NOT NULL DEFAULT 0,
    recipe_coefficient REAL NOT NULL DEFAULT 1
);

CREATE TABLE train_yard_building (
    id TEXT PRIMARY KEY,
    name_loca_key TEXT
);

CREATE TABLE event (
    id TEXT PRIMARY KEY,
    sprite_id TEXT,
    character_id TEXT
);

CREATE TABLE social_poster (
    id TEXT PRIMARY KEY,
    sprite_id TEXT,
    description_loca_key TEXT,
    title_loca_key TEXT,
    button_url TEXT,
    "order" INTEGER NOT NULL DEFAULT 0,
    disabled INTEGER NOT NULL DEFAULT 0
);

CREATE TABLE event_pass (
    id TEXT PRIMARY KEY,
    progress_duration INTEGER NOT NULL DEFAULT 0,
    expiry_duration INTEGER NOT NULL DEFAULT 0,
    progress_material_id TEXT,
    pack_pass_row_only INTEGER NOT NULL DEFAULT 0,
    pack_pass_row_booster INTEGER NOT NULL DEFAULT 0,
    pack_pass_booster_only INTEGER NOT NULL DEFAULT 0
);

CREATE TABLE event_pass_row (
    id TEXT PRIMARY KEY,
    event_pass_id TEXT,
    type TEXT
);

CREATE TABLE event_pass_milestone (
    id TEXT PRIMARY KEY,
    event_pass_row_id TEXT,
    min_progress INTEGER NOT NULL DEFAULT 0,
    rewards TEXT,
    next_id TEXT,
    endless INTEGER NOT NULL DEFAULT 0
);

CREATE TABLE era_pass (
    id TEXT PRIMARY KEY,
    era_id TEXT,
    total_progress INTEGER NOT NULL DEFAULT 0,
    pack_premium_row INTEGER NOT NULL DEFAULT 0
);

CREATE TABLE era_pass_row (
    id TEXT PRIMARY KEY,
    era_pass_id TEXT,
    type TEXT
);

CREATE TABLE era_pass_milestone (
    id TEXT PRIMARY KEY,
    era_pass_row_id TEXT,
    progress INTEGER NOT NULL DEFAULT 0,
    rewards TEXT,
    name_loca_key TEXT,
    next_id TEXT
);

CREATE TABLE era_goal (
    id TEXT PRIMARY KEY,
    category_id TEXT,
    completion_type_id TEXT,
    name_loca_key TEXT,
    desc_loca_key TEXT,
    sprite_id TEXT
);

CREATE TABLE era_goal_level (
    id TEXT PRIMARY KEY,
    goal_id TEXT,
    level INTEGER NOT NULL DEFAULT 0,
    min_completion_progress INTEGER NOT NULL DEFAULT 0,
    reward TEXT,
    next_id TEXT
);

CREATE TABLE completion_type (
    id TEXT PRIMARY KEY
);

CREATE TABLE building_residential (
    id TEXT PRIMARY KEY,
    asset_name TEXT,
    name_loca_key TEXT,
    quality TEXT,
    size TEXT,
    regular_content_offer_id TEXT
);

CREATE TABLE building_residential_stat (
    id TEXT PRIMARY KEY,
    category INTEGER NOT NULL DEFAULT 0,
    era_id TEXT,
    start_population INTEGER NOT NULL DEFAULT 0,
    max_population INTEGER NOT NULL DEFAULT 0
);

CREATE TABLE building_service (
    id TEXT PRIMARY KEY,
    asset_name TEXT,
    name_loca_key TEXT,
    quality TEXT,
    size TEXT,
    regular_content_offer_id TEXT,
    area_serviced TEXT
);

CREATE TABLE building_service_stat (
    id TEXT PRIMARY KEY,
    category INTEGER NOT NULL DEFAULT 0,
    era_id TEXT,
    start_aura INTEGER NOT NULL DEFAULT 0,
    max_aura INTEGER NOT NULL DEFAULT 0,
    upgrades TEXT
);

CREATE TABLE city_highway (
    id TEXT PRIMARY KEY,
    x INTEGER NOT NULL DEFAULT 0,
    y INTEGER NOT NULL DEFAULT 0,
    y_index INTEGER NOT NULL DEFAULT 0,
    u_turn_ending INTEGER NOT NULL DEFAULT 0
);

CREATE TABLE city_map (
    id TEXT PRIMARY KEY,
    x INTEGER NOT NULL DEFAULT 0,
    y INTEGER NOT NULL DEFAULT 0,
    parcel_id TEXT
);

CREATE TABLE city_parcel (
    id TEXT PRIMARY KEY,
    name_loca_key TEXT,
    next_id TEXT,
    price TEXT,
    req_era_year TEXT,
    gem_price TEXT,
    gem_req_era_year TEXT,
    y_index REAL NOT NULL DEFAULT 0,
    pivot_x INTEGER NOT NULL DEFAULT 0,
    pivot_y INTEGER NOT NULL DEFAULT 0,
    asset_name TEXT
);

CREATE TABLE city_population_milestone (
    id INTEGER PRIMARY KEY,
    from_population INTEGER NOT NULL DEFAULT 0,
    to_population INTEGER NOT NULL DEFAULT 0,
    passengers_per_hour INTEGER NOT NULL DEFAULT 0
);

CREATE TABLE car (
    id TEXT PRIMARY KEY,
    asset_name TEXT,
    spawn_weight REAL NOT NULL DEFAULT 0
);

CREATE TABLE company_level (
    level INTEGER PRIMARY KEY,
    min_company_value INTEGER NOT NULL DEFAULT 0,
    rewards TEXT,
    name_loca_key TEXT,
    sprite_id TEXT
);

CREATE TABLE company_value_competitor (
    min_era_year TEXT PRIMARY KEY,
    percentile999 INTEGER NOT NULL DEFAULT 0,
    percentile99 INTEGER NOT NULL DEFAULT 0,
    percentile90 INTEGER NOT NULL DEFAULT 0,
    percentile80 INTEGER NOT NULL DEFAULT 0,
    percentile70 INTEGER NOT NULL DEFAULT 0,
    percentile60 INTEGER NOT NULL DEFAULT 0,
    percentile50 INTEGER NOT NULL DEFAULT 0,
    percentile40 INTEGER NOT NULL DEFAULT 0,
    percentile30 INTEGER NOT NULL DEFAULT 0,
    percentile20 INTEGER NOT NULL DEFAULT 0,
    percentile10 INTEGER NOT NULL DEFAULT 0,
    percentile0 INTEGER NOT NULL DEFAULT 0
);

CREATE TABLE company_value_competitor_name_pool (
    pool_id TEXT PRIMARY KEY,
    percentile999 TEXT,
    percentile99 TEXT,
    percentile90 TEXT,
    percentile80 TEXT,
    percentile70 TEXT,
    percentile60 TEXT,
    percentile50 TEXT,
    percentile40 TEXT,
    percentile30 TEXT,
    percentile20 TEXT,
    percentile10 TEXT,
    percentile0 TEXT
);

CREATE TABLE company_value_competitor_color (
    id TEXT PRIMARY KEY,
    color TEXT
);

CREATE TABLE market_category (
    id TEXT PRIMARY KEY,
    name_loca_key TEXT,
    ui_sprite_id TEXT,
    order_id INTEGER NOT NULL DEFAULT 0
);

CREATE TABLE market (
    id TEXT PRIMARY KEY,
    total_purchase_limit INTEGER NOT NULL DEFAULT -1,
    limit_behaviour TEXT,
    market_category_id TEXT,
    is_refreshable INTEGER NOT NULL DEFAULT 0,
    expiration_resolving TEXT,
    regeneration_trigger TEXT,
    name_loca_key TEXT,
    order_id INTEGER NOT NULL DEFAULT 0
);

CREATE TABLE market_offer (
    id TEXT PRIMARY KEY,
    market_id TEXT,
    slot INTEGER NOT NULL DEFAULT 0,
    priority INTEGER NOT NULL DEFAULT 0,
    bonus_rewards TEXT,
    availability_count INTEGER NOT NULL DEFAULT -1,
    cooldown INTEGER NOT NULL DEFAULT 0,
    sequence INTEGER NOT NULL DEFAULT 0,
    offer_presentation_id TEXT,
    in_app_purchase_id INTEGER NOT NULL DEFAULT 0
);

CREATE TABLE market_offer_presentation (
    id TEXT PRIMARY KEY,
    shop_element TEXT,
    name_loca_key TEXT,
    ui_background_color TEXT,
    background_sprite_id TEXT,
    ui_offer_image TEXT
);

CREATE TABLE special_offer (
    id TEXT PRIMARY KEY,
    packs TEXT,
    priority INTEGER NOT NULL DEFAULT 0,
    popup INTEGER NOT NULL DEFAULT 0,
    popup_session_start INTEGER NOT NULL DEFAULT 0,
    icon TEXT,
    placement TEXT
);

CREATE TABLE special_offer_pack (
    id INTEGER PRIMARY KEY,
    rewards TEXT,
    bonus_rewards TEXT,
    max_purchases INTEGER NOT NULL DEFAULT -1,
    in_app_purchase_id INTEGER NOT NULL DEFAULT 0,
    name_loca_key TEXT,
    desc_loca_key TEXT,
    visual_id TEXT,
    badge_number TEXT,
    badge_loca TEXT,
    ribbon_text TEXT
);

CREATE TABLE special_offer_pack_visual (
    id TEXT PRIMARY KEY,
    sprite_id TEXT,
    background_color TEXT,
    badge TEXT,
    ribbon TEXT,
    character_id TEXT
);

CREATE TABLE regular_content_offer (
    id TEXT PRIMARY KEY,
    price TEXT,
    reward TEXT,
    availability TEXT,
    max_purchase_count INTEGER NOT NULL DEFAULT 0,
    req_era_year TEXT,
    unlocked_era TEXT,
    type TEXT
);

CREATE TABLE tutorial (
    id TEXT,
    "group" TEXT,
    trigger TEXT,
    t1 TEXT,
    t2 TEXT,
    trigger_count INTEGER NOT NULL DEFAULT 1,
    condition TEXT,
    action_delay REAL NOT NULL DEFAULT 0,
    action TEXT,
    p1 TEXT, p2 TEXT, p3 TEXT, p4 TEXT, p5 TEXT, p6 TEXT, p7 TEXT, p8 TEXT, p9 TEXT, p10 TEXT,
    p11 TEXT, p12 TEXT, p13 TEXT, p14 TEXT, p15 TEXT,
    send_to_dwh INTEGER NOT NULL DEFAULT 0
);

CREATE TABLE weekly_task (
    id TEXT PRIMARY KEY,
    is_tutorial INTEGER NOT NULL DEFAULT 0,
    "order" INTEGER NOT NULL DEFAULT 0
);

CREATE TABLE weekly_task_milestone (
    id TEXT PRIMARY KEY,
    progress INTEGER NOT NULL DEFAULT 0,
    rewards TEXT,
    weekly_task_id TEXT
);

CREATE TABLE daily_task (
    id TEXT PRIMARY KEY,
    completion_type_id TEXT,
    total_progress INTEGER NOT NULL DEFAULT 0,
    task_name_loca_key TEXT,
    task_sprite_id TEXT
);

CREATE TABLE daily_task_set (
    id TEXT PRIMARY KEY,
    daily_task_ids TEXT,
    rewards TEXT,
    is_tutorial INTEGER NOT NULL DEFAULT 0,
    "order" INTEGER NOT NULL DEFAULT 0,
    min_completed_tasks INTEGER NOT NULL DEFAULT 0
);

CREATE TABLE ad_placement (
    id INTEGER PRIMARY KEY,
    cooldown INTEGER NOT NULL DEFAULT 0,
    placement TEXT,
    fake_reward_error_codes TEXT
);
