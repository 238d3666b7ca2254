"""The cases of tests/Client/client_run.py: the client run as a user would, one case a run."""
