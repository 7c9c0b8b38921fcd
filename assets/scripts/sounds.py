"""Sound effects: paper for the cards, oud, goblet drum and bells for the tunes."""

import random

from canvas import RESOURCES
from synth import bell, mix, noise, oud, partials, pitch, sox, sweep, write

ROOM = "pad 0 0.5 reverb 38 60 55 remix 1"


def snap(rng):
    """The edge of a card let go."""
    return mix((0, 1, noise(rng, rng.uniform(2400, 3600), 0.001, 0.006)), (0, 0.5, noise(rng, 900, 0.002, 0.01)))


def riffle(rng, count, gap):
    return mix(*((i * gap + rng.uniform(0, gap / 4), rng.uniform(0.55, 1), snap(rng)) for i in range(count)))


def dum(rng):
    """The drum's deep stroke."""
    return mix((0, 1, sweep(190, 98, 0.02, 0.09)), (0, 0.25, noise(rng, 500, 0.001, 0.015)))


def tak(rng):
    """The drum's rim stroke."""
    ring = partials(720, [(1, 1), (1.6, 0.6), (2.3, 0.4)], 0.025)
    return mix((0, 0.4, ring), (0, 0.6, noise(rng, 3200, 0.001, 0.012)))


def tune(instrument, notes, gain=1):
    """Parts for mix() from (start, semitones) pairs."""
    return [(start, gain, instrument(pitch(note))) for start, note in notes]


def click(rng):
    return mix((0, 1, partials(880, [(1, 1), (2.4, 0.4)], 0.012)), (0, 0.4, noise(rng, 3000, 0.001, 0.003)))


def card(rng):
    swish = noise(rng, 2200, 0.035, 0.012)
    return mix((0, 0.25, swish), (0.04, 1, snap(rng)), (0.04, 0.5, sweep(240, 130, 0.01, 0.016)))


def deal(rng):
    return mix((0, 0.2, noise(rng, 1800, 0.25, 0.1)), (0, 1, riffle(rng, 20, 0.042)), (0.88, 0.9, card(rng)))


def collect(rng):
    return mix((0, 0.6, noise(rng, 1500, 0.14, 0.035)), (0.15, 0.7, riffle(rng, 3, 0.025)))


def last_cards(rng):
    return mix((0, 0.6, noise(rng, 1300, 0.07, 0.02)), (0.05, 0.5, noise(rng, 3000, 0.04, 0.02)))


def pop(_):
    return mix((0, 1, sweep(260, 900, 0.03, 0.025)), (0.05, 0.2, bell(pitch(24), 0.04)))


def message(_):
    return mix((0, 0.8, bell(pitch(19), 0.05)), (0.08, 1, bell(pitch(24), 0.08)))


def score(_):
    return sox(mix(*tune(bell, [(0, 12), (0.08, 16), (0.16, 19), (0.26, 24)])), ROOM)


def score_alarm(rng):
    """The tense half step of maqam Hijaz over a heartbeat."""
    strings = tune(oud, [(0, 7), (0.12, 8), (0.24, 7), (0.36, 8), (0.52, 7), (0.52, -5)])
    return sox(mix(*strings, *((start, 0.9, dum(rng)) for start in (0, 0.24, 0.52))), ROOM)


def win(rng):
    """A run up maqam Ajam to a trembling chord."""
    run = [(0, 0), (0.12, 4), (0.24, 7), (0.36, 12), (0.6, 9), (0.72, 11), (0.84, 12), (0.96, 14)]
    chord = [(1.2 + i * 0.018, note) for i, note in enumerate((-12, -5, 0, 4, 7, 12))]
    tremolo = [(1.28 + i * 0.08, 0.6 - i * 0.06, oud(pitch(12), 0.2)) for i in range(8)]
    sparkle = tune(bell, [(1.2, 24), (1.3, 28), (1.4, 31), (1.5, 36)], 0.22)
    drum = [(t, 0.9, dum(rng)) for t in (0, 0.6, 1.2)] + [(t, 0.6, tak(rng)) for t in (0.24, 0.36, 0.84, 0.96, 1.08)]
    return sox(mix(*tune(oud, run), *tune(oud, chord, 0.5), *tremolo, *sparkle, *drum), ROOM)


def lose(rng):
    """A slow walk down maqam Saba, with its three-quarter tone."""
    walk = [(0, 4), (0.3, 3), (0.6, 1.5), (0.78, 3), (0.96, 1.5), (1.3, 0), (1.32, -12)]
    return sox(mix(*tune(lambda f: oud(f, 0.42), walk), (1.3, 0.5, dum(rng))), "lowpass 3000 " + ROOM)


def firework(rng, delay, depth):
    """A boom and the crackle after it. The bursts start together, so each holds its own delay."""
    whistle = (0, 0.06, sweep(900, 2400, 0.3, 0.06 + delay / 2))
    boom = [(delay, 1, sweep(depth * 2.5, depth, 0.03, 0.14)), (delay, 0.9, noise(rng, depth * 7, 0.002, 0.13))]
    moments = [rng.random() for _ in range(60)]
    crackle = [(delay + 0.25 + m * 1.1, 0.35 * (1 - m), noise(rng, 4200, 0.0005, 0.003)) for m in moments]
    return sox(mix(whistle, *boom, *crackle), ROOM)


def signature(rng):
    """A rush, then the seal lands 0.84 s in, as its animation ends."""
    ring = tune(bell, [(0.84, 12), (0.84, 19), (0.9, 24), (0.98, 31)], 0.25)
    return sox(mix((0, 0.25, noise(rng, 1600, 0.8, 0.02)), (0.84, 1.2, dum(rng)), (0.84, 0.7, tak(rng)), *ring), ROOM)


# Name, maker and loudness in decibels: what is heard all the time stays in the background.
EFFECTS = [
    *((f.__name__, f, -23) for f in (click, card, deal, collect, last_cards)),
    *((f.__name__, f, -19) for f in (pop, message, score)),
    *((f.__name__, f, -15) for f in (score_alarm, win, lose, signature)),
    ("explosion_1", lambda rng: firework(rng, 0, 62), -17),
    ("explosion_2", lambda rng: firework(rng, 0.35, 84), -17),
    ("explosion_3", lambda rng: firework(rng, 0.7, 72), -17),
    ("explosion_4", lambda rng: firework(rng, 0.1, 50), -15),
]


def make():
    for name, maker, level in EFFECTS:
        write(RESOURCES / f"sounds/{name}.wav", maker(random.Random(name)), level)
