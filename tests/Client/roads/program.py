"""The client program itself: its options, its boot against the test backend, its pictures, its signals
and its touch scripts' runner."""
import os
import signal
import subprocess
import sys
import threading

from roads import runner
from roads.runner import touch_setup, expect, run, touch_folder, scenario_folder


def frames():
    # A release build: once the session starts only errors reach the log; the client's own
    # console lines stay.
    r = run(["--frames", "5", "--data-dir", runner.data])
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
    r = run(["--frames", "5", "--data-dir", runner.data, "--development"])
    expect(r.returncode == 0, "exit code 0 after --frames 5 --development", r)
    out = r.stdout + r.stderr
    order = ["[CorvaleApplication] Starting", "[GameModelContext] Initialised", "[MainContext] Initialised",
             "[PresentationContext] Initialised", "[CorvaleApplication] Started", "stopping after 5 frames",
             "[GameModelContext] Disposed", "[MainContext] Disposed", "[PresentationContext] Disposed",
             "Client: stopped"]
    positions = [out.find(line) for line in order]
    expect(all(p >= 0 for p in positions) and positions == sorted(positions),
           "start-up and shutdown lines in order: " + str(list(zip(order, positions))), r)


def bad_option():
    r = run(["--frames", "zero"])
    expect(r.returncode != 0, "a bad value exits non-zero", r)
    expect("--frames" in r.stderr and "Usage" in r.stderr, "names the option and shows usage", r)
    r = run(["--no-such-option"])
    expect(r.returncode != 0 and "unknown option" in r.stderr, "unknown option exits non-zero", r)
    r = run(["--ca-file", os.path.join(runner.data, "missing.pem")])
    expect(r.returncode != 0 and "--ca-file" in r.stderr, "a missing CA file exits non-zero", r)
    # A file that holds no certificate is refused before the boot, by its name, rather than
    # failing every handshake of the session.
    for name, text in (("empty.pem", ""), ("notes.pem", "not a certificate\n"),
                       ("broken.pem", "-----BEGIN CERTIFICATE-----\nAAAA\n-----END CERTIFICATE-----\n")):
        path = os.path.join(runner.data, name)
        with open(path, "w") as f:
            f.write(text)
        r = run(["--ca-file", path, "--frames", "5", "--data-dir", runner.data])
        expect(r.returncode == 2 and path in r.stderr and "no certificate" in r.stderr
               and "boot state" not in r.stdout, "a CA file without a certificate is refused: " + name, r)
    # A shot step needs a folder for its picture: refused with its line before the boot.
    script = os.path.join(runner.data, "shots.txt")
    with open(script, "w") as f:
        f.write("# pictures\nwait 1\nshot station\n")
    r = run(["--touch", script, "--frames", "5", "--data-dir", runner.data])
    expect(r.returncode == 2 and "line 3" in r.stderr and "--screenshot" in r.stderr
           and "boot state" not in r.stdout, "a shot without --screenshot is refused before the boot", r)
    with open(script, "w") as f:
        f.write("shot ../station\n")
    r = run(["--touch", script, "--frames", "5", "--data-dir", runner.data, "--screenshot", runner.data])
    expect(r.returncode == 2 and "line 1" in r.stderr and "picture name" in r.stderr,
           "a picture name that leaves the folder is refused", r)


def help():
    r = run(["--help"])
    expect(r.returncode == 0 and "--data-dir" in r.stdout and "--ca-file" in r.stdout, "help lists the options", r)


