#include "VelmoDraw/sheets/OtherDetailPage.h"
#include "VelmoDraw/sheets/SheetPageParts.h"

#include "VelmoDBDraw/section/DrawDanmyun.h"
#include "VelmoDBDraw/section/DrawJong.h"
#include "VelmoData/bridge/DararIzidurApp.h"
#include "VelmoData/bridge/DataManage.h"
#include "VelmoData/bridge/GlobarOption.h"
#include "VelmoData/bridge/JackupSoleSlots.h"
#include "VelmoData/bridge/PlateBasicIndex.h"
#include "VelmoData/bridge/PlateBxFinder.h"
#include "VelmoData/bridge/Shoe.h"
#include "VelmoData/girder/JackupStiff.h"
#include "VelmoData/crossmember/Section.h"
#include "VelmoData/crossmember/VStiff.h"
#include "VelmoData/girder/PlateGirderApp.h"
#include "VelmoData/girder/PlateSangSeDo.h"
#include "VelmoData/girder/WebHStiff.h"
#include "VelmoDraw/sheets/VelmoDrawStd.h"

#include "common/text/NumberText.h"
#include "common/text/Rounding.h"

#include <DelvoConfig/DelvoOptionStd.h>
#include <DelvoConfig/ProgramSettingMng.h>
#include <Drovan/DrawDogak.h>
#include <Drovan/DrawPageMng.h>

#include <Davaro/Davaro.h>
#include <Davaro/GridDavaro.h>

#include <algorithm>
#include <cmath>
#include <memory>

namespace OtherDetailPageLocal
{
constexpr long kPages = 5;
constexpr double kScale = 20.0;
// The bearing table: its upper-left corner and row height, paper mm.
constexpr double kShoeTableX = 570.0, kShoeTableTop = 270.0, kShoeRow = 8.0;
// The shear connector's section at the first support: the middle of its
// extent over the table's middle and its foot this high, paper mm.
constexpr double kStudFrontCentreX = kShoeTableX + 80.0, kStudFrontBottom = kShoeTableTop + 30.0;
// The sole-plate notes under the table: their place when the table ends
// above it, their rows, and the head the word "NOTE" takes above the first
// row (it stands 6 mm over the table's origin) with a clearance under the
// table.
constexpr double kSoleNoteX = 570.0, kSoleNoteTop = 150.0;
constexpr long kSoleNoteRows = 6;
constexpr double kNoteRow = 7.0, kNoteHead = 10.0;

const char* const kSolePlateLines[6] = {
    "SOLE PLATE 제작시 교량받침 규격을 고려하여 제작치수를 확인한 후 제작하여야 한다.",
    "SOLE PLATE 제작시 종단곡선의 영향을 고려하여 SOLE PLATE를 제작하여야 한다.",
    "SOLE PLATE 규격은 교량받침 사양에 따라 감독관(감리자)의 승인을 득한 후 변경할 수 있다.",
    "SOLE PLATE  의 두께는 종단경사가 1%  미만일때에는 두께변화를 두지 않고 1% 이상일때에는",
    "아랫면을 교좌면에 수정이 되게 설치하여 그 두께는 22mm 이상으로 한다.",
    "SOLE PLATE 의 연단은 FLANGE연단에서 최소 15mm 이상 이격한다."};

const char* const kWeldTypeLines[4] = {"FLANGE 및 WEB의 완전용입홈용접 (X형, V형용접)",
                                       "CROSS BEAM BUESSET PLATE(I형)의 완전용입홈용접 (V형 용접)",
                                       "DIAPHRAGM과 지점보강재 및 JACK UP 보강재와 완전용입홈용접 (K형 용접)",
                                       "지점부 DIAPHRAGM과 하면 플랜지의 완전용입홈용접 (K형 용접)"};
// The jack-up sole plate under the jack-up Bx: the bridge's record of
// its support on the Bx's side of the support line (before it, or after).
struct JackupSole
{
	double dLength = 0.0;  // along the girder
	double dThick = 0.0;   // at its middle
	double dWidth = 0.0;   // across the girder
	// The engineer left the jack-up sole plates out ("잭업용 솔플레이트
	// 미적용" of the sole plate popup, a new bridge's choice): the jack
	// bears on the lower flange.
	bool bLeftOut = false;
	// A plate is drawn only with all three sizes; a record the popup never
	// filled is said to be missing, never drawn as a plate of zeros.
	bool IsDrawn() const { return !bLeftOut && dLength > 0.0 && dThick > 0.0 && dWidth > 0.0; }
	// The two lines of the callout where no plate is drawn.
	CString NoteHead() const { return bLeftOut ? "잭업용 솔플레이트" : "잭업 솔플레이트"; }
	CString NoteText() const { return bLeftOut ? "미적용" : "제원 미입력"; }
};

JackupSole JackupSoleAt(const CDararIzidurApp* pBridge, CPlateGirderApp* pGir, CPlateBasicIndex* pJack, long nJijum)
{
	JackupSole r;
	if (pBridge == nullptr || pGir == nullptr || nJijum < 0 || nJijum >= CDararIzidur::kMaxJijum)
		return r;
	r.bLeftOut = pBridge->IsNoSolePlate() != FALSE;
	if (r.bLeftOut)
		return r;
	const int nSide = pJack != nullptr && pJack->GetStation() > pGir->GetStationOnJijum(nJijum) ? 1 : 0;
	const double* v = pBridge->m_dJijumValue[nJijum][nSide];
	r.dLength = v[jackup_sole::kSlotW];
	r.dThick = v[jackup_sole::kSlotT];
	r.dWidth = v[jackup_sole::kSlotH];
	return r;
}
} // namespace OtherDetailPageLocal

