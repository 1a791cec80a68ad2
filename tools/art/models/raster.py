"""A small z-buffer renderer for the hat icons and the previews."""

from dataclasses import dataclass

import numpy as np
from PIL import Image, ImageFilter

from art import palette
from art.models.mesh import to_linear, unit

NEAR = 0.2
SUNLIGHT = np.array([0.62, 0.56, 0.44])
SKY_FILL = np.array([0.56, 0.62, 0.72])
GROUND_FILL = np.array([0.42, 0.40, 0.42])


@dataclass(frozen=True)
class View:
    """A camera with a vertical field of view in degrees, and the direction towards the sun."""

    eye: tuple
    target: tuple
    fov: float
    sun: tuple = (-0.45, 0.75, 0.5)

    def to_camera(self, points):
        """`points` as (right, up, ahead) of the eye."""
        ahead = unit(np.subtract(self.target, self.eye))
        right = unit(np.cross(ahead, (0, 1, 0)))
        return (points - self.eye) @ np.array([right, np.cross(right, ahead), ahead]).T


class Canvas:
    """Linear colour and depth, at `oversampling` times the size of the final picture."""

    def __init__(self, size, view, oversampling=2):
        self.size, self.view = size, view
        self.width, self.height = size[0] * oversampling, size[1] * oversampling
        self.colour = np.zeros((self.height, self.width, 3))
        self.nearness = np.zeros((self.height, self.width))

    def draw(self, mesh, lit=True):
        """Draws the triangles that face the eye."""
        mesh = mesh.only(((self.view.eye - mesh.corners[:, 0]) * mesh.normals()).sum(axis=1) > 0)
        colours = to_linear(mesh.colours) * (self._light(mesh.normals())[:, None] if lit else 1)
        for triangle in np.concatenate([self.view.to_camera(mesh.corners), colours], axis=2):
            polygon = _clip(triangle)
            for index in range(1, len(polygon) - 1):
                self._fill(np.array([polygon[0], polygon[index], polygon[index + 1]]))

    def fog(self, start, end):
        """Fades what is drawn so far into the colour of the horizon."""
        share = np.clip((1 / np.maximum(self.nearness, 1e-9) - start) / (end - start), 0, 1)
        self.colour += (to_linear(palette.SKY_HORIZON) - self.colour) * share[..., None]

    def picture(self, outline=0):
        """What is drawn, on a transparent ground, with an ink outline so many samples wide."""
        drawn = self.nearness > 0
        level = np.clip(self.colour, 0, 1)
        level = np.where(level <= 0.0031308, level * 12.92, 1.055 * level ** (1 / 2.4) - 0.055)
        pixels = np.where(drawn[..., None], np.round(level * 255), palette.INK)
        image = Image.fromarray(pixels.astype(np.uint8))
        cover = Image.fromarray(drawn.astype(np.uint8) * 255)
        if outline:
            cover = cover.filter(ImageFilter.GaussianBlur(outline / 2))
            cover = cover.point(lambda value: 255 if value > 6 else 0)
        image.putalpha(cover)
        return image.resize(self.size, Image.BOX)

    def _light(self, normals):
        sun = np.clip(normals @ unit(np.array(self.view.sun)), 0, 1)[:, None]
        return SUNLIGHT * sun + GROUND_FILL + (SKY_FILL - GROUND_FILL) * (normals[:, 1:2] + 1) / 2

    def _fill(self, triangle):
        nearness = 1 / triangle[:, 2]
        focal = self.height / 2 / np.tan(np.radians(self.view.fov / 2))
        x = self.width / 2 + triangle[:, 0] * nearness * focal
        y = self.height / 2 - triangle[:, 1] * nearness * focal
        left, right = max(int(x.min()), 0), min(int(x.max()) + 1, self.width)
        top, bottom = max(int(y.min()), 0), min(int(y.max()) + 1, self.height)
        area = (x[1] - x[0]) * (y[2] - y[0]) - (x[2] - x[0]) * (y[1] - y[0])
        if left >= right or top >= bottom or abs(area) < 1e-9:
            return
        px, py = np.arange(left, right) + 0.5, np.arange(top, bottom)[:, None] + 0.5
        weights = [((x[a] - px) * (y[b] - py) - (x[b] - px) * (y[a] - py)) * (near / area)
                   for near, (a, b) in zip(nearness, ((1, 2), (2, 0), (0, 1)))]
        total = sum(weights)
        window = np.s_[top:bottom, left:right]
        wins = (np.minimum.reduce(weights) >= 0) & (total > self.nearness[window])
        shares = np.column_stack([weight[wins] for weight in weights]) / total[wins, None]
        self.nearness[window][wins] = total[wins]
        self.colour[window][wins] = shares @ triangle[:, 3:]


def _clip(triangle):
    """The corners of the part of `triangle` beyond the near plane."""
    polygon = []
    for start, end in zip(triangle, triangle[[1, 2, 0]]):
        if start[2] >= NEAR:
            polygon.append(start)
        if (start[2] >= NEAR) != (end[2] >= NEAR):
            polygon.append(start + (end - start) * (NEAR - start[2]) / (end[2] - start[2]))
    return polygon


def framing(mesh, direction, margin=1.14):
    """A long-lens view from `direction` in which `mesh` fills a square picture."""
    low, high = mesh.bounds()
    centre, distance = (low + high) / 2, np.linalg.norm(high - low) * 5
    away = unit(np.array(direction, float)) * distance
    view = View(centre + away, centre, 0)
    seen = view.to_camera(mesh.corners.reshape(-1, 3))
    spread = seen[:, :2] / seen[:, 2:]
    middle = (spread.min(axis=0) + spread.max(axis=0)) / 2 * distance
    target = centre + view.to_camera(view.eye + np.eye(3))[:, :2] @ middle
    fov = 2 * np.degrees(np.arctan(np.ptp(spread, axis=0).max() / 2 * margin))
    return View(view.eye, target, fov)


def icon(mesh, size=256):
    """An outlined three-quarter view of `mesh`."""
    canvas = Canvas((size, size), framing(mesh, (-0.55, 0.36, 1)), oversampling=4)
    canvas.draw(mesh)
    return canvas.picture(outline=size // 12)
