#!/usr/bin/env python3
"""Holds the README to the programs it describes: every option its command lines give is one the
program takes, every touch script and scenario it names is shipped, and every shipped one is
named."""
import os
import re
import subprocess
import sys

root = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..")
client, backend = sys.argv[1], sys.argv[2]
readme_path = sys.argv[3] if len(sys.argv) > 3 else os.path.join(root, "README.md")
readme = open(readme_path, encoding="utf-8").read()
faults = []


def options_of(command):
    r = subprocess.run(command, capture_output=True, text=True, timeout=60)
    return set(re.findall(r"--[a-z][a-z-]*", r.stdout + r.stderr))


def pictures_options():
    text = open(os.path.join(root, "scripts", "pictures"), encoding="utf-8").read()
    usage = re.search(r'echo "scripts/pictures: ([^"]*)"', text)
    return set(re.findall(r"--[a-z][a-z-]*", usage.group(1))) if usage else set()


takes = {
    "scripts/run": options_of([client, "--help"]),
    "Client": options_of([client, "--help"]),
    "TestBackend": options_of([backend, "--help"]),
    "scripts/pictures": pictures_options(),
}
if not takes["Client"] or not takes["TestBackend"]:
    print("the client's or the test backend's --help lists no option")
    sys.exit(1)

# Command lines: the indented lines of code blocks, and inline code that starts with a command.
lines = [l.strip() for l in readme.splitlines() if l.startswith("    ")]
lines += re.findall(r"`((?:scripts/[a-z-]+|build/\S+)[^`]*)`", readme)
for line in lines:
    words = line.split("#", 1)[0].split()
    if not words:
        continue
    program = words[0]
    name = "Client" if program.endswith("/Client") else "TestBackend" if program.endswith("/TestBackend") else program
    if name in takes:
        for word in words[1:]:
            if word.startswith("--") and word.split("=", 1)[0] not in takes[name]:
                faults.append("%s takes no option %s (README: %s)" % (name, word, line))
    if program.startswith("scripts/") and not os.path.exists(os.path.join(root, program)):
        faults.append("no script %s (README: %s)" % (program, line))
    for i, word in enumerate(words):
        if word == "--scenario" and i + 1 < len(words) and \
                not os.path.isdir(os.path.join(root, "data", "scenarios", words[i + 1])):
            faults.append("no scenario %s (README: %s)" % (words[i + 1], line))

# Every option the prose names belongs to one of the programs.
every_option = set().union(*takes.values())
for option in sorted(set(re.findall(r"`(--[a-z][a-z-]*)", readme))):
    if option not in every_option:
        faults.append("no program takes %s, which the README names" % option)

# Touch scripts: every one named exists, and every shipped one is named in the road list.
touch = {f for f in os.listdir(os.path.join(root, "data", "touch")) if f.endswith(".txt")}
named = set(re.findall(r"data/touch/([a-z0-9-]+\.txt)", readme)) | set(re.findall(r"`([a-z0-9-]+\.txt)`", readme))
for script in sorted(named - touch):
    faults.append("the README names a touch script data/touch/%s that does not exist" % script)
for script in sorted(touch - named):
    faults.append("the touch script data/touch/%s is not in the README's road list" % script)


def section(title):
    match = re.search(r"^## %s\n(.*?)(?=^## |\Z)" % re.escape(title), readme, re.S | re.M)
    return match.group(1) if match else ""


# Scenarios: the list's items and the pictures' scenarios exist, and every shipped one is listed.
scenarios = set(os.listdir(os.path.join(root, "data", "scenarios")))
listed = set(re.findall(r"^- `([a-z0-9-]+)`:", section("Scenarios"), re.M))
if not listed:
    faults.append("the README has no scenario list under '## Scenarios'")
pictured = set()
for item in re.findall(r"^- `[^\n]*\.png`[^\n]*:(.*)$", section("Pictures"), re.M):
    pictured |= set(re.findall(r"`([a-z0-9-]+)`", item))
headers = set(re.findall(r"# scenario: ([a-z0-9 -]+)", readme))
for scenario in sorted(listed | pictured | {s for h in headers for s in h.split()}):
    if scenario not in scenarios:
        faults.append("the README names a scenario %s that does not exist" % scenario)
for scenario in sorted(scenarios - listed):
    faults.append("the scenario %s is not in the README's scenario list" % scenario)

for fault in faults:
    print(fault)
if faults:
    sys.exit(1)
print("ok")