CPlateGirderApp* COtherDetailPage::GetGirder0() const
{
	CDararIzidurApp* pBridge = GetBridge();
	if (pBridge == nullptr)
		return nullptr;
	return pBridge->GetGirdersu() > 0 ? pBridge->GetGirder(0) : pBridge->GetGirder(-1);
}

CPlateGirderApp* COtherDetailPage::GetCenterGirder() const
{
	CDararIzidurApp* pBridge = GetBridge();
	return pBridge ? pBridge->GetGirder(-1) : nullptr;
}

long COtherDetailPage::BearingCount() const
{
	CDararIzidurApp* pBridge = GetBridge();
	long n = 0;
	for (long i = 0; pBridge && i <= pBridge->m_nQtyJigan && i < CDararIzidur::kMaxJijum; ++i)
		n += std::max(0L, (long)pBridge->GetQtyShoeOnJijum(i));
	return n;
}

long COtherDetailPage::GetShoeRowsPerPart(long nPart) const
{
	using namespace OtherDetailPageLocal;
	// The header and the rows stand down from the table's top to the title
	// block's upper edge; on page 2 the sole-plate notes stand under the
	// table and above that edge too.
	CDrawDogak* pDogak = GetStd() ? GetStd()->GetDogak() : nullptr;
	const CDRect r = pDogak ? pDogak->GetRectDraw(1.0) : CDRect();
	double dFloor = r.bottom > r.top ? r.top : DOGAK_LAYOUT::kTitleT;
	if (nPart == 0)
		dFloor += kNoteHead + kSoleNoteRows * kNoteRow;
	return std::max(1L, (long)std::floor((kShoeTableTop - dFloor) / kShoeRow + 1e-9) - 1);
}

long COtherDetailPage::GetShoeTableParts() const
{
	const long n = BearingCount(), r0 = GetShoeRowsPerPart(0), r = GetShoeRowsPerPart(1);
	return n <= r0 ? 1 : 1 + (n - r0 + r - 1) / r;
}

long COtherDetailPage::GetShoeTableFirstRow(long nPart) const
{
	return nPart <= 0 ? 0 : GetShoeRowsPerPart(0) + (nPart - 1) * GetShoeRowsPerPart(1);
}

double COtherDetailPage::GetSolePlateNoteTop() const
{
	using namespace OtherDetailPageLocal;
	// Page 2's part of the table: its header and the bearings it holds.
	const long nRows = std::min(BearingCount(), GetShoeRowsPerPart(0)) + 1;
	const double dTableBottom = kShoeTableTop - nRows * kShoeRow;
	return std::min(kSoleNoteTop, dTableBottom - kNoteHead);
}

long COtherDetailPage::KindOfPage(long nPage, long& nShoePart) const
{
	nShoePart = 0;
	if (nPage <= 2)
		return nPage;
	if (nPage < 2 + m_nShoeParts)
	{
		nShoePart = nPage - 2;
		return 2;
	}
	return nPage - (m_nShoeParts - 1);
}

int COtherDetailPage::CalcPageCount()
{
	m_nShoeParts = GetShoeTableParts();
	m_nPage = OtherDetailPageLocal::kPages + m_nShoeParts - 1;
	return (int)m_nPage;
}

double COtherDetailPage::GetScale()
{
	m_dScale = OtherDetailPageLocal::kScale;
	return m_dScale;
}

CString COtherDetailPage::GetTitle()
{
	return SheetPageParts::PagedTitle(*this, "기 타 상 세 도", CalcPageCount());
}

CString COtherDetailPage::GetEtcDetailFile(long nPage) const
{
	CString sFolder = GetStd() ? GetStd()->GetDataFolder() : CString();
	while (!sFolder.IsEmpty() && (sFolder.Right(1) == "/" || sFolder.Right(1) == "\\"))
		sFolder = sFolder.Left(sFolder.GetLength() - 1);
	CString s;
	s.Format("%s/BlockDavaro/Etc_Detail(%d).dxf", (LPCTSTR)sFolder, (int)nPage);
	return s;
}

BOOL COtherDetailPage::AddEtcDetailBlock(CDavaro* pDom, long nPage)
{
	CDavaro block(pDom);
	const long nRead = block.DxfIn(GetEtcDetailFile(nPage));
	if (block.GetEttCount() > 0)
		*pDom << block;
	return nRead > 0 && block.GetEttCount() >= 0 ? TRUE : FALSE;
}

double COtherDetailPage::SolePlateEndThickness(double dThick, double dLength, double dSlope, BOOL bEnd)
{
	// As the sheet's sole-plate note has it: below a longitudinal grade of 1 %
	// the plate keeps one thickness; from 1 % on its underside lies level on
	// the bearing and its thickness changes by the grade over its length.
	if (std::fabs(dSlope) < kSolePlateTaperSlope)
		return RoundUp(dThick, 0);
	const double d = dLength * dSlope * 0.5;
	return RoundUp(bEnd ? dThick + d : dThick - d, 0);
}

