"""The trainyard's roads: its buildings, jobs, trains, upgrades and films."""
import os
import signal
import subprocess
import sys

from roads import runner
from roads.runner import (expect, run, play_road, money_shown, popups_opened, one_command, lost_on_closed_connection,
                         touch_folder)


def world_screens(script):
    # data/touch/world.txt on the running game: the depot's fleet opens and closes from the HUD,
    # the headquarters screen opens with its popup and its back button returns to the station, and
    # the map button shows the map screen with its popup, whose back button returns to the station;
    # --show lists each screen and popup as it changes.
    r, _ = play_road(script, 110)
    expect(r.returncode == 0 and "(touch script done)" in r.stdout, "the script plays to its end", r)
    shown = [l.removeprefix("Show: ") for l in r.stdout.splitlines()
             if l.startswith("Show: screen ") or l.startswith("Show: popups ")]
    def first(line, after=0):
        return next((i for i in range(after, len(shown)) if shown[i].startswith(line)), -1)
    depot = first('popups locomotive_depot "')
    expect(depot >= 0 and first("popups none", depot) > depot, "the depot's fleet opens and closes: " + str(shown), r)
    hq = first("screen HQ", depot)
    expect(hq > depot and first('popups headquarters "', hq) > hq, "the headquarters opens with its popup: " + str(shown), r)
    back = first("screen Station", hq)
    expect(back > hq, "the headquarters' back button returns to the station: " + str(shown), r)
    mapScreen = first("screen Map", back)
    expect(mapScreen > back, "the map button shows the map screen: " + str(shown), r)
    mapPopup = first("popups map", mapScreen)
    expect(mapPopup > mapScreen, "the map screen opens its popup: " + str(shown), r)
    expect(first("screen Station", mapPopup) > mapPopup, "the map's back button returns to the station: " + str(shown), r)
    # The initial data's train unloads its coal meanwhile; the coal's icon is not in the shipped
    # catalog, which its collect flight reports.
    lines = [l for l in (r.stdout + r.stderr).splitlines() if "AssetHandle icon_coal failed" not in l]
    expect(not any("Error" in l or "Exception" in l for l in lines), "no error line", r)


# The scripts of data/touch; each run of one notes the popups it opened for the check that every


def buildings():
    # data/touch/buildings.txt on the running game: each building tapped in the world opens its
    # popup, which --show lists with its title, and the back button closes it again.
    script = sys.argv[5]
    r, _ = play_road(script, 110)
    expect(r.returncode == 0 and "(touch script done)" in r.stdout, "the script plays to its end", r)
    shown = [l.removeprefix("Show: popups ") for l in r.stdout.splitlines() if l.startswith("Show: popups ")]
    for popup in ["warehouse", "fuel_station", "cargo_crane", "locomotive_depot", "wagon_depo"]:
        opened = [i for i, l in enumerate(shown) if l.startswith(popup + ' "')]
        expect(opened and opened[0] + 1 < len(shown) and shown[opened[0] + 1] == "none",
               popup + " opens and closes: " + str(shown), r)
    expect(any(l.startswith('cargo_crane "Cargo crane"') for l in shown), "the crane's popup shows its title", r)
    expect("Error" not in r.stdout + r.stderr and "Exception" not in r.stdout + r.stderr, "no error line", r)


def world():
    world_screens(script=sys.argv[5])


def job_info():
    # data/touch/job-info.txt: the info button over a cargo job's panel in the dispatch opens
    # the cargo jobs' info pages, in words; back returns to the dispatch. The info sends nothing:
    # the backend hears only the job's choice.
    r, noted = play_road(sys.argv[5], 60)
    out = r.stdout
    expect(r.returncode == 0 and "(touch script done)" in out, "the script plays to its end", r)
    expect(popups_opened(out, ("screen_transition",), True) == ["dispatch_train", "info_popup", "dispatch_train"],
           "the dispatch, its info, the dispatch again: " + str(popups_opened(out, ("screen_transition",), True)), r)
    expect('Show: popups info_popup "Cargo jobs"' in out, "the info headed by its title", r)
    sent = [l.split(" ")[1] for l in noted if l.startswith("command ") and not l.startswith("command CargoCrane:")]
    expect(sent == ["CargoJobDispatchingWizard:SetupJobDefinition"], "only the job's choice sent: " + str(noted), r)
    expect(not any(l.startswith("refused") for l in noted), "nothing refused: " + str(noted), r)


