#!/usr/bin/python3
"""Dump the accessibility tree of the running game as a screen reader sees it.

Run the game with Qt's accessibility bridge on the session's accessibility
bus, then this script in the same session (see the README, "Checking the
game with a screen-reader stack"). Each object is printed with its role,
name and description, indented by depth; focusable objects without a name,
or with blanks, dot leaders or line breaks in the name, are listed at the end
and make the script end with status 1.

    python3 scripts/a11y_dump.py [--app kog] [--depth 40]
"""
import argparse
import re
import sys

import pyatspi

LEADER = re.compile(r"(\.\s*){2,}$|…$")


def bad_name(name):
    return (not name.strip() or name != name.strip() or "\n" in name or "\r" in name
            or LEADER.search(name) is not None)


def walk(obj, depth, max_depth, out, problems, path):
    if obj is None or depth > max_depth:
        return
    try:
        role = obj.getRoleName()
        name = obj.name or ""
        description = obj.description or ""
        states = obj.getState()
        focusable = states.contains(pyatspi.STATE_FOCUSABLE)
        showing = states.contains(pyatspi.STATE_SHOWING)
    except Exception as error:  # an object that went away while walking
        out.append("  " * depth + f"<gone: {error}>")
        return
    here = f"{path}/{role}:{name}" if path else f"{role}:{name}"
    flags = []
    if focusable:
        flags.append("focusable")
    if showing:
        flags.append("showing")
    line = "  " * depth + f"[{role}] {name!r}"
    if description:
        line += f" — {description!r}"
    if flags:
        line += "  (" + ", ".join(flags) + ")"
    out.append(line)
    if focusable and bad_name(name):
        problems.append(f"{here!r}: name {name!r}")
    for i in range(obj.childCount):
        try:
            child = obj.getChildAtIndex(i)
        except Exception:
            continue
        walk(child, depth + 1, max_depth, out, problems, here)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--app", default="kog", help="application name on the bus (default: kog)")
    parser.add_argument("--depth", type=int, default=40, help="deepest level walked (default: 40)")
    args = parser.parse_args()

    desktop = pyatspi.Registry.getDesktop(0)
    apps = [desktop.getChildAtIndex(i) for i in range(desktop.childCount)]
    apps = [a for a in apps if a is not None and (a.name or "") == args.app]
    if not apps:
        names = sorted({(desktop.getChildAtIndex(i).name or "?") for i in range(desktop.childCount)})
        print(f"No application '{args.app}' on the accessibility bus; found: {', '.join(names) or 'none'}",
              file=sys.stderr)
        return 2
    out, problems = [], []
    for app in apps:
        walk(app, 0, args.depth, out, problems, "")
    print("\n".join(out))
    print()
    if problems:
        print(f"{len(problems)} focusable objects without a clean name:")
        for p in problems:
            print("  " + p)
        return 1
    print("Every focusable object has a clean name.")
    return 0


if __name__ == "__main__":
    sys.exit(main())
