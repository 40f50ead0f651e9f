"""The sprite data the game reads beside a picture: its nine-slice borders and its scale.

`Sprite/UI/Panel.png` gets `Sprite/UI/Panel.sprite.json`, for example
  {"border": {"left": 48, "right": 48, "top": 48, "bottom": 48}, "scale": 2}
with the borders in picture pixels and the scale in layout units per picture pixel. Pillow-free, so
the data can be rewritten without redrawing the pictures.
"""

import json
from pathlib import Path

# The UI kit is designed for a 540-wide screen laid out 2400 units wide, four units to a kit pixel,
# and drawn UI_PIXELS picture pixels to a kit pixel, so that a 1080-wide screen shows its pictures
# about pixel for pixel and a 540-wide one filters them down by half: two units to a picture pixel.
UI_PIXELS = 2
UI_SCALE = 4 // UI_PIXELS


def write(picture, border=0, scale=UI_SCALE):
    """Writes the data beside `picture` (a .png path): the same border on all four edges."""
    data = {}
    if border:
        data["border"] = {"left": border, "right": border, "top": border, "bottom": border}
    data["scale"] = scale
    path = Path(picture).with_suffix(".sprite.json")
    path.write_text(json.dumps(data) + "\n", encoding="utf-8")
    return path
