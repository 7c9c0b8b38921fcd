"""Everything spoken: the bids, the suits, and the calls of the chat with their buttons."""

import subprocess

from canvas import CREAM, GOLD_DARK, INK, RESOURCES, render_centred
from emblems import BLUE, ENAMEL, METAL, RED, TEAL, VIOLET, paints
from pen import line, oval, patch, put, shape
from synth import decode, write

# Speech is fully vowelled and spelled as it is said, or given as [[phonemes]] where the stress would fall wrong.
ORDERS = {
    "7": "[[s'abAah]]",
    "8": "[[Tam'a:njah]]",
    "9": "تِسْعَهْ",
    "10": "عَشْرَهْ",
    "11": "أَحَدَ عَشَرْ",
    "12": "اِثْنَا عَشَرْ",
    "13": "ثَلَاثَةَ عَشَرْ",
    "Pass": "بَاصْ",
    "s": "أَسْوَدْ",
    "h": "هَارْتْ",
    "d": "دِينَارِي",
    "c": "شِيرْيَا",
}

# Name, label, speech, then the voice's pitch (0 to 99) and its words a minute.
CALLS = [
    ("01_salam", "سلام عليكم", "سَلَامُ عَلَيْكُمْ", 48, 140),
    ("02_ahlan", "أهلاً وسهلاً", "أَهْلًا وَسَهْلًا", 55, 140),
    ("03_yalla", "يلا بسرعة", "يَلَّا، بِسُرْعَهْ!", 62, 160),
    ("04_ya_salam", "يا سلام", "يَا سَلَامْ!", 60, 105),
    ("05_ahsant", "أحسنت", "أَحْسَنْتَ يَا شَرِيكِي!", 54, 145),
    ("06_mabrouk", "مبروك", "أَلْفْ مَبْرُوكْ!", 60, 130),
    ("07_shukran", "شكراً", "شُكْرًا", 50, 125),
    ("08_la_la", "لا لا لا", "لَا، لَا، لَا!", 58, 165),
    ("09_sabah", "صباح الخير", "صَبَاحُ الْخَيْرْ!", 56, 120),
    ("10_hazz", "حظاً أوفر", "[[H'aZZan ?'aufaR]]", 38, 125),
]

# Takes the buzz out, puts a chest in, evens the syllables and sets the voice in a small room.
WARMTH = (
    "gain -9 highpass 75 equalizer 190 1q 4 equalizer 3300 1.2q -3 lowpass 7000 "
    "compand 0.005,0.08 6:-60,-60,-32,-24,0,-12 0 -90 0.005 pad 0 0.2 reverb 18 70 30 remix 1"
)


def speak(name, text, pitch=46, speed=150):
    command = ["espeak-ng", "-v", "ar", "-a", "70", "-p", str(pitch), "-s", str(speed), "--stdout", text]
    speech = subprocess.run(command, stdout=subprocess.PIPE, check=True).stdout
    write(RESOURCES / f"{name}.wav", decode(speech, ["-t", "wav"], WARMTH), -14)


def button(label, enamel):
    plate = (
        f'<rect x="-154" y="-52" width="308" height="122" rx="40" fill="{ENAMEL}" stroke="{METAL}" stroke-width="7"/>'
    )
    horn = patch("M-16 -6H-9L1 -15V15L-9 6H-16Z", INK) + line("M7 -6Q11 0 7 6M12 -12Q20 0 12 12", INK, 3)
    text = (
        '<text y="36" font-family="Lemonada" font-weight="bold" '
        f'font-size="{46 if len(label) < 9 else 37}" text-anchor="middle" fill="{{}}">{label}</text>'
    )
    lettering = put(text.format(INK), 0, 3) + text.format(CREAM)
    return paints(enamel) + plate + put(shape(oval(0, 0, 28), METAL, 2, GOLD_DARK) + horn, 0, -49) + lettering


def make():
    for name, text in ORDERS.items():
        speak(f"orderSounds/{name}", text)
    for number, (name, label, text, pitch, speed) in enumerate(CALLS):
        speak(f"voicesSounds/{name}", text, pitch, speed)
        render_centred(f"voicesImages/{name}", 320, 160, button(label, (TEAL, RED, BLUE, VIOLET)[number % 4]))
