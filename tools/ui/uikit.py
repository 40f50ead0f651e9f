"""Small builders for screen templates: the shared palette, panel frame, button and text looks."""

import json
import pathlib

DARK = [0.071, 0.082, 0.129, 1.0]
GOLD = [0.949, 0.702, 0.239, 1.0]
TEXT = [0.957, 0.945, 0.91, 1.0]
MUTED = [0.659, 0.678, 0.761, 1.0]
WHITE = [1, 1, 1, 1]
SCRIM = [0, 0, 0, 0.58]

STRETCH = ([0, 0], [1, 1])
CENTER = ([0.5, 0.5], [0.5, 0.5])


def node(name, anchors=STRETCH, pos=(0, 0), size=(0, 0), pivot=(0.5, 0.5), components=None, children=None,
         active=True):
    n = {"name": name,
         "rect": {"anchorMin": list(anchors[0]), "anchorMax": list(anchors[1]), "pivot": list(pivot),
                  "anchoredPosition": list(pos), "sizeDelta": list(size)},
         "components": components or [],
         "children": children or []}
    if not active:
        n["active"] = False
    return n


def image(color=WHITE, sprite=None, sliced=False, raycast=False):
    f = {"color": color, "raycastTarget": raycast}
    if sprite:
        f["sprite"] = sprite
    if sliced:
        f["type"] = "Sliced"
    return {"type": "Image", "fields": f}


def label(text="", font=90, color=TEXT, align="Center", outline=True, wrap=False):
    f = {"text": text, "fontSize": font, "color": color, "alignment": align, "raycastTarget": False,
         "overflow": "Ellipsis"}
    if outline:
        f["outlineColor"] = DARK
        f["outlineWidth"] = 6
    if wrap:
        f["wordWrapping"] = True
    return {"type": "Label", "fields": f}


def text(name, anchors=STRETCH, pos=(0, 0), size=(0, 0), **kw):
    return node(name, anchors, pos, size, components=[label(**kw)])


def frame(name, anchors=CENTER, pos=(0, 0), size=(2100, 1500), children=None, dark=False, active=True):
    sprite = "Sprite/UI/Panel_Dark" if dark else "Sprite/UI/Panel"
    return node(name, anchors, pos, size, components=[image(sprite=sprite, sliced=True, raycast=True)],
                children=children, active=active)


def button(name, anchors=([0.5, 0], [0.5, 0]), pos=(0, 110), size=(700, 240), caption="", switch=None,
           children=None, active=True, font=90):
    comps = [image(sprite="Sprite/UI/Button_Normal", sliced=True, raycast=True)]
    if switch:
        comps.append({"type": "SwitchButton",
                      "fields": {"onImage": "Sprite/UI/Button_Normal", "offImage": "Sprite/UI/Button_Disabled"}})
    else:
        comps.append({"type": "Button"})
    kids = [node("Text", components=[label(caption, font, DARK, outline=False)])]
    return node(name, anchors, pos, size, pivot=(0.5, 0), components=comps, children=kids + (children or []),
                active=active)


def write(root, path):
    out = pathlib.Path(path)
    out.parent.mkdir(parents=True, exist_ok=True)
    out.write_text(json.dumps(root, indent=1, ensure_ascii=False) + "\n", encoding="utf-8")
