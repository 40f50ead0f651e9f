#!/usr/bin/env python3
"""Runs every layout script: writes the templates each one owns (a file has one writer), their rows
of the localisation table, then the content catalogue.

  python3 tools/ui/build_layouts.py           write everything
  python3 tools/ui/build_layouts.py --check   fail when a committed layout differs from what its
                                              script writes (the layouts test runs this)
"""

import pathlib
import subprocess
import sys

HERE = pathlib.Path(__file__).resolve().parent
sys.path.insert(0, str(HERE))
sys.path.insert(0, str(HERE.parent / "content"))
import account_layout  # noqa: E402
import boot_templates  # noqa: E402
import build_bar_layouts  # noqa: E402
import build_results  # noqa: E402
import character_info_layout  # noqa: E402
import character_layout  # noqa: E402
import character_layouts  # noqa: E402
import content_layouts  # noqa: E402
import extension_layout  # noqa: E402
import game_ui  # noqa: E402
import hud_layouts  # noqa: E402
import idle_reward_layout  # noqa: E402
import offers_layout  # noqa: E402
import library_layout  # noqa: E402
import plunder_layout  # noqa: E402
import season_layouts  # noqa: E402
import progression_layout  # noqa: E402
import store_layout  # noqa: E402
import status_layout  # noqa: E402
import treasure_layout  # noqa: E402
import uikit  # noqa: E402

# (script, its build, its update of the localisation table)
SCRIPTS = [
    ("tools/ui/game_ui.py", game_ui.build, None),
    ("tools/ui/build_bar_layouts.py", build_bar_layouts.build, None),
    ("tools/ui/hud_layouts.py", hud_layouts.build, hud_layouts.update_texts),
    ("tools/ui/build_results.py", build_results.build, build_results.update_texts),
    ("tools/ui/character_layouts.py", character_layouts.build, character_layouts.update_texts),
    ("tools/ui/status_layout.py", status_layout.build, status_layout.update_texts),
    ("tools/content/boot_templates.py", boot_templates.build, None),
    ("tools/ui/character_layout.py", character_layout.build, character_layout.update_texts),
    ("tools/ui/idle_reward_layout.py", idle_reward_layout.build, idle_reward_layout.update_texts),
    ("tools/ui/store_layout.py", store_layout.build, store_layout.update_texts),
    ("tools/ui/plunder_layout.py", plunder_layout.build, plunder_layout.update_texts),
    ("tools/ui/content_layouts.py", content_layouts.build, content_layouts.update_texts),
    ("tools/ui/character_info_layout.py", character_info_layout.build, character_info_layout.update_texts),
    ("tools/ui/season_layouts.py", season_layouts.build, season_layouts.update_texts),
    ("tools/ui/account_layout.py", account_layout.build, account_layout.update_texts),
    ("tools/ui/offers_layout.py", offers_layout.build, offers_layout.update_texts),
    ("tools/ui/progression_layout.py", progression_layout.build, progression_layout.update_texts),
    ("tools/ui/extension_layout.py", extension_layout.build, extension_layout.update_texts),
    ("tools/ui/treasure_layout.py", treasure_layout.build, treasure_layout.update_texts),
    ("tools/ui/library_layout.py", library_layout.build, library_layout.update_texts),
]


def references(tree, out):
    if "template" in tree:
        out.append(tree["template"])
    for child in tree.get("children", []):
        references(child, out)


def main():
    check = "--check" in sys.argv[1:]
    files, writer = {}, {}
    problems = []
    for script, build, _ in SCRIPTS:
        for path, tree in build().items():
            if path in writer:
                problems.append(f"{path} is written by both {writer[path]} and {script}")
            writer[path] = script
            files[path] = tree
    for path, tree in files.items():
        named = []
        references(tree, named)
        for template in named:
            target = f"Templates/{template}.json"
            if target not in files and not (uikit.ASSETS / target).exists():
                problems.append(f"{path} refers to {template}, which no script writes")
    if problems:
        sys.exit("\n".join(problems))
    files[uikit.TABLE] = uikit.localized([texts for _, _, texts in SCRIPTS if texts])
    stale = uikit.emit(files, check)
    if check:
        if stale:
            sys.exit("\n".join(f"{p} differs from what {writer.get(p, 'its script')} writes: run python3 "
                               f"tools/ui/build_layouts.py and commit it" for p in stale))
        print(f"{len(files)} layout files are up to date")
        return
    subprocess.run([sys.executable, str(HERE.parent / "content" / "build_catalog.py")], check=True)
    print(f"wrote {len(files)} layout files")


if __name__ == "__main__":
    main()
