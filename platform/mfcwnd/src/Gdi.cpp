#include <mfcwnd/DC.h>
#include <mfcwnd/Gdi.h>

#include <mfcwnd/QtText.h>
#include <mfcwnd/UserFolder.h>

#include <QImage>

#include <mutex>
#include <vector>

namespace
{
QRgb Rgb(COLORREF c) { return qRgb(GetRValue(c), GetGValue(c), GetBValue(c)); }

// The pixels of crMask become transparent.
QImage KeyOut(const QImage& src, COLORREF crMask)
{
	QImage img = src.convertToFormat(QImage::Format_ARGB32);
	const QRgb key = Rgb(crMask) & 0xFFFFFF;
	for (int y = 0; y < img.height(); ++y)
	{
		auto* line = reinterpret_cast<QRgb*>(img.scanLine(y));
		for (int x = 0; x < img.width(); ++x)
			if ((line[x] & 0xFFFFFF) == key)
				line[x] = 0;
	}
	return img;
}

// White (non-black) pixels of the mask become transparent.
QImage Masked(const QImage& src, const QImage& mask)
{
	QImage img = src.convertToFormat(QImage::Format_ARGB32);
	if (mask.isNull())
		return img;
	for (int y = 0; y < img.height() && y < mask.height(); ++y)
	{
		auto* line = reinterpret_cast<QRgb*>(img.scanLine(y));
		for (int x = 0; x < img.width() && x < mask.width(); ++x)
			if ((mask.pixel(x, y) & 0xFFFFFF) != 0)
				line[x] = 0;
	}
	return img;
}
} // namespace

QImage AfxLoadResourceImage(UINT nIDResource)
{
	const QString path = QStr(AfxGetShippedDataFolder()) + QString("/res/%1.png").arg(nIDResource);
	QImage img(path);
	return img.isNull() ? QImage() : img.convertToFormat(QImage::Format_ARGB32);
}

// ---- CBitmap ------------------------------------------------------------------------

CBitmap::CBitmap() : m_pImage(std::make_unique<QImage>()) {}
CBitmap::~CBitmap() = default;

BOOL CBitmap::LoadBitmap(UINT nIDResource)
{
	QImage img = AfxLoadResourceImage(nIDResource);
	if (img.isNull())
		return FALSE;
	*m_pImage = std::move(img);
	return TRUE;
}

BOOL CBitmap::CreateBitmap(int nWidth, int nHeight, UINT nPlanes, UINT nBitcount, const void* lpBits)
{
	(void)nPlanes;
	if (nWidth <= 0 || nHeight <= 0)
		return FALSE;
	if (nBitcount == 1)
	{
		QImage img(nWidth, nHeight, QImage::Format_ARGB32);
		img.fill(Qt::black);
		if (lpBits != nullptr)
		{
			const auto* bits = static_cast<const unsigned char*>(lpBits);
			const int stride = ((nWidth + 15) / 16) * 2;
			for (int y = 0; y < nHeight; ++y)
				for (int x = 0; x < nWidth; ++x)
					if (bits[y * stride + x / 8] & (0x80 >> (x % 8)))
						img.setPixel(x, y, qRgb(255, 255, 255));
		}
		*m_pImage = std::move(img);
		return TRUE;
	}
	QImage img(nWidth, nHeight, QImage::Format_ARGB32);
	img.fill(Qt::black);
	if (lpBits != nullptr && nBitcount == 32)
	{
		const auto* px = static_cast<const uint32_t*>(lpBits);
		for (int y = 0; y < nHeight; ++y)
			for (int x = 0; x < nWidth; ++x)
				img.setPixel(x, y, 0xFF000000u | (px[y * nWidth + x] & 0xFFFFFF));
	}
	*m_pImage = std::move(img);
	return TRUE;
}

BOOL CBitmap::CreateCompatibleBitmap(CDC* pDC, int nWidth, int nHeight)
{
	(void)pDC;
	if (nWidth <= 0 || nHeight <= 0)
		return FALSE;
	*m_pImage = QImage(nWidth, nHeight, QImage::Format_ARGB32);
	m_pImage->fill(Qt::black);
	return TRUE;
}

BOOL CBitmap::DeleteObject()
{
	if (m_pImage->isNull())
		return FALSE;
	*m_pImage = QImage();
	return TRUE;
}

