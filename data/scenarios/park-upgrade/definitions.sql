-- The park's stat of 1930 with one upgrade step, to level 2 for 100 money.
UPDATE building_service_stat SET upgrades = '{"Upgrades":[{"Price":{"Items":[{"Id":1,"Value":"money","Amount":100,"IsDoubleable":false,"Weight":0}]},"UpgradeValue":4}]}' WHERE id = 'svc_stat_1_1930';
