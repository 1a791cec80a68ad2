"""The icons. Each is drawn from -50 to 50 on both axes and named after its function."""

from .. import palette as c
from .canvas import Canvas, lit, shaded
from .shapes import arc, box, circle, ellipse, polar, polygon, star, stroke, union

SIZE = 128
SPAN = 110
ARROW = polygon((0, -39), (36, 0), (14, 0), (14, 38), (-14, 38), (-14, 0), (-36, 0)).grown(5)
STAR = star(43, 22).grown(6).moved(0, 4)
DISC = circle(0, 0, 45)
FLAG = box(-46, -33, 46, 33, 10)
FLAME = circle(0, 17, 29) | polygon(
    (-25, 12), (-26, -16), (-12, -5), (-9, -26), (6, -44), (12, -22), (23, -6), (26, 14)
).grown(3)
SPEAKER = polygon((-42, -12), (-26, -12), (-4, -32), (-4, 32), (-26, 12), (-42, 12)).grown(4)
NOTES = union([
    ellipse(-26, 29, 16, 13), ellipse(22, 20, 16, 13),
    stroke(10, (-15, 28), (-15, -28)), stroke(10, (33, 19), (33, -38)),
    polygon((-15, -30), (33, -40), (33, -26), (-15, -16)).grown(4),
])
CLOUD = union([box(-47, -4, 47, 32, 18), circle(8, -9, 25), circle(-20, -3, 17)])
PERSON = circle(0, -21, 22), ellipse(0, 40, 37, 35) & box(-40, -20, 40, 44, 12)

_DRAWINGS = []


def icon(draw):
    """Adds a drawing function to the icons."""
    _DRAWINGS.append(draw)
    return draw


def drawn(draw, size=SIZE):
    """A square canvas with one icon on it."""
    canvas = Canvas(size, size, size / SPAN)
    draw(canvas)
    return canvas


def sprites():
    """Every icon by name: `coin_pile` draws "CoinPile"."""
    return {draw.__name__.title().replace("_", ""): drawn(draw) for draw in _DRAWINGS}


def sparkle(canvas, x, y, size):
    """Paints a four-pointed glint."""
    canvas.fill(star(size, size * 0.3, 4).grown(0.6).moved(x, y))


def stamped(canvas, blank, emblem, colour, outline=4.5):
    """Paints a coin or token: a raised rim around a recess that holds an emblem."""
    canvas.toy(blank, colour, outline)
    canvas.hollow(blank.grown(-outline * 2), shaded(colour, 0.2), 3)
    canvas.fill(emblem.moved(0, 3), shaded(colour, 0.45))
    canvas.gradient(emblem, lit(colour, 0.8), lit(colour, 0.25))


def gold(canvas, x, y, scale, outline=3.5):
    """Paints a gold coin."""
    blank, emblem = DISC, star(22, 11).grown(3).moved(0, 1)
    stamped(canvas, *(s.scaled(scale).moved(x, y) for s in (blank, emblem)), c.GOLD, outline)


def crossed_out(canvas):
    """Paints a red slash over an icon."""
    canvas.toy(stroke(10, (-36, -36), (36, 36)), c.RED, 4, 3)


def bust(canvas, x, y, scale, shirt):
    """Paints a smiling head and shoulders."""
    head, body = PERSON
    face = circle(8, -23, 3).mirrored() | arc(3, 9, 40, 140).moved(0, -19)
    hair = head - ellipse(2, -14, 23, 17)
    head, body, face, hair = (s.scaled(scale).moved(x, y) for s in (head, body, face, hair))
    canvas.toy(body, shirt).toy(head, c.SKIN, depth=3).fill(hair, c.CHESTNUT).fill(face, c.INK)


@icon
def coin(canvas):
    """Gold."""
    gold(canvas, 0, 0, 1, 4.5)
    sparkle(canvas, 27, -29, 11)


