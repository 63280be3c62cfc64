/*
 * Runs inside the child process: opens an .xls with FreeXL and writes the worksheet count and the
 * cells of one sheet to a pipe as tagged records. Non-empty cells follow the count, then an end
 * record with their number; a refusal by FreeXL ends the reply with a failure record instead, even
 * halfway through a sheet. The bool the helpers return tells only whether writing worked, so a
 * reported refusal still counts as success.
 */
#include "platform/workbook/xls_child.h"

#include "platform/workbook/xls_reply.h"

#include <cstdint>
#include <cstring>
#include <freexl.h>

namespace workbook {

using namespace xls_record;

namespace {

bool putFailure(RecordWriter& out, Failure failure, int status) {
    return out.put(kFailure) && out.put(static_cast<std::uint8_t>(failure)) &&
           out.put(static_cast<std::int32_t>(status));
}

bool putCell(RecordWriter& out, unsigned row, unsigned short column, const FreeXL_CellValue& value,
             std::uint32_t& cells) {
    // Writes the start shared by all cell records and counts it; the count goes into the end
    // record, where the reader compares it.
    const auto key = [&](char tag) {
        ++cells;
        return out.put(tag) && out.put(static_cast<std::uint32_t>(row)) &&
               out.put(static_cast<std::uint16_t>(column));
    };
    // A null text goes out as an empty one, with size 0.
    const auto text = [&](char tag) {
        const char* bytes = value.value.text_value ? value.value.text_value : "";
        const auto size = static_cast<std::uint32_t>(std::strlen(bytes));
        return key(tag) && out.put(size) && out.put(bytes, size);
    };
    switch (value.type) {
    case FREEXL_CELL_INT:
        return key(kNumber) && out.put(static_cast<double>(value.value.int_value));
    case FREEXL_CELL_DOUBLE:
        return key(kNumber) && out.put(value.value.double_value);
    case FREEXL_CELL_TEXT:
    case FREEXL_CELL_SST_TEXT:
        return text(kText);
    // FreeXL hands dates and times over as text; their own tag lets the reader turn them into
    // serials.
    case FREEXL_CELL_DATE:
    case FREEXL_CELL_DATETIME:
    case FREEXL_CELL_TIME:
        return text(kDate);
    default: // empty
        return true;
    }
}

// The cells of the active worksheet, line by line.
bool putCells(RecordWriter& out, const void* handle) {
    unsigned int lines = 0;
    unsigned short columns = 0;
    if (freexl_worksheet_dimensions(handle, &lines, &columns) != FREEXL_OK)
        return putFailure(out, Failure::Sheet, 0);
    std::uint32_t cells = 0;
    // Rows outside, columns inside: the reader requires ascending order and refuses a reply
    // without it.
    for (unsigned row = 0; row < lines; ++row)
        for (unsigned short column = 0; column < columns; ++column) {
            FreeXL_CellValue value;
            if (const int status = freexl_get_cell_value(handle, row, column, &value);
                status != FREEXL_OK)
                return putFailure(out, Failure::Cell, status);
            if (!putCell(out, row, column, value, cells))
                return false;
        }
    return out.put(kEnd) && out.put(cells);
}

bool putReply(RecordWriter& out, const XlsRequest& request, const void* handle) {
    unsigned int sheets = 0, password = 0;
    if (freexl_get_info(handle, FREEXL_BIFF_PASSWORD, &password) == FREEXL_OK &&
        password == FREEXL_BIFF_OBFUSCATED)
        return putFailure(out, Failure::Password, 0);
    if (const int status = freexl_get_info(handle, FREEXL_BIFF_SHEET_COUNT, &sheets);
        status != FREEXL_OK)
        return putFailure(out, Failure::SheetCount, status);
    if (!out.put(kInfo) || !out.put(static_cast<std::uint32_t>(sheets)))
        return false;
    // A request for the count alone still needs an end record, or the reader takes the reply as
    // unfinished.
    if (request.sheet == 0)
        return out.put(kEnd) && out.put(std::uint32_t{0});
    // FreeXL numbers sheets in 16 bits, though it may count more of them.
    if (request.sheet > 65536)
        return putFailure(out, Failure::Sheet, 0);
    // FreeXL counts from 0: sheet 65536 becomes 65535, the last value a 16-bit number holds.
    if (const int status =
            freexl_select_active_worksheet(handle, static_cast<unsigned short>(request.sheet - 1));
        status != FREEXL_OK)
        return putFailure(out, Failure::Sheet, status);
    return putCells(out, handle);
}

} // namespace

int readXlsInChild(int fd, const void* context) {
    const auto& request = *static_cast<const XlsRequest*>(context);
    RecordWriter out(fd);
    const void* handle = nullptr;
    const int status = freexl_open(request.path, &handle);
    // A refused file still exits with 0, since the reason is in the reply; 1 means the reply did
    // not get out.
    const bool written = status == FREEXL_OK ? putReply(out, request, handle)
                                             : putFailure(out, Failure::Open, status);
    // The handle is not closed: the child ends here and the system takes back its memory.
    return written && out.flush() ? 0 : 1;
}

} // namespace workbook
