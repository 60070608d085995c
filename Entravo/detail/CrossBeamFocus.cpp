// The cross-beam step's drawing-text focus: a symbol picked on the preview
// opens its member-grid cell; a girder-pair label switches the pair.
#include "Entravo/detail/DetCrossBeamTypeDlg.h"

#include "Entravo/detail/FocusTitles.h"
#include "Entravo/framework/GeneralBaseStd.h"
#include "VelmoData/bridge/DararIzidurApp.h"
#include "VelmoData/bridge/PlateBasicIndex.h"
#include "VelmoData/crossmember/PlateCrossBeam.h"
#include "VelmoData/girder/PlateGirderApp.h"

#include <mfcwnd/AfxMsg.h>

#include <algorithm>
#include <cstdlib>
#include <vector>

namespace CrossBeamFocusTable
{
// Turns a text picked on the drawing into a cell of the member grid, or into another girder pair.
// IsFocusItem decides whether a text can be picked, and SetFocusItem acts on it: a text with '<'
// switches the pair, others are looked up group by group in a fixed table. Table and grid are tied
// by the group label and by column order, so both must change together.
struct FocusGroup
{
	const char* label;
	// The place in this list is the column: entry k opens column k + 1, as column 0 holds the
	// group label. In the common group "H" is entry 3 and opens column 4.
	std::vector<const char*> texts;
};

const std::vector<FocusGroup>& Groups()
{
	// The common group has to stay ahead of the vertical stiffeners: "VHL" is matched exactly
	// there, before the looser test for a 'V' can claim it.
	static const std::vector<FocusGroup> v = {
	    {"공통", {"LH", "RH", "P", "H", "T1", "T2", "T3", "vWG", "vW1G", "vTG", "X", "vTL", "VHL", "vTR", "VHR"}},
	    {"수직보강재", {"PL-vWxvTxvL"}},
	    {"수평보강재", {"hW", "hT"}},
	    {"브라켓 상부플랜지",
	     {"uM", "uN", "uA", "uB@uC", "uC", "uC1", "uD", "uE@uF", "uF", "uW", "uT", "uL", "uM1", "uD1", "uE1@uF1", "uF1",
	      "uB1@uC"}},
	    {"브라켓 하부플랜지",
	     {"dM", "dN", "dA", "dB@dC", "dC", "dC1", "dD", "dE@dF", "dF", "dW", "dT", "dL", "dM1", "dD1", "dE1@dF1", "dF1",
	      "dB1@dC"}},
	    {"전단이음판", {"sA", "sB@sC", "sC", "sC1", "sE@sF", "sF", "sW", "sT", "sL", "sL1"}},
	    {"모멘트이음판", {"mA", "mB@mC", "mC", "mC1", "mE@mF", "mF", "mW", "mT", "mL", "mD", "mG"}},
	    {"슬래브앵커", {}},
	    {"볼트 연결시", {"bL1", "bL2", "bL3", "bL4", "bR1", "bR2", "bR3", "bR4", "wB", "wR", "wH", "wE@wF"}},
	    {"브라켓 보강판", {"tlH", "tlE@tlF", "tlF", "trH", "trE@trF", "trF"}},
	};
	return v;
}

// Texts that join several symbols need this list, because the grid gives each symbol its own
// column and no cell would equal "uB@uC".
const char* const kComposite[] = {"wE@wF",  "tlE@tlF", "trE@trF", "PL-vWxvTxvL", "PL-hW x hT", "uB@uC",   "dB@dC",
                                  "sB@sC",  "sE@sF",   "mE@mF",   "uB1@uC",      "uE1@uF1",    "dB1@dC",  "dE1@dF1",
                                  "uM1",    "dM1",     "uE@uF",   "dE@dF",       "dD1",        "uD1"};

// The number after the text's leading run of c (0 when there is none).
long NumberAfter(const CString& t, char c)
{
	int i = 0;
	while (i < t.GetLength() && t[i] == c)
		++i;
	// "V2" gives 2. A text that does not start with c is read from its first character, so letters
	// there give 0.
	return std::atol(t.Mid(i));
}
}
using namespace CrossBeamFocusTable;