CString COtherDetailPage::ShoeDirectionText(long nDir)
{
	switch (nDir)
	{
	case 0:
	case 4: return "고정단";
	case 1: return "양방향";
	case 2:
	case 3: return "일방향";
	default: return CString();
	}
}

void COtherDetailPage::ReplaceEtcDetailText(CDavaro* pDom, long nPage)
{
	CDararIzidurApp* pBridge = GetBridge();
	CPlateGirderApp* pCen = GetCenterGirder();
	CPlateGirderApp* pG0 = GetGirder0();
	if (pBridge == nullptr || pDom == nullptr)
		return;
	CPlateSangSeDo* pCenSd = pCen ? pCen->GetSangse() : nullptr;
	CPlateSangSeDo* pG0Sd = pG0 ? pG0->GetSangse() : nullptr;
	auto put = [&](const char* sKey, const CString& sValue) { pDom->ReplaceString(sKey, sValue); };
	auto f = [](double v, int n) { return FormatDouble(v, n); };
	auto comma = [](double v) { return CProgramSettingMng::Comma(v); };
	if (nPage == 1)
	{
		// The vertical stiffener at girder 0's first support and the
		// horizontal web stiffener at its first stiffener point; 0 where
		// the bridge has none.
		CPlateBasicIndex* pSup = pG0 ? pG0->GetBxOnJijum(0) : nullptr;
		CSection* pSec = pSup ? pSup->GetSection() : nullptr;
		CVStiff* pV = pSec ? pSec->GetVStiff() : nullptr;
		CPlateBasicIndex* pHBx = SheetPageParts::FirstBxWith(
		    pG0, BX_STT_GIRDER | BX_VSTIFF | BX_CROSSBEAM_VBRACING | BX_JIJUMSTIFF | BX_JACKUP | BX_SPLICE);
		CWebHStiff* pH = pHBx ? pHBx->GetWebHStiff() : nullptr;
		const double R1 = pCenSd ? pCenSd->GetScallopRadius(0) : 0.0;
		const double R2 = pCenSd ? pCenSd->GetScallopRadius(1) : 0.0;
		// The section-change taper W1 : H1 is stored as its run, then its rise.
		const double TH1 = pCenSd ? pCenSd->m_dFactDetail[1] : 0.0;
		const double TW1 = pCenSd ? pCenSd->m_dFactDetail[0] : 0.0;
		const double VW = pV ? pV->m_dWidth[0] : 0.0;
		const double VD = pV ? pV->m_dGap[0] : 0.0;
		const double HB1 = pCenSd ? pCenSd->m_dHStiffDetail[0] : 0.0;
		const double HD = pCenSd ? pCenSd->m_dHStiffDetail[1] : 0.0;
		const double HS = pCenSd ? pCenSd->m_dHStiffDetail[2] : 0.0;
		const double HW1 = pH ? std::max(pH->m_dWidth[0], pH->m_dWidth[1]) : 0.0;
		put("R1", f(R1, 0));
		put("R2", f(R2, 0));
		put("TH1", f(TH1, 0));
		put("TW1", f(TW1, 1));
		// The flange-width-change slope: transverse over longitudinal value.
		put("TH2", f(pBridge->m_dGirderEnd[7], 0));
		put("TW2", f(pBridge->m_dGirderEnd[6], 1));
		put("VW", f(VW, 0));
		put("VD", f(VD, 0));
		put("VA", "45");
		put("HB1", f(HB1, 0));
		put("HB2", f(2 * HB1 + (pV ? pV->m_dThick[0] : 0.0), 0));
		put("HD", f(HD, 0));
		put("HA", f(45, 0));
		put("HW1", f(HW1, 0));
		put("HW2", f(HW1 - HD, 0));
		put("HS", f(HS, 0));
	}
	else if (nPage == 2)
	{
		// The stud as the detail input keeps it: shank diameter, shank
		// height H, head height E (the head 10 wider than the shank).
		const double d = pG0Sd ? pG0Sd->m_dStud[0] : 0.0;
		const double H = pG0Sd ? pG0Sd->m_dStud[1] : 0.0;
		const double E = pG0Sd ? pG0Sd->m_dStud[2] : 0.0;
		put("SD1", comma(d));
		put("SD2", comma(d + 10));
		put("SH1", comma(E));
		put("SH2", comma(H));
		put("SH0", comma(H + E));
	}
	else if (nPage == 3)
	{
		const double* a = pCenSd ? pCenSd->m_dSlabAnchor : nullptr;
		const double A0 = a ? a[0] : 0.0;
		put("AA0", comma(A0));
		put("AAn", comma(45));
		put("AB0", comma(a ? a[1] : 0.0));
		put("AB1", comma(A0 / std::sqrt(2.0)));
		put("AC", comma(a ? a[2] : 0.0));
		put("AD", "D" + comma(a ? a[3] : 0.0));
	}
}

