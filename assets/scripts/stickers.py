"""What players send across the table: emoji, and sayings as lettered stickers."""

from canvas import CREAM, INK, RUBY, WHITE, linear, radial, render_centred, save_centred
from cards import SIGNS
from pen import dots, line, mirrored, oval, patch, put, shape, star
from props import PAINTS, box, gold, lettering, sparkle

BROWN, TONGUE, WATER = "#5A2C0A", "#F2605E", "#58C2F5"
YELLOW, CROSS, COLD = (
    ("#FFEE7A", "#FFCB2E", "#F0921A"),
    ("#FFA35C", "#F2592E", "#C2281E"),
    ("#BFE6FF", "#FFD84A", "#F0A01A"),
)


def head(colours=YELLOW):
    paints = (
        linear("skin", *colours)
        + linear("gloss", (WHITE, 0.8), (WHITE, 0))
        + radial("blush", ("#FF5A4A", 0.7), ("#FF5A4A", 0))
    )
    return paints + shape(oval(0, 0, 54), "url(#skin)", 2.5, "#A8560C") + patch(oval(0, -30, 34, 20), "url(#gloss)")


def stroke(outline, width=4.5):
    return line(outline, BROWN, width)


def drop(x, y, turn=0, scale=1):
    return put(
        shape("M0 -14C12 2 10 11 0 11C-10 11 -12 2 0 -14Z", WATER, 1.5, "#1F78B8") + line("M-4 1Q-5 5 -2 6", WHITE, 2),
        x,
        y,
        scale,
        turn,
    )


def heart(x, y, scale, turn=0):
    return put(shape(SIGNS["h"], "#EE2F3A", 6, "#9E1420") + patch(oval(-24, -24, 11, 8), WHITE, 0.6), x, y, scale, turn)


EYE = patch(oval(18, -10, 6.5, 9.5), BROWN) + patch(oval(16, -14, 2.3, 3), WHITE)
EYES, HAPPY_EYES = mirrored(EYE), mirrored(stroke("M10 -8Q19 -22 29 -8"))
WIDE_EYES = mirrored(shape(oval(19, -10, 12, 14), WHITE, 1.5, BROWN) + patch(oval(18, -9, 5), BROWN))
SHUT_EYES, WORRY = mirrored(stroke("M10 -8Q20 1 30 -8")), mirrored(stroke("M10 -30Q18 -22 31 -22", 3.5))
BLUSH, SMILE = mirrored(patch(oval(33, 10, 15, 12), "url(#blush)")), stroke("M-24 16Q0 40 24 16")
GRIN = (
    shape("M-32 8Q0 14 32 8C30 50 -30 50 -32 8Z", BROWN, 2, BROWN)
    + patch("M-29 11Q0 16 29 11L26 20Q0 24 -26 20Z", WHITE)
    + patch("M-15 35Q0 23 15 35Q0 43 -15 35Z", TONGUE)
)
WINK = EYE + stroke("M-29 -9Q-19 -17 -9 -8")
SHADES = mirrored(patch("M0 -20L47 -23V-14H44C42 12 8 12 5 -12H0Z", "#1C1A22") + line("M16 -5L25 -15", WHITE, 3, 0.45))
CROWN = put(gold("M-26 0L-32 -25L-14 -13L0 -30L14 -13L32 -25L26 0Q0 -6 -26 0Z") + patch(oval(0, -12, 4), RUBY), 0, -32)

