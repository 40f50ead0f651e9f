#!/usr/bin/env python3
"""Writes the boot scenes' templates under assets/Templates/Scene/ (the logo, the title with its
consent, sign-in and notices, the title's effect canvas and the opening). Layouts are in the
canvases' 2400-unit-wide space. Run it after changing a layout, then tools/content/build_catalog.py.
"""

import pathlib
import sys

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parents[1] / "ui"))
from uikit import (CLEAR, NIGHT, TEXT, TITLE_BLUE, TITLE_GOLD, TITLE_GREY, TITLE_SHADE, TITLE_SLATE, WHITE,  # noqa: E402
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
    narration = node("OpeningUI", stretch(), [image(color=NIGHT, raycast=True), {"type": "OpeningNarration"}], [
        title_text("Cut_1", at((0.5, 0.5), (0, 0), (2000, 800)),
             "Long ago, the tower stood over the valley.", 110),
        title_text("Cut_2", at((0.5, 0.5), (0, 0), (2000, 800)),
             "Then the monsters came down from its gates.", 110),
        title_text("Cut_3", at((0.5, 0.5), (0, 0), (2000, 800)),
             "One hero set out to climb it.", 110),
        node("Btn_Next", stretch(), [image(color=CLEAR, raycast=True), {"type": "Button"}]),
        title_button("Btn_Skip", at((1, 1), (-300, -200), (400, 150)), "Skip", TITLE_GREY),
    ], active=False)

    def figure(name, pos, sprite):
        return node(name, at((0.5, 0.5), pos, (700, 1000)), [image(sprite, WHITE)])

    return node("TitleScene", stretch(), canvas(20) + [{"type": "TitleScene"}], [
        node("Logo", at((0.5, 0.95), (0, 0), (900, 160)), [image("Sprite/UI/Panel_Dark", CLEAR)],
             [title_text("Text", stretch(), "IDLE STUDIO", 70, TITLE_GOLD)]),
        node("Img_DecoLeft", at((0.5, 0.5), (0, 0), (120, 3600)), [image(color=tint(TITLE_GOLD, 0.35))]),
        node("Img_DecoRight", at((0.5, 0.5), (0, 0), (120, 3600)), [image(color=tint(TITLE_GOLD, 0.35))]),
        node("Img_Sunshine", at((0.5, 0.78), (0, 0), (2400, 2400)), [image("Sprite/Effect/Glow", tint(WHITE, 0))]),
        figure("Img_Lulu", (0, 150), "Sprite/WholeBody/Juniper"),
        figure("Img_Mila", (-650, -450), "Sprite/WholeBody/Kestra"),
        figure("Img_Rose", (650, -450), "Sprite/WholeBody/Odalie"),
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
    timelines = []
    captions = ["The gates open.", "The first monsters climb out.", "The hero takes up the blade."]
    for i, caption in enumerate(captions, 1):
        timelines.append(node(f"Timeline_{i}", stretch(), [image(color=[0.15 + 0.1 * i, 0.2, 0.35, 1.0])],
                              [title_text("Text", at((0.5, 0.5), (0, 0), (2000, 600)), caption, 120)], active=False))
    return node("OpeningScene", stretch(), canvas(20) + [{"type": "OpeningScene"}], [
        node("Background", stretch(), [image(color=NIGHT)]),
        node("Timelines", stretch(), [], timelines),
        node("Parent", stretch(), [], [
            node("OpeningManager", stretch(), [{"type": "OpeningManager"},
                                                       {"type": "OpeningTimelinePlayer", "fields": {"sequenceSeconds": 3.0}}]),
        ]),
        node("Btn_Timeline", stretch(), [image(color=CLEAR, raycast=True), {"type": "Button"}], active=False),
    ])


def build():
    scenes = (("LogoScene", logo_scene()), ("EffectCanvas", effect_canvas()), ("TitleScene", title_scene()),
              ("OpeningScene", opening_scene()))
    return {f"Templates/Scene/{name}.json": tree for name, tree in scenes}


if __name__ == "__main__":
    main(build, "tools/content/boot_templates.py")
