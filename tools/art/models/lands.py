"""The chunks of land that are laid end to end along z."""

import itertools
import random
from dataclasses import dataclass
from typing import NamedTuple

import numpy as np

from art import palette as p
from art.models import scenery
from art.models.mesh import Mesh, join
from art.models.scenery import FLAT_Y
from art.models.shapes import faces, panel, patch

HALF_LENGTH = 100
TRIANGLE_BUDGET = 2000  # without the details
BANDS = 24
CHEVRONS = 20
LANE_X = 1.3
KERB_X = 4.5
VERGE_X = 9
FIELD_COLUMNS = ((VERGE_X, 6), (38, 4), (90, 3), (190, 2), (700, 1))  # inner x, fields along z
DETAIL_SIZE = 2.6  # a prop no taller or wider than this is drawn only from nearby
BLOSSOM = (p.WHITE, p.PINK, p.YELLOW, p.RED)
CROPS = ((p.YELLOW, p.GOLD), (p.LIME, p.GREEN), (p.WOOD, p.LIME), (p.SAND, p.YELLOW),
         (p.lighter(p.PURPLE, 0.3), p.GREEN))
ROOFS = (p.RED, p.CLAY, p.NAVY)
PAINTS = (p.RED, p.YELLOW, p.TEAL, p.PINK, p.ORANGE, p.BLUE, p.PURPLE)


@dataclass(frozen=True)
class Land:
    """The colours of one kind of ground."""

    track: tuple
    chevron: tuple
    kerb: tuple
    verge: tuple
    fields: tuple


class Chunk(NamedTuple):
    """The part that is seen from afar, and the small things beside the track."""

    land: Mesh
    details: Mesh


MEADOW = Land(p.mix(p.CLAY, p.ORANGE, 0.25), p.YELLOW, p.BLUE, p.GRASS, tuple(
    p.mix(p.GRASS, tint, 0.4) for tint in (p.GRASS, p.LIME, p.GREEN, p.YELLOW, p.GREEN)))
DESERT = Land(p.mix(p.CLAY, p.BROWN, 0.3), p.SAND, p.TEAL, p.SAND, tuple(
    p.mix(p.SAND, tint, 0.16) for tint in (p.SAND, p.ORANGE, p.CREAM, p.GOLD)))
SNOW = Land(p.mix(p.SKY, p.BLUE, 0.35), p.WHITE, p.RED, p.SNOW, tuple(
    p.mix(p.SNOW, p.ICE, share) for share in (0, 0.15, 0.3, 0.45)))
TOWN = Land(p.lighter(p.SLATE, 0.08), p.WHITE, p.GOLD, p.mix(p.CREAM, p.SAND, 0.25), tuple(
    p.mix(p.GRASS, tint, 0.5) for tint in (p.GRASS, p.GREEN, p.LIME)))


def _cuts(count):
    return np.round(np.linspace(-HALF_LENGTH, HALF_LENGTH, count + 1), 4)


def _column(inner, outer, colours, outer_cells=1):
    """A strip of cells from x = `inner` to `outer`, one for each colour.

    Its outer edge also has the corners of `outer_cells` neighbours, so that no crack opens there.
    """
    cuts, polygons = _cuts(len(colours)), []
    for near, far, colour in zip(cuts, cuts[1:], colours):
        between = [(outer, 0, z) for z in _cuts(outer_cells)[::-1] if near < z < far]
        polygons.append(([(inner, 0, near), (inner, 0, far), (outer, 0, far), *between,
                          (outer, 0, near)], colour))
    return faces(polygons)


def _centre_lane(land):
    """Chevrons that point down the track: at ground level they are what shows speed."""
    def across(z):
        """A cut across the lane; straight at the ends of the chunk."""
        tip = z if abs(z) == HALF_LENGTH else z + 1.1
        return (0, 0, tip), (LANE_X, 0, z)
    starts = _cuts(CHEVRONS)[:-1] + 3
    cuts = [across(z) for z in (-HALF_LENGTH, *sorted([*starts, *starts + 1]), HALF_LENGTH)]
    colours = (land.track, p.mix(land.track, land.chevron, 0.5))
    return faces(([near[0], far[0], far[1], near[1]], colours[index % 2])
                 for index, (near, far) in enumerate(zip(cuts, cuts[1:])))


