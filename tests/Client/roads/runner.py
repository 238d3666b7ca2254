"""What every case of the client's runs shares: the run's programs and folders, and the client
started, killed or played along a touch script against the test backend."""
import json
import os
import signal
import subprocess
import sys
import threading

# The checkout: its scripts and its data.
root = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "..")
sys.path.insert(0, os.path.join(root, "scripts"))
import touch_setup  # noqa: E402

client = sys.argv[1]
case = sys.argv[2]
# For the boot: the test backend program and the data folder it serves.
backend = sys.argv[3] if len(sys.argv) > 3 else None
backend_data = sys.argv[4] if len(sys.argv) > 4 else None
# The run's own data folder, a fresh one made for the case (client_run.py).
data = None

# The scripts of data/touch; each run of one notes the popups it opened for the check that every
# popup with a template is opened by a road (PopupTemplatesTest, run as Client.popups).
touch_folder = os.path.join(root, "data", "touch")
# The roads' starting states (data/scenarios); a script names its own in its header.
scenario_folder = os.path.join(root, "data", "scenarios")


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


def expect(cond, message, result=None):
    if not cond:
        if result is not None:
            print("stdout:", result.stdout, "\nstderr:", result.stderr)
        print("FAILED:", message)
        sys.exit(1)


def lost_on_closed_connection(line):
    # A request on a kept-alive connection the backend has just closed is not sent again (it may
    # have been received); the client logs the loss as a warning naming the request's exception.
    return "The connection closed before the answer; the request was not sent again." in line
