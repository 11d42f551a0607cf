"""The duel's characters as part rigs: the pig (faces right) and the three enemies (face left)."""

from svg import INK, num
from rig import Rig

SW = 10  # outline width of the characters at their drawn size

PIG = {"skin": "#ffb6c9", "far": "#f49ab4", "deep": "#ff94b4", "belly": "#ffd3de",
       "snout": "#ff9cbc", "nostril": "#a8405f", "hoof": "#8a5a4a"}


def eye(c, x, y, rx, ry, look=(0, 0)):
    c.ellipse(x + look[0], y + look[1], rx, ry, INK, stroke=False)
    c.circle(x + look[0] + rx * 0.35, y + look[1] - ry * 0.4, rx * 0.38, "#ffffff", stroke=False)


def white_eye(c, x, y, rx, ry, look):
    c.ellipse(x, y, rx, ry, "#ffffff", sw=6)
    eye(c, x + look[0], y + look[1], rx * 0.55, ry * 0.6)


def dizzy_eye(c, x, y, r):
    c.line(x - r, y - r, x + r, y + r, sw=9)
    c.line(x - r, y + r, x + r, y - r, sw=9)


def leg(c, cx, top, bottom, w, fill, foot, foot_dx=0, split=True):
    """A rounded leg with a darker hoof or paw cap at the ground."""
    x = cx - w / 2
    c.rect(x, top, w, bottom - top, fill, rx=w * 0.45, stroke=False)
    cap = bottom - 22
    r = w * 0.45
    c.path(f"M{num(x)} {num(cap)} L{num(x + w)} {num(cap)} L{num(x + w)} {num(bottom - r * 0.5)}"
           f" Q{num(x + w)} {num(bottom)} {num(x + w - r)} {num(bottom)} L{num(x + r)} {num(bottom)}"
           f" Q{num(x)} {num(bottom)} {num(x)} {num(bottom - r * 0.5)} Z", foot, stroke=False)
    c.rect(x, top, w, bottom - top, "none", rx=w * 0.45)
    if split:
        c.line(cx + foot_dx, cap + 5, cx + foot_dx, bottom - 3, sw=5)


def paw(c, cx, top, bottom, w, fill, toe_dir=-1, claw=None):
    """An animal leg ending in a round paw that points forward (toe_dir -1 = left)."""
    c.rect(cx - w / 2, top, w, bottom - top - 10, fill, rx=w * 0.45)
    px = cx + toe_dir * w * 0.18
    c.ellipse(px, bottom - 16, w * 0.68, 18, fill)
    for k in (-1, 1):
        c.line(px + toe_dir * w * 0.2 + k * w * 0.18, bottom - 22, px + toe_dir * w * 0.2 + k * w * 0.18,
               bottom - 8, sw=5)
    if claw:
        tip = px + toe_dir * w * 0.68
        for k, dy in ((0, -12), (1, 0)):
            c.poly([(tip - toe_dir * 4, bottom - 26 + dy + k * 6), (tip + toe_dir * 14, bottom - 20 + dy + k * 6),
                    (tip - toe_dir * 4, bottom - 14 + dy + k * 6)], claw, sw=4)


# Pig -------------------------------------------------------------------------------------

def pig_head(c, mood="happy"):
    p = PIG
    c.circle(380, 200, 105, p["skin"])
    c.ellipse(350, 140, 40, 16, "#ffffff", stroke=False, opacity=0.35, rot=-25)
    c.ellipse(335, 236, 24, 14, p["deep"], stroke=False, opacity=0.8)
    eye(c, 352, 182, 13, 17, (4, 0))
    eye(c, 420, 174, 12, 16, (4, 0))
    c.ellipse(468, 226, 44, 37, p["snout"])
    c.ellipse(456, 222, 7, 11, p["nostril"], stroke=False)
    c.ellipse(482, 222, 7, 11, p["nostril"], stroke=False)
    c.path("M400 272 Q432 294 462 270", sw=8)


def pig_ear(c, d, inner):
    c.path(d, PIG["skin"])
    c.path(inner, PIG["deep"], stroke=False)


