#!/usr/bin/env python3
"""Checks the description file's JSON Schema with a standard validator: the schema is valid
JSON Schema, every example and test description meets it, every description that tamrix-gen
refuses in tests/tools/tamrix-gen/refused/ fails it too, what tamrix-gen --describe wrote
(tests/tools/tamrix-gen/described/) meets it, and its message names are those of
the catalogue. Usage: check_schema.py SOURCE_DIR"""
import json
import pathlib
import sys

from jsonschema import Draft202012Validator


def without_comments(text):
    """The JSON of a description file without its // and /* */ comments."""
    out, i, in_string = [], 0, False
    while i < len(text):
        c = text[i]
        if in_string:
            out.append(c)
            if c == "\\":
                out.append(text[i + 1])
                i += 1
            elif c == '"':
                in_string = False
        elif c == '"':
            in_string = True
            out.append(c)
        elif text.startswith("//", i):
            i = text.find("\n", i)
            if i < 0:
                break
            continue
        elif text.startswith("/*", i):
            i = text.index("*/", i) + 2
            continue
        else:
            out.append(c)
        i += 1
    return "".join(out)


def main():
    root = pathlib.Path(sys.argv[1])
    schema = json.loads((root / "tools/tamrix-gen/description.schema.json").read_text())
    Draft202012Validator.check_schema(schema)
    validator = Draft202012Validator(schema)
    tests = root / "tests/tools/tamrix-gen"
    good = sorted([*root.glob("examples/*.json"), *root.glob("fuzz/corpus/FuzzDescription/*.json"),
                   *tests.glob("descriptions/*.json"), *tests.glob("described/*.json")])
    refused = sorted(tests.glob("refused/*.json"))
    passed, failed = 0, 0

    def check(ok, what):
        nonlocal passed, failed
        if ok:
            passed += 1
        else:
            failed += 1
            print("FAILED:", what)

    for path in good:
        errors = [e.message for e in validator.iter_errors(json.loads(without_comments(path.read_text())))]
        check(not errors, f"{path.relative_to(root)} does not meet the schema: {errors[:3]}")
    for path in refused:
        check(not validator.is_valid(json.loads(without_comments(path.read_text()))),
              f"{path.relative_to(root)} meets the schema, which tamrix-gen refuses")

    catalogue = [line.split("//")[0].rstrip(" \t")
                 for line in (root / "generator/MessageCatalogue.txt").read_text(encoding="cp1252").splitlines() if line]
    check(schema["$defs"]["catalogueName"]["enum"] == catalogue, "the schema's message names are not the catalogue's")
    check(len(good) >= 5 and len(refused) >= 10, "the descriptions to check were not found")

    print(f"{passed} passed, {failed} failed")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