BOOL CBitmap::GetBitmap(BITMAP* pBitMap) const
{
	if (pBitMap == nullptr || m_pImage->isNull())
		return FALSE;
	pBitMap->bmWidth = m_pImage->width();
	pBitMap->bmHeight = m_pImage->height();
	pBitMap->bmWidthBytes = static_cast<LONG>(m_pImage->bytesPerLine());
	pBitMap->bmBitsPixel = 32;
	pBitMap->bmPlanes = 1;
	pBitMap->bmBits = nullptr;
	return TRUE;
}

BOOL CBitmap::IsNull() const { return m_pImage->isNull(); }
QImage& CBitmap::Image() { return *m_pImage; }
const QImage& CBitmap::Image() const { return *m_pImage; }
void CBitmap::SetImage(const QImage& img) { *m_pImage = img.convertToFormat(QImage::Format_ARGB32); }

// ---- CFont --------------------------------------------------------------------------

BOOL CFont::CreateFont(int nHeight, int nWidth, int nEscapement, int nOrientation, int nWeight, BYTE bItalic,
                       BYTE bUnderline, BYTE cStrikeOut, BYTE nCharSet, BYTE nOutPrecision, BYTE nClipPrecision,
                       BYTE nQuality, BYTE nPitchAndFamily, LPCTSTR lpszFacename)
{
	(void)nWidth; (void)nEscapement; (void)nOrientation; (void)cStrikeOut; (void)nCharSet;
	(void)nOutPrecision; (void)nClipPrecision; (void)nQuality; (void)nPitchAndFamily;
	m_strFace = lpszFacename ? lpszFacename : "";
	// Pixels at 96 dpi to tenths of a point: 72 / 96 * 10.
	const int px = nHeight < 0 ? -nHeight : (nHeight == 0 ? 12 : nHeight);
	m_nTenthPoints = (px * 75 + 5) / 10;
	m_nWeight = nWeight <= 0 ? 400 : nWeight;
	m_bItalic = bItalic != 0;
	m_bUnderline = bUnderline != 0;
	m_bValid = TRUE;
	return TRUE;
}

// ---- CImageList ---------------------------------------------------------------------

class CImageListData
{
public:
	mutable std::mutex mutex;
	int cx = 16, cy = 16;
	UINT flags = 0;
	std::vector<QImage> images;
	unsigned revision = 0;
};

CImageList::CImageList() = default;
CImageList::~CImageList() = default;

BOOL CImageList::Create(int cx, int cy, UINT nFlags, int nInitial, int nGrow)
{
	(void)nGrow;
	if (m_pData || cx <= 0 || cy <= 0)
		return FALSE;
	auto data = std::make_shared<CImageListData>();
	data->cx = cx;
	data->cy = cy;
	data->flags = nFlags;
	data->images.reserve(nInitial > 0 ? static_cast<size_t>(nInitial) : 0);
	m_pData = std::move(data);
	return TRUE;
}

BOOL CImageList::Create(UINT nBitmapID, int cx, int nGrow, COLORREF crMask)
{
	CBitmap strip;
	if (m_pData || cx <= 0 || !strip.LoadBitmap(nBitmapID))
		return FALSE;
	if (!Create(cx, strip.Image().height(), ILC_COLOR24 | ILC_MASK, 0, nGrow))
		return FALSE;
	Add(&strip, crMask);
	return TRUE;
}

BOOL CImageList::DeleteImageList()
{
	if (!m_pData)
		return FALSE;
	{
		std::lock_guard<std::mutex> lock(m_pData->mutex);
		m_pData->images.clear();
		++m_pData->revision;
	}
	m_pData.reset();
	return TRUE;
}

HIMAGELIST CImageList::Detach()
{
	HIMAGELIST h = m_pData.get();
	m_pData.reset();
	return h;
}

int CImageList::GetImageCount() const
{
	if (!m_pData)
		return 0;
	std::lock_guard<std::mutex> lock(m_pData->mutex);
	return static_cast<int>(m_pData->images.size());
}

CSize CImageList::GetImageSize() const { return m_pData ? CSize(m_pData->cx, m_pData->cy) : CSize(); }

