#!/usr/bin/env python3
"""Writes the small workbooks the workbook tests read, with python3's standard library only:
precos.ods (content.xml written by hand, zipped), precos.xls (BIFF8 records in an OLE2
compound file, written by hand) and the .csv files. Run it here; the output is reproducible."""
import struct
import zipfile

ODS_NS = ('xmlns:office="urn:oasis:names:tc:opendocument:xmlns:office:1.0" '
          'xmlns:table="urn:oasis:names:tc:opendocument:xmlns:table:1.0" '
          'xmlns:text="urn:oasis:names:tc:opendocument:xmlns:text:1.0" '
          'xmlns:calcext="urn:org:documentfoundation:names:experimental:calc:xmlns:calcext:1.0"')

ODS_SHEET1 = (
    '<table:table table:name="Preços"><table:table-column table:number-columns-repeated="1024"/>'
    # line 1: header
    '<table:table-row><table:table-cell office:value-type="string"><text:p>Código</text:p>'
    '</table:table-cell><table:table-cell office:value-type="string"><text:p>Empresa</text:p>'
    '</table:table-cell><table:table-cell table:number-columns-repeated="1022"/></table:table-row>'
    # lines 2-4: one row repeated three times, with a column run and a merged cell
    '<table:table-row table:number-rows-repeated="3">'
    '<table:table-cell office:value-type="float" office:value="1000001"><text:p>1000001</text:p>'
    '</table:table-cell><table:table-cell office:value-type="string"><text:p> maruceda </text:p>'
    '</table:table-cell><table:table-cell table:number-columns-repeated="2" '
    'office:value-type="percentage" office:value="0.15"><text:p>15%</text:p></table:table-cell>'
    '<table:table-cell table:number-columns-spanned="2" office:value-type="currency" '
    'office:currency="BRL" office:value="12.5"><text:p>R$ 12,50</text:p></table:table-cell>'
    '<table:covered-table-cell/><table:table-cell office:value-type="boolean" '
    'office:boolean-value="true"><text:p>VERDADEIRO</text:p></table:table-cell>'
    '</table:table-row>'
    # lines 5-9: empty
    '<table:table-row table:number-rows-repeated="5"><table:table-cell '
    'table:number-columns-repeated="1024"/></table:table-row>'
    # line 10: dates, paragraphs, spaces, a comment, an error, a string value
    '<table:table-row><table:table-cell office:value-type="date" '
    'office:date-value="2024-03-15T12:00:00"><text:p>15/03/24</text:p></table:table-cell>'
    '<table:table-cell office:value-type="string"><office:annotation><text:p>nota</text:p>'
    '</office:annotation><text:p>Pneu<text:s text:c="2"/>aro <text:span>26</text:span></text:p>'
    '<text:p>segunda</text:p></table:table-cell><table:table-cell table:formula="of:=1/0" '
    'office:value-type="float" office:value="0" calcext:value-type="error"><text:p>#DIV/0!'
    '</text:p></table:table-cell><table:table-cell office:value-type="time" '
    'office:time-value="PT06H00M00S"><text:p>06:00</text:p></table:table-cell>'
    '<table:table-cell office:value-type="string" office:string-value="valor"><text:p>outro'
    '</text:p></table:table-cell><table:table-cell table:number-columns-repeated="1019"/>'
    '</table:table-row>'
    # the rest of the sheet, empty, as LibreOffice writes it
    '<table:table-row table:number-rows-repeated="1048566"><table:table-cell '
    'table:number-columns-repeated="1024"/></table:table-row></table:table>')

ODS_SHEET2 = ('<table:table table:name="Outra"><table:table-row><table:table-cell '
              'office:value-type="string"><text:p>segunda aba</text:p></table:table-cell>'
              '</table:table-row></table:table>')


def write_ods(path):
    content = ('<?xml version="1.0" encoding="UTF-8"?><office:document-content ' + ODS_NS +
               ' office:version="1.3"><office:body><office:spreadsheet>' + ODS_SHEET1 +
               ODS_SHEET2 + '</office:spreadsheet></office:body></office:document-content>')
    manifest = ('<?xml version="1.0" encoding="UTF-8"?><manifest:manifest '
                'xmlns:manifest="urn:oasis:names:tc:opendocument:xmlns:manifest:1.0">'
                '<manifest:file-entry manifest:full-path="/" manifest:media-type='
                '"application/vnd.oasis.opendocument.spreadsheet"/><manifest:file-entry '
                'manifest:full-path="content.xml" manifest:media-type="text/xml"/>'
                '</manifest:manifest>')
    with zipfile.ZipFile(path, 'w') as ods:
        fixed = (1980, 1, 1, 0, 0, 0)
        ods.writestr(zipfile.ZipInfo('mimetype', fixed),
                     'application/vnd.oasis.opendocument.spreadsheet', zipfile.ZIP_STORED)
        for name, data in (('content.xml', content), ('META-INF/manifest.xml', manifest)):
            ods.writestr(zipfile.ZipInfo(name, fixed), data, zipfile.ZIP_DEFLATED)


def record(kind, data=b''):
    return struct.pack('<HH', kind, len(data)) + data


def unicode_string(text, length_bytes=2):
    """A BIFF8 unicode string: character count, flags (1: UTF-16LE), characters."""
    count = struct.pack('<H' if length_bytes == 2 else '<B', len(text))
    return count + b'\x01' + text.encode('utf-16-le')


