#!/usr/bin/env python3
"""Writes the boot scenes' templates under assets/Templates/Scene/ (the logo, the title with its
consent, sign-in and notices, the title's effect canvas and the opening). Layouts are in the
canvases' 2400-unit-wide space. Run it after changing a layout, then tools/content/build_catalog.py.
"""

import pathlib
import sys

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parents[1] / "ui"))
from uikit import (CLEAR, MUTED, NIGHT, TEXT, TITLE_BLUE, TITLE_GOLD, TITLE_GREY, TITLE_SHADE, TITLE_SLATE, WHITE,  # noqa: E402
                   at, canvas, image, label, main, node, stretch, text, tint)


def title_text(name, r, value, font=96, color=TEXT):
    """The title screen's text: light, outlined, and running over its rect when too long."""
    return text(name, r, value, font, color, overflow=None)


def title_button(name, r, caption, color=TITLE_BLUE):
    """The title screen's button: a tinted face and a light caption."""
    return node(name, r, [image("Sprite/UI/Button_Normal", color, raycast=True), {"type": "Button"}],
                [title_text("Text", stretch(), caption, 88)])


def toggle(name, r, caption):
    """A consent row: an empty box that shows a tick while on, and its caption."""
    return node(name, r, [image("Sprite/UI/Panel", TITLE_SLATE, raycast=True),
                          {"type": "Toggle", "fields": {"graphic": "Box/Check"}}],
                [node("Box", at((0, 0.5), (110, 0), (120, 120)), [image("Sprite/UI/Frame_Common", TEXT, sliced=True)],
                      [node("Check", stretch(), [label("\u2713", 110, TITLE_GOLD, overflow=None)])]),
                 node("Text", at((0.5, 0.5), (80, 0), (1500, 160)), [label(caption, 80, TEXT, "Left", overflow=None)])])


# The narration's captions: the storyteller's first two lines, then the hero setting out; its hint
# and skip button.
NARRATION_KEYS = [521001, 521002, 521010]
TAP_HINT_KEY = 521011
SKIP_KEY = 521012


def picture(name, sprite, r, color=WHITE):
    return node(name, r, [image(sprite, color)])


def night_glade(name="Picture"):
    """The Glade at night: its sky over its ground, each as wide as its height asks."""
    return node(name, stretch(), [], [
        picture("Sky", "Sprite/Background/Forest_Night_1/Sky", at((0.5, 1), (0, 0), (5300, 2170), (0.5, 1))),
        picture("Ground", "Sprite/Background/Forest_Night_1/Ground", at((0.5, 0), (0, 0), (5300, 2490), (0.5, 0))),
        picture("Haze", "Sprite/Background/Forest_Night_1/Haze", at((0.5, 0), (0, 2200), (5300, 320), (0.5, 0))),
    ])


def glow(name, pos, size, color):
    return picture(name, "Sprite/Effect/Glow", at((0.5, 0.5), pos, (size, size)), color)


def figure(name, sprite, pos, size, color=WHITE):
    return picture(name, sprite, at((0.5, 0.5), pos, size), color)


def caption_box():
    """The caption under a cut's picture, on a dark band."""
    return node("Caption", at((0.5, 0), (0, 300), (2200, 640), (0.5, 0)),
                [image("Sprite/UI/Panel_Dark", tint(NIGHT, 0.88), sliced=True)],
                [title_text("Text", stretch((0, 0), (-200, -120)), "", 104)])