void COtherDetailPage::DrawCurrentPage()
{
	using namespace OtherDetailPageLocal;
	CVelmoDrawStd* pStd = GetStd();
	CDrawPageMng* pMng = pStd->GetPageManage();
	const CSheetOptions& o = pStd->GetOptions();
	CalcPageCount();
	long nShoePart = 0;
	const long p = KindOfPage(pStd->m_nCurPage - GetSttPage(), nShoePart);
	const double dScale = GetScale();
	CDavaro* pPage = pStd->GetDavaro(pStd->m_nCurPage);
	pPage->SetScaleDim(dScale);
	std::unique_ptr<CDavaro> pWork(new CDavaro(pPage));
	const double s = pWork->GetScaleDim();

	pMng->SetProgressData("도각 출력중...", 0);
	pStd->AddDogakAndTitle(pWork.get(), pStd->m_nCurPage, dScale, GetTitle(), o, IsDxfOut());
	*pPage << *pWork;

	// A page that carries the bearing table on holds that part alone.
	if (nShoePart > 0)
	{
		DrawShoeTable(pWork.get(), nShoePart);
		pMng->SetProgressData("출력완료", 100);
		*pPage << *pWork;
		return;
	}
	// A broken installation shows in the progress text: it names the file.
	pMng->SetProgressData("기타상세 출력중...", 40);
	if (!AddEtcDetailBlock(pWork.get(), p))
		pMng->SetProgressData("기타상세 출력중... (" + GetEtcDetailFile(p) + " 없음)", 40);
	ReplaceEtcDetailText(pWork.get(), p);
	*pPage << *pWork;

	if (p == 2)
	{
		DrawStudAnchorFront(pWork.get());
		DrawShoeTable(pWork.get());
		DrawSolePlateNote(pWork.get());
	}
	else if (p == 3)
	{
		DrawJackUpJong(pWork.get());
		pWork->Move(-140 * s, 0);
		DrawJackUpPlate(pWork.get());
		pWork->Move(260 * s, 430 * s);
		*pPage << *pWork;
		if (CPlateGirderApp* pCen = GetCenterGirder())
		{
			CVelmoDrawDanmyun danmyun(pStd->GetDataManage());
			// The ring the detail input chose: flange-bonded or the general type.
			const CPlateSangSeDo* pSd = pCen->GetSangse();
			danmyun.DrawInputStagingRing(pWork.get(), pSd && pSd->m_bStagingRingType != 0 ? 1 : 0, 0);
			pWork->Move(650 * s, 430 * s);
		}
	}
	else if (p == 4)
	{
		DrawWeldNote(pWork.get());
		DrawWeldTypeNote(pWork.get());
		DrawWeldThickTable(pWork.get());
	}
	pMng->SetProgressData("출력완료", 100);
	*pPage << *pWork;
}

void COtherDetailPage::DrawStudAnchorFront(CDavaro* pDom)
{
	CPlateGirderApp* pG0 = GetGirder0();
	CPlateBasicIndex* pBx = pG0 ? pG0->GetBxOnJijum(0) : nullptr;
	if (pBx == nullptr)
		return;
	CPlateSangSeDo* pSd = pG0->GetSangse();
	const long nKind = pSd ? (long)pSd->m_bStudKind : 0;
	CVelmoDrawDanmyun danmyun(GetStd()->GetDataManage());
	CDavaro dom(pDom);
	Env(&dom, 22);
	danmyun.DrawGirderOnBx(&dom, pBx, 0, 0);
	// A turnover girder's upper flange and its connectors sit in the
	// restraint concrete: the section shows that block around them, as the
	// girder's other sections do (nothing on a bridge of other girders).
	danmyun.DrawGirderBindConc(&dom, pBx, 0);
	danmyun.DrawFrontUpperStudOrAnchorBx(&dom, pBx, nKind, 0);
	dom.SetScaleDim(20);
	Env(&dom, 40);
	danmyun.DrawDimFrontUpperStudOrAnchorBx(&dom, pBx, nKind, 0);
	// The section comes in the bridge's cross-section coordinates, where
	// girder 0 stands as far off the alignment as the bridge is wide: it is
	// set by its own extent, centred over the bearing table and standing
	// above it, clear of the standard details on the left.
	using namespace OtherDetailPageLocal;
	const double s = pDom->GetScaleDim();
	dom.SetCalcExtRect();
	const CDRect e = dom.GetExtRect();
	if (e.right > e.left)
		dom.Move(kStudFrontCentreX * s - (e.left + e.right) / 2, kStudFrontBottom * s - e.top);
	*pDom << dom;
}

