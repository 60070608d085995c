// The deck slab chapter writer: its shared state, the item letters and the
// layout rules every sheet of the chapter follows.
#include "VelmoOutCalc/deck/XLDesignFloor.h"

#include "VelmoOutCalc/report/VelmoOutCalcStd.h"

#include <Tabwerk/XLControl.h>
#include <VelmoCalc/deckdesign/DeckMapSource.h>
#include <VelmoData/bridge/DataManage.h>

#include <cstdlib>

// Writes slab chapter sheets through a shared row cursor, m_nRow, and named cells that later
// formulas refer to by key. A sheet starts with ResetItemLabels, then headings take the next item
// letter and the Put helpers write at the current row, where an advance of 0 keeps the following
// call on the same row. Formula templates get their cell references from FillFormula, so a cell
// must be written under its key before a formula uses that key.
CXLDesignFloor::CXLDesignFloor(CVelmoOutCalcStd* pStd, CVelmoOutCalcXL* pXLCell)
    : m_pStd(pStd), m_pXLCell(pXLCell)
{
}

CXLDesignFloor::~CXLDesignFloor() = default;

// Falls back to the shared default source when no map source is set, so callers always get a
// usable reference.
const CDeckMapSource& CXLDesignFloor::GetDeckMaps() const
{
	return m_pDeckMaps ? *m_pDeckMaps : CDeckMapSource::Default();
}

CDararIzidurApp* CXLDesignFloor::GetBridge() const
{
	return m_pStd ? m_pStd->GetVelmoBridgeApp() : nullptr;
}

// Yields null when the report, its data manager or the calculation data is absent; callers test
// the result before reading from it.
CCalcData* CXLDesignFloor::GetCalcData() const
{
	CDataManage* pDM = m_pStd ? m_pStd->GetDataManage() : nullptr;
	return pDM ? pDM->GetCalcData() : nullptr;
}

// ---- shared state --------------------------------------------------------------

void CXLDesignFloor::ResetItemLabels()
{
	m_nRow = 1;
	m_nItem = 0;
	if (m_pXLCell)
		m_pXLCell->ClearCellNames();
	m_sLengthKeys.RemoveAll();
	m_sHeightKeys.RemoveAll();
	m_sItemLabels.RemoveAll();
	for (const char* s : {"가)", "나)", "다)", "라)", "마)", "바)", "사)", "아)", "자)", "차)", "카)"})
		m_sItemLabels.Add(s);
}

// Zero does not mean "stay": it sends the cursor back to row 1. Any other value is added to the
// row, and the return value is n itself, not the new row.
long CXLDesignFloor::SetLines(long n)
{
	if (n == 0)
		m_nRow = 1;
	else
		m_nRow += n;
	return n;
}

// Takes the bar size as a whole number and gives millimetres, for example 22 gives 22.2. A size
// outside the list gives 0.0, so that layer adds nothing to a perimeter sum.
double CXLDesignFloor::GetBarNominalDiameter(long nSize)
{
	switch (nSize)
	{
	case 13: return 12.7;
	case 16: return 15.9;
	case 19: return 19.1;
	case 22: return 22.2;
	case 25: return 25.4;
	case 29: return 28.6;
	case 32: return 31.8;
	case 35: return 34.9;
	default: return 0.0;
	}
}

// Replaces each "%s" with the cell reference of the next key, strictly in order, so a cell used
// twice must be listed twice: "=IF(%s>%s,1,%s)" needs three keys. Surplus keys are ignored, and a
// "%s" left without a key disappears from the text.
CString CXLDesignFloor::FillFormula(const char* szTemplate, std::initializer_list<const char*> keys) const
{
	CString strOut;
	auto it = keys.begin();
	for (const char* p = szTemplate; *p; ++p)
	{
		// "%%" stands for "%", as in a format text.
		if (p[0] == '%' && p[1] == '%')
		{
			strOut += '%';
			++p;
			continue;
		}
		if (p[0] == '%' && p[1] == 's')
		{
			if (it != keys.end())
			{
				if (m_pXLCell)
					strOut += m_pXLCell->GetCellRef(*it);
				// The key is used up even without a cell writer, which keeps later placeholders
				// paired with their own keys.
				++it;
			}
			++p;
			continue;
		}
		strOut += *p;
	}
	return strOut;
}

