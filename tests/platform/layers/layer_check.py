#!/usr/bin/env python3
"""Names every include in platform/ that runs against the layers of platform/LAYERS.

A file in platform/<layer>/ may include headers of its own layer and of the layers listed before
it; nothing in platform/ may include the system's folders above it (generator/, wizard/ ...).
Usage: layer_check.py [SOURCE_ROOT]. Prints FILE:LINE: what is wrong, one line each, and exits 1
when there is anything to print.
"""
import pathlib
import re
import sys

INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"]+)"')


def read_layers(root):
    lines = (root / "platform" / "LAYERS").read_text().splitlines()
    return [l.strip() for l in lines if l.strip() and not l.lstrip().startswith("#")]


def check(root):
    layers = read_layers(root)
    rank = {name: i for i, name in enumerate(layers)}
    problems = []
    for path in sorted((root / "platform").rglob("*")):
        if path.suffix not in (".h", ".cpp"):
            continue
        relative = path.relative_to(root)
        own = relative.parts[1]
        if own not in rank:
            problems.append(f"{relative}:1: the folder platform/{own} is not a layer of platform/LAYERS")
            continue
        for number, line in enumerate(path.read_text(encoding="utf-8", errors="replace").splitlines(), 1):
            match = INCLUDE.match(line)
            if not match:
                continue
            included = pathlib.PurePosixPath(match.group(1))
            if len(included.parts) < 2:
                continue  # a header beside the file, of the same layer
            if included.parts[0] != "platform":
                if (root / included.parts[0]).is_dir():
                    problems.append(f"{relative}:{number}: includes {included}, of the system above the platform")
                continue
            layer = included.parts[1]
            if layer not in rank:
                problems.append(f"{relative}:{number}: includes {included}, of no layer of platform/LAYERS")
            elif rank[layer] > rank[own]:
                problems.append(f"{relative}:{number}: includes {included}: platform/{own} may not use platform/{layer}, a layer above it")
    return problems


def main():
    root = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else ".").resolve()
    problems = check(root)
    for p in problems:
        print(p)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