void COtherDetailPage::DrawShoeTable(CDavaro* pDom, long nPart)
{
	using namespace OtherDetailPageLocal;
	CDararIzidurApp* pBridge = GetBridge();
	if (pBridge == nullptr)
		return;
	struct ROW
	{
		CString sName;
		long nShoe;
		long nDir;
		double S, W, H, T;
	};
	std::vector<ROW> rows;
	for (long i = 0; i <= pBridge->m_nQtyJigan && i < CDararIzidur::kMaxJijum; ++i)
		for (long j = 0; j < pBridge->GetQtyShoeOnJijum(i); ++j)
		{
			const long nG = pBridge->GetNumberGirderByShoe(j, i);
			CPlateGirderApp* pGir = pBridge->GetGirder(nG >= 0 && nG < pBridge->GetGirdersu() ? nG : -1);
			CShoe* pShoe = pBridge->GetShoeByRowCol(j, i);
			CPlateBasicIndex* pBx = pGir ? pGir->GetBxOnJijum(i) : nullptr;
			ROW r;
			r.sName = pBridge->m_strJijumName[i];
			r.nShoe = j + 1;
			r.nDir = pShoe ? (long)pShoe->GetDirectionShoe() : -1;
			r.S = pGir && pBx ? pGir->GetGiulJongDanShoe(pBx) : 0.0;
			r.W = pGir && pBx ? pGir->GetLengthPlateSolePlateJewon(pBx) : 0.0;
			r.H = pGir && pBx ? pGir->GetWidthPlateSolePlateJewon(pBx) : 0.0;
			r.T = pShoe ? pShoe->GetThickSolePlate() : 0.0;
			rows.push_back(r);
		}
	// The rows of this part of the table.
	const long nPer = GetShoeRowsPerPart(nPart);
	const size_t a0 = (size_t)GetShoeTableFirstRow(nPart);
	if (a0 >= rows.size() && !(rows.empty() && nPart == 0))
		return;
	rows.erase(rows.begin(), rows.begin() + (std::ptrdiff_t)a0);
	if (rows.size() > (size_t)nPer)
		rows.resize((size_t)nPer);
	const double s = pDom->GetScaleDim();
	CGridDavaroEx grid(pDom);
	Env(&grid, 32);
	grid.SetColumnCount(9);
	grid.SetRowCount((long)rows.size() + 1);
	grid.SetRowHeightAll(kShoeRow * s);
	const double widths[9] = {15, 20, 20, 30, 15, 15, 15, 15, 15};
	const char* const heads[9] = {"교각", "슈번호", "슈방향", "S(%)", "W", "H", "T", "T1", "T2"};
	for (long c = 0; c < 9; ++c)
	{
		grid.SetColumnWidth(c, widths[c] * s);
		grid.SetTextMatrix(0, c, heads[c], 9);
	}
	for (size_t k = 0; k < rows.size(); ++k)
	{
		const ROW& r = rows[k];
		const long n = (long)k + 1;
		CString t;
		grid.SetTextMatrix(n, 0, r.sName, 9);
		t.Format("%d", (int)r.nShoe);
		grid.SetTextMatrixCircle(n, 1, t, 9);
		grid.SetTextMatrix(n, 2, ShoeDirectionText(r.nDir), 9);
		t.Format("%.3f", r.S * 100);
		grid.SetTextMatrix(n, 3, t, 9);
		grid.SetTextMatrix(n, 4, CProgramSettingMng::Comma(r.W), 12);
		grid.SetTextMatrix(n, 5, CProgramSettingMng::Comma(r.H), 12);
		grid.SetTextMatrix(n, 6, CProgramSettingMng::Comma(r.T), 12);
		grid.SetTextMatrix(n, 7, CProgramSettingMng::Comma(SolePlateEndThickness(r.T, r.W, r.S, FALSE)), 12);
		grid.SetTextMatrix(n, 8, CProgramSettingMng::Comma(SolePlateEndThickness(r.T, r.W, r.S, TRUE)), 12);
	}
	// One support name over the rows of its bearings.
	for (size_t a = 0; a < rows.size();)
	{
		size_t b = a;
		while (b + 1 < rows.size() && rows[b + 1].sName == rows[a].sName)
			++b;
		if (b > a)
			grid.SetMergeRow((long)a + 1, (long)b + 1, 0, 1);
		a = b + 1;
	}
	grid.Draw();
	Env(&grid, 33);
	grid.DrawOutLine();
	grid.Move(kShoeTableX * s, kShoeTableTop * s);
	*pDom << grid;
}

void COtherDetailPage::DrawNoteTable(CDavaro* pDom, const CStringArray& lines, const CStringArray& numbers,
                                     BOOL bCircle, double dNumWidth, double dTextWidth, CDPoint ptPaper)
{
	CDavaro dom(pDom);
	const double s = dom.GetScaleDim();
	CGridDavaroEx grid(&dom);
	Env(&grid, 1);
	grid.SetTextAlignHorz(0);
	grid.TextOut(2 * s, 6 * s, "NOTE");
	Env(&grid, 43);
	grid.SetColumnCount(2);
	grid.SetRowCount((long)lines.GetSize());
	grid.SetRowHeightAll(OtherDetailPageLocal::kNoteRow * s);
	grid.SetColumnWidth(0, dNumWidth * s);
	grid.SetColumnWidth(1, dTextWidth * s);
	grid.SetBasePoint(CDPoint(0, 0));
	grid.SetGridLines(FALSE);
	for (long i = 0; i < (long)lines.GetSize(); ++i)
	{
		const CString sNum = i < (long)numbers.GetSize() ? numbers[i] : CString();
		if (!sNum.IsEmpty())
		{
			if (bCircle)
				grid.SetTextMatrixCircle(i, 0, sNum, 9);
			else
				grid.SetTextMatrix(i, 0, sNum, 9);
		}
		// Left-aligned: a note line is far longer than its column.
		grid.SetTextMatrix(i, 1, lines[i], 10);
	}
	grid.Draw();
	dom << grid;
	const double S = pDom->GetScaleDim();
	dom.Move(ptPaper.x * S, ptPaper.y * S);
	*pDom << dom;
}