def passenger_line():
    # data/touch/passenger-line.txt with the coast line running: the passenger station's
    # regular transport opens the passenger automation, the line's train already in its slot
    # asks before it is put there again, and the answer shows in the slot; nothing is sent
    # until the line's setup is confirmed.
    r, noted = play_road(sys.argv[5], 60)
    out = r.stdout
    expect(r.returncode == 0 and "(touch script done)" in out, "the script plays to its end", r)
    expect(popups_opened(out, ("screen_transition", "passenger_station"), True) ==
           ["automatization_passenger_location", "automatization_warning", "automatization_passenger_location"],
           "the automation, its warning, the automation again: " + str(popups_opened(out)), r)
    expect('Show: popups automatization_warning "Warning"' in out, "the warning headed in words", r)
    expect(not any("PassengerAutomationDepot:" in l for l in noted), "nothing sent: " + str(noted), r)


def unsaved_changes():
    # data/touch/unsaved-changes.txt with the coast line running: its train taken out of its
    # slot, the detail's back button asks first (in words) and leaving drops the change, so the
    # line shows its train again; taken out once more, the device's back button asks, and with
    # the question dismissed the slot stays empty. Nothing of the changes reaches the backend.
    r, noted = play_road(sys.argv[5], 80)
    out = r.stdout
    expect(r.returncode == 0 and "(touch script done)" in out, "the script plays to its end", r)
    change = ["automatization_passenger_location", "automatization_warning", "automatization_passenger_location",
              "unsaved_changes", "automatization_passenger_location"]
    expect(popups_opened(out, ("screen_transition", "passenger_station"), True) == change + change[1:],
           "each change, then the question over the automation: " + str(popups_opened(out)), r)
    expect(out.count('Client: popup opened unsaved_changes "Unsaved changes"') == 2, "asked twice, in words", r)
    expect(not any("PassengerAutomationDepot:" in l for l in noted), "nothing sent: " + str(noted), r)


