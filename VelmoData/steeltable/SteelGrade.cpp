#include "VelmoData/steeltable/SteelGrade.h"

#include "VelmoData/steeltable/SteelTableForm.h"
#include <mfc/RecordVersion.h>

#include <algorithm>
#include <iterator>

namespace
{
constexpr int kGradeTableVersion = 0;
constexpr long kGradeMinRowBytes = 1 + 7 * 8;

// Class, DB, DBPt, DBPf, DBPr, DL, DLPm, DLPs.  "09.5" and "07.1" read as
// 9.5 and 7.1.
const char* const kGradeRows[] = {
	"1등급, 240000, 432000, 24000, 96000, 12.7, 108000, 156000",
	"2등급, 180000, 324000, 18000, 72000, 09.5,  81000, 117000",
	"3등급, 135000, 243000, 13500, 54000, 07.1,  60800,  87800",
};
} // namespace

CSteelGradeData::CSteelGradeData()
{
	for (double& d : m_dValue)
		d = 0;
}

CSteelGradeData::~CSteelGradeData() = default;

void CSteelGradeData::Serialize(CArchive& ar)
{
	if (ar.IsStoring())
		ar << m_sGrade;
	else
		ar >> m_sGrade;
	SerializeSteelValues(ar, *this);
}

CSteelGrade::CSteelGrade()
{
	SetDataInit();
}

CSteelGrade::~CSteelGrade()
{
	RemoveAll();
}

void CSteelGrade::RemoveAll()
{
	DeleteSteelRows(m_GradeArr);
}

void CSteelGrade::SetDataInit()
{
	auto fill = [&](CSteelGradeData* pRow, const CStringArray& items) {
		pRow->m_sGrade = items.GetAt(0);
		for (int c = 1; c < CSteelGradeData::kColumns; ++c)
			pRow->m_dValue[c] = SteelItemDouble(items.GetAt(c));
	};
	MakeSteelRows<CSteelGradeData>(m_GradeArr, kGradeRows, CSteelGradeData::kColumns, fill);
}

void CSteelGrade::Serialize(CArchive& ar)
{
	SerializeSteelRows<CSteelGradeData>(ar, m_GradeArr, kGradeTableVersion, "CSteelGrade", kGradeMinRowBytes);
	if (ar.IsStoring())
		return;
	// The frame and deck models read the row of the bridge's class (1 to 3)
	// unchecked: a stored table short of a class gets its standard row.
	CSteelGrade standard;
	for (long i = GetSize(); i < standard.GetSize(); ++i)
	{
		const CSteelGradeData* pStandard = standard.GetRow(i);
		CSteelGradeData* pRow = new CSteelGradeData;
		pRow->m_sGrade = pStandard->m_sGrade;
		std::copy(std::begin(pStandard->m_dValue), std::end(pStandard->m_dValue), std::begin(pRow->m_dValue));
		m_GradeArr.Add(pRow);
	}
}

long CSteelGrade::GetIndex(CString sGrade) const
{
	return FindSteelRowByName(m_GradeArr, &CSteelGradeData::m_sGrade, sGrade);
}

CString CSteelGrade::GetStringData(long nIndex, long id) const
{
	return SteelValueRowText(m_GradeArr, nIndex, id, &CSteelGradeData::m_sGrade);
}
