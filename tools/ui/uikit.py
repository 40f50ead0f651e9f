"""The layout kit that every script writing screen templates imports: the palette, the type sizes,
rects, nodes, images, labels, frames, buttons and references to other templates, and the writing of
a script's own files (with --check: the comparison with what is committed).

Layout units: the canvases are 2400 units wide (a 540-pixel window draws 4.44 units to a pixel).
"""

import copy
import json
import math
import pathlib
import sys

ASSETS = pathlib.Path(__file__).resolve().parents[2] / "assets"

# ---- Palette (tools/art draws the pictures in the same colours) ----
INK = [0.071, 0.082, 0.129, 1.0]  # dark text on light faces, text outlines
NIGHT = [0.106, 0.122, 0.18, 1.0]  # behind the game: letterbox bars, loading and title backgrounds
TEXT = [0.957, 0.945, 0.91, 1.0]  # light text
MUTED = [0.659, 0.678, 0.761, 1.0]  # secondary text
GOLD = [0.949, 0.702, 0.239, 1.0]  # the accent: titles, gold, highlights
SKY = [0.31, 0.765, 0.969, 1.0]  # gems and timers
WHITE = [1, 1, 1, 1]
CLEAR = [0, 0, 0, 0]
TIMER_RED = [0.92, 0.3, 0.25, 1.0]  # time running out
BOSS_RED = [1.0, 0.42, 0.36, 1.0]  # boss names
BANNER_RED = [1.0, 0.36, 0.3, 1.0]  # the boss banner
HP_RED = [0.85, 0.25, 0.25, 1.0]
BANNER_BLUE = [0.18, 0.36, 0.78, 0.9]  # the victory band
PAPER = [0.95, 0.93, 0.87, 1.0]  # a light card under dark text
BAND = [0.06, 0.07, 0.11, 0.85]  # the battle banners' band
DEEP_SHADE = [0.03, 0.04, 0.07, 0.6]  # under the summon results, deeper than the overlay's
# The title screen's own look.
TITLE_GOLD = [0.98, 0.78, 0.3, 1.0]
TITLE_BLUE = [0.3, 0.45, 0.75, 1.0]  # its buttons
TITLE_GREY = [0.35, 0.38, 0.45, 1.0]  # its second buttons
TITLE_SLATE = [0.2, 0.24, 0.34, 1.0]  # its toggles
TITLE_SHADE = [0.071, 0.082, 0.129, 0.86]  # under its popups


# The grade frames, by grade (Common first).
GRADE_FRAMES = ["Sprite/UI/Frame_" + g for g in ("Common", "Uncommon", "Rare", "Epic", "Legendary", "Mystic", "Exotic")]


def shade(alpha):
    """Black at `alpha`: what lies behind a popup or overlay."""
    return [0, 0, 0, alpha]


def tint(color, alpha):
    return list(color[:3]) + [alpha]


SCRIM = shade(0.58)  # behind the result overlay
POPUP_SCRIM = shade(0.55)  # behind a popup
DIALOG_SCRIM = shade(0.6)  # behind a question or the dialogue

# ---- Type sizes ----
CAPTION = 56
SMALL = 80
BODY = 90
LARGE = 100
TITLE = 110
HEADLINE = 120

# ---- Rects ----
STRETCH = ([0, 0], [1, 1])
CENTER = ([0.5, 0.5], [0.5, 0.5])


def rect(amin, amax, pivot, pos, size):
    return {"anchorMin": list(amin), "anchorMax": list(amax), "pivot": list(pivot), "anchoredPosition": list(pos),
            "sizeDelta": list(size)}


def placed(anchors=STRETCH, pos=(0, 0), size=(0, 0), pivot=(0.5, 0.5)):
    """A rect by its anchors (min, max), position, size and pivot."""
    return rect(anchors[0], anchors[1], pivot, pos, size)


def at(anchor, pos, size, pivot=(0.5, 0.5)):
    """A fixed size at one anchor point."""
    return rect(anchor, anchor, pivot, pos, size)


def stretch(pos=(0, 0), size=(0, 0)):
    """The parent's whole rect, moved by `pos` and grown by `size`."""
    return rect([0, 0], [1, 1], [0.5, 0.5], pos, size)