def road():
    # data/touch/main-road.txt on the running game: the dispatch building, a cargo job, the
    # locomotive in the depot and its wagons, the send; the train's trip on the backend's
    # schedule, its arrival over the rails, its unloading, the finished job's claim. With the
    # backend refusing the dispatch with an error code, that code's popup shows and the
    # train, the fuel and the job stay as they were.
    script = sys.argv[5]
    refused = runner.case == "road-error"
    server = subprocess.Popen([runner.backend, "--data-dir", runner.backend_data, "--https"]
                              + (["--dispatch-error", "7"] if refused else []),
                              stdin=subprocess.PIPE, stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True)
    try:
        url = server.stdout.readline().strip().removeprefix("Test backend at ")
        ca = server.stdout.readline().strip().removeprefix("CA file: ")
        expect(url.startswith("https://127.0.0.1:"), "the backend starts: " + url)
        if refused:
            # The road up to the send, then the error's popup.
            with open(script) as f:
                lines = f.read().splitlines()
            cut = next(i for i, l in enumerate(lines) if l.startswith("tap ") and "SendButton" in l)
            script = os.path.join(runner.data, "road-error.txt")
            with open(script, "w") as f:
                # The popup's action restarts the game, which reads the player's state again.
                f.write("\n".join(lines[:cut + 1] + ["wait-for Popups/server_error within 30", "wait 1",
                                                     "tap ActionButton",
                                                     "wait-for StationUIScreenPanel within 60", "wait 6"]) + "\n")
        pictures = os.path.join(runner.data, "pictures")
        r = run(["--touch", script, "--show", "--seconds", "110", "--data-dir", runner.data, "--backend", url,
                 "--ca-file", ca, "--screenshot", pictures])
    finally:
        server.stdin.close()
        backend_out = server.stdout.read()
        server.wait(timeout=30)
    out = r.stdout
    expect(r.returncode == 0 and "(touch script done)" in out, "the script plays to its end", r)
    # The road's shot steps (scripts/pictures copies two of them into docs/pictures).
    shots = ["station.png", "dispatch.png"] + ([] if refused else ["job-complete.png"])
    taken = os.listdir(pictures) if os.path.isdir(pictures) else []
    expect(all(s in taken for s in shots), "the road's pictures: " + str(sorted(taken)), r)
    noted = [l.removeprefix("Test backend: ") for l in backend_out.splitlines() if l.startswith("Test backend: ")]

    def first(text, lines):
        return next((i for i, l in enumerate(lines) if text in l), -1)

    # The popups in the order the player saw them, front first.
    shown = [l.removeprefix("Show: popups ") for l in out.splitlines() if l.startswith("Show: popups ")]
    if refused:
        expect(any("refused CargoJobDispatchingWizard:Complete with error 7" in l for l in noted),
               "the backend refused the dispatch:\n" + backend_out, r)
        expect(first("server command", noted) < 0 and first("command Job:Complete", noted) < 0,
               "no route, no claim:\n" + backend_out, r)
        errors = [i for i, l in enumerate(shown) if l.startswith("server_error")]
        expect(errors and any(l.startswith("dispatch_train") for l in shown[:errors[0]]),
               "the dispatch, then the error's popup: " + str(shown), r)
        expect("route of train loco_ref_idle" not in out and "train loco_ref_idle enters" not in out,
               "the locomotive did not leave", r)
        # After the restart the trainyard is as it was before the send: the locomotive home,
        # the fuel and the coal not spent.
        expect(out.count("boot state GameSceneLoaded") == 2, "the error's popup restarted the game", r)
        restarted = out.split("boot state GameSceneLoaded")[-1]
        status = [l for l in restarted.splitlines() if "warehouse: " in l]
        expect(status and "coal 20" in status[-1] and "train_fuel 50" in status[-1],
               "the coal and fuel as they were: " + str(status), r)
        # The locomotive stands in its depot again: as a train on a depot rail, on no unload rail.
        trains = [l for l in restarted.splitlines() if l.startswith("Show: trains ")]
        idle = [t for t in trains[-1].removeprefix("Show: trains ").split("; ") if t.startswith("loco_ref_idle ")] \
            if trains else []
        expect(trains and all(t.endswith(" at -") for t in idle), "no train of the job left: " + str(trains), r)
    else:
        setup_job = first("command CargoJobDispatchingWizard:SetupJobDefinition", noted)
        setup_train = first("command CargoJobDispatchingWizard:SetupTrain", noted)
        expect(setup_job >= 0 and "job_coal_1" in noted[setup_job] and setup_train > setup_job
               and "loco_ref_idle" in noted[setup_train], "the wizard's job, then its train:\n" + backend_out, r)
        complete = first("command CargoJobDispatchingWizard:Complete", noted)
        expect(complete == setup_train + 1, "Complete right after SetupTrain, sent at once:\n" + backend_out, r)
        schedule = first("server command TrainRoute:Schedule", noted)
        load = first("server command TrainCargo:Load", noted)
        expect(schedule > complete and load > complete and "loco_ref_idle" in noted[schedule]
               and '"Amount":20' in noted[load], "the answer's route and cargo:\n" + backend_out, r)
        steps = ["popup opened dispatch_train",
                 "route of train loco_ref_idle for job job_coal_1 scheduled by the backend",
                 "train loco_ref_idle arrived from job job_coal_1 on the server clock",
                 "train loco_ref_idle enters the trainyard",
                 "train loco_ref_idle at its unload point",
                 "popup opened job_complete"]
        positions = [out.find(step) for step in steps]
        expect(all(x >= 0 for x in positions) and positions == sorted(positions),
               "the road in order: " + str(list(zip(steps, positions))), r)
        claim = first("command Job:Complete", noted)
        expect(claim > schedule and "job_coal_1" in noted[claim], "the claim reached the backend:\n" + backend_out, r)
        opened = [l.split(" ")[0] for l in shown if l != "none"]
        order = [p for i, p in enumerate(opened) if i == 0 or opened[i - 1] != p]
        expect(order[:2] == ["dispatch_train", "job_complete"], "the popups as the player saw them: " + str(shown), r)
        # The job's 500 money lands in the player's stock with the claim.
        money = [int(l.split("money ")[1].split(",")[0]) for l in out.splitlines()
                 if l.startswith("Show: hud money ")]
        expect(money and money[-1] - money[0] == 500, "the job's 500 money in the stock: " + str(money), r)
    # The test data ships no sprites: the catalog's misses are the only exceptions named.
    thrown = [l for l in (out + r.stderr).splitlines()
              if "Exception" in l and "No catalog entry of type Sprite" not in l and not lost_on_closed_connection(l)]
    expect(not thrown, "no exception: " + str(thrown), r)