void CDetCrossBeamTypeDlg::FocusGridCell(int nRow, int nCol)
{
	m_Grid.ResetSelection();
	m_Grid.SetFocusCell(nRow, nCol);
	// F2 names no cell, so it has to follow SetFocusCell.
	if (m_Grid.GetSafeHwnd() != nullptr)
		m_Grid.SendMessage(WM_KEYDOWN, VK_F2, 0);
}

BOOL CDetCrossBeamTypeDlg::IsFocusItem(CString szTitle)
{
	if (GetCurTabNumber() == 1)
		return szTitle.Find('<') >= 0;
	if (IsLabelOrSymbol(szTitle, kComposite))
		return TRUE;
	if (m_Grid.GetSafeHwnd() != nullptr)
		for (int r = 0; r < m_Grid.GetRowCount(); r += 2)
			for (int c = 0; c < m_Grid.GetColumnCount(); ++c)
				if (m_Grid.GetTextMatrix(r, c) == szTitle)
					return TRUE;
	return CGeneralBaseDlg::IsFocusItem(szTitle);
}

void CDetCrossBeamTypeDlg::SetFocusItem(CString szTitle)
{
	if (szTitle.Find('<') >= 0)
	{
		const int nG = szTitle.Find('G'), nDash = szTitle.Find('-');
		// A text such as "<G2-C3>" yields "2" from between 'G' and '-'; without that order nothing
		// changes.
		if (nG < 0 || nDash <= nG)
			return;
		CString sNum = szTitle.Mid(nG + 1, nDash - nG - 1);
		sNum.TrimRight();
		const long g = std::atol(sNum);
		CDararIzidurApp* pBridge = Bridge();
		// Pair g lies between girders g and g + 1, so the last girder starts none: with 4 girders,
		// 1 to 3 are accepted.
		if (pBridge == nullptr || g < 1 || g >= pBridge->GetGirdersu())
			return;
		// The same cross beam (by its place among the cross beams) on the
		// other girder pair: its C number there counts vertical bracings too.
		CPlateGirderApp* pGir = pBridge->GetGirder(g - 1);
		CPlateBasicIndex* pBx = pGir->GetBxCrossBeamOnly(std::min(m_nCrossBeam, pGir->GetQtyCrossBeamOnly() - 1));
		if (pBx == nullptr)
			return;
		// Set only once a beam is found, so a failed pick keeps the present pair. On a girder with
		// fewer beams the last one is taken: index 5 among 4 beams becomes 3.
		m_nGirder = g - 1;
		// The view keeps its zoom: the pair's beam stands where the person looked.
		SelectCrossBeamBx(pBx, FALSE);
		return;
	}
	int nAnchorRow = -1;
	for (const FocusGroup& grp : Groups())
	{
		const int nRow = FindGroupRow(grp.label);
		// A group the current beam does not show has no row, and its texts are passed over.
		if (nRow < 0)
			continue;
		const CString label(grp.label);
		for (size_t k = 0; k < grp.texts.size(); ++k)
			if (szTitle == grp.texts[k])
			{
				FocusGridCell(nRow + 1, (int)k + 1);
				return;
			}
		if (label == "수직보강재" && szTitle.Find('V') >= 0)
		{
			// vW, vT and vL fill columns 1 to 3, so V1 opens column 4.
			FocusGridCell(nRow + 1, (int)NumberAfter(szTitle, 'V') + 3);
			return;
		}
		if (label == "수평보강재" && szTitle == "PL-hW x hT")
		{
			FocusGridCell(nRow + 1, 1);
			return;
		}
		if (label == "슬래브앵커" && nAnchorRow < 0)
		{
			nAnchorRow = nRow;
			// A2 opens column 2. The loop goes on, so a later group that lists the text exactly
			// takes the focus over.
			FocusGridCell(nRow + 1, (int)NumberAfter(szTitle, 'A'));
		}
	}
}
