-- The demographic survey turned on.
INSERT INTO game_settings (module, name, value) VALUES ('player', 'demographic_survey_enabled', '1');
