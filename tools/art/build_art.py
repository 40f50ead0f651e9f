#!/usr/bin/env python3
"""Builds every picture the game's tables, constants and templates name, under assets/.

Sources: the Fluent Emoji Flat and Game Icons sets (Iconify JSON from npm, installed into
tools/art/node_modules by build.sh), rasterised with rsvg-convert and composited with Pillow.
Deterministic: same sources, same tools, same bytes. Run through tools/art/build.sh.
"""

import csv
import io
import json
import math
import os
import random
import subprocess
import sys
import zlib
from pathlib import Path

from PIL import Image, ImageChops, ImageDraw, ImageFilter, ImageFont, ImageOps

import sprite_data

HERE = Path(__file__).resolve().parent
ROOT = HERE.parent.parent
ASSETS = ROOT / "assets"
DB = ASSETS / "Database"
MODULES = HERE / "node_modules" / "@iconify-json"
FONT = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"

# ---------------------------------------------------------------- palette (see README.md)
PAL = {
    "ink": (18, 21, 33),
    "bg": (27, 31, 46),
    "panel": (42, 48, 71),
    "panel_hi": (58, 66, 98),
    "edge": (92, 102, 142),
    "accent": (242, 179, 61),
    "accent_dk": (178, 118, 28),
    "sky": (79, 195, 247),
    "text": (244, 241, 232),
    "text_dim": (168, 173, 194),
    "danger": (229, 72, 77),
    "ok": (91, 201, 107),
    "hero": (242, 179, 61),
    "partner": (60, 210, 169),
    "monster": (229, 72, 77),
}
GRADES = ["Common", "Uncommon", "Rare", "Epic", "Legendary", "Mystic", "Exotic"]
GRADE_RGB = {
    "Common": (227, 227, 227),
    "Uncommon": (118, 187, 91),
    "Rare": (58, 143, 188),
    "Epic": (152, 25, 230),
    "Legendary": (255, 155, 58),
    "Mystic": (60, 210, 169),
    "Exotic": (237, 61, 61),
}
# The characters' letter grades on the common grade scale.
LETTER_GRADE = {"F": 0, "E": 0, "D": 1, "C": 1, "B": 2, "A": 3, "S": 4, "SS": 6}
TRAIT_GRADE_RGB = {
    "F": (150, 150, 150), "E": (120, 190, 120), "D": (90, 160, 230), "C": (170, 110, 240),
    "B": (255, 170, 60), "A": (255, 95, 95), "S": (47, 255, 247), "SS": (255, 47, 47),
}

WRITTEN = []


# ---------------------------------------------------------------- sources
class IconSet:
    """An icon set, read on first use (the UI kit is drawn without any)."""

    def __init__(self, name):
        self.prefix = name
        self._data = None

    def _set(self):
        if self._data is None:
            self._data = json.loads((MODULES / self.prefix / "icons.json").read_text())
        return self._data

    def has(self, name):
        return name in self._set()["icons"] or name in self._set().get("aliases", {})

    def svg(self, name, color=None):
        data = self._set()
        aliases = data.get("aliases", {})
        flip = False
        while name in aliases:
            alias = aliases[name]
            flip ^= bool(alias.get("hFlip"))
            name = alias["parent"]
        icon = data["icons"][name]
        w, h = icon.get("width", data.get("width", 16)), icon.get("height", data.get("height", 16))
        body = icon["body"]
        if color:
            body = body.replace("currentColor", color)
        if flip ^ bool(icon.get("hFlip")):
            body = f'<g transform="translate({w} 0) scale(-1 1)">{body}</g>'
        return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" '
                f'viewBox="{icon.get("left", 0)} {icon.get("top", 0)} {w} {h}">{body}</svg>')


EMOJI = IconSet("fluent-emoji-flat")
GAME = IconSet("game-icons")
_RASTER = {}


def raster(iconset, name, size, color=None):
    key = (iconset.prefix, name, size, color)
    if key not in _RASTER:
        if not iconset.has(name):
            raise SystemExit(f"{iconset.prefix} has no icon '{name}'")
        png = subprocess.run(["rsvg-convert", "-w", str(size), "-h", str(size)],
                             input=iconset.svg(name, color).encode(), capture_output=True, check=True).stdout
        _RASTER[key] = Image.open(io.BytesIO(png)).convert("RGBA")
    return _RASTER[key].copy()


def emoji(name, size):
    return raster(EMOJI, name, size)


def glyph(name, size, color="#ffffff"):
    return raster(GAME, name, size, color)


def first(iconset, *names):
    for n in names:
        if iconset.has(n):
            return n
    raise SystemExit(f"none of {names} in {iconset.prefix}")


# ---------------------------------------------------------------- helpers
def seed_of(text):
    return zlib.crc32(text.encode())


def save(img, rel):
    path = ASSETS / rel
    path.parent.mkdir(parents=True, exist_ok=True)
    if img.mode == "RGBA" and img.getextrema()[3][0] == 255:
        img = img.convert("RGB")
    # A 256-colour palette keeps the committed art small; the flat sets lose nothing visible. The UI
    # and effect kits, the shadow and the hazes keep full colour: their gradients and soft edges would
    # band, and they are tiny.
    if not rel.startswith(("Sprite/UI/", "Sprite/Effect/")) and not rel.endswith(("/shadow.png", "/Haze.png")):
        img = img.quantize(256, method=Image.FASTOCTREE if img.mode == "RGBA" else Image.MEDIANCUT,
                           dither=Image.NONE)
    img.save(path, "PNG", optimize=True)
    WRITTEN.append(rel)


def lerp(a, b, t):
    return tuple(int(round(a[i] + (b[i] - a[i]) * t)) for i in range(len(a)))


def shade(c, f):
    return tuple(max(0, min(255, int(v * f))) for v in c[:3])


def mix(c, d, t):
    return lerp(c[:3], d[:3], t)


def vgradient(w, h, top, bottom):
    col = Image.new("RGB", (1, h))
    for y in range(h):
        col.putpixel((0, y), lerp(top, bottom, y / max(1, h - 1)))
    return col.resize((w, h))


def radial(w, h, inner, outer):
    small = Image.new("RGB", (64, 64))
    for y in range(64):
        for x in range(64):
            d = min(1.0, math.hypot(x - 31.5, y - 31.5) / 45)
            small.putpixel((x, y), lerp(inner, outer, d))
    return small.resize((w, h), Image.BILINEAR)


def rounded_mask(w, h, r, inset=0):
    m = Image.new("L", (w, h), 0)
    ImageDraw.Draw(m).rounded_rectangle((inset, inset, w - 1 - inset, h - 1 - inset), r, fill=255)
    return m


def fit(img, w, h, margin=0.0, anchor="center"):
    """Scales an RGBA picture into w x h (keeping its aspect) on a transparent canvas."""
    box = img.getbbox() or (0, 0, img.width, img.height)
    img = img.crop(box)
    s = min(w * (1 - 2 * margin) / img.width, h * (1 - 2 * margin) / img.height)
    img = img.resize((max(1, int(img.width * s)), max(1, int(img.height * s))), Image.LANCZOS)
    out = Image.new("RGBA", (w, h), (0, 0, 0, 0))
    x = (w - img.width) // 2
    y = (h - img.height) // 2 if anchor == "center" else h - img.height - int(h * margin * 0.5)
    out.alpha_composite(img, (x, y))
    return out


def outline(img, color, width):
    """A silhouette stroke of `color` around the opaque parts, under the picture."""
    a = img.getchannel("A").point(lambda v: 255 if v > 40 else 0)
    grown = a.filter(ImageFilter.MaxFilter(width * 2 + 1))
    stroke = Image.new("RGBA", img.size, color + (255,))
    stroke.putalpha(grown)
    stroke.alpha_composite(img)
    return stroke