EMOJI = {
    "01_smile": head() + BLUSH + EYES + SMILE,
    "02_laugh": head() + HAPPY_EYES + GRIN,
    "03_tears": head() + HAPPY_EYES + WORRY + GRIN + mirrored(drop(46, 6, -45, 1.25)),
    "04_wink": head() + BLUSH + WINK + stroke("M-20 21Q6 38 27 13M11 -27Q20 -33 29 -26"),
    "05_love": head() + mirrored(heart(21, -13, 0.38, 10)) + put(GRIN, 0, 9, 0.8),
    "06_cool": head() + SHADES + stroke("M-16 27Q8 36 25 18"),
    "07_tongue": head()
    + WINK
    + shape("M-12 22V36C-12 54 14 54 14 36V22Z", TONGUE, 2, "#A82A2E")
    + line("M1 26V37", "#A82A2E", 2)
    + stroke("M-27 14Q0 32 27 14"),
    "08_starstruck": head()
    + mirrored(shape(star(21, -13, 19, 0.5, 5), "#F0452E", 2, "#9E1420"))
    + put(GRIN, 0, 9, 0.8),
    "09_king": PAINTS + put(head() + SHUT_EYES + BLUSH + SMILE, 0, 8, 0.95) + CROWN,
    "10_thinking": head()
    + EYES
    + stroke("M-29 -24H-11M10 -28Q20 -38 30 -28M-14 24L14 18")
    + shape(
        "M-30 40Q-33 26 -26 25Q-21 26 -20 35L4 31Q11 35 4 40L-6 43Q-4 60 -20 59Q-32 57 -30 40Z", "#FFC02E", 2, "#A8560C"
    ),
    "11_surprised": head()
    + WIDE_EYES
    + mirrored(stroke("M11 -32Q20 -38 29 -31", 3.5))
    + patch(oval(0, 28, 11, 14), BROWN),
    "12_nervous": head(COLD)
    + WIDE_EYES
    + WORRY
    + shape(box(0, 26, 54, 19, 9), WHITE, 3, BROWN)
    + stroke("M-26 26H26M-13 17V35M0 17V35M13 17V35", 1.5)
    + drop(44, -30, 0, 1.2),
    "13_sad": head() + put(EYES + WORRY, 0, 5) + stroke("M-18 32Q0 16 18 32") + drop(-28, 18),
    "14_crying": head(COLD)
    + mirrored(patch("M17 -5H33V43Q25 49 17 51Z", WATER) + patch(oval(27, 52, 20, 6), WATER))
    + SHUT_EYES
    + WORRY
    + patch("M-13 34C-16 4 16 4 13 34Q0 29 -13 34Z", BROWN),
    "15_angry": head(CROSS) + put(EYES, 0, 8) + mirrored(stroke("M7 -10L31 -22", 6)) + stroke("M-19 32Q0 17 19 32", 5),
    "16_sleepy": head()
    + put(SHUT_EYES, 0, 6)
    + patch(oval(0, 28, 7, 8), BROWN)
    + line("M14 -36H26L14 -23H26M37 -57H56L37 -37H56", "#3C8DE8", 5),
}

RED, TEAL, BLUE, VIOLET = ("#F2604A", "#A8221C"), ("#35C9B5", "#0E6B61"), ("#5590E8", "#21408A"), ("#A862CC", "#55217A")
PHRASES = {
    "01_hala": ("هلا والله", TEAL),
    "02_kafu": ("كفو!", RED),
    "03_muallim": ("يا معلم!", VIOLET),
    "04_hilwa": ("لعبة حلوة", BLUE),
    "05_tislam": ("تسلم إيدك", TEAL),
    "06_bisura": ("بسرعة!", RED),
    "07_rakkiz": ("ركّز معي", VIOLET),
    "08_leh": ("ليه كده؟", BLUE),
    "09_asif": ("آسف", TEAL),
    "10_khasara": ("يا خسارة", RED),
    "11_wala_yhimmak": ("ولا يهمك", VIOLET),
    "12_salama": ("مع السلامة", BLUE),
}


def sticker(words, colours):
    cloud = oval(0, 0, 128, 52) + dots(
        [(-112, -8), (112, 8), (-72, -28), (72, 28), (-78, 26), (78, -26), (-24, -34), (24, 34), (-28, 33), (28, -33)],
        36,
    )
    ground = (
        linear("cloud", *colours) + line(cloud, INK, 15, 0.35) + line(cloud, CREAM, 11) + patch(cloud, "url(#cloud)")
    )
    size = min(62, 355 // len(words))
    text = lettering(words, size, WHITE, ((INK, 0.2),))
    return PAINTS + ground + put(text, 0, size * 0.27, turn=-4) + sparkle(-84, -42, 11) + sparkle(88, 44, 8)


def make():
    for name, face in EMOJI.items():
        save_centred(f"emojis2/{name}", 128, 128, face)
    for name, phrase in PHRASES.items():
        render_centred(f"phrases/{name}", 320, 160, sticker(*phrase))
