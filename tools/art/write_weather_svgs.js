// Writes the SVG sources of the weather screen's pictures into a folder:
// one Meteocons icon per condition id (Icon/<id>), the six air-quality
// leaves and bars (Icon/Air/Leaf<grade>, Icon/Air/Heng<grade>) and the sky
// pieces (Icon/Sky/Cloud*, Icon/Sky/Rain, Icon/Sky/Train).
//   node write_weather_svgs.js --icons <@iconify-json/meteocons dir> --out <dir>
'use strict';
const fs = require('fs');
const path = require('path');

function argument(name) {
  const at = process.argv.indexOf(name);
  if (at < 0 || at + 1 >= process.argv.length) throw new Error('missing ' + name);
  return process.argv[at + 1];
}

const iconSet = JSON.parse(fs.readFileSync(path.join(argument('--icons'), 'icons.json'), 'utf8'));
const out = argument('--out');
const names = JSON.parse(fs.readFileSync(path.join(__dirname, 'weather_icon_names.json'), 'utf8'));

function write(relative, svg) {
  const file = path.join(out, relative + '.svg');
  fs.mkdirSync(path.dirname(file), { recursive: true });
  fs.writeFileSync(file, svg);
}

// The icons are animated (SMIL); a picture shows them at rest, with the parts
// that the animations fade in (rain drops, snow flakes) visible.
function stillFrame(body) {
  return body.replace(/<animate(Transform|Motion)?\b[^>]*\/>/g, '')
    .replace(/<animate(Transform|Motion)?\b[^>]*>[\s\S]*?<\/animate(Transform|Motion)?>/g, '')
    .replace(/ opacity="0"/g, '');
}

function iconBody(name) {
  const icon = iconSet.icons[name] || (iconSet.aliases && iconSet.icons[iconSet.aliases[name].parent]);
  if (!icon) throw new Error('no icon ' + name + ' in the set');
  return { body: stillFrame(icon.body), width: icon.width || iconSet.width, height: icon.height || iconSet.height };
}

for (const [id, name] of Object.entries(names)) {
  const icon = iconBody(name);
  write(id, `<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 ${icon.width} ${icon.height}">${icon.body}</svg>`);
}

// Air-quality grades 0..5: excellent, good, light, moderate, heavy, severe.
const gradeColours = ['#3ec46d', '#f2c230', '#ff9234', '#f0483e', '#a855c8', '#8c1c3a'];
gradeColours.forEach((colour, grade) => {
  write(`Air/Leaf${grade}`,
    `<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 64 64">` +
    `<path d="M10 54 C10 24 28 8 56 8 C56 36 40 54 10 54 Z" fill="${colour}"/>` +
    `<path d="M12 52 C24 38 34 28 48 16" stroke="#ffffff" stroke-opacity="0.75" stroke-width="3" fill="none" stroke-linecap="round"/>` +
    `</svg>`);
  write(`Air/Heng${grade}`,
    `<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 96 24">` +
    `<rect x="1" y="1" width="94" height="22" rx="11" fill="${colour}"/></svg>`);
});

// Soft white clouds of three sizes, drawn over the sky.
function cloud(width, height, puffs) {
  const circles = puffs.map(([x, y, r]) => `<circle cx="${x}" cy="${y}" r="${r}"/>`).join('');
  return `<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 ${width} ${height}">` +
    `<defs><linearGradient id="shade" x1="0" y1="0" x2="0" y2="1">` +
    `<stop offset="0" stop-color="#ffffff" stop-opacity="0.95"/>` +
    `<stop offset="1" stop-color="#dde8f3" stop-opacity="0.85"/></linearGradient></defs>` +
    `<g fill="url(#shade)">${circles}<rect x="${puffs[0][0]}" y="${height * 0.55}" width="${width - 2 * puffs[0][0]}" height="${height * 0.3}" rx="${height * 0.15}"/></g></svg>`;
}
write('Sky/CloudSmall', cloud(240, 110, [[50, 70, 32], [105, 50, 40], [165, 62, 34], [195, 75, 25]]));
write('Sky/CloudMiddle', cloud(320, 140, [[60, 90, 40], [130, 60, 55], [210, 72, 46], [260, 95, 32]]));
write('Sky/CloudBig', cloud(420, 180, [[80, 115, 52], [170, 75, 70], [270, 90, 60], [340, 120, 42]]));

// Rain streaks over a transparent layer; tiled across the screen.
let streaks = '';
for (let i = 0; i < 60; ++i) {
  const x = (i * 97) % 360;
  const y = (i * 53) % 640;
  streaks += `<line x1="${x}" y1="${y}" x2="${x - 10}" y2="${y + 34}"/>`;
}
write('Sky/Rain', `<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 360 640">` +
  `<g stroke="#cfe3ff" stroke-opacity="0.55" stroke-width="2.5" stroke-linecap="round">${streaks}</g></svg>`);

// A small aeroplane with a vapour trail that crosses fair skies, flying left.
write('Sky/Train', `<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 400 60"><g transform="translate(400 0) scale(-1 1)">` +
  `<defs><linearGradient id="trail" x1="0" x2="1"><stop offset="0" stop-color="#ffffff" stop-opacity="0"/>` +
  `<stop offset="1" stop-color="#ffffff" stop-opacity="0.8"/></linearGradient></defs>` +
  `<rect x="0" y="28" width="330" height="5" rx="2.5" fill="url(#trail)"/>` +
  `<g fill="#ffffff"><path d="M330 24 L385 26 C396 27 396 35 385 36 L330 38 Z"/>` +
  `<path d="M352 27 L338 4 L348 4 L372 27 Z"/><path d="M352 35 L338 58 L348 58 L372 35 Z"/>` +
  `<path d="M332 26 L326 14 L333 14 L342 26 Z"/></g></g></svg>`);

// The temperature points of the curves.
write('Sky/Dot', `<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 32 32">` +
  `<circle cx="16" cy="16" r="12" fill="#ffffff" stroke="#ffffff" stroke-opacity="0.35" stroke-width="6"/></svg>`);
