"""The backdrop that travels with the camera. Its shading is painted on: draw it unlit, unfogged."""

import random

from art import palette as p
from art.models.mesh import fuse, join
from art.models.shapes import decal, lathe

CLOUD_SHADE = p.mix(p.ICE, p.WHITE, 0.35)
HORIZON_RADIUS = 560


def _cloud(chance):
    """Puffs on a flat base, about 4 long."""
    def puff(x, size):
        profile = [(0.8, 0), (1, 0.3), (0.72, 0.85), (0, 1.12)]
        return (lathe(profile, 7, p.WHITE, bottom=True).turned(y=chance.uniform(0, 50))
                .scaled(size).at(x, -0.02 * size))
    puffs = fuse(puff(0, 1.15), puff(-1.25, chance.uniform(0.6, 0.85)),
                 puff(1.2, chance.uniform(0.6, 0.9)))
    return puffs.faded(CLOUD_SHADE, 1, 0, 0.6)


def clouds():
    """A ring of clouds, thickest down the track, with only the faces that look inwards."""
    chance = random.Random("clouds")
    places = ((-13, 150), (11, 215), (17, 105), (-3, 290), (-33, 115), (35, 180),
              (-52, 190), (56, 120), (170, 170))
    ring = join(_cloud(chance).scaled(chance.uniform(20, 29)).at(0, height, 480).turned(y=bearing)
                for bearing, height in places)
    towards_eye = ((0, 30, 0) - ring.corners[:, 0]) * ring.normals()
    return ring.only(towards_eye.sum(axis=1) > -60)


def low_cloud():
    """A cloud 22 m long for the runner to fly past, without the side that he never sees."""
    cloud = _cloud(random.Random("low cloud")).scaled(5.5)
    return cloud.only(cloud.normals()[:, 2] < 0.7)


def horizon():
    """Two ranges of pale peaks that rise out of the fog."""
    chance = random.Random("horizon")
    peaks = []
    for distance, tallest, tint in ((HORIZON_RADIUS + 20, 95, 0.2), (HORIZON_RADIUS, 55, 0.34)):
        for index in range(26):
            height, width = tallest * chance.uniform(0.55, 1), chance.uniform(95, 135)
            colour = p.mix(p.SKY_HORIZON, p.SKY_ZENITH, tint)
            ridge = chance.uniform(-25, 25)
            peak = (decal([(-width, 0), (ridge, 0), (0, height)], colour)
                    + decal([(ridge, 0), (width, 0), (0, height)], p.mix(colour, p.NAVY, 0.08)))
            peaks.append(peak.faded(p.SKY_HORIZON, 1, 0, height).at(z=-distance - index % 2 * 8)
                         .turned(y=(index + chance.uniform(-0.3, 0.3)) * 360 / 26))
    return join(peaks)