# ---- Nodes ----
def node(name, r, components=(), children=(), active=True):
    n = {"name": name, "rect": r, "components": list(components), "children": list(children)}
    if not active:
        n["active"] = False
    return n


def box(name, anchors=STRETCH, pos=(0, 0), size=(0, 0), pivot=(0.5, 0.5), components=(), children=(), active=True):
    """A node placed by its anchors, position, size and pivot."""
    return node(name, placed(anchors, pos, size, pivot), components, children, active)


def ref(template, name=None, r=None, active=None):
    """A reference to another template, built in its place; the values given override its root's."""
    n = {"name": name} if name else {}
    n["template"] = template
    if r is not None:
        n["rect"] = r
    if active is not None:
        n["active"] = active
    return n


def image(sprite=None, color=WHITE, sliced=False, raycast=False, **extra):
    fields = {"color": color, "raycastTarget": raycast}
    if sprite:
        fields["sprite"] = sprite
    if sliced:
        fields["type"] = "Sliced"
    fields.update(extra)
    return {"type": "Image", "fields": fields}


def bar_fill(sprite="Sprite/UI/Bar_Fill", color=WHITE, amount=1.0):
    return image(sprite, color, type="Filled", fillMethod="Horizontal", fillAmount=amount)


# One line of text takes this many times its font size: the tallest line of the game's fonts (Noto
# Sans CJK's; DejaVu Sans takes 1.17). A label cut at its box (Ellipsis, Truncate) draws only the
# lines its box holds, so the output's pass below makes every box it can measure hold one; the data
# check proves the boxes against the real fonts.
LINE = 1.48


def line_height(font):
    """The height of a box that holds one line at `font`."""
    return math.ceil(font * LINE)


def label(text="", font=BODY, color=TEXT, align="Center", outline=True, wrap=True, overflow="Ellipsis"):
    """A label's component. A box smaller than one line is grown to one (see fit_labels) unless
    the label lets its text overflow the box (overflow="Overflow"): that is the way to keep it."""
    fields = {"text": text, "fontSize": font, "color": color, "alignment": align, "raycastTarget": False,
              "wordWrapping": wrap}
    if overflow:
        fields["overflow"] = overflow
    if outline:
        fields["outlineColor"] = INK
        fields["outlineWidth"] = 6
    return {"type": "Label", "fields": fields}


def text(name, r=None, value="", font=BODY, color=TEXT, align="Center", **kw):
    """A node that is one label (over the whole parent unless placed)."""
    return node(name, r or stretch(), [label(value, font, color, align, **kw)])


def box_text(name, anchors=STRETCH, pos=(0, 0), size=(0, 0), pivot=(0.5, 0.5), **kw):
    """A label placed by its anchors, position, size and pivot; `kw` are label()'s."""
    return box(name, anchors, pos, size, pivot, components=[label(**kw)])


# ---- Frames and buttons ----
def frame(name, r, children=(), dark=False, active=True):
    """A panel's frame, which stops taps from reaching what is behind."""
    sprite = "Sprite/UI/Panel_Dark" if dark else "Sprite/UI/Panel"
    return node(name, r, [image(sprite, sliced=True, raycast=True)], children, active)


def button(name, r, caption=None, sprite="Sprite/UI/Button_Normal", extra=(), children=(), font=BODY,
           caption_name="Text", active=True):
    """The one button look: a sliced face, a Button, and a dark caption over the whole face."""
    kids = list(children)
    if caption is not None:
        kids.insert(0, text(caption_name, stretch(), caption, font, INK, outline=False))
    return node(name, r, [image(sprite, sliced=True, raycast=True), {"type": "Button"}, *extra], kids, active)


def switch_button(name, r, on="Sprite/UI/Button_Normal", off="Sprite/UI/Button_Disabled", caption=None,
                  children=(), font=BODY, face=None, active=True, captions=None):
    """A button whose face shows whether it can be pressed (on) or not (off). With `captions` (on,
    off) its caption, the child "Text", takes the colour that reads on each face."""
    kids = list(children)
    if caption is not None:
        kids.insert(0, text("Text", stretch(), caption, font, INK, outline=False))
    fields = {"onImage": on, "offImage": off}
    if captions:
        fields["onCaptionColor"], fields["offCaptionColor"] = captions
    return node(name, r, [image(face or on, sliced=True, raycast=True), {"type": "SwitchButton", "fields": fields}],
                kids, active)