def build_pig():
    r = Rig("Pig", "Duel pig", (540, 480), "right", SW)
    p = PIG
    r.part("LegBackFar", "back leg, far side", (196, 346),
           lambda c: leg(c, 196, 330, 466, 54, p["far"], p["hoof"]))
    r.part("LegFrontFar", "front leg, far side", (366, 346),
           lambda c: leg(c, 366, 330, 466, 54, p["far"], p["hoof"]))

    def tail(c):
        d = "M112 282 C84 276 70 252 82 234 C94 216 122 228 110 246 C102 258 86 250 90 238"
        c.path(d, stroke=INK, sw=26)
        c.path(d, stroke=p["skin"], sw=12)
    r.part("Tail", "curly tail", (112, 282), tail)

    def body(c):
        c.ellipse(255, 300, 152, 102, p["skin"])
        c.ellipse(270, 342, 100, 40, p["belly"], stroke=False)
        c.ellipse(215, 236, 62, 17, "#ffffff", stroke=False, opacity=0.35, rot=-8)
    r.part("Body", "body", (255, 300), body)
    r.part("LegBackNear", "back leg, near side", (160, 350),
           lambda c: leg(c, 160, 334, 470, 56, p["skin"], p["hoof"]))
    r.part("LegFrontNear", "front leg, near side", (330, 350),
           lambda c: leg(c, 330, 334, 470, 56, p["skin"], p["hoof"]))
    r.part("EarLeft", "ear on the left of the head", (325, 130),
           lambda c: pig_ear(c, "M298 152 C282 122 278 94 290 60 C320 70 346 90 358 120 Z",
                             "M306 132 C298 112 296 96 301 78 C318 86 333 98 340 116 Z"))
    r.part("EarRight", "ear on the right of the head", (432, 118),
           lambda c: pig_ear(c, "M402 108 C420 80 446 62 478 58 C482 92 472 120 452 142 Z",
                             "M420 104 C434 88 450 78 466 75 C466 96 460 112 450 124 Z"))
    r.part("Head", "head (turned to the viewer, snout to the right)", (350, 282), pig_head)
    return r


# Wolf ------------------------------------------------------------------------------------

WOLF = {"fur": "#8e9bb0", "far": "#76839a", "light": "#dde2ea", "inner": "#f2a7b8", "dark": "#5d6a80"}


def wolf_head(c, hit=False):
    w = WOLF
    c.circle(175, 205, 100, w["fur"])
    c.ellipse(150, 150, 36, 14, "#ffffff", stroke=False, opacity=0.3, rot=-25)
    c.ellipse(88, 244, 76, 42, w["light"])
    c.path("M40 262 Q78 290 124 266", sw=8)
    if not hit:
        c.poly([(60, 268), (68, 286), (78, 272)], "#ffffff", sw=5)
        white_eye(c, 132, 180, 20, 23, (-6, 3))
        white_eye(c, 194, 176, 18, 21, (-6, 3))
        c.path("M106 146 L150 160", sw=9)
        c.path("M178 156 L218 144", sw=9)
    else:
        dizzy_eye(c, 132, 182, 14)
        dizzy_eye(c, 194, 178, 13)
        c.path("M56 276 Q66 268 76 276 Q86 284 96 276", sw=6)
    c.ellipse(18, 232, 22, 17, INK, stroke=False)
    c.circle(12, 226, 6, "#ffffff", stroke=False, opacity=0.7)
    c.ellipse(236, 240, 20, 12, "#e79aa8", stroke=False, opacity=0.7)


