"""Money texts as the tables write them: a number followed by one of the
suffixes K M B T P E Z Y. The multipliers from T on are the single-precision
roundings of the powers of ten, as the game's own parser uses them."""

SUFFIXES = ["K", "M", "B", "T", "P", "E", "Z", "Y"]
MULTIPLIERS = {
    "K": 1000.0,
    "M": 1e6,
    "B": 1e9,
    "T": 999999995904.0,
    "P": 999999986991104.0,
    "E": 9.999999843067494e17,
    "Z": 1.0000000200408773e21,
    "Y": 1.0000000138484279e24,
}
# Below these bounds the value is written with the suffix of the row.
BOUNDS = [
    (1e6, "K"),
    (1e9, "M"),
    (999999995904.0, "B"),
    (999999986991104.0, "T"),
    (9.999999843067494e17, "P"),
    (1.0000000200408773e21, "E"),
    (1.0000000138484279e24, "Z"),
]


def parse(text):
    """The coin amount of a money text ("1.5K" -> 1500)."""
    for suffix in SUFFIXES:
        if suffix in text:
            return float(text[:-1]) * MULTIPLIERS[suffix]
    return float(text)


def suffix_for(value):
    if value < 1000:
        return ""
    for bound, suffix in BOUNDS:
        if value < bound:
            return suffix
    return "Y"


def write(value, digits=3):
    """A money text with `digits` significant digits ("1.52K", "215M", "150")."""
    suffix = suffix_for(value)
    scaled = value / MULTIPLIERS[suffix] if suffix else value
    if scaled >= 10 ** digits:  # only past the Y row
        return "%d%s" % (round(scaled), suffix)
    exponent = len(str(int(scaled))) if scaled >= 1 else 1
    text = "%.*f" % (max(digits - exponent, 0), scaled)
    if "." in text:
        text = text.rstrip("0").rstrip(".")
    # Rounding may carry into the next suffix (999.6K -> 1000K): write it there.
    if suffix and float(text) >= 1000 and suffix != "Y":
        return write(float(text) * MULTIPLIERS[suffix] * 1.0000001, digits)
    return text + suffix
