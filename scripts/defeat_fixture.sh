# Sourced by the check scripts that need a battle the crystal loses.
# Usage: make_defeat_assets ASSETS_DIR COPY_DIR (copies the content and makes every enemy of
# level 3 the last chapter's boss, enemy type 50)
make_defeat_assets() {
  cp -r "$1" "$2"
  python3 - "$2/GameLevel/easylevel.json" <<'PY'
import json, sys
path = sys.argv[1]
level = json.load(open(path))
for component in level["components"]:
    for model in component.get("fields", {}).get("levelModelList", []):
        if model["levelID"] == 3:
            for round in model["roundList"]:
                for enemy in round["enemyList"]:
                    enemy["enemyType"] = 50
json.dump(level, open(path, "w"))
PY
}