def _track(land):
    """The markings are cut into the surface: nothing lies on anything else."""
    def bands(first, second):
        return [first, second] * (BANDS // 2)
    lanes = [p.lighter(land.track, 0.05), p.lighter(land.track, 0.12)] * (BANDS // 4)
    line = [p.CREAM] * 4
    verge = bands(land.verge, p.darker(land.verge, 0.045))
    return join([_centre_lane(land), _column(LANE_X, 1.42, line), _column(1.42, 3.86, lanes),
                 _column(3.86, 4, line), _column(4, KERB_X, bands(land.kerb, p.WHITE)),
                 _column(KERB_X, VERGE_X, verge)]).paired()


class _Plot:
    """A chunk being furnished. It remembers what stands where, so that nothing intersects."""

    def __init__(self, land, seed):
        self.land = land
        self.random = random.Random(seed)
        self.taken = []
        self.props = []
        self.details = []
        self.ground = join([_track(land), self._fields(), self._fields().scaled(-1, 1, 1)])

    def _fields(self):
        """Each column is built from its outer edge, to meet the finer cells on its inner one."""
        strips, finer = [], BANDS
        for (inner, cells), (outer, _) in zip(FIELD_COLUMNS, FIELD_COLUMNS[1:]):
            colours = [self.pick(self.land.fields) for _ in range(cells)]
            strips.append(_column(outer, inner, colours, finer).flipped())
            finer = cells
        return join(strips)

    def pick(self, options):
        """One of `options` at random."""
        return self.random.choice(options)

    def put(self, mesh, x, z, shadow=0.0):
        """Stands `mesh` at (x, z), mirrored so that its +x side is towards the track."""
        airborne = mesh.bounds()[0][1] > 5
        self.taken.append((x, z, 0 if airborne else _reach(mesh)))
        is_detail = max(mesh.bounds()[1][1], _reach(mesh)) < DETAIL_SIZE
        if shadow:
            colour = p.mix(p.darker(self.land.fields[0], 0.22), p.TEAL, 0.06)
            mesh = mesh + patch(shadow, shadow, colour).at(y=FLAT_Y)
        group = self.details if is_detail else self.props
        group.append(mesh.scaled(-np.sign(x), 1, 1).at(x, 0, z))

    def scatter(self, count, build, across, sizes=(0.85, 1.25), shadow=0.0, spin=25):
        """Spreads `count` results of `build` evenly along both sides, `across` from the middle."""
        for index in range(count):
            size = self.random.uniform(*sizes)
            mesh = build().scaled(size).turned(y=self.random.uniform(-spin, spin))
            reach = _reach(mesh)
            for _ in range(30):
                x = (across[0] + (across[1] - across[0]) * self.random.random() ** 1.5)
                x *= (-1) ** index
                z = ((index + self.random.uniform(-0.3, 1.3)) / count * 2 - 1) * HALF_LENGTH
                if self._is_free(x, z, reach):
                    self.put(mesh, x, z, shadow * size)
                    break

    def line(self, count, build, x):
        """Stands `count` results of `build` at equal steps on each side."""
        for z in _cuts(count)[:-1] + HALF_LENGTH / count:
            self.put(build(), x, z)
            self.put(build(), -x, z)

    def pond(self, x, z, radius, shore, water):
        """Lays a pond with a shore."""
        self.put(patch(radius, radius * 1.3, shore, 9).at(y=FLAT_Y)
                 + patch(radius * 0.85, radius * 1.12, water, 9).at(y=3 * FLAT_Y), x, z)

    def groves(self, count, colour, tip):
        """Spreads woods over the ground that is seen only from the air."""
        floor = p.darker(self.land.fields[0], 0.13)
        self.scatter(count, lambda: scenery.grove(colour, tip, floor), (40, 170), spin=180)

    def crops(self, count):
        """Spreads striped fields likewise."""
        self.scatter(count, lambda: scenery.crop(*self.pick(CROPS)), (36, 190), spin=0)

    def streets(self):
        """Lays two roads across the track and one along each side of it."""
        def road(x, z, width, length):
            return panel(width, length, p.GREY).turned(x=-90).at(x, FLAT_Y, z)
        self.ground += join([road(VERGE_X + 130, -66.5, 260, 5), road(VERGE_X + 130, 33.5, 260, 5),
                             road(62, 0, 5, 2 * HALF_LENGTH)]).paired()
        for side in (-1, 1):
            self.taken += [(side * 62, z, 4) for z in _cuts(25)]
            self.taken += [(side * x, z, 4) for x in range(12, 270, 8) for z in (-66.5, 33.5)]

    def fray(self):
        """Lays tongues of this land over the end of the one before, to hide the straight seam."""
        edges = (KERB_X, 16, 34, 60, 95, 140, 200, 290)
        for side in (-1, 1):
            tongues = []
            for inner, outer in zip(edges, edges[1:]):
                width = outer - inner
                tip = -min(width * self.random.uniform(0.4, 1), 45)
                outline = ((inner, 0), (outer, 0), (outer - width / 4, tip * 0.7),
                           (inner + width / 3, tip))
                tongues.append(([(x, FLAT_Y / 2, z) for x, z in outline], self.land.fields[0]))
            self.ground += faces(tongues).scaled(side, 1, 1).at(z=-HALF_LENGTH)

    def _is_free(self, x, z, reach):
        return (abs(z) + reach * 0.5 < HALF_LENGTH and abs(x) - reach > KERB_X and all(
            np.hypot(x - other_x, z - other_z) > (reach + other_reach) * 0.85
            for other_x, other_z, other_reach in self.taken))

    def finish(self, seen_from_ahead_until=-HALF_LENGTH):
        """The chunk, without the faces that a camera looking down the track never sees."""
        def trimmed(props):
            mesh = join(props).grounded()
            hidden = (mesh.normals()[:, 2] > 0.85) & (mesh.corners[:, 0, 2] > seen_from_ahead_until)
            return mesh.only(~hidden)
        return Chunk(self.ground + trimmed(self.props), trimmed(self.details))


def _reach(mesh):
    return np.hypot(mesh.corners[..., 0], mesh.corners[..., 2]).max()


def _meadow(plot, variant):
    if variant == 1:
        plot.taken += [(x, z, 12) for x in (-11, 11) for z in range(-38, 20, 14)]  # the start camp
        plot.put(scenery.windmill(), 17, 84, shadow=5)
        plot.put(scenery.hot_air_balloon(p.RED, p.CREAM).at(y=12), -17, 96)
    elif variant == 2:
        plot.pond(-27, -20, 15, p.SAND, p.SKY)
        plot.put(scenery.house(p.RED, p.SLATE).scaled(1.4), 22, 30, shadow=8)
        plot.put(scenery.house(p.CREAM, p.RED), 20, 48, shadow=6)
    else:
        plot.put(scenery.windmill(), -24, -30, shadow=5)
        plot.put(scenery.hot_air_balloon(p.PURPLE, p.YELLOW).at(y=38), 28, 50)
    leaves = (p.GREEN, p.GREEN, p.LIME, (p.PINK, p.GREEN, p.ORANGE)[variant - 1])
    plot.scatter(5, lambda: scenery.hill(p.GREEN, p.LIME).scaled(40, 20, 40), (130, 280),
                 (0.7, 1.5))
    plot.crops(8)
    plot.groves(6, p.PINE, p.LIME)
    plot.scatter(13, lambda: scenery.leafy_tree(plot.pick(leaves)), (9, 32), shadow=2.7)
    plot.scatter(6, scenery.pine, (11, 40), shadow=2.7)
    plot.scatter(20, lambda: scenery.far_tree(p.PINE, p.LIME), (22, 70), (0.8, 1.5))
    plot.scatter(8, lambda: scenery.bush(p.GREEN), (6, 12), (0.8, 1.5))
    plot.scatter(26, lambda: scenery.flower(plot.pick(BLOSSOM)), (5, 8))
    plot.scatter(16, lambda: scenery.tuft(p.GREEN), (5, 8))


def _desert(plot, variant):
    if variant == 1:
        plot.pond(24, 0, 11, p.GRASS, p.TEAL)
        for x, z in ((12, -10), (13, 11), (26, 18), (36, -6)):
            plot.put(scenery.palm().scaled(1.2), x, z)
    else:
        for x, z, size in ((-52, 20, 36), (-92, -40, 26), (46, 66, 22)):
            plot.put(scenery.pyramid().scaled(size, size * 0.9, size).turned(y=25), x, z)
        plot.scatter(4, scenery.palm, (9, 18), shadow=2)
    dune = p.mix(p.SAND, p.ORANGE, 0.2)
    plot.scatter(7, lambda: scenery.mesa().scaled(26, 30, 26), (52, 220), (0.6, 1.6), spin=180)
    plot.scatter(4, lambda: scenery.mesa().scaled(5, 12, 5), (16, 40), spin=180)
    plot.scatter(8, lambda: scenery.hill(dune, p.CREAM).scaled(18, 4.5, 13), (28, 120))
    plot.scatter(22, scenery.boulder, (20, 150), (0.5, 1.6), spin=180)
    plot.scatter(12, scenery.cactus, (7, 26), shadow=1.3)
    plot.scatter(12, lambda: scenery.bush(plot.pick((p.CLAY, p.WOOD))), (5.5, 22), (0.5, 1.7))
    plot.scatter(26, lambda: scenery.tuft(plot.pick((p.WOOD, p.PINE))), (5, 9))


def _snow(plot, variant):
    if variant == 1:
        plot.pond(28, 20, 16, p.WHITE, p.ICE)
        plot.put(scenery.igloo(), -13, -30, shadow=4.2)
        plot.put(scenery.igloo(), -18, 55, shadow=4.2)
    else:
        for x, z in ((15, -50), (-16, 10), (19, 60)):
            plot.put(scenery.house(p.BROWN, p.WHITE), x, z, shadow=6)
    plot.line(5, lambda: scenery.pennant(plot.pick((p.RED, p.ORANGE))).scaled(-1, 1, 1), 5.2)
    plot.scatter(8, lambda: scenery.mountain().scaled(42, 55, 42), (70, 260), (0.6, 1.6), spin=180)
    plot.groves(7, p.darker(p.PINE, 0.1), p.WHITE)
    plot.scatter(22, lambda: scenery.pine(snowy=True), (8, 36), (0.8, 1.5), shadow=2.7)
    plot.scatter(24, lambda: scenery.far_tree(p.darker(p.PINE, 0.1), p.SKY), (22, 70), (0.8, 1.5))
    plot.scatter(10, lambda: scenery.hill(p.ICE, p.WHITE).scaled(1.6, 1, 1.6), (6, 12))
    plot.scatter(22, scenery.crystal, (5.4, 10), (0.5, 1.3), spin=180)


def _town(plot, variant):
    paints = itertools.cycle(PAINTS)

    def wall():
        return p.lighter(next(paints), 0.35)

    def tower():
        return scenery.tower(wall(), plot.random.randint(3, 4 + 2 * variant), p.CREAM)

    plot.streets()
    plot.line(6, scenery.street_lamp, 5.2)
    if variant == 1:
        plot.put(scenery.hot_air_balloon(p.TEAL, p.WHITE).at(y=48), 22, 0)
        plot.line(7, lambda: scenery.house(wall(), plot.pick(ROOFS)), 13.5)
        plot.scatter(9, tower, (30, 120), spin=0)
    else:
        plot.line(6, tower, 16)
        plot.scatter(6, tower, (36, 130), (1, 1.5), spin=0)
    plot.scatter(26, lambda: scenery.far_house(wall(), plot.pick(ROOFS)), (28, 150), spin=0)
    plot.crops(3)
    plot.scatter(5, lambda: scenery.car(plot.pick(PAINTS)), (6.8, 7.4), (1, 1), spin=0)
    plot.scatter(4, lambda: scenery.leafy_tree(p.GREEN).scaled(0.7), (7, 9), shadow=1.9)
    plot.scatter(16, lambda: scenery.far_tree(p.PINE, p.LIME), (24, 120))


def chunks():
    """Every chunk by name, in the order in which they are meant to follow each other."""
    result = {}
    kinds = (("Meadow", MEADOW, _meadow, 3), ("Desert", DESERT, _desert, 2),
             ("Snow", SNOW, _snow, 2), ("Town", TOWN, _town, 2))
    for name, land, furnish, variants in kinds:
        for variant in range(1, variants + 1):
            title = f"{name}{variant}"
            plot = _Plot(land, seed=title)
            furnish(plot, variant)
            if variant == 1:
                plot.fray()
            result[title] = plot.finish(30) if title == "Meadow1" else plot.finish()
            if (triangles := len(result[title].land)) > TRIANGLE_BUDGET:
                raise ValueError(f"{title} has {triangles} triangles: scatter fewer props")
    return result
