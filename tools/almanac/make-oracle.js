#!/usr/bin/env node
// Writes the independent reference the almanac's tests compare against: the
// instants of the 24 solar terms of 1912 to 2200 and of every new moon from
// November 1911 to January 2202, in Terrestrial Time, as the npm package
// astronomy-engine (MIT licence) computes them. Run by hand, like
// make-lunar-table.js; the tests read the committed files and download
// nothing:
//
//   mkdir -p /tmp/oracle && (cd /tmp/oracle && npm install astronomy-engine@2.1.19)
//   NODE_PATH=/tmp/oracle/node_modules tools/almanac/make-oracle.js tests/almanac
//
// Terrestrial Time keeps Delta T out of the comparison. Each line is
// "YEAR<TAB>TERM<TAB>JULIAN_DATE_TT" (TERM 0 is 소한 at 285°, 23 동지 at 270°)
// or "JULIAN_DATE_TT" for a new moon.
'use strict';
const fs = require('fs');
const path = require('path');
const Astronomy = require('astronomy-engine');

// The version installed, from the package's own metadata beside its main file.
const version = JSON.parse(fs.readFileSync(
    path.join(path.dirname(require.resolve('astronomy-engine')), 'package.json'), 'utf8')).version;
const J2000 = 2451545.0;

function timeOfTT(jd) {
    // AstroTime counts UT days from J2000; find the UT whose TT is jd.
    let t = Astronomy.MakeTime(jd - J2000);
    for (let i = 0; i < 3; ++i) t = Astronomy.MakeTime(t.ut + (jd - J2000 - t.tt));
    return t;
}

function terms() {
    const lines = [];
    for (let year = 1912; year <= 2200; ++year) {
        for (let term = 0; term < 24; ++term) {
            const longitude = (285 + 15 * term) % 360;
            const fromEquinox = longitude >= 285 ? longitude - 360 : longitude;
            const equinox = Date.UTC(year, 2, 20) / 86400000 + 2440587.5;
            const guess = equinox + fromEquinox / (360 / 365.2422);
            const found = Astronomy.SearchSunLongitude(longitude, timeOfTT(guess - 8), 16);
            lines.push(`${year}\t${term}\t${(found.tt + J2000).toFixed(6)}`);
        }
    }
    return lines;
}

// The new moon as the instant the Moon's geocentric longitude equals the
// Sun's apparent longitude (with aberration), both on the true ecliptic of
// date: astronomy-engine's own SearchMoonPhase compares the Moon with the
// Sun's geometric direction, which puts new moons about 40 s later.
function moonMinusSun(time) {
    const moon = Astronomy.EclipticGeoMoon(time).lon;
    const sun = Astronomy.SunPosition(time).elon;
    let difference = (moon - sun) % 360;
    if (difference <= -180) difference += 360;
    if (difference > 180) difference -= 360;
    return difference;
}

function newMoons() {
    const lines = [];
    const end = Date.UTC(2202, 0, 1) / 86400000 + 2440587.5;
    let time = timeOfTT(Date.UTC(1911, 10, 1) / 86400000 + 2440587.5);
    for (;;) {
        const rough = Astronomy.SearchMoonPhase(0, time, 40);
        const moon = Astronomy.Search(moonMinusSun, rough.AddDays(-0.1), rough.AddDays(0.1),
            { dt_tolerance_seconds: 0.01 });
        if (moon.tt + J2000 >= end) break;
        lines.push((moon.tt + J2000).toFixed(6));
        time = moon.AddDays(20);
    }
    return lines;
}

function write(file, description, lines) {
    const header = `# ${description}, in Terrestrial Time, from astronomy-engine ${version}\n` +
        '# (MIT licence), by tools/almanac/make-oracle.js.\n';
    fs.writeFileSync(file, header + lines.join('\n') + '\n');
    console.log(`wrote ${file}: ${lines.length} lines`);
}

const folder = process.argv[2];
if (!folder) {
    console.error('usage: make-oracle.js FOLDER');
    process.exit(2);
}
write(path.join(folder, 'oracle-solar-terms.tsv'), 'The solar terms of 1912 to 2200', terms());
write(path.join(folder, 'oracle-new-moons.tsv'), 'The new moons from November 1911 to January 2202', newMoons());
