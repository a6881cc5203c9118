#!/usr/bin/env python3
"""Writes the encyclopedia's moving pictures from the bodies' idle clips and points the tables at
them: assets/Character/Show/<name>.json for each row of config/character_info and
assets/Character/EnemyShow/<name>.json for each row of config/enemy_property, each a canvas
image that loops its body's idle frames (ShowIdleCom). The tables' "charactericon" cells become
"Character/Show/<name>" and "Character/EnemyShow/<name>"; nothing else in them changes.
A rerun changes nothing. Usage: make_show_pictures.py [ASSETS_DIR]"""
import json
import sys
from pathlib import Path

# The picture's box on the canvas; each frame keeps its shape inside it.
BOX = [180, 180]

TABLES = [
    ("config/character_info.txt", "Character/Show"),
    ("config/enemy_property.txt", "Character/EnemyShow"),
]


def read_json(path):
    with open(path, encoding="utf-8") as f:
        return json.load(f)


def find_controller(node):
    for c in node.get("components", []):
        if c.get("type") == "Animator":
            return c.get("fields", {}).get("controller")
    for child in node.get("children", []):
        found = find_controller(child)
        if found:
            return found
    return None


def idle_clip(assets, body):
    controller = find_controller(read_json(assets / (body + ".json")))
    if not controller:
        raise SystemExit(f"{body}: the body has no animator")
    anim = read_json(assets / (controller + ".json"))
    idle = anim.get("idle")
    for clip in anim.get("clips", []):
        if clip.get("name") == idle and clip.get("frames"):
            return clip["frames"], float(clip.get("length", 1.0))
    raise SystemExit(f"{controller}: no idle clip with frames")


def picture(name, frames, length):
    return {
        "name": name,
        "layer": "UI",
        "transform": {"type": "RectTransform", "fields": {"sizeDelta": BOX}},
        "components": [
            {"type": "Image", "fields": {"sprite": frames[0], "preserveAspect": True, "raycastTarget": False}},
            {"type": "ShowIdleCom", "fields": {"frames": frames, "length": length}},
        ],
    }


def write_if_changed(path, text):
    if path.exists() and path.read_text(encoding="utf-8") == text:
        return
    path.parent.mkdir(parents=True, exist_ok=True)
    path.write_text(text, encoding="utf-8")


def main():
    assets = Path(sys.argv[1]) if len(sys.argv) > 1 else Path(__file__).resolve().parent.parent / "assets"
    for table, folder in TABLES:
        lines = (assets / table).read_text(encoding="utf-8").split("\n")
        columns = [c.strip() for c in lines[1].split("\t")]
        name_at, show_at, path_at = columns.index("name"), columns.index("charactericon"), columns.index("path")
        for i in range(2, len(lines)):
            cells = lines[i].split("\t")
            if len(cells) <= max(name_at, show_at, path_at) or not cells[path_at].strip():
                continue
            name = cells[name_at].strip()
            frames, length = idle_clip(assets, cells[path_at].strip())
            write_if_changed(assets / folder / (name + ".json"), json.dumps(picture(name, frames, length)) + "\n")
            cells[show_at] = folder + "/" + name
            lines[i] = "\t".join(cells)
        write_if_changed(assets / table, "\n".join(lines))


if __name__ == "__main__":
    main()
