#!/usr/bin/env python3
"""Runs the headless client as a user would and checks how it starts and stops."""
import json
import os
import signal
import subprocess
import sys
import tempfile
import threading

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "scripts"))
import touch_setup  # noqa: E402

client = sys.argv[1]
case = sys.argv[2]
# For the boot: the test backend program and the data folder it serves.
backend = sys.argv[3] if len(sys.argv) > 3 else None
backend_data = sys.argv[4] if len(sys.argv) > 4 else None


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
# popup with a template is opened by a road (PopupTemplatesTest, run as Client.popups).
touch_folder = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "data", "touch")


def note_road_popups(args, out):
    folder = os.environ.get("CORVALE_ROAD_POPUPS")
    script = args[args.index("--touch") + 1] if "--touch" in args else None
    if not folder or script is None or os.path.dirname(os.path.realpath(script)) != os.path.realpath(touch_folder):
        return
    opened = {l.split(" ")[3] for l in out.splitlines() if l.startswith("Client: popup opened ")}
    os.makedirs(folder, exist_ok=True)
    with open(os.path.join(folder, case + "." + os.path.basename(script) + ".popups"), "a") as f:
        f.write("".join(p + "\n" for p in sorted(opened)))


def run(args, timeout=120, **kw):
    r = subprocess.run([client] + args, capture_output=True, text=True, timeout=timeout, **kw)
    note_road_popups(args, r.stdout)
    return r


def run_killed(args, kill_on, timeout):
    """Runs the client until a line of its output holds kill_on, then kills it with SIGKILL (no clean
    stop: what it had not sent is lost, as on a phone whose game is swiped away); the run, its
    returncode -9 when it was killed."""
    # One pipe for both: a full pipe left unread would stall the client before its line.
    p = subprocess.Popen([client] + args, stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True)
    seen = []
    timer = threading.Timer(timeout, p.kill)
    timer.start()
    try:
        for line in p.stdout:
            seen.append(line)
            if kill_on in line:
                os.kill(p.pid, signal.SIGKILL)
                break
        out, _ = p.communicate(timeout=60)
    finally:
        timer.cancel()
    r = subprocess.CompletedProcess([client] + args, p.returncode, "".join(seen) + out, "")
    note_road_popups(args, r.stdout)
    return r


def play_road(script, seconds, restart_seconds=0, blocks=None, backend_args=(), client_args=(), definitions=None,
              restart_args=(), setup=True, kill_on=None):
    """Plays a touch script against the test backend over HTTPS; the run and the backend's noted lines.
    The backend and the client start with the setup the script's header names (touch_setup.py:
    its scenarios and switches; none with setup=False), the client started again too. With
    restart_seconds the client is started again against the same backend and data folder once
    the road is done, and shows for that long; that run is the road run's `restart`. With kill_on
    the road's client is killed with SIGKILL once a line of its output holds that text (run_killed). What a test
    adds of its own is laid after the header's: blocks replaces initial data files of the player by
    name (e.g. {"era_pass": {...}}) and definitions is SQL run on the definitions, as a scenario of
    the test's made in the data folder; backend_args are given to the backend (e.g.
    ["--command-error", "4"]) and client_args to the client, restart_args to the client started
    again."""
    header = touch_setup.read(script) if setup else touch_setup.Setup()
    laid = header.backend_args()
    if blocks or definitions:
        own = os.path.join(data, "test-scenario")
        os.makedirs(os.path.join(own, "initial_data"), exist_ok=True)
        for name, block in (blocks or {}).items():
            with open(os.path.join(own, "initial_data", name + ".json"), "w") as f:
                json.dump(block, f)
        if definitions:
            with open(os.path.join(own, "definitions.sql"), "w") as f:
                f.write(definitions)
        laid += ["--scenario", own]
    server = subprocess.Popen([backend, "--data-dir", backend_data, "--https", *laid, *backend_args], stdin=subprocess.PIPE,
                              stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True)
    try:
        url = server.stdout.readline().strip().removeprefix("Test backend at ")
        ca = server.stdout.readline().strip().removeprefix("CA file: ")
        if not url.startswith("https://"):
            expect(False, "the backend starts: " + url + server.stdout.read())
        # A road's own limit, and time to stop after it.
        road = ["--touch", script, "--show", "--seconds", str(seconds), "--data-dir", data, "--backend", url,
                "--ca-file", ca, *header.client, *client_args]
        if kill_on:
            r = run_killed(road, kill_on, timeout=max(120, seconds + 30))
        else:
            r = run(road, timeout=max(120, seconds + 30))
        if restart_seconds:
            r.restart = run(["--show", "--seconds", str(restart_seconds), "--data-dir", data, "--backend", url,
                             "--ca-file", ca, *header.client, *restart_args])
    finally:
        server.stdin.close()
        backend_out = server.stdout.read()
        server.wait(timeout=30)
    noted = [l.removeprefix("Test backend: ") for l in backend_out.splitlines() if l.startswith("Test backend: ")]
    return r, noted


def money_shown(out, what="money"):
    """The amounts of the HUD's money (or "gems", "fuel", "level") in the order shown."""
    return [int(l.split(what + " ")[1].split(",")[0]) for l in out.splitlines() if l.startswith("Show: hud money ")]


def popups_opened(out, leave_out=(), collapse=False):
    """The ids of the popups in front, in the order shown; the moments with none, and the ids left
    out, dropped. collapse also drops an id that repeats the one before it (a popup whose texts
    changed is shown again)."""
    shown = [l.removeprefix("Show: popups ").split(" ")[0] for l in out.splitlines() if l.startswith("Show: popups ")]
    shown = [p for p in shown if p != "none" and p not in leave_out]
    return [p for i, p in enumerate(shown) if not collapse or i == 0 or shown[i - 1] != p]


def one_command(r, noted, command, *parts):
    """The road played to its end, and the backend noted the command once, with each of the parts,
    and refused nothing."""
    expect(r.returncode == 0 and "(touch script done)" in r.stdout, "the script plays to its end", r)
    sent = [l for l in noted if l.startswith("command " + command)]
    expect(len(sent) == 1 and all(part in sent[0] for part in parts), "one " + command + ": " + str(noted), r)
    expect(not any(l.startswith("refused") for l in noted), "nothing refused: " + str(noted), r)


# The roads' starting states (data/scenarios); a script names its own in its header.
scenario_folder = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "data", "scenarios")


def expect(cond, message, result=None):
    if not cond:
        if result is not None:
            print("stdout:", result.stdout, "\nstderr:", result.stderr)
        print("FAILED:", message)
        sys.exit(1)


# The popups each tour opens, with the title each shows ("" where none is given).
TOURS = {
    "tour-hud": [("locomotive_depot", "Locomotive depot"), ("locomotive_depot_upgrade", "Locomotive depot"), ("train_list", "Trains"),
                 ("warehouse", "Warehouse"), ("warehouse_upgrade", "Warehouse"), ("fuel_station_consumables", "Fuel station"),
                 ("fuel_station_upgrade", "Fuel station"), ("market", "Market"), ("regular_offer_shop", "Vehicle shop"),
                 ("news", "News"), ("weekly_tasks", "Weekly tasks"), ("social_invite", "Invite friends"), ("nuvo_id", "Account")],
    "tour-popups": [("settings", "Settings"), ("era_pass", "Era pass"), ("era_pass_offer", "Premium era pass"), ("locomotive_depot", "Locomotive depot"),
                    ("locomotive_detail", "Vehicle details")],
    "tour-screens": [("map", "Map"), ("era_pass", "Era pass"), ("headquarters", "Headquarters"), ("company_profile", "Company profile"),
                     ("company_value", "Company value"),
                     ("company_name", "Company name"), ("company_logo", "Company logo")],
}


def lost_on_closed_connection(line):
    # A request on a kept-alive connection the backend has just closed is not sent again (it may
    # have been received); the client logs the loss as a warning naming the request's exception.
    return "The connection closed before the answer; the request was not sent again." in line