# A tab's caption: dark on the lit face of the open tab, light on the others.
TAB_CAPTIONS = (INK, TEXT)
# A bookmark's caption size: "マスタリー" and "Equipment" fit a bookmark at rest (330 wide).
BOOKMARK_FONT = 58


def red_dot(r=None, active=False):
    """The red attention dot a UAttentionButton shows ("Img_Attention"), at the top right by default."""
    return node("Img_Attention", r or at([1, 1], [-10, -10], [60, 60], [1, 1]), [image("Sprite/UI/RedDot")],
                active=active)


def scroll_view(name, r, content_components=(), content_height=0):
    """A vertical scroll view: "Viewport" (masked) holds "Content", which hangs from the top and
    grows with what its layout components give it; dragging anywhere on the view scrolls."""
    return node(name, r, [image(color=CLEAR, raycast=True),
                          {"type": "ScrollRect", "fields": {"content": "Viewport/Content", "viewport": "Viewport",
                                                            "horizontal": False, "movementType": "Clamped"}}], [
        node("Viewport", stretch(), [{"type": "RectMask2D"}], [
            node("Content", rect([0, 1], [1, 1], [0.5, 1], [0, 0], [0, content_height]), list(content_components)),
        ]),
    ])


def canvas(order, scale=0.225):
    """The components of a screen-space canvas drawn at `order`."""
    return [{"type": "Canvas", "fields": {"renderMode": "ScreenSpaceOverlay", "sortingOrder": order}},
            {"type": "CanvasScaler", "fields": {"scaleFactor": scale}}]


# ---- Output ----
# Where alignment puts a label's lines: the edge of its box they keep (1 top, 0.5 middle, 0 bottom).
ALIGN_EDGE = {"Top": 1.0, "Left": 0.5, "Center": 0.5, "Right": 0.5, "Bottom": 0.0}


def _component(tree, kind):
    return next((c for c in tree.get("components", []) if c.get("type") == kind), None)


def _child_height(tree, parent_height, parent):
    """The height of `tree`'s box where the kit can tell it from the tree alone (else None), and
    whether the box is the node's own to change (not a layout group's)."""
    r = tree.get("rect")
    if r is None or "template" in tree:
        return None, False  # another file's root: its own pass measures it
    fitter = _component(tree, "ContentSizeFitter")
    if fitter and fitter.get("fields", {}).get("verticalFit", "Unconstrained") != "Unconstrained":
        return None, False  # follows what it holds
    if parent is not None:
        grid = _component(parent, "GridLayoutGroup")
        if grid:
            return grid.get("fields", {}).get("cellSize", [100, 100])[1], False
        group = _component(parent, "VerticalLayoutGroup") or _component(parent, "HorizontalLayoutGroup")
        if group and group.get("fields", {}).get("childControlHeight", True):
            element = _component(tree, "LayoutElement")
            return (element.get("fields", {}).get("preferredHeight") if element else None), False
    low, high = r.get("anchorMin", [0.5, 0.5])[1], r.get("anchorMax", [0.5, 0.5])[1]
    size = r.get("sizeDelta", [100, 100])[1]
    if low == high:
        return size, True
    return (None if parent_height is None else parent_height * (high - low) + size), True


def _fit(tree, height, own):
    lab = _component(tree, "Label")
    if lab and height is not None and own:
        fields = lab.get("fields", {})
        need = line_height(fields.get("fontSize", 36))
        if fields.get("overflow", "Overflow") != "Overflow" and height < need:
            r = tree["rect"]
            grow = need - height
            pivot = r.get("pivot", [0.5, 0.5])[1]
            align = fields.get("alignment", "Center")
            edge = ALIGN_EDGE[next((k for k in ("Top", "Bottom") if align.startswith(k)), "Center")]
            size = list(r.get("sizeDelta", [100, 100]))
            pos = list(r.get("anchoredPosition", [0, 0]))
            size[1] = _tidy(size[1] + grow)
            # The edge the lines keep stays where it was: it sits (edge - pivot) * height above
            # the pivot.
            pos[1] -= (edge - pivot) * grow
            r["sizeDelta"], r["anchoredPosition"] = size, [pos[0], _tidy(pos[1])]
            height = need
            # What hangs on the box stays where it was: the box's bottom moved by -edge * grow.
            for child in tree.get("children", []):
                _keep_place(child, -edge * grow, grow)
    for child in tree.get("children", []):
        _fit(child, *_child_height(child, height, tree))


