#!/usr/bin/env python3
"""Runs the headless client as a user would and checks how it starts and stops.

client_run.py CLIENT CASE [BACKEND BACKEND_DATA [SCRIPT]]: one case of the roads package, played on a
fresh data folder; "ok" once its checks hold, status 1 with what failed, 2 for an unknown case."""
import sys
import tempfile

from roads import account, program, progress, runner, shops, trainyard

CASES = {**program.CASES, **trainyard.CASES, **shops.CASES, **account.CASES, **progress.CASES}

with tempfile.TemporaryDirectory() as data:
    runner.data = data
    if runner.case not in CASES:
        print("unknown case", runner.case)
        sys.exit(2)
    CASES[runner.case]()
print("ok")