double COtherDetailPage::XWeldThickness() const
{
	const CGlobarOption* pOwn =
	    GetStd() && GetStd()->GetDataManage() ? GetStd()->GetDataManage()->GetOwnGlobalOption() : nullptr;
	return pOwn ? pOwn->GetDesignThickXWeldApply() : 0.0;
}

void COtherDetailPage::DrawSolePlateNote(CDavaro* pDom)
{
	CStringArray lines, nums;
	const char* const n[OtherDetailPageLocal::kSoleNoteRows] = {"1", "2", "3", "4", "", "5"};
	for (int i = 0; i < OtherDetailPageLocal::kSoleNoteRows; ++i)
	{
		lines.Add(OtherDetailPageLocal::kSolePlateLines[i]);
		nums.Add(n[i]);
	}
	// Under the bearing table, whatever number of rows it has.
	DrawNoteTable(pDom, lines, nums, TRUE, 10, 30, CDPoint(OtherDetailPageLocal::kSoleNoteX, GetSolePlateNoteTop()));
}

void COtherDetailPage::DrawWeldNote(CDavaro* pDom)
{
	const double T = XWeldThickness();
	CString s4;
	s4.Format("   얇은쪽의 모재의 두께가 %.0fmm 초과할때는 X형 용접을 하고, %.0fmm 이하일 때는 V형 용접을 한다.", T, T);
	CStringArray lines, nums;
	lines.Add("FLANGE 및 WEB의 연결부는 반드시 전단면 용입홈용접으로 V형 또는 X형 용접을 사용. (맞대기용접 : BUTT WELDING)");
	lines.Add("단면이 서로 다른 주요부재의 맞대기 이음에 있어서는 두께 및 폭을 서서히 변화시켜 길이방향의 경사가 1:5이하가 되도록 한다.");
	lines.Add("맞대기 용접에서 두께의 단차가 3mm미만인 경우에는 별도의 taper를 설치하지 않고 용접비트로 처리하며,");
	lines.Add(s4);
	lines.Add("   단, T-2-t1=3mm 이상일 경우 1:5 taper를 설치한다.");
	lines.Add("   T-2-t1=3mm 미만일 경우에는 taper를 용접비트로만 설치한다.");
	lines.Add("하면 플랜지나 WEB플랜지의 BUTT용접부는 반드시 FACING 및 그라인딩 처리할것.");
	const char* const n[7] = {"1.", "2.", "3.", "", "", "", "4."};
	for (int i = 0; i < 7; ++i)
		nums.Add(n[i]);
	DrawNoteTable(pDom, lines, nums, FALSE, 5, 30, CDPoint(100, 128));
}

void COtherDetailPage::DrawWeldTypeNote(CDavaro* pDom)
{
	CStringArray lines, nums;
	for (int i = 0; i < 4; ++i)
	{
		lines.Add(OtherDetailPageLocal::kWeldTypeLines[i]);
		CString t;
		t.Format("%d.", i + 1);
		nums.Add(t);
	}
	DrawNoteTable(pDom, lines, nums, FALSE, 5, 30, CDPoint(380, 107));
}

void COtherDetailPage::DrawWeldThickTable(CDavaro* pDom)
{
	const double T = XWeldThickness();
	const double s = pDom->GetScaleDim();
	CGridDavaroEx grid(pDom);
	Env(&grid, 43);
	grid.SetColumnCount(2);
	grid.SetRowCount(1);
	grid.SetRowHeightAll(7 * s);
	grid.SetColumnWidth(0, 47 * s);
	grid.SetColumnWidth(1, 47 * s);
	CString a, b;
	a.Format("T≤%.0fmm", T);
	b.Format("T>%.0fmm", T);
	grid.SetTextMatrix(0, 0, a, 10);
	grid.SetTextMatrix(0, 1, b, 12);
	grid.Draw();
	grid.Rotate(CDPoint(0, 0), CDPoint(0, 1));
	grid.Move(113 * s, 378.5 * s);
	*pDom << grid;
}

