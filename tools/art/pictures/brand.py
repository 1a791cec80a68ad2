"""The logo, the splash screen's sky, the application's icon and the showcase's postcard."""

from .. import palette as c
from . import icons
from .canvas import Canvas, lit, shaded
from .shapes import box, circle, lettering, polar, star, stroke, union

# Each letter with its size and its place along the arch, in degrees from the top.
LETTERS = (
    ("V", 215, -14.8), ("a", 165, -9.0), ("u", 165, -3.1), ("l", 165, 1.5),
    ("t", 165, 4.8), ("r", 165, 9.0), ("i", 165, 12.3), ("x", 165, 16.2),
)
ARCH_RADIUS = 1150


def logo():
    """The game's name on an arch, above the trail of a flying star."""
    canvas = Canvas(890, 356)
    letters = [
        lettering(letter, size).grown(size / 21).moved(0, -ARCH_RADIUS).turned(angle)
        .moved(0, ARCH_RADIUS + 6)
        for letter, size, angle in LETTERS
    ]
    trail = union(
        stroke(4 + (angle + 14) * 0.8, polar(1080, angle - 90), polar(1080, angle - 89))
        for angle in range(-14, 15)
    ).moved(0, 1158)
    badge = star(34, 18).grown(6).turned(20).moved(300, 114)
    word = canvas.baked(union(letters))
    gaps = stroke(84, *(polar(ARCH_RADIUS + 5, angle) for angle in range(-102, -75, 2)))
    backing = word | word.moved(0, 8) | word.moved(0, 16) | trail | badge
    backing = canvas.baked(backing | gaps.moved(0, ARCH_RADIUS + 22))
    canvas.fill(backing.grown(19)).fill(backing.grown(12), c.INK)
    canvas.fill(word.moved(0, 14) | word.moved(0, 7), shaded(c.ORANGE, 0.3))
    canvas.gradient(word, lit(c.YELLOW, 0.45), c.GOLD)
    canvas.fill(word.grown(-3) - word.grown(-3).moved(1.5, 5), c.WHITE, 0.8)
    canvas.toy(canvas.baked(trail), c.AZURE, 0).toy(badge, c.GOLD, 6, 7)
    return canvas


def splash_gradient():
    """A sky to stretch over the whole screen."""
    return Canvas(8, 256).gradient(box(-9, -129, 9, 129), shaded(c.AZURE), lit(c.AZURE, 0.6))


def window_icon():
    """The rocket on a blue tile."""
    canvas = Canvas(64, 64, 0.5).toy(box(-58, -58, 58, 58, 24), c.AZURE, 5, 7)
    icons.boost(canvas)
    return canvas


def postcard():
    """The showcase's downloadable picture: a star's flight over green hills."""
    view = box(-218, -138, 218, 138, 12)
    canvas = Canvas(480, 320).toy(box(-232, -152, 232, 152, 24), c.CREAM, 6, 4)
    canvas.gradient(view, c.SKY_ZENITH, c.SKY_HORIZON)
    cloud = circle(-150, -78, 24) | circle(-120, -88, 30) | box(-186, -78, -78, -52, 13)
    trail = union(circle(*polar(300, angle), (angle + 145) / 5) for angle in range(-128, -80, 7))
    canvas.fill(cloud).fill(trail.moved(20, 260), c.WHITE, 0.85)
    canvas.fill(circle(130, 290, 230) & view, c.PINE).fill(circle(-110, 400, 320) & view, c.GRASS)
    return canvas.toy(star(48, 26).grown(6).turned(15).moved(125, -42), c.GOLD, 6, 7)


def sprites():
    """The brand's pictures by name."""
    return {"Logo": logo(), "SplashGradient": splash_gradient(), "WindowIcon": window_icon()}


def illustrations():
    """The icons that windows show as their main picture, at two and a half times the size."""
    made = {"CoinPile": icons.coin_pile, "Chest": icons.chest, "Trophy": icons.trophy,
            "Video": icons.video}
    return {name: icons.drawn(draw, 320) for name, draw in made.items()}
