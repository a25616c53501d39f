"""Building blocks of the layout generators: node descriptions in the form the
template loader reads (platform/res/template.h) and the writer that puts the
files under the data folder. Every write_*_layouts.py script builds its
screens and templates from these; run one with --data DIR to write into
another folder (the layouts test compares such a run with data/).

The game's look comes from one table, data/ComResources/Style/Style.json:
a small palette, the text styles by role and the nine-slice frames
(pictures rendered by tools/art/render_style_art.py). The style helpers
below (styled, framed, role_button, close_corner, popup_card, backdrop,
backing, pill) read it, so every template draws the same frames, buttons
and texts."""
import argparse
import json
import pathlib

DATA = pathlib.Path(__file__).resolve().parents[2] / "data"
PREFABS = "ComResources/2DPrefabs"
WHITE = "#ffffff"
# Always the source tree's table, also when writing into another folder.
STYLE = json.loads((DATA / "ComResources/Style/Style.json").read_text(encoding="utf-8"))


def rect(x=0, y=0, w=100, h=100, anchor=(0.5, 0.5), pivot=(0.5, 0.5)):
    """A rect of size w x h whose pivot sits at (x, y) from its anchor; y grows upwards."""
    return {"anchorMin": list(anchor), "anchorMax": list(anchor), "pivot": list(pivot),
            "anchoredPosition": [x, y], "sizeDelta": [w, h]}


def top_rect(x=0, top=0, w=100, h=100, anchor=(0.5, 1), pivot=(0.5, 1)):
    """A rect placed `top` units down from its anchor, for layouts laid out from the top edge."""
    return rect(x, -top, w, h, anchor, pivot)


def stretch():
    """A rect filling its parent."""
    return {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]}


def node(name, r, components=(), children=(), active=True, tag=None):
    out = {"name": name, "rect": r}
    if tag:
        out["tag"] = tag
    if not active:
        out["active"] = False
    if components:
        out["components"] = list(components)
    if children:
        out["children"] = list(children)
    return out


def instance(template, name=None, r=None, active=True):
    """A node built from the template under ComResources/2DPrefabs/; name, rect
    members and the active flag given here override the template's."""
    out = {"template": f"{PREFABS}/{template}"}
    if name is not None:
        out["name"] = name
    if r:
        out["rect"] = r
    if not active:
        out["active"] = False
    return out


def text(value, size, align="MiddleCenter", color=WHITE, style=None, outline=None, wrap=False):
    """A Text component; outline is (width, colour)."""
    fields = {"text": value, "font_size": size, "alignment": align, "color": color,
              "raycast_target": False, "wrap": wrap}
    if style:
        fields["font_style"] = style
    if outline:
        fields["outline_width"], fields["outline_color"] = outline
    return {"type": "Text", "fields": fields}


def image(sprite=None, color=WHITE, touch=False, aspect=False):
    fields = {"color": color, "raycast_target": touch}
    if sprite:
        fields["sprite"] = sprite
    if aspect:
        fields["preserve_aspect"] = True
    return {"type": "Image", "fields": fields}


def component(type_name, **fields):
    return {"type": type_name, "fields": fields}


# ---- the shared style ----

def color(value):
    """A palette colour by name ("confirm", "ink"), or a colour written out ("#rrggbbaa")."""
    return STYLE["palette"].get(value, value) if isinstance(value, str) else value


def styled(value, role, align="MiddleCenter", wrap=False, size=None, text_color=None):
    """A Text in the style of its role in the text-style table (title, body,
    button, counter, hint, ...); size and colour may be set for one text."""
    spec = STYLE["text"][role]
    outline = spec.get("outline")
    return text(value, size or spec["size"], align, color(text_color or spec["color"]), spec.get("style"),
                (outline[0], color(outline[1])) if outline else None, wrap)


def framed(role, tint=WHITE, touch=False):
    """An Image drawing the frame of a role (popup, ribbon, plate, backing,
    pill, slot, confirm, video, close, neutral) as a nine-slice picture."""
    spec = STYLE["frames"][role]
    component_ = image(spec["sprite"], color(tint), touch)
    if "border" in spec:
        component_["fields"]["slice_border"] = spec["border"]
        component_["fields"]["slice_scale"] = spec.get("scale", 1)
    return component_


def _button(target_graphic):
    return component("Button", targetGraphic=target_graphic) if target_graphic else component("Button")


def role_button(name, r, role, caption=None, caption_role="button", children=(), active=True, label="Text",
                components=(), target_graphic=None, button=True):
    """A glossy button coloured by its role: confirm (go on, take), video
    (watch a video for a reward), close (leave, refuse), neutral (others).
    Its caption, when given, is the child `label` filling the button;
    target_graphic is the path of the image its press tints. With button
    False it has no Button component: for a press taken by a press listener
    (UIEventListener) alone."""
    kids = [node(label, stretch(), [styled(caption, caption_role)])] if caption is not None else []
    parts = [framed(role, touch=True), *([_button(target_graphic)] if button else []), *components]
    return node(name, r, parts, [*kids, *children], active)


def close_corner(name, x, y, size=64, label="Text", target_graphic=None, button=True):
    """The round red close button at a card's top right corner (button as in role_button)."""
    parts = [framed("close_corner", touch=True), *([_button(target_graphic)] if button else [])]
    return node(name, rect(x, y, size, size), parts, [
        node(label, stretch(), [styled("×", "button", size=int(size * 0.6))])])


def backdrop():
    """The dim layer of a popup's top node: covers the screen and takes its touches."""
    return image(color=color("dim"), touch=True)


def popup_card(width, height, title=None, children=(), y=0, name="Card", title_name="Title", ribbon_width=None):
    """A framed popup card of width x height centred at y, with a title
    ribbon across its top edge. The title text is the card's child
    `title_name` (its path stays Card/Title), drawn over the ribbon."""
    # Clear of the close corner at the card's top right.
    ribbon_w = ribbon_width or min(width - 160, 440)
    ribbon_y = height / 2 - 8
    head = []
    if title is not None:
        head = [node("Ribbon", rect(0, ribbon_y, ribbon_w, 84), [framed("ribbon")]),
                node(title_name, rect(0, ribbon_y + 6, ribbon_w - 100, 64), [styled(title, "title")])]
    return node(name, rect(0, y, width, height), [framed("popup", touch=True)], [*head, *children])


def backing(name, r, value, role="hint", label="Label", active=True):
    """A text on the dark backing that keeps it readable over any screen."""
    return node(name, r, [framed("backing")], [
        node(label, {**stretch(), "sizeDelta": [-36, -20]}, [styled(value, role, wrap=True)])], active=active)


def pill(name, r, children=()):
    """The rounded dark counter plate of the head-up display."""
    return node(name, r, [framed("pill")], children)


class Output:
    """Where a generator writes: the data folder, or the one given by --data."""

    def __init__(self, description):
        parser = argparse.ArgumentParser(description=description)
        parser.add_argument("--data", type=pathlib.Path, default=DATA,
                            help="data folder to write into (default: the packaged data/)")
        self.root = parser.parse_args().data

    def template(self, name, description):
        self._write(f"{PREFABS}/{name}.json", description)

    def screen(self, name, roots):
        self._write(f"Layouts/{name}.json", {"roots": list(roots)})

    def _write(self, relative, description):
        file = self.root / relative
        file.parent.mkdir(parents=True, exist_ok=True)
        file.write_text(json.dumps(description, ensure_ascii=False, indent=1) + "\n", encoding="utf-8")
