#pragma once

#include "platform/error.h"
#include "platform/workbook/cell.h"

#include <memory>
#include <string>
#include <string_view>

namespace workbook {

/// One worksheet, read forward as a stream: only the line last reached is kept, so memory does
/// not grow with the sheet. A sheet keeps what it needs of its workbook and may outlive it.
class Sheet {
public:
    virtual ~Sheet() = default;

    /// The cell at column `letters` ("B", "AA", lower case too) of line `line` (from 1); empty
    /// where the sheet holds nothing. Lines are meant to be asked in ascending order (columns of
    /// one line in any order): asking for a line before the last one asked reads the sheet again
    /// from its start. Throws platform::Error for letters that name no column ("", "A1", past
    /// "XFD"), a line below 1, and a sheet found malformed or past the bounds on the way.
    virtual Cell cell(std::string_view letters, int line) = 0;
};

/// An open workbook file.
class Workbook {
public:
    virtual ~Workbook() = default;

    /// Worksheet `number`, counted from 1 in the order the workbook lists them (chart sheets are
    /// not worksheets and are not counted). Throws platform::Error when `number` is below 1 or
    /// past the last worksheet, or when the sheet cannot be found in the file.
    virtual std::unique_ptr<Sheet> sheet(int number) = 0;
};

/// Opens the workbook at `path`, its format told by the file's content, whatever its name: a
/// zip package with a spreadsheet workbook is .xlsx/.xlsm, a zip whose "mimetype" says
/// OpenDocument spreadsheet is .ods, an OLE2 compound file is .xls, XML that is a flat
/// OpenDocument spreadsheet is .fods, and other text is separated values (.csv, tab-separated
/// .txt). Only a regular file within kMaxWorkbookFileBytes is opened, without waiting on a named
/// pipe or a device. Throws platform::Error ("EOleException") naming the file when it is
/// missing, unreadable, no regular file, too large, damaged, hostile (zip bombs, XML entities,
/// deep nesting) or none of these formats ("formato não reconhecido").
std::unique_ptr<Workbook> openWorkbook(const std::string& path);

} // namespace workbook
