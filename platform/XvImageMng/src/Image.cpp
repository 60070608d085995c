#include <XvImageMng/Image.h>

CImage::CImage()
	: m_nWidth(0), m_nHeight(0), m_nBytesPerRow(0), m_nBitCount(0), m_dwWord1(0), m_dwWord2(0), m_dwWord3(0)
{
}
