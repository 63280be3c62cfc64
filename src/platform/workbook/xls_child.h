#pragma once

namespace workbook {

/// What the child that reads an .xls is asked.
struct XlsRequest {
    const char* path;
    unsigned sheet; // from 1; 0 for the worksheet count alone
};

/// The work of that child (a ChildWork): opens `request` (an XlsRequest) with FreeXL and
/// writes its reply to `fd` in the records of xls_reply.h. Returns 0, or 1 when the reply could
/// not be written. Plain C calls only: FreeXL, write().
int readXlsInChild(int fd, const void* request);

} // namespace workbook
