#pragma once
// An image saved from the view: its name, its header (width, height, bytes
// per row, bits per pixel), the file it belongs to and three words.

#include <mfc/Afx.h>

// Width and height of an image in pixels.
struct CImageSize
{
	LONG cx;
	LONG cy;
};

class CImage
{
public:
	CImage();
	CImage(const CImage& src) = default;
	CImage& operator=(const CImage& src) = default;
	virtual ~CImage() {}

	CImageSize GetSize() const { return CImageSize{m_nWidth, m_nHeight}; }
	// Bytes of the pixel rows.
	LONG GetDataSize() const { return m_nBytesPerRow * m_nHeight; }
	CString GetFileName() const { return m_sFileName; }

	CString m_sName;
	LONG m_nWidth;
	LONG m_nHeight;
	LONG m_nBytesPerRow;
	WORD m_nBitCount;
	CString m_sFileName;
	DWORD m_dwWord1;
	DWORD m_dwWord2;
	DWORD m_dwWord3;
};
