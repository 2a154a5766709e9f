#!/usr/bin/env node
// Writes src/korean/LunarTable.inc, the table of the Korean lunar calendar
// that src/korean/Lunar.cpp reads, from the facts of the npm package
// korean-lunar-calendar (the tables of the Korea Astronomy and Space Science
// Institute). The package is only asked for dates through its public
// interface; none of it is copied.
//
// To rerun it, install the package outside the repository and point the
// script at it:
//
//   mkdir -p /tmp/lunarsrc && (cd /tmp/lunarsrc && npm install korean-lunar-calendar)
//   node tools/make-lunar-table.js /tmp/lunarsrc/node_modules/korean-lunar-calendar \
//       > src/korean/LunarTable.inc
//
// Each lunar year from 1391 to 2050 becomes one 32-bit word, laid out as
// src/korean/AlmanacTableLayout.h defines it (LunarYearFields,
// EncodeLunarYear), which the program and the C++ generator share; a script
// cannot include it, so the shifts below are written to match it:
//   bits  0-12  the year's months in their order, the leap month in its
//               place: bit i set when the i-th month has 30 days, clear when
//               it has 29 (12 months, or 13 in a year with a leap month);
//   bits 13-16  the month that the leap month follows, 1 to 12; 0 when the
//               year has none;
//   bits 17-22  days from 1 January of the same solar year (proleptic
//               Gregorian) to lunar 1 January.
// That the written table decodes right is checked when it is compiled
// (Lunar.cpp: the years meet end to end, and known dates fall where the
// Institute puts them) and by tests/korean/LunarTest.cpp, which walks every
// day and compares the dates with ICU's Korean calendar.
// The tables end at solar 2050-12-31 (lunar 2050-11-18): the months of 2050
// from the 11th on have no known length and are written as 29 days;
// Lunar.cpp cuts them at that day.
//
// Before writing anything the script checks that the package counts solar
// days in the proleptic Gregorian calendar (as weekcal does) and that the
// table gives the package's own lunar date for every solar day of the range.
'use strict';

const path = require('path');

// AlmanacTableLayout.h: kFirstPublishedLunarYear, kLastPublishedLunarYear,
// kLeapAfterShift and kNewYearShift.
const kFirstYear = 1391;
const kLastYear = 2050;
const kLeapAfterShift = 13;
const kNewYearShift = 17;
const kLastSolar = [2050, 12, 31];
const kLastLunar = [2050, 11, 18];

function fail(message) {
    process.stderr.write(`make-lunar-table: ${message}\n`);
    process.exit(1);
}

if (process.argv.length !== 3) {
    fail('usage: node tools/make-lunar-table.js PATH/TO/node_modules/korean-lunar-calendar');
}
const packageDir = path.resolve(process.argv[2]);
const packageInfo = require(path.join(packageDir, 'package.json'));
if (packageInfo.name !== 'korean-lunar-calendar') {
    fail(`${packageDir} holds ${packageInfo.name}, not korean-lunar-calendar`);
}
const KoreanLunarCalendar = require(packageDir);
const calendar = new KoreanLunarCalendar();

// weekcal's DayNumber: days from 1899-12-30, proleptic Gregorian. Date.UTC
// counts proleptic Gregorian days for every year from 100 on.
const kMsPerDay = 86400000;
const kDaysFrom1899To1970 = 25569;
function dayNumber(year, month, day) {
    return Date.UTC(year, month - 1, day) / kMsPerDay + kDaysFrom1899To1970;
}
function civil(days) {
    const date = new Date((days - kDaysFrom1899To1970) * kMsPerDay);
    return [date.getUTCFullYear(), date.getUTCMonth() + 1, date.getUTCDate()];
}

// The solar day of a lunar date, or null when the package has no such date.
function solarOfLunar(year, month, day, leap) {
    if (!calendar.setLunarDate(year, month, day, leap)) return null;
    const solar = calendar.getSolarCalendar();
    return dayNumber(solar.year, solar.month, solar.day);
}

// The package's solar calendar: proleptic Gregorian, so 1400 and 1500 are
// common years and 1600 a leap year, and lunar 1391-01-01 is solar
// 1391-02-13 (Julian 1391-02-05, as the Institute writes it).
if (calendar.setSolarDate(1400, 2, 29) || calendar.setSolarDate(1500, 2, 29) ||
    !calendar.setSolarDate(1600, 2, 29)) {
    fail('the package does not count solar days in the Gregorian calendar before 1582');
}
if (solarOfLunar(kFirstYear, 1, 1, false) !== dayNumber(1391, 2, 13)) {
    fail('lunar 1391-01-01 is not solar 1391-02-13 (proleptic Gregorian)');
}

const kFirstDay = dayNumber(1391, 2, 13);
const kLastDay = dayNumber(...kLastSolar);

