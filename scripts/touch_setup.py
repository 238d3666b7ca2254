#!/usr/bin/env python3
"""The setup a touch script names in its header, the comment lines before its first step:

    # scenario: NAME [NAME ...]   the test backend's scenarios (data/scenarios/NAME), laid in order
    # backend: SWITCH ...         switches of the test backend
    # client: SWITCH ...          switches of the client

Other comment lines are the script's own. Only the switches listed here are taken, each with its
values checked, and a scenario only by its name: a script starts nothing but the project's own test
backend and client, on the project's own data. Used by scripts/run and by the tests of the running
client; run as a program it prints one argument a line, "backend ARG" or "client ARG" (tab between),
or says on the standard error what is wrong with the header and exits with 2."""
import re
import sys

_INT = re.compile(r"-?[0-9]+")
_NUMBER = re.compile(r"[0-9]+(\.[0-9]+)?")
_COMMAND = re.compile(r"[A-Za-z][A-Za-z0-9]*(:[A-Za-z][A-Za-z0-9]*)*")
_SCENARIO = re.compile(r"[a-z0-9][a-z0-9-]*")

# Each switch with the shape of each of its values.
BACKEND_SWITCHES = {
    "--offer-restore": (),
    "--ask-rating": (),
    "--command-error": (_INT,),
    "--dispatch-error": (_INT,),
    "--refuse-command": (_COMMAND, _INT),
    "--silent-after": (_NUMBER,),
    "--declined-purchases": (_INT,),
    "--coin-spending-fails": (_INT,),
}
CLIENT_SWITCHES = {
    "--development": (),
    "--test-platform-login": (),
    "--low-memory": (),
    "--test-store": (),
}

_LINE = re.compile(r"#\s*(scenario|backend|client):(.*)")


class HeaderError(Exception):
    pass


class Setup:
    def __init__(self):
        self.scenarios = []
        self.backend = []
        self.client = []

    def backend_args(self):
        """The test backend's arguments: each scenario, then the switches."""
        return [a for s in self.scenarios for a in ("--scenario", s)] + self.backend


def _switches(words, allowed, kind, number):
    args = []
    i = 0
    while i < len(words):
        shapes = allowed.get(words[i])
        if shapes is None:
            raise HeaderError("line %d: %s is no %s switch a script may name (%s)"
                              % (number, words[i], kind, ", ".join(sorted(allowed))))
        values = words[i + 1:i + 1 + len(shapes)]
        if len(values) < len(shapes) or not all(s.fullmatch(v) for s, v in zip(shapes, values)):
            raise HeaderError("line %d: %s needs %d value(s) of its shape, not %s"
                              % (number, words[i], len(shapes), " ".join(values) or "none"))
        args += [words[i]] + values
        i += 1 + len(shapes)
    return args


def parse(text):
    """The setup of a script's text; HeaderError names the line at fault."""
    setup = Setup()
    in_header = True
    for number, raw in enumerate(text.splitlines(), 1):
        line = raw.strip()
        if not line:
            continue
        if not line.startswith("#"):
            in_header = False
            continue
        match = _LINE.fullmatch(line)
        if match is None:
            continue
        if not in_header:
            raise HeaderError("line %d: a setup line after the first step (the header is the comment lines before it)"
                              % number)
        kind, words = match.group(1), match.group(2).split()
        if not words:
            raise HeaderError("line %d: %s: names nothing" % (number, kind))
        if kind == "scenario":
            bad = [w for w in words if not _SCENARIO.fullmatch(w)]
            if bad:
                raise HeaderError("line %d: %s is no scenario name (lower-case letters, digits and dashes)"
                                  % (number, bad[0]))
            setup.scenarios += words
        elif kind == "backend":
            setup.backend += _switches(words, BACKEND_SWITCHES, "backend", number)
        else:
            setup.client += _switches(words, CLIENT_SWITCHES, "client", number)
    return setup


def read(script):
    """The setup of the script file; HeaderError names the file and the line at fault."""
    with open(script, encoding="utf-8") as f:
        text = f.read()
    try:
        return parse(text)
    except HeaderError as error:
        raise HeaderError("%s %s" % (script, error)) from None


if __name__ == "__main__":
    if len(sys.argv) != 2:
        print("usage: touch_setup.py SCRIPT", file=sys.stderr)
        sys.exit(2)
    try:
        setup = read(sys.argv[1])
    except (OSError, HeaderError) as error:
        print("touch script setup: %s" % error, file=sys.stderr)
        sys.exit(2)
    for arg in setup.backend_args():
        print("backend\t" + arg)
    for arg in setup.client:
        print("client\t" + arg)