CString CXLDesignFloor::ShownSignFormula(const char* szKeyA, long nA, const char* szKeyB, long nB) const
{
	CString strTemplate;
	// Two passes: Format fills in the decimals and turns "%%s" into "%s", which FillFormula then
	// replaces with references. With nA = 3 and nB = 1 the first test becomes
	// ROUND(%s,3)>ROUND(%s,1).
	strTemplate.Format("=IF(ROUND(%%s,%ld)>ROUND(%%s,%ld),\">\",IF(ROUND(%%s,%ld)=ROUND(%%s,%ld),\"=\",\"<\"))", nA, nB,
	                   nA, nB);
	return FillFormula(strTemplate, {szKeyA, szKeyB, szKeyA, szKeyB});
}

CString CXLDesignFloor::ShownVerdictFormula(const char* szKeyA, long nA, const char* szKeyB, long nB,
                                            BOOL bAtLeast) const
{
	return "=IF(" + ShownConditionFormula(szKeyA, nA, szKeyB, nB, bAtLeast) + ",\"... O.K\",\"... N.G\")";
}

// Returns a bare condition without a leading "=", so it can be nested inside IF or AND. Equal
// rounded values pass in both directions, since the test is ">=" or "<=".
CString CXLDesignFloor::ShownConditionFormula(const char* szKeyA, long nA, const char* szKeyB, long nB,
                                              BOOL bAtLeast) const
{
	CString strTemplate;
	strTemplate.Format("ROUND(%%s,%ld)%sROUND(%%s,%ld)", nA, bAtLeast ? ">=" : "<=", nB);
	return FillFormula(strTemplate, {szKeyA, szKeyB});
}

BOOL CXLDesignFloor::HasKey(const char* szKey) const
{
	return m_pXLCell && !m_pXLCell->GetCellRef(szKey).IsEmpty();
}

// Gives the row number of a key's cell on the current sheet, or 0 when there is none.
long CXLDesignFloor::KeyRow(const char* szKey) const
{
	if (m_pXLCell == nullptr)
		return 0;
	const CString strRef = m_pXLCell->GetCellRef(szKey);
	// Searching from the end finds the separator before the cell even if the sheet name itself
	// contains "!".
	const int nBang = strRef.ReverseFind('!');
	// A cell of another sheet (a key that this sheet has not written again)
	// has no row here.
	if (nBang >= 0 && m_pXL && strRef.Left(nBang) != "'" + m_pXL->GetSheetName() + "'")
		return 0;
	const CString strCell = nBang >= 0 ? strRef.Mid(nBang + 1) : strRef;
	int i = 0;
	// Skips the column letters and "$" signs, so "$N$12" leaves "12" and the result is row 12.
	while (i < strCell.GetLength() && (strCell[i] == '$' || (strCell[i] >= 'A' && strCell[i] <= 'Z')))
		++i;
	return i < strCell.GetLength() ? std::atol((LPCTSTR)strCell.Mid(i)) : 0;
}

CString CXLDesignFloor::NextItemLabel()
{
	CString s;
	if (m_nItem >= 0 && m_nItem < m_sItemLabels.GetSize())
		s = m_sItemLabels[m_nItem];
	// The counter moves on even past the last of the eleven letters; a twelfth item gets an empty
	// label rather than a repeated one.
	++m_nItem;
	return s;
}

// ---- layout ---------------------------------------------------------------------

void CXLDesignFloor::PutText(const CString& strText, const char* szCol1, const char* szCol2, long nAdvance,
                             short nColor, long nAlign, long bBold, const CString& strKey, long nDecimal)
{
	if (m_pXLCell)
		m_pXLCell->SetXLText(m_pXL, strText, &m_nRow, szCol1, szCol2, nAdvance, nColor, 9, bBold, nAlign, strKey,
		                     nDecimal);
	else
		m_nRow += nAdvance;
}

void CXLDesignFloor::PutNumber(double dValue, const char* szCol1, const char* szCol2, long nAdvance, short nColor,
                               long nAlign, long bBold, const CString& strKey, long nDecimal)
{
	if (m_pXLCell)
		m_pXLCell->SetXLNumber(m_pXL, dValue, &m_nRow, szCol1, szCol2, nAdvance, nColor, 9, bBold, nAlign, strKey,
		                       nDecimal);
	else
		m_nRow += nAdvance;
}