def trip_kill():
    # data/touch/trip-kill.txt: the coal job sent with the arriving train's locomotive once it is
    # back in the depot, the client killed
    # with SIGKILL during the trip, then started again with data/touch/trip-return.txt: the
    # backend kept the trip it confirmed, so the restarted client has the fuel and the coal
    # spent, the train comes back on the server clock and its job is claimed for its 500 money.
    scheduled = "route of train loco_ref_arriving for job job_coal_1 scheduled by the backend"
    r, noted = play_road(sys.argv[5], 110, restart_seconds=90, kill_on=scheduled,
                         restart_args=("--touch", os.path.join(touch_folder, "trip-return.txt")))
    out = r.stdout
    expect(r.returncode == -signal.SIGKILL and scheduled in out and "(touch script done)" not in out,
           "the client is killed during the trip (code %s)" % r.returncode, r)
    expect(not any("arrived from job job_coal_1" in l for l in out.splitlines()), "killed before the train came back", r)
    complete = [i for i, l in enumerate(noted) if l.startswith("command CargoJobDispatchingWizard:Complete")]
    expect(len(complete) == 1 and not any(l.startswith("refused") for l in noted),
           "one dispatch, nothing refused: " + str(noted), r)
    again = r.restart
    back = again.stdout
    expect(again.returncode == 0 and "(touch script done)" in back,
           "the restarted client plays its script: " + str(noted), again)
    # The fuel of the trip stays spent; nothing is dispatched again.
    status = [l for l in back.splitlines() if "warehouse: " in l]
    expect(status and "train_fuel 49" in status[0], "the trip's fuel spent after the restart: " + str(status[:1]), again)
    steps = ["train loco_ref_arriving arrived from job job_coal_1 on the server clock",
             "train loco_ref_arriving at its unload point",
             "popup opened job_complete"]
    positions = [back.find(step) for step in steps]
    expect(all(x >= 0 for x in positions) and positions == sorted(positions),
           "the kept trip ends after the restart: " + str(list(zip(steps, positions))), again)
    claim = [l for l in noted if l.startswith("command Job:Complete")]
    expect(len(claim) == 1 and "job_coal_1" in claim[0] and len(complete) == 1,
           "the claim reached the backend, the dispatch was not sent again: " + str(noted), again)
    money = money_shown(back)
    expect(money and money[-1] - money[0] == 500, "the job's 500 money in the stock: " + str(money), again)


def upgrade_restart():
    # data/touch/upgrade-begun.txt: the warehouse's ten-minute upgrade begun for 1000 money and
    # left running; the client started again with data/touch/upgrade-countdown.txt finds its
    # countdown going on in the warehouse's popup, the money still paid and nothing sent again.
    r, noted = play_road(sys.argv[5], 80, restart_seconds=60,
                         restart_args=("--touch", os.path.join(touch_folder, "upgrade-countdown.txt")))
    out = r.stdout
    expect(r.returncode == 0 and "(touch script done)" in out, "the script plays to its end", r)
    upgrades = [l for l in noted if l.startswith("command Warehouse:")]
    expect([l.split(" ")[1] for l in upgrades] == ["Warehouse:Upgrade"] and not any(l.startswith("refused") for l in noted),
           "one upgrade begun, nothing refused: " + str(noted), r)
    again = r.restart
    expect(again.returncode == 0 and "(touch script done)" in again.stdout,
           "the restarted client's warehouse shows the running upgrade's countdown", again)
    expect(money_shown(out)[-1:] == [4000] and money_shown(again.stdout)[:1] == [4000],
           "the 1000 money paid, after the restart too: " + str(money_shown(out)) + str(money_shown(again.stdout)), again)
    expect("popup opened warehouse_upgrade_complete" not in again.stdout, "the upgrade has not ended", again)


def passengers():
    # data/touch/passengers.txt: the passenger station's job and its passenger train, the
    # station's passengers boarded and sent, the train back at the platform after its trip,
    # the finished job's claim and its 300 money.
    r, noted = play_road(sys.argv[5], 200)
    out = r.stdout
    expect(r.returncode == 0 and "(touch script done)" in out, "the script plays to its end", r)
    wizard = [l for l in noted if l.startswith("command PassengerJobDispatchingWizard:")]
    expect(len(wizard) == 3 and "job_passengers" in wizard[0] and "pt_ref_1" in wizard[1]
           and '"Amount":20' in wizard[2], "the wizard's job, train and send of 20 passengers: " + str(noted), r)
    sent = [i for i, l in enumerate(noted) if l.startswith("command PassengerJobDispatchingWizard:Complete")]
    route = [i for i, l in enumerate(noted) if l.startswith("server command TrainRoute:Schedule") and "pt_ref_1" in l]
    claim = [i for i, l in enumerate(noted) if l.startswith("command Job:Complete") and "job_passengers" in l]
    parked = [i for i, l in enumerate(noted) if l.startswith("command PassengerTrain:ParkToDepot")]
    expect(sent and route and claim and parked and sent[0] < route[0] < claim[0],
           "the route after the send, the claim after the trip, the train parked: " + str(noted), r)
    shown = [l.removeprefix("Show: popups ").split(" ")[0] for l in out.splitlines() if l.startswith("Show: popups ")]
    opened = [p for p in shown if p != "none"]
    expect(opened[:2] == ["passenger_station", "job_complete"], "the popups as the player saw them: " + str(shown), r)
    money = money_shown(out)
    expect(money and money[-1] - money[0] == 300, "the job's 300 money in the stock: " + str(money), r)
    status = [l for l in out.splitlines() if "warehouse: " in l]
    expect(any("passenger 30" in l for l in status) and "passenger 10" in status[-1],
           "20 of the station's 30 passengers left with the train: " + str(status[-1:]), r)


