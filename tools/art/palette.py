"""The one palette of the game: every model and picture takes its colours from here.

A colour is an sRGB triple of integers from 0 to 255, as PIL takes it.
"""


def from_hex(text):
    """The colour written as "RRGGBB"."""
    return tuple(bytes.fromhex(text))


def mix(first, second, amount):
    """The colour `amount` (0 to 1) of the way from `first` to `second`."""
    return tuple(round(a + (b - a) * amount) for a, b in zip(first, second))


def lighter(colour, amount):
    """`colour` moved towards white."""
    return mix(colour, WHITE, amount)


def darker(colour, amount):
    """`colour` moved towards the ink, so that shades stay cool instead of turning grey."""
    return mix(colour, INK, amount)


INK = from_hex("27244A")
WHITE = from_hex("FFFFFF")
CREAM = from_hex("FFF4DA")
SILVER = from_hex("CFD8E6")
GREY = from_hex("939DB5")
SLATE = from_hex("565E7E")

RED = from_hex("F2484B")
ORANGE = from_hex("FF8A2B")
YELLOW = from_hex("FFDB3D")
GOLD = from_hex("FFBE21")
LIME = from_hex("A5E04A")
GREEN = from_hex("4CC24E")
PINE = from_hex("23935B")
TEAL = from_hex("1FC4B5")
SKY = from_hex("62C6FF")
BLUE = from_hex("2F86F0")
NAVY = from_hex("2F3F8F")
PURPLE = from_hex("8F5BE8")
PINK = from_hex("FF83B5")

SKIN = from_hex("FFCB9E")
WOOD = from_hex("D39552")
BROWN = from_hex("8C5433")
GRASS = from_hex("7FD250")
SAND = from_hex("F7D387")
CLAY = from_hex("E4703F")
SNOW = from_hex("F1F7FF")
ICE = from_hex("A5DDF7")

SKY_ZENITH = from_hex("3D9BF5")
SKY_HORIZON = from_hex("CDEEFF")

# The interface, where it needs a brighter or a quieter tone than the world.
AZURE = from_hex("2FA8FF")
APPLE = from_hex("5FD133")
PARCHMENT = from_hex("ECD9B4")
FROST = from_hex("E4F1FF")
CHESTNUT = from_hex("B86C36")
