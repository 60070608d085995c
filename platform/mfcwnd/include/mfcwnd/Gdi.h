#pragma once
// Drawing objects: bitmaps (resource bitmaps are PNG files of the data
// folder, "res/<id>.png"), image lists of equal-sized pictures with a
// transparent colour or mask, brushes, pens and fonts.  Colours are
// COLORREF (0x00BBGGRR).
//
// An image list may be filled and changed from a worker (a thumbnail
// renderer): its pictures are guarded by a lock, and every list control
// that shows it shares it, so a detached image list stays alive while a
// control still shows it.

#include <mfcwnd/WinTypes.h>

#include <mfc/String.h>

#include <memory>

class QImage;
class CDC;

struct BITMAP
{
	LONG bmType = 0;
	LONG bmWidth = 0;
	LONG bmHeight = 0;
	LONG bmWidthBytes = 0;
	WORD bmPlanes = 1;
	WORD bmBitsPixel = 32;
	void* bmBits = nullptr;
};

// The picture of a bitmap resource id (a null image when the file is
// missing): AfxGetShippedDataFolder()/res/<id>.png.
QImage AfxLoadResourceImage(UINT nIDResource);

class CBitmap
{
public:
	CBitmap();
	~CBitmap();
	CBitmap(const CBitmap&) = delete;
	CBitmap& operator=(const CBitmap&) = delete;

	// FALSE when the resource has no picture.
	BOOL LoadBitmap(UINT nIDResource);
	// nBitcount 1 makes a monochrome mask (bits: rows of bytes, padded to
	// 16 bits as the window system has them; null leaves it black).
	BOOL CreateBitmap(int nWidth, int nHeight, UINT nPlanes, UINT nBitcount, const void* lpBits);
	BOOL CreateCompatibleBitmap(CDC* pDC, int nWidth, int nHeight);
	BOOL DeleteObject();
	BOOL GetBitmap(BITMAP* pBitMap) const;
	BOOL IsNull() const;
	// Non-null while the bitmap holds a picture.
	CBitmap* GetSafeHandle() const { return IsNull() ? nullptr : const_cast<CBitmap*>(this); }

	// The picture (Qt side of the layer).
	QImage& Image();
	const QImage& Image() const;
	void SetImage(const QImage& img);

private:
	std::unique_ptr<QImage> m_pImage;
};

// Image list flags.
enum : UINT
{
	ILC_MASK = 0x0001,
	ILC_COLOR = 0x0000,
	ILC_COLOR4 = 0x0004,
	ILC_COLOR8 = 0x0008,
	ILC_COLOR16 = 0x0010,
	ILC_COLOR24 = 0x0018,
	ILC_COLOR32 = 0x0020
};

// ImageList Draw styles.
enum : UINT
{
	ILD_NORMAL = 0x0000,
	ILD_TRANSPARENT = 0x0001,
	ILD_MASK = 0x0010
};

class CImageListData;
typedef CImageListData* HIMAGELIST;

class CImageList
{
public:
	CImageList();
	~CImageList();
	CImageList(const CImageList&) = delete;
	CImageList& operator=(const CImageList&) = delete;

	// An empty list of cx x cy pictures.
	BOOL Create(int cx, int cy, UINT nFlags, int nInitial, int nGrow);
	// The pictures of a bitmap strip cut cx pixels wide (the strip's height
	// is the pictures' height); crMask is transparent.
	BOOL Create(UINT nBitmapID, int cx, int nGrow, COLORREF crMask);
	BOOL DeleteImageList();
	// Leaves the list without pictures; the pictures stay with whoever
	// still shows them.  Returns the former handle.
	HIMAGELIST Detach();
	HIMAGELIST GetSafeHandle() const { return m_pData.get(); }
	operator HIMAGELIST() const { return m_pData.get(); }

	int GetImageCount() const;
	CSize GetImageSize() const;
	// A picture (or a strip of pictures) with a mask whose white pixels are
	// transparent (null mask: none); returns the index of the first.
	int Add(CBitmap* pbmImage, CBitmap* pbmMask);
	// A picture or strip whose pixels of crMask are transparent.
	int Add(CBitmap* pbmImage, COLORREF crMask);
	BOOL Replace(int nImage, CBitmap* pbmImage, CBitmap* pbmMask);
	// nImage -1 removes every picture.
	BOOL Remove(int nImage);
	BOOL Draw(CDC* pDC, int nImage, POINT pt, UINT nStyle) const;