void COtherDetailPage::DrawJackUpJong(CDavaro* pDom)
{
	CPlateGirderApp* G = GetCenterGirder();
	CDararIzidurApp* pBridge = GetBridge();
	if (G == nullptr || pBridge == nullptr)
		return;
	CPlateBxFinder finder(G);
	CPlateBasicIndex* pStt = finder.GetBxFirst(BX_STT_GIRDER | BX_END_GIRDER | BX_SPLICE);
	CPlateBasicIndex* pEnd = pStt ? finder.GetBxNext() : nullptr;
	if (pStt == nullptr || pEnd == nullptr)
		return;
	const int nOldLevel = G->GetEleLevel();
	G->SetEleLevel(TRUE);
	CDavaro dom(pDom);
	Env(&dom, 22);
	CVelmoDrawJong jong(GetStd()->GetDataManage());
	jong.DrawGirderLineBx(&dom, pStt, pEnd, 2, 0, 1, 1, 0);
	jong.DrawJackUpBx(&dom, pStt, pEnd, 2, 4, 0);
	jong.DrawJiJumVStiffBx(&dom, pStt, pEnd, 2, 4, 0);
	jong.DrawInOutGateBx(&dom, pStt, pEnd, 1, 0, 1, 1);

	const double x0 = pStt->GetStation();
	const CDPoint vAng(0, 1);
	auto yBottom = [&](double sta) {
		return G->GetElevationFlangeCamber(sta, 0, vAng, FALSE);
	};
	// The underside of the lower flange, where the bearing and the jack
	// bear: the flange's elevation is that face where the girder's height
	// includes the lower flange, else its top.
	const CGlobarOption* pGlobal = CDataManage::GetGlobalOptionOf(GetStd()->GetDataManage());
	const BOOL bBaseLower = pGlobal == nullptr || pGlobal->GetDesignHeigtBaseLower() == 1;
	auto yUnder = [&](double sta) {
		const double t = bBaseLower ? 0.0 : G->GetThickJewon(1, G->GetBxByStation(sta));
		return yBottom(sta) - t;
	};
	auto support = [&](double x, double yb, double dLen, double dThick, const char* sText) {
		// A plate without its sizes is not drawn: the arrow meets the flange.
		if (dLen <= 0.0 || dThick <= 0.0)
			dLen = dThick = 0.0;
		else
			dom.Rectangle(x - dLen / 2, yb - dThick, x + dLen / 2, yb);
		dom.Solid(x - 75, yb - dThick - 120, x + 75, yb - dThick - 120, x, yb - dThick, x, yb - dThick);
		dom.SetTextAlignHorz(6);
		dom.TextOut(x, yb - 240, sText);
	};
	// The bearing at the end support.
	CPlateBasicIndex* pSup = nullptr;
	for (CPlateBasicIndex* pBx = finder.GetBxFirst(BX_CROSSBEAM_VBRACING | BX_VSTIFF, pStt, pEnd); pBx;
	     pBx = finder.GetBxNext())
	{
		pSup = pBx;
		break;
	}
	double xCut = pEnd->GetStation();
	// Girder 0's bearing at the first support: as long as its base along
	// the girder and as high as its sole plate.
	CPlateGirderApp* pG0 = GetGirder0();
	CShoe* pShoe = pG0 ? pG0->GetShoe(0) : nullptr;
	if (pSup)
	{
		const double x = pSup->GetStation();
		support(x, yUnder(x), pShoe ? pShoe->GetHSolePlate() : 0.0, pShoe ? pShoe->GetThickSolePlate() : 0.0, "Shoe");
		xCut = x + 400;
	}
	CPlateBasicIndex* pJack = finder.GetBxFirst(BX_JACKUP, pStt, pEnd);
	if (pJack)
	{
		const double x = pJack->GetStation();
		const OtherDetailPageLocal::JackupSole sole =
		    OtherDetailPageLocal::JackupSoleAt(pBridge, G, pJack, std::max(0L, G->GetNumberJijumByBx(pJack)));
		support(x, yUnder(x), sole.IsDrawn() ? sole.dLength : 0.0, sole.IsDrawn() ? sole.dThick : 0.0, "Jack-Up");
	}
	// Cut behind the support with a break mark.
	Env(&dom, 37);
	if (pSup && xCut < pEnd->GetStation())
	{
		const double yb = yBottom(pSup->GetStation()) - 300;
		const double yt = G->GetElevationFlangeCamber(pSup->GetStation(), 0, vAng, TRUE) + 300;
		dom.TrimByLine(CDPoint(xCut, yb), CDPoint(xCut, yt));
		dom.EraseRect(CDRect(xCut, yb - 10000, xCut + 10000, yt + 10000));
		dom.CutLightning(xCut, yb, xCut, yt);
	}
	const double y0 = yBottom(x0);
	dom.Move(-x0, -y0);

	// Dimensions.
	Env(&dom, 40);
	dom.SetDirection("TOP");
	const double yTop = G->GetElevationFlangeCamber(x0, 0, vAng, TRUE) - y0;
	dom.DimMoveTo(0, yTop, 0);
	double xPrev = x0;
	for (CPlateBasicIndex* pBx = finder.GetBxFirst(BX_JIJUMSTIFF | BX_JACKUP, pStt, pEnd); pBx; pBx = finder.GetBxNext())
	{
		if (pBx->GetStation() > xCut)
			break;
		dom.DimLineTo(pBx->GetStation() - xPrev, 0, CProgramSettingMng::Comma(pBx->GetStation() - xPrev));
		xPrev = pBx->GetStation();
	}
	const double dGate = pBridge->GetGirderEndDim(0, 5);
	if (dGate > 0)
	{
		const double dSize = pBridge->GetGirderEndDim(0, 6);
		const double hUp = G->GetHeightInOutUpper(1, 1);
		dom.SetDirection("BOTTOM");
		dom.DimMoveTo(0, -hUp - 400, 0);
		dom.DimLineTo(dGate, 0, CProgramSettingMng::Comma(dGate));
		dom.GiSiArrowExt(dGate - dSize / 2, -(hUp + dSize / 2), dSize, -150, 5, CProgramSettingMng::Comma(dSize),
		                 CString(), 0);
	}
	if (CPlateBasicIndex* pJ0 = G->GetBxOnJijum(0))
	{
		const double H = G->GetHeightGirderByStaAng(pJ0->GetStation(), 0, vAng, 0, 0);
		dom.SetDirection("LEFT");
		dom.DimMoveTo(0, 0, 0);
		dom.DimLineTo(H, 0, CProgramSettingMng::Comma(H));
	}
	G->SetEleLevel(nOldLevel);
	*pDom << dom;
}

