#!/usr/bin/env bash
# Copies the icons that tools/game_art/catalog.json names out of the openly licensed icon set
# (npm package @iconify-json/game-icons, CC BY 3.0) into tools/game_art/icons/, each as a whole
# SVG file with the set's view box, together with the set's info.json (author, licence, version).
# Only this step needs npm; the art tool and its tests read the committed copies.
#
#   tools/game_art/fetch_icons.sh [CACHE_DIR]     (default: ~/.cache/quillon/icon-set)
set -euo pipefail

here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
catalog="$here/catalog.json"
out="$here/icons"
cache="${1:-${XDG_CACHE_HOME:-$HOME/.cache}/quillon/icon-set}"
package="@iconify-json/game-icons"
version="$(node -e 'console.log(require(process.argv[1]).iconSet.version)' "$catalog")"
integrity="$(node -e 'console.log(require(process.argv[1]).iconSet.integrity)' "$catalog")"

mkdir -p "$cache"
cd "$cache"
[ -f package.json ] || echo '{"name": "quillon-icon-cache", "private": true}' > package.json
# The set is data only; no install script of any package runs.
npm install --ignore-scripts --no-audit --no-fund --save-exact "$package@$version" >/dev/null

# npm checked the tarball against the lock's integrity; the lock must name the pinned tarball.
node - "$cache/package-lock.json" "$package" "$version" "$integrity" <<'JS'
const [lockFile, name, version, integrity] = process.argv.slice(2);
const entry = (require(lockFile).packages || {})["node_modules/" + name];
if (!entry || entry.version !== version || entry.integrity !== integrity) {
  console.error(`fetch_icons: ${name} in ${lockFile} is not version ${version} with integrity ${integrity}`);
  process.exit(1);
}
JS

# Copy into a fresh folder beside the old one, then swap, so a failure leaves the old copy whole.
node - "$catalog" "$cache/node_modules/$package" "$out.new" <<'JS'
const fs = require("fs");
const path = require("path");
const [catalogFile, setDir, outDir] = process.argv.slice(2);
const catalog = JSON.parse(fs.readFileSync(catalogFile, "utf8"));
const set = JSON.parse(fs.readFileSync(path.join(setDir, "icons.json"), "utf8"));
const names = new Set([catalog.crystalIcon]);
for (const list of ["careers", "enemies", "talents", "icons"])
  for (const entry of catalog[list]) names.add(entry.icon);
for (const scene of catalog.scenes) for (const prop of scene.props) names.add(prop);
fs.rmSync(outDir, { recursive: true, force: true });
fs.mkdirSync(outDir, { recursive: true });
for (const name of [...names].sort()) {
  // A few icons keep a local file name of their own; iconSources maps it to the set's name.
  const source = (catalog.iconSources || {})[name] || name;
  const icon = set.icons[source];
  if (!icon) {
    console.error(`fetch_icons: the set has no icon "${source}"`);
    process.exit(1);
  }
  const width = icon.width || set.width || 16, height = icon.height || set.height || 16;
  const left = icon.left || set.left || 0, top = icon.top || set.top || 0;
  const svg = `<svg xmlns="http://www.w3.org/2000/svg" width="${width}" height="${height}" ` +
              `viewBox="${left} ${top} ${width} ${height}">${icon.body}</svg>\n`;
  fs.writeFileSync(path.join(outDir, name + ".svg"), svg);
}
fs.copyFileSync(path.join(setDir, "info.json"), path.join(outDir, "info.json"));
console.log(`fetch_icons: ${names.size} icons copied`);
JS
rm -rf "$out"
mv "$out.new" "$out"
