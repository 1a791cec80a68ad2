"""Panels, buttons, bars and the other parts that screens are assembled from, drawn in pixels."""

from .. import palette as c
from .canvas import Canvas, lit, shaded
from .shapes import box, circle, ellipse, polygon, stroke

BUTTON_COLOURS = {
    "Green": c.APPLE, "Yellow": c.GOLD, "Blue": c.AZURE,
    "Purple": c.PURPLE, "Red": c.RED, "Grey": c.GREY,
}
FILL_COLOURS = {"Green": c.APPLE, "Yellow": c.GOLD, "Blue": c.AZURE, "White": c.WHITE}
LINE = 6
LIP = 13
PRESS_TRAVEL = 8


def sliced(width, height, radius, border):
    """A nine-sliced canvas and the rounded box that fills it but for one clear pixel."""
    right, bottom = width / 2 - 1, height / 2 - 1
    return Canvas(width, height, border=border), box(-right, -bottom, right, bottom, radius)


def window():
    """A cream sheet in a blue frame."""
    canvas, shape = sliced(128, 128, 48, [56, 56, 56, 60])
    frame = shape.grown(-6)
    canvas.fill(shape, c.INK).fill(frame, shaded(c.AZURE))
    face = frame & frame.moved(0, -8)
    canvas.fill(face, c.AZURE).fill(face - face.moved(0, 4), lit(c.AZURE, 0.55))
    sheet = box(-46, -45, 46, 39, 31)
    return canvas.fill(sheet.grown(2.5), shaded(c.AZURE, 0.4)).hollow(sheet, c.CREAM)


def well():
    """A recess in a window, for lists and prizes."""
    canvas, shape = sliced(80, 80, 28, [34] * 4)
    return canvas.hollow(shape, c.PARCHMENT, 6)


def card(colour, radius=26):
    """A raised row of a list, or with a larger radius a speech bubble."""
    size, margin = 2 * radius + 28, radius + 4
    canvas, shape = sliced(size, size, radius, [margin, margin, margin, margin + 6])
    inner = shape.grown(-4)
    canvas.fill(shape, c.INK).fill(inner, shaded(colour, 0.18))
    return canvas.fill(inner & inner.moved(0, -7), colour)


def ribbon(colour):
    """A title banner with folded tails; it stretches sideways only."""
    canvas = Canvas(224, 128, border=[104, 0, 104, 0])
    tail = polygon((40, -26), (102, -26), (84, 14), (102, 54), (40, 54)).grown(2).mirrored()
    canvas.toy(tail, shaded(colour), LINE)
    canvas.fill(polygon((38, 36), (60, 36), (38, 58)).mirrored(), c.INK)
    return canvas.toy(box(-56, -57, 56, 38, 14), colour, LINE, 9)


def pill():
    """The dark, slightly clear back of a counter."""
    canvas, shape = sliced(80, 72, 35, [36, 35, 36, 35])
    return canvas.fill(shape, c.INK, 0.72).fill(shape - shape.grown(-4), c.INK)


def key(canvas, shape, colour, pressed):
    """Paints a button's body and lip, and returns the shape of its face."""
    travel = PRESS_TRAVEL if pressed else 0
    body = shape & shape.moved(0, travel)
    inner = body.grown(-LINE)
    face = inner & inner.moved(0, travel - LIP)
    colour = shaded(colour, 0.08) if pressed else colour
    canvas.fill(body, c.INK).fill(inner, shaded(colour, 0.36))
    canvas.gradient(face, lit(colour, 0.22), shaded(colour, 0.04))
    canvas.fill(face - face.moved(0, 4), c.WHITE, 0.25 if pressed else 0.55)
    return face


def button(colour, pressed):
    """A stretchable button."""
    canvas, shape = sliced(96, 96, 36, [40, 44, 40, 44])
    key(canvas, shape, colour, pressed)
    glint = ellipse(0, 0, 8, 4.5).turned(-35).moved(-25, -26 + pressed * PRESS_TRAVEL)
    return canvas.fill(glint, c.WHITE, 0.8)


def round_button(colour, pressed):
    """A round button for one icon."""
    canvas = Canvas(128, 128)
    key(canvas, stroke(120, (0, -3), (0, 3)), colour, pressed)
    glint = ellipse(0, -45, 11, 4.5).turned(-40).moved(0, -3 + pressed * PRESS_TRAVEL)
    return canvas.fill(glint, c.WHITE, 0.8)


def tab(colour):
    """A tab, rounded at the top and flat where it stands on its page."""
    canvas = Canvas(80, 80, border=[32, 32, 32, 12])
    shape = box(-39, -39, 39, 90, 28) & box(-40, -40, 40, 39)
    inner = shape.grown(-LINE)
    canvas.fill(shape, c.INK)
    canvas.gradient(inner, lit(colour, 0.25), colour)
    return canvas.fill(inner - inner.moved(0, 4), c.WHITE, 0.5)


