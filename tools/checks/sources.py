"""The C++ sources the checks read: every .cpp and .h below a folder, in a stable order."""

import os


def sources(root):
    """(path relative to `root` with "/" separators, text) of every source file below `root`."""
    for folder, dirs, files in os.walk(root):
        dirs.sort()
        for name in sorted(files):
            if name.endswith((".cpp", ".h")):
                path = os.path.join(folder, name)
                with open(path, encoding="utf-8") as f:
                    yield os.path.relpath(path, root).replace(os.sep, "/"), f.read()