@icon
def coin_pile(canvas):
    """A lot of gold."""
    for x, base, height in ((-3, 8, 6), (-27, 27, 4), (27, 25, 5)):
        levels = [(x + (1.2 if level % 2 else -1.2), base - 8.5 * level) for level in range(height)]
        faces = [ellipse(*centre, 19, 8.5) for centre in levels]
        coins = [
            face | face.moved(0, 8) | box(-19, 0, 19, 8).moved(*centre)
            for face, centre in zip(faces, levels)
        ]
        canvas.fill(union(coins).grown(3.5), c.INK)
        for body, face in zip(coins, faces):
            canvas.fill(body, shaded(c.GOLD, 0.4))
            canvas.fill(body & body.moved(0, -2), shaded(c.GOLD, 0.12))
            canvas.fill(face, lit(c.GOLD, 0.45)).fill(face.grown(-3), c.GOLD)
    gold(canvas, 0, 25, 0.5, 3.3)
    sparkle(canvas, 11, -37, 8)


@icon
def jump(canvas):
    """The jump upgrade: a shoe on a spring."""
    canvas.toy(stroke(7, (-16, 14), (14, 22), (-16, 30), (14, 37), (-18, 44)), c.FROST, 4, 2)
    upper = polygon((-31, -38), (-8, -38), (0, -20), (20, -13), (20, 2), (-33, 2)).grown(4)
    canvas.toy((upper | circle(24, 0, 18) & box(0, -30, 50, 6)).turned(-8), c.RED)
    laces = stroke(4.5, (-13, -24), (-3, -28)) | stroke(4.5, (-6, -13), (3, -19))
    canvas.fill((laces | circle(-24, -14, 5)).turned(-8))
    canvas.toy(box(-39, 1, 44, 13, 6).turned(-8), c.WHITE, 4, 3)


@icon
def boost(canvas):
    """The boost upgrade: a rocket."""
    hull = circle(-36, -3, 54) & circle(36, -3, 54) & box(-30, -60, 30, 21)
    hull = hull.grown(2).moved(0, -8)
    fins = polygon((12, -8), (29, 10), (29, 24), (12, 12)).grown(2).mirrored()
    flame = circle(0, 25, 12) | polygon((-10, 29), (10, 29), (0, 53)).grown(1)
    canvas.toy(flame.turned(45), c.ORANGE).fill(ellipse(0, 26, 6, 12).turned(45), c.GOLD)
    canvas.toy(fins.turned(45), c.RED).toy(hull.turned(45), c.FROST)
    canvas.toy((hull & box(-30, -70, 30, -31)).turned(45), c.RED, 0, 3)
    canvas.toy(circle(0, -13, 8).turned(45), c.AZURE, 3.5, 3)


@icon
def income(canvas):
    """The gold upgrade."""
    gold(canvas, -9, -8, 0.83, 4.2)
    canvas.toy(ARROW.scaled(0.56).moved(24, 22), c.APPLE)


@icon
def settings(canvas):
    """A gear."""
    teeth = union(box(-10, -46, 10, 46, 5).turned(angle) for angle in range(0, 180, 45))
    canvas.toy((teeth | circle(0, 0, 34)) - circle(0, 0, 15), c.FROST)


@icon
def trophy(canvas):
    """Progress and achievements."""
    canvas.toy(circle(29, -19, 14).edge(7).mirrored(), shaded(c.GOLD, 0.12), 4, 2)
    bowl = ellipse(0, -26, 30, 42) & box(-40, -40, 40, 20)
    canvas.toy(bowl | box(-7, 0, 7, 34), c.GOLD).toy(box(-33, -45, 33, -35, 5), c.GOLD, 4, 3)
    canvas.toy(box(-24, 30, 24, 46, 5), c.CHESTNUT).fill(star(12, 6).grown(2).moved(0, -13))


@icon
def hat(canvas):
    """Hats in general."""
    crown = polygon((-25, -35), (25, -35), (21, 22), (-21, 22)).grown(5).turned(-10)
    canvas.toy(crown, c.PURPLE).fill(crown & box(-40, 2, 40, 16).turned(-10), c.GOLD)
    canvas.toy(box(-45, 20, 45, 36, 8).turned(-10), c.PURPLE)


@icon
def close(canvas):
    """A cross."""
    canvas.toy(stroke(22, (-28, -28), (28, 28)) | stroke(22, (28, -28), (-28, 28)), c.WHITE, 6)


@icon
def back(canvas):
    """A chevron."""
    canvas.toy(stroke(22, (14, -32), (-18, 0), (14, 32)), c.WHITE, 6)


