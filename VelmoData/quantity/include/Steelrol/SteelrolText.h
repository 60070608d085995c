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
// v as "%.*f" with nDec decimals (and, with nWidth, "%*.*f": spaces before
// it up to nWidth characters) writes it; the quantity tables write
// hundreds of thousands of numbers, so this skips the general formatter.
CString FixedText(double v, int nDec, int nWidth = 0);
// n as "%ld" writes it.
CString LongText(long n);
}  // namespace steelrol