with tempfile.TemporaryDirectory() as data:
    if case == "frames":
        # A release build: once the session starts only errors reach the log; the client's own
        # console lines stay.
        r = run(["--frames", "5", "--data-dir", data])
        expect(r.returncode == 0, "exit code 0 after --frames 5", r)
        expect("stopping after 5 frames" in r.stdout, "stops after exactly 5 frames", r)
        expect("stopped" in r.stdout.splitlines()[-1], "last line says it stopped", r)
        # No --backend and no apiUrl in config.xml: one line says what to give, before the boot.
        hint = "Client: no backend: give --backend URL, or an apiUrl in config.xml"
        expect(r.stdout.count(hint) == 1 and r.stdout.find(hint) < r.stdout.find('loading scene "AppScene"'),
               "says once, before the boot, that no backend is given", r)
        expect("[GameModelContext] Initialised" in r.stdout and "[MainContext] Initialised" not in r.stdout
               and "Disposed" not in r.stdout, "plain log lines stop with the session's start", r)
        # A development build logs everything: the application starts its contexts in order and
        # disposes them in order at the end.
        r = run(["--frames", "5", "--data-dir", data, "--development"])
        expect(r.returncode == 0, "exit code 0 after --frames 5 --development", r)
        out = r.stdout + r.stderr
        order = ["[CorvaleApplication] Starting", "[GameModelContext] Initialised", "[MainContext] Initialised",
                 "[PresentationContext] Initialised", "[CorvaleApplication] Started", "stopping after 5 frames",
                 "[GameModelContext] Disposed", "[MainContext] Disposed", "[PresentationContext] Disposed",
                 "Client: stopped"]
        positions = [out.find(line) for line in order]
        expect(all(p >= 0 for p in positions) and positions == sorted(positions),
               "start-up and shutdown lines in order: " + str(list(zip(order, positions))), r)
    elif case == "bad-option":
        r = run(["--frames", "zero"])
        expect(r.returncode != 0, "a bad value exits non-zero", r)
        expect("--frames" in r.stderr and "Usage" in r.stderr, "names the option and shows usage", r)
        r = run(["--no-such-option"])
        expect(r.returncode != 0 and "unknown option" in r.stderr, "unknown option exits non-zero", r)
        r = run(["--ca-file", os.path.join(data, "missing.pem")])
        expect(r.returncode != 0 and "--ca-file" in r.stderr, "a missing CA file exits non-zero", r)
        # A file that holds no certificate is refused before the boot, by its name, rather than
        # failing every handshake of the session.
        for name, text in (("empty.pem", ""), ("notes.pem", "not a certificate\n"),
                           ("broken.pem", "-----BEGIN CERTIFICATE-----\nAAAA\n-----END CERTIFICATE-----\n")):
            path = os.path.join(data, name)
            with open(path, "w") as f:
                f.write(text)
            r = run(["--ca-file", path, "--frames", "5", "--data-dir", data])
            expect(r.returncode == 2 and path in r.stderr and "no certificate" in r.stderr
                   and "boot state" not in r.stdout, "a CA file without a certificate is refused: " + name, r)
        # A shot step needs a folder for its picture: refused with its line before the boot.
        script = os.path.join(data, "shots.txt")
        with open(script, "w") as f:
            f.write("# pictures\nwait 1\nshot station\n")
        r = run(["--touch", script, "--frames", "5", "--data-dir", data])
        expect(r.returncode == 2 and "line 3" in r.stderr and "--screenshot" in r.stderr
               and "boot state" not in r.stdout, "a shot without --screenshot is refused before the boot", r)
        with open(script, "w") as f:
            f.write("shot ../station\n")
        r = run(["--touch", script, "--frames", "5", "--data-dir", data, "--screenshot", data])
        expect(r.returncode == 2 and "line 1" in r.stderr and "picture name" in r.stderr,
               "a picture name that leaves the folder is refused", r)
    elif case == "screenshot":
        # Without a backend the boot stops at its fatal popup: each change of what --show would
        # print is a numbered picture of the screen, and the script's shot a named one.
        pictures = os.path.join(data, "pictures")
        script = os.path.join(data, "shot.txt")
        with open(script, "w") as f:
            f.write("wait 1\nshot after-a-second\n")
        r = run(["--touch", script, "--seconds", "30", "--data-dir", data, "--screenshot", pictures,
                 "--backend", "https://127.0.0.1:9/discovery"])
        expect(r.returncode == 0 and "(touch script done)" in r.stdout and "Show:" not in r.stdout,
               "the script plays to its end, printing no Show: line", r)
        names = sorted(os.listdir(pictures)) if os.path.isdir(pictures) else []
        numbered = [n for n in names if n[:4].isdigit() and n[4] == "-" and n.endswith(".png")]
        expect(numbered and numbered[0].startswith("0001-") and "after-a-second.png" in names,
               "numbered pictures and the shot's: " + str(names), r)
        for name in numbered[:1] + ["after-a-second.png"]:
            with open(os.path.join(pictures, name), "rb") as f:
                head = f.read(24)
            # The PNG signature, then the header chunk's width and height.
            expect(head[:8] == b"\x89PNG\r\n\x1a\n" and int.from_bytes(head[16:20], "big") == 1920
                   and int.from_bytes(head[20:24], "big") == 1080, name + " is a 1920 x 1080 PNG", r)
        # A folder that cannot be written: said once, and the client plays on without pictures.
        blocker = os.path.join(data, "file")
        with open(blocker, "w") as f:
            f.write("not a folder")
        r = run(["--touch", script, "--seconds", "30", "--data-dir", data, "--screenshot",
                 os.path.join(blocker, "pictures"), "--backend", "https://127.0.0.1:9/discovery"])
        expect(r.returncode == 0 and "(touch script done)" in r.stdout, "the client plays on", r)
        expect(r.stdout.count("Client: no pictures:") == 1 and blocker in r.stdout,
               "the folder's failure is said once", r)
    elif case == "language":
        # Default, then the device file, then the command line over the file.
        r = run(["--frames", "1", "--data-dir", data])
        expect(r.returncode == 0 and "device language English" in r.stdout, "English by default", r)
        with open(os.path.join(data, "device.cfg"), "w") as f:
            f.write("# the pinned device\nlanguage = German\n")
        r = run(["--frames", "1", "--data-dir", data])
        expect("device language German" in r.stdout, "the device file's language", r)
        r = run(["--frames", "1", "--data-dir", data, "--language", "Japanese"])
        expect("device language Japanese" in r.stdout, "the command line over the file", r)
        r = run(["--frames", "1", "--data-dir", data, "--language", "Klingon"])
        expect(r.returncode != 0 and "--language" in r.stderr, "an unknown language is refused", r)
        with open(os.path.join(data, "device.cfg"), "w") as f:
            f.write("language = Klingon\n")
        r = run(["--frames", "1", "--data-dir", data])
        expect(r.returncode == 0 and "device language English" in r.stdout and "Klingon" in r.stdout + r.stderr,
               "a bad device file is warned about and the default kept", r)
    elif case == "boot":
        # The client against the test backend over loopback: the boot reaches the running game and
        # the session lives on until the client stops.
        server = subprocess.Popen([backend, "--data-dir", backend_data, "--https"], stdin=subprocess.PIPE,
                                  stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True)
        try:
            url = server.stdout.readline().strip().removeprefix("Test backend at ")
            ca = server.stdout.readline().strip().removeprefix("CA file: ")
            expect(url.startswith("https://127.0.0.1:") and os.path.isfile(ca), "the backend starts: %s %s" % (url, ca))
            r = run(["--seconds", "8", "--data-dir", data, "--backend", url, "--ca-file", ca, "--development"])
        finally:
            server.stdin.close()
            server.wait(timeout=30)
        expect(r.returncode == 0, "exit code 0", r)
        out = r.stdout
        order = ["boot state WaitingForInit", "boot state LoadScenes", "boot state StartSceneLoaded",
                 "boot state LoadInGame", "loading bar 1.000", "boot state GameSceneLoaded", "commands sent",
                 "stopping after", "[MainContext] Disposed", "Client: stopped"]
        positions = [out.find(line) for line in order]
        expect(all(p >= 0 for p in positions) and positions == sorted(positions),
               "the boot's states in order, then the session's status: " + str(list(zip(order, positions))), r)
        expect("FatalError" not in out and "popup" not in out, "no fatal state and no popup", r)
        expect("no backend" not in out, "no backend hint with a backend given", r)
        with open(os.path.join(data, "config.xml")) as f:
            expect(url in f.read(), "config.xml names the backend")
        # A backend that refuses the connection: the popup shows and the boot stops in FatalError.
        r = run(["--seconds", "4", "--data-dir", data, "--backend", "https://127.0.0.1:9/discovery"])
        expect(r.returncode == 0 and "boot state FatalError" in r.stdout and "popup" in r.stdout,
               "an unreachable backend ends in FatalError behind a popup", r)
        expect("boot state LoadInGame" not in r.stdout, "no game scenes without a backend", r)
    elif case == "trainyard":
        # The initial data's train arrives on the server clock, comes into the trainyard, is tapped
        # at its unload point, hands its 20 coal to the warehouse and is detached; the backend
        # notes the commands it received. The client stops once it has shown all of it.
        server = subprocess.Popen([backend, "--data-dir", backend_data, "--https"], stdin=subprocess.PIPE,
                                  stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True)
        backend_lines = []
        reader = None
        try:
            url = server.stdout.readline().strip().removeprefix("Test backend at ")
            ca = server.stdout.readline().strip().removeprefix("CA file: ")
            expect(url.startswith("https://127.0.0.1:"), "the backend starts: " + url)
            p = subprocess.Popen([client, "--seconds", "150", "--data-dir", data, "--backend", url, "--ca-file", ca],
                                 stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True)
            steps = ["train loco_ref_arriving arrived from job job_ore_raw on the server clock, carrying 20",
                     "train loco_ref_arriving enters the trainyard",
                     "train loco_ref_arriving at its unload point",
                     "tapping the marker of train loco_ref_arriving",
                     "train loco_ref_arriving finished unloading: coal 20 into the warehouse",
                     "train loco_ref_arriving detached"]
            # The backend's notes are read as they come, so that the client is stopped only once
            # the detach it sent has arrived (it goes out with the next collection, after the line).
            detach_arrived = threading.Event()

            def read_backend():
                for line in server.stdout:
                    backend_lines.append(line)
                    if "command Locomotive:DisassembleTrain" in line and "loco_ref_arriving" in line:
                        detach_arrived.set()

            reader = threading.Thread(target=read_backend, daemon=True)
            reader.start()
            seen = []
            for line in p.stdout:
                seen.append(line)
                out = "".join(seen)
                if all(step in out for step in steps) and "warehouse: " in out.split(steps[-1])[-1]:
                    break
            # The client's output goes on being read while the wait lasts, so it never blocks on
            # a full pipe. Bounded by the test's own time-out; the wait ends with the backend's line.
            drain = threading.Thread(target=lambda: seen.extend(p.stdout), daemon=True)
            drain.start()
            detach_arrived.wait(timeout=120)
            p.send_signal(signal.SIGTERM)
            p.wait(timeout=60)
            drain.join(timeout=30)
            out = "".join(seen)
        finally:
            # Closing its input ends the backend.
            server.stdin.close()
            if reader is None:
                backend_lines.append(server.stdout.read())
            server.wait(timeout=30)
            if reader is not None:
                reader.join(timeout=30)
            backend_out = "".join(backend_lines)
        positions = [out.find(step) for step in steps]
        expect(all(x >= 0 for x in positions) and positions == sorted(positions),
               "each step of the train in order: " + str(list(zip(steps, positions))) + "\n" + out)
        status = [l for l in out.split(steps[-1])[-1].splitlines() if "warehouse: " in l]
        expect(status and "coal 40" in status[0], "the warehouse holds its 20 coal and the train's 20:\n" + out)
        expect("train loco_ref_away" not in out, "the other train is still away:\n" + out)
        # Only errors reach the console of a client run without --development: none is expected.
        expect("color=#FF0000" not in out, "no error line while the trainyard works:\n" + out)
        unloads = [l for l in backend_out.splitlines() if "command TrainCargo:Unload" in l]
        expect(len(unloads) == 1 and '"TrainCargoReference":"loco_ref_arriving"' in unloads[0]
               and '"Amount":20' in unloads[0], "the backend got one unloading of the 20 coal:\n" + backend_out)
        expect(any("command CargoCrane:ReserveRail" in l and "loco_ref_arriving" in l for l in backend_out.splitlines()),
               "the backend got the crane rail's reservation:\n" + backend_out)
        expect(any("command Locomotive:DisassembleTrain" in l and "loco_ref_arriving" in l
                   for l in backend_out.splitlines()), "the backend got the detach:\n" + backend_out)
    elif case == "touch":
        # A touch script: refused before the boot when a line is malformed; otherwise played on the
        # running game, ending with status 3 and the line of a step that cannot be done, or with 0
        # after its last step.
        script = os.path.join(data, "script.txt")

        def write(text):
            with open(script, "w") as f:
                f.write(text)

        write("wait-for StationUIScreen\n\npinch UIScreens\n")
        r = run(["--touch", script, "--data-dir", data])
        expect(r.returncode == 2 and "line 3: unknown step 'pinch'" in r.stderr, "a malformed line is named", r)
        expect("boot state" not in r.stdout, "refused before the boot", r)
        server = subprocess.Popen([backend, "--data-dir", backend_data, "--https"], stdin=subprocess.PIPE,
                                  stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True)
        try:
            url = server.stdout.readline().strip().removeprefix("Test backend at ")
            ca = server.stdout.readline().strip().removeprefix("CA file: ")
            common = ["--seconds", "90", "--data-dir", data, "--backend", url, "--ca-file", ca]
            write("wait-for StationUIScreen within 60\nwait 2\ntap UIScreens/NoSuchButton\n")
            r = run(["--touch", script, "--show"] + common)
            expect(r.returncode == 3 and "touch script line 3: no active and interactable UI object at "
                   "'UIScreens/NoSuchButton'" in r.stdout, "an absent target ends with status 3 and its line", r)
            expect("boot state LoadInGame" in r.stdout and "(touch script failed)" in r.stdout
                   and r.stdout.strip().endswith("stopped"), "after the boot, stopped in order", r)
            expect("Show: screen Station" in r.stdout and "Show: hud money " in r.stdout,
                   "--show prints the screen and the HUD's amounts", r)
            write("wait-for StationUIScreen within 60\nwait-for NoSuchText within 0.5\n")
            r = run(["--touch", script] + common)
            expect(r.returncode == 3 and "touch script line 2: no active and interactable UI object with "
                   "'NoSuchText' within 0.5 s" in r.stdout, "a wait-for that times out ends with status 3", r)
            expect("Show:" not in r.stdout, "nothing shown without --show", r)
            write("wait-for StationUIScreen within 60\nwait 0.5\n")
            r = run(["--touch", script] + common)
            expect(r.returncode == 0 and "(touch script done)" in r.stdout, "the last step ends the run with 0", r)
        finally:
            server.stdin.close()
            server.wait(timeout=30)
    elif case == "buildings":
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
    elif case == "world":
        world_screens(script=sys.argv[5])
    elif case == "invite":
        # data/touch/invite.txt on the running game: the HUD's invite button opens the player's
        # tag, whose invite button has the backend answer with a link for the share sheet (the
        # test player's last rewarded link is months old, so this one pays its 25 gems); the back
        # button closes the tag again.
        script = sys.argv[5]
        r, _ = play_road(script, 110)
        expect(r.returncode == 0 and "(touch script done)" in r.stdout, "the script plays to its end", r)
        shown = [l.removeprefix("Show: popups ") for l in r.stdout.splitlines() if l.startswith("Show: popups ")]
        opened = [i for i, l in enumerate(shown) if l.startswith("social_invite")]
        expect(opened and opened[0] + 1 < len(shown) and shown[opened[0] + 1] == "none",
               "the tag opens from the HUD and closes: " + str(shown), r)
        expect("gem 100" in r.stdout and "gem 125" in r.stdout,
               "the backend's link comes with the invite reward of 25 gems", r)
        lines = [l for l in (r.stdout + r.stderr).splitlines() if "AssetHandle icon_coal failed" not in l]
        expect(not any("Error" in l or "Exception" in l for l in lines if not lost_on_closed_connection(l)),
               "no error line", r)
    elif case == "developer":
        # data/touch/developer.txt: in a development build the developer menu opens from its button
        # and its content-delivery switch rewrites config.xml, keeping the backend, then restarts;
        # the next start boots on the rewritten file. A release build has no developer button, so
        # the same script stops at its tap and config.xml stays as it was.
        script = sys.argv[5]
        config = os.path.join(data, "config.xml")
        r = run(["--help"])
        expect(r.returncode == 0 and "developer" in r.stdout and "a release build has none of them" in r.stdout,
               "--help says the developer tools exist only with --development", r)
        server = subprocess.Popen([backend, "--data-dir", backend_data, "--https"], stdin=subprocess.PIPE,
                                  stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True)
        try:
            url = server.stdout.readline().strip().removeprefix("Test backend at ")
            ca = server.stdout.readline().strip().removeprefix("CA file: ")
            common = ["--seconds", "110", "--data-dir", data, "--ca-file", ca]
            r = run(["--touch", script, "--backend", url] + common)
            expect(r.returncode == 3 and "no active and interactable UI object at "
                   "'DeveloperController/DeveloperButton'" in r.stdout, "a release build has no developer button", r)
            with open(config) as f:
                written = f.read()
            expect(url in written and "cdnUrl" not in written, "a release build leaves config.xml alone:\n" + written)
            r = run(["--touch", script, *touch_setup.read(script).client, "--backend", url] + common)
            expect(r.returncode == 0 and "(touch script done)" in r.stdout, "the script plays to its end", r)
            expect(r.stdout.count("boot state GameSceneLoaded") == 2, "the switch restarts into the game", r)
            expect("scene \"TrainTrackTestScene\" loaded" in r.stdout, "the test track's scene is loaded", r)
            thrown = [l for l in (r.stdout + r.stderr).splitlines() if "Exception" in l and not lost_on_closed_connection(l)]
            expect(not thrown, "no exception: " + str(thrown), r)
            with open(config) as f:
                written = f.read()
            expect("<cdnUrl>http" in written and "<apiUrl>" + url + "</apiUrl>" in written,
                   "config.xml names the content-delivery endpoint and keeps the backend:\n" + written)
            r = run(["--seconds", "30", "--data-dir", data, "--ca-file", ca, "--development"])
            expect(r.returncode == 0 and "boot state GameSceneLoaded" in r.stdout,
                   "the next start, without --backend, boots on the rewritten file", r)
        finally:
            server.stdin.close()
            server.wait(timeout=30)
    elif case == "developer-input":
        # data/touch/developer-input.txt: in a development build the options' content-delivery
        # prompt opens the text input popup; its confirm with the field empty drops the endpoint
        # the menu's switch wrote, keeps the backend, and restarts. A release build has no menu, so
        # the prompt never opens.
        r, _ = play_road(sys.argv[5], 150, setup=False)
        expect(r.returncode == 3 and "Client: popup opened input" not in r.stdout, "a release build opens no prompt", r)
        r, _ = play_road(sys.argv[5], 150)
        expect(r.returncode == 0 and "(touch script done)" in r.stdout, "the script plays to its end", r)
        expect(popups_opened(r.stdout, ("screen_transition",), True) == ["input"] and 'Show: popups input "CDN Url"' in r.stdout,
               "the prompt, alone, headed by what it asks: " + str(popups_opened(r.stdout)), r)
        expect(r.stdout.count("boot state GameSceneLoaded") == 3, "the switch and the prompt each restart the game", r)
        with open(os.path.join(data, "config.xml")) as f:
            written = f.read()
        expect("cdnUrl" not in written and "<apiUrl>" in written, "the endpoint dropped, the backend kept:\n" + written)
    elif case == "job-info":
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
    elif case == "restore":
        # data/touch/restore.txt in a development build signed in to its platform, against a backend
        # whose platform login holds another player: the restore choice shows both companies, the
        # account's is chosen and confirmed, the backend binds the device to it, and the game
        # restarts as that player, with its gems.
        r, noted = play_road(sys.argv[5], 110)
        out = r.stdout
        expect(r.returncode == 0 and "(touch script done)" in out, "the script plays to its end", r)
        # The choice shows again under the closed confirmation only when a frame ends between the
        # confirmation's close and the restart.
        expect(popups_opened(out, ("screen_transition",), True) in (["player_restore", "restore_confirmation"],
                                                                     ["player_restore", "restore_confirmation", "player_restore"]),
               "the choice, its confirmation: " + str(popups_opened(out, ("screen_transition",), True)), r)
        expect("restore decided restore for platform-player-1" in noted, "the account's progress chosen: " + str(noted), r)
        expect(out.count("boot state GameSceneLoaded") == 2, "the choice restarts the game", r)
        gems = money_shown(out, "gems")
        expect(gems and gems[0] == 100 and gems[-1] == 250, "the account's gems after the restart: " + str(gems), r)
    elif case == "passenger-line":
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
    elif case == "unsaved-changes":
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
    elif case == "message-box":
        # data/touch/message-box.txt with 20 coins and the daily market's coin offer, against a
        # backend whose coin charge fails with status 3: the purchase is sent once, the backend's
        # failed transaction opens the message box with the error and its status in words, its OK
        # button closes it over the market, and neither the coins nor the money changed.
        r, noted = play_road(sys.argv[5], 80)
        out = r.stdout
        one_command(r, noted, "Market:Offer:Purchase", '"MarketReference":"market_ref_daily"', '"Slot":2')
        answered = [l.split(" {")[0] for l in noted if l.startswith("server command BonusCoins:")]
        expect(answered == ["server command BonusCoins:Transaction:Create", "server command BonusCoins:Transaction:Update",
                            "server command BonusCoins:PendingStatus:Update"],
               "the failed charge's transaction: " + str(noted), r)
        expect(popups_opened(out, ("screen_transition",), True) == ["market", "message_box", "market"],
               "the market, the message over it, the market: " + str(popups_opened(out)), r)
        expect('Show: popups message_box "An unexpected error occurred. (3)"' in out, "the error and its status in words", r)
        status = [l for l in out.splitlines() if "warehouse: " in l]
        expect(status and all("nuvo_coin 20" in l for l in status), "the coins kept: " + str(status[-1:]), r)
        expect(set(money_shown(out)) == {5000}, "the money kept: " + str(money_shown(out)), r)
    elif case in ("road", "road-error"):
        # data/touch/main-road.txt on the running game: the dispatch building, a cargo job, the
        # locomotive in the depot and its wagons, the send; the train's trip on the backend's
        # schedule, its arrival over the rails, its unloading, the finished job's claim. With the
        # backend refusing the dispatch with an error code, that code's popup shows and the
        # train, the fuel and the job stay as they were.
        script = sys.argv[5]
        refused = case == "road-error"
        server = subprocess.Popen([backend, "--data-dir", backend_data, "--https"]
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
                script = os.path.join(data, "road-error.txt")
                with open(script, "w") as f:
                    # The popup's action restarts the game, which reads the player's state again.
                    f.write("\n".join(lines[:cut + 1] + ["wait-for Popups/server_error within 30", "wait 1",
                                                         "tap ActionButton",
                                                         "wait-for StationUIScreenPanel within 60", "wait 6"]) + "\n")
            pictures = os.path.join(data, "pictures")
            r = run(["--touch", script, "--show", "--seconds", "110", "--data-dir", data, "--backend", url,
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
    elif case == "trip-kill":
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
    elif case == "upgrade-restart":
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
    elif case == "passengers":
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
    elif case == "tasks":
        # data/touch/tasks.txt: the weekly milestone and the daily tasks' bonus claimed from the
        # tasks popup, then the news read.
        r, noted = play_road(sys.argv[5], 110)
        out = r.stdout
        expect(r.returncode == 0 and "(touch script done)" in out, "the script plays to its end", r)
        for command in ["WeeklyTask:ClaimMilestoneRewards", "DailyTasks:ClaimRewards"]:
            expect(any(l.startswith("command " + command) for l in noted), command + " reached the backend: " + str(noted), r)
        read = [l for l in noted if l.startswith("command Message:Read")]
        expect(len(read) == 1 and "news_a" in read[0], "the unread news, and only it, is read: " + str(noted), r)
        shown = [l.removeprefix("Show: popups ").split(" ")[0] for l in out.splitlines() if l.startswith("Show: popups ")]
        opened = [p for p in shown if p != "none"]
        expect(opened == ["weekly_tasks", "news"], "the popups as the player saw them: " + str(shown), r)
        money = money_shown(out)
        expect(money and money[-1] > money[0], "the claims' money in the stock: " + str(money), r)
    elif case == "market":
        # data/touch/market.txt: the HUD's market button, the gems tab, the daily offer of 3 gems
        # for 100 money bought; the backend books it in the player's state, so a restarted client
        # starts with what was bought.
        r, noted = play_road(sys.argv[5], 110, restart_seconds=40)
        out = r.stdout
        one_command(r, noted, "Market:Offer:Purchase", '"MarketReference":"market_ref_daily"', '"Slot":1')
        expect(popups_opened(out) == ["market"], "the market, and only it: " + str(popups_opened(out)), r)
        money, gems = money_shown(out), money_shown(out, "gems")
        expect(money and money[0] == 5000 and money[-1] == 4900, "the price paid in money: " + str(money), r)
        expect(gems and gems[0] == 100 and gems[-1] == 103, "the 3 gems in the stock: " + str(gems), r)
        again = r.restart
        expect(again.returncode == 0, "the restarted client runs", again)
        expect(set(money_shown(again.stdout)) == {4900} and set(money_shown(again.stdout, "gems")) == {103},
               "the restarted client starts with the purchase: " + str(money_shown(again.stdout)), again)
    elif case == "language-switch":
        # data/touch/language.txt: German picked in the settings' language list and English again;
        # the script's own steps wait for the settings' texts in each language ("Spieler-ID", then
        # "Player ID"), so it plays to its end only when the shown texts followed the switch.
        with open(sys.argv[5]) as f:
            steps = f.read()
        expect("wait-for Spieler-ID" in steps and steps.count("wait-for Player ID") == 2,
               "the road waits for the texts of both languages")
        r, _ = play_road(sys.argv[5], 110)
        expect(r.returncode == 0 and "(touch script done)" in r.stdout, "the script plays to its end", r)
        opened = [l for l in r.stdout.splitlines() if l.startswith("Client: popup opened ")]
        expect([l.split(" ")[3] for l in opened] == ["settings"] * 3, "the settings opened three times: " + str(opened), r)
    elif case == "repair":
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
    elif case == "stat-upgrade":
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
    elif case == "event":
        # data/touch/event.txt: the joined spring festival's pass claims its first milestone (5
        # gems), the hub opens from the HUD's panel once nothing waits, its pass panel leads to the
        # pass and its shop to the event's market.
        r, noted = play_road(sys.argv[5], 110)
        out = r.stdout
        expect(r.returncode == 0 and "(touch script done)" in out, "the script plays to its end", r)
        claims = [l for l in noted if l.startswith("command EventPass:ClaimMilestoneRewards ")]
        expect(len(claims) == 1 and '"DefinitionId":"spring_free_100"' in claims[0] and '"EventPassId":"pass_spring"' in claims[0],
               "the first milestone's claim, once: " + str(noted), r)
        expect(popups_opened(out, ("screen_transition",), True) == ["event_pass", "event_hub", "event_pass", "event_hub", "market"],
               "the popups as the player saw them: " + str(popups_opened(out, ("screen_transition",), True)), r)
        gems = money_shown(out, "gems")
        expect(gems and gems[-1] - gems[0] == 5, "the milestone's 5 gems in the stock: " + str(gems), r)
    elif case == "era":
        # data/touch/era.txt with every goal of 1930 met: the era card enters 1950, the change-of-era
        # screen shows, its button opens the 1950 map; the backend gives the new era's pass.
        r, noted = play_road(sys.argv[5], 110)
        out = r.stdout
        expect(r.returncode == 0 and "(touch script done)" in out, "the script plays to its end", r)
        unlock = [i for i, l in enumerate(noted) if l.startswith("command Era:UnlockNext")]
        answer = [i for i, l in enumerate(noted) if l.startswith("server command EraPass:Unlock") and "pass_1950" in l]
        expect(len(unlock) == 1 and answer and answer[0] > unlock[0], "the change, then the new era's pass: " + str(noted), r)
        expect(popups_opened(out, ("screen_transition",), True)[:3] == ["map", "era_screen_transition", "map"],
               "the popups as the player saw them: " + str(popups_opened(out, ("screen_transition",), True)), r)
        expect('scene "Map1950" loaded' in out, "the new era's map is loaded", r)
        eras = [l.split("era ")[-1] for l in out.splitlines() if l.startswith("Show: hud money ")]
        expect(eras and eras[0] == "1930" and eras[-1] == "1950", "the HUD's era moves on: " + str(eras), r)
        status = [l for l in out.splitlines() if "warehouse: " in l]
        expect("map_point 0" in status[-1] and "plank 10" in status[-1],
               "the era's map points spent and its reward of 10 planks given: " + str(status[-1:]), r)
    elif case == "region":
        # data/touch/region.txt with the harbour run: the map's event card leads into the region with
        # a scene of its own, whose back button returns to the station.
        r, noted = play_road(sys.argv[5], 110)
        out = r.stdout
        expect(r.returncode == 0 and "(touch script done)" in out, "the script plays to its end", r)
        screens = [l.removeprefix("Show: screen ") for l in out.splitlines() if l.startswith("Show: screen ")]
        expect(screens[-4:] == ["Station", "Map", "Region", "Station"], "the station, the map, the region, the station: "
               + str(screens), r)
        expect('scene "region_3" loaded' in out, "the region's own scene is loaded", r)
        expect(popups_opened(out, ("screen_transition",), True)[:2] == ["map", "region"], "the popups as the player saw them: " + str(popups_opened(out, ("screen_transition",), True)), r)
        thrown = [l for l in (out + r.stderr).splitlines()
                  if "Exception" in l and "No catalog entry of type Sprite" not in l and not lost_on_closed_connection(l)]
        expect(not thrown, "no exception: " + str(thrown), r)
    elif case == "depot":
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
    elif case == "megajob":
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
    elif case == "special-offer":
        # data/touch/special-offer.txt with the offer 101 running and the client's store in its test
        # mode: the page's purchase is declined once by the backend's purchase server, tried again
        # and taken; the backend's "Payment:Verify" brings the claim, whose "Payment:Claim" books the
        # pack's 10 gems and is answered with "Payment:Consume".
        r, noted = play_road(sys.argv[5], 110)
        out = r.stdout
        expect(r.returncode == 0 and "(touch script done)" in out, "the script plays to its end", r)
        reference = "v1|offer_special|101|502|1"
        steps = ["declined purchase com.example.gems_small", "payment test-transaction-1 " + reference,
                 'command Payment:Claim {"TransactionId":"test-transaction-1"}',
                 'server command Payment:Consume {"OfferReference":"' + reference + '"}']
        at = [next((i for i, l in enumerate(noted) if l == step), -1) for step in steps]
        expect(all(i >= 0 for i in at) and at == sorted(at),
               "the declined charge, the payment taken, its claim and consume, in order: " + str(noted), r)
        expect(not any(l.startswith("refused") for l in noted), "nothing refused: " + str(noted), r)
        expect(popups_opened(out, ("special_offers",), True) == ["payment_failed", "claim"],
               "the failed payment, then the claim, over the offer: " + str(popups_opened(out)), r)
        expect(popups_opened(out)[0] == "special_offers", "the offer's page first: " + str(popups_opened(out)), r)
        gems = money_shown(out, "gems")
        expect(gems and gems[0] == 100 and gems[-1] == 110, "the pack's 10 gems in the stock: " + str(gems), r)
    elif case == "upgrades":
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
    elif case == "upgrades-stations":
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
    elif case == "upgrades-factory":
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
    elif case == "company":
        # data/touch/company.txt: the headquarters' company view opens the profile, its name editor
        # (discarded) and its logo editor, whose random logo is saved: the backend keeps it.
        r, noted = play_road(sys.argv[5], 110)
        out = r.stdout
        one_command(r, noted, "Player:ChangeHeadquartersLogo", '"Logo":"')
        expect(popups_opened(out, ("screen_transition",), True) == ["headquarters", "company_profile", "company_name",
                                                                  "company_profile", "company_logo", "company_profile",
                                                                  "headquarters"],
               "the popups as the player saw them: " + str(popups_opened(out, ("screen_transition",), True)), r)
        expect(not any(l.startswith("command Player:ChangeName") for l in noted), "the discarded name is not sent", r)
        thrown = [l for l in (out + r.stderr).splitlines() if "Exception" in l and not lost_on_closed_connection(l)]
        expect(not thrown, "no exception: " + str(thrown), r)
    elif case == "headquarters":
        # data/touch/headquarters.txt: the headquarters' home and fleet markers open the achievements
        # on their tabs, the city goal's first level is claimed; the backend counts it towards the
        # challenge, whose toast on the station leads to the challenges, where its 1000 company value
        # points are claimed; the company profile's button opens the company value, whose upgrade
        # raises the company level.
        r, noted = play_road(sys.argv[5], 280)
        out = r.stdout
        expect(r.returncode == 0 and "(touch script done)" in out, "the script plays to its end", r)
        steps = ['command EraGoal:CollectLevel {"EraGoalLevelDefinitionId":"goal_city_1"}',
                 'server command EraGoal:UpdateProgress {"DefinitionId":"goal_challenge","Progress":1',
                 'command EraGoal:CollectLevel {"EraGoalLevelDefinitionId":"goal_challenge_1"}',
                 "command Company:LevelUp"]
        at = [next((i for i, l in enumerate(noted) if l.startswith(step)), -1) for step in steps]
        expect(all(i >= 0 for i in at) and at == sorted(at),
               "the achievement's claim, the challenge it counts for, its claim and the level-up, in order: "
               + str(noted), r)
        expect(not any(l.startswith("refused") for l in noted), "nothing refused: " + str(noted), r)
        expect(popups_opened(out, ("screen_transition",), True) == [
            "headquarters", "achievements", "headquarters", "achievements", "headquarters", "challenges", "headquarters",
            "company_profile", "company_value", "company_profile", "headquarters"],
               "the popups as the player saw them: " + str(popups_opened(out, ("screen_transition",), True)), r)
        status = [l for l in out.splitlines() if "warehouse: " in l]
        expect("gem 100," in status[0] and "gem 110," in status[-1] and "bonus_company_value_point 1000" in status[-1],
               "the city goal's 10 gems and the challenge's 1000 company value points: " + str(status[:1] + status[-1:]), r)
    elif case == "dialogue":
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
    elif case == "account":
        # data/touch/account.txt: the settings' account button opens the account popup, its delete
        # button the account's deletion, each closed again; the back button on the station asks
        # whether to quit, and a second back stays in the game.
        r, _ = play_road(sys.argv[5], 110)
        out = r.stdout
        expect(r.returncode == 0 and "(touch script done)" in out, "the script plays to its end", r)
        expect(popups_opened(out, collapse=True) == ["settings", "nuvo_id", "settings", "account_deletion", "settings", "quit"],
               "the popups as the player saw them: " + str(popups_opened(out, collapse=True)), r)
        shown = [l for l in out.splitlines() if l.startswith("Show: popups ")]
        expect(shown[-1] == "Show: popups none" and "Client: stopping" in out and "(touch script done)" in out,
               "the quit popup's back leaves the game running: " + str(shown[-3:]), r)
        thrown = [l for l in (out + r.stderr).splitlines() if "Exception" in l and not lost_on_closed_connection(l)]
        expect(not thrown, "no exception: " + str(thrown), r)
    elif case == "deletion-refused":
        # data/touch/deletion-refused.txt against a backend that refuses the account's deletion:
        # the deletion's questions closed by the confirmation, then the error message with the
        # backend's refusal in words, closed by its button; the game goes on without a restart.
        r, noted = play_road(sys.argv[5], 60)
        out = r.stdout
        expect(r.returncode == 0 and "(touch script done)" in out, "the script plays to its end", r)
        expect("refused Game:DeleteAccount with error 400" in noted, "the deletion reached the backend: " + str(noted), r)
        expect(popups_opened(out, ("screen_transition",), True) == ["settings", "account_deletion", "settings", "generic_info",
                                                                  "settings"],
               "the popups as the player saw them: " + str(popups_opened(out, ("screen_transition",), True)), r)
        expect('Show: popups generic_info "An unexpected error occurred."' in out, "the error message headed in words", r)
        expect(out.count("boot state GameSceneLoaded") == 1, "no restart", r)
    elif case == "gift":
        # data/touch/gift.txt with a gift of 10 gems waiting: it opens by itself on the station, its
        # claim sends its reference and version and adds the gems; the backend books the claim, so
        # the client started again is offered no gift.
        r, noted = play_road(sys.argv[5], 60, restart_seconds=25)
        out = r.stdout
        one_command(r, noted, "Gift:Claim", '"Reference":"gift_ref_1"', '"Version":2')
        expect(popups_opened(out, ("screen_transition",), True) == ["gift"],
               "the gift, alone: " + str(popups_opened(out, ("screen_transition",), True)), r)
        gems = money_shown(out, "gems")
        expect(gems and gems[-1] - gems[0] == 10, "the gift's 10 gems in the stock: " + str(gems), r)
        again = r.restart.stdout
        expect("Client: popup opened gift" not in again and money_shown(again, "gems")[-1:] == gems[-1:],
               "started again, no gift and the gems kept: " + str(money_shown(again, "gems")), r.restart)
    elif case == "update":
        # data/touch/update.txt against a backend that asks for a newer client (error 4): the update
        # popup opens over the game (its button goes to the store, which the stand-in only records).
        r, noted = play_road(sys.argv[5], 60)
        out = r.stdout
        expect(r.returncode == 0 and "(touch script done)" in out, "the script plays to its end", r)
        expect(any(l.startswith("refused a command request with error 4") for l in noted), "the request refused: " + str(noted), r)
        expect("update" in popups_opened(out) and "server_error" not in popups_opened(out),
               "the update popup, no server error: " + str(popups_opened(out)), r)
        sent = [l for l in noted if l.startswith("command ")]
        expect(not sent, "no command got through: " + str(sent), r)
    elif case == "server-error":
        # data/touch/server-error.txt against a backend that fails every command request (error 7):
        # the server error popup opens with the request's short id, and its button restarts the game.
        r, noted = play_road(sys.argv[5], 90)
        out = r.stdout
        expect(r.returncode == 0 and "(touch script done)" in out, "the script plays to its end", r)
        expect(popups_opened(out, ("screen_transition",), True)[:1] == ["server_error"],
               "the server error popup: " + str(popups_opened(out)), r)
        boots = out.count('loading scene "AppScene"')
        expect(boots >= 2 or out.count("Client: popup opened server_error") >= 2,
               "its button restarts the game, which fails again: " + str(boots), r)
    elif case == "connection-lost":
        # data/touch/connection-lost.txt against a backend that falls silent 8 seconds after its
        # start, with a warning of 10 seconds: the unanswered requests raise the warning, the
        # connection-lost popup follows once its wait is over, and its button restarts the game.
        r, noted = play_road(sys.argv[5], 100)
        out = r.stdout
        expect(r.returncode == 0 and "(touch script done)" in out, "the script plays to its end", r)
        expect("silent" in noted, "the backend fell silent: " + str(noted), r)
        expect(popups_opened(out, ("screen_transition",), True)[:1] == ["connection_lost"],
               "the connection-lost popup: " + str(popups_opened(out)), r)
        after = out[out.find("Client: popup opened connection_lost"):]
        expect("boot state WaitingForInit" in after, "its button restarts the game", r)
    elif case == "survey":
        # data/touch/survey.txt with the survey turned on: the market's survey card opens it, the
        # answers are sent and its 15 gems paid; the backend keeps the answer, so the client started
        # again offers no survey.
        r, noted = play_road(sys.argv[5], 80, restart_seconds=25)
        out = r.stdout
        one_command(r, noted, "Player:AnswerDemographicSurvey", '"Age":"25 - 34"', '"Gender":"Female"')
        expect(popups_opened(out, ("screen_transition",), True)[:3] == ["market", "demographic_survey", "market"],
               "the popups as the player saw them: " + str(popups_opened(out, ("screen_transition",), True)), r)
        gems = money_shown(out, "gems")
        expect(gems and gems[-1] - gems[0] == 15, "the survey's 15 gems: " + str(gems), r)
        expect(money_shown(r.restart.stdout, "gems")[-1:] == gems[-1:], "started again, the gems kept", r.restart)
    elif case == "rate-box":
        # data/touch/rate-box.txt against a backend that asks for a rating: the first heartbeat's
        # answer opens the rate box, and its positive answer's rate button sends the acceptance.
        r, noted = play_road(sys.argv[5], 80)
        out = r.stdout
        one_command(r, noted, "RateBox:Accept")
        expect(any(l.startswith("server command RateBox:Open") for l in noted), "the backend asked: " + str(noted), r)
        expect(popups_opened(out, ("screen_transition",), True) == ["rate_box"],
               "the rate box alone: " + str(popups_opened(out, ("screen_transition",), True)), r)
        expect(not any(l.startswith("command RateBox:Postpone") or l.startswith("command RateBox:Reject") for l in noted),
               "neither postponed nor rejected", r)
    elif case == "vehicle-shop":
        # data/touch/vehicle-shop.txt: the vehicle shop's diesel of the 1930 era bought for 50 gems;
        # the backend books the price and the purchase count, so the bought-out card leaves the
        # shop and the restarted client starts with the gems paid.
        r, noted = play_road(sys.argv[5], 110, restart_seconds=40)
        out = r.stdout
        one_command(r, noted, "RegularContentOffer:Purchase", '"RegularContentOfferDefinitionId":"offer_loco_diesel"')
        expect(popups_opened(out, collapse=True) == ["regular_offer_shop"], "the vehicle shop, and only it: " + str(popups_opened(out)), r)
        gems = money_shown(out, "gems")
        expect(gems and gems[0] == 100 and gems[-1] == 50, "the diesel's 50 gems paid: " + str(gems), r)
        again = r.restart
        expect(again.returncode == 0 and set(money_shown(again.stdout, "gems")) == {50},
               "the restarted client starts with the purchase: " + str(money_shown(again.stdout, "gems")), again)
    elif case == "train-follow":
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
    elif case == "job-upgrade":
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
    elif case == "cinematic":
        # data/touch/cinematic.txt with a diesel of the 1930 era offered for 400 money: bought from
        # its detail in the depot, its film opens the cinematic popup with its name on the ribbon,
        # skipped and collected once the backend has named the locomotive; the client started again
        # lists the diesel among the depot's own locomotives.
        fleet = os.path.join(data, "fleet.txt")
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
    elif case in TOURS:
        # data/touch/tour-*.txt: a new player's tour of the station screen's buttons and what they
        # open, each popup's tabs, items and upgrades, and the world's screens, each back to the
        # station: every popup of the tour opens (with its title where it has one) and the tour
        # ends on the station with none open, without an error line.
        r, _ = play_road(sys.argv[5], 150)
        expect(r.returncode == 0 and "(touch script done)" in r.stdout, "the tour plays to its end", r)
        shown = [l.removeprefix("Show: popups ") for l in r.stdout.splitlines() if l.startswith("Show: popups ")]
        for popup, title in TOURS[case]:
            expect(any(l.startswith(popup + ' "' + title + '"') for l in shown),
                   popup + ' opens with its title "' + title + '": ' + str(shown), r)
        expect(shown and shown[-1] == "none", "the tour ends with no popup open: " + str(shown[-3:]), r)
        screens = [l for l in r.stdout.splitlines() if l.startswith("Show: screen ")]
        expect(screens and screens[-1] == "Show: screen Station", "the tour ends on the station: " + str(screens[-3:]), r)
        lines = (r.stdout + r.stderr).splitlines()
        expect(not any("Error" in l or "Exception" in l for l in lines if not lost_on_closed_connection(l)),
               "no error line", r)
    elif case == "wagon-shop":
        # data/touch/wagon-shop.txt: the vehicle shop's hopper card opens its buy detail, whose plus
        # button chooses two wagons; the card's price button buys both (one purchase each, 200 money
        # each) and closes the detail. The backend books the wagons: the client started again with
        # data/touch/wagon-depot.txt finds them in the wagon depot, the money still paid.
        r, noted = play_road(sys.argv[5], 110, restart_seconds=60,
                             restart_args=("--touch", os.path.join(touch_folder, "wagon-depot.txt")))
        out = r.stdout
        expect(r.returncode == 0 and "(touch script done)" in out, "the script plays to its end", r)
        bought = [l for l in noted if l.startswith("command RegularContentOffer:Purchase")]
        expect(bought == ['command RegularContentOffer:Purchase {"RegularContentOfferDefinitionId":"offer_hopper"}'] * 2,
               "two hoppers bought: " + str(noted), r)
        expect(not any(l.startswith("refused") for l in noted), "nothing refused: " + str(noted), r)
        expect(popups_opened(out, collapse=True) == ["regular_offer_shop", "wagon_shop_buy_detail", "regular_offer_shop"],
               "the shop, the buy detail over it, the shop: " + str(popups_opened(out, collapse=True)), r)
        money = money_shown(out)
        expect(money and money[0] == 5000 and money[-1] == 4600, "the two wagons' 400 money paid: " + str(money), r)
        again = r.restart
        expect(again.returncode == 0 and "(touch script done)" in again.stdout,
               "the restarted client's wagon depot lists the hoppers", again)
        expect(money_shown(again.stdout)[:1] == [4600], "the money paid after the restart: " + str(money_shown(again.stdout)), again)
    elif case == "pass-offers":
        # data/touch/pass-offers.txt: the era pass from the HUD's era pass panel offers its premium
        # pass; the event pass from the event panel offers its premium and its super-premium pass,
        # each offer shown over its pass.
        r, noted = play_road(sys.argv[5], 110)
        out = r.stdout
        expect(r.returncode == 0 and "(touch script done)" in out, "the script plays to its end", r)
        shown = [l.removeprefix("Show: popups ") for l in out.splitlines() if l.startswith("Show: popups ")]
        for offer, title, over in [("era_pass_offer", "Premium era pass", "era_pass"), ("event_pass_offer", "Event pass", "event_pass"),
                                   ("event_pass_super_premium_pass_offer", "Super premium pass", "event_pass")]:
            expect(any(l.startswith(offer + ' "' + title + '"; ' + over + ' ') for l in shown),
                   offer + " over " + over + ": " + str(shown), r)
        expect(popups_opened(out, ("screen_transition",), True) == [
            "era_pass", "era_pass_offer", "era_pass", "event_pass", "event_pass_offer", "event_pass",
            "event_pass_super_premium_pass_offer", "event_pass"],
               "the popups as the player saw them: " + str(popups_opened(out, ("screen_transition",), True)), r)
        expect(not any(l.startswith("refused") for l in noted), "nothing refused: " + str(noted), r)
    elif case == "endless-chest":
        # data/touch/endless-chest.txt: the event pass's endless chest collected opens its claim,
        # whose claim sends the first end milestone's claim and puts the chest in the warehouse.
        r, noted = play_road(sys.argv[5], 110)
        out = r.stdout
        one_command(r, noted, "EventPass:ClaimMilestoneRewards", '"DefinitionId":"s2_end_400"', '"EventPassId":"pass_spring_2"')
        expect(popups_opened(out, ("screen_transition",), True) == ["event_pass", "event_endless_chest_claim", "event_pass"],
               "the pass, the chest's claim over it, the pass: " + str(popups_opened(out, ("screen_transition",), True)), r)
        status = [l for l in out.splitlines() if "warehouse: " in l]
        expect(status and "event_endless_chest" not in status[0] and "event_endless_chest 1" in status[-1],
               "the chest in the warehouse: " + str(status[:1] + status[-1:]), r)
    elif case == "city":
        # data/touch/city.txt with the next parcel for sale: the passenger station's stats button
        # opens the city's figures; the HUD's city button flies the camera into the city (its HUD
        # only shows there), the parcel next to buy opens its offer and the purchase pays its 500
        # money; the road tool opens and closes; the close button flies back to the station. The backend books the parcel, so the
        # client started again starts with the money paid.
        r, noted = play_road(sys.argv[5], 110, restart_seconds=30)
        out = r.stdout
        one_command(r, noted, "CityMap:PurchaseParcel")
        expect(popups_opened(out, collapse=True) == ["passenger_station", "city_info", "passenger_station", "city_expand",
                                                     "edit_city_road"],
               "the popups as the player saw them: " + str(popups_opened(out, collapse=True)), r)
        money = money_shown(out)
        expect(money and money[0] == 5000 and money[-1] == 4500, "the parcel paid in money: " + str(money), r)
        expect('Client: popup opened city_expand "Expand the city"' in out, "the offer's title in words", r)
        again = r.restart
        expect(again.returncode == 0 and set(money_shown(again.stdout)) == {4500},
               "the restarted client starts with the parcel paid: " + str(money_shown(again.stdout)), again)
    elif case == "city-build":
        # data/touch/city-build.txt with a road to the highway and the park's upgrade: a house bought
        # and placed, lifted and put into the inventory; a park bought on its tiles, its upgrade paid,
        # turned a quarter (about its pivot, so its origin tile moves) and put down, then into the
        # inventory; the house placed again from the inventory.
        # The backend books each step, so the client started again shows what was paid.
        r, noted = play_road(sys.argv[5], 200, restart_seconds=30)
        out = r.stdout
        expect(r.returncode == 0 and "(touch script done)" in out, "the script plays to its end", r)
        city = [l for l in noted if l.split(" ")[0] in ("command", "server") and
                any(k in l for k in ("Building:", "PurchaseAndPlaceBuilding"))]
        steps = [l.split(" {")[0] for l in city]
        expect(steps == ["command RegularContentOffer:PurchaseAndPlaceBuilding", "server command ResidentialBuilding:AddReference",
                         "command ResidentialBuilding:Stash",
                         "command RegularContentOffer:PurchaseAndPlaceBuilding", "server command ServiceBuilding:AddReference",
                         "command ServiceBuilding:Upgrade", "command ServiceBuilding:Place", "command ServiceBuilding:Stash",
                         "command ResidentialBuilding:Place"],
               "the purchases, the stash, the upgrade, the move and the placements, in order: " + str(noted), r)
        expect('"RegularContentOfferDefinitionId":"offer_res_small","Position":{"X":2,"Y":6}' in city[0],
               "the house bought on the tile the city is seen from: " + city[0], r)
        expect('"IsFromStash":false' in city[6] and '"Rotation":270' in city[6],
               "the park turned a quarter, put down on the map again: " + city[6], r)
        expect('"IsFromStash":true' in city[8] and '"Reference":"offer_res_small@2_6"' in city[8],
               "the waiting house placed from the inventory: " + city[8], r)
        expect(not any(l.startswith("refused") for l in noted), "nothing refused: " + str(noted), r)
        # The edit of a building placed and the edit of it lifted again follow one another.
        expect(popups_opened(out, collapse=True) == [
            "shop_residential_buildings", "edit_city_building", "place_building_confirmation",
            "shop_service_buildings", "edit_city_building", "city_building", "city_building_upgrade", "city_building",
            "edit_city_building", "place_building_confirmation", "buildings_inventory", "edit_city_building"],
               "the popups as the player saw them: " + str(popups_opened(out, collapse=True)), r)
        money = money_shown(out)
        expect(money and money[0] == 5000 and money[-1] == 5000 - 300 - 100 - 100,
               "the house, the park and its upgrade paid in money: " + str(money), r)
        thrown = [l for l in (out + r.stderr).splitlines() if "Exception" in l or "AddressSanitizer" in l]
        expect(not thrown, "no exception: " + str(thrown), r)
        again = r.restart
        expect(again.returncode == 0 and set(money_shown(again.stdout)) == {4500},
               "the restarted client starts with what the city cost: " + str(money_shown(again.stdout)), again)
    elif case == "city-roads":
        # data/touch/city-roads.txt with the base parcel's road tile (1, 6): the road tool's stroke
        # from it onto (2, 6) draws a road there, whose confirmation sends it and pays its 10 money.
        # The client started again draws on from (2, 6): its stroke onto (3, 6) sends that tile
        # alone, so the drawn tile was kept by the backend and shown as a road again.
        again = os.path.join(data, "city-roads-again.txt")
        with open(sys.argv[5]) as f:
            first = f.read()
        with open(again, "w") as f:
            f.write(first.replace("drag-ground -105 159 -93 159", "drag-ground -93 159 -81 159"))
        r, noted = play_road(sys.argv[5], 90, restart_seconds=90, restart_args=("--touch", again))
        out = r.stdout
        expect(r.returncode == 0 and "(touch script done)" in out, "the script plays to its end", r)
        roads = [l for l in noted if l.startswith("command CityMap:")]
        expect(roads[:1] == ['command CityMap:PlaceRoad {"Tiles":["2_6"]}'], "the drawn tile sent: " + str(noted), r)
        expect(popups_opened(out, ("screen_transition",), True) == ["edit_city_road"],
               "the road tool alone: " + str(popups_opened(out)), r)
        expect('Show: popups edit_city_road "Roads"' in out, "the road tool headed in words", r)
        money = money_shown(out)
        expect(money and money[0] == 5000 and money[-1] == 4990, "the tile's 10 money paid: " + str(money), r)
        after = r.restart
        expect(after.returncode == 0 and "(touch script done)" in after.stdout, "the second stroke plays to its end", after)
        expect(roads[1:] == ['command CityMap:PlaceRoad {"Tiles":["3_6"]}'],
               "started again, the stroke leaves from the kept tile: " + str(noted), after)
        expect(money_shown(after.stdout)[:1] == [4990], "started again with the tile paid", after)
        expect(not any(l.startswith("refused") for l in noted), "nothing refused: " + str(noted), r)
    elif case == "piggy-banks":
        # data/touch/piggy-banks.txt with the tutorial's shop tour enabled: the tour opens the piggy
        # banks as the game starts, and the full bank once they are closed.
        r, noted = play_road(sys.argv[5], 110)
        out = r.stdout
        expect(r.returncode == 0 and "(touch script done)" in out, "the script plays to its end", r)
        expect(popups_opened(out, ("screen_transition",), True) == ["piggy_banks", "full_bank"],
               "the piggy banks, then the full bank: " + str(popups_opened(out, ("screen_transition",), True)), r)
        expect(not any(l.startswith("refused") for l in noted), "nothing refused: " + str(noted), r)
    elif case == "tutorial":
        # data/touch/tutorial.txt as a new player's first session: the tutorial's first group shows
        # the disclaimer, then the intro video, then enables the station's group and leaves its own;
        # the backend keeps the groups and ends the first session, so the client started again is a
        # returning player who meets neither again.
        r, noted = play_road(sys.argv[5], 90, restart_seconds=30)
        out = r.stdout
        expect(r.returncode == 0 and "(touch script done)" in out, "the script plays to its end", r)
        expect(popups_opened(out, ("screen_transition",), True) == ["disclaimer", "video"],
               "the disclaimer, then the video: " + str(popups_opened(out, ("screen_transition",), True)), r)
        expect('Client: popup opened disclaimer "Before you start"' in out, "the disclaimer's title in words", r)
        shown = [l.removeprefix("Show: tutorial ") for l in out.splitlines() if l.startswith("Show: tutorial ")]
        expect(shown[-2:] == ["intro", "station"], "the intro, then the station's steps: " + str(shown), r)
        groups = [l.removeprefix("command ") for l in noted if l.startswith("command Tutorial:Group:")]
        expect(groups == ['Tutorial:Group:Add {"Group":"intro"}', 'Tutorial:Group:Add {"Group":"station"}',
                          'Tutorial:Group:Remove {"Group":"intro"}'], "the groups, once each: " + str(groups), r)
        expect(not any(l.startswith("refused") for l in noted), "nothing refused: " + str(noted), r)
        again = r.restart.stdout
        shown = [l.removeprefix("Show: tutorial ") for l in again.splitlines() if l.startswith("Show: tutorial ")]
        expect(popups_opened(again, ("screen_transition",)) == [] and shown[-1:] == ["station"],
               "started again, the tutorial goes on at the station: " + str(popups_opened(again)) + str(shown),
               r.restart)
    elif case == "level-up":
        # data/touch/level-up.txt with a gift of 60 level points waiting: its claim pays the 50 that
        # level 2 costs, the level rises to 2 with its 5 gems, and the notice shows them; the backend
        # books the level, so the client started again shows level 2 and no notice.
        r, noted = play_road(sys.argv[5], 80, restart_seconds=30)
        out = r.stdout
        one_command(r, noted, "Player:LevelUp")
        expect(popups_opened(out, ("screen_transition",), True) == ["gift", "player_level_up"],
               "the gift, then the level-up: " + str(popups_opened(out, ("screen_transition",), True)), r)
        expect("Client: popup opened player_level_up \"You've reached <color=green> level 2 </color>!\"" in out,
               "the notice names the level", r)
        levels, gems = money_shown(out, "level"), money_shown(out, "gems")
        expect(levels[:1] == [1] and levels[-1:] == [2], "level 1, then 2: " + str(levels), r)
        expect(gems[-1] - gems[0] == 5, "the level's 5 gems: " + str(gems), r)
        again = r.restart.stdout
        expect(money_shown(again, "level")[-1:] == [2] and "popup opened player_level_up" not in again,
               "started again, level 2 and no notice: " + str(money_shown(again, "level")), r.restart)
    elif case == "performance-warning":
        # data/touch/performance-warning.txt on a device of 1024 MB (--low-memory) with the game's
        # threshold at 2048 MB: the warning opens by itself once the game has started and is
        # closed; it warns once a day, so the client started again on that device warns no more.
        r, noted = play_road(sys.argv[5], 90, restart_seconds=30)
        out = r.stdout
        expect(r.returncode == 0 and "(touch script done)" in out, "the script plays to its end", r)
        expect(popups_opened(out, ("screen_transition",), True) == ["performance_warning"],
               "the warning alone: " + str(popups_opened(out, ("screen_transition",), True)), r)
        expect('Client: popup opened performance_warning "Performance warning"' in out, "its title in words", r)
        expect("Client: popup closed performance_warning" in out, "closed by its button", r)
        again = r.restart.stdout
        expect(r.restart.returncode == 0 and "popup opened performance_warning" not in again,
               "started again the same day, no warning", r.restart)
    elif case == "touch-header":
        # The setup a script's header names: its scenarios and the switches of a fixed list, each
        # with values of its shape; anything else is refused with its line, and so is a setup line
        # after the first step.
        setup = touch_setup.parse("# A road.\n# scenario: spring-festival era-pass-begun\n#   scripts/run --touch x\n"
                                  "# backend: --refuse-command Game:DeleteAccount 400 --silent-after 8\n"
                                  "# client: --development\n# scenario: waiting-gift\n\nwait 1\n# a step's note\n")
        expect(setup.backend_args() == ["--scenario", "spring-festival", "--scenario", "era-pass-begun", "--scenario",
                                        "waiting-gift", "--refuse-command", "Game:DeleteAccount", "400",
                                        "--silent-after", "8"] and setup.client == ["--development"],
               "the scenarios in order, then the switches: %s %s" % (setup.backend_args(), setup.client))
        for text, said in [("# backend: --data-dir /tmp\n", "line 1: --data-dir is no backend switch"),
                           ("# client: --backend http://127.0.0.1:9\n", "line 1: --backend is no client switch"),
                           ("# backend: --command-error four\n", "--command-error needs 1 value(s) of its shape, not four"),
                           ("# backend: --refuse-command Game:DeleteAccount\n", "--refuse-command needs 2 value(s)"),
                           ("# scenario: ../elsewhere\n", "../elsewhere is no scenario name"),
                           ("# client:\n", "client: names nothing"),
                           ("# A road.\nwait 1\n# scenario: waiting-gift\n", "line 3: a setup line after the first step")]:
            try:
                touch_setup.parse(text)
                failure = "(read)"
            except touch_setup.HeaderError as error:
                failure = str(error)
            expect(said in failure, repr(text) + " is refused: " + failure)
        # Every script of data/touch has a header that reads, naming scenarios the data has.
        for name in sorted(os.listdir(touch_folder)):
            script = os.path.join(touch_folder, name)
            for scenario in touch_setup.read(script).scenarios:
                expect(os.path.isdir(os.path.join(scenario_folder, scenario)), name + " names scenario " + scenario)
        # As a program, for scripts/run: one argument a line, or the fault and status 2.
        tool = [sys.executable, os.path.join(os.path.dirname(touch_setup.__file__), "touch_setup.py")]
        r = subprocess.run(tool + [os.path.join(touch_folder, "special-offer.txt")], capture_output=True, text=True)
        expect(r.returncode == 0 and r.stdout.splitlines() == [
            "backend\t--scenario", "backend\tspecial-offer-running", "backend\t--declined-purchases", "backend\t1",
            "client\t--test-store"], "the special offer's setup, one argument a line", r)
        bad = os.path.join(data, "bad.txt")
        with open(bad, "w") as f:
            f.write("# client: --frames 1\n")
        r = subprocess.run(tool + [bad], capture_output=True, text=True)
        expect(r.returncode == 2 and bad + " line 1: --frames is no client switch" in r.stderr and not r.stdout,
               "a bad header is said, with status 2", r)
    elif case == "help":
        r = run(["--help"])
        expect(r.returncode == 0 and "--data-dir" in r.stdout and "--ca-file" in r.stdout, "help lists the options", r)
    elif case == "sigterm":
        p = subprocess.Popen([client, "--data-dir", data], stdout=subprocess.PIPE, stderr=subprocess.PIPE,
                             text=True)
        # Signal only once the client reports its first boot state (its handlers are in place by
        # then); a fixed wait loses the race against a slow start under load.
        seen = []
        for line in p.stdout:
            seen.append(line)
            if "boot state" in line:
                break
        p.send_signal(signal.SIGTERM)
        out, err = p.communicate(timeout=60)
        out = "".join(seen) + out
        expect(p.returncode == 0, "SIGTERM ends the client cleanly (code %s)\n%s%s" % (p.returncode, out, err))
        expect("(SIGTERM)" in out and out.strip().endswith("stopped"), "reports the signal and stops:\n" + out)
    else:
        print("unknown case", case)
        sys.exit(2)
print("ok")
