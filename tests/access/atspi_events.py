#!/usr/bin/python3
"""Writes every accessibility event an application sends, one line each: the time, the
event's type and the role of its source. Stops on SIGTERM."""
import signal
import sys
import time

import pyatspi

APPLICATION = sys.argv[1] if len(sys.argv) > 1 else "Kobalog"
out = open(sys.argv[2], "w", buffering=1) if len(sys.argv) > 2 else sys.stdout


def heard(event):
    try:
        application = event.host_application.name if event.host_application else ""
    except Exception:
        application = ""
    if application != APPLICATION:
        return
    try:
        role = event.source.getRoleName()
    except Exception:
        role = "?"
    out.write("%.3f %s %s\n" % (time.time(), event.type, role))


signal.signal(signal.SIGTERM, lambda *_: pyatspi.Registry.stop())
pyatspi.Registry.registerEventListener(heard, "object:", "window:", "focus:")
out.write("%.3f listening\n" % time.time())
pyatspi.Registry.start()
