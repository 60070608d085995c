/*
 * Keeps a list of doubles as two parallel DWORD arrays, one for the low and one for the high half
 * of each value's 64 bits. Split and Join convert between a double and its halves, and each edit
 * is made on both arrays, so index i in one belongs to index i in the other. Serialize stores the
 * raw halves, so a value loads with the bits it was saved with.
 */
#include <mfc/DDWordArray.h>

#include <cstdint>
#include <cstring>

namespace
{

// memcpy takes the bit pattern as it is, where a cast would convert the number. For 1.0 the bits
// are 0x3FF0000000000000, giving dwLow 0 and dwHigh 0x3FF00000.
CDDWordArray::Words Split(double v)
{
	uint64_t bits = 0;
	std::memcpy(&bits, &v, sizeof bits);
	return CDDWordArray::Words{ static_cast<DWORD>(bits & 0xFFFFFFFFu), static_cast<DWORD>(bits >> 32) };
}

double Join(DWORD dwLow, DWORD dwHigh)
{
	// dwHigh is widened before the shift, because shifting a 32-bit value by 32 is undefined.
	const uint64_t bits = (static_cast<uint64_t>(dwHigh) << 32) | dwLow;
	double v = 0.0;
	std::memcpy(&v, &bits, sizeof v);
	return v;
}

// Growth step of the halves after loading.
const int kLoadGrowBy = 4;

} // namespace

CDDWordArray::CDDWordArray()
{
}

CDDWordArray::CDDWordArray(const CDDWordArray& src)
{
	*this = src;
}

CDDWordArray::~CDDWordArray()
{
}

void CDDWordArray::SetSize(int nSize, int nGrowBy)
{
	m_arrLow.SetSize(nSize, nGrowBy);
	m_arrHigh.SetSize(nSize, nGrowBy);
}

void CDDWordArray::RemoveAll()
{
	m_arrLow.RemoveAll();
	m_arrHigh.RemoveAll();
}

double CDDWordArray::GetAt(int i) const
{
	return Join(m_arrLow.GetAt(i), m_arrHigh.GetAt(i));
}

void CDDWordArray::SetAt(int i, double v)
{
	SetAtWords(i, Split(v));
}

int CDDWordArray::Add(double v)
{
	return AddWords(Split(v));
}

void CDDWordArray::InsertAt(int i, double v, int nCount)
{
	const Words w = Split(v);
	m_arrLow.InsertAt(i, w.dwLow, nCount);
	m_arrHigh.InsertAt(i, w.dwHigh, nCount);
}

void CDDWordArray::RemoveAt(int i, int nCount)
{
	m_arrLow.RemoveAt(i, nCount);
	m_arrHigh.RemoveAt(i, nCount);
}

CDDWordArray::Words CDDWordArray::GetAtWords(int i) const
{
	return Words{ m_arrLow.GetAt(i), m_arrHigh.GetAt(i) };
}

void CDDWordArray::SetAtWords(int i, const Words& w)
{
	m_arrLow.SetAt(i, w.dwLow);
	m_arrHigh.SetAt(i, w.dwHigh);
}

int CDDWordArray::AddWords(const Words& w)
{
	// Both arrays have the same length, so the index the low array returns holds for the high one
	// too.
	m_arrHigh.Add(w.dwHigh);
	return static_cast<int>(m_arrLow.Add(w.dwLow));
}

CDDWordArray& CDDWordArray::operator=(const CDDWordArray& src)
{
	if (this == &src)
		return *this;
	const INT_PTR n = src.GetSize();
	m_arrLow.SetSize(n);
	m_arrHigh.SetSize(n);
	for (INT_PTR i = 0; i < n; ++i)
	{
		m_arrLow.SetAt(i, src.m_arrLow.GetAt(i));
		m_arrHigh.SetAt(i, src.m_arrHigh.GetAt(i));
	}
	return *this;
}

void CDDWordArray::Serialize(CArchive& ar)
{
	if (ar.IsStoring())
	{
		// Loading reads in this same order: the count, then the low and high half of each value.
		ar << static_cast<int>(GetSize());
		for (INT_PTR i = 0; i < GetSize(); ++i)
		{
			ar << m_arrLow.GetAt(i);
			ar << m_arrHigh.GetAt(i);
		}
		return;
	}
	int nCount = 0;
	ar >> nCount;
	// 8 bytes a value: a negative count, or one beyond what the file still
	// holds, is damage, refused before anything is read.
	ar.CheckCountInFile(nCount, 8u, "value count beyond the end of the file");
	// Values are added as read, never allocated from the stored count, and
	// this array changes only once the whole list was read.
	CDWordArray arrLow;
	CDWordArray arrHigh;
	arrLow.SetSize(0, kLoadGrowBy);
	arrHigh.SetSize(0, kLoadGrowBy);
	for (int i = 0; i < nCount; ++i)
	{
		DWORD dwLow = 0;
		DWORD dwHigh = 0;
		ar >> dwLow;
		ar >> dwHigh;
		arrLow.Add(dwLow);
		arrHigh.Add(dwHigh);
	}
	m_arrLow.SetSize(nCount, kLoadGrowBy);
	m_arrHigh.SetSize(nCount, kLoadGrowBy);
	for (int i = 0; i < nCount; ++i)
	{
		m_arrLow.SetAt(i, arrLow.GetAt(i));
		m_arrHigh.SetAt(i, arrHigh.GetAt(i));
	}
}
