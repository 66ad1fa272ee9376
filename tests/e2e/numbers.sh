#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Larkspan
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Numbers as a person in another country types and copies them: under that country's number
# settings (QUORRIL_NUMBERS names the case), type two calculations in their own form, copy each
# result with a click and read the clipboard. With QUORRIL_SPREADSHEET set, the copies then go
# into a real spreadsheet: LibreOffice Calc converts a small tab-separated file holding them,
# imported in the country's language, and every cell must hold the number shown, not text.
source "$(dirname "$0")/e2e-lib.sh"

case_name=${QUORRIL_NUMBERS:?QUORRIL_NUMBERS names the case}
scenario="numbers-$case_name"
[[ -n ${QUORRIL_SPREADSHEET:-} ]] && scenario="spreadsheet-$case_name"

# missing <what>: a machine without it cannot run this test; under CI that is a failure, since
# scripts/install-deps.sh --test provides it.
missing() {
    if [[ -n ${CI:-} ]]; then
        fail "$1 is missing (scripts/install-deps.sh --test provides it)"
    fi
    echo "SKIP: $1 is missing (scripts/install-deps.sh --test provides it)"
    exit 77
}

require_locale() {
    locale -a 2>/dev/null | grep -qx "${1%.UTF-8}.utf8" || missing "the locale $1"
}

nbsp=$'\xc2\xa0'     # U+00A0
nnbsp=$'\xe2\x80\xaf' # U+202F
rsquo=$'\xe2\x80\x99' # U+2019
euro=$'\xe2\x82\xac'

# Each case: the locale it needs, then two calculations, each a percent, a value and the copies
# of the amount, the increased and the decreased value; then LibreOffice's language number and
# the numbers the spreadsheet must read from the five copies of the first two rows.
case $case_name in
de_DE | lc_numeric)
    locale_needed=de_DE.UTF-8
    first=("19" "1.234,56" "234,57" "1469,13" "999,99")
    second=("10" "$euro 12.345,6" "1.234,56" "13580,16" "11111,04")
    spreadsheet_language=1031
    ;;
de_CH)
    locale_needed=de_CH.UTF-8
    first=("19" "1${rsquo}234.56" "234.57" "1469.13" "999.99")
    second=("10" "12345.6" "1'234.56" "13580.16" "11111.04")
    spreadsheet_language=2055
    ;;
fr_FR)
    locale_needed=fr_FR.UTF-8
    first=("20" "1${nbsp}234,56" "246,91" "1481,47" "987,65")
    second=("10" "12${nnbsp}345,6 $euro" "1${nbsp}234,56" "13580,16" "11111,04")
    spreadsheet_language=1036
    ;;
es_ES)
    locale_needed=es_ES.UTF-8
    first=("21" "${euro}1.000,00" "210,00" "1210,00" "790,00")
    second=("10" "12.345,6" "1.234,56" "13580,16" "11111,04")
    spreadsheet_language=3082
    ;;
*)
    fail "unknown case $case_name"
    ;;
esac
require_locale "$locale_needed"
if [[ $case_name == lc_numeric ]]; then
    # English texts, German numbers: the number settings alone decide.
    unset LC_ALL
    export LANG=C.UTF-8 LC_NUMERIC=$locale_needed
fi

start_quorril
await_window

# calculate <percent> <value> <amount> <increased> <decreased>
calculate() {
    click btnClear
    click edPercent
    type_text "$1"
    xdotool key Return
    type_text "$2"
    xdotool key Return
    expect_copy stAmount "$3"
    expect_copy stPlus "$4"
    expect_copy stMinus "$5"
}

calculate "${first[@]}"
calculate "${second[@]}"
screenshot

[[ -n ${QUORRIL_SPREADSHEET:-} ]] || exit 0

command -v soffice >/dev/null || missing "LibreOffice Calc (soffice)"
sheet_dir="$QUORRIL_SANDBOX/sheet"
mkdir -p "$sheet_dir"
copies=("${first[@]:2}" "${second[@]:2}")
(
    IFS=$'\t'
    printf '%s\n' "${copies[*]}"
) >"$sheet_dir/copies.csv"
# Tab-separated, '"' quotes, UTF-8 (76), from line 1, columns as detected, in the country's
# language; a profile of the test's own.
LANG=$locale_needed LC_ALL=$locale_needed timeout 90 soffice --headless \
    "-env:UserInstallation=file://$sheet_dir/profile" \
    "--infilter=CSV:9,34,76,1,,$spreadsheet_language" --convert-to fods \
    --outdir "$sheet_dir" "$sheet_dir/copies.csv" >"$sheet_dir/soffice.log" 2>&1 ||
    fail "LibreOffice did not convert the copies" "$(cat "$sheet_dir/soffice.log")"
[[ -s $sheet_dir/copies.fods ]] || fail "LibreOffice wrote no spreadsheet" "$(cat "$sheet_dir/soffice.log")"

# What each cell of the first row holds: "float <value>" or "string <text>".
cells=$(python3 - "$sheet_dir/copies.fods" <<'PY'
import sys
import xml.etree.ElementTree as ET
ns = {
    "table": "urn:oasis:names:tc:opendocument:xmlns:table:1.0",
    "office": "urn:oasis:names:tc:opendocument:xmlns:office:1.0",
    "text": "urn:oasis:names:tc:opendocument:xmlns:text:1.0",
}
def attr(element, name):
    prefix, local = name.split(":")
    return element.get("{%s}%s" % (ns[prefix], local))
row = ET.parse(sys.argv[1]).getroot().find(".//table:table-row", ns)
for cell in row.findall("table:table-cell", ns):
    kind = attr(cell, "office:value-type")
    if kind is None:
        continue
    repeat = int(attr(cell, "table:number-columns-repeated") or 1)
    shown = "".join(cell.itertext())
    value = attr(cell, "office:value") if kind == "float" else shown
    for _ in range(repeat):
        print(kind, value)
PY
)
echo "LibreOffice ($locale_needed) read the copies ${copies[*]} as:"
echo "$cells"
expected=$(for copy in "${copies[@]}"; do
    number=${copy//[.,\'$nbsp]/}
    echo "float $((10#${number:0:-2})).${number: -2}"
done)
# LibreOffice writes whole numbers and trailing zeros without decimals ("210", "1.2").
normalised=$(LC_ALL=C awk '$1 == "float" { printf "float %.2f\n", $2; next } { print }' <<<"$cells")
[[ $normalised == "$expected" ]] ||
    fail "the spreadsheet did not read every copy as its number" "read:" "$normalised" \
        "expected:" "$expected"
