-- The game's memory threshold at 2048 MB: a device of 1024 MB (the client's --low-memory) is warned.
INSERT INTO game_settings (module, name, value) VALUES ('game', 'shit_device_ram_size', '2048');
