#!/usr/bin/env python3
"""Draws the HUD's own pictures (top bar, quick slots, quest panel) under assets/Sprite/UI/.

Pillow only, no icon sets: plain shapes and DejaVu glyphs in the palette of build_art.py, plus grey
"off" copies of three goods icons for the bless button. Deterministic. Run with the system Python
(Debian python3-pil): /usr/bin/python3 tools/art/build_hud_art.py
"""

from pathlib import Path

from PIL import Image, ImageDraw, ImageFont, ImageOps

ROOT = Path(__file__).resolve().parent.parent.parent
ASSETS = ROOT / "assets"
FONT = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"

INK = (18, 21, 33)
PANEL_HI = (58, 66, 98)
EDGE = (92, 102, 142)
ACCENT = (242, 179, 61)
SKY = (79, 195, 247)
TEXT = (244, 241, 232)
DANGER = (229, 72, 77)
OK = (91, 201, 107)


# The bless icons sit three to a button at their native size.
SMALL = ("Bless_Gold", "Bless_Attack", "Bless_Cooltime")


def save(img, name):
    if name.startswith(SMALL):
        img = img.resize((72, 72), Image.LANCZOS)
    path = ASSETS / "Sprite" / "UI" / f"{name}.png"
    path.parent.mkdir(parents=True, exist_ok=True)
    img.save(path, "PNG", optimize=True)


def canvas(w, h):
    return Image.new("RGBA", (w, h), (0, 0, 0, 0))


def hand():
    """A pointing hand, index finger up from the left of the fist, accent glove with an ink outline."""
    img = canvas(128, 128)
    d = ImageDraw.Draw(img)
    ink = INK + (255,)
    glove = ACCENT + (255,)
    d.rounded_rectangle((30, 4, 56, 78), 13, fill=glove, outline=ink, width=5)
    for x in (62, 80, 98):
        d.ellipse((x - 12, 50, x + 12, 78), fill=glove, outline=ink, width=5)
    d.rounded_rectangle((26, 62, 112, 122), 22, fill=glove, outline=ink, width=5)
    d.ellipse((8, 70, 48, 104), fill=glove, outline=ink, width=5)
    d.line((40, 84, 70, 90), fill=ink, width=4)
    d.rounded_rectangle((36, 10, 48, 50), 6, fill=(255, 214, 120, 255))
    return img


def hourglass():
    img = canvas(128, 128)
    d = ImageDraw.Draw(img)
    ink = INK + (255,)
    d.polygon([(30, 16), (98, 16), (64, 64)], fill=SKY + (255,), outline=ink)
    d.polygon([(64, 64), (30, 112), (98, 112)], fill=SKY + (255,), outline=ink)
    d.line((30, 16, 64, 64, 30, 112), fill=ink, width=5)
    d.line((98, 16, 64, 64, 98, 112), fill=ink, width=5)
    d.rounded_rectangle((20, 8, 108, 22), 6, fill=EDGE + (255,), outline=ink, width=4)
    d.rounded_rectangle((20, 106, 108, 120), 6, fill=EDGE + (255,), outline=ink, width=4)
    return img


def lock():
    img = canvas(96, 128)
    d = ImageDraw.Draw(img)
    d.arc((22, 8, 74, 70), 180, 360, fill=INK + (255,), width=16)
    d.arc((26, 12, 70, 66), 180, 360, fill=EDGE + (255,), width=8)
    d.line((26, 39, 26, 60), fill=EDGE + (255,), width=8)
    d.line((70, 39, 70, 60), fill=EDGE + (255,), width=8)
    d.rounded_rectangle((8, 52, 88, 122), 14, fill=ACCENT + (255,), outline=INK + (255,), width=5)
    d.ellipse((40, 72, 56, 88), fill=INK + (255,))
    d.rectangle((45, 84, 51, 104), fill=INK + (255,))
    return img


