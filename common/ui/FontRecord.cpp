#include "common/ui/FontRecord.h"

CFontRecord CreateFontHandle(const CString& face, int nHeight, int nWidth, int nWeight)
{
	CFontRecord font;
	font.lfHeight = nHeight;
	font.lfWidth = nWidth;
	font.lfWeight = nWeight;
	CString name = face;
	if (name.GetLength() > CFontRecord::kMaxFaceName)
	{
		// Cut before a UTF-8 continuation byte never splits a character.
		int n = CFontRecord::kMaxFaceName;
		while (n > 0 && (static_cast<unsigned char>(name[n]) & 0xC0) == 0x80)
			--n;
		name = name.Left(n);
	}
	font.lfFaceName = name;
	return font;
}

CFontRecord CreateFontByName(const CString& face, int nHeight)
{
	return CreateFontHandle(face, nHeight, nHeight / 2, 100);
}