def build_wolf():
    r = Rig("Wolf", "Duel wolf (Classic)", (680, 520), "left", SW)
    w = WOLF
    r.part("LegBackFar", "back leg, far side", (510, 360), lambda c: paw(c, 510, 345, 512, 58, w["far"]))
    r.part("LegFrontFar", "front leg, far side", (270, 360), lambda c: paw(c, 270, 345, 512, 58, w["far"]))

    def tail(c):
        c.path("M538 300 C600 290 632 246 640 186 C664 212 672 268 644 308 C620 342 578 346 538 334 Z",
               w["fur"])
        c.path("M640 186 C664 212 672 268 650 300 C636 270 632 236 640 186 Z", w["light"], stroke=False)
        c.path("M640 186 C664 212 672 268 644 308", sw=SW)
    r.part("Tail", "bushy tail", (540, 318), tail)

    def body(c):
        c.ellipse(365, 322, 186, 106, w["fur"])
        c.ellipse(350, 372, 120, 38, w["light"], stroke=False)
        c.ellipse(330, 254, 70, 16, "#ffffff", stroke=False, opacity=0.3, rot=-5)
        c.path("M420 240 L440 222 L452 246 L474 228 L482 256", sw=6)
        c.path("M186 300 L214 316 L196 334 L226 344 L206 364 L236 372 L190 380 Z", w["light"], stroke=False)
    r.part("Body", "body", (365, 322), body)
    r.part("LegBackNear", "back leg, near side", (470, 364), lambda c: paw(c, 470, 348, 515, 60, w["fur"]))
    r.part("LegFrontNear", "front leg, near side", (232, 364), lambda c: paw(c, 232, 348, 515, 60, w["fur"]))

    def ear(d, inner):
        def draw(c):
            c.path(d, w["fur"])
            c.path(inner, w["inner"], stroke=False)
        return draw
    r.part("EarLeft", "ear on the left of the head", (128, 122),
           ear("M98 134 L92 36 L164 112 Z", "M106 118 L104 64 L142 106 Z"))
    r.part("EarRight", "ear on the right of the head", (218, 116),
           ear("M184 112 L236 26 L258 128 Z", "M200 106 L232 54 L244 116 Z"))
    r.part("Head", "head, muzzle to the left", (230, 280), wolf_head)
    r.part("HeadHit", "head after the stone: crossed eyes, wobbly mouth", (230, 280),
           lambda c: wolf_head(c, hit=True), extra_of="Head")
    return r


# Troll -----------------------------------------------------------------------------------

TROLL = {"skin": "#8fcf9f", "far": "#74b386", "belly": "#c4ecc9", "nose": "#c77db8",
         "moss": "#4f8a6e", "leaf": "#9ad86a", "cloth": "#8b5e3c", "wart": "#6fae84"}


def troll_head(c, hit=False):
    t = TROLL
    c.path("M176 110 Q200 52 262 62 Q300 30 350 76 Q392 82 388 130 Q300 96 176 110 Z", t["moss"])
    c.circle(270, 215, 125, t["skin"])
    c.path("M170 128 Q210 70 270 82 Q330 66 378 122 Q320 104 270 116 Q210 104 170 128 Z", t["moss"])
    for x, y, a in ((228, 78, -30), (300, 70, 20), (352, 92, 50)):
        c.ellipse(x, y, 24, 12, t["leaf"], sw=6, rot=a)
    c.circle(330, 262, 9, t["wart"], stroke=False)
    c.circle(352, 240, 6, t["wart"], stroke=False)
    c.ellipse(330, 150, 40, 14, "#ffffff", stroke=False, opacity=0.3, rot=-20)
    if not hit:
        white_eye(c, 214, 186, 17, 19, (-5, 2))
        white_eye(c, 282, 184, 16, 18, (-5, 2))
        c.path("M190 160 Q222 150 244 166 Q262 150 306 158", sw=12, stroke=t["moss"])
        c.path("M176 300 Q236 278 298 300", sw=9)
        c.poly([(196, 295), (204, 272), (214, 291)], "#fff8e0", sw=5)
        c.poly([(262, 290), (272, 268), (280, 294)], "#fff8e0", sw=5)
    else:
        dizzy_eye(c, 214, 188, 13)
        dizzy_eye(c, 282, 186, 12)
        c.path("M180 296 Q196 284 212 296 Q228 308 244 296 Q260 284 276 296", sw=7)
    c.ellipse(156, 238, 50, 42, t["nose"])
    c.ellipse(142, 222, 14, 9, "#ffffff", stroke=False, opacity=0.5, rot=-20)


def troll_arm(cx, fill):
    def draw(c):
        c.rect(cx - 30, 360, 60, 200, fill, rx=30)
        c.circle(cx - 6, 566, 40, fill)
        c.path(f"M{cx - 40} 560 Q{cx - 28} 580 {cx - 8} 578", sw=6)
        c.path(f"M{cx - 30} 592 Q{cx - 14} 604 {cx + 6} 596", sw=6)
    return draw


