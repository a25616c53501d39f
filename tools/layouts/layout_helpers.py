"""Building blocks of the layout generators: node descriptions in the form the
template loader reads (platform/res/template.h) and the writer that puts the
files under the data folder. Every write_*_layouts.py script builds its
screens and templates from these; run one with --data DIR to write into
another folder (the layouts test compares such a run with data/)."""
import argparse
import json
import pathlib

DATA = pathlib.Path(__file__).resolve().parents[2] / "data"
PREFABS = "ComResources/2DPrefabs"
WHITE = "#ffffff"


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
