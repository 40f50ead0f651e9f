"""The sprite data the game reads beside a picture: its nine-slice borders and its scale.

`Sprite/UI/Panel.png` gets `Sprite/UI/Panel.sprite.json`, for example
  {"border": {"left": 24, "right": 24, "top": 24, "bottom": 24}, "scale": 4}
with the borders in picture pixels and the scale in layout units per picture pixel. Pillow-free, so
the data can be rewritten without redrawing the pictures.
"""

import json
from pathlib import Path

# The UI kit is drawn for a 540-wide screen and laid out 2400 units wide: four units to its pixel.
UI_SCALE = 4


def write(picture, border=0, scale=UI_SCALE):
    """Writes the data beside `picture` (a .png path): the same border on all four edges."""
    data = {}
    if border:
        data["border"] = {"left": border, "right": border, "top": border, "bottom": border}
    data["scale"] = scale
    path = Path(picture).with_suffix(".sprite.json")
    path.write_text(json.dumps(data) + "\n", encoding="utf-8")
    return path