def xls_workbook_stream(sheets, strings):
    """The BIFF8 "Workbook" stream: globals (BOUNDSHEETs, SST), then each sheet's records."""
    bof_globals = record(0x0809, struct.pack('<HHHHII', 0x0600, 0x0005, 0x0DBB, 0x07CC, 0, 0x0006))
    codepage = record(0x0042, struct.pack('<H', 1200))
    sst = record(0x00FC, struct.pack('<II', len(strings), len(strings)) +
                 b''.join(unicode_string(s) for s in strings))
    eof = record(0x000A)
    names = [name for name, _ in sheets]
    boundsheet_sizes = [len(record(0x0085, b'\0' * 6 + unicode_string(n, 1))) for n in names]
    offset = len(bof_globals) + len(codepage) + sum(boundsheet_sizes) + len(sst) + len(eof)
    bodies, boundsheets = [], []
    for name, cells in sheets:
        boundsheets.append(record(0x0085, struct.pack('<IBB', offset, 0, 0) +
                                  unicode_string(name, 1)))
        rows = max(r for r, _, _ in cells) + 1
        cols = max(c for _, c, _ in cells) + 1
        body = record(0x0809, struct.pack('<HHHHII', 0x0600, 0x0010, 0x0DBB, 0x07CC, 0, 0x0006))
        body += record(0x0200, struct.pack('<IIHHH', 0, rows, 0, cols, 0))
        for row, col, value in cells:
            if isinstance(value, bool):
                body += record(0x0205, struct.pack('<HHHBB', row, col, 15, int(value), 0))
            elif isinstance(value, str) and value.startswith('#'):
                body += record(0x0205, struct.pack('<HHHBB', row, col, 15, 0x2A, 1))  # #N/A
            elif isinstance(value, str):
                body += record(0x00FD, struct.pack('<HHHI', row, col, 15, strings.index(value)))
            else:
                body += record(0x0203, struct.pack('<HHHd', row, col, 15, value))
        body += eof
        bodies.append(body)
        offset += len(body)
    return bof_globals + codepage + b''.join(boundsheets) + sst + eof + b''.join(bodies)


def ole2(stream):
    """An OLE2 compound file with one stream "Workbook" in regular 512-byte sectors."""
    stream += b'\0' * (-len(stream) % 512)
    if len(stream) < 4096:  # shorter streams would belong in the mini stream
        stream += b'\0' * (4096 - len(stream))
    data_sectors = len(stream) // 512
    # sectors: the stream, then the directory, then the FAT
    directory_sector = data_sectors
    fat_sector = data_sectors + 1
    fat = list(range(1, data_sectors)) + [0xFFFFFFFE]  # the stream's chain
    fat += [0xFFFFFFFE, 0xFFFFFFFD]                    # directory, the FAT itself
    fat += [0xFFFFFFFF] * (128 - len(fat))

    def entry(name, kind, start, size, child=0xFFFFFFFF):
        encoded = (name + '\0').encode('utf-16-le')
        return (encoded.ljust(64, b'\0') + struct.pack('<HBB', len(encoded), kind, 1) +
                struct.pack('<III', 0xFFFFFFFF, 0xFFFFFFFF, child) + b'\0' * 16 +
                b'\0' * 4 + b'\0' * 16 + struct.pack('<IIi', start, size, 0))

    directory = (entry('Root Entry', 5, 0xFFFFFFFE, 0, child=1) +
                 entry('Workbook', 2, 0, len(stream)))
    directory += b'\0' * (512 - len(directory))
    header = (b'\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1' + b'\0' * 16 +
              struct.pack('<HHHHH', 0x003E, 0x0003, 0xFFFE, 9, 6) + b'\0' * 6 +
              struct.pack('<IIIIIIIII', 0, 1, directory_sector, 0, 4096, 0xFFFFFFFE, 0,
                          0xFFFFFFFE, 0))
    header += struct.pack('<I', fat_sector) + b'\xFF' * (4 * 108)
    return header + stream + directory + struct.pack('<128I', *fat)


def write_xls(path):
    strings = ['Código', 'Empresa', ' maruceda ', 'segunda aba']
    first = [(0, 0, 'Código'), (0, 1, 'Empresa'), (1, 0, 1000001.0), (1, 1, ' maruceda '),
             (1, 2, 12.5), (1, 3, True), (1, 4, '#N/A'), (3, 27, 7.0)]
    second = [(0, 0, 'segunda aba')]
    with open(path, 'wb') as out:
        out.write(ole2(xls_workbook_stream([('Preços', first), ('Outra', second)], strings)))


def write_csvs():
    lines = ['Código;Empresa;Preço;Obs', '1000001;" maruceda ";12,50;"com ; e ""aspas"""',
             '1000002;LAMBRE;1.234,5;12,50 R$', '', '1000003;SOLVANTE;-7;"duas\nlinhas"']
    with open('precos-utf8.csv', 'wb') as out:
        out.write(b'\xEF\xBB\xBF' + '\r\n'.join(lines).encode('utf-8') + b'\r\n')
    comma = ['Código,Empresa,Preço', '1000001,MARUÇEDA,"12,5"', '1000002,LAMBRE,3']
    with open('precos-1252.csv', 'wb') as out:
        out.write('\n'.join(comma).encode('cp1252'))


if __name__ == '__main__':
    write_ods('precos.ods')
    write_xls('precos.xls')
    write_csvs()
