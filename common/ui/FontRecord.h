#pragma once
// Font records made from a face name and sizes, as the option dialogs ask
// for them.

#include <mfc/Afx.h>
#include <mfc/FontRecord.h>

// A font of the face with the given height, width and weight, upright,
// plain, default character set.  A face name longer than the field is cut
// at a character boundary.
CFontRecord CreateFontHandle(const CString& face, int nHeight, int nWidth, int nWeight);
// Width half the height, weight 100: the preview fonts of the option sheet.
CFontRecord CreateFontByName(const CString& face, int nHeight);
