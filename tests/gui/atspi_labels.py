#!/usr/bin/python3
"""The main window as a screen reader on Linux reads it, through AT-SPI: a combo box is
named there by its chosen item, so each combo box and edit of the groups must be
labelled by its label (labelled-by), and each log must have a name of its own.

Run on a display with a session bus of its own:
    xvfb-run -a dbus-run-session -- atspi_labels.py PROGRAM
"""
import os
import subprocess
import sys
import tempfile
import time

import pyatspi

# The medium's combo box has no label beside it: it is read by its chosen item.
MEDIUM = "Воздух"


def application(name, program):
    """The program's accessible application, once it shows its window."""
    for _ in range(300):
        if program.poll() is not None:
            sys.exit(f"{name} ended with {program.returncode} before it showed a window")
        for app in pyatspi.Registry.getDesktop(0):
            if app is not None and app.name == name and app.childCount > 0:
                return app
        time.sleep(0.1)
    sys.exit(f"{name} never showed a window to AT-SPI")


def labels(node):
    return [
        relation.getTarget(i).name
        for relation in node.getRelationSet()
        if relation.getRelationType() == pyatspi.RELATION_LABELLED_BY
        for i in range(relation.getNTargets())
    ]


def walk(node, found):
    role = node.getRole()
    if role == pyatspi.ROLE_COMBO_BOX:
        found.append(("combo box", node.name, labels(node)))
        return  # its items are its contents
    if role == pyatspi.ROLE_TEXT:
        editable = node.getState().contains(pyatspi.STATE_EDITABLE)
        found.append(("edit" if editable else "log", node.name, labels(node)))
    for i in range(node.childCount):
        child = node.getChildAtIndex(i)
        if child is not None:
            walk(child, found)


def read_program(path, home):
    """What AT-SPI reads of the program's windows: (kind, name, labels) of each control."""
    # A home of its own: the program's settings and recovery journal stay in it.
    env = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_QPA_PLATFORM="xcb",
               HOME=home, XDG_CONFIG_HOME=os.path.join(home, "config"),
               XDG_CACHE_HOME=os.path.join(home, "cache"),
               XDG_DATA_HOME=os.path.join(home, "data"))
    program = subprocess.Popen([path], env=env, cwd=home)
    try:
        found = []
        walk(application(os.path.basename(path), program), found)
        return found
    finally:
        program.terminate()
        program.wait()


def main():
    with tempfile.TemporaryDirectory(prefix="ecofee-atspi-") as home:
        found = read_program(sys.argv[1], home)
    wrong = []
    for kind, name, by in found:
        if kind == "log":
            if not name:
                wrong.append("a log without a name")
        elif not by and not (kind == "combo box" and name == MEDIUM):
            wrong.append(f"{kind} «{name}» without a label")
    read = {label for kind, _, by in found if kind == "combo box" for label in by}
    for label in ("Вид сожженного топлива:", "Вид топлива:"):
        if label not in read:
            wrong.append(f"no combo box labelled «{label}»")
    for line in wrong:
        print(line)
    return 1 if wrong else 0


if __name__ == "__main__":
    sys.exit(main())
