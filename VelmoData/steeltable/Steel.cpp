#include "VelmoData/steeltable/Steel.h"

#include "VelmoData/steeltable/SteelTableForm.h"
#include <mfc/RecordVersion.h>

namespace
{
constexpr int kSteelRowVersion = 1;
constexpr int kSteelTableVersion = 0;
// Columns that hold values by thickness class, in the order they end a row
// record: a row of version 0 has none of them.
const int kThickColumns[] = {2, 3, 4, 7, 8, 9, 21, 22, 23, 24, 25, 26, 28, 29, 30, 35};
// int32 version, three empty texts and 34 doubles.
constexpr long kSteelMinRowBytes = 4 + 3 + 34 * 8;
}

CSteelData::CSteelData()
{
	for (double& d : m_dCol)
		d = 0;
	for (double& d : m_dReserved)
		d = 0;
}

CSteelData::~CSteelData() = default;

void CSteelData::Serialize(CArchive& ar)
{
	// Field order of the stored record; it is not the column order.
	double* const pHead[] = {&m_dReserved[5], &m_dCol[5], &m_dCol[6], &m_dReserved[6], &m_dCol[10], &m_dCol[11],
	                         &m_dCol[15], &m_dCol[16], &m_dCol[12], &m_dCol[13], &m_dCol[17], &m_dCol[18],
	                         &m_dCol[19], &m_dCol[20], &m_dReserved[7], &m_dReserved[8], &m_dCol[27],
	                         &m_dReserved[9], &m_dCol[31], &m_dCol[32], &m_dCol[33], &m_dCol[34], &m_dCol[36],
	                         &m_dCol[37], &m_dCol[38], &m_dCol[39], &m_dCol[40], &m_dCol[41], &m_dCol[42],
	                         &m_dCol[43], &m_dReserved[0], &m_dReserved[1], &m_dReserved[2], &m_dReserved[3],
	                         &m_dReserved[4]};
	if (ar.IsStoring())
	{
		ar << kSteelRowVersion;
		ar << m_sStandard << m_sSymbol << m_sMark;
		for (double* p : pHead)
			ar << *p;
		for (int c : kThickColumns)
			ar << m_dCol[c];
	}
	else
	{
		int nVersion = 0;
		ar >> nVersion;
		ar >> m_sStandard >> m_sSymbol >> m_sMark;
		for (double* p : pHead)
			ar >> *p;
		if (nVersion >= 1)
		{
			for (int c : kThickColumns)
				ar >> m_dCol[c];
		}
		else
		{
			// The first row layout had no values by thickness class.  A grade
			// the program knows takes them from its built-in row, so an old
			// project is not checked against allowable stresses of 0; another
			// grade keeps 0, which its checks report as no allowable.
			double dBuiltIn[STEEL_COLUMN_COUNT] = {};
			GetSteelBuiltInColumns(m_sSymbol, dBuiltIn);
			for (int c : kThickColumns)
				m_dCol[c] = dBuiltIn[c];
		}
	}
}

BOOL GetSteelBuiltInColumns(const CString& sSymbol, double* pCol)
{
	CStringArray texts;
	GetSteelBuiltInRows(texts);
	CStringArray items;
	for (INT_PTR r = 0; r < texts.GetSize(); ++r)
	{
		if (!SplitSteelRowText(items, texts.GetAt(r)) || items.GetSize() <= STEEL_SYMBOL ||
			items.GetAt(STEEL_SYMBOL) != sSymbol)
			continue;
		for (int c = 0; c < STEEL_COLUMN_COUNT; ++c)
		{
			const BOOL bText = c == STEEL_STANDARD || c == STEEL_SYMBOL || c == STEEL_MARK;
			pCol[c] = bText || c >= items.GetSize() ? 0.0 : SteelItemDouble(items.GetAt(c));
		}
		return TRUE;
	}
	return FALSE;
}

CSteel::CSteel()
{
	SetDataInit();
}

CSteel::~CSteel()
{
	RemoveAll();
}

void CSteel::RemoveAll()
{
	DeleteSteelRows(m_SteelArr);
}

void CSteel::SetDataInit()
{
	RemoveAll();
	CStringArray texts;
	GetSteelBuiltInRows(texts);
	CStringArray items;
	for (INT_PTR r = 0; r < texts.GetSize(); ++r)
	{
		if (!SplitSteelRowText(items, texts.GetAt(r)))
			continue;
		CSteelData* pRow = new CSteelData;
		for (int c = 0; c < STEEL_COLUMN_COUNT && c < items.GetSize(); ++c)
		{
			if (c == STEEL_STANDARD)
				pRow->m_sStandard = items.GetAt(c);
			else if (c == STEEL_SYMBOL)
				pRow->m_sSymbol = items.GetAt(c);
			else if (c == STEEL_MARK)
				pRow->m_sMark = items.GetAt(c);
			else
				pRow->m_dCol[c] = SteelItemDouble(items.GetAt(c));
		}
		m_SteelArr.Add(pRow);
	}
}

void CSteel::Serialize(CArchive& ar)
{
	SerializeSteelRows<CSteelData>(ar, m_SteelArr, kSteelTableVersion, "CSteel", kSteelMinRowBytes);
}

long CSteel::GetIndex(CString sSymbol) const
{
	return FindSteelRowByName(m_SteelArr, &CSteelData::m_sSymbol, sSymbol);
}

CString CSteel::GetStringData(long nIndex, STEEL_DATA_ID id) const
{
	if (nIndex < 0 || nIndex >= GetSize())
		return CString();
	const long nCol = static_cast<long>(id);
	if (nCol < 0 || nCol >= STEEL_COLUMN_COUNT)
		return CString("Out of Range ID");
	const CSteelData* pRow = GetRow(nIndex);
	if (nCol == STEEL_STANDARD)
		return pRow->m_sStandard;
	if (nCol == STEEL_SYMBOL)
		return pRow->m_sSymbol;
	if (nCol == STEEL_MARK)
		return pRow->m_sMark;
	CString s;
	s.Format("%lf", pRow->m_dCol[nCol]);
	return s;
}

namespace
{
// Thickness classes of the allowable-stress columns: up to 40, over 40 up
// to 75, over 75.  75 < t <= 100 is the last class of the allowable-stress
// table (도로교설계기준 3.3.2); a plate of 100 mm belongs to it, and a thicker
// one keeps its smallest allowable rather than the thin-plate value (never
// 0).  The three columns of a kind stand side by side from nFirstCol.
double AllowByThickClass(const CSteelData* pRow, int nFirstCol, double dThick)
{
	if (dThick <= 40)
		return pRow->m_dCol[nFirstCol];
	if (dThick <= 75)
		return pRow->m_dCol[nFirstCol + 1];
	return pRow->m_dCol[nFirstCol + 2];
}
}  // namespace

double CSteel::GetStretchStressAllow(long nIndex, double dThick) const
{
	return AllowByThickClass(GetRow(nIndex), 2, dThick);
}

double CSteel::GetShearStressAllow(long nIndex, double dThick) const
{
	return AllowByThickClass(GetRow(nIndex), 7, dThick);
}

double CSteel::GetUnitWeightByMaterial(const CString& sSymbol) const
{
	const long n = GetIndex(sSymbol);
	return n < 0 ? 0 : GetRow(n)->m_dCol[12];
}
