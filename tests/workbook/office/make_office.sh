#!/bin/sh
# Saves origem.fods (a price sheet written by hand) in the formats LibreOffice 7.4 and Gnumeric
# 1.12 save, as a clerk's program in Brazilian Portuguese does, plus the same sheet saved by
# programs in English (decimal points) and misto.fods as separated values. Needs soffice,
# ssconvert and localedef (for a pt_BR locale of its own). Run it in this folder; it writes the
# files here.
set -eu
cd "$(dirname "$0")"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# A LibreOffice profile whose default locale is $2, with formulas recalculated on load.
profile() {
    mkdir -p "$1/user"
    cat >"$1/user/registrymodifications.xcu" <<EOF
<?xml version="1.0" encoding="UTF-8"?>
<oor:items xmlns:oor="http://openoffice.org/2001/registry" xmlns:xs="http://www.w3.org/2001/XMLSchema" xmlns:xsi="http://www.w3.org/2001/XMLSchema-instance">
<item oor:path="/org.openoffice.Setup/L10N"><prop oor:name="ooSetupSystemLocale" oor:op="fuse"><value>$2</value></prop></item>
<item oor:path="/org.openoffice.Office.Linguistic/General"><prop oor:name="DefaultLocale" oor:op="fuse"><value>$2</value></prop></item>
<item oor:path="/org.openoffice.Office.Calc/Formula/Load"><prop oor:name="ODFRecalcMode" oor:op="fuse"><value>0</value></prop></item>
</oor:items>
EOF
}
profile "$work/lo-pt" pt-BR
profile "$work/lo-en" en-US

# soffice PROFILE FORMAT SOURCE OUTPUT: SOURCE saved as OUTPUT in FORMAT.
soffice_save() {
    mkdir -p "$work/out"
    soffice --headless "-env:UserInstallation=file://$1" --convert-to "$2" --outdir "$work/out" \
        "$3" >/dev/null 2>&1
    mv "$work/out/$(basename "${3%.*}").${2%%:*}" "$4"
}
# The CSV filter's options: separator, quote ("), character set (76 UTF-8, 1 Windows-1252),
# first line 1.
csv() {
    echo "csv:Text - txt - csv (StarCalc):$1,34,$2,1"
}

cp origem.fods "$work/origem.fods"
sed -e 's/number:language="pt" number:country="BR"/number:language="en" number:country="US"/g' \
    -e 's/fo:language="pt" fo:country="BR"/fo:language="en" fo:country="US"/' \
    origem.fods >"$work/ingles.fods"

pt="$work/lo-pt"
soffice_save "$pt" xlsx "$work/origem.fods" libreoffice.xlsx
soffice_save "$pt" ods "$work/origem.fods" libreoffice.ods
soffice_save "$pt" fods "$work/origem.fods" libreoffice.fods
soffice_save "$pt" "$(csv 59 76)" "$work/origem.fods" libreoffice-ponto-e-virgula.csv
soffice_save "$pt" "$(csv 44 76)" "$work/origem.fods" libreoffice-virgula.csv
soffice_save "$pt" "$(csv 59 1)" "$work/origem.fods" libreoffice-1252.csv
soffice_save "$pt" "$(csv 9 76)" "$work/origem.fods" libreoffice-tab.txt
soffice_save "$work/lo-en" "$(csv 44 76)" "$work/ingles.fods" libreoffice-ingles.csv
soffice_save "$pt" "$(csv 59 76)" misto.fods libreoffice-misto.csv

# Gnumeric opens LibreOffice's .ods in a Brazilian locale (and in C for English) and saves it.
mkdir -p "$work/locale"
localedef -i pt_BR -f UTF-8 "$work/locale/pt_BR.UTF-8"
# gnumeric LOCALE OUTPUT [OPTION...]
gnumeric() {
    locale=$1
    output=$2
    shift 2
    LOCPATH="$work/locale" LC_ALL=$locale ssconvert "$@" libreoffice.ods "$work/$output" \
        2>/dev/null
    mv "$work/$output" "$output"
}
for format in xlsx ods csv; do
    gnumeric pt_BR.UTF-8 gnumeric.$format
done
tab=$(printf '\t')
gnumeric pt_BR.UTF-8 gnumeric-tab.txt --export-type=Gnumeric_stf:stf_assistant \
    -O "separator=\"$tab\" format=preserve"
gnumeric C gnumeric-ingles.csv