def repair():
    # data/touch/repair.txt: the worn idle locomotive in the train list's maintenance tab, its
    # repair button's durability consumables, and one repair kit (made of coal in the test
    # data) used on it; the script waits for its durability shown before (4/10) and after (9/10).
    r, noted = play_road(sys.argv[5], 110)
    out = r.stdout
    one_command(r, noted, "Locomotive:UseDurabilityConsumable", '"Reference":"loco_ref_idle"', '"repair_kit"')
    shown = [l.removeprefix("Show: popups ") for l in out.splitlines() if l.startswith("Show: popups ")]
    expect(any(l.startswith("durability_consumables") and "train_list" in l for l in shown),
           "the consumables over the train list: " + str(shown), r)
    status = [l for l in out.splitlines() if "warehouse: " in l]
    expect(status and "coal 20" in status[0] and "coal 19" in status[-1], "one kit's coal spent: " + str(status), r)


def stat_upgrade():
    # data/touch/stat-upgrade.txt: the depot's card of the idle locomotive, its detail's
    # upgrades and the speed's first step bought for 130 money; the script waits for the speed
    # shown before (47 mph) and after (53 mph).
    r, noted = play_road(sys.argv[5], 110)
    out = r.stdout
    one_command(r, noted, "Locomotive:UpgradeSpeedStat", '"Reference":"loco_ref_idle"')
    shown = popups_opened(out)
    expect(shown == ["locomotive_depot", "screen_transition", "locomotive_detail", "screen_transition"],
           "the depot, then the locomotive's detail: " + str(shown), r)
    money = money_shown(out)
    expect(money and money[0] == 5000 and money[-1] == 4870, "the step's 130 money paid: " + str(money), r)


def depot():
    # data/touch/depot.txt on the depot's site: built for 40 coal, sped up for gems, claimed; the
    # line's slot takes the depot's locomotive, the line starts with a cycle's coal waiting, and
    # the slider's share of it reaches the warehouse.
    r, noted = play_road(sys.argv[5], 150)
    out = r.stdout
    expect(r.returncode == 0 and "(touch script done)" in out, "the script plays to its end", r)
    sent = [l.split(" ")[1] for l in noted if l.startswith("command SupplyDepot:") or l.startswith("command CargoAutomationLine:")]
    expect(sent == ["SupplyDepot:Upgrade", "SupplyDepot:SpeedUpUpgrade", "SupplyDepot:FinishUpgrade",
                    "CargoAutomationLine:SyncLocomotiveToSlots", "CargoAutomationLine:CollectIncome"],
           "the build, its speed-up and claim, the line's locomotive and the collect, in order: " + str(noted), r)
    sync = next(l for l in noted if "SyncLocomotiveToSlots" in l)
    expect('"cargo_line_3"' in sync and '"LocomotiveReference":"loco_ref_idle"' in sync,
           "the depot's locomotive in the line's slot: " + sync, r)
    collect = next(l for l in noted if "CollectIncome" in l)
    claimed = int(collect.split('"Amount":')[1].split("}")[0])
    expect(0 < claimed <= 30 and '"coal"' in collect, "a share of the cycle's 30 coal is collected: " + collect, r)
    expect(popups_opened(out, ("screen_transition",), True) == ["build_building", "build_upgrade_complete", "automatization_cargo_location",
                                  "starting_new_line", "automatization_cargo_location", "claim_material_slider",
                                  "automatization_cargo_location"],
           "the popups as the player saw them: " + str(popups_opened(out, ("screen_transition",), True)), r)
    status = [l for l in out.splitlines() if "warehouse: " in l]
    coal = [int(l.split("coal ")[1].split(",")[0]) for l in status if "coal " in l]
    expect(coal and coal[0] == 60 and coal[-1] == 20 + claimed, "40 coal paid, the collected coal added: " + str(coal), r)
    gems = money_shown(out, "gems")
    expect(gems and gems[-1] < gems[0], "the speed-up paid in gems: " + str(gems), r)