def narration_cuts():
    lantern = [1.0, 0.84, 0.45, 1.0]
    dark = [0.32, 0.3, 0.4, 1.0]
    return [
        # The lanterns keep the monsters asleep.
        node("Cut_1", stretch(), [], [
            node("Picture", stretch(), [], [
                picture("Glade", "Sprite/Dialogue/Opening_Glade", at((0.5, 0.5), (0, 0), (2420, 4300))),
                glow("Lantern_1", (-700, 200), 760, lantern), glow("Lantern_2", (0, 520), 900, lantern),
                glow("Lantern_3", (720, 160), 760, lantern),
                figure("Acorn", "Sprite/Figure/AcornSprite/body", (-420, -700), (560, 560)),
                figure("Wisp", "Sprite/Figure/LanternWisp/body", (460, -760), (480, 480)),
            ]),
            caption_box(),
        ], active=False),
        # The lanterns go dark and the forest stirs.
        node("Cut_2", stretch(), [], [
            night_glade(),
            figure("Wolf", "Sprite/Figure/BrambleWolf/body", (-500, -500), (900, 900), dark),
            figure("Acorn", "Sprite/Figure/AcornSprite/body", (560, -640), (700, 700), dark),
            caption_box(),
        ], active=False),
        # A young hero takes up her blade.
        node("Cut_3", stretch(), [], [
            night_glade(),
            glow("Light", (0, -200), 2000, [1.0, 0.86, 0.5, 0.75]),
            figure("Hero", "Sprite/Figure/Hero_Kestra/body", (0, -300), (900, 1800)),
            caption_box(),
        ], active=False),
    ]



def logo_scene():
    return node("LogoScene", stretch(), canvas(30) + [{"type": "LogoScene"}], [
        node("Background", stretch(), [image(color=NIGHT)]),
        title_text("Text_Logo", at((0.5, 0.5), (0, 0), (2000, 400)), "IDLE STUDIO", 200, TITLE_GOLD),
    ])


def effect_canvas():
    return node("EffectCanvas", stretch(), canvas(0), [
        node("BG", stretch(), [image("Sprite/Background/Forest_Afternoon_1/Haze", WHITE)]),
    ])


