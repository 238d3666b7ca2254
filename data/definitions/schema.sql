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
