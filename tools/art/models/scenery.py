"""What stands beside the track, each on its origin and in as few triangles as still read well."""

from art import palette as p
from art.models.mesh import join
from art.models.shapes import (ball, block, by_ring, by_side, cone, decal, faces, lathe, oval,
                               panel, patch, tube)

FLAT_Y = 0.06  # of what lies on the ground


def post(radius, height, colour):
    """A three-sided pole without ends."""
    return lathe([(radius, 0), (radius, height)], 3, colour).turned(y=180)


def facing_runner(mesh):
    """A shape that faces +z, turned to meet someone who comes down the track."""
    return mesh.turned(y=180)


def leafy_tree(colour):
    """A round tree about 7 m tall."""
    crown = lathe([(0, 1.9), (2.6, 3.1), (2.3, 5.5), (0, 6.9)], 6, colour)
    return (crown.faded(p.PINE, 0.45, 2, 4.6).faded(p.YELLOW, 0.3, 7, 4)
            + post(0.5, 2.4, p.BROWN))


def pine(snowy=False):
    """A fir about 8 m tall."""
    tier = cone(1, 3.6, 5, p.PINE)
    tier = tier.faded(p.TEAL if snowy else p.LIME, 0.55, 2.2, 0)
    tiers = [tier.scaled(radius, 1, radius).turned(y=36 * index).at(y=y)
             for index, (radius, y) in enumerate(((2.5, 1), (1.9, 2.9), (1.3, 4.7)))]
    if snowy:
        tiers[-1] = tiers[-1].faded(p.SNOW, 1, 4.7, 0)
    return join([*tiers, post(0.45, 1.3, p.BROWN)])


def far_tree(colour, tip):
    """A cone that passes for a tree at a distance."""
    return cone(3, 9, 4, colour).turned(y=45).faded(tip, 0.6, 9, 1)


def grove(colour, tip, floor):
    """Nine far trees on a patch of darker ground, about 36 m across."""
    trees = [cone(3.6, 9 + index * 5 % 4, 3, colour).faded(tip, 0.6, 11, 1)
             .at(z=4.6 * index ** 0.5).turned(y=137.5 * index) for index in range(9)]
    return join([patch(18, 18, floor).at(y=FLAT_Y), *trees])


def crop(first, second):
    """A striped field of 30 x 42 m, its rows along z."""
    rows = join(panel(6, 42, (first, second)[row % 2]).at(6 * (row - 2)) for row in range(5))
    return rows.turned(x=-90).at(y=FLAT_Y)


def far_house(wall, roof):
    """What passes for a house at a distance."""
    return lathe([(5.5, 0), (5.5, 4.5)], 4, wall) + cone(6.6, 4, 4, roof).at(y=4.4)


def bush(colour):
    """A mound about 1 m tall: a bush, a rock or a drift, by its colour."""
    return lathe([(1, 0), (0.85, 0.7), (0, 1.1)], 5, colour).shaded(0.2)


def tuft(colour):
    """Three blades of grass."""
    return facing_runner(join(decal([(x - 0.12, 0), (x + 0.12, 0), (x * 3, height)], colour)
                              for x, height in ((-0.13, 0.45), (0, 0.7), (0.13, 0.5)))).turned(x=30)


def flower(colour):
    """A big daisy that looks up at the runner."""
    bloom = oval(0.3, 0.3, colour, 6) + oval(0.13, 0.13, p.GOLD, 4).at(z=0.02)
    stem = decal([(-0.07, 0), (0.07, 0), (0, 0.55)], p.PINE)
    return facing_runner(bloom.turned(x=-40).at(0, 0.55, 0.04) + stem)


def pennant(colour, height=3.2):
    """A pole with a triangular flag that points to +x."""
    flag = decal([(0, -0.85), (1.35, -0.42), (0, 0)], colour).two_sided()
    return post(0.08, height, p.WHITE) + flag.at(y=height)


def hill(colour, top):
    """A rounded hill of radius 1 and height 1."""
    return lathe([(1, 0), (0.62, 0.7), (0, 1)], 7, colour).faded(top, 0.8, 1, 0)


def mountain():
    """A snow-capped peak of radius 1 and height 1."""
    rock = p.mix(p.GREY, p.BLUE, 0.25)
    peak = lathe([(1, 0), (0.42, 0.55), (0, 1)], 5, by_ring(rock, p.SNOW))
    return peak.faded(p.SNOW, 0.6, 0, 0.4)


def mesa():
    """A banded table mountain of radius 1 and height 1."""
    strata = by_ring(p.mix(p.CLAY, p.SAND, 0.45), p.CLAY, p.mix(p.CLAY, p.ORANGE, 0.6))
    return lathe([(1, 0), (0.66, 0.35), (0.62, 0.68), (0.56, 1)], 5, strata, top=True)


def boulder():
    """A red rock about 8 m across."""
    return cone(4.5, 3.6, 4, p.CLAY).faded(p.SAND, 0.6, 0, 3)


def cactus():
    """A cactus with two arms, about 4.5 m tall."""
    skin = p.mix(p.PINE, p.GREEN, 0.5)
    arm = tube([(0, 0, 0), (1.1, 0.15, 0), (1.2, 1.4, 0), (1.2, 1.7, 0)], (0.36, 0.42, 0.36, 0), 3,
               skin, capped=False)
    return join([lathe([(0.55, 0), (0.6, 4), (0, 4.5)], 5, skin), arm.at(y=1.5),
                 arm.turned(y=180).at(y=2.1)]).faded(p.LIME, 0.5, 4.5, 1)