@icon
def plus(canvas):
    """Get more."""
    canvas.toy(stroke(22, (-32, 0), (32, 0)) | stroke(22, (0, -32), (0, 32)), c.WHITE, 6)


@icon
def tick(canvas):
    """Done, or chosen."""
    canvas.toy(stroke(22, (-34, 3), (-11, 27), (34, -26)), c.APPLE, 5.5)


@icon
def lock(canvas):
    """A padlock."""
    canvas.toy(box(-20, -41, 20, 20, 20).edge(11), c.GREY, depth=3)
    canvas.toy(box(-36, -10, 36, 45, 12), c.GOLD)
    canvas.fill(circle(0, 11, 8) | stroke(7, (0, 12), (0, 27)), c.INK)


@icon
def star_lit(canvas):
    """An earned star."""
    canvas.toy(STAR.scaled(0.97), c.GOLD, depth=7)


@icon
def star_unlit(canvas):
    """The socket of a star."""
    canvas.fill(STAR.scaled(0.97).grown(4.5), c.INK).hollow(STAR.scaled(0.97), c.SLATE, 7)


@icon
def sound_on(canvas):
    """A loudspeaker."""
    waves = (arc(8, 19, -42, 42) | arc(8, 39, -45, 45)).moved(3, 0)
    canvas.toy(SPEAKER, c.WHITE).toy(waves, c.WHITE, depth=2)


@icon
def sound_off(canvas):
    """A silent loudspeaker."""
    cross = stroke(9, (18, -12), (42, 12)) | stroke(9, (42, -12), (18, 12))
    canvas.toy(SPEAKER, c.WHITE).toy(cross, c.RED, depth=3)


@icon
def music_on(canvas):
    """Two notes."""
    canvas.toy(NOTES, c.WHITE, depth=4)


@icon
def music_off(canvas):
    """Two notes, crossed out."""
    music_on(canvas)
    crossed_out(canvas)


@icon
def video(canvas):
    """Watch an advertisement."""
    canvas.toy(box(-46, -36, 46, 36, 11), c.PURPLE)
    holes = union(box(33, y - 4, 41, y + 4, 2) for y in (-22, -8, 6, 20))
    canvas.fill(holes.mirrored(), c.INK)
    canvas.toy(polygon((-10, -16), (16, -1), (-10, 14)).grown(4), c.WHITE, 3.5, 3)


@icon
def chest(canvas):
    """A treasure chest."""
    body = box(-43, -6, 43, 40, 6)
    lid = box(-46, -38, 46, 30, 24) & box(-50, -50, 50, -2)
    bands = box(22, -50, 35, 50).mirrored()
    for part, seam in ((body, 20), (lid, -20)):
        canvas.toy(part, c.CHESTNUT)
        canvas.fill(part & box(-50, seam - 1, 50, seam + 1), shaded(c.CHESTNUT))
        canvas.fill(part & bands.grown(2), c.INK).toy(part & bands, c.GOLD, 0, 3)
    canvas.toy(box(-11, -12, 11, 15, 6), c.GOLD, 3.5, 3)
    canvas.fill(circle(0, -2, 4) | stroke(3.5, (0, 0), (0, 7)), c.INK)


@icon
def ruby(canvas):
    """Credits."""
    gem = polygon((-24, -34), (24, -34), (44, -10), (0, 41), (-44, -10)).grown(2)
    canvas.fill(gem.grown(4.5), c.INK).fill(gem, shaded(c.RED, 0.2))
    canvas.fill(gem & box(-50, -50, 50, -10), lit(c.RED, 0.2))
    canvas.fill(polygon((-18, -10), (18, -10), (0, 42)), c.RED)
    canvas.fill(polygon((18, -10), (50, -10), (0, 48)) & gem, shaded(c.RED, 0.45))
    canvas.fill(polygon((0, -36), (18, -10), (-18, -10)), lit(c.RED, 0.55))
    canvas.fill(polygon((26, -38), (50, -10), (18, -10)).mirrored() & gem, lit(c.RED, 0.4))
    sparkle(canvas, -22, -21, 11)


@icon
def token(canvas):
    """The second currency."""
    bolt = polygon((6, -24), (-14, 3), (-2, 3), (-6, 22), (14, -6), (2, -6)).grown(2)
    stamped(canvas, star(44, 44, 4).grown(3).turned(22.5), bolt, c.TEAL)


