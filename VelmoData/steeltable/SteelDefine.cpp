#include "VelmoData/steeltable/SteelDefine.h"

#include "VelmoData/steeltable/SteelTableForm.h"

#include <vector>

namespace
{
constexpr int kDefineTableVersion = 0;
constexpr long kDefineMinRowBytes = 2;

// Class, material kind, default material.  Rolled angles (KS D 3502) are
// of structural steel, not of the bar grades.
const char* const kDefineRows[] = {
	"주부재, 구조용 강재, SM490B",
	"부부재, 구조용 강재, SM400B",
	"볼트,   볼트,        F10T",
	"봉강,   봉강,        SD30",
	"앵글,   구조용 강재, SS400",
	"기타,   ALL,         SM400B",
	"강관,   ALL,         SM400B",
};
} // namespace

CSteelDefineData::CSteelDefineData() = default;
CSteelDefineData::~CSteelDefineData() = default;

void CSteelDefineData::Serialize(CArchive& ar)
{
	if (ar.IsStoring())
		ar << m_sClass << m_sSymbol;
	else
		ar >> m_sClass >> m_sSymbol;
}

CSteelDefine::CSteelDefine()
{
	SetDataInit();
}

CSteelDefine::~CSteelDefine()
{
	RemoveAll();
}

void CSteelDefine::RemoveAll()
{
	DeleteSteelRows(m_DefineArr);
}

void CSteelDefine::SetDataInit()
{
	auto fill = [&](CSteelDefineData* pRow, const CStringArray& items) {
		pRow->m_sClass = items.GetAt(0);
		pRow->m_sVarName = items.GetAt(1);
		pRow->m_sSymbol = items.GetAt(2);
	};
	MakeSteelRows<CSteelDefineData>(m_DefineArr, kDefineRows, 3, fill);
}

void CSteelDefine::Serialize(CArchive& ar)
{
	if (ar.IsStoring())
	{
		StoreSteelRows(ar, kDefineTableVersion, m_DefineArr);
		return;
	}
	const long nSize = ReadSteelTableHead(ar, kDefineTableVersion, "CSteelDefine", kDefineMinRowBytes);
	// The material kinds are not stored: each read row keeps the kind of
	// the row that held its place before.
	std::vector<CString> kinds;
	for (long i = 0; i < GetSize(); ++i)
		kinds.push_back(GetRow(i)->m_sVarName);
	RemoveAll();
	for (long i = 0; i < nSize; ++i)
	{
		CSteelDefineData* pRow = new CSteelDefineData;
		m_DefineArr.Add(pRow);
		pRow->Serialize(ar);
		if (i < static_cast<long>(kinds.size()))
			pRow->m_sVarName = kinds[i];
	}
}

CString CSteelDefine::GetStringData(long nIndex, STLDEF_DATA_ID id) const
{
	if (nIndex < 0 || nIndex >= GetSize())
		return CString();
	switch (id)
	{
	case STLDEF_CLASS: return GetClass(nIndex);
	case STLDEF_VARNAME: return GetVarName(nIndex);
	case STLDEF_SYMBOL: return GetSymbol(nIndex);
	}
	return CString("Out of Range ID");
}