def _keep_place(tree, bottom_moved, grow):
    """Re-places `tree` so that it keeps its place after its parent's bottom edge moved by
    `bottom_moved` and its height grew by `grow`."""
    r = tree.get("rect")
    if r is None:
        return
    low, high = r.get("anchorMin", [0.5, 0.5])[1], r.get("anchorMax", [0.5, 0.5])[1]
    pivot = r.get("pivot", [0.5, 0.5])[1]
    size = list(r.get("sizeDelta", [100, 100]))
    pos = list(r.get("anchoredPosition", [0, 0]))
    resize = -(high - low) * grow
    size[1] = _tidy(size[1] + resize)
    pos[1] = _tidy(pos[1] - bottom_moved - low * grow + pivot * resize)
    r["sizeDelta"], r["anchoredPosition"] = size, pos


def _tidy(v):
    return int(v) if float(v).is_integer() else round(v, 3)


def fit_labels(tree):
    """The tree with every label box the kit can measure at least one line high (the text kept
    where its alignment puts it). A box a layout group places, or one from another file, is left
    to what places it."""
    tree = copy.deepcopy(tree)
    _fit(tree, *_child_height(tree, None, None))
    return tree


# The face colour of each picture a label can stand on (tools/art draws them; the middle pixel).
FACES = {
    "Sprite/UI/Panel": (47, 52, 73), "Sprite/UI/Panel_Dark": (33, 37, 51), "Sprite/UI/Panel_Lit": (58, 66, 98),
    "Sprite/UI/Tab_Normal": (42, 48, 71), "Sprite/UI/Bar_Background": (18, 21, 33),
    "Sprite/UI/Button_Normal": (244, 189, 86), "Sprite/UI/Button_Pressed": (190, 140, 64),
    "Sprite/UI/Button_Disabled": (129, 131, 141), "Sprite/UI/Tab_Selected": (242, 179, 61),
}
# The least contrast a text keeps with its face (large text's rule of the web's accessibility
# guidelines): dark on dark and light on light read badly whatever the outline.
LEAST_CONTRAST = 3.0


def _luminance(rgb):
    def linear(c):
        return c / 12.92 if c <= 0.04045 else ((c + 0.055) / 1.055) ** 2.4
    return 0.2126 * linear(rgb[0]) + 0.7152 * linear(rgb[1]) + 0.0722 * linear(rgb[2])


def contrast(a, b):
    la, lb = _luminance(a), _luminance(b)
    return (max(la, lb) + 0.05) / (min(la, lb) + 0.05)


def _face(tree, face):
    """The face under what `tree` draws: its own opaque picture or colour, else `face` (a picture
    of an unknown kind hides what is known)."""
    for c in tree.get("components", []):
        fields = c.get("fields", {})
        colour = fields.get("color", WHITE)
        if c.get("type") == "Image" and colour[3] >= 0.9:
            sprite = fields.get("sprite")
            if sprite in FACES:
                face = [FACES[sprite][i] / 255 * colour[i] for i in range(3)]
            elif sprite or list(colour) == WHITE:
                face = None  # a picture, or the place of one the screen sets
            else:
                face = list(colour[:3])
        elif c.get("type") == "SwitchImage":
            sprite = fields.get("sprites", [None])[0]
            face = [v / 255 for v in FACES[sprite]] if sprite in FACES else None
    return face


