-- The next parcel (parcel_a, 500 money) for sale in the player's era year, 1930.
UPDATE city_parcel SET req_era_year = '1930', gem_req_era_year = '1930' WHERE id = 'parcel_a';