def troll_leg(cx, fill):
    def draw(c):
        c.rect(cx - 36, 575, 72, 110, fill, rx=30)
        c.ellipse(cx - 22, 690, 60, 22, fill)
        for dx in (-62, -44, -26):
            c.circle(cx + dx, 684, 9, "#fff8e0", sw=4)
    return draw


def build_troll():
    r = Rig("Troll", "Duel forest troll (Enemies)", (560, 720), "left", SW)
    t = TROLL
    r.part("ArmFar", "arm, far side", (360, 384), troll_arm(360, t["far"]))
    r.part("LegFar", "leg, far side", (330, 592), troll_leg(330, t["far"]))

    def tail(c):
        d = "M386 560 C440 570 470 610 486 650"
        c.path(d, stroke=INK, sw=34)
        c.path(d, stroke=t["skin"], sw=18)
        c.path("M466 652 Q470 620 492 628 Q520 622 516 652 Q528 676 500 686 Q474 696 466 672 Z", t["moss"])
    r.part("Tail", "tail with a mossy tuft", (386, 560), tail)

    def body(c):
        c.path("M168 420 C168 346 218 322 280 322 C342 322 392 346 392 420 L402 540 C402 600 352 622 280 622"
               " C208 622 158 600 158 540 Z", t["skin"])
        c.ellipse(268, 482, 84, 78, t["belly"], stroke=False)
        c.path("M158 548 Q280 600 402 548 L404 570 L382 610 L356 588 L330 626 L300 596 L272 630 L244 598"
               " L214 626 L190 592 L166 612 L156 570 Z", t["cloth"])
        c.ellipse(276, 584, 26, 14, t["leaf"], sw=5, rot=-15)
        c.ellipse(230, 356, 44, 12, "#ffffff", stroke=False, opacity=0.3, rot=-12)
    r.part("Body", "body with a bark skirt", (280, 470), body)
    r.part("LegNear", "leg, near side", (232, 592), troll_leg(232, t["skin"]))

    def ear(d):
        def draw(c):
            c.path(d, t["skin"])
        return draw
    r.part("EarLeft", "pointed ear on the left of the head", (168, 178),
           ear("M176 156 Q120 130 78 106 Q110 180 170 214 Z"))
    r.part("EarRight", "pointed ear on the right of the head", (382, 186),
           ear("M372 158 Q430 136 478 118 Q448 188 384 222 Z"))
    r.part("Head", "head, big nose to the left", (270, 332), troll_head)
    r.part("HeadHit", "head after the stone: crossed eyes, wobbly mouth", (270, 332),
           lambda c: troll_head(c, hit=True), extra_of="Head")
    r.part("ArmNear", "arm, near side", (200, 384), troll_arm(200, t["skin"]))
    return r


# Dragon ----------------------------------------------------------------------------------

DRAGON = {"skin": "#f0603c", "far": "#cf4a2c", "belly": "#ffd36b", "wing": "#ff9f5a",
          "horn": "#fff1c9", "spike": "#ffc43a", "cheek": "#ff9a8a"}


def dragon_head(c, hit=False):
    d = DRAGON
    c.circle(195, 300, 105, d["skin"])
    c.ellipse(98, 342, 84, 56, d["skin"])
    c.ellipse(104, 362, 62, 28, d["belly"], stroke=False)
    c.ellipse(170, 236, 40, 14, "#ffffff", stroke=False, opacity=0.3, rot=-20)
    c.ellipse(42, 318, 8, 12, INK, stroke=False, rot=-20)
    c.ellipse(74, 314, 8, 12, INK, stroke=False, rot=-20)
    c.ellipse(262, 346, 22, 13, d["cheek"], stroke=False, opacity=0.8)
    if not hit:
        c.path("M30 376 Q90 398 160 378", sw=8)
        c.poly([(60, 383), (68, 402), (78, 387)], "#ffffff", sw=5)
        white_eye(c, 168, 272, 19, 22, (-6, 3))
        white_eye(c, 234, 266, 17, 20, (-6, 3))
        c.path("M142 238 L186 252", sw=9)
        c.path("M214 246 L254 232", sw=9)
    else:
        dizzy_eye(c, 168, 274, 14)
        dizzy_eye(c, 234, 268, 13)
        c.path("M40 384 Q54 372 68 384 Q82 396 96 384 Q110 372 124 384", sw=7)


