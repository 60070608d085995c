#pragma once
// Reading a saved detail table back into detail records (internal).

#include <Steelrol/BMRecord.h>

#include <vector>

class CDararIzidurApp;

namespace steelrol
{
// The page title of the detail table, also its sheet name.
CString DetailSheetName();
// Reads the detail sheet of a workbook; an empty text on success,
// otherwise a message naming the file, the sheet and the row.  The records
// carry sizes, codes and identifiers; texts and weights are filled later.
CString ReadDetailWorkbook(const CString& szFile, CDararIzidurApp* pBridge, std::vector<CBMRecord>& detail);
}  // namespace steelrol