@icon
def promo(canvas):
    """A promotion's prize: a ticket."""
    ticket = box(-45, -26, 45, 26, 7) - circle(46, 0, 9).mirrored()
    dots = union(circle(21, y, 2.3) for y in range(-16, 20, 8))
    canvas.toy(ticket.turned(-20), c.PINK).fill(dots.turned(-20), shaded(c.PINK, 0.5))
    canvas.toy(star(13, 7).grown(2).moved(-9, 0).turned(-20), c.WHITE, 3, 2)


@icon
def clock(canvas):
    """Time to wait."""
    canvas.toy(DISC, c.AZURE).fill(circle(0, 0, 35), c.INK).hollow(circle(0, 0, 32), c.WHITE, 4)
    canvas.fill(union(circle(*polar(25, a), 2.3) for a in range(0, 360, 90)), c.GREY)
    canvas.fill(stroke(6.5, (0, -18), (0, 0), (14, 9)), c.INK).fill(circle(0, 0, 5), c.RED)


@icon
def quest(canvas):
    """A scroll."""
    canvas.toy(box(-32, -38, 32, 38), c.CREAM)
    for y in (-15, 0, 15):
        canvas.fill(stroke(5, (-6, y), (21, y)), c.CHESTNUT).fill(circle(-19, y, 4.5), c.APPLE)
    for y in (-38, 38):
        canvas.toy(stroke(16, (-33, y), (33, y)), c.PARCHMENT)


@icon
def medal(canvas):
    """An achievement."""
    for side, colour in ((1, c.AZURE), (-1, c.RED)):
        band = polygon((side * 10, -45), (side * 33, -45), (side * 10, 0), (side * -12, 0))
        canvas.toy(band.grown(1), colour, depth=3)
    gold(canvas, 0, 16, 0.68, 4)


@icon
def distance(canvas):
    """A chequered flag."""
    cloth = box(-28, -39, 42, 9, 3).turned(4)
    squares = union(
        box(0, 0, 17.5, 16).moved(-28 + 17.5 * column, -39 + 16 * row)
        for row in range(3) for column in range(row % 2, 4, 2)
    )
    canvas.toy(cloth, c.WHITE, depth=3).fill(squares.turned(4) & cloth, c.SLATE)
    canvas.toy(stroke(9, (-33, -38), (-33, 42)) | circle(-33, -40, 7), c.RED, depth=3)


@icon
def podium(canvas):
    """The leaderboard."""
    canvas.toy(box(-46, 10, -14, 44, 4), c.FROST).toy(box(14, 21, 46, 44, 4), c.ORANGE)
    canvas.toy(box(-16, -6, 16, 44, 4), c.GOLD)
    canvas.fill(stroke(6, (-6, 12), (2, 6), (2, 30)), c.INK)
    canvas.toy(star(16, 8).grown(3).moved(0, -29), c.GOLD, 4, 3)


@icon
def globe(canvas):
    """Language, or the whole world."""
    lines = ellipse(0, 0, 20, 44).edge(4.5) | stroke(4.5, (-45, -15), (45, -15))
    canvas.toy(DISC, c.AZURE)
    canvas.fill((lines | stroke(4.5, (-45, 15), (45, 15))) & DISC, c.WHITE, 0.9)


@icon
def cloud(canvas):
    """The saved game on the server."""
    canvas.toy(CLOUD, c.FROST, depth=7)


@icon
def person(canvas):
    """A player."""
    bust(canvas, 0, 0, 1, c.AZURE)


@icon
def friends(canvas):
    """Two players."""
    bust(canvas, 19, -7, 0.75, c.APPLE)
    bust(canvas, -16, 6, 0.83, c.AZURE)


@icon
def link(canvas):
    """A chain."""
    for x, colour in ((-21, c.FROST), (21, c.AZURE)):
        canvas.toy(box(-22, -14, 22, 14, 14).edge(10).moved(x * 1.25, 0).turned(-45), colour, 4, 3)
    canvas.toy(stroke(10, (-17, 0), (17, 0)).turned(-45), c.WHITE, 4, 3)