	// Picture i with its transparency (Qt side; a null image outside).
	QImage GetImage(int nImage) const;
	// Shared pictures for the controls that show this list.
	std::shared_ptr<CImageListData> Share() const { return m_pData; }
	// Counts every change, so that a control knows when to repaint.
	unsigned GetRevision() const;

private:
	std::shared_ptr<CImageListData> m_pData;
};

// The pictures of an image list, shared with the controls that show it.
QImage AfxImageListPicture(const std::shared_ptr<CImageListData>& data, int nImage);
int AfxImageListCount(const std::shared_ptr<CImageListData>& data);

// What brushes, pens and fonts share: made by their Create call (or a
// constructor that takes what they are) and valid until DeleteObject.
template <class TObject>
class TGdiObject
{
public:
	// TRUE when there was something to delete.
	BOOL DeleteObject()
	{
		const BOOL was = m_bValid;
		m_bValid = FALSE;
		return was;
	}
	// Non-null while the object is valid.
	TObject* GetSafeHandle() const
	{
		return m_bValid ? static_cast<TObject*>(const_cast<TGdiObject*>(this)) : nullptr;
	}

protected:
	BOOL m_bValid = FALSE;
};

class CBrush : public TGdiObject<CBrush>
{
public:
	CBrush() = default;
	explicit CBrush(COLORREF cr) : m_cr(cr) { m_bValid = TRUE; }
	BOOL CreateSolidBrush(COLORREF cr)
	{
		m_cr = cr;
		m_bValid = TRUE;
		return TRUE;
	}
	COLORREF GetColor() const { return m_cr; }

private:
	COLORREF m_cr = 0;
};

enum : int
{
	PS_SOLID = 0,
	PS_DASH = 1,
	PS_DOT = 2,
	PS_DASHDOT = 3,
	PS_NULL = 5
};

class CPen : public TGdiObject<CPen>
{
public:
	CPen() = default;
	CPen(int nPenStyle, int nWidth, COLORREF cr) { CreatePen(nPenStyle, nWidth, cr); }
	BOOL CreatePen(int nPenStyle, int nWidth, COLORREF cr)
	{
		m_nStyle = nPenStyle;
		m_nWidth = nWidth;
		m_cr = cr;
		m_bValid = TRUE;
		return TRUE;
	}
	int GetStyle() const { return m_nStyle; }
	int GetWidth() const { return m_nWidth; }
	COLORREF GetColor() const { return m_cr; }

private:
	int m_nStyle = PS_SOLID, m_nWidth = 1;
	COLORREF m_cr = 0;
};

// A font as a face and a size.  "굴림" and "굴림체" show in the Nanum faces
// (AfxMapFontFace).
class CFont : public TGdiObject<CFont>
{
public:
	// nPointSize in tenths of a point, as the class library takes it.
	BOOL CreatePointFont(int nPointSize, LPCTSTR lpszFaceName, CDC* pDC = nullptr)
	{
		(void)pDC;
		m_strFace = lpszFaceName ? lpszFaceName : "";
		m_nTenthPoints = nPointSize;
		m_nWeight = 400;
		m_bValid = TRUE;
		return TRUE;
	}
	// Height in pixels (negative: the character height), weight 400 normal
	// and 700 bold.
	BOOL CreateFont(int nHeight, int nWidth, int nEscapement, int nOrientation, int nWeight, BYTE bItalic,
	                BYTE bUnderline, BYTE cStrikeOut, BYTE nCharSet, BYTE nOutPrecision, BYTE nClipPrecision,
	                BYTE nQuality, BYTE nPitchAndFamily, LPCTSTR lpszFacename);
	CString GetFaceName() const { return m_strFace; }
	// Tenths of a point (96 dpi: 3 pixels are 2.25 points).
	int GetPointSize10() const { return m_nTenthPoints; }
	int GetWeight() const { return m_nWeight; }
	BOOL IsItalic() const { return m_bItalic; }
	BOOL IsUnderline() const { return m_bUnderline; }

private:
	CString m_strFace;
	int m_nTenthPoints = 90;
	int m_nWeight = 400;
	BOOL m_bItalic = FALSE, m_bUnderline = FALSE;
};
