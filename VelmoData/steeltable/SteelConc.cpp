#include "VelmoData/steeltable/SteelConc.h"

#include "VelmoData/steeltable/SteelTableForm.h"

namespace
{
constexpr int kConcVersion = 0;
constexpr long kConcMinRowBytes = 4 + 1 + 11 * 8;

// Symbol, strength, safety factor, expansion, modulus, unit weight,
// temperature, shrinkage, creep 1, creep 2, bending stress, shear stress.
const char* const kConcRows[] = {
	"S21, 21.0, 1.00, 0.000012, 22000, 0.0000250, 10.00, 0.000270, 2.0, 4.0, 0.0, 250.0",
	"S24, 24.0, 1.00, 0.000012, 23500, 0.0000250, 10.00, 0.000270, 2.0, 4.0, 0.0, 250.0",
	"S27, 27.0, 1.00, 0.000012, 25000, 0.0000250, 10.00, 0.000270, 2.0, 4.0, 0.0, 250.0",
	"S30, 30.0, 1.00, 0.000012, 26000, 0.0000250, 10.00, 0.000270, 2.0, 4.0, 0.0, 250.0",
	"S40, 40.0, 1.00, 0.000012, 30000, 0.0000250, 10.00, 0.000270, 2.0, 4.0, 0.0, 250.0",
	"S50, 50.0, 1.00, 0.000012, 34000, 0.0000250, 10.00, 0.000270, 2.0, 4.0, 0.0, 250.0",
};
} // namespace

CSteelConcData::CSteelConcData()
{
	for (double& d : m_dValue)
		d = 0;
}

CSteelConcData::~CSteelConcData() = default;

void CSteelConcData::Serialize(CArchive& ar)
{
	if (ar.IsStoring())
		ar << kConcVersion << m_sSymbol;
	else
	{
		int nVersion = 0;
		ar >> nVersion >> m_sSymbol;
	}
	SerializeSteelValues(ar, *this);
}

CSteelConc::CSteelConc()
{
	SetDataInit();
}

CSteelConc::~CSteelConc()
{
	RemoveAll();
}

void CSteelConc::RemoveAll()
{
	DeleteSteelRows(m_ConcArr);
}

void CSteelConc::SetDataInit()
{
	auto fill = [&](CSteelConcData* pRow, const CStringArray& items) {
		pRow->m_sSymbol = items.GetAt(0);
		for (int c = 1; c < CSteelConcData::kColumns; ++c)
			pRow->m_dValue[c] = SteelItemDouble(items.GetAt(c));
	};
	MakeSteelRows<CSteelConcData>(m_ConcArr, kConcRows, CSteelConcData::kColumns, fill);
}

void CSteelConc::Serialize(CArchive& ar)
{
	if (ar.IsStoring())
	{
		StoreSteelRows(ar, kConcVersion, m_ConcArr);
		return;
	}
	const long nSize = ReadSteelTableHead(ar, kConcVersion, "CSteelConc", kConcMinRowBytes);
	ReadSteelRowsInPlace<CSteelConcData>(ar, m_ConcArr, nSize);
}

long CSteelConc::GetIndex(CString sSymbol) const
{
	return FindSteelRowByName(m_ConcArr, &CSteelConcData::m_sSymbol, sSymbol);
}

CString CSteelConc::GetStringData(long nIndex, long id) const
{
	return SteelValueRowText(m_ConcArr, nIndex, id, &CSteelConcData::m_sSymbol);
}
