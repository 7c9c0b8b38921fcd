"""The palette, paints, and the two ways a drawing becomes a resource. The origin is the middle of the picture."""

import subprocess
from pathlib import Path

RESOURCES = Path(__file__).resolve().parent.parent / "resources"

WALNUT_DARK, WALNUT, WALNUT_LIGHT = "#2A150D", "#3F2214", "#5A3320"
GOLD_LIGHT, GOLD, GOLD_DEEP, GOLD_DARK = "#FFE08A", "#F0BE4E", "#C98A22", "#8A5612"
FELT_LIGHT, FELT, FELT_DARK = "#14745A", "#0C5240", "#06342A"
RUBY, RUBY_DARK, TURQUOISE = "#D0392E", "#8E1F1A", "#27B3A2"
CREAM, INK, WHITE = "#FFF4DC", "#24130B", "#FFFFFF"


def stops(colours):
    """Evenly spaced gradient stops; a colour may be a (colour, opacity) pair."""
    pairs = [colour if isinstance(colour, tuple) else (colour, 1) for colour in colours]
    return "".join(
        f'<stop offset="{i / (len(pairs) - 1):.3g}" stop-color="{colour}" stop-opacity="{opacity}"/>'
        for i, (colour, opacity) in enumerate(pairs)
    )


def linear(name, *colours):
    """A paint that runs from top to bottom."""
    return f'<defs><linearGradient id="{name}" x1="0" y1="0" x2="0" y2="1">{stops(colours)}</linearGradient></defs>'


def radial(name, *colours):
    """A paint that runs from the middle outwards."""
    return f'<defs><radialGradient id="{name}" cx="0.5" cy="0.5" r="0.5">{stops(colours)}</radialGradient></defs>'


def document(width, height, body):
    return (
        f'<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" width="{width}" '
        f'height="{height}" viewBox="{-width / 2:g} {-height / 2:g} {width} {height}">{body}</svg>\n'
    )


def target(name, extension):
    path = RESOURCES / f"{name}.{extension}"
    path.parent.mkdir(parents=True, exist_ok=True)
    return path


def save_centred(name, width, height, body):
    """Writes an SVG. The app draws SVG Tiny 1.2 only: no filters, masks, clipping, patterns or text."""
    target(name, "svg").write_text(document(width, height, body), "utf-8")


def render_centred(name, width, height, body, extension="png"):
    """Writes a bitmap, for drawings that need more than SVG Tiny has."""
    drawing = document(width, height, body).encode()
    bitmap = subprocess.run(["rsvg-convert"], input=drawing, stdout=subprocess.PIPE, check=True).stdout
    options = ["-quality", "82"] if extension == "jpg" else ["-define", "png:exclude-chunks=date,time"]
    subprocess.run(["convert", "png:-", "-strip", *options, target(name, extension)], input=bitmap, check=True)
