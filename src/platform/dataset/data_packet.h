#pragma once

#include "platform/dataset/field.h"
#include "platform/dataset/row_table.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// The client-dataset XML data packet: a dataset's fields and rows as one XML file.
//
//   <?xml version="1.0" standalone="yes"?>
//   <DATAPACKET Version="2.0"><METADATA><FIELDS>
//     <FIELD attrname="Codigo" fieldtype="i4"/><FIELD attrname="Produto" fieldtype="string"
//     WIDTH="240"/>...</FIELDS><PARAMS CHANGE_LOG="1 0 4 2 0 4"/></METADATA>
//   <ROWDATA><ROW RowState="4" Codigo="12" Produto="PNEU &quot;A&quot;"/>...</ROWDATA>
//   </DATAPACKET>
//
// A value is an attribute of its ROW named after the field; a field without value has none.
// Every row is written as inserted (RowState 4) with its entry in the change log (its record
// number, 0, 4), as client datasets write rows appended since their last merge; readers of the
// format look a row's state up there. Files are written in UTF-8, and a text's WIDTH is the most
// bytes its characters can take in UTF-8 (4 per character), so readers that count WIDTH in bytes
// keep "NÃO" under a size of 3 whole. Line breaks and tabs in texts go out as character
// references, so they read back exactly. Doubles are written in their shortest
// form that reads back bit for bit, with "." as the decimal point. Files are written and read a
// piece at a time: neither holds the whole text beside the rows.
namespace dataset {

/// The class name of the errors of a packet that cannot be written or read as fields and rows.
inline constexpr const char* kDataPacketError = "EDBClient";
/// The deepest nesting of elements a packet may have; a list file has 4, nested datasets a few
/// more.
inline constexpr int kMaxPacketDepth = 32;

/// The rows as the text of a data packet. Every row has one value per field, each empty or of
/// its field's type. Throws platform::Error (kDataPacketError) naming the row and field when a
/// value cannot be written: the wrong type, a double that is not finite, a text that is not
/// UTF-8 or holds a character XML 1.0 cannot carry (a control character but tab, line feed
/// and carriage return; U+FFFE, U+FFFF); and when a field name is not an XML name or repeats.
std::string formatDataPacket(const std::vector<FieldDef>& fields, const RowTable& rows);

/// Writes the rows as a data packet to `path`, through a temporary file in the same folder
/// renamed over `path`, so a failed write leaves the old file whole. Creates no folder. Throws
/// what formatDataPacket throws, and platform::Error ("EFCreateError") naming the path and the
/// system's reason when the file cannot be written.
void writeDataPacket(const std::string& path, const std::vector<FieldDef>& fields,
                     const RowTable& rows);

/// The rows of a data packet as rows of `fields`. Packet fields are matched to `fields` by name,
/// ignoring case; a field the packet lacks, or a row without its attribute, gives an empty value,
/// and so does a blank number. Other packet fields and attributes, PARAMS (with or without a
/// change log) and RowState are ignored; every ROW counts, whatever its RowState. A text longer
/// than its field's size (in characters, when the size is above 0) is cut to it. Bytes declared
/// as Windows-1252 or Latin-1, and bytes that are not valid UTF-8, are read as Windows-1252.
/// `check`, when given, sees every value read. Throws platform::Error (kDataPacketError) naming
/// `name` and the place: line and column for malformed XML, a document type (no entity is
/// declared or expanded) or nesting deeper than kMaxPacketDepth; row number and field for a
/// value that does not fit its field or that `check` refuses.
RowTable parseDataPacket(std::string_view bytes, const std::vector<FieldDef>& fields,
                         std::string_view name, const ValueCheck& check = {});

/// parseDataPacket on the file, read a piece at a time, the path standing for the file. Only a
/// regular file within os::kMaxReadFileBytes is read (os::RegularFile). Throws platform::Error
/// ("EFOpenError") naming the path when the file is refused or cannot be read.
RowTable readDataPacket(const std::string& path, const std::vector<FieldDef>& fields,
                        const ValueCheck& check = {});

} // namespace dataset
