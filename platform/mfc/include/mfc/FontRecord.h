#pragma once
// A logical font (the window system's LOGFONT) as the option dialogs and the
// status-bar panes keep it.  The windowing layer turns the record into a
// real font; the caller of the windowing layer owns that font.

#include <mfc/AfxTypes.h>
#include <mfc/String.h>

class CFontRecord
{
public:
	// Character set, precision, quality and pitch codes of a logical font.
	enum
	{
		kDefaultCharset = 1,
		kOutDevicePrecis = 5,
		kClipLhAngles = 0x10,
		kDefaultQuality = 0,
		kDefaultPitch = 0,
	};
	// A face name holds at most this many bytes (without terminator).
	static const int kMaxFaceName = 31;

	LONG lfHeight = 0;
	LONG lfWidth = 0;
	LONG lfEscapement = 0;
	LONG lfOrientation = 0;
	LONG lfWeight = 0;
	BYTE lfItalic = 0;
	BYTE lfUnderline = 0;
	BYTE lfStrikeOut = 0;
	BYTE lfCharSet = kDefaultCharset;
	BYTE lfOutPrecision = kOutDevicePrecis;
	BYTE lfClipPrecision = kClipLhAngles;
	BYTE lfQuality = kDefaultQuality;
	BYTE lfPitchAndFamily = kDefaultPitch;
	CString lfFaceName;

	bool operator==(const CFontRecord& o) const;
};