def dragon_leg(cx, fill):
    def draw(c):
        c.rect(cx - 40, 470, 80, 132, fill, rx=34)
        c.ellipse(cx - 16, 604, 58, 20, fill)
        for k in range(3):
            x = cx - 70 + k * 20
            c.poly([(x, 596), (x - 12, 612), (x + 8, 612)], DRAGON["horn"], sw=4)
    return draw


def dragon_wing(c, root, tips, fill):
    """A bat wing: membrane between the finger tips, bones from the root."""
    (rx, ry) = root
    pts = [root] + tips + [(rx + 60, ry + 20)]
    d = f"M{num(rx)} {num(ry)}"
    for (ax, ay), (bx, by) in zip(pts[1:], pts[2:]):
        mx, my = (ax + bx) / 2, (ay + by) / 2
        d += f" L{num(ax)} {num(ay)} Q{num(mx - (by - ay) * 0.0)} {num(my + 30)} {num(bx)} {num(by)}"
    c.path(d + " Z", fill)
    for x, y in tips:
        c.line(rx, ry, x, y, stroke=DRAGON["far"], sw=7)
    c.path(d + " Z", "none")


def build_dragon():
    r = Rig("Dragon", "Duel dragon (Traps)", (860, 640), "left", SW)
    d = DRAGON
    r.part("WingFar", "wing, far side", (470, 318),
           lambda c: dragon_wing(c, (470, 318), [(540, 110), (640, 150), (720, 240)], d["far"]))
    r.part("LegBackFar", "back leg, far side", (600, 486), dragon_leg(600, d["far"]))
    r.part("LegFrontFar", "front leg, far side", (340, 486), dragon_leg(340, d["far"]))

    def tail(c):
        c.path("M610 396 C700 386 766 428 796 500 L764 516 C736 462 694 452 614 474 Z", d["skin"])
        c.poly([(772, 484), (840, 470), (818, 548)], d["spike"])
    r.part("Tail", "tail with a spade tip", (616, 436), tail)

    def body(c):
        for k, (x, y) in enumerate(((300, 312), (370, 290), (440, 284), (510, 292), (575, 314))):
            c.poly([(x - 34, y + 20), (x, y - 40), (x + 34, y + 20)], d["spike"])
        c.ellipse(440, 420, 212, 126, d["skin"])
        c.ellipse(410, 474, 146, 58, d["belly"], stroke=False)
        for k in range(3):
            c.path(f"M{300 + k * 10} {450 + k * 22} Q410 {470 + k * 22} {510 - k * 10} {450 + k * 22}",
                   sw=5, stroke="#e0a83a")
        c.ellipse(400, 330, 80, 18, "#ffffff", stroke=False, opacity=0.3, rot=-6)
        for x, y in ((520, 380), (560, 410), (540, 350)):
            c.circle(x, y, 9, d["far"], stroke=False)
    r.part("Body", "body with back spikes", (440, 420), body)
    r.part("LegBackNear", "back leg, near side", (560, 490), dragon_leg(560, d["skin"]))
    r.part("LegFrontNear", "front leg, near side", (300, 490), dragon_leg(300, d["skin"]))
    r.part("WingNear", "wing, near side", (430, 336),
           lambda c: dragon_wing(c, (430, 336), [(470, 160), (560, 176), (630, 262)], d["wing"]))

    def horn(dd):
        def draw(c):
            c.path(dd, d["horn"])
        return draw
    r.part("HornLeft", "horn on the left of the head", (148, 222),
           horn("M126 232 C118 186 132 150 168 124 C162 164 166 196 172 226 Z"))
    r.part("HornRight", "horn on the right of the head", (238, 212),
           horn("M218 220 C222 172 244 138 286 120 C270 160 266 190 262 220 Z"))
    r.part("Head", "head, snout to the left", (250, 390), dragon_head)
    r.part("HeadHit", "head after the stone: crossed eyes, wobbly mouth", (250, 390),
           lambda c: dragon_head(c, hit=True), extra_of="Head")
    return r


def rigs():
    return [build_pig(), build_wolf(), build_troll(), build_dragon()]