def megajob():
    # data/touch/mega-job.txt with mega_job_1 held: its wagons' marker opens the mega job, the
    # idle locomotive fills its first slot and is sent; the train list's mega-job tab speeds the
    # trip up for fuel, the train comes back and its claim collects the 300 money.
    r, noted = play_road(sys.argv[5], 110)
    out = r.stdout
    expect(r.returncode == 0 and "(touch script done)" in out, "the script plays to its end", r)
    sent = [l for l in noted if l.startswith("command LocomotiveMegaJob:")]
    expect([l.split(" ")[1] for l in sent] == ["LocomotiveMegaJob:Dispatch", "LocomotiveMegaJob:SpeedUp",
                                             "LocomotiveMegaJob:Collect"],
           "the dispatch, the speed-up and the collect, in order: " + str(noted), r)
    expect('"DefinitionId":"slot_A","LocomotiveReference":"loco_ref_idle"' in sent[0] and '"FuelCost":3' in sent[0],
           "the idle locomotive in the first slot, 5 fuel less its efficiency: " + sent[0], r)
    expect(not any(l.startswith("refused") for l in noted), "nothing refused: " + str(noted), r)
    expect(popups_opened(out, ("screen_transition",), True) == ["mega_job", "train_list", "mega_job_complete"],
           "the popups as the player saw them: " + str(popups_opened(out, ("screen_transition",), True)), r)
    fuel, money = money_shown(out, "fuel"), money_shown(out)
    expect(fuel and fuel[0] == 50 and 47 in fuel and fuel[-1] == 37,
           "3 fuel for the trip, 10 for its speed-up: " + str(fuel), r)
    expect(money and money[-1] - money[0] == 300, "the mega job's 300 money in the stock: " + str(money), r)


def upgrades():
    # data/touch/upgrades.txt: the warehouse (after its steel's popup), the fuel station (from
    # the HUD's fuel, after a coal consumable), the cargo crane and the locomotive depot each
    # upgraded for money, sped up for gems and claimed; the warehouse's next level is then more
    # than the money left, which its button says without sending anything. The backend books
    # each step in the player's state, so a restarted client starts with what was paid.
    r, noted = play_road(sys.argv[5], 200, restart_seconds=40)
    out = r.stdout
    expect(r.returncode == 0 and "(touch script done)" in out, "the script plays to its end", r)
    sent = [l.split(" ")[1] for l in noted if l.startswith("command ") and "Upgrade" in l.split(" ")[1]
            or l.startswith("command Warehouse:")]
    steps = ["Upgrade", "SpeedUpUpgrade", "FinishUpgrade"]
    expect(sent == ["Warehouse:" + s for s in steps] + ["Warehouse:UseMaterialConsumable"] +
           [b + ":" + s for b in ["FuelStation", "CargoCrane", "LocomotiveDepot"] for s in steps],
           "each building's upgrade, speed-up and claim, in order, and nothing for the unpaid one: " + str(noted), r)
    expect(not any(l.startswith("refused") for l in noted), "nothing refused: " + str(noted), r)
    expect(popups_opened(out, collapse=True) == [
        "warehouse", "material", "warehouse", "warehouse_upgrade", "warehouse_upgrade_complete",
        "fuel_station_consumables", "fuel_station_upgrade", "fuel_station_upgrade_complete",
        "cargo_crane", "cargo_crane_upgrade", "cargo_upgrade_complete",
        "locomotive_depot", "locomotive_depot_upgrade", "locomotive_depot_upgrade_complete",
        "warehouse", "warehouse_upgrade", "warehouse"],
           "the popups as the player saw them: " + str(popups_opened(out, collapse=True)), r)
    money, gems = money_shown(out), money_shown(out, "gems")
    expect(money and money[0] == 5000 and money[-1] == 5000 - 1000 - 800 - 1000 - 500,
           "the four levels paid in money: " + str(money), r)
    expect(gems and gems[0] == 100 and gems[-1] == 10, "the speed-ups paid in gems: " + str(gems), r)
    fuel = money_shown(out, "fuel")
    expect(fuel and fuel[0] == 50 and fuel[-1] == 100, "the coal consumable's 50 fuel: " + str(fuel), r)
    again = r.restart
    expect(again.returncode == 0, "the restarted client runs", again)
    expect(set(money_shown(again.stdout)) == {1700} and set(money_shown(again.stdout, "gems")) == {10},
           "the restarted client starts with what the upgrades cost: " + str(money_shown(again.stdout)), again)


