// The rebar details and the rebar table of a TU girder's page: the bars of
// the girder's binding concrete, taken from the TU deck data's bar list by
// the girder number in their names.
#include "VelmoDraw/deck/TurnoverGirderPage.h"

#include "VelmoDBDraw/foundation/figures/VelmoDrawStandard.h"
#include "VelmoData/bridge/DataManage.h"
#include "VelmoData/deckdata/RimvoData.h"
#include "VelmoData/deckdata/RimvoDataTU.h"
#include "VelmoDraw/deck/DeckDrawEnv.h"
#include "VelmoDraw/deck/DeckSheetFrame.h"
#include "VelmoDraw/sheets/VelmoDrawStd.h"

#include <DelvoConfig/ProgramSettingMng.h>
#include <Drovan/OutMovePoint.h>
#include <QzBaseConc/Rebar.h>
#include <QzBaseDraw/ConcSymbol.h>
#include <QzBaseDraw/QzBaseDrawStd.h>

#include <Davaro/Davaro.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <vector>

namespace
{
using RebarList = CTypedPtrArray<CObArray, CRebar*>;

// Paper millimetres (times the sheet scale) of the detail layout.
constexpr double kDetailX = 450.0;
constexpr double kDetailY = 215.0;
constexpr double kPictureStep = 20.0;
constexpr double kBarStep = 10.0;
constexpr double kColumnGap = 10.0;
constexpr double kRowGap = 10.0;
// The heading's length when no group was drawn (there is no last group).
constexpr double kEmptyHeading = 100.0;
constexpr long kFirstGroupId = 100;
constexpr long kGroupIdStep = 10;
constexpr long kTitleId = 101;
constexpr long kElemHeading = 52;
using deck_sheet::kDefaultTableRows;
constexpr double kDefaultFy = 40.0;

// Copies of the girder's bars, deleted with the holder.
class GirderRebars
{
public:
	GirderRebars() = default;
	GirderRebars(const GirderRebars&) = delete;
	GirderRebars& operator=(const GirderRebars&) = delete;
	~GirderRebars()
	{
		for (INT_PTR i = 0; i < m_list.GetSize(); ++i)
			delete m_list.GetAt(i);
	}
	RebarList& List() { return m_list; }

private:
	RebarList m_list;
};

CDRect ExtentOf(CDavaro* pDom) { return CDeckSheetFrame::Extent(pDom); }
} // namespace

long CTurnoverGirderPage::GirderNumberOfRebarName(const CString& sName)
{
	const int k = sName.Find("_G");
	if (k < 0)
		return 0;
	// "_G1_시점", "_G1" and "_G10": a digit and a non-digit, one digit, two
	// digits all read as the number they start with.
	const CString sTwo = sName.Mid(k + 2, 2);
	return static_cast<long>(std::strtod(static_cast<LPCTSTR>(sTwo), nullptr));
}

void CTurnoverGirderPage::GroupRebarsByShape(RebarList& list)
{
	const INT_PTR n = list.GetSize();
	if (n < 3)
		return;
	for (INT_PTR i = 0; i < n;)
	{
		const long t = list.GetAt(i)->m_nTypeRebar;
		INT_PTR ins = i + 1;
		for (INT_PTR j = i + 1; j < n; ++j)
		{
			CRebar* p = list.GetAt(j);
			if (p->m_nTypeRebar != t)
				continue;
			if (j != ins)
			{
				list.RemoveAt(j);
				list.InsertAt(ins, p);
			}
			++ins;
		}
		i = ins;
	}
}

void CTurnoverGirderPage::CollectGirderRebars(long nG, RebarList* pList) const
{
	CDataManage* pDM = GetStd() ? GetStd()->GetDataManage() : nullptr;
	CRimvoDataTU* pTU = pDM ? pDM->GetDeckDataTU() : nullptr;
	if (pTU == nullptr || pList == nullptr)
		return;
	const INT_PTR nFirst = pList->GetSize();
	for (INT_PTR i = 0; i < pTU->m_arrRebarJewonTU.GetSize(); ++i)
	{
		const CRebar* pRb = pTU->m_arrRebarJewonTU.GetAt(i);
		if (pRb && GirderNumberOfRebarName(pRb->m_sDescription) == nG + 1)
			pList->Add(new CRebar(*pRb));
	}
	// Sort only what was appended, in the table's order.
	RebarList mine;
	for (INT_PTR i = nFirst; i < pList->GetSize(); ++i)
		mine.Add(pList->GetAt(i));
	if (CRimvoData* pDeck = pDM->GetDeckData())
		pDeck->ShellSortRebarList(&mine, &CRebar::CompareForTable);
	for (INT_PTR i = 0; i < mine.GetSize(); ++i)
		pList->SetAt(nFirst + i, mine.GetAt(i));
}