def _on_plate(child, plate):
    """Whether `child`'s centre lies on `plate`, an earlier sibling with the same anchors (along a
    stretched axis the plate is taken to span it)."""
    a, b = child.get("rect", {}), plate.get("rect", {})
    if (a.get("anchorMin"), a.get("anchorMax")) != (b.get("anchorMin"), b.get("anchorMax")):
        return False
    for axis in (0, 1):
        if a.get("anchorMin", [0.5, 0.5])[axis] != a.get("anchorMax", [0.5, 0.5])[axis]:
            continue
        def centre(r):
            return r.get("anchoredPosition", [0, 0])[axis] + r.get("sizeDelta", [100, 100])[axis] * (
                0.5 - r.get("pivot", [0.5, 0.5])[axis])
        if abs(centre(a) - centre(b)) > b.get("sizeDelta", [100, 100])[axis] / 2:
            return False
    return True


def contrast_problems(tree, path=None, face=None):
    """Labels whose colour reads badly on the face they stand on (their own node's, a plate drawn
    before them under their centre, or what is behind), as "path: why"."""
    path = path or tree.get("name", "")
    face = _face(tree, face)
    problems = []
    lab = _component(tree, "Label")
    if lab and face is not None:
        colour = lab.get("fields", {}).get("color", WHITE)[:3]
        ratio = contrast(colour, face)
        if ratio < LEAST_CONTRAST:
            problems.append(f"{path}: its text contrasts {ratio:.1f}:1 with its face, less than "
                            f"{LEAST_CONTRAST:g}:1")
    plates = []
    for child in tree.get("children", []):
        under = next((f for plate, f in reversed(plates) if _on_plate(child, plate)), face)
        problems += contrast_problems(child, path + "/" + child.get("name", child.get("template", "?")), under)
        own = _face(child, None)
        if own is not None and "rect" in child:
            plates.append((child, own))
    return problems


def dump(tree):
    return json.dumps(tree, indent=1, ensure_ascii=False) + "\n"


def emit(files, check):
    """Writes {path below assets/: tree or text} or, checking, lists the files that differ from
    what would be written. Returns the stale files (empty when writing). A text that reads badly
    on its face stops it before anything is written."""
    unreadable = [f"{path}: {problem}" for path, content in files.items() if not isinstance(content, str)
                  for problem in contrast_problems(content)]
    if unreadable:
        sys.exit("\n".join(unreadable))
    stale = []
    for path, content in files.items():
        out = ASSETS / path
        data = (content if isinstance(content, str) else dump(fit_labels(content))).encode("utf-8")
        if check:
            if not out.exists() or out.read_bytes() != data:
                stale.append(path)
            continue
        out.parent.mkdir(parents=True, exist_ok=True)
        if not out.exists() or out.read_bytes() != data:
            out.write_bytes(data)
    return stale


TABLE = "Database/LocalizingTable"


def localized(updates):
    """The localisation table with each script's rows put in by its update (table text -> text)."""
    table = (ASSETS / TABLE).read_bytes().decode("utf-8")
    for update in updates:
        table = update(table)
    return table


def text_rows(table, texts):
    """The localisation table with the rows of `texts` ({key: five texts}) replaced where the key is
    there and added at the end where it is not; other rows stay. A text with a comma or a quote is
    quoted as the table's CSV quotes it."""
    def cell(t):
        return '"' + t.replace('"', '""') + '"' if "," in t or '"' in t else t

    def row(key):
        assert len(texts[key]) == 5, texts[key]
        return ",".join([str(key)] + [cell(t) for t in texts[key]])

    lines = table.split("\r\n")
    done = set()
    for i, line in enumerate(lines):
        key = line.split(",", 1)[0]
        if key.isdigit() and int(key) in texts:
            lines[i] = row(int(key))
            done.add(int(key))
    for key in sorted(set(texts) - done):
        lines.append(row(key))
    return "\r\n".join(lines)


def main(build, script, texts=None):
    """The command line of a layout script: writes what build() returns (and its rows of the
    localisation table), or with --check fails when a committed file differs from it."""
    check = "--check" in sys.argv[1:]
    files = build()
    if texts:
        files[TABLE] = localized([texts])
    stale = emit(files, check)
    if stale:
        sys.exit("\n".join(f"{p} is stale: run python3 {script} and commit it" for p in stale))
    if not check:
        print(f"{script}: written (then run tools/content/build_catalog.py)")