def sigterm():
    p = subprocess.Popen([runner.client, "--data-dir", runner.data], stdout=subprocess.PIPE, stderr=subprocess.PIPE,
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


def language():
    # Default, then the device file, then the command line over the file.
    r = run(["--frames", "1", "--data-dir", runner.data])
    expect(r.returncode == 0 and "device language English" in r.stdout, "English by default", r)
    with open(os.path.join(runner.data, "device.cfg"), "w") as f:
        f.write("# the pinned device\nlanguage = German\n")
    r = run(["--frames", "1", "--data-dir", runner.data])
    expect("device language German" in r.stdout, "the device file's language", r)
    r = run(["--frames", "1", "--data-dir", runner.data, "--language", "Japanese"])
    expect("device language Japanese" in r.stdout, "the command line over the file", r)
    r = run(["--frames", "1", "--data-dir", runner.data, "--language", "Klingon"])
    expect(r.returncode != 0 and "--language" in r.stderr, "an unknown language is refused", r)
    with open(os.path.join(runner.data, "device.cfg"), "w") as f:
        f.write("language = Klingon\n")
    r = run(["--frames", "1", "--data-dir", runner.data])
    expect(r.returncode == 0 and "device language English" in r.stdout and "Klingon" in r.stdout + r.stderr,
           "a bad device file is warned about and the default kept", r)


def screenshot():
    # Without a backend the boot stops at its fatal popup: each change of what --show would
    # print is a numbered picture of the screen, and the script's shot a named one.
    pictures = os.path.join(runner.data, "pictures")
    script = os.path.join(runner.data, "shot.txt")
    with open(script, "w") as f:
        f.write("wait 1\nshot after-a-second\n")
    r = run(["--touch", script, "--seconds", "30", "--data-dir", runner.data, "--screenshot", pictures,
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
    blocker = os.path.join(runner.data, "file")
    with open(blocker, "w") as f:
        f.write("not a folder")
    r = run(["--touch", script, "--seconds", "30", "--data-dir", runner.data, "--screenshot",
             os.path.join(blocker, "pictures"), "--backend", "https://127.0.0.1:9/discovery"])
    expect(r.returncode == 0 and "(touch script done)" in r.stdout, "the client plays on", r)
    expect(r.stdout.count("Client: no pictures:") == 1 and blocker in r.stdout,
           "the folder's failure is said once", r)


def touch_header():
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
    bad = os.path.join(runner.data, "bad.txt")
    with open(bad, "w") as f:
        f.write("# client: --frames 1\n")
    r = subprocess.run(tool + [bad], capture_output=True, text=True)
    expect(r.returncode == 2 and bad + " line 1: --frames is no client switch" in r.stderr and not r.stdout,
           "a bad header is said, with status 2", r)


def boot():
    # The client against the test backend over loopback: the boot reaches the running game and
    # the session lives on until the client stops.
    server = subprocess.Popen([runner.backend, "--data-dir", runner.backend_data, "--https"], stdin=subprocess.PIPE,
                              stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True)
    try:
        url = server.stdout.readline().strip().removeprefix("Test backend at ")
        ca = server.stdout.readline().strip().removeprefix("CA file: ")
        expect(url.startswith("https://127.0.0.1:") and os.path.isfile(ca), "the backend starts: %s %s" % (url, ca))
        r = run(["--seconds", "8", "--data-dir", runner.data, "--backend", url, "--ca-file", ca, "--development"])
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
    with open(os.path.join(runner.data, "config.xml")) as f:
        expect(url in f.read(), "config.xml names the backend")
    # A backend that refuses the connection: the popup shows and the boot stops in FatalError.
    r = run(["--seconds", "4", "--data-dir", runner.data, "--backend", "https://127.0.0.1:9/discovery"])
    expect(r.returncode == 0 and "boot state FatalError" in r.stdout and "popup" in r.stdout,
           "an unreachable backend ends in FatalError behind a popup", r)
    expect("boot state LoadInGame" not in r.stdout, "no game scenes without a backend", r)


def trainyard():
    # The initial data's train arrives on the server clock, comes into the trainyard, is tapped
    # at its unload point, hands its 20 coal to the warehouse and is detached; the backend
    # notes the commands it received. The client stops once it has shown all of it.
    server = subprocess.Popen([runner.backend, "--data-dir", runner.backend_data, "--https"], stdin=subprocess.PIPE,
                              stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True)
    backend_lines = []
    reader = None
    try:
        url = server.stdout.readline().strip().removeprefix("Test backend at ")
        ca = server.stdout.readline().strip().removeprefix("CA file: ")
        expect(url.startswith("https://127.0.0.1:"), "the backend starts: " + url)
        p = subprocess.Popen([runner.client, "--seconds", "150", "--data-dir", runner.data, "--backend", url, "--ca-file", ca],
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


def touch():
    # A touch script: refused before the boot when a line is malformed; otherwise played on the
    # running game, ending with status 3 and the line of a step that cannot be done, or with 0
    # after its last step.
    script = os.path.join(runner.data, "script.txt")

    def write(text):
        with open(script, "w") as f:
            f.write(text)

    write("wait-for StationUIScreen\n\npinch UIScreens\n")
    r = run(["--touch", script, "--data-dir", runner.data])
    expect(r.returncode == 2 and "line 3: unknown step 'pinch'" in r.stderr, "a malformed line is named", r)
    expect("boot state" not in r.stdout, "refused before the boot", r)
    server = subprocess.Popen([runner.backend, "--data-dir", runner.backend_data, "--https"], stdin=subprocess.PIPE,
                              stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True)
    try:
        url = server.stdout.readline().strip().removeprefix("Test backend at ")
        ca = server.stdout.readline().strip().removeprefix("CA file: ")
        common = ["--seconds", "90", "--data-dir", runner.data, "--backend", url, "--ca-file", ca]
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


CASES = {
    "frames": frames,
    "bad-option": bad_option,
    "help": help,
    "sigterm": sigterm,
    "language": language,
    "screenshot": screenshot,
    "touch-header": touch_header,
    "boot": boot,
    "trainyard": trainyard,
    "touch": touch,
}
