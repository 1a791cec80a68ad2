"""Paints shapes in the game's glossy toy style and saves them as sprites."""

import json

import numpy as np
from PIL import Image
from scipy import ndimage

from ..palette import INK, WHITE
from .shapes import Shape

SUPERSAMPLING = 2
OUTLINE = 4.5


def rgb(colour):
    """Red, green and blue from 0 to 1, given an array of those or a palette colour."""
    return np.array(colour) / 255 if isinstance(colour, tuple) else colour


def lit(colour, amount=0.35):
    """The colour mixed with white."""
    return rgb(colour) + (1 - rgb(colour)) * amount


def shaded(colour, amount=0.25):
    """The colour in shadow: more saturated as well as dimmer, so that yellow turns orange."""
    return rgb(colour) ** (1 + 2.2 * amount) * (1 - amount * np.array([0.6, 0.75, 0.5]))


class Canvas:
    """A picture with its origin in the centre and `zoom` pixels to a unit.

    `border` is the left, top, right and bottom of a nine-sliced sprite, in pixels.
    """

    def __init__(self, width, height, zoom=1, border=None):
        self.width, self.height, self.border = width, height, border
        self._step = 1 / (SUPERSAMPLING * zoom)
        self.x, self.y = np.meshgrid(self._axis(width), self._axis(height))
        self._premultiplied = np.zeros(self.x.shape + (4,))

    def _axis(self, pixels):
        samples = pixels * SUPERSAMPLING
        return (np.arange(samples) - (samples - 1) / 2) * self._step

    def coverage(self, shape, blur=0):
        """How much of each sample the shape covers, its edge fading over `blur` units."""
        return np.clip(0.5 - shape.distance(self.x, self.y) / max(blur, self._step), 0, 1)

    def baked(self, shape):
        """The shape measured once over this canvas, for one that is costly and painted often."""
        field = shape.distance(self.x, self.y)

        def distance(x, y):
            samples = [(y - self.y[0, 0]) / self._step, (x - self.x[0, 0]) / self._step]
            return ndimage.map_coordinates(field, samples, order=1, mode="nearest")

        return Shape(distance)

    def wash(self, opacity, colour=WHITE):
        """Lays colour over the picture with an opacity for each sample."""
        opacity = np.clip(opacity, 0, 1)[..., None]
        self._premultiplied *= 1 - opacity
        self._premultiplied[..., :3] += rgb(colour) * opacity
        self._premultiplied[..., 3:] += opacity
        return self

    def fill(self, shape, colour=WHITE, opacity=1, blur=0):
        """Paints the shape flat."""
        return self.wash(self.coverage(shape, blur) * opacity, colour)

    def gradient(self, shape, top, bottom):
        """Paints the shape with a colour that changes from its top to its bottom."""
        coverage = self.coverage(shape)
        heights = self.y[coverage > 0]
        blend = np.clip((self.y - heights.min()) / np.ptp(heights), 0, 1)[..., None]
        return self.wash(coverage, rgb(top) * (1 - blend) + rgb(bottom) * blend)

    def toy(self, shape, colour, outline=OUTLINE, depth=5):
        """Paints a moulded piece: outlined, lit along the top and shaded along the bottom."""
        if outline:
            self.fill(shape.grown(outline), INK)
        self.gradient(shape, lit(colour, 0.25), colour)
        self.fill(shape - shape.moved(0, -depth), shaded(colour), 0.85)
        inner = shape.grown(-depth * 0.3)
        return self.fill(inner - inner.moved(depth * 0.15, depth * 0.55), WHITE, 0.6)

    def hollow(self, shape, colour, depth=5):
        """Paints a recess: shaded along the top."""
        return self.fill(shape, colour).fill(shape - shape.moved(0, depth), shaded(colour, 0.16))

    def image(self):
        """The picture with straight alpha; clear pixels take the nearest visible colour."""
        blocks = self._premultiplied.reshape(self.height, SUPERSAMPLING, self.width, -1, 4)
        pixels = blocks.mean(axis=(1, 3))
        alpha = pixels[..., 3:]
        _, nearest = ndimage.distance_transform_edt(alpha[..., 0] < 1 / 510, return_indices=True)
        colour = (pixels[..., :3] / np.maximum(alpha, 1e-9))[tuple(nearest)]
        return Image.fromarray(np.rint(np.dstack([colour, alpha]) * 255).astype(np.uint8))

    def save(self, path):
        """Writes the PNG file and, for a sliced sprite, the .meta file beside it."""
        path.parent.mkdir(parents=True, exist_ok=True)
        self.image().save(path, optimize=True)
        if self.border:
            path.with_suffix(".meta").write_text(json.dumps({"border": self.border}) + "\n")