void CTurnoverGirderPage::DrawRebarDetailTU(CDavaro* pDom, long nPage)
{
	CVelmoDrawStd* pStd = GetStd();
	if (pDom == nullptr || pStd == nullptr)
		return;
	GirderRebars bars;
	CollectGirderRebars(nPage - 1, &bars.List());
	RebarList& list = bars.List();
	GroupRebarsByShape(list);

	const double s = pDom->GetScaleDim();
	const double x0 = kDetailX * s, y0 = kDetailY * s;
	COutMovePoint* pMove = pStd->GetMovePoint(pStd->m_nCurPage);
	CConcSymbol sym(pStd->m_pDelvoOptionStd);
	const double dHalfBar = pDom->Always(sym.GetJewonBarLength()) / 2;

	struct Piece
	{
		std::unique_ptr<CDavaro> pDom;
		long nID;
		CString sName;
	};
	std::vector<Piece> pieces;
	double v = 0, r = 0, w = 0, e = 0;
	long k = 0, nID = kFirstGroupId;
	auto pGroup = std::make_unique<CDavaro>(pDom);
	deck_sheet::SetEnv(pStd, pGroup.get(), deck_sheet::kElemDim);
	const INT_PTR n = list.GetSize();
	for (INT_PTR i = 0; i < n; ++i)
	{
		CRebar* pRb = list.GetAt(i);
		const long t = pRb->m_nTypeRebar;
		if (i == 0 || list.GetAt(i - 1)->m_nTypeRebar != t)
		{
			sym.RebarDetailBasic(pGroup.get(), t, CDPoint(0, e), pRb->m_nJoint > 0, nullptr);
			e -= kPictureStep * s;
		}
		sym.DrawJewonBar(pGroup.get(), pRb, CDPoint(-dHalfBar, e));
		e -= kBarStep * s;
		if (i + 1 < n && list.GetAt(i + 1)->m_nTypeRebar == t)
			continue;
		// The group of this shape type is finished: two columns, a row as
		// tall as the taller of its two groups.
		const long c = k % 2;
		const CDRect ext = ExtentOf(pGroup.get());
		const double h = ext.bottom - ext.top;
		r = c == 0 ? h : std::max(r, h);
		w = ext.right - ext.left;
		pGroup->Move(-(ext.left + ext.right) / 2, -ext.bottom);
		pGroup->Move(x0 + c * (w + kColumnGap * s), y0 + v);
		if (c == 1)
			v -= kRowGap * s + r;
		pieces.push_back({std::move(pGroup), nID, "철근 상세도" + CProgramSettingMng::Comma(k + 1)});
		++k;
		nID += kGroupIdStep;
		e = -kPictureStep * s;
		pGroup = std::make_unique<CDavaro>(pDom);
		deck_sheet::SetEnv(pStd, pGroup.get(), deck_sheet::kElemDim);
	}

	// Many bending shapes make the columns run down past the title block and
	// the border: the whole layout then closes up towards the heading's start
	// until its lowest row stands a row gap above the title block.
	double f = 1.0;
	if (m_pFrame != nullptr && !pieces.empty())
	{
		double yLowest = y0;
		for (const Piece& piece : pieces)
			yLowest = std::min(yLowest, ExtentOf(piece.pDom.get()).top);
		const double yLimit = std::max(m_pFrame->GetTitleArea().bottom, m_pFrame->GetDrawArea().top) + kRowGap * s;
		if (yLowest < yLimit && y0 > yLimit)
			f = (y0 - yLimit) / (y0 - yLowest);
	}
	for (Piece& piece : pieces)
	{
		if (f < 1.0)
		{
			piece.pDom->Move(-x0, -y0);
			piece.pDom->RedrawByScale(f, TRUE);
			piece.pDom->Move(x0, y0);
		}
		CDeckSheetFrame::PlaceAtUserOffset(pStd, pMove, piece.pDom.get(), pDom, piece.nID, piece.sName);
	}

	const double dHeading = k > 0 ? (w + kColumnGap * s) * f : kEmptyHeading * s;
	{
		CDavaro line(pDom);
		deck_sheet::SetEnv(pStd, &line, kElemHeading);
		line.LineTo(x0, y0, x0 + dHeading, y0);
		*pDom << line;
	}
	CDavaro title(pDom);
	CVelmoDrawStandard titles(pStd->GetDataManage());
	titles.AddTitleOnDom(&title, s, CDRect(x0, y0, x0 + dHeading, y0), "철근 상세도", 1, 0, 0, 0, CString(), 1, 0.0);
	CDeckSheetFrame::PlaceAtUserOffset(pStd, pMove, &title, pDom, kTitleId, "철근 상세도 제목");
}

void CTurnoverGirderPage::DrawRebarTableTU(CDavaro* pDom, long nPage)
{
	CVelmoDrawStd* pStd = GetStd();
	if (pDom == nullptr || pStd == nullptr)
		return;
	GirderRebars bars;
	CollectGirderRebars(nPage - 1, &bars.List());
	const long nRowsOpt = static_cast<long>(Opt().m_dDeckRebarTableRows);
	const long nRows = nRowsOpt >= 1 ? nRowsOpt : kDefaultTableRows;
	CRimvoData* pDeck = pStd->GetDataManage() ? pStd->GetDataManage()->GetDeckData() : nullptr;
	const double dFy = (pDeck ? pDeck->m_dFy : kDefaultFy) * 100.0;

	CDavaro table(pDom);
	deck_sheet::SetEnv(pStd, &table, deck_sheet::kElemDim);
	double sum[5] = {0, 0, 0, 0, 0};
	CQzBaseDrawStd::DrawRebarTable(&table, 0, nRows, CDPoint(0, 0), sum[0], sum[1], sum[2], sum[3], sum[4],
	                               &bars.List(), dFy, 1, CString(), nullptr, 1);
	const CDRect ext = ExtentOf(&table);
	table.Move(-ext.right, -ext.top);
	*pDom << table;
}