// Each year: its new year's day and its months in order.
const years = [];
for (let year = kFirstYear; year <= kLastYear; ++year) {
    let leapAfter = 0;
    for (let month = 1; month <= 12; ++month) {
        if (solarOfLunar(year, month, 1, true) !== null) {
            if (leapAfter !== 0) fail(`lunar ${year} has two leap months`);
            leapAfter = month;
        }
    }
    const months = [];  // [month, leap, first day]
    for (let month = 1; month <= 12; ++month) {
        months.push([month, false, solarOfLunar(year, month, 1, false)]);
        if (month === leapAfter) months.push([month, true, solarOfLunar(year, month, 1, true)]);
    }
    years.push({year, leapAfter, months, newYear: months[0][2]});
}

// Month lengths from the first days of consecutive months; the months after
// the end of the tables have none.
for (let i = 0; i < years.length; ++i) {
    const {year, months} = years[i];
    const nextNewYear = i + 1 < years.length ? years[i + 1].newYear : null;
    let bits = 0;
    months.forEach(([month, leap, first], index) => {
        const next = index + 1 < months.length ? months[index + 1][2] : nextNewYear;
        const name = `lunar ${year}-${leap ? 'leap ' : ''}${month}`;
        if (first === null) {
            if (year !== kLastYear || month <= kLastLunar[1]) fail(`${name} is missing`);
            return;
        }
        if (next === null) {
            if (year !== kLastYear || month !== kLastLunar[1]) fail(`${name} has no end`);
            if (kLastDay - first + 1 !== kLastLunar[2]) fail(`the tables do not end at lunar 2050-11-18`);
            return;
        }
        const length = next - first;
        if (length !== 29 && length !== 30) fail(`${name} has ${length} days`);
        // The package's own idea of the month's length agrees.
        if ((solarOfLunar(year, month, 30, leap) !== null) !== (length === 30)) {
            fail(`${name}: the length of the month is not its day count`);
        }
        if (length === 30) bits |= 1 << index;
    });
    const offset = years[i].newYear - dayNumber(year, 1, 1);
    if (offset < 0 || offset > 63) fail(`lunar ${year}-01-01 is ${offset} days after 1 January`);
    years[i].word = bits | (years[i].leapAfter << kLeapAfterShift) | (offset << kNewYearShift);
}

// What Lunar.cpp will compute from the table, for the check below.
function lunarFromTable(days) {
    let i = civil(days)[0] - kFirstYear;
    if (years[i].newYear > days) --i;
    let offset = days - years[i].newYear;
    for (const [index, [month, leap]] of years[i].months.entries()) {
        const length = (years[i].word >> index) & 1 ? 30 : 29;
        if (offset < length) return [years[i].year, month, leap, offset + 1];
        offset -= length;
    }
    fail(`solar day ${days} falls after the last month of lunar ${years[i].year}`);
}

// Every solar day of the range: the package and the table agree. The package
// refuses the ten solar days 1582-10-05 to 1582-10-14, which the Gregorian
// calendar skipped when it began; they are checked from their neighbours by
// the continuity of the day count.
let checked = 0;
for (let days = kFirstDay; days <= kLastDay; ++days) {
    const [year, month, day] = civil(days);
    if (year === 1582 && month === 10 && day > 4 && day < 15) continue;
    if (!calendar.setSolarDate(year, month, day)) fail(`the package refuses solar ${civil(days)}`);
    const lunar = calendar.getLunarCalendar();
    const expected = [lunar.year, lunar.month, !!lunar.intercalation, lunar.day];
    const got = lunarFromTable(days);
    if (got.join() !== expected.join()) {
        fail(`solar ${civil(days)}: table ${got}, package ${expected}`);
    }
    ++checked;
}
// The package goes on before 1391 from other sources, which weekcal leaves
// out; it ends where the Institute's tables end.
if (calendar.setSolarDate(2051, 1, 1) || calendar.setLunarDate(2050, 11, 19, false)) {
    fail('the package has days after solar 2050-12-31');
}

const out = [];
out.push('// Generated by tools/make-lunar-table.js; do not edit. The header of the script says');
out.push('// how to rerun it.');
out.push(`// Source: the npm package ${packageInfo.name} ${packageInfo.version} by ${packageInfo.author}`);
out.push(`// (${packageInfo.license} licence), the Korean lunar calendar of the Korea Astronomy and Space`);
out.push('// Science Institute; checked against the package on each of its ' + checked + ' solar days.');
out.push('//');
out.push(`// One word per lunar year from ${kFirstYear} to ${kLastYear}: bits 0-12 the months in order`);
out.push('// (leap month in its place), set for 30 days; bits 13-16 the month the leap month');
out.push('// follows, 0 for none; bits 17-22 days from solar 1 January to lunar 1 January.');
out.push('// The months of 2050 from the 11th on end with the tables at lunar 2050-11-18.');
for (const {year, leapAfter, word} of years) {
    const hex = '0x' + word.toString(16).toUpperCase().padStart(8, '0');
    out.push(`${hex},  // ${year}${leapAfter ? `, leap month after ${leapAfter}` : ''}`);
}
process.stdout.write(out.join('\n') + '\n');