def drop_shadow(img, offset=(0, 4), blur=4, alpha=120):
    a = img.getchannel("A").point(lambda v: v * alpha // 255)
    sh = Image.new("RGBA", img.size, (0, 0, 0, 0))
    sh.putalpha(a)
    sh = sh.filter(ImageFilter.GaussianBlur(blur))
    out = Image.new("RGBA", img.size, (0, 0, 0, 0))
    out.alpha_composite(sh, offset)
    out.alpha_composite(img)
    return out


def tint(img, rgb, amount=1.0):
    """Multiplies the picture's colours by rgb (amount 0..1), keeping alpha."""
    mul = Image.new("RGB", img.size, rgb)
    base = img.convert("RGB")
    out = Image.blend(base, ImageChops.multiply(base, mul), amount)
    out = out.convert("RGBA")
    out.putalpha(img.getchannel("A"))
    return out


def hue_shift(img, degrees):
    if degrees % 360 == 0:
        return img
    a = img.getchannel("A")
    h, s, v = img.convert("RGB").convert("HSV").split()
    h = h.point(lambda x: (x + int(degrees * 255 / 360)) % 256)
    out = Image.merge("HSV", (h, s, v)).convert("RGBA")
    out.putalpha(a)
    return out


def grey(img, dim=0.75):
    a = img.getchannel("A")
    g = ImageOps.grayscale(img.convert("RGB")).point(lambda v: int(v * dim))
    out = Image.merge("RGB", (g, g, g)).convert("RGBA")
    out.putalpha(a)
    return out


def font(size):
    return ImageFont.truetype(FONT, size)


# ---------------------------------------------------------------- frames
def grade_tile(size, grade, content, bg_top=None, bg_bottom=None, radius=None, border=None):
    """A square tile: grade-tinted gradient, the content, a grade-coloured border."""
    g = GRADE_RGB[grade]
    radius = radius if radius is not None else size // 7
    border = border or max(3, size // 20)
    top = bg_top or mix(g, PAL["panel_hi"], 0.55)
    bottom = bg_bottom or mix(g, PAL["ink"], 0.75)
    tile = vgradient(size, size, top, bottom).convert("RGBA")
    glow = radial(size, size, mix(g, (255, 255, 255), 0.35), bottom).convert("RGBA")
    glow.putalpha(90)
    tile.alpha_composite(glow)
    tile.alpha_composite(content)
    frame = Image.new("RGBA", (size, size), (0, 0, 0, 0))
    d = ImageDraw.Draw(frame)
    d.rounded_rectangle((0, 0, size - 1, size - 1), radius, outline=shade(g, 0.55) + (255,), width=border + 2)
    d.rounded_rectangle((1, 1, size - 2, size - 2), radius, outline=g + (255,), width=border)
    d.rounded_rectangle((border + 1, border + 1, size - border - 2, size - border - 2), max(1, radius - border),
                        outline=mix(g, (255, 255, 255), 0.5) + (140,), width=1)
    tile.alpha_composite(frame)
    tile.putalpha(ImageChops.multiply(tile.getchannel("A"), rounded_mask(size, size, radius)))
    return tile


def glyph_tile(size, icon, grade, glyph_color=(255, 255, 255), scale=0.66):
    inner = int(size * scale)
    g = glyph(icon, inner, "#%02x%02x%02x" % glyph_color)
    content = Image.new("RGBA", (size, size), (0, 0, 0, 0))
    content.alpha_composite(drop_shadow(g, (0, max(2, size // 40)), max(2, size // 40)),
                            ((size - inner) // 2, (size - inner) // 2))
    return grade_tile(size, grade, content)


def emoji_tile(size, name, grade, scale=0.74, bg_top=None, bg_bottom=None, badge=None, transform=None):
    inner = int(size * scale)
    e = emoji(name, inner)
    if transform:
        e = transform(e)
    content = Image.new("RGBA", (size, size), (0, 0, 0, 0))
    content.alpha_composite(drop_shadow(e, (0, max(2, size // 40)), max(2, size // 40)),
                            ((size - inner) // 2, (size - inner) // 2 + size // 30))
    tile = grade_tile(size, grade, content, bg_top, bg_bottom)
    if badge:
        tile.alpha_composite(badge(size))
    return tile


def corner_badge(icon_name, color, iconset="game"):
    def draw(size):
        b = size // 3
        layer = Image.new("RGBA", (size, size), (0, 0, 0, 0))
        d = ImageDraw.Draw(layer)
        x0, y0 = size - b - size // 16, size - b - size // 16
        d.ellipse((x0, y0, x0 + b, y0 + b), fill=color + (255,), outline=PAL["ink"] + (255,), width=max(2, size // 48))
        g = glyph(icon_name, int(b * 0.62), "#ffffff") if iconset == "game" else emoji(icon_name, int(b * 0.7))
        layer.alpha_composite(g, (x0 + (b - g.width) // 2, y0 + (b - g.height) // 2))
        return layer
    return draw


# ---------------------------------------------------------------- data
def table(name):
    with open(DB / name, encoding="utf-8-sig", newline="") as f:
        return list(csv.DictReader(f))


def grade_of_index(text, default=0):
    try:
        v = int(text)
    except ValueError:
        return GRADES[default]
    return GRADES[v] if 0 <= v < len(GRADES) else "Mystic"


HEROES = {
    # name: (emoji, weapon game-icon, character-skill game-icon)
    "Kestra": ("woman-mage", "crystal-wand", "fire-dash"),
    "Marlo": ("person-superhero", "warhammer", "bolt-shield"),
    "Fennick": ("woman-elf", "bow-arrow", "thorny-vine"),
    "Odalie": ("woman-vampire", "reaper-scythe", "decapitation"),
    "Pip": ("woman-fairy", "fairy-wand", "floating-ghost"),
    "Corvin": ("ninja", "katana", "sharp-smile"),
    "Sable": ("woman-supervillain", "crossbow", "arrow-flights"),
    "Juniper": ("woman-genie", "lunar-wand", "healing"),
}
NPCS = {"Wren": "woman-student"}

# Partner kinds: emoji and a hue turn per variant so that two partners of one kind differ.
PARTNER_KIND = {
    "Raven": "blackbird", "Duck": "duck", "Cat": "black-cat", "Bat": "bat", "Skeleton": "skull",
    "Snake": "snake", "Butterfly": "butterfly", "Goldfish": "tropical-fish", "Seahorse": "shrimp",
    "Scorpion": "scorpion", "Ghost": "ghost", "Owl": "owl",
}
# Monsters by template name: emoji, optional hue turn, optional overlay (emoji on top).
MONSTERS = {
    "MossSlime": ("microbe", 0), "ThornBeetle": ("beetle", 0), "AcornSprite": ("chestnut", 0),
    "BrambleWolf": ("wolf", 0), "SandCrawler": ("spider", 30), "DuneScorpion": ("crab", 20),
    "CactusGunner": ("cactus", 0), "DustJackal": ("fox", 0), "VineLurker": ("lizard", 0),
    "SporeToad": ("frog", 0), "JungleRaptor": ("t-rex", 0), "BogShaman": ("troll", 0),
    "StoneWarden": ("rhinoceros", 0), "LanternWisp": ("jack-o-lantern", 0), "MaskedAcolyte": ("ogre", 0),
    "BellGolem": ("robot", 0), "GildedKnight": ("alien-monster", 0), "MirrorImp": ("smiling-face-with-horns", 0),
    "VelvetHound": ("dog", 200), "CourtSorcerer": ("goblin", 0),
    "ElderTreant": ("deciduous-tree", 0), "SandWyrm": ("dragon", 0), "SwampHydra": ("sauropod", 0),
    "TempleColossus": ("moai", 0), "CrownedTyrant": ("lion", 0),
    "TownGuard": ("man-guard", 0), "TownArcher": ("woman-guard", 0), "GateCaptain": ("man-police-officer", 0),
    "WatchSergeant": ("woman-police-officer", 0), "BarracksChief": ("person-supervillain", 0),
    "SiegeWarden": ("man-detective", 0), "TownMarshal": ("prince", 0),
    "TreasureMimic": ("money-bag", 0),
}
# Emoji that look to the left in the set; figures face right.
FACES_LEFT = {"dog", "dragon", "duck", "rhinoceros", "sauropod", "shrimp", "snake", "t-rex", "tropical-fish", "moai"}


# ---------------------------------------------------------------- characters
def person_tile(size, emoji_name, grade):
    # People: warm sky-and-sand card with a gold star badge.
    return emoji_tile(size, emoji_name, grade, bg_top=(120, 190, 235), bg_bottom=(250, 214, 150),
                      badge=corner_badge("star-formation", PAL["hero"]))


def turn_rgb(rgb, degrees):
    import colorsys
    h, l, sat = colorsys.rgb_to_hls(*(v / 255 for v in rgb))
    return tuple(int(v * 255) for v in colorsys.hls_to_rgb((h + degrees / 360) % 1.0, l, sat))


def portrait(emoji_name, w, h, hue, style="plain", seed=0):
    top = lerp((40, 60, 110), hue, 0.45)
    bottom = lerp((250, 220, 170), hue, 0.25)
    img = vgradient(w, h, top, bottom).convert("RGBA")
    rays = Image.new("RGBA", (w, h), (0, 0, 0, 0))
    d = ImageDraw.Draw(rays)
    cx, cy = w / 2, h * 0.42
    n = 16 if style == "ad" else 10
    for i in range(n):
        a0 = (i * 2) * math.pi / n + seed * 0.2
        a1 = a0 + math.pi / n
        r = max(w, h) * 1.2
        d.polygon([(cx, cy), (cx + r * math.cos(a0), cy + r * math.sin(a0)),
                   (cx + r * math.cos(a1), cy + r * math.sin(a1))], fill=(255, 255, 255, 34))
    img.alpha_composite(rays)
    e = fit(emoji(emoji_name, 512), w, int(h * 0.92), 0.04, anchor="bottom")
    img.alpha_composite(drop_shadow(e, (0, 8), 8, 110))
    vignette = radial(w, h, (0, 0, 0), (0, 0, 0)).convert("RGBA")
    vm = radial(w, h, (0, 0, 0), (150, 150, 150)).convert("L")
    vignette.putalpha(vm)
    img.alpha_composite(vignette)
    return img


def build_characters():
    rows = table("CharacterTable")
    story = {r["Index"]: r for r in table("StoryTable")}
    for r in rows:
        name = r["IconPath"].rsplit("/", 1)[-1][:-4]
        em, weapon, skill = HEROES[name]
        grade = GRADES[LETTER_GRADE.get(r["Grade"], 1)]
        hue = GRADE_RGB[grade]
        tile = person_tile(128, em, grade)
        save(tile, r["IconPath"])
        save(grey(tile), r["IconPath"].replace(".png", "_Grey.png"))
        save(glyph_tile(128, first(GAME, weapon, "broadsword"), grade), r["UniqueWeaponPath"])
        save(portrait(em, 384, 512, hue), r["PortraitPath"])
        save(portrait(em, 512, 384, hue, "ad", 1), r["PortraitAdvertisementPath"])
        whole = portrait(em, 384, 640, hue, seed=2)
        save(whole, r["WholeBodyPortrait"])
        s = story.get(r["StoryDataIndex"])
        if s:
            for i, (p, icon) in enumerate(zip(s["PortraitPath"].split("|"), s["IconPath"].split("|"))):
                turn = [0, 25, -25, 50][i % 4]
                save(portrait(em, 384, 512, turn_rgb(hue, turn * 2), seed=i + 3).convert("RGB"),
                     f"Sprite/Portrait/Chara_{p}.png")
                save(person_tile(140, em, GRADES[min(6, GRADES.index(grade) + i // 2)]),
                     f"Sprite/Portrait/Chara_{icon}_140x140.png")
    for r in table("CharacterSkillTable"):
        name = r["IconPath"].rsplit("/", 1)[-1][:-4]
        tile = glyph_tile(128, first(GAME, HEROES[name][2], "magic-swirl"), "Legendary")
        save(tile, r["IconPath"])
        save(grey(tile), r["IconPath"].replace(".png", "_G.png"))


def build_dialogue():
    for r in table("DialogueTable"):
        for col in ("ImagePath", "BackgroundPath"):
            rel = r[col]
            if not rel or (ASSETS / rel).exists() and rel in WRITTEN:
                continue
            base = rel.rsplit("/", 1)[-1][:-4]
            if col == "BackgroundPath":
                save(dialogue_background(base), rel)
            elif base.startswith("Chara_"):
                who = base[len("Chara_"):].rsplit("_", 1)[0]
                em = NPCS.get(who) or HEROES.get(who, ("person",))[0]
                save(portrait(em, 384, 512, (140, 160, 200)).convert("RGB"), rel)


def dialogue_background(name):
    w, h = 720, 1280
    rnd = random.Random(seed_of(name))
    img = vgradient(w, h, (120, 190, 230), (215, 235, 200)).convert("RGBA")
    d = ImageDraw.Draw(img)
    for layer, col in enumerate([(110, 160, 110), (80, 135, 85), (55, 105, 65)]):
        base_y = int(h * (0.45 + layer * 0.1))
        for i in range(9):
            x = rnd.randint(-60, w + 60)
            tw = rnd.randint(90, 170)
            th = rnd.randint(220, 360)
            d.polygon([(x, base_y - th), (x - tw // 2, base_y), (x + tw // 2, base_y)], fill=col)
        d.rectangle((0, base_y, w, h), fill=col)
    d.ellipse((w * 0.1, h * 0.78, w * 0.9, h * 0.95), fill=(120, 170, 90))
    return img.convert("RGB")


# ---------------------------------------------------------------- partners and monsters
VARIANT_TINT = [None, (120, 200, 255), (255, 170, 90), (200, 120, 255)]


def variant(e, n):
    """The n-th partner of one kind: turned hue and a tint, so that grey kinds differ too."""
    if n == 0:
        return e
    return tint(hue_shift(e, [0, 70, 150, 230][n]), VARIANT_TINT[n], 0.45)
def partner_emoji(row, kinds_seen):
    kind = row["PartnerType"]
    em = PARTNER_KIND[kind]
    n = kinds_seen.get(kind, 0)
    kinds_seen[kind] = n + 1
    return em, n % 4


def build_partners():
    seen = {}
    out = {}
    for r in table("PartnerTable"):
        em, turn = partner_emoji(r, seen)
        grade = grade_of_index(r["Grade"])
        # Creatures that fight beside the hero: mint card, paw badge.
        tile = emoji_tile(128, em, grade, bg_top=(170, 235, 210), bg_bottom=(40, 120, 110),
                          badge=corner_badge("paw-print", PAL["partner"]),
                          transform=lambda e, t=turn: variant(e, t))
        save(tile, r["IconPath"])
        out[r["ResourcePath"].rsplit("/", 1)[-1]] = (em, turn)
    return out


# ---------------------------------------------------------------- battle figures
def figure(emoji_name, size_units, rim, turn=0, flip=None, extra=None):
    w_u, h_u = size_units
    h = 256
    w = max(64, int(round(h * w_u / h_u)))
    e = emoji(emoji_name, 512)
    e = hue_shift(e, turn)
    if flip if flip is not None else emoji_name in FACES_LEFT:
        e = ImageOps.mirror(e)
    if extra:
        e = extra(e)
    body = fit(e, w, h, 0.05, anchor="bottom")
    return outline(body, rim, 4)


def full_body(emoji_name, size_units, rim, cloth):
    """A standing person: the bust from the set over a drawn robe and boots, filling a tall box."""
    w_u, h_u = size_units
    h = 256
    w = max(64, int(round(h * w_u / h_u)))
    S = 2  # drawn at twice the size, then scaled down smooth
    W, H = w * S, h * S
    img = Image.new("RGBA", (W, H), (0, 0, 0, 0))
    bust = fit(emoji(emoji_name, 512), W, W, 0.02)
    bust_box = bust.getbbox()
    top_y = int(H * 0.02)
    bust_bottom = top_y + bust_box[3]
    d = ImageDraw.Draw(img)
    robe_top = bust_bottom - int(W * 0.14)
    hem = int(H * 0.86)
    dark = shade(cloth, 0.6)
    d.polygon([(W * 0.16, robe_top), (W * 0.84, robe_top), (W * 0.94, hem), (W * 0.06, hem)], fill=cloth + (255,))
    d.polygon([(W * 0.47, robe_top), (W * 0.53, robe_top), (W * 0.58, hem), (W * 0.42, hem)], fill=dark + (255,))
    belt = robe_top + int((hem - robe_top) * 0.3)
    d.rectangle((W * 0.12, belt, W * 0.88, belt + H * 0.025), fill=PAL["accent_dk"] + (255,))
    boot = PAL["ink"]
    d.rounded_rectangle((W * 0.22, hem - 4, W * 0.44, H * 0.985), 10, fill=boot + (255,))
    d.rounded_rectangle((W * 0.56, hem - 4, W * 0.84, H * 0.985), 10, fill=boot + (255,))
    img.alpha_composite(bust, (0, top_y))
    img = img.resize((w, h), Image.LANCZOS)
    return outline(img, rim, 4)


def crown_on(e):
    c = emoji("crown", e.width // 2)
    out = Image.new("RGBA", (e.width, int(e.height * 1.25)), (0, 0, 0, 0))
    out.alpha_composite(e, (0, out.height - e.height))
    out.alpha_composite(c, (e.width // 4, 0))
    return out


def build_figures(partners):
    for f in sorted((ASSETS / "Templates" / "Actor").rglob("*.json")):
        name = f.stem
        data = json.loads(f.read_text())
        size = [1.0, 2.0]
        color = [0.6, 0.6, 0.6, 1.0]
        for child in data.get("children", []):
            if child.get("name") == "Skeleton":
                for c in child.get("components", []):
                    if c.get("type") == "SpriteRenderer":
                        size = c.get("fields", {}).get("size", size)
                        color = c.get("fields", {}).get("color", color)
        kind = f.parent.name
        cloth = tuple(int(v * 255) for v in color[:3])
        if kind == "Hero":
            img = full_body(HEROES[name.split("_", 1)[1]][0], size, PAL["hero"], cloth)
        elif kind == "Rival":
            img = full_body(HEROES[name.split("_", 1)[1]][0], size, PAL["monster"], shade(cloth, 0.7))
        elif kind == "Town":
            img = full_body(MONSTERS[name][0], size, PAL["monster"], (150, 40, 50))
        elif kind == "Partner":
            em, turn = partners.get(name, ("paw-prints", 0))
            if name == "Partner_ColossalBones":
                img = figure("skull", size, PAL["partner"], extra=big_bones)
            else:
                img = figure(em, size, PAL["partner"], extra=lambda e, t=turn: variant(e, t))
        elif name == "TrainingDummy":
            dummy = fit(glyph("target-dummy", 512, "#c8985c"), 512, 512)
            img = outline(fit(dummy, int(256 * size[0] / size[1]), 256, 0.04, anchor="bottom"), PAL["monster"], 4)
        else:
            em, turn = MONSTERS[name]
            img = figure(em, size, PAL["monster"], turn, extra=crown_on if name == "CrownedTyrant" else None)
        save(img, f"Sprite/Figure/{name}/body.png")
    sh = Image.new("RGBA", (128, 48), (0, 0, 0, 0))
    ImageDraw.Draw(sh).ellipse((8, 8, 119, 39), fill=(0, 0, 0, 150))
    save(sh.filter(ImageFilter.GaussianBlur(5)), "Sprite/Figure/shadow.png")


def big_bones(e):
    bone = emoji("bone", e.width // 2)
    out = Image.new("RGBA", (e.width, int(e.height * 1.6)), (0, 0, 0, 0))
    out.alpha_composite(e, (0, 0))
    out.alpha_composite(bone, (0, e.height))
    out.alpha_composite(ImageOps.mirror(bone), (e.width // 2, e.height))
    return out


# ---------------------------------------------------------------- skills, relics, treasures, equipment
SKILL_ICON = {
    "Hail": "snowflake-2", "Ignite": "fire", "ThrowSkul": "thrown-skull|death-skull", "WindStorm": "tornado",
    "GroundHeat": "fire-zone|fire-ring", "SummonGhost": "ghost", "Meteor": "meteor-impact",
    "TestSkill19": "open-book", "Aurora": "sun-radiations|sunbeams", "SkulBomb": "fire-bomb",
    "SkeletonRush": "skeleton", "TestSkill20": "charm", "WeatherChange": "lightning-storm|heavy-lightning",
    "WitchCurse": "cursed-star", "StarFall": "falling-star", "MagicSphere": "orb-wand|frozen-orb",
    "DoomsDay": "mushroom-cloud", "SkulPress": "hammer-drop", "GhostBomb": "poison-gas",
    "TestSkill21": "notebook", "HeavensRage": "lightning-trio|lightning-branches", "PoisonCloud": "poison-cloud",
    "SkeletonMissile": "death-skull|burning-skull", "BillionVolts": "lightning-arc", "WitchsToken": "pentacle|magic-swirl",
    "TestSkill4": "war-axe|battle-axe",
}
RELIC_KIND = {
    "Broomstick": (["broom", "magic-broom", "broom", "magic-broom"], (150, 95, 50)),
    "CrystalBall": (["crystal-ball", "frozen-orb", "crystal-ball", "fire-ring"], (110, 80, 200)),
    "Shoes": (["boots", "leather-boot", "steeltoe-boots", "fur-boot"], (140, 90, 60)),
    "Elixir": (["health-potion", "magic-potion", "round-potion", "potion-of-madness"], (60, 150, 110)),
    "Necklace": (["gem-pendant", "pendant-key", "gem-necklace", "primitive-necklace"], (200, 150, 40)),
    "Mask": (["bird-mask", "devil-mask", "carnival-mask", "double-face-mask"], (180, 60, 90)),
    "Spellbook": (["book-cover", "evil-book", "book-aura", "burning-book"], (60, 100, 180)),
}
TREASURE_KIND = {
    "Doll": (["voodoo-doll", "matryoshka-dolls", "voodoo-doll", "matryoshka-dolls"], (170, 90, 140)),
    "Hairpin": (["comb", "spiked-dragon-head|dragon-head", "comb", "sparkles|comb"], (200, 120, 80)),
    "Bracelet": (["primitive-necklace", "pearl-necklace", "gem-chain", "double-necklace"], (90, 140, 190)),
    "Earing": (["drop-earrings", "crystal-earrings", "heart-earrings", "pearl-earring"], (170, 80, 200)),
    "Mushroom": (["spotted-mushroom", "mushroom-gills", "mushrooms", "super-mushroom"], (110, 160, 70)),
    "Hat": (["pirate-hat|captain-hat-profile", "captain-hat-profile", "jester-hat", "magic-hat"], (80, 80, 140)),
}
GLYPH_TINTS = [(255, 255, 255), (255, 232, 170), (190, 235, 255), (255, 200, 220)]


def pick(options):
    return first(GAME, *options.split("|"))


def build_skills():
    for r in table("SkillTable"):
        icon = pick(SKILL_ICON.get(r["ClassAssembly"], "magic-swirl"))
        grade = grade_of_index(r["Grade"])
        tile = glyph_tile(128, icon, grade)
        save(tile, r["IconPath"])
        save(grey(tile), r["DisableIconPath"])


def kind_tile(size, icon, base, glyph_color=(255, 255, 255)):
    content = Image.new("RGBA", (size, size), (0, 0, 0, 0))
    inner = int(size * 0.66)
    g = glyph(icon, inner, "#%02x%02x%02x" % glyph_color)
    content.alpha_composite(drop_shadow(g, (0, 3), 3), ((size - inner) // 2, (size - inner) // 2))
    return grade_tile(size, "Common", content, bg_top=mix(base, (255, 255, 255), 0.25), bg_bottom=shade(base, 0.45))


def tag_badge(size, icon, base):
    img = Image.new("RGBA", (size, size), (0, 0, 0, 0))
    d = ImageDraw.Draw(img)
    d.ellipse((1, 1, size - 2, size - 2), fill=base + (255,), outline=PAL["text"] + (255,), width=max(2, size // 16))
    g = glyph(icon, int(size * 0.6))
    img.alpha_composite(g, ((size - g.width) // 2, (size - g.height) // 2))
    return img


def build_items(table_name, kinds, type_names):
    rows = table(table_name)
    by_type = {}
    for r in rows:
        by_type.setdefault(r["Type"], []).append(r)
    for t, group in by_type.items():
        kind = type_names(group[0])
        icons, base = kinds[kind]
        for i, r in enumerate(group):
            icon = pick(icons[i % len(icons)])
            save(kind_tile(128, icon, lerp(base, GRADE_RGB[GRADES[min(6, i + 2)]], 0.35), GLYPH_TINTS[i % 4]),
                 r["IconPath"])
        if "DisableIconPath" in group[0]:
            save(grey(kind_tile(128, pick(icons[0]), base)), group[0]["DisableIconPath"])
        save(tag_badge(64, pick(icons[0]), base), group[0]["EnabledTagIconPath"])


def kind_from_tag(row):
    return row["EnabledTagIconPath"].rsplit("/", 1)[-1][len("Tag_"):-4]


EQUIPMENT_ICON = {
    "Weapon_001": "plain-dagger", "Weapon_002": "stone-axe", "Weapon_003": "broadsword",
    "Weapon_004": "bow-arrow", "Weapon_005": "barbed-spear", "Weapon_006": "wizard-staff",
    "Weapon_007": "lightning-saber|energy-sword", "Weapon_008": "crossbow", "Weapon_009": "bestial-fangs",
    "Weapon_010": "thor-hammer", "Weapon_011": "scythe", "Weapon_012": "lightning-bow",
    "Weapon_013": "tree-branch", "Weapon_014": "fragmented-sword",
    "Armour_101": "leather-vest", "Armour_102": "billed-cap|dunce-cap", "Armour_103": "chain-mail",
    "Armour_104": "round-shield|bordered-shield", "Armour_105": "breastplate", "Armour_106": "black-knight-helm",
    "Armour_107": "cloak", "Armour_108": "ice-shield|bordered-shield", "Armour_109": "scale-mail",
    "Armour_110": "sun-priest|heraldic-sun", "Armour_111": "robe", "Armour_112": "crested-helmet",
    "Armour_113": "mail-shirt|chain-mail", "Armour_114": "crenulated-shield",
}


def build_equipment():
    for r in table("EquipmentTable"):
        key = r["IconPath"].rsplit("/", 1)[-1][:-4]
        save(glyph_tile(128, pick(EQUIPMENT_ICON.get(key, "broadsword")), grade_of_index(r["Grade"])), r["IconPath"])


STAT_ICON = {
    "AttackDamageRate": "crossed-swords", "HPRate": "heart-plus|hearts", "GoldObtain": "coins",
    "SkillDamage": "magic-swirl", "AttackSpeed": "sprint", "PartnerDamageRate": "paw",
    "PartnerAttackSpeed": "paw-heart|paw-print", "BossDamage": "crowned-skull", "IdleReward": "night-sleep|sleepy",
    "ResearchSpeed": "quill-ink|quill", "MaxResearchTool": "toolbox", "ResearchToolRefilTime": "stopwatch|sands-of-time",
    "ResearchPoint": "open-book",
}
RESEARCH_EMOJI = ["memo", "test-tube", "fountain-pen", "ledger", "toolbox", "hammer-and-wrench", "open-book",
                  "skull", "crystal-ball", "paw-prints", "crescent-moon", "scroll"]


def build_mastery_research():
    for i, r in enumerate(table("MasteryTable")):
        icon = pick(STAT_ICON.get(r["StatusMasterTarget"], "upgrade"))
        save(glyph_tile(128, icon, GRADES[min(6, i // 2)]), r["IconPath"])
    for i, r in enumerate(table("ResearchTable")):
        tile = emoji_tile(128, RESEARCH_EMOJI[i % len(RESEARCH_EMOJI)], GRADES[min(6, i // 2)],
                          bg_top=(236, 226, 200), bg_bottom=(150, 120, 80))
        save(tile, r["IconPath"])
        save(grey(tile), r["IconPath"].replace(".png", "_G.png"))


# The picture of every stat a table can name (passive buttons and stat rows), on a tile in the colour
# of what the stat is about; "_G" is the grey (locked) copy. Keep to the names of eStatusType.
STAT_KINDS = {
    "attack": (190, 70, 60), "skill": (130, 60, 190), "life": (70, 150, 80), "partner": (40, 150, 120),
    "goods": (200, 140, 40), "time": (50, 130, 190), "research": (150, 110, 70),
}
STAT_PICTURES = {
    "AttackDamage": ("broadsword", "attack"), "AttackSpeed": ("sprint", "attack"), "HP": ("hearts", "life"),
    "HPRecovery": ("regeneration|healing", "life"), "CriticalProbability": ("bullseye", "attack"),
    "CriticalDamage": ("explosion-rays", "attack"), "DoubleShot": ("double-shot", "attack"),
    "TripleShot": ("arrow-cluster", "attack"), "AttackDamageRate": ("crossed-swords", "attack"),
    "PartnerDamageRate": ("paw", "partner"), "SkillDamage": ("magic-swirl", "skill"),
    "GoldObtain": ("coins", "goods"), "Multishot": ("striking-arrows", "attack"), "HPRate": ("heart-plus", "life"),
    "Cooltime": ("hourglass", "time"), "MeleeAttackDamage": ("fist|punch", "attack"),
    "PartnerAttackSpeed": ("paw-heart|paw-print", "partner"), "CharacterExp": ("upgrade", "goods"),
    "Dodge": ("dodge", "life"), "IdleReward": ("night-sleep|sleepy", "goods"), "BattleTime": ("alarm-clock", "time"),
    "MoveSpeed": ("running-shoe|wingfoot", "time"), "AttackRange": ("arrow-scope|crosshair", "attack"),
    "SpeciaAttackRange": ("expanded-rays|radial-balance", "skill"), "BossDamage": ("crowned-skull", "attack"),
    "ResearchSpeed": ("quill-ink|quill", "research"), "ResearchPoint": ("open-book", "research"),
    "ResearchToolRefilTime": ("stopwatch|sands-of-time", "research"), "MaxResearchTool": ("toolbox", "research"),
}


def build_stats():
    for name, (icon, kind) in STAT_PICTURES.items():
        tile = kind_tile(128, pick(icon), STAT_KINDS[kind])
        save(tile, f"Icons/StatIcons/{name}.png")
        save(grey(tile), f"Icons/StatIcons/{name}_G.png")


PLUNDER_EMOJI = ["house-with-garden", "hammer-and-pick", "convenience-store", "camping", "tokyo-tower",
                 "shinto-shrine", "bank", "dragon"]
PLUNDER_BONUS = {"Dark": ("crescent-moon", (70, 50, 120)), "Light": ("sun", (240, 200, 90)),
                 "Forest": ("deciduous-tree", (70, 150, 80)), "Battle": ("crossed-swords", (190, 70, 60))}


def build_plunder():
    for i, r in enumerate(table("PlunderTable")):
        save(emoji_tile(128, PLUNDER_EMOJI[i % len(PLUNDER_EMOJI)], GRADES[min(6, i)],
                        bg_top=(190, 220, 240), bg_bottom=(90, 120, 90)), r["IconPath"])
    for name, (em, base) in PLUNDER_BONUS.items():
        tile = emoji_tile(128, em, "Common", bg_top=mix(base, (255, 255, 255), 0.3), bg_bottom=shade(base, 0.5))
        save(tile, f"Icon/Plunder_Icon/{name}_Icon.png")
        save(grey(tile), f"Icon/Plunder_Icon/{name}_Icon_g.png")
        banner = vgradient(512, 256, mix(base, (255, 255, 255), 0.35), shade(base, 0.4)).convert("RGBA")
        e = fit(emoji(em, 256), 512, 256, 0.1)
        banner.alpha_composite(drop_shadow(e, (0, 6), 6))
        save(banner.convert("RGB"), f"Sprite/Plunder/Img_{name}.png")


# ---------------------------------------------------------------- goods, grade badges, library blocks
def combo(*parts):
    def make(size):
        out = Image.new("RGBA", (size, size), (0, 0, 0, 0))
        for name, scale, dx, dy, t in parts:
            e = emoji(name, int(size * scale))
            if t:
                e = t(e)
            out.alpha_composite(e, (int(size * dx), int(size * dy)))
        return out
    return make


def one(name, t=None):
    return combo((name, 0.9, 0.05, 0.05, t))


def tinted(rgb):
    return lambda e: tint(e, rgb, 0.7)


ARROW_V = lambda e: e  # noqa: E731


GOODS = {
    "00_Icon_GoldCoin": one("coin"),
    "00_Icon_Jam": one("gem-stone"),
    "02_Character_syn_stone": one("rock", lambda e: hue_shift(tint(e, (200, 140, 255), 0.8), 0)),
    "Score_Icon": one("graduation-cap"),
    "Inva_Copper": one("3rd-place-medal"),
    "Inva_Silver": one("2nd-place-medal"),
    "Inva_Gold": one("1st-place-medal"),
    "ManaEnergy_Icon": one("high-voltage"),
    "Voidness_Icon": one("hole"),
    "ManaStone_Icon": one("large-blue-diamond"),
    "VerticalBomb_Icon": combo(("bomb", 0.8, 0.1, 0.15, None), ("up-down-arrow", 0.42, 0.56, 0.0, None)),
    "HorizonBomb_Icon": combo(("bomb", 0.8, 0.1, 0.15, None), ("left-right-arrow", 0.42, 0.56, 0.0, None)),
    "03_dungeon_Key_Red": one("old-key", tinted((255, 90, 90))),
    "03_dungeon_Key_Blue": one("old-key", tinted((90, 150, 255))),
    "03_dungeon_Key_Grey": one("old-key", lambda e: grey(e, 1.0)),
    "03_dungeon_Key_Yellow": one("old-key"),
    "RewardBox1": one("package"),
    "RewardBox2": one("wrapped-gift"),
    "RewardBox3": combo(("wrapped-gift", 0.9, 0.05, 0.1, None), ("sparkles", 0.4, 0.58, 0.0, None)),
    "Inva_Reward_Box_Icon": one("card-file-box"),
    "Inva_Reward_UP_Icon": one("chart-increasing"),
    "Icon_ManyGem": combo(("gem-stone", 0.6, 0.0, 0.35, None), ("gem-stone", 0.6, 0.4, 0.35, None),
                          ("gem-stone", 0.62, 0.19, 0.02, None)),
}
LIBRARY = {
    "EmptyBox00_Icon": ("package", lambda e: grey(e, 0.8)), "NormalBox01_Icon": ("package", None),
    "NormalBox02_Icon": ("package", lambda e: hue_shift(e, 200)), "NormalBox03_Icon": ("package", lambda e: hue_shift(e, 280)),
    "Book01_Icon": ("green-book", None), "Book02_Icon": ("blue-book", None), "Book03_Icon": ("orange-book", None),
    "Magazine_Icon": ("newspaper", None), "Thesis_Icon": ("scroll", None),
    "MagicBook_Icon": ("notebook-with-decorative-cover", None),
}
LIBRARY_BLOCK = [
    ("Empty", "Icon/Library_Icon/EmptyBox00_Icon.png"), ("NormalOne", "Icon/Library_Icon/NormalBox01_Icon.png"),
    ("NormalTwo", "Icon/Library_Icon/NormalBox02_Icon.png"), ("NormalThree", "Icon/Library_Icon/NormalBox03_Icon.png"),
    ("BeginnerClassBook", "Icon/Library_Icon/Book01_Icon.png"), ("MiddleClassBook", "Icon/Library_Icon/Book02_Icon.png"),
    ("AdvancedClassBook", "Icon/Library_Icon/Book03_Icon.png"), ("Magazine", "Icon/Library_Icon/Magazine_Icon.png"),
    ("Diary", "Icon/Library_Icon/Thesis_Icon.png"), ("GrandMagicBook", "Icon/Library_Icon/MagicBook_Icon.png"),
    ("VerticalBomb", "Icons/AssetIcons/VerticalBomb_Icon.png"), ("HorizontalBomb", "Icons/AssetIcons/HorizonBomb_Icon.png"),
]


def build_goods():
    for name, make in GOODS.items():
        img = drop_shadow(make(128), (0, 3), 3)
        save(img, f"Icons/AssetIcons/{name}.png")
    for name, (em, t) in LIBRARY.items():
        e = emoji(em, 116)
        if t:
            e = t(e)
        save(drop_shadow(fit(e, 128, 128, 0.04), (0, 3), 3), f"Icon/Library_Icon/{name}.png")
    for block, icon in LIBRARY_BLOCK:
        src = Image.open(ASSETS / icon).convert("RGBA")
        body = outline(fit(src, 256, 256, 0.04, anchor="bottom"), PAL["edge"], 3)
        save(body, f"Sprite/Figure/Library_{block}/body.png")
    for letter, rgb in TRAIT_GRADE_RGB.items():
        save(letter_badge(letter, rgb, 96), f"Icons/GradeIcons/Icon_{letter}_Grade.png")
    # The mailbox rows' type icons: a mail waiting to be received, and one received (greyed).
    mail = drop_shadow(one("envelope")(128), (0, 3), 3)
    save(mail, "Sprite/UI/Mail.png")
    save(grey(mail), "Sprite/UI/Mail_Received.png")


def letter_badge(letter, rgb, size):
    img = Image.new("RGBA", (size, size), (0, 0, 0, 0))
    d = ImageDraw.Draw(img)
    pts = [(size / 2 + size * 0.46 * math.cos(math.pi / 3 * i + math.pi / 6),
            size / 2 + size * 0.46 * math.sin(math.pi / 3 * i + math.pi / 6)) for i in range(6)]
    d.polygon(pts, fill=shade(rgb, 0.45) + (255,))
    inner = [(size / 2 + (x - size / 2) * 0.84, size / 2 + (y - size / 2) * 0.84) for x, y in pts]
    d.polygon(inner, fill=rgb + (255,))
    f = font(int(size * (0.46 if len(letter) == 1 else 0.36)))
    bb = d.textbbox((0, 0), letter, font=f)
    pos = ((size - (bb[2] - bb[0])) / 2 - bb[0], (size - (bb[3] - bb[1])) / 2 - bb[1])
    d.text(pos, letter, font=f, fill=PAL["text"], stroke_width=max(2, size // 24), stroke_fill=PAL["ink"])
    return img


# ---------------------------------------------------------------- stage backgrounds
UNIT = 30  # pixels per world unit: a 36-unit sky is 1080 pixels wide


def template_colors(data):
    out = {}

    def walk(node):
        for c in node.get("components", []):
            if c.get("type") == "SpriteRenderer":
                f = c.get("fields", {})
                out[node["name"]] = (tuple(int(v * 255) for v in f.get("color", [1, 1, 1, 1])), f.get("size", [1, 1]))
        for ch in node.get("children", []):
            walk(ch)
    walk(data)
    return out


def skyline(d, theme, w, base_y, rnd, col, far):
    """Parallax silhouettes along the horizon, shaped by the stage's theme."""
    s = 0.6 if far else 1.0
    x = -20
    while x < w + 40:
        if theme in ("Forest", "Garden"):
            tw, th = rnd.randint(50, 90) * s, rnd.randint(90, 170) * s
            if theme == "Garden" and rnd.random() < 0.5:
                d.ellipse((x, base_y - th * 0.6, x + tw * 1.3, base_y + 10), fill=col)
            else:
                d.polygon([(x + tw / 2, base_y - th), (x, base_y), (x + tw, base_y)], fill=col)
            x += tw * 0.7
        elif theme == "Jungle":
            tw, th = rnd.randint(60, 110) * s, rnd.randint(120, 200) * s
            d.rectangle((x + tw / 2 - 4, base_y - th, x + tw / 2 + 4, base_y), fill=col)
            for a in range(5):
                ang = math.pi * (0.1 + a * 0.2)
                d.polygon([(x + tw / 2, base_y - th), (x + tw / 2 + math.cos(ang) * tw * 0.8,
                           base_y - th + math.sin(ang) * 30 * s), (x + tw / 2 + math.cos(ang) * tw * 0.6, base_y - th + 8)], fill=col)
            d.ellipse((x, base_y - th * 0.35, x + tw, base_y + 10), fill=col)
            x += tw * 0.8
        elif theme in ("Desert",):
            tw, th = rnd.randint(200, 340) * s, rnd.randint(40, 90) * s
            d.ellipse((x, base_y - th, x + tw, base_y + th), fill=col)
            x += tw * 0.6
        elif theme in ("Japan", "Temple"):
            tw, th = rnd.randint(90, 140) * s, rnd.randint(90, 160) * s
            if rnd.random() < 0.35:
                d.polygon([(x, base_y), (x + tw * 1.6, base_y - th * 1.4), (x + tw * 3.2, base_y)], fill=col)
                x += tw * 2.4
                continue
            for k in range(3):
                yy = base_y - th * (k + 1) / 3
                d.polygon([(x - 12 + k * 8, yy + 12), (x + tw / 2, yy - 14), (x + tw + 12 - k * 8, yy + 12)], fill=col)
                d.rectangle((x + 10 + k * 6, yy + 10, x + tw - 10 - k * 6, yy + th / 3 + 2), fill=col)
            x += tw * 1.3
        elif theme in ("Palace", "Casino", "Stadium"):
            tw, th = rnd.randint(100, 180) * s, rnd.randint(80, 170) * s
            d.rectangle((x, base_y - th, x + tw, base_y), fill=col)
            if theme == "Palace":
                d.ellipse((x + tw * 0.15, base_y - th - tw * 0.35, x + tw * 0.85, base_y - th + tw * 0.35), fill=col)
            elif theme == "Stadium":
                d.ellipse((x - tw * 0.2, base_y - th - 20, x + tw * 1.2, base_y - th + 20), fill=col)
                d.rectangle((x + tw / 2 - 3, base_y - th - 70 * s, x + tw / 2 + 3, base_y - th), fill=col)
            x += tw + rnd.randint(10, 40)
        elif theme in ("Prison",):
            tw, th = rnd.randint(60, 90) * s, rnd.randint(130, 190) * s
            d.rectangle((x, base_y - th * 0.55, x + tw * 3, base_y), fill=col)
            d.rectangle((x, base_y - th, x + tw * 0.6, base_y), fill=col)
            d.polygon([(x - 8, base_y - th), (x + tw * 0.3, base_y - th - 30 * s), (x + tw * 0.6 + 8, base_y - th)], fill=col)
            x += tw * 3
        else:  # towns and works: buildings, towers, cranes
            tw, th = rnd.randint(60, 140) * s, rnd.randint(110, 260) * s
            d.rectangle((x, base_y - th, x + tw, base_y), fill=col)
            if theme == "Construction" and rnd.random() < 0.4:
                d.rectangle((x + tw / 2 - 3, base_y - th - 90 * s, x + tw / 2 + 3, base_y - th), fill=col)
                d.rectangle((x - 40 * s, base_y - th - 90 * s, x + tw + 80 * s, base_y - th - 82 * s), fill=col)
            x += tw + rnd.randint(4, 24)


def windows(d, w, base_y, rnd, col, count):
    for _ in range(count):
        x = rnd.randint(0, w)
        y = rnd.randint(int(base_y * 0.55), base_y - 10)
        d.rectangle((x, y, x + 5, y + 7), fill=col)


def dungeon_sky(w, h, theme, sky, rnd):
    img = vgradient(w, h, shade(sky, 0.45), shade(sky, 1.05)).convert("RGBA")
    d = ImageDraw.Draw(img)
    stone = shade(sky, 0.6)
    for row in range(0, h, 36):
        off = 0 if (row // 36) % 2 == 0 else 36
        for x in range(-off, w, 72):
            d.rectangle((x + 2, row + 2, x + 70, row + 34), outline=stone + (255,), width=2)
    for i in range(5):
        cx = int(w * (i + 0.5) / 5)
        d.rectangle((cx - 26, int(h * 0.25), cx + 26, h), fill=shade(sky, 0.35))
        d.ellipse((cx - 40, int(h * 0.2), cx + 40, int(h * 0.3)), fill=shade(sky, 0.35))
    extra = {"Gold": (250, 210, 80), "Boss": (240, 90, 40), "Experiment": (90, 230, 140),
             "Under": (90, 160, 230), "CombatPower": (230, 90, 200)}.get(theme, (220, 220, 220))
    for _ in range(26):
        x, y = rnd.randint(0, w), rnd.randint(int(h * 0.6), h)
        r = rnd.randint(4, 14)
        d.ellipse((x - r, y - r, x + r, y + r), fill=extra + (150,))
    return img


def build_backgrounds():
    # The templates draw the pictures untinted, so each layer's colour is kept here.
    palette = json.loads((HERE / "background_colours.json").read_text())
    for f in sorted((ASSETS / "Templates" / "Background").glob("*.json")):
        name = f.stem
        theme, time = name.split("_")[0], name.split("_")[1]
        cols = template_colors(json.loads(f.read_text()))
        for child, rgba in palette.get(name, {}).items():
            if child in cols:
                cols[child] = (tuple(int(v * 255) for v in rgba), cols[child][1])
        rnd = random.Random(seed_of(name))
        sky_c, (sw, sh) = cols.get("Sky", ((120, 180, 230, 255), [36, 14]))
        w, h = int(sw * UNIT), int(sh * UNIT)
        sky_c = sky_c[:3]
        if time == "Dungeon":
            sky = dungeon_sky(w, h, theme, sky_c, rnd)
        else:
            night = time == "Night"
            top = mix(sky_c, (10, 12, 40) if night else (70, 140, 230), 0.55)
            bottom = mix(sky_c, (70, 50, 110) if night else (255, 220, 170), 0.5)
            sky = vgradient(w, h, top, bottom).convert("RGBA")
            d = ImageDraw.Draw(sky)
            if night:
                for _ in range(120):
                    x, y = rnd.randint(0, w), rnd.randint(0, int(h * 0.6))
                    b = rnd.randint(140, 255)
                    d.point((x, y), fill=(b, b, b, 255))
                d.ellipse((w * 0.78, h * 0.08, w * 0.78 + 60, h * 0.08 + 60), fill=(245, 240, 210, 255))
                d.ellipse((w * 0.78 + 14, h * 0.08 - 4, w * 0.78 + 74, h * 0.08 + 54), fill=top + (255,))
            else:
                sun = Image.new("RGBA", (w, h), (0, 0, 0, 0))
                ImageDraw.Draw(sun).ellipse((w * 0.15, h * 0.1, w * 0.15 + 90, h * 0.1 + 90), fill=(255, 240, 190, 255))
                sky.alpha_composite(sun.filter(ImageFilter.GaussianBlur(3)))
                for _ in range(5):
                    cx, cy = rnd.randint(0, w), rnd.randint(int(h * 0.05), int(h * 0.4))
                    for k in range(4):
                        r = rnd.randint(22, 40)
                        d.ellipse((cx + k * 28 - r, cy - r, cx + k * 28 + r, cy + r * 0.7), fill=(255, 255, 255, 150))
            base = int(h * 0.82)
            far = mix(bottom, top, 0.35)
            skyline(d, theme, w, base - 20, rnd, far + (255,), True)
            near = mix(sky_c, (0, 0, 0), 0.55 if night else 0.3)
            skyline(d, theme, w, base + 10, rnd, near + (255,), False)
            if night and theme in ("Company", "Harlem", "Casino", "Construction", "Palace", "Stadium", "Fighting"):
                windows(d, w, base, rnd, (255, 220, 120, 255), 90)
            d.rectangle((0, base + 10, w, h), fill=near + (255,))
        save(sky.convert("RGB"), f"Sprite/Background/{name}/Sky.png")
        g_c, (gw, gh) = cols.get("Ground", ((90, 80, 60, 255), [36, 6]))
        gw_px, gh_px = int(gw * UNIT), int(gh * UNIT)
        ground = vgradient(gw_px, gh_px, mix(g_c[:3], (255, 255, 255), 0.15), shade(g_c[:3], 0.6)).convert("RGBA")
        d = ImageDraw.Draw(ground)
        d.rectangle((0, 0, gw_px, 8), fill=mix(g_c[:3], (255, 255, 255), 0.35) + (255,))
        # The same density of pebbles however far down the ground reaches.
        for _ in range(int(160 * gw * gh / 216)):
            x, y = rnd.randint(0, gw_px), rnd.randint(12, gh_px)
            r = rnd.randint(2, 6)
            d.ellipse((x - r, y - r / 2, x + r, y + r / 2), fill=shade(g_c[:3], rnd.uniform(0.7, 1.2)) + (255,))
        save(ground.convert("RGB"), f"Sprite/Background/{name}/Ground.png")
        for prop in ("Prop1", "Prop2", "Prop3"):
            if prop in cols:
                c, (pw, ph) = cols[prop]
                save(prop_picture(theme, prop, c[:3], int(pw * 64), int(ph * 64), rnd),
                     f"Sprite/Background/{name}/{prop}.png")
        if "Haze" in cols:
            c, (hw, hh) = cols["Haze"]
            hz = Image.new("RGBA", (int(hw * UNIT), max(8, int(hh * UNIT))), c[:3] + (0,))
            a = vgradient(hz.width, hz.height, (0, 0, 0), (255, 255, 255)).convert("L")
            hz.putalpha(a)
            save(hz, f"Sprite/Background/{name}/Haze.png")


PROP_EMOJI = {
    "Forest": ["evergreen-tree", "deciduous-tree", "rock"], "Garden": ["tulip", "potted-plant", "rose"],
    "Jungle": ["palm-tree", "herb", "rock"], "Desert": ["cactus", "rock", "desert"],
    "Japan": ["red-paper-lantern", "cherry-blossom", "shinto-shrine"], "Temple": ["moai", "classical-building", "candle"],
    "Palace": ["fountain", "crown", "classical-building"], "Casino": ["slot-machine", "game-die", "joker"],
    "Stadium": ["trophy", "soccer-ball", "megaphone"], "Construction": ["construction", "brick", "hammer-and-wrench"],
    "Company": ["office-building", "potted-plant", "file-cabinet"], "Harlem": ["house", "musical-notes", "bus-stop"],
    "Fighting": ["boxing-glove", "martial-arts-uniform", "crossed-swords"], "Prison": ["chains", "locked", "brick"],
}


def prop_picture(theme, prop, color, w, h, rnd):
    options = PROP_EMOJI.get(theme, ["rock", "wood", "candle"])
    em = options[int(prop[-1]) - 1]
    e = fit(emoji(em, 256), w, h, 0.02, anchor="bottom")
    return tint(e, mix(color, (255, 255, 255), 0.55), 0.5)


# ---------------------------------------------------------------- the UI kit
class KitPicture:
    """A kit picture designed w x h kit pixels (the sizes below), saved sprite_data.UI_PIXELS
    picture pixels to each of them. Every shape is drawn SUPERSAMPLE times larger still and the whole
    is reduced at the end, so curves and slanted lines come out smooth at the size they are shown."""

    SUPERSAMPLE = 4

    def __init__(self, w, h):
        self.w, self.h = w, h
        self.k = sprite_data.UI_PIXELS * self.SUPERSAMPLE
        self.img = Image.new("RGBA", (w * self.k, h * self.k), (0, 0, 0, 0))
        self.draw = ImageDraw.Draw(self.img)

    def box(self, l, t, r, b):
        """Pillow's inclusive box of kit pixels l..r, t..b, in drawing pixels."""
        k = self.k
        return (l * k, t * k, (r + 1) * k - 1, (b + 1) * k - 1)

    def point(self, x, y):
        """The centre of kit pixel (x, y), in drawing pixels."""
        return (x * self.k + (self.k - 1) / 2, y * self.k + (self.k - 1) / 2)

    def rounded(self, l, t, r, b, radius, fill=None, outline=None, width=1):
        self.draw.rounded_rectangle(self.box(l, t, r, b), radius * self.k, fill=fill, outline=outline,
                                    width=width * self.k)

    def ellipse(self, l, t, r, b, fill=None, outline=None, width=1):
        self.draw.ellipse(self.box(l, t, r, b), fill=fill, outline=outline, width=width * self.k)

    def line(self, x0, y0, x1, y1, fill, width):
        self.draw.line(self.point(x0, y0) + self.point(x1, y1), fill=fill, width=width * self.k)

    def gradient(self, x, y, w, h, top, bottom, radius):
        """A vertical gradient of w x h kit pixels at (x, y), its corners rounded."""
        k = self.k
        body = vgradient(w * k, h * k, top, bottom).convert("RGBA")
        body.putalpha(rounded_mask(w * k, h * k, radius * k))
        self.img.alpha_composite(body, (x * k, y * k))

    def clip(self, radius):
        """Cuts the picture to a rectangle of rounded corners."""
        k = self.k
        alpha = ImageChops.multiply(self.img.getchannel("A"), rounded_mask(self.w * k, self.h * k, radius * k))
        self.img.putalpha(alpha)

    def done(self):
        return self.img.resize((self.w * sprite_data.UI_PIXELS, self.h * sprite_data.UI_PIXELS), Image.BOX)


def ui_panel(size=96, fill=None, edge=None, radius=18):
    fill = fill or PAL["panel"]
    edge = edge or PAL["edge"]
    pic = KitPicture(size, size)
    pic.gradient(0, 0, size, size, mix(fill, (255, 255, 255), 0.08), shade(fill, 0.85), 0)
    pic.rounded(0, 0, size - 1, size - 1, radius, outline=PAL["ink"] + (255,), width=3)
    pic.rounded(2, 2, size - 3, size - 3, radius - 2, outline=edge + (255,), width=2)
    pic.clip(radius)
    return pic.done()


def ui_panel_lit(size=96, radius=18):
    """The quest panel's look while its reward can be claimed: slices like the panel."""
    pic = KitPicture(size, size)
    pic.rounded(0, 0, size - 1, size - 1, radius, fill=PAL["panel_hi"] + (255,), outline=PAL["ink"] + (255,), width=3)
    pic.rounded(3, 3, size - 4, size - 4, radius - 3, outline=PAL["accent"] + (255,), width=4)
    return pic.done()


def ui_button(state, w=192, h=72, radius=20):
    base = {"Normal": PAL["accent"], "Pressed": PAL["accent_dk"], "Disabled": (110, 112, 124)}[state]
    pic = KitPicture(w, h)
    lift = 0 if state == "Pressed" else 6
    pic.rounded(0, 6, w - 1, h - 1, radius, fill=shade(base, 0.55) + (255,))
    pic.gradient(2, 6 - lift, w - 4, h - 8, mix(base, (255, 255, 255), 0.3), base, radius - 2)
    pic.rounded(0, 6 - lift, w - 1, h - 1, radius, outline=PAL["ink"] + (255,), width=3)
    return pic.done()


def ui_frame(grade, size=128, radius=18, band=7):
    g = GRADE_RGB[grade]
    pic = KitPicture(size, size)
    pic.rounded(0, 0, size - 1, size - 1, radius, outline=shade(g, 0.5) + (255,), width=band + 2)
    pic.rounded(1, 1, size - 2, size - 2, radius, outline=g + (255,), width=band)
    pic.rounded(band + 1, band + 1, size - band - 2, size - band - 2, radius - band,
                outline=mix(g, (255, 255, 255), 0.55) + (200,), width=2)
    return pic.done()


def save_kit(img, rel, border=0):
    """A kit picture with its sprite data: nine-slice border (kit pixels) and the kit's scale."""
    save(img, rel)
    sprite_data.write(ASSETS / rel, border * sprite_data.UI_PIXELS)


def build_ui():
    save_kit(ui_panel(), "Sprite/UI/Panel.png", 24)
    save_kit(ui_panel(96, PAL["bg"], PAL["panel_hi"]), "Sprite/UI/Panel_Dark.png", 24)
    save_kit(ui_panel_lit(), "Sprite/UI/Panel_Lit.png", 24)
    for state in ("Normal", "Pressed", "Disabled"):
        save_kit(ui_button(state), f"Sprite/UI/Button_{state}.png", 24)
    for grade in GRADES:
        save_kit(ui_frame(grade), f"Sprite/UI/Frame_{grade}.png", 24)
    bar_bg = KitPicture(64, 24)
    bar_bg.rounded(0, 0, 63, 23, 11, fill=PAL["ink"] + (255,), outline=PAL["edge"] + (255,), width=2)
    save_kit(bar_bg.done(), "Sprite/UI/Bar_Background.png", 12)
    fill = KitPicture(64, 20)
    fill.gradient(0, 0, 64, 20, (255, 255, 255), (205, 205, 205), 9)
    save_kit(fill.done(), "Sprite/UI/Bar_Fill.png", 10)
    dot = KitPicture(32, 32)
    dot.ellipse(1, 1, 30, 30, fill=PAL["danger"] + (255,), outline=PAL["text"] + (255,), width=3)
    save_kit(dot.done(), "Sprite/UI/RedDot.png")
    close = KitPicture(64, 64)
    close.ellipse(2, 2, 61, 61, fill=PAL["danger"] + (255,), outline=PAL["ink"] + (255,), width=3)
    close.line(20, 20, 43, 43, PAL["text"], 7)
    close.line(43, 20, 20, 43, PAL["text"], 7)
    save_kit(close.done(), "Sprite/UI/Close.png")
    for state, fillc, edge in (("Normal", PAL["panel"], PAL["edge"]), ("Selected", PAL["accent"], PAL["ink"])):
        tab = KitPicture(160, 64)
        tab.rounded(0, 0, 159, 80, 16, fill=fillc + (255,), outline=edge + (255,), width=3)
        save_kit(tab.done(), f"Sprite/UI/Tab_{state}.png", 20)


# ---------------------------------------------------------------- effect kit
def radial_alpha(size, power=1.6):
    a = Image.new("L", (size, size), 0)
    c = (size - 1) / 2
    for y in range(size):
        for x in range(size):
            d = min(1.0, math.hypot(x - c, y - c) / c)
            a.putpixel((x, y), int(255 * (1 - d) ** power))
    return a


def white(alpha):
    img = Image.new("RGBA", alpha.size, (255, 255, 255, 0))
    img.putalpha(alpha)
    return img


def build_effects():
    """White shapes that the particle, trail and missile stand-ins tint with their colours."""
    save(white(radial_alpha(64)), "Sprite/Effect/Glow.png")
    ring = Image.new("L", (128, 128), 0)
    ImageDraw.Draw(ring).ellipse((8, 8, 119, 119), outline=255, width=10)
    save(white(ring.filter(ImageFilter.GaussianBlur(2))), "Sprite/Effect/Ring.png")
    star = Image.new("L", (64, 64), 0)
    pts = [(32 + (30 if i % 2 == 0 else 12) * math.cos(math.pi * i / 5 - math.pi / 2),
            32 + (30 if i % 2 == 0 else 12) * math.sin(math.pi * i / 5 - math.pi / 2)) for i in range(10)]
    ImageDraw.Draw(star).polygon(pts, fill=255)
    save(white(star), "Sprite/Effect/Star.png")
    spark = Image.new("L", (64, 64), 0)
    ImageDraw.Draw(spark).polygon([(32, 0), (37, 27), (64, 32), (37, 37), (32, 64), (27, 37), (0, 32), (27, 27)], fill=255)
    save(white(spark.filter(ImageFilter.GaussianBlur(1))), "Sprite/Effect/Spark.png")
    rnd = random.Random(seed_of("Smoke"))
    smoke = Image.new("L", (96, 96), 0)
    d = ImageDraw.Draw(smoke)
    for _ in range(9):
        x, y, r = rnd.randint(28, 68), rnd.randint(28, 68), rnd.randint(14, 26)
        d.ellipse((x - r, y - r, x + r, y + r), fill=200)
    save(white(smoke.filter(ImageFilter.GaussianBlur(6))), "Sprite/Effect/Smoke.png")
    streak = Image.new("L", (128, 32), 0)
    for x in range(128):
        ImageDraw.Draw(streak).line((x, 16 - x / 16, x, 16 + x / 16), fill=int(255 * (x / 127) ** 1.5))
    save(white(streak), "Sprite/Effect/Streak.png")
    slash = Image.new("L", (128, 128), 0)
    ImageDraw.Draw(slash).arc((10, 10, 118, 118), 200, 340, fill=255, width=12)
    save(white(slash.filter(ImageFilter.GaussianBlur(1.5))), "Sprite/Effect/Slash.png")
    save(drop_shadow(fit(emoji("coin", 64), 64, 64, 0.04), (0, 2), 2), "Sprite/Effect/Coin.png")
    save(fit(emoji("drop-of-blood", 64), 48, 48, 0.04), "Sprite/Effect/Blood.png")


# ---------------------------------------------------------------- main
def main():
    # "backgrounds" rebuilds only the stage backgrounds (after a change to their templates).
    # "ui" rebuilds only the UI kit (Pillow alone: no icon sets, no rsvg-convert).
    only = {"backgrounds": build_backgrounds, "ui": build_ui}
    if len(sys.argv) == 2 and sys.argv[1] in only:
        only[sys.argv[1]]()
        print(f"wrote {len(WRITTEN)} pictures under {ASSETS}")
        return
    missing = [t for t in ("rsvg-convert",) if subprocess.run(["which", t], capture_output=True).returncode]
    if missing:
        raise SystemExit(f"missing tools: {missing}")
    build_characters()
    build_dialogue()
    partners = build_partners()
    build_figures(partners)
    build_skills()
    build_items("RelicTable", RELIC_KIND, kind_from_tag)
    build_items("TreasureTable", TREASURE_KIND, kind_from_tag)
    build_equipment()
    build_mastery_research()
    build_stats()
    build_plunder()
    build_goods()
    build_backgrounds()
    build_ui()
    build_effects()
    write_credits()
    print(f"wrote {len(WRITTEN)} pictures under {ASSETS}")


def write_credits():
    used = {}
    for prefix, name, _size, _color in _RASTER:
        used.setdefault(prefix, set()).add(name)
    sets = []
    for iconset in (EMOJI, GAME):
        info = json.loads((MODULES / iconset.prefix / "info.json").read_text())
        version = json.loads((MODULES / iconset.prefix / "package.json").read_text())["version"]
        names = ", ".join(sorted(used.get(iconset.prefix, ())))
        sets.append(f"""## {info["name"]}

- Authors: {info["author"]["name"]} ({info["author"]["url"]}){GAME_AUTHORS if iconset is GAME else ""}
- Licence: {info["license"]["title"]} ({info["license"]["url"]})
- Taken from the npm package @iconify-json/{iconset.prefix} {version} (the set in Iconify JSON form).
- Changes: rasterised, recoloured, tinted, mirrored, outlined and composited into tiles, portraits and
  figures by tools/art/build_art.py.
- Icons used: {names}
""")
    (ASSETS / "CREDITS.md").write_text(CREDITS_HEAD + "\n".join(sets) + CREDITS_TAIL)


GAME_AUTHORS = (",\n  the icons drawn by Lorc, Delapouite and the other artists the Game Icons project credits for"
                "\n  each icon")
CREDITS_HEAD = """# Credits

The game's pictures are built by `tools/art/build.sh` from the two icon sets below; the frames,
gradients, bars, panels, buttons, grade badges and stage backgrounds are drawn by that script. The
sounds under `Sound/` are synthesised by `tools/audio/build_audio.sh` with SoX and use no recorded
or third-party material. This file is written by the art script; do not edit it by hand.

"""
CREDITS_TAIL = """
## Fonts

Text is drawn with DejaVu Sans (Bitstream Vera licence, DejaVu changes in the public domain) and
Noto Sans CJK (SIL Open Font Licence 1.1), both installed from Debian packages, not shipped here.
"""


if __name__ == "__main__":
    main()
