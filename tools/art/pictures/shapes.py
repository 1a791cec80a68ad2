"""Flat shapes as signed distance fields, which makes outlines and rounded corners exact.

x runs right and y down; angles are in degrees, clockwise from the right.
"""

import functools
import operator

import numpy as np
from PIL import Image, ImageDraw, ImageFont
from scipy import ndimage

FONT = "Comfortaa-Bold.ttf"


class Shape:
    """A region, given by the distance to its edge (negative inside). Combine with | & and -."""

    def __init__(self, distance):
        self.distance = distance

    def __or__(self, other):
        return Shape(lambda x, y: np.minimum(self.distance(x, y), other.distance(x, y)))

    def __and__(self, other):
        return Shape(lambda x, y: np.maximum(self.distance(x, y), other.distance(x, y)))

    def __sub__(self, other):
        return Shape(lambda x, y: np.maximum(self.distance(x, y), -other.distance(x, y)))

    def grown(self, amount):
        """Fatter by `amount`, which rounds its corners; thinner when negative."""
        return Shape(lambda x, y: self.distance(x, y) - amount)

    def edge(self, width):
        """A band of the given width along the edge."""
        return Shape(lambda x, y: np.abs(self.distance(x, y)) - width / 2)

    def moved(self, right, down):
        """Shifted."""
        return Shape(lambda x, y: self.distance(x - right, y - down))

    def scaled(self, factor):
        """Resized about the origin."""
        return Shape(lambda x, y: self.distance(x / factor, y / factor) * factor)

    def turned(self, degrees):
        """Rotated about the origin."""
        cos, sin = polar(1, degrees)
        return Shape(lambda x, y: self.distance(x * cos + y * sin, y * cos - x * sin))

    def mirrored(self):
        """Its right half together with that half's reflection."""
        return Shape(lambda x, y: self.distance(np.abs(x), y))


def polar(radius, degrees):
    """The point at a distance and an angle from the origin."""
    return radius * np.cos(np.radians(degrees)), radius * np.sin(np.radians(degrees))


def union(shapes):
    """Everything that any of the shapes covers."""
    return functools.reduce(operator.or_, shapes)


def circle(centre_x, centre_y, radius):
    """A disc."""
    return Shape(lambda x, y: np.hypot(x - centre_x, y - centre_y) - radius)


def ellipse(centre_x, centre_y, radius_x, radius_y):
    """An oval; the distance is a first-order estimate, good near the edge."""

    def distance(x, y):
        u, v = (x - centre_x) / radius_x + 1e-6, (y - centre_y) / radius_y
        level = np.hypot(u, v)
        return level * (level - 1) / np.hypot(u / radius_x, v / radius_y)

    return Shape(distance)


def box(left, top, right, bottom, radius=0):
    """A rectangle with rounded corners."""

    def distance(x, y):
        u = np.maximum(left - x, x - right) + radius
        v = np.maximum(top - y, y - bottom) + radius
        outside = np.hypot(np.maximum(u, 0), np.maximum(v, 0))
        return outside + np.minimum(np.maximum(u, v), 0) - radius

    return Shape(distance)


def _segment(start, end):
    def distance(x, y):
        run, rise = end[0] - start[0], end[1] - start[1]
        u, v = x - start[0], y - start[1]
        along = np.clip((u * run + v * rise) / (run * run + rise * rise), 0, 1)
        return np.hypot(u - run * along, v - rise * along)

    return Shape(distance)


def stroke(width, *points):
    """A line through the points, with round ends."""
    return union(map(_segment, points, points[1:])).grown(width / 2)


def arc(width, radius, start, end):
    """A stroke along part of a circle about the origin."""
    return stroke(width, *(polar(radius, angle) for angle in np.linspace(start, end, 24)))


def polygon(*points):
    """The inside of a closed path."""
    closed = points + points[:1]
    border = stroke(0, *closed)

    def distance(x, y):
        inside = np.zeros(x.shape, bool)
        for (x0, y0), (x1, y1) in zip(closed, closed[1:]):
            if y0 != y1:
                inside ^= ((y0 > y) != (y1 > y)) & (x < x0 + (y - y0) * (x1 - x0) / (y1 - y0))
        return np.where(inside, -1, 1) * border.distance(x, y)

    return Shape(distance)


def star(outer, inner, tips=5):
    """A star about the origin with one tip straight up."""
    radii = [outer, inner] * tips
    return polygon(*(polar(radius, 180 * i / tips - 90) for i, radius in enumerate(radii)))


def lettering(text, size):
    """Text in the game's font, centred on x = 0 and standing on y = 0."""
    font_pixels, half = 400, 320 * len(text) + 160
    sheet = Image.new("L", (2 * half, 2 * half))
    font = ImageFont.truetype(FONT, font_pixels)
    ImageDraw.Draw(sheet).text((half, half), text, 255, font, anchor="ms")
    ink = np.asarray(sheet) > 127
    field = ndimage.distance_transform_edt(~ink) - ndimage.distance_transform_edt(ink)
    field = ndimage.gaussian_filter(field, 1.5)
    glyphs = Shape(
        lambda x, y: ndimage.map_coordinates(field, [y + half, x + half], order=1, mode="nearest")
    )
    return glyphs.scaled(size / font_pixels)