@icon
def pencil(canvas):
    """Edit."""
    body = (box(-13, -52, 13, 26, 6) | polygon((-12, 22), (12, 22), (0, 52)).grown(1)).turned(45)
    canvas.toy(body, c.GOLD)
    bands = (-60, -37, c.PINK), (-37, -29, c.FROST), (22, 40, c.SKIN), (40, 60, c.SLATE)
    for top, bottom, colour in bands:
        canvas.fill(body & box(-20, top, 20, bottom).turned(45), colour)


@icon
def mail(canvas):
    """An envelope."""
    canvas.toy(box(-45, -32, 45, 32, 8), c.CREAM)
    canvas.fill(stroke(4, (-42, -29), (0, 7), (42, -29)), c.INK)
    canvas.toy(circle(0, 6, 9), c.RED, 3, 3)


@icon
def no_connection(canvas):
    """Radio waves, crossed out."""
    waves = arc(12, 31, -132, -48) | arc(12, 57, -134, -46) | circle(0, -3, 10)
    canvas.toy(waves.moved(0, 30), c.FROST, depth=3)
    crossed_out(canvas)


@icon
def warning(canvas):
    """Something went wrong."""
    canvas.toy(polygon((0, -34), (38, 32), (-38, 32)).grown(9), c.GOLD)
    canvas.fill(stroke(10, (0, -17), (0, 7)) | circle(0, 23, 6), c.INK)


@icon
def info(canvas):
    """More about this."""
    canvas.toy(DISC, c.AZURE).toy(stroke(13, (0, -2), (0, 23)) | circle(0, -23, 8), c.WHITE, 3, 2)


@icon
def shield(canvas):
    """Privacy."""
    crest = polygon((0, -46), (50, -28), (50, 60), (-50, 60), (-50, -28))
    plate = crest & circle(-25, -13, 64) & circle(25, -13, 64)
    canvas.toy(plate, c.FROST).hollow(plate.grown(-8), c.AZURE, 3)
    canvas.toy(stroke(9, (-14, -2), (-4, 9), (15, -14)), c.WHITE, 3, 2)


@icon
def arrow_up(canvas):
    """An upgrade."""
    canvas.toy(ARROW, c.APPLE)


@icon
def arrow_left(canvas):
    """Previous."""
    canvas.toy(ARROW.turned(-90), c.WHITE)


@icon
def arrow_right(canvas):
    """Next."""
    canvas.toy(ARROW.turned(90), c.WHITE)


@icon
def hand(canvas):
    """The tutorial's glove, pointing up."""
    glove = union([
        stroke(17, (-11, -39), (-11, 5)), stroke(15, (4, -8), (4, 10)),
        stroke(15, (17, -4), (17, 10)), stroke(14, (29, 1), (29, 14)),
        stroke(16, (-34, 3), (-15, 24)), box(-19, 0, 36, 37, 16),
    ])
    creases = union(stroke(2.6, (x, y), (x, y + 13)) for x, y in ((-3, -11), (11, -9), (24, -4)))
    canvas.toy(glove, c.WHITE).fill(creases, c.INK).toy(box(-15, 35, 30, 47, 5), c.AZURE, 4, 3)


@icon
def flag_english(canvas):
    """The English language."""
    saltire = stroke(0, (-46, -33), (46, 33)) | stroke(0, (46, -33), (-46, 33))
    cross = stroke(0, (-50, 0), (50, 0)) | stroke(0, (0, -40), (0, 40))
    canvas.fill(FLAG.grown(4.5), c.INK).fill(FLAG, shaded(c.BLUE))
    for lines, white, red in ((saltire, 7, 2.5), (cross, 11, 6.5)):
        canvas.fill(lines.grown(white) & FLAG).fill(lines.grown(red) & FLAG, shaded(c.RED, 0.12))
    canvas.fill(FLAG - FLAG.moved(0, -5), c.INK, 0.2)


@icon
def flag_russian(canvas):
    """The Russian language."""
    canvas.fill(FLAG.grown(4.5), c.INK).fill(FLAG)
    canvas.fill(FLAG & box(-50, -11, 50, 20), shaded(c.BLUE))
    canvas.fill(FLAG & box(-50, 11, 50, 40), shaded(c.RED, 0.12))
    canvas.fill(FLAG - FLAG.moved(0, -5), c.INK, 0.2)