def title_scene():
    login = node("LoginRect", stretch(), [], [
        node("Img_Announce", at((0.5, 0.3), (0, 0), (2000, 200)), [image(color=TITLE_SHADE)],
             [title_text("Text", stretch(), "", 80)]),
        node("GoogleRect", at((0.5, 0.18), (0, 0), (2000, 400)), [], [
            title_button("Btn_GoogleLogin", at((0.5, 0.5), (0, 110), (1400, 180)), "Game services"),
            title_button("Btn_GuestLogin", at((0.5, 0.5), (0, -110), (1400, 180)), "Guest", TITLE_GREY),
        ]),
        node("AppleRect", at((0.5, 0.1), (0, 0), (1400, 180)), [], [
            title_button("Btn_AppleLogin", stretch(), "Apple"),
        ]),
        node("NotifyGuestLogin", stretch(), [image(color=TITLE_SHADE, raycast=True), {"type": "NotifyGuestLogin"}], [
            node("Box", at((0.5, 0.5), (0, 0), (2000, 1400)), [image("Sprite/UI/Panel_Dark", NIGHT, raycast=True)]),
            node("TitleImg", at((0.5, 0.5), (0, 560), (2000, 200)), [], [
                title_text("Text_Title", stretch(), "", 110, TITLE_GOLD)]),
            node("InnerWarning", at((0.5, 0.5), (0, 100), (1800, 700)), [], [
                title_text("Text_WarningText", stretch(), "", 84)]),
            title_button("Btn_Cancel", at((0.5, 0.5), (-450, -500), (800, 180)), "", TITLE_GREY),
            title_button("Btn_Confirm", at((0.5, 0.5), (450, -500), (800, 180)), ""),
        ], active=False),
    ], active=False)
    consent = node("ConsentPreference", stretch(),
                   [{"type": "ConsentPreference"}, {"type": "ConsentDialogView"}], [
        node("Dialog", stretch(), [image(color=TITLE_SHADE, raycast=True)], [
            node("Box", at((0.5, 0.5), (0, 0), (2100, 1700)), [image("Sprite/UI/Panel_Dark", NIGHT, raycast=True)]),
            title_text("Text_Title", at((0.5, 0.5), (0, 650), (2000, 200)), "Terms and privacy", 110, TITLE_GOLD),
            toggle("Toggle_All", at((0.5, 0.5), (0, 380), (1800, 180)), "Agree to all"),
            toggle("Toggle_Privacy", at((0.5, 0.5), (0, 160), (1800, 180)), "Privacy policy"),
            toggle("Toggle_Terms", at((0.5, 0.5), (0, -60), (1800, 180)), "Terms of use"),
            title_button("Btn_Decline", at((0.5, 0.5), (-450, -550), (800, 180)), "Decline", TITLE_GREY),
            title_button("Btn_Accept", at((0.5, 0.5), (450, -550), (800, 180)), "Accept"),
        ], active=False),
    ])
    new_version = node("NotifyNewVersionRect", stretch(), [image(color=TITLE_SHADE, raycast=True)], [
        node("Box", at((0.5, 0.5), (0, 0), (2000, 1300)), [image("Sprite/UI/Panel_Dark", NIGHT, raycast=True)]),
        title_text("Text_Title", at((0.5, 0.5), (0, 450), (1900, 200)), "", 110, TITLE_GOLD),
        title_text("Text_WarningText", at((0.5, 0.5), (0, 50), (1800, 500)), "", 84),
        title_button("Btn_Market", at((0.5, 0.5), (0, -450), (1000, 180)), ""),
    ], active=False)
    notice = node("NotifyStartupRect", stretch(), [image(color=TITLE_SHADE, raycast=True), {"type": "StartupNotice"}], [
        node("Box", at((0.5, 0.5), (0, 0), (2000, 1300)), [image("Sprite/UI/Panel_Dark", NIGHT, raycast=True)]),
        title_text("Text_Title", at((0.5, 0.5), (0, 450), (1900, 200)), "", 110, TITLE_GOLD),
        title_text("Text_WarningText", at((0.5, 0.5), (0, 50), (1800, 500)), "", 84),
        title_button("Btn_Quit", at((0.5, 0.5), (-450, -450), (800, 180)), "Quit", TITLE_GREY),
        title_button("Btn_Retry", at((0.5, 0.5), (450, -450), (800, 180)), "Retry"),
    ], active=False)
    narration = node("OpeningUI", stretch(), [
        image(color=NIGHT, raycast=True),
        {"type": "OpeningNarration", "fields": {"captionKeys": NARRATION_KEYS, "hintKey": TAP_HINT_KEY,
                                                 "skipKey": SKIP_KEY}}], [
        *narration_cuts(),
        node("Btn_Next", stretch(), [image(color=CLEAR, raycast=True), {"type": "Button"}]),
        title_text("Text_Hint", at((0.5, 0), (0, 150), (2000, 120)), "", 64, MUTED),
        title_button("Btn_Skip", at((1, 1), (-300, -200), (400, 150)), "", TITLE_GREY),
    ], active=False)

    def card(name, pos, sprite):
        return node(name, at((0.5, 0.5), pos, (700, 1000)), [image(sprite, WHITE)])

    return node("TitleScene", stretch(), canvas(20) + [{"type": "TitleScene"}], [
        node("Logo", at((0.5, 0.95), (0, 0), (900, 160)), [image("Sprite/UI/Panel_Dark", CLEAR)],
             [title_text("Text", stretch(), "IDLE STUDIO", 70, TITLE_GOLD)]),
        node("Img_DecoLeft", at((0.5, 0.5), (0, 0), (120, 3600)), [image(color=tint(TITLE_GOLD, 0.35))]),
        node("Img_DecoRight", at((0.5, 0.5), (0, 0), (120, 3600)), [image(color=tint(TITLE_GOLD, 0.35))]),
        node("Img_Sunshine", at((0.5, 0.78), (0, 0), (2400, 2400)), [image("Sprite/Effect/Glow", tint(WHITE, 0))]),
        card("Img_Lulu", (0, 150), "Sprite/WholeBody/Juniper"),
        card("Img_Mila", (-650, -450), "Sprite/WholeBody/Kestra"),
        card("Img_Rose", (650, -450), "Sprite/WholeBody/Odalie"),
        node("Img_TitleWord", at((0.5, 0.5), (0, 400), (500, 500)), [image("Sprite/Figure/Hero_Pip/body", WHITE)]),
        node("Img_Logo", at((0.5, 0.76), (0, 0), (1900, 620)), [image("Sprite/UI/Panel_Dark", tint(WHITE, 0))], [
            node("TitleLogo", at((0.5, 0.5), (0, -120), (1300, 36)), [image("Sprite/UI/Bar_Fill", tint(WHITE, 0))]),
            title_text("Text_Title", at((0.5, 0.5), (0, 60), (1800, 300)), "", 200, TITLE_GOLD),
        ]),
        title_text("Text_Version", at((1, 0), (-250, 80), (450, 100)), "", 60),
        node("Btn_SceneChangeRect", stretch(), [image(color=CLEAR, raycast=True), {"type": "Button"}],
             [title_text("Text", at((0.5, 0.15), (0, 0), (2000, 200)), "Touch to start", 100)], active=False),
        login, consent, new_version, narration, notice,
    ])


