#pragma once
// Texts shared by the three record kinds.

#include <mfc/Afx.h>

namespace steelrol
{
// "G%d" / "S%d" of an index from 0 with the bridge's start number added.
CString GirderText(long nIndex, long nFirst);
CString SpliceText(long nIndex, long nFirst);
// The weld table's fillet weld text.
CString FilletWeldText();
}  // namespace steelrol
