"""The shapes that all models are put together from.

Where a shape takes `paint`, that is a colour or a function of (ring, side) that returns one.
"""

import numpy as np

from art.models.mesh import Mesh, join, unit


def faces(polygons):
    """A mesh of (corners, colour) pairs. Each polygon is a fan around its first corner."""
    corners, colours = [], []
    for points, colour in polygons:
        for index in range(1, len(points) - 1):
            corners.append((points[0], points[index], points[index + 1]))
            colours.append((colour,) * 3)
    mesh = Mesh(np.array(corners, float), np.array(colours, float),
                np.full(len(corners), "", object))
    return mesh.only(np.linalg.norm(mesh.normals(), axis=1) > 0.5)


def by_ring(*colours):
    """Paint that changes from ring to ring, repeating."""
    return lambda ring, side: colours[ring % len(colours)]


def by_side(*colours):
    """Paint that changes from side to side, repeating."""
    return lambda ring, side: colours[side % len(colours)]


def loft(rings, paint, bottom=False, top=False):
    """A skin over rings of points that run counter-clockwise seen from the last ring."""
    colour = paint if callable(paint) else by_ring(paint)
    polygons = []
    for ring, (low, high) in enumerate(zip(rings, rings[1:])):
        for side in range(len(low)):
            after = (side + 1) % len(low)
            polygons.append(([low[side], low[after], high[after], high[side]], colour(ring, side)))
    if bottom:
        polygons.append((rings[0][::-1], colour(0, 0)))
    if top:
        polygons.append((rings[-1], colour(len(rings) - 2, 0)))
    return faces(polygons)


def circle(radius, y, sides):
    """A level ring of points with a flat side towards +z."""
    angles = (np.arange(sides) + 0.5) * 2 * np.pi / sides
    return [(radius * np.sin(angle), y, radius * np.cos(angle)) for angle in angles]


def lathe(profile, sides, paint, bottom=False, top=False):
    """The (radius, y) pairs of `profile`, bottom first, spun around the y axis."""
    return loft([circle(radius, y, sides) for radius, y in profile], paint, bottom, top)


def cylinder(radius, height, sides, paint):
    """A closed cylinder standing on the origin."""
    return lathe([(radius, 0), (radius, height)], sides, paint, bottom=True, top=True)


def cone(radius, height, sides, paint):
    """A cone standing on the origin, open below."""
    return lathe([(radius, 0), (0, height)], sides, paint)


def ball(radius, paint, sides=8, rings=4):
    """A sphere around the origin."""
    angles = np.linspace(0, np.pi, rings + 1)
    return lathe([(radius * np.sin(a), -radius * np.cos(a)) for a in angles], sides, paint)


def dome(radius, height, paint, sides=12, rings=3):
    """Half an ellipsoid standing on the origin, open below."""
    angles = np.linspace(0, np.pi / 2, rings + 1)
    return lathe([(radius * np.cos(a), height * np.sin(a)) for a in angles], sides, paint)


def hoop(radius, thickness, sides, paint):
    """A level ring with a chamfered square section, centred on the origin."""
    half = thickness / 2
    return lathe([(radius - half, -half), (radius + half / 2, -half), (radius + half, 0),
                  (radius + half / 2, half), (radius - half, half), (radius - half, -half)],
                 sides, paint)


def block(width, height, depth, paint):
    """A box standing on the origin."""
    return cylinder(0.5 ** 0.5, 1, 4, paint).scaled(width, height, depth)


def box(width, height, depth, paint):
    """A box centred on the origin."""
    return block(width, height, depth, paint).at(y=-height / 2)


def rounded(width, height, depth, radius, paint, steps=1):
    """A box centred on the origin whose edges are rounded in `steps` facets."""
    core = np.array([width, height, depth]) / 2 - radius
    arc = np.linspace(0, np.pi / 2, steps + 1)
    outline = [(sx, sz, angle + quarter * np.pi / 2)
               for quarter, (sx, sz) in enumerate([(1, 1), (1, -1), (-1, -1), (-1, 1)])
               for angle in arc]
    levels = [(-1, angle - np.pi / 2) for angle in arc] + [(1, angle) for angle in arc]
    rings = [[core * (sx, sy, sz) + radius * np.array(
        [np.cos(rise) * np.sin(turn), np.sin(rise), np.cos(rise) * np.cos(turn)])
        for sx, sz, turn in outline] for sy, rise in levels]
    return loft(rings, paint, bottom=True, top=True)


def tube(path, radii, sides, paint, capped=True):
    """A pipe through the points of `path`, with one radius or one for each point."""
    path = np.array(path, float)
    tangents = unit(np.gradient(path, axis=0))
    across = np.eye(3)[np.abs(tangents[0]).argmin()]
    rings = []
    for point, tangent, radius in zip(path, tangents, np.broadcast_to(radii, len(path))):
        across = unit(across - tangent * (across @ tangent))
        ahead = np.cross(across, tangent)
        rings.append([point + across * x + ahead * z for x, _, z in circle(radius, 0, sides)])
    return loft(rings, paint, bottom=capped, top=capped)


def decal(outline, colour):
    """A flat shape facing +z from counter-clockwise (x, y) points."""
    return faces([([(x, y, 0) for x, y in outline], colour)])


def panel(width, height, colour):
    """A rectangle facing +z, centred on the origin."""
    return oval(width * 0.5 ** 0.5, height * 0.5 ** 0.5, colour, sides=4)


def oval(half_width, half_height, colour, sides=10):
    """An ellipse facing +z, centred on the origin."""
    return decal([(x * half_width, -z * half_height) for x, _, z in circle(1, 0, sides)], colour)


def patch(half_width, half_depth, colour, sides=6):
    """An ellipse facing up, centred on the origin."""
    return oval(half_width, half_depth, colour, sides).turned(x=-90)


def slab(outline, depth, colour):
    """`decal` with a thickness along z."""
    rings = [[(x, y, z) for x, y in outline] for z in (-depth / 2, depth / 2)]
    return loft(rings, colour, top=True) + decal(outline, colour).flipped().at(z=-depth / 2)


def star(radius, colour):
    """A plump five-pointed star in the xy plane."""
    rim = [(-np.sin(index * np.pi / 5) * reach, np.cos(index * np.pi / 5) * reach, 0)
           for index, reach in enumerate([radius, radius * 0.5] * 5)]
    return loft([[(0, 0, -radius * 0.3)] * 10, rim, [(0, 0, radius * 0.3)] * 10], colour)


def chequers(columns, rows, size, first, second):
    """A chequerboard facing +z, centred on the origin."""
    return join(panel(size, size, (first, second)[(column + row) % 2])
                .at((column - (columns - 1) / 2) * size, (row - (rows - 1) / 2) * size)
                for column in range(columns) for row in range(rows))
