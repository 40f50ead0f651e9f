#!/usr/bin/env python3
"""Writes the content catalogue assets/Content/catalog.json from the assets folder.

Run from anywhere:
  python3 tools/content/build_catalog.py            rewrite the catalogue (keeps its version)
  python3 tools/content/build_catalog.py --bump     rewrite it with the next version
  python3 tools/content/build_catalog.py --check    fail when the checked-in catalogue is stale
  python3 tools/content/build_catalog.py --assets DIR --out FILE   another content folder

Every picture under Icons/, Icon/ and Sprite/ is a sprite whose address is its path (as the data
tables name it), and the sprite data beside a picture ("Panel.sprite.json": its nine-slice borders
and scale) is listed after it as "sprite-data" under the same labels; every template under Templates/ is a template addressed by its path below
Templates/ without extension and labelled with each folder above it. Each character also gets
its UI figure "Actor/{SpineUIKey}.prefab", the template of the character's battle actor.
"""

import argparse
import csv
import hashlib
import io
import json
import os
import sys

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
SPRITE_FOLDERS = {"Icons": "Icons", "Icon": "Icons", "Sprite": "Sprites"}
TEMPLATES = "Templates"
CATALOG = os.path.join("Content", "catalog.json")


def sha256(path):
    with open(path, "rb") as f:
        return hashlib.sha256(f.read()).hexdigest()


def files_under(assets, folder, extension):
    base = os.path.join(assets, folder)
    found = []
    for directory, _, names in os.walk(base):
        for name in names:
            if name.endswith(extension):
                found.append(os.path.relpath(os.path.join(directory, name), assets).replace(os.sep, "/"))
    return sorted(found)


def entry(assets, address, file, kind, labels):
    return {"address": address, "file": file, "type": kind, "labels": labels,
            "sha256": sha256(os.path.join(assets, file))}


def characters(assets):
    """(SpineUIKey, ResourcePath) of every row of the character table, in the table's order."""
    path = os.path.join(assets, "Database", "CharacterTable")
    if not os.path.exists(path):
        return []
    with open(path, encoding="utf-8-sig", newline="") as f:
        rows = list(csv.DictReader(io.StringIO(f.read())))
    return [(row["SpineUIKey"], row["ResourcePath"]) for row in rows if row.get("SpineUIKey")]


def build(assets, version):
    entries = []
    for folder, label in SPRITE_FOLDERS.items():
        for file in files_under(assets, folder, ".png"):
            entries.append(entry(assets, file, file, "sprite", ["default", label]))
            data = file[:-len(".png")] + ".sprite.json"
            if os.path.exists(os.path.join(assets, data)):
                entries.append(entry(assets, data, data, "sprite-data", ["default", label]))
    for file in files_under(assets, TEMPLATES, ".json"):
        address = file[len(TEMPLATES) + 1:-len(".json")]
        parts = address.split("/")[:-1]
        labels = ["default"] + ["/".join(parts[:i + 1]) for i in range(len(parts))]
        entries.append(entry(assets, address, file, "template", labels))
    for key, resource in characters(assets):
        file = f"{TEMPLATES}/{resource}.json"
        if not os.path.exists(os.path.join(assets, file)):
            sys.exit(f"build_catalog: the figure of '{key}' names {file}, which does not exist")
        entries.append(entry(assets, f"Actor/{key}.prefab", file, "template", ["default"]))
    addresses = [e["address"] for e in entries]
    if len(addresses) != len(set(addresses)):
        sys.exit("build_catalog: two entries share an address")
    # One entry a line, so a changed file is a one-line diff.
    lines = [json.dumps(e, ensure_ascii=False, separators=(",", ":")) for e in entries]
    return '{"version":%d,"entries":[\n%s\n]}\n' % (version, ",\n".join(lines))


def current_version(path):
    try:
        with open(path, encoding="utf-8") as f:
            return int(json.load(f)["version"])
    except (OSError, ValueError, KeyError):
        return 1


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--assets", default=os.path.join(ROOT, "assets"))
    parser.add_argument("--out")
    parser.add_argument("--check", action="store_true")
    parser.add_argument("--bump", action="store_true")
    args = parser.parse_args()
    out = args.out or os.path.join(args.assets, CATALOG)
    version = current_version(out) + (1 if args.bump else 0)
    text = build(args.assets, version)
    if args.check:
        try:
            with open(out, encoding="utf-8") as f:
                stored = f.read()
        except OSError:
            stored = ""
        if stored != text:
            sys.exit(f"{out} is stale: run python3 tools/content/build_catalog.py and commit it")
        print(f"{out} is up to date")
        return
    os.makedirs(os.path.dirname(out), exist_ok=True)
    with open(out, "w", encoding="utf-8", newline="\n") as f:
        f.write(text)
    print(f"wrote {out} (version {version})")


if __name__ == "__main__":
    main()
