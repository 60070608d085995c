#include <QzBaseConc/TwinVectorArray.h>

void CTwinVectorArray::Serialize(CArchive& ar, int)
{
	if (ar.IsStoring())
	{
		ar << static_cast<int>(m_arr.size());
		for (const CTwinVector& tv : m_arr)
			ar << tv;
		return;
	}
	int n = 0;
	ar >> n;
	ar.CheckCount(n, kMaxStored);
	m_arr.clear();
	for (int i = 0; i < n; ++i)
	{
		CTwinVector tv;
		ar >> tv;
		m_arr.push_back(tv);
	}
}
