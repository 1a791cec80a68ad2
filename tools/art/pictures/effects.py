"""White lights and particles, for tinting."""

import numpy as np

from .canvas import Canvas
from .icons import FLAME, STAR
from .shapes import arc, box, circle, union

SHADE = (220, 220, 220)


def unit_canvas(width, height=None):
    """A canvas that spans -50 to 50 from left to right, inside one clear pixel."""
    return Canvas(width, height or width, (width - 2) / 100)


def falloff(distance):
    """Eases from 1 at a distance of 0 down to 0 at a distance of 50."""
    nearness = np.clip(1 - distance / 50, 0, 1)
    return nearness * nearness * (3 - 2 * nearness)


def glow(size):
    """A soft round light."""
    canvas = unit_canvas(size)
    return canvas.wash(falloff(np.hypot(canvas.x, canvas.y)))


def sunburst():
    """Twelve rays that fade outwards, to turn behind a prize."""
    canvas = unit_canvas(384)
    radius, angle = np.hypot(canvas.x, canvas.y), np.arctan2(canvas.y, canvas.x)
    rays = np.clip(0.5 + np.cos(12 * angle) * radius / 6, 0, 1)
    return canvas.wash(rays * falloff(radius) ** 0.6).wash(falloff(radius * 2))


def spinner():
    """An arc with a fading tail, to turn anticlockwise."""
    canvas = unit_canvas(128)
    turn = np.degrees(np.arctan2(-canvas.y, -canvas.x)) + 180
    return canvas.fill(arc(15, 41, 15, 345), opacity=np.clip(1.15 - turn / 310, 0, 1))


def puff():
    """A cartoon cloud of dust."""
    lobes = (0, 0, 30), (-25, 6, 22), (24, 10, 23), (-9, -22, 23), (19, -16, 20), (-3, 24, 21)
    cloud = union(circle(*lobe) for lobe in lobes)
    return unit_canvas(64).fill(cloud, SHADE, blur=4).fill(cloud & cloud.moved(-3, -9), blur=4)


def spark():
    """A four-pointed twinkle."""
    canvas = unit_canvas(64)
    reach = (np.abs(canvas.x) ** 0.6 + np.abs(canvas.y) ** 0.6) ** (1 / 0.6)
    return canvas.wash(falloff(np.hypot(canvas.x, canvas.y)) * 0.4).wash((50 - reach) / 8)


def streak():
    """A trail, brightest at the right and fading to the left."""
    canvas = unit_canvas(128, 32)
    along = np.clip((canvas.x + 50) / 85, 0, 1) * np.clip((50 - canvas.x) / 8, 0, 1)
    return canvas.wash(along * falloff(np.abs(canvas.y) * 4.3))


def lights():
    """The lights of the interface by name."""
    return {"Sunburst": sunburst(), "Glow": glow(128), "Spinner": spinner()}


def particles():
    """The particles by name."""
    return {
        "Dot": glow(64), "Puff": puff(), "Spark": spark(), "Streak": streak(),
        "Star": unit_canvas(64).fill(STAR),
        "Confetti": unit_canvas(32).fill(box(-46, -28, 46, 28, 8)),
        "Flame": unit_canvas(64).fill(FLAME.scaled(0.9), blur=12),
        "Ring": unit_canvas(128).fill(circle(0, 0, 43).edge(8), blur=5),
    }
