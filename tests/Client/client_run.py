#!/usr/bin/env python3
"""Runs the headless client as a user would and checks how it starts and stops."""
import os
import signal
import subprocess
import sys
import tempfile
import time

client = sys.argv[1]
case = sys.argv[2]


def run(args, **kw):
    return subprocess.run([client] + args, capture_output=True, text=True, timeout=120, **kw)


def expect(cond, message, result=None):
    if not cond:
        if result is not None:
            print("stdout:", result.stdout, "\nstderr:", result.stderr)
        print("FAILED:", message)
        sys.exit(1)


with tempfile.TemporaryDirectory() as data:
    if case == "frames":
        r = run(["--frames", "5", "--data-dir", data])
        expect(r.returncode == 0, "exit code 0 after --frames 5", r)
        expect("stopping after 5 frames" in r.stdout, "stops after exactly 5 frames", r)
        expect("stopped" in r.stdout.splitlines()[-1], "last line says it stopped", r)
        # The application starts its contexts in order and disposes them in order at the end.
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
    elif case == "help":
        r = run(["--help"])
        expect(r.returncode == 0 and "--data-dir" in r.stdout and "--ca-file" in r.stdout, "help lists the options", r)
    elif case == "sigterm":
        p = subprocess.Popen([client, "--data-dir", data], stdout=subprocess.PIPE, stderr=subprocess.PIPE,
                             text=True)
        time.sleep(1.0)  # let it start ticking; the client has no limit here
        p.send_signal(signal.SIGTERM)
        out, err = p.communicate(timeout=60)
        expect(p.returncode == 0, "SIGTERM ends the client cleanly (code %s)\n%s%s" % (p.returncode, out, err))
        expect("(SIGTERM)" in out and out.strip().endswith("stopped"), "reports the signal and stops:\n" + out)
    else:
        print("unknown case", case)
        sys.exit(2)
print("ok")