namespace
{
// Cuts the picture into cx-wide pieces of the list's size.
int AddPieces(CImageListData& d, const QImage& img)
{
	if (img.isNull())
		return -1;
	std::lock_guard<std::mutex> lock(d.mutex);
	const int first = static_cast<int>(d.images.size());
	const int n = img.width() >= d.cx ? img.width() / d.cx : 1;
	for (int i = 0; i < n; ++i)
	{
		QImage piece(d.cx, d.cy, QImage::Format_ARGB32);
		piece.fill(Qt::transparent);
		const QImage part = img.copy(i * d.cx, 0, d.cx, d.cy);
		for (int y = 0; y < part.height() && y < d.cy; ++y)
			for (int x = 0; x < part.width() && x < d.cx; ++x)
				piece.setPixel(x, y, part.pixel(x, y));
		d.images.push_back(std::move(piece));
	}
	++d.revision;
	return first;
}
} // namespace

int CImageList::Add(CBitmap* pbmImage, CBitmap* pbmMask)
{
	if (!m_pData || pbmImage == nullptr || pbmImage->IsNull())
		return -1;
	const bool useMask = (m_pData->flags & ILC_MASK) && pbmMask != nullptr && !pbmMask->IsNull();
	return AddPieces(*m_pData, useMask ? Masked(pbmImage->Image(), pbmMask->Image())
	                                   : pbmImage->Image().convertToFormat(QImage::Format_ARGB32));
}

int CImageList::Add(CBitmap* pbmImage, COLORREF crMask)
{
	if (!m_pData || pbmImage == nullptr || pbmImage->IsNull())
		return -1;
	return AddPieces(*m_pData, KeyOut(pbmImage->Image(), crMask));
}

BOOL CImageList::Replace(int nImage, CBitmap* pbmImage, CBitmap* pbmMask)
{
	if (!m_pData || pbmImage == nullptr || pbmImage->IsNull())
		return FALSE;
	const bool useMask = (m_pData->flags & ILC_MASK) && pbmMask != nullptr && !pbmMask->IsNull();
	QImage img = useMask ? Masked(pbmImage->Image(), pbmMask->Image())
	                     : pbmImage->Image().convertToFormat(QImage::Format_ARGB32);
	std::lock_guard<std::mutex> lock(m_pData->mutex);
	if (nImage < 0 || nImage >= static_cast<int>(m_pData->images.size()))
		return FALSE;
	if (img.width() != m_pData->cx || img.height() != m_pData->cy)
		img = img.copy(0, 0, m_pData->cx, m_pData->cy);
	m_pData->images[nImage] = std::move(img);
	++m_pData->revision;
	return TRUE;
}

BOOL CImageList::Remove(int nImage)
{
	if (!m_pData)
		return FALSE;
	std::lock_guard<std::mutex> lock(m_pData->mutex);
	if (nImage == -1)
		m_pData->images.clear();
	else if (nImage >= 0 && nImage < static_cast<int>(m_pData->images.size()))
		m_pData->images.erase(m_pData->images.begin() + nImage);
	else
		return FALSE;
	++m_pData->revision;
	return TRUE;
}

QImage CImageList::GetImage(int nImage) const { return AfxImageListPicture(m_pData, nImage); }

unsigned CImageList::GetRevision() const
{
	if (!m_pData)
		return 0;
	std::lock_guard<std::mutex> lock(m_pData->mutex);
	return m_pData->revision;
}

BOOL CImageList::Draw(CDC* pDC, int nImage, POINT pt, UINT nStyle) const
{
	(void)nStyle;
	const QImage img = GetImage(nImage);
	if (pDC == nullptr || img.isNull())
		return FALSE;
	CBitmap bmp;
	bmp.SetImage(img);
	return pDC->DrawState(CPoint(pt.x, pt.y), CSize(img.width(), img.height()), &bmp, DST_BITMAP | DSS_NORMAL);
}

QImage AfxImageListPicture(const std::shared_ptr<CImageListData>& data, int nImage)
{
	if (!data)
		return QImage();
	std::lock_guard<std::mutex> lock(data->mutex);
	if (nImage < 0 || nImage >= static_cast<int>(data->images.size()))
		return QImage();
	return data->images[nImage];
}

int AfxImageListCount(const std::shared_ptr<CImageListData>& data)
{
	if (!data)
		return 0;
	std::lock_guard<std::mutex> lock(data->mutex);
	return static_cast<int>(data->images.size());
}
