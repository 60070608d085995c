#include <mfc/FontRecord.h>

bool CFontRecord::operator==(const CFontRecord& o) const
{
	return lfHeight == o.lfHeight && lfWidth == o.lfWidth && lfEscapement == o.lfEscapement &&
	       lfOrientation == o.lfOrientation && lfWeight == o.lfWeight && lfItalic == o.lfItalic &&
	       lfUnderline == o.lfUnderline && lfStrikeOut == o.lfStrikeOut && lfCharSet == o.lfCharSet &&
	       lfOutPrecision == o.lfOutPrecision && lfClipPrecision == o.lfClipPrecision && lfQuality == o.lfQuality &&
	       lfPitchAndFamily == o.lfPitchAndFamily && lfFaceName == o.lfFaceName;
}