def upgrades_stations():
    # data/touch/upgrades-stations.txt with two ticket bundles: the passenger station's info and
    # its consumables (one bundle's 20 passengers), then the station and the wagon depot each
    # upgraded for money, sped up for gems and claimed.
    r, noted = play_road(sys.argv[5], 150)
    out = r.stdout
    expect(r.returncode == 0 and "(touch script done)" in out, "the script plays to its end", r)
    sent = [l.split(" ")[1] for l in noted if l.startswith("command ") and "Upgrade" in l.split(" ")[1]
            or l.startswith("command Warehouse:")]
    steps = ["Upgrade", "SpeedUpUpgrade", "FinishUpgrade"]
    expect(sent == ["Warehouse:UseMaterialConsumable"] + [b + ":" + s for b in ["PassengerStation", "WagonDepot"] for s in steps],
           "the bundle, then each building's upgrade, speed-up and claim, in order: " + str(noted), r)
    expect(not any(l.startswith("refused") for l in noted), "nothing refused: " + str(noted), r)
    expect(popups_opened(out, collapse=True) == [
        "passenger_station", "passenger_station_info", "passenger_station", "passengers_station_consumables",
        "passenger_station", "passengers_station_upgrade", "passenger_station_upgrade_complete",
        "wagon_depo", "wagon_depot_upgrade", "wagon_depot_upgrade_complete"],
           "the popups as the player saw them: " + str(popups_opened(out, collapse=True)), r)
    status = [l for l in out.splitlines() if "warehouse: " in l]
    expect("ticket_bundle 2" in status[0] and "passenger 30" in status[0] and "ticket_bundle 1" in status[-1]
           and "passenger 50" in status[-1], "one bundle's 20 passengers: " + str(status[:1] + status[-1:]), r)
    money, gems = money_shown(out), money_shown(out, "gems")
    expect(money and money[0] == 5000 and money[-1] == 4850, "the two levels paid in money: " + str(money), r)
    expect(gems and gems[0] == 100 and gems[-1] == 70, "the speed-ups paid in gems: " + str(gems), r)


def upgrades_factory():
    # data/touch/upgrades-factory.txt with the workshop at level 1, 2 of its 4 workers and its
    # workers counted from now: its building's popup, a coffee's 3 workers from its consumables
    # (paid in coal), then its upgrade for 300 money, sped up for gems and claimed.
    r, noted = play_road(sys.argv[5], 120)
    out = r.stdout
    expect(r.returncode == 0 and "(touch script done)" in out, "the script plays to its end", r)
    sent = [l.split(" ")[1] for l in noted if l.startswith("command Factory:")]
    expect(sent == ["Factory:UseWorkerConsumable", "Factory:Upgrade", "Factory:SpeedUpUpgrade", "Factory:FinishUpgrade"],
           "the coffee, then the upgrade, its speed-up and claim, in order: " + str(noted), r)
    expect(all('"FactoryDefinitionId":"workshop"' in l for l in noted if l.startswith("command Factory:")),
           "each for the workshop: " + str(noted), r)
    expect(not any(l.startswith("refused") for l in noted), "nothing refused: " + str(noted), r)
    expect(popups_opened(out, collapse=True) == ["factory_popup", "factory_consumables", "factory_popup", "factory_upgrade",
                                                 "factory_upgrade_complete"],
           "the popups as the player saw them: " + str(popups_opened(out, collapse=True)), r)
    status = [l for l in out.splitlines() if "warehouse: " in l]
    expect("coal 20" in status[0] and "coal 19" in status[-1], "one coffee's coal spent: " + str(status[:1] + status[-1:]), r)
    money, gems = money_shown(out), money_shown(out, "gems")
    expect(money and money[0] == 5000 and money[-1] == 4700, "the level paid in money: " + str(money), r)
    expect(gems and gems[0] == 100 and gems[-1] == 80, "the speed-up paid in gems: " + str(gems), r)


def train_follow():
    # data/touch/train-follow.txt: a tap on the running cargo train's wagon has the camera follow
    # it; the follow's bar names the train (the script waits for its name) and its trains button
    # opens the train list over it; the bar closes as the follow ends at the train's stop.
    r, noted = play_road(sys.argv[5], 110)
    out = r.stdout
    expect(r.returncode == 0 and "(touch script done)" in out, "the script plays to its end", r)
    camera = [l.removeprefix("Show: camera ") for l in out.splitlines() if l.startswith("Show: camera ")]
    expect(camera[-2:] == ["follows loco_ref_arriving", "none"], "the camera follows the train, then no more: "
           + str(camera), r)
    expect(popups_opened(out, collapse=True)[:3] == ["train_follow", "train_list", "train_follow"],
           "the follow's bar, the train list over it: " + str(popups_opened(out, collapse=True)), r)
    expect("Client: popup closed train_follow" in out, "the bar is closed", r)
    expect(not any(l.startswith("refused") for l in noted), "nothing refused: " + str(noted), r)