def opening_scene():
    """The opening under the game UI's dialogue box: the Glade behind the story's lines, and between
    them two wordless sequences (the monsters wake; the heroes answer)."""
    timelines = [
        node("Timeline_1", stretch(), [image(color=NIGHT)], [
            node("Picture", stretch(), [], [
                night_glade("Glade"),
                figure("Wolf", "Sprite/Figure/BrambleWolf/body", (-560, -420), (1000, 1000)),
                figure("Acorn", "Sprite/Figure/AcornSprite/body", (600, -560), (760, 760)),
                figure("Wisp", "Sprite/Figure/LanternWisp/body", (80, 500), (620, 620), [0.5, 0.45, 0.6, 1.0]),
            ]),
        ], active=False),
        node("Timeline_2", stretch(), [image(color=NIGHT)], [
            node("Picture", stretch(), [], [
                picture("Glade", "Sprite/Dialogue/Opening_Glade", at((0.5, 0.5), (0, 0), (2420, 4300))),
                glow("Light", (0, -100), 2600, [1.0, 0.9, 0.6, 0.7]),
                figure("Juniper", "Sprite/Figure/Hero_Juniper/body", (-700, -420), (650, 1300)),
                figure("Odalie", "Sprite/Figure/Hero_Odalie/body", (700, -420), (650, 1300)),
                figure("Kestra", "Sprite/Figure/Hero_Kestra/body", (0, -360), (800, 1600)),
            ]),
        ], active=False),
    ]
    # Under the game canvas (order 10), whose dialogue box tells the story over it.
    return node("OpeningScene", stretch(), canvas(5) + [{"type": "OpeningScene"}], [
        node("Background", stretch(), [image(color=NIGHT)], [
            picture("Glade", "Sprite/Dialogue/Opening_Glade", at((0.5, 0.5), (0, 0), (2420, 4300))),
        ]),
        node("Timelines", stretch(), [], timelines),
        node("Parent", stretch(), [], [
            node("OpeningManager", stretch(), [{"type": "OpeningManager"},
                                                       {"type": "OpeningTimelinePlayer", "fields": {"sequenceSeconds": 3.5}}]),
        ]),
        node("Btn_Timeline", stretch(), [image(color=CLEAR, raycast=True), {"type": "Button"}], active=False),
    ])


def build():
    scenes = (("LogoScene", logo_scene()), ("EffectCanvas", effect_canvas()), ("TitleScene", title_scene()),
              ("OpeningScene", opening_scene()))
    return {f"Templates/Scene/{name}.json": tree for name, tree in scenes}


if __name__ == "__main__":
    main(build, "tools/content/boot_templates.py")