def trough(width, height, colour, sliceable=True):
    """An outlined groove with round ends."""
    radius = height // 2 - 1
    border = [radius + 1, radius, radius + 1, radius] if sliceable else None
    canvas, shape = sliced(width, height, radius, border)
    return canvas.fill(shape, c.INK).hollow(shape.grown(-4), colour)


def bar_fill(colour):
    """The glossy inside of a progress bar."""
    canvas, shape = sliced(48, 36, 17, [18, 17, 18, 17])
    canvas.gradient(shape, lit(colour, 0.2), shaded(colour, 0.12))
    return canvas.fill(stroke(6, (-11, -8), (11, -8)), c.WHITE, 0.55)


def boost_back():
    """The fuel gauge's frame."""
    canvas, shape = sliced(80, 64, 31, [32, 31, 32, 31])
    canvas.fill(shape, c.INK).fill(shape.grown(-4), c.WHITE)
    return canvas.fill(shape.grown(-8), c.INK).hollow(shape.grown(-10), c.SLATE)


def boost_fill():
    """The whole length of the fuel, to be cut by a fill amount."""
    canvas, shape = sliced(480, 44, 21, None)
    canvas.fill(shape, c.RED)
    for colour, start in ((c.ORANGE, -240), (c.YELLOW, -40)):
        canvas.fill(shape, colour, ((canvas.x - start) / 220).clip(0, 1))
    for x in range(-210, 240, 42):
        canvas.fill(stroke(11, (x, -26), (x + 16, 0), (x, 26)) & shape, c.WHITE, 0.2)
    canvas.fill(shape - shape.moved(0, -6), c.INK, 0.18)
    return canvas.fill(stroke(6, (-220, -12), (220, -12)), c.WHITE, 0.5)


def switch(is_on):
    """A whole switch, with its knob at one end."""
    canvas = trough(128, 72, c.APPLE if is_on else c.GREY, sliceable=False)
    return canvas.toy(circle(28 if is_on else -28, 0, 26), c.FROST, 4)


def field(size, radius):
    """A white outlined recess, for typing in or ticking."""
    canvas, shape = sliced(size, size, radius, [radius + 8] * 4)
    return canvas.fill(shape, c.INK).hollow(shape.grown(-LINE), c.WHITE, 6)


def plain(size, radius, colour=c.WHITE):
    """A flat rounded rectangle."""
    canvas, shape = sliced(size, size, radius, [radius + 1] * 4)
    return canvas.fill(shape, colour)


def selection_frame():
    """A white rim to tint and lay over a card."""
    canvas, shape = sliced(80, 80, 28, [32] * 4)
    return canvas.fill(shape - shape.grown(-8))


def bubble_tail():
    """The point of a speech bubble; its top 16 pixels overlap the bubble."""
    point = polygon((-26, -36), (26, -36), (0, 14)).grown(2)
    canvas = Canvas(64, 48).fill(point.grown(4) & box(-32, -12, 32, 24), c.INK)
    return canvas.fill(point)


def badge():
    """A red dot that stretches to hold a number."""
    canvas, shape = sliced(56, 56, 27, [27] * 4)
    canvas.fill(shape, c.INK).fill(shape.grown(-3.5))
    return canvas.gradient(shape.grown(-7), lit(c.RED, 0.15), shaded(c.RED, 0.1))


def sprites():
    """Every widget by name."""
    made = {
        "Window": window(), "Well": well(), "Pill": pill(), "Badge": badge(),
        "Card": card(c.WHITE), "CardGold": card(lit(c.GOLD, 0.5)),
        "Ribbon": ribbon(c.RED), "RibbonPurple": ribbon(c.PURPLE),
        "TabOn": tab(c.GOLD), "TabOff": tab(c.GREY), "TabWhite": tab(c.WHITE),
        "BarBack": trough(56, 44, c.SLATE),
        "BoostBack": boost_back(), "BoostFill": boost_fill(),
        "SwitchOn": switch(True), "SwitchOff": switch(False),
        "Checkbox": field(72, 18), "InputField": field(80, 24),
        "SliderHandle": Canvas(72, 72).toy(circle(0, 0, 29), c.GOLD, LINE, 7),
        "ScrollTrack": plain(20, 8, shaded(c.PARCHMENT, 0.12)),
        "ScrollHandle": plain(20, 8, c.AZURE),
        "Bubble": card(c.WHITE, radius=46), "BubbleTail": bubble_tail(),
        "SelectionFrame": selection_frame(), "RoundedRect": plain(64, 24),
        "Circle": Canvas(128, 128).fill(circle(0, 0, 63)),
    }
    for name, colour in FILL_COLOURS.items():
        made[f"BarFill{name}"] = bar_fill(colour)
    for name, colour in BUTTON_COLOURS.items():
        for state, pressed in (("", False), ("Pressed", True)):
            made[f"Button{name}{state}"] = button(colour, pressed)
            made[f"Round{name}{state}"] = round_button(colour, pressed)
    return made
