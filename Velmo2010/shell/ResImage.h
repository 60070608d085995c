#pragma once
// Bitmaps of the program: PNG files in the data folder shipped with it,
// named by resource id ("res/<id>.png").  A toolbar bitmap is one strip of
// square buttons in button order (separators take no image).

#include <mfc/Afx.h>

#include <QIcon>
#include <QImage>

// The bitmap of a resource id; a null image when the file is missing.
QImage VelmoResImage(UINT nID);
// Image nIndex of a strip of nSize x nSize images; a null icon when the
// strip is missing or shorter.
QIcon VelmoResStripIcon(UINT nID, int nIndex, int nSize = 16);
// The number of nSize-wide images in a strip (0 when missing).
int VelmoResStripCount(UINT nID, int nSize = 16);