def job_upgrade():
    # data/touch/job-upgrade.txt with the harbour run joined and the main road's coal job given a
    # visual upgrade of its location_d: the job's claim is offered by job_complete_upgrade in place
    # of job_complete, and its claim shows region_3 with its scene.
    r, noted = play_road(sys.argv[5], 200)
    out = r.stdout
    one_command(r, noted, "Job:Complete", '"JobDefinitionId":"job_coal_1"')
    expect(popups_opened(out, ("screen_transition",), True) == ["dispatch_train", "job_complete_upgrade", "region"],
           "the dispatch, the upgrade's claim, the region: " + str(popups_opened(out, ("screen_transition",), True)), r)
    screens = [l.removeprefix("Show: screen ") for l in out.splitlines() if l.startswith("Show: screen ")]
    expect(screens[-2:] == ["Station", "Region"] and 'scene "region_3" loaded' in out,
           "the claim shows the location's region: " + str(screens), r)
    money = money_shown(out)
    expect(money and money[-1] == money[0] + 500, "the job's 500 money paid: " + str(money), r)


def cinematic():
    # data/touch/cinematic.txt with a diesel of the 1930 era offered for 400 money: bought from
    # its detail in the depot, its film opens the cinematic popup with its name on the ribbon,
    # skipped and collected once the backend has named the locomotive; the client started again
    # lists the diesel among the depot's own locomotives.
    fleet = os.path.join(runner.data, "fleet.txt")
    with open(fleet, "w") as f:
        f.write("wait-for StationUIScreenPanel within 60\nwait 4\ntap TrainyardBuildings/LocomotiveDepot\n"
                "wait-for Popups/locomotive_depot within 10\nwait-for OwnedLocomotives/ within 10\n"
                "wait-for Diesel locomotive within 10\n")
    r, noted = play_road(sys.argv[5], 110, restart_seconds=60, restart_args=("--touch", fleet))
    out = r.stdout
    one_command(r, noted, "RegularContentOffer:Purchase", '"RegularContentOfferDefinitionId":"offer_loco_1930"')
    named = [l for l in noted if l.startswith("server command Locomotive:AssignReference")]
    expect(len(named) == 1 and '"LocomotiveDefinitionId":"loco_diesel_1930"' in named[0], "the backend names it: "
           + str(noted), r)
    expect(popups_opened(out, ("screen_transition",), True) ==
           ["locomotive_depot", "locomotive_detail", "cinematic_locomotive", "locomotive_detail"],
           "the depot, the detail, the film over it: " + str(popups_opened(out, ("screen_transition",), True)), r)
    expect("Client: popup closed cinematic_locomotive" in out, "the film's popup is closed by its collect", r)
    money = money_shown(out)
    expect(money and money[0] == 5000 and money[-1] == 4600, "the diesel's 400 money paid: " + str(money), r)
    again = r.restart
    expect(again.returncode == 0 and "(touch script done)" in again.stdout,
           "the restarted client's depot lists the diesel as its own", again)


def dialogue():
    # data/touch/dialogue.txt with the main road's coal job given a conversation of three rows:
    # the job's claim opens the dialogue, the back button steps through its rows and its close
    # button ends it.
    r, noted = play_road(sys.argv[5], 200)
    out = r.stdout
    expect(r.returncode == 0 and "(touch script done)" in out, "the script plays to its end", r)
    expect(any(l.startswith("command Job:Complete") and "job_coal_1" in l for l in noted), "the claim: " + str(noted), r)
    expect(not any(l.startswith("refused") for l in noted), "nothing refused: " + str(noted), r)
    expect(popups_opened(out, collapse=True) == ["dispatch_train", "job_complete", "dialogue"],
           "the dispatch, the claim, then the conversation: " + str(popups_opened(out, collapse=True)), r)
    expect("Client: popup closed dialogue" in out, "the dialogue is closed", r)


CASES = {
    "buildings": buildings,
    "world": world,
    "job-info": job_info,
    "passenger-line": passenger_line,
    "unsaved-changes": unsaved_changes,
    "road": road,
    "road-error": road,
    "trip-kill": trip_kill,
    "upgrade-restart": upgrade_restart,
    "passengers": passengers,
    "repair": repair,
    "stat-upgrade": stat_upgrade,
    "depot": depot,
    "megajob": megajob,
    "upgrades": upgrades,
    "upgrades-stations": upgrades_stations,
    "upgrades-factory": upgrades_factory,
    "train-follow": train_follow,
    "job-upgrade": job_upgrade,
    "cinematic": cinematic,
    "dialogue": dialogue,
}
