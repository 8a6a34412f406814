#!/usr/bin/env python3
"""Runs the NRAU-Baltic organisers' cross-checking robot (check.py of
github.com/kareiva/nrau-baltic-xcheck) on a folder of CW logs and prints its CSV.

usage: run_nrau_robot.py ROBOT_DIR CABRILLO_DIR CTY_DAT LOG_FOLDER > scores.csv

ROBOT_DIR holds check.py and counties.json; CABRILLO_DIR holds the `cabrillo` package its
requirements pin (cabrillo 0.1.0, github.com/thxo/cabrillo tag v0.1.0). The robot asks
pyhamtools for the country of a call, which downloads the country file; here the same answer
comes from a local cty.dat. The logs are copied, since the robot writes its reports beside them.
"""
import os
import re
import runpy
import shutil
import sys
import tempfile
import types


def country_table(path):
    prefixes, exact = {}, {}
    text = open(path, encoding="latin-1").read()
    for record in text.split(";"):
        if ":" not in record:
            continue
        head, _, body = record.rpartition(":")
        name = head.split(":")[0].strip()
        for item in body.replace("\n", " ").split(","):
            item = re.sub(r"[\(\[\{<~].*", "", item.strip())
            if item.startswith("="):
                exact[item[1:]] = name
            elif item:
                prefixes[item] = name
    return prefixes, exact


def main():
    robot, cabrillo, cty, logs = sys.argv[1:5]
    prefixes, exact = country_table(cty)

    class Callinfo:
        def __init__(self, lookuplib):
            pass

        def get_country_name(self, call):
            if call in exact:
                return exact[call]
            for length in range(len(call), 0, -1):
                if call[:length] in prefixes:
                    return prefixes[call[:length]]
            raise KeyError(call)

    fake = types.ModuleType("pyhamtools")
    fake.LookupLib = lambda **kwargs: None
    fake.Callinfo = Callinfo
    sys.modules["pyhamtools"] = fake
    sys.path.insert(0, cabrillo)

    work = tempfile.mkdtemp()
    try:
        shutil.copytree(logs, os.path.join(work, "CW"))
        os.mkdir(os.path.join(work, "PH"))
        shutil.copy(os.path.join(robot, "counties.json"), work)
        os.chdir(work)
        runpy.run_path(os.path.join(robot, "check.py"), run_name="__main__")
    finally:
        os.chdir("/")
        shutil.rmtree(work)


if __name__ == "__main__":
    main()
