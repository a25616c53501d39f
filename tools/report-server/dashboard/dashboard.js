// The dashboard page: fetches the figures from this server, draws them with
// Chart.js and lists them in tables. Texts from the data are only ever set
// as text, never as markup. When everything is drawn, the body's
// data-state becomes "ready" and every canvas carries in data-drawn the
// values read back from the drawn bars and points.
'use strict';

const COLOURS = ['#2f7ed8', '#f28f43', '#47a447', '#c42525', '#8085e9', '#e4d354', '#2b908f',
                 '#f45b5b', '#91e8e1', '#7c3f00', '#a6a6a6'];
const MOST_SERIES = 10;  // more event names than this are drawn as one "other"

async function figures(name) {
  const response = await fetch('/dashboard/' + name + '.json' + window.location.search);
  if (!response.ok) throw new Error(name + ': ' + response.status);
  return response.json();
}

function fillTable(table, header, rows) {
  table.replaceChildren();
  const head = table.createTHead().insertRow();
  for (const text of header) {
    const cell = document.createElement('th');
    cell.textContent = text;
    head.appendChild(cell);
  }
  const body = table.createTBody();
  for (const values of rows) {
    const row = body.insertRow();
    for (const value of values) row.insertCell().textContent = value === null ? '–' : String(value);
  }
}

// The values the chart drew, from the geometry of its elements.
function drawnValues(chart) {
  const horizontal = chart.options.indexAxis === 'y';
  const scale = horizontal ? chart.scales.x : chart.scales.y;
  return chart.data.datasets.map((dataset, index) => chart.getDatasetMeta(index).data.map((element) => {
    if (element.skip) return null;
    const at = horizontal ? element.x : element.y;
    if (chart.config.type === 'line') return Math.round(scale.getValueForPixel(at) * 10) / 10;
    return Math.round(scale.getValueForPixel(at) - scale.getValueForPixel(element.base));
  }));
}

function draw(id, config) {
  const canvas = document.getElementById(id);
  config.options = Object.assign({animation: false, responsive: true, maintainAspectRatio: false}, config.options);
  const chart = new Chart(canvas, config);
  canvas.dataset.drawn = JSON.stringify(drawnValues(chart));
  return chart;
}

function drawEvents(data) {
  const shown = data.series.slice(0, MOST_SERIES);
  const rest = data.series.slice(MOST_SERIES);
  const datasets = shown.map((series, i) => ({label: series.name, data: series.counts,
                                                backgroundColor: COLOURS[i % COLOURS.length]}));
  if (rest.length > 0) {
    const other = data.days.map((_, day) => rest.reduce((sum, series) => sum + series.counts[day], 0));
    datasets.push({label: 'other (' + rest.length + ' names)', data: other, backgroundColor: '#a6a6a6'});
  }
  draw('events-chart', {
    type: 'bar',
    data: {labels: data.days, datasets},
    options: {scales: {x: {stacked: true}, y: {stacked: true, beginAtZero: true, ticks: {precision: 0}}}},
  });
  fillTable(document.getElementById('events-table'), ['event', 'total', ...data.days],
            data.series.map((series) => [series.name, series.counts.reduce((a, b) => a + b, 0), ...series.counts]));
}

function drawStages(data) {
  draw('stages-chart', {
    type: 'bar',
    data: {labels: data.stages.map((stage) => stage.sid),
           datasets: [{label: 'devices', data: data.stages.map((stage) => stage.devices), backgroundColor: COLOURS[0]}]},
    options: {indexAxis: 'y', scales: {x: {beginAtZero: true, ticks: {precision: 0}}}},
  });
  fillTable(document.getElementById('stages-table'), ['stage', 'devices', 'records'],
            data.stages.map((stage) => [stage.sid, stage.devices, stage.records]));
}

function share(returned, cohort) {
  if (returned === null || cohort.new_devices === 0) return null;
  return Math.round(1000 * returned / cohort.new_devices) / 10;
}

function drawDevices(data) {
  const days = data.cohorts.map((cohort) => cohort.day);
  draw('devices-chart', {
    type: 'bar',
    data: {labels: days, datasets: [{label: 'new devices', data: data.cohorts.map((cohort) => cohort.new_devices),
                                     backgroundColor: COLOURS[2]}]},
    options: {scales: {y: {beginAtZero: true, ticks: {precision: 0}}}},
  });
  draw('returns-chart', {
    type: 'line',
    data: {labels: days, datasets: [
      {label: 'day-1 return %', data: data.cohorts.map((c) => share(c.day1_returned, c)), borderColor: COLOURS[0],
       backgroundColor: COLOURS[0], pointRadius: 4, spanGaps: false},
      {label: 'day-7 return %', data: data.cohorts.map((c) => share(c.day7_returned, c)), borderColor: COLOURS[1],
       backgroundColor: COLOURS[1], pointRadius: 4, spanGaps: false},
    ]},
    options: {scales: {y: {min: 0, max: 100}}},
  });
  fillTable(document.getElementById('devices-table'), ['day', 'new devices', 'day-1 returned', 'day-7 returned'],
            data.cohorts.map((c) => [c.day, c.new_devices, c.day1_returned, c.day7_returned]));
}

async function main() {
  try {
    const [events, stages, devices] = await Promise.all([figures('events-per-day'), figures('stages'), figures('devices')]);
    document.getElementById('window').textContent =
        'From ' + events.days[0] + ' to ' + events.days[events.days.length - 1] + ' (UTC, by arrival at the server)';
    drawEvents(events);
    drawStages(stages);
    drawDevices(devices);
    document.body.dataset.state = 'ready';
  } catch (error) {
    document.getElementById('window').textContent = 'The figures could not be loaded: ' + error.message;
    document.body.dataset.state = 'failed: ' + error.message;
  }
}

main();