// Takes no advance and leaves the cursor alone when there is no cell writer; moving past the box
// is up to the caller.
void CXLDesignFloor::PutTextBox(const CString& strText, const char* szCol1, const char* szCol2, short nColor,
                                long nAlign, const CString& strKey, long nDecimal, long nFill)
{
	if (m_pXLCell)
		m_pXLCell->SetXLTextSpan(m_pXL, strText, &m_nRow, szCol1, szCol2, 1, nColor, 9, 0, nAlign, strKey, nDecimal,
		                         1, nFill);
}

void CXLDesignFloor::WriteSheetTitle(const CString& strTitle)
{
	if (m_pXLCell)
		m_pXLCell->SetXLText(m_pXL, strTitle, &m_nRow, "A", "A", 1, 0, 11, 1, 0, "", 3);
	else
		++m_nRow;
}

// Every call uses up one item letter, so call it once per item and in printed order. szFormat
// needs exactly one "%s" for the letter, and a literal percent sign must be doubled.
void CXLDesignFloor::WriteItemHeading(const char* szFormat, const char* szCitation, long nAdvance)
{
	CString strHead;
	strHead.Format(szFormat, (const char*)NextItemLabel());
	if (szCitation)
	{
		// An advance of 0 keeps the citation on the heading's row; only the last write moves down.
		PutText(strHead, "C", "C", 0, 1, 0);
		PutText(szCitation, "T", "T", nAdvance, 1, 0);
	}
	else
		PutText(strHead, "C", "C", nAdvance, 1, 0);
}

void CXLDesignFloor::WriteSubHeading(const CString& strText, const char* szCitation, long nAdvance)
{
	if (szCitation)
	{
		PutText(strText, "C", "C", 0, 1, 0);
		PutText(szCitation, "T", "T", nAdvance, 1, 0);
	}
	else
		PutText(strText, "C", "C", nAdvance, 1, 0);
}

void CXLDesignFloor::WriteSymbol(const CString& strSymbol)
{
	// One letter stands centred at D; "Ml+i", "Mco" and the like need C..D.
	if (strSymbol.GetLength() <= 1)
		PutText(strSymbol, "D", "D", 0, 0, 6);
	else
		PutText(strSymbol, "C", "D", 0, 0, 2);
}

// Fills three rows: the formula in words, the same with its values, and the computed result. Only
// the result cell carries strKey, so later formulas pick up the number and not the display text.
void CXLDesignFloor::WriteFormulaBlock(const CString& strSymbol, const CString& strWords, const CString& strDisplay,
                                       const CString& strFormula, const CString& strKey, const CString& strUnit,
                                       short nResultColor, long nLastAdvance)
{
	WriteSymbol(strSymbol);
	PutText("=", "E", "E", 0, 0, 6);
	PutText(strWords, "F", "F", 1, 1, 0);
	PutText("=", "E", "E", 0, 0, 6);
	PutText(strDisplay, "F", "F", 1, 1, 0);
	PutText("=", "E", "E", 0, 0, 6);
	PutText(strFormula, "F", "H", 0, nResultColor, 6, 0, strKey, 3);
	PutText(strUnit, "I", "I", nLastAdvance, 1, 0);
}

void CXLDesignFloor::WriteDesignDataNumber(const CString& strLabel, double dValue, const CString& strKey,
                                           const CString& strUnit, short nLabelColor, long nLabelAlign)
{
	PutText(strLabel, "A", "F", 0, nLabelColor, nLabelAlign);
	PutNumber(dValue, "G", "I", 0, 3, 6, 0, strKey, 3);
	PutText(strUnit, "J", "J", 1, 1, 0);
}

void CXLDesignFloor::WriteDesignDataText(const CString& strLabel, const CString& strValue, const CString& strKey,
                                         const CString& strUnit, long nDecimal)
{
	PutText(strLabel, "A", "F", 0, 1, 0);
	PutText(strValue, "G", "I", 0, 3, 6, 0, strKey, nDecimal);
	PutText(strUnit, "J", "J", 1, 1, 0);
}
