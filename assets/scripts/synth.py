"""A small synthesiser. A sound is a list of samples between -1 and 1."""

import math
import struct
import subprocess
import wave

RATE = 22050
PEAK = 0.89  # a decibel below full scale
RAW = ["-t", "f32", "-r", str(RATE), "-c", "1"]


def times(seconds):
    return [i / RATE for i in range(int(seconds * RATE))]


def pitch(semitones):
    """The frequency that many semitones above the D next to middle C, our tonic."""
    return 293.66 * 2 ** (semitones / 12)


def mix(*parts):
    """Lays (start in seconds, gain, sound) parts over one another."""
    out = [0.0] * max(int(start * RATE) + len(sound) for start, _, sound in parts)
    for start, gain, sound in parts:
        for i, sample in enumerate(sound, int(start * RATE)):
            out[i] += gain * sample
    return out


def shaped(sound, attack, decay):
    """A linear rise, then an exponential fall with that time constant."""
    return [s * min(1, i / RATE / attack) * math.exp(-max(0, i / RATE - attack) / decay) for i, s in enumerate(sound)]


def sweep(start, end, glide, decay):
    """A sine that slides between two frequencies: thumps and pops."""
    phase, out = 0.0, []
    for t in times(decay * 7):
        phase += math.tau * (end + (start - end) * math.exp(-t / glide)) / RATE
        out.append(math.sin(phase))
    return shaped(out, 0.001, decay)


def noise(rng, centre, attack, decay):
    """A burst of noise, band-passed around a frequency: paper, skin and powder."""
    step = 2 * math.sin(math.pi * centre / RATE / 2)
    low = band = 0.0
    out = []
    for _ in times(attack + decay * 7):
        white = rng.uniform(-1, 1)
        for _ in range(2):  # run at twice the rate, which keeps the filter stable up high
            low += step * band
            band += step * (white - low - 1.1 * band)
        out.append(band)
    top = max(map(abs, out))
    return shaped([s / top for s in out], attack, decay)


def partials(frequency, modes, decay):
    """A struck body: (frequency ratio, gain) modes, the higher ones dying sooner."""
    audible = [(math.tau * frequency * r, g, r**0.7 / decay) for r, g in modes if frequency * r < RATE * 0.45]
    return [
        min(1, t / 0.0015) * sum(g * math.sin(w * t) * math.exp(-fall * t) for w, g, fall in audible)
        for t in times(decay * 6)
    ]


def bell(frequency, decay=0.22):
    return partials(frequency, [(1, 1), (2, 0.35), (3.01, 0.14), (5.4, 0.08)], decay)


def oud(frequency, decay=0.3):
    """A course of two strings, slightly apart, plucked near the bridge."""
    modes = [(n * detune, abs(math.sin(n * 0.55)) / n / 2) for n in range(1, 11) for detune in (0.9985, 1.0015)]
    return partials(frequency, modes, decay)


def sox(sound, effects):
    """Runs a sound through a chain of sox effects, with headroom for those that add level."""
    top = max(map(abs, sound)) * 4
    data = struct.pack(f"{len(sound)}f", *(s / top for s in sound))
    return decode(data, RAW, effects)


def decode(data, source_format, effects):
    command = ["sox", "-R", "-D", "-V1", *source_format, "-", *RAW, "-", *effects.split()]
    out = subprocess.run(command, input=data, stdout=subprocess.PIPE, check=True).stdout
    return list(struct.unpack(f"{len(out) // 4}f", out))


def loudness(sound):
    """The root mean square of the loudest tenth of a second."""
    window = RATE // 10
    starts = range(0, max(1, len(sound) - window), window // 4)
    return math.sqrt(max(sum(s * s for s in sound[i : i + window]) for i in starts) / window)


def write(path, sound, level):
    """Writes a 16-bit file at a loudness in decibels, with the silence cut from both ends."""
    top = max(map(abs, sound))
    heard = [i for i, s in enumerate(sound) if abs(s) > top * 0.004]
    sound = sound[heard[0] : heard[-1] + 1]
    gain = 32767 * min(10 ** (level / 20) / loudness(sound), PEAK / top)
    fade = RATE // 100
    samples = [round(s * gain * min(1, (len(sound) - 1 - i) / fade)) for i, s in enumerate(sound)]
    path.parent.mkdir(parents=True, exist_ok=True)
    with wave.open(str(path), "wb") as file:
        file.setparams((1, 2, RATE, 0, "NONE", ""))
        file.writeframes(struct.pack(f"<{len(samples)}h", *samples))