def tick_box(done):
    """A quest's box: ticked in green on an accent frame once done, an empty muted frame before."""
    img = canvas(128, 128)
    d = ImageDraw.Draw(img)
    frame = ACCENT if done else EDGE
    d.rounded_rectangle((10, 10, 118, 118), 22, fill=INK + (255,), outline=frame + (255,), width=10)
    if done:
        d.line((34, 66, 56, 90, 96, 40), fill=INK + (255,), width=22, joint="curve")
        d.line((34, 66, 56, 90, 96, 40), fill=OK + (255,), width=12, joint="curve")
    return img


def glyph(text, colour, size=128, font_size=84, ring=None):
    img = canvas(size, size)
    d = ImageDraw.Draw(img)
    if ring:
        d.ellipse((4, 4, size - 5, size - 5), fill=ring + (255,), outline=INK + (255,), width=5)
    font = ImageFont.truetype(FONT, font_size)
    box = d.textbbox((0, 0), text, font=font, stroke_width=4)
    x = (size - (box[2] - box[0])) / 2 - box[0]
    y = (size - (box[3] - box[1])) / 2 - box[1]
    d.text((x, y), text, font=font, fill=colour + (255,), stroke_width=4, stroke_fill=INK + (255,))
    return img


def auto(on):
    img = canvas(128, 128)
    d = ImageDraw.Draw(img)
    colour = ACCENT if on else EDGE
    d.arc((14, 14, 114, 114), 30, 300, fill=INK + (255,), width=18)
    d.arc((18, 18, 110, 110), 30, 300, fill=colour + (255,), width=10)
    d.polygon([(96, 12), (120, 48), (80, 48)], fill=colour + (255,), outline=INK + (255,))
    font = ImageFont.truetype(FONT, 40)
    d.text((64, 66), "A", font=font, anchor="mm", fill=(TEXT if on else EDGE) + (255,), stroke_width=3,
           stroke_fill=INK + (255,))
    return img


def badge_ad():
    img = canvas(56, 52)
    d = ImageDraw.Draw(img)
    d.rounded_rectangle((1, 1, 54, 50), 14, fill=DANGER + (255,), outline=TEXT + (255,), width=3)
    d.polygon([(21, 14), (21, 38), (40, 26)], fill=TEXT + (255,))
    return img


def grey(rel):
    src = Image.open(ASSETS / rel).convert("RGBA").resize((128, 128), Image.LANCZOS)
    alpha = src.getchannel("A")
    g = ImageOps.grayscale(src.convert("RGB")).point(lambda v: int(v * 0.7))
    out = Image.merge("RGBA", (g, g, g, alpha))
    return out


def main():
    # The top bar's own copies of the two currency icons.
    save(Image.open(ASSETS / "Icons/AssetIcons/00_Icon_GoldCoin.png").convert("RGBA"), "Gold")
    save(Image.open(ASSETS / "Icons/AssetIcons/00_Icon_Jam.png").convert("RGBA"), "Gem")
    save(hand(), "Hand")
    save(lock(), "Lock")
    save(tick_box(True), "Tick_Done")
    save(tick_box(False), "Tick_Open")
    save(auto(False), "Auto_Off")
    save(auto(True), "Auto_On")
    save(badge_ad(), "Badge_Ad")
    save(glyph("\u00d72", TEXT, 128, 70), "Accelerator")
    save(glyph("AD", TEXT, 128, 46, DANGER), "NoAds")
    save(glyph("\u2605", ACCENT, 128, 80, PANEL_HI), "SeasonPass")
    save(glyph("\u2742", SKY, 128, 80, PANEL_HI), "Roulette")
    save(glyph("\u2714", OK, 128, 70, PANEL_HI), "Attendance")
    save(hourglass(), "Bless_Cooltime")
    save(grey("Sprite/UI/Bless_Cooltime.png"), "Bless_Cooltime_Off")
    for name, rel in (("Bless_Gold", "Icons/AssetIcons/00_Icon_GoldCoin.png"),
                      ("Bless_Attack", "Icons/WeaponIcons")):
        if rel.endswith(".png"):
            save(Image.open(ASSETS / rel).convert("RGBA"), name)
        else:
            save(glyph("\u2694", DANGER, 128, 80), name)
        save(grey(f"Sprite/UI/{name}.png"), f"{name}_Off")
    print("wrote the HUD pictures under", ASSETS / "Sprite" / "UI")


if __name__ == "__main__":
    main()