void COtherDetailPage::DrawJackUpPlate(CDavaro* pDom)
{
	CPlateGirderApp* G = GetCenterGirder();
	CDararIzidurApp* pBridge = GetBridge();
	CPlateBasicIndex* pBx = G ? G->GetBxOnJijum(0) : nullptr;
	if (pBx == nullptr || pBridge == nullptr)
		return;
	const double sta = pBx->GetStation();
	// The web between the flanges: the girder's height less the flanges the
	// height basis counts in it, so the section stands as deep as the girder.
	const double h = G->GetHeightGirderByStaAng(sta, 0, CDPoint(0, 1), 1, 0);
	const double tw = G->GetThickJewon(2, pBx), tu = G->GetThickJewon(0, pBx), tl = G->GetThickJewon(1, pBx);
	const double bu = G->GetWidthOnStation(sta, TRUE), bl = G->GetWidthOnStation(sta, FALSE);
	CJackupStiff* pJ = G->GetJackupByJijum(0, 0);
	const double wl = pJ ? pJ->GetWidth(TRUE) : 0.0, wr = pJ ? pJ->GetWidth(FALSE) : 0.0;
	// The stiffeners stand on the web between the flanges: a stored height
	// taken over the whole girder (flanges included) is the web's here.
	const double hj = pJ ? std::min(pJ->GetHeight(TRUE), h) : 0.0, wt = pJ ? pJ->m_dVG : 0.0;
	// The sole plate under the first support's jacks, on the side its first jack-up stiffener stands.
	CPlateBxFinder finder(G);
	CPlateBasicIndex* pJack = finder.GetBxFirst(BX_JACKUP);
	if (pJack != nullptr && G->GetNumberJijumByBx(pJack) != 0)
		pJack = nullptr;
	const OtherDetailPageLocal::JackupSole sole = OtherDetailPageLocal::JackupSoleAt(pBridge, G, pJack, 0);
	const bool bSole = sole.IsDrawn();
	const double sL = sole.dLength, sT = bSole ? sole.dThick : 0.0, sW = sole.dWidth;
	const double s = pDom->GetScaleDim();
	CDavaro dom(pDom);
	Env(&dom, 22);
	dom.Rectangle(-bu / 2, 0, bu / 2, tu);
	dom.Rectangle(-tw / 2, 0, tw / 2, -h);
	dom.Rectangle(-bl / 2, -h, bl / 2, -h - tl);
	for (int side = -1; side <= 1; side += 2)
	{
		const double w = side < 0 ? wl : wr;
		const double xw = side * tw / 2, xo = side * (tw / 2 + w);
		if (hj > 0)
		{
			const double yc = hj - h - (w - wt);
			dom.LineTo(xo, -h, xo, yc);
			dom.LineTo(xo, yc, xw + side * wt, hj - h);
			dom.LineTo(xw + side * wt, hj - h, xw, hj - h);
		}
		else
			dom.LineTo(xo, -h, xo, 0);
	}
	const double yb = -h - tl;
	if (bSole)
		dom.Rectangle(-sW / 2, yb - sT, sW / 2, yb);
	dom.Solid(-75, yb - 120, 75, yb - 120, 0, yb - sT, 0, yb - sT);
	dom.SetTextAlignHorz(6);
	dom.TextOut(0, yb - 240, "Jack-Up");
	Env(&dom, 40);
	dom.SetDirection("TOP");
	dom.DimMoveTo(-tw / 2 - wl, tu, 0);
	dom.DimLineTo(wl, 0, CProgramSettingMng::Comma(wl));
	dom.DimLineToExtend(tw, 0, CProgramSettingMng::Comma(tw), CString());
	dom.DimLineTo(wr, 0, CProgramSettingMng::Comma(wr));
	if (wt > 0 && hj > 0)
	{
		dom.DimMoveTo(-tw / 2 - wt, hj - h, 1);
		dom.DimLineTo(wt, 1, CProgramSettingMng::Comma(wt));
	}
	// The sole plate's leader leaves it two thirds of wl right of the web
	// centre, down and to the right, clear of the "Jack-Up" under the arrow.
	if (bSole)
		dom.GiSiArrowExtend(wl * 2.0 / 3.0, yb - sT, 8 * s, 24 * s, 7, "잭업 플레이트",
		                    CProgramSettingMng::Comma(sW) + "X" + CProgramSettingMng::Comma(sT) + "X" +
		                        CProgramSettingMng::Comma(sL));
	else
		dom.GiSiArrowExtend(wl * 2.0 / 3.0, yb, 8 * s, 24 * s, 7, sole.NoteHead(), sole.NoteText());
	if (hj > 0)
	{
		dom.SetDirection("LEFT");
		dom.DimMoveTo(-bu / 2, -h, 0);
		dom.DimLineTo(hj, 0, CProgramSettingMng::Comma(hj));
		// A stiffener over the whole web leaves no gap under the upper flange.
		if (h - hj >= 0.5)
			dom.DimLineTo(h - hj, 0, CProgramSettingMng::Comma(h - hj));
	}
	*pDom << dom;
}
