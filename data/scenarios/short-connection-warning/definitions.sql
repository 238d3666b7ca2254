-- The connection-lost warning after 10 seconds of unanswered requests.
INSERT INTO game_settings (module, name, value) VALUES ('connection', 'restart_after_lost_connection_warning', '10');
