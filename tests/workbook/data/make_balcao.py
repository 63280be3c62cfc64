#!/usr/bin/env python3
"""Writes balcao.fods (removed at the end), a clerk's price sheet: formulas, a percent, a
date, codes typed as text, accents, & and <, a boolean, an error, and a second sheet whose
shared strings need CONTINUE records. LibreOffice saves it as .xls (BIFF8; LibreOffice 7.4
writes no BIFF5), .xlsx and .ods, and Gnumeric saves that .ods as .xls in BIFF8 and BIFF5:
balcao-lo8.xls, balcao-gnm8.xls, balcao-gnm5.xls, balcao-lo.xlsx, balcao-lo.ods.
Run it here with soffice and ssconvert installed."""
import os
import subprocess
from xml.sax.saxutils import escape, quoteattr

NS = ('xmlns:office="urn:oasis:names:tc:opendocument:xmlns:office:1.0" '
      'xmlns:style="urn:oasis:names:tc:opendocument:xmlns:style:1.0" '
      'xmlns:table="urn:oasis:names:tc:opendocument:xmlns:table:1.0" '
      'xmlns:text="urn:oasis:names:tc:opendocument:xmlns:text:1.0" '
      'xmlns:number="urn:oasis:names:tc:opendocument:xmlns:datastyle:1.0" '
      'xmlns:of="urn:oasis:names:tc:opendocument:xmlns:of:1.2"')

STYLES = (
    '<office:automatic-styles>'
    '<number:date-style style:name="N37"><number:day number:style="long"/><number:text>/'
    '</number:text><number:month number:style="long"/><number:text>/</number:text>'
    '<number:year number:style="long"/></number:date-style>'
    '<number:percentage-style style:name="N11"><number:number number:decimal-places="0" '
    'number:min-integer-digits="1"/><number:text>%</number:text></number:percentage-style>'
    '<style:style style:name="data" style:family="table-cell" style:data-style-name="N37"/>'
    '<style:style style:name="pct" style:family="table-cell" style:data-style-name="N11"/>'
    '</office:automatic-styles>')


def cell(value=None, formula=None, kind=None, style=None):
    """One table cell: a str is a text, a float/int a number, a bool a boolean; kind 'date'
    takes an ISO date, 'error' shows the formula's error."""
    attrs = ''
    if style:
        attrs += ' table:style-name="%s"' % style
    if formula:
        # No cached result: LibreOffice computes it, as when the clerk types the formula.
        return '<table:table-cell table:formula=%s/>' % quoteattr('of:=' + formula)
    shown = ''
    if kind == 'date':
        attrs += ' office:value-type="date" office:date-value="%s"' % value
        y, m, d = value.split('-')
        shown = '%s/%s/%s' % (d, m, y)
    elif kind == 'error':
        attrs += ' office:value-type="float" office:value="0"'
        shown = value
    elif isinstance(value, bool):
        attrs += ' office:value-type="boolean" office:boolean-value="%s"' % str(value).lower()
        shown = 'VERDADEIRO' if value else 'FALSO'
    elif isinstance(value, (int, float)):
        kind_attr = 'percentage' if style == 'pct' else 'float'
        attrs += ' office:value-type="%s" office:value="%r"' % (kind_attr, value)
        shown = str(value)
    elif isinstance(value, str):
        attrs += ' office:value-type="string" office:string-value=%s' % quoteattr(value)
        shown = value
    else:
        return '<table:table-cell/>'
    return '<table:table-cell%s><text:p>%s</text:p></table:table-cell>' % (attrs, escape(shown))


def row(*cells):
    return '<table:table-row>' + ''.join(c if c.startswith('<') else cell(c) for c in cells) + \
        '</table:table-row>'


E = '<table:table-cell/>'
PRICES = [
    row(*map(cell, ['Código', 'Empresa', 'Flag 1', 'Flag 2', 'ABC', 'Preço 1', 'Preço 2',
                    'Promo 50', 'Qtd', 'Tabela', 'Promo 90', 'Tab 90', 'Produto', 'Vigência',
                    'Desconto', 'Ativo', 'Erro'])),
    row(cell(1000001), cell('MARUCEDA', 'UPPER("maruceda")'), cell(1), E, cell('A'),
        cell(13.75), cell(15.125, '13.75*1.1'), cell(14.5), cell(2), cell('S'), E, E,
        cell('Pneu & Câmara <aro 26>'), cell('2024-03-15', kind='date', style='data'),
        cell(0.1, style='pct'), cell(True), cell('#DIV/0!', '1/0', kind='error')),
    row(cell(1000002, '1000000+2'), cell('MARUCEDA'), E, cell(2), cell('B'), E, cell(99.9),
        E, E, E, E, E, cell('Câmara de ar "bico fino"'), E, E, cell(True, '1<2'),
        cell('', '""')),
    row(cell('1000001'), cell(' maruceda '), E, E, E, E, E, cell(1499), E, cell('N'),
        cell(1399.9), cell('S'), cell('Óleo 20W50 ação')),
    row(cell(1000002), cell('LAMBRE'), E, E, E, E, cell(50)),
    row(cell(1000002), cell('maruceda'), E, E, cell('C'), cell(1549), cell(1549.99)),
    row(),
    row(cell(1000001), cell('MARUCEDA'), E, E, E, E, cell(77)),
]
LONG = ''.join('Preço € %04d; ' % i for i in range(700))  # some 10 000 characters
LIST = [row(cell('Item %04d - descrição' % i)) for i in range(1, 1001)]
LIST[0] = row(cell('Item 0001 - descrição'), cell(LONG))
SHEETS = [('Preços', PRICES), ('Lista', LIST), ('Outra', [row(cell('terceira aba'))])]


def write_fods(path):
    body = ''.join('<table:table table:name=%s>%s</table:table>' % (quoteattr(n), ''.join(r))
                   for n, r in SHEETS)
    with open(path, 'w', encoding='utf-8') as out:
        out.write('<?xml version="1.0" encoding="UTF-8"?><office:document ' + NS +
                  ' office:version="1.3" office:mimetype="application/vnd.oasis.opendocument.'
                  'spreadsheet">' + STYLES + '<office:body><office:spreadsheet>' + body +
                  '</office:spreadsheet></office:body></office:document>')


def convert(target, name):
    out = '/tmp/balcao-convert'
    os.makedirs(out, exist_ok=True)
    subprocess.run(['soffice', '-env:UserInstallation=file:///tmp/lo-xls', '--headless',
                    '--convert-to', target, '--outdir', out, 'balcao.fods'], check=True,
                   stdout=subprocess.DEVNULL)
    produced = os.path.join(out, 'balcao.' + target.split(':')[0])
    os.replace(produced, name)


if __name__ == '__main__':
    write_fods('balcao.fods')
    convert('xls', 'balcao-lo8.xls')
    convert('xlsx', 'balcao-lo.xlsx')
    convert('ods', 'balcao-lo.ods')
    for exporter, name in (('excel_biff8', 'balcao-gnm8.xls'), ('excel_biff7', 'balcao-gnm5.xls')):
        subprocess.run(['ssconvert', '-T', 'Gnumeric_Excel:' + exporter, 'balcao-lo.ods', name],
                       check=True, stderr=subprocess.DEVNULL)
    os.remove('balcao.fods')
