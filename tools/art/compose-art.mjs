// Writes the SVG sources of the packaged pictures: the player avatars and the
// loading and game screen art, and the application's icon for the desktop.
// Icons come from the Iconify JSON icon sets in node_modules (argument 1); the
// SVG files go to the folder in argument 2, named by the packaged path they
// are rendered to ("HeadIcon/1.svg"; the desktop icon "hicolor/tarnvale.svg").
import { mkdirSync, readFileSync, writeFileSync } from "node:fs";
import { dirname, join } from "node:path";

const [modules, out] = process.argv.slice(2);
if (!modules || !out) {
  console.error("usage: node compose-art.mjs NODE_MODULES OUT_DIR");
  process.exit(2);
}

function iconSet(name) {
  return JSON.parse(readFileSync(join(modules, "@iconify-json", name, "icons.json"), "utf8"));
}

// An icon as a nested <svg> placed at (x, y), `size` wide and high.
function placeIcon(set, name, x, y, size, color) {
  const icon = set.icons[name];
  if (!icon) throw new Error(`no icon "${name}" in ${set.prefix}`);
  const width = icon.width ?? set.width ?? 16;
  const height = icon.height ?? set.height ?? 16;
  const style = color ? ` color="${color}"` : "";
  return `<svg x="${x}" y="${y}" width="${size}" height="${size}" viewBox="0 0 ${width} ${height}"${style}>${icon.body}</svg>`;
}

function write(path, width, height, body) {
  const file = join(out, `${path}.svg`);
  mkdirSync(dirname(file), { recursive: true });
  writeFileSync(
    file,
    `<svg xmlns="http://www.w3.org/2000/svg" width="${width}" height="${height}" viewBox="0 0 ${width} ${height}">${body}</svg>\n`,
  );
}

const emoji = iconSet("fluent-emoji-flat");
const game = iconSet("game-icons");

// Avatars: an animal on a soft disc, numbered from 1 in this order.
const avatars = [
  ["cat-face", "#ffe3b3"], ["dog-face", "#d8ecff"], ["tiger-face", "#ffd6c2"], ["panda", "#dff5e1"],
  ["fox", "#ffe0cc"], ["rabbit-face", "#f3e0ff"], ["bear", "#f5e6d3"], ["lion", "#fff1b8"],
  ["koala", "#e2e8f0"], ["frog", "#d9f7c6"], ["monkey-face", "#ffe9d6"], ["pig-face", "#ffdbe6"],
  ["hamster", "#fff0db"], ["wolf", "#dde4f2"], ["penguin", "#d6f1ff"], ["unicorn", "#f9e1ff"],
];
avatars.forEach(([name, disc], index) => {
  const body =
    `<circle cx="80" cy="80" r="78" fill="${disc}"/>` +
    `<circle cx="80" cy="80" r="76" fill="none" stroke="#ffffff" stroke-width="4" stroke-opacity="0.8"/>` +
    placeIcon(emoji, name, 28, 28, 104);
  write(`HeadIcon/${index + 1}`, 160, 160, body);
});

// Screen backgrounds: quiet vertical gradients with a few soft lights.
function background(top, bottom, glow) {
  return (
    `<defs><linearGradient id="sky" x1="0" y1="0" x2="0" y2="1">` +
    `<stop offset="0" stop-color="${top}"/><stop offset="1" stop-color="${bottom}"/></linearGradient>` +
    `<radialGradient id="glow"><stop offset="0" stop-color="${glow}" stop-opacity="0.35"/>` +
    `<stop offset="1" stop-color="${glow}" stop-opacity="0"/></radialGradient></defs>` +
    `<rect width="720" height="1280" fill="url(#sky)"/>` +
    `<circle cx="140" cy="220" r="260" fill="url(#glow)"/>` +
    `<circle cx="620" cy="760" r="320" fill="url(#glow)"/>` +
    `<circle cx="260" cy="1180" r="240" fill="url(#glow)"/>`
  );
}
write("ComResources/UI/LoadingBackground", 720, 1280, background("#1d2b53", "#2f6f8f", "#9fd8ff"));
write("ComResources/UI/GameBackground", 720, 1280, background("#3a7bd5", "#7fc8a9", "#fff3c4"));

// The loading spinner: a golden cog; the logo: crossed swords with the sun and a cloud above.
write("ComResources/UI/LoadingSpinner", 128, 128, placeIcon(game, "cog", 4, 4, 120, "#ffd166"));
const logo = placeIcon(emoji, "crossed-swords", 24, 40, 192) + placeIcon(emoji, "sun-behind-small-cloud", 150, 4, 100);
write("ComResources/UI/Logo", 256, 256, logo);

// The desktop icon: the logo on a rounded tile in the loading screen's colours.
write(
  "hicolor/tarnvale",
  256,
  256,
  `<defs><linearGradient id="tile" x1="0" y1="0" x2="0" y2="1">` +
    `<stop offset="0" stop-color="#1d2b53"/><stop offset="1" stop-color="#2f6f8f"/></linearGradient></defs>` +
    `<rect x="8" y="8" width="240" height="240" rx="48" fill="url(#tile)"/>` +
    `<svg x="28" y="28" width="200" height="200" viewBox="0 0 256 256">${logo}</svg>`,
);