def palm():
    """A leaning palm about 7 m tall."""
    leaf = faces([([(0, 0, 0), (0.8, 0.6, 1.7), (-0.8, 0.6, 1.7)], p.LIME),
                  ([(0.8, 0.6, 1.7), (0, -0.7, 3.5), (-0.8, 0.6, 1.7)], p.GREEN)]).two_sided()
    trunk = tube([(0, 0, 0), (0.2, 3.4, 0), (1, 6.5, 0)], (0.5, 0.36, 0.28), 3, p.WOOD,
                 capped=False)
    return trunk + leaf.around(6).at(1, 6.5)


def pyramid():
    """A pyramid with a golden tip, of radius 1 and height 1."""
    return lathe([(1, 0), (0.2, 0.8), (0, 1)], 4, by_ring(p.mix(p.SAND, p.ORANGE, 0.3), p.YELLOW))


def _roof(width, height, depth, colour, gable):
    """Its ridge runs along z."""
    x, z = width / 2, depth / 2
    return faces([([(x, 0, z), (x, 0, -z), (0, height, -z), (0, height, z)], colour),
                  ([(-x, 0, z), (x, 0, z), (0, height, z)], gable)]).around(2)


def house(wall, roof):
    """A cottage 7 m wide with its door towards -z."""
    walls = lathe([(4.95, 0), (4.95, 4)], 4, wall).shaded(0.1)
    glass = p.mix(p.SKY, p.NAVY, 0.3)
    front = panel(1.4, 2.5, p.BROWN).at(y=1.25) + panel(1.3, 1.4, glass).at(2.1, 2.2).paired()
    side = panel(1.5, 1.4, glass).at(1.6, 2.2, 3.56).paired().turned(y=90).paired()
    return join([walls, facing_runner(front.at(z=3.56)), side,
                 _roof(8.2, 3.2, 7.6, roof, p.CREAM).at(y=3.9)])


def tower(wall, floors, roof):
    """A block of flats 11 m wide with ribbon windows towards -z and +x."""
    height = 3.4 * floors + 1.5
    glass = p.mix(p.BLUE, p.NAVY, 0.45)
    windows = join(panel(8.4, 1.5, glass).at(0, 3.4 * floor + 2.4, 5.6) for floor in range(floors))
    windows = windows.faded(p.SKY, 0.6, height, 0)
    return join([lathe([(7.78, 0), (7.78, height)], 4, wall).shaded(0.1), windows.turned(y=90),
                 facing_runner(windows), block(11.8, 0.9, 11.8, roof).at(y=height)])


def street_lamp():
    """A lantern on a pole, about 4.5 m tall."""
    lantern = lathe([(0.1, 3.7), (0.42, 4.3), (0, 4.65)], 4, by_ring(p.CREAM, p.NAVY))
    return post(0.11, 3.75, p.NAVY) + lantern


def car(colour):
    """A parked car, lengthwise along z."""
    cabin = lathe([(1.2, 1.05), (0.95, 1.75)], 4, p.ICE).scaled(1, 1, 1.3)
    top = panel(1.35, 1.75, colour).turned(x=-90).at(y=1.75)
    wheels = oval(0.42, 0.42, p.INK, 6).at(1.15, 0.37, 0.97).paired().turned(y=90).paired()
    return join([block(1.9, 0.8, 3.8, colour).at(y=0.25).shaded(), cabin, top, wheels])


def windmill():
    """A mill about 20 m tall with its sails towards -z."""
    body = lathe([(3.8, 0), (2.5, 11), (3.1, 11), (0, 15)], 6, by_ring(p.CREAM, p.RED, p.RED))
    sail = decal([(0.4, 1.8), (2.2, 2), (2.2, 8.5), (0, 8.5), (0, 0)], p.WHITE)
    sails = join(sail.turned(z=25 + 90 * index) for index in range(4)).at(0, 11.5, 3.5)
    door = panel(1.6, 2.8, p.BROWN).turned(x=-6).at(0, 1.4, 3.2)
    hub = oval(0.7, 0.7, p.BROWN, 6).at(0, 11.5, 3.6)
    return body.shaded() + facing_runner(sails + door + hub)


def hot_air_balloon(first, second):
    """A striped balloon 17 m tall with its basket on the origin."""
    profile = [(1.1, 3), (5.6, 9), (6, 12.5), (3.8, 15.8), (0, 17)]
    return join([lathe(profile, 8, by_side(first, second)), block(1.8, 1.4, 1.8, p.BROWN),
                 post(0.1, 1.8, p.INK).at(0.8, 1.4).paired()])


def igloo():
    """An igloo with its door towards -z."""
    shell = lathe([(3.4, 0), (3, 1.6), (1.7, 2.9), (0, 3.3)], 7, by_ring(p.ICE, p.SNOW))
    porch = block(2.2, 1.9, 2, p.SNOW).at(z=3) + panel(1.3, 1.4, p.NAVY).at(0, 0.7, 4.05)
    return facing_runner(shell + porch).grounded()


def crystal():
    """A shard of ice."""
    return cone(0.5, 1.7, 4, p.SKY).faded(p.WHITE, 0.8, 1.7, 0).turned(z=12).at(y=-0.1)


def tent(colour):
    """A striped round tent 6 m wide with its door towards -z."""
    stripes = by_side(colour, p.WHITE)
    canvas = lathe([(2.7, 0), (2.7, 2.2), (3.1, 2), (1, 3.6), (0, 5)], 10, stripes).shaded(0.15)
    door = decal([(-0.75, 0), (0.75, 0), (0, 1.9)], p.INK).at(z=2.6)
    return join([canvas, facing_runner(door), pennant(p.YELLOW).scaled(0.55).at(y=4.6)])


def toy_balloon(colour):
    """A balloon on a string 2.4 m long."""
    return ball(0.36, colour, 6, 4).scaled(1, 1.2, 1).at(y=2.8) + post(0.015, 2.4, p.WHITE)
