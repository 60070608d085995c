#include "Entravo/detail/DetSlabAnchorPage.h"

#include "Entravo/detail/DialogData.h"
#include "Entravo/framework/GeneralBaseDlg.h"
#include "VelmoData/bridge/DararIzidurApp.h"
#include "VelmoData/bridge/DataManage.h"
#include "VelmoData/bridge/PlateBasicIndex.h"
#include "VelmoData/girder/PlateGirderApp.h"
#include "VelmoData/girder/PlateSangSeDo.h"
#include "VelmoDBDraw/foundation/figures/VelmoDrawEtc.h"
#include "VelmoDBDraw/section/DrawDanmyun.h"

#include <Davaro/Davaro.h>
#include <mfc/AfxMessage.h>
#include <mfcwnd/AfxMsg.h>
#include <mfcwnd/DataExchange.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>

namespace SlabAnchorLayout
{
const char* const kDiameters[] = {"D19", "D22", "D25"};
const char* const kTypes[] = {"TYPE1", "TYPE2", "TYPE3", "TYPE4"};
// Columns of the value row before the spacings.
enum : int
{
	kColAnchorDia = 0,
	kColAnchorType = 1,
	kColA = 2,
	kColStudDia = 5,
	kColCount = 6,
	kColH = 7,
	kColE = 8,
	kColFirstSpace = 9
};
constexpr int kValueRow = 2;
// The least centre distance of studs across the flange over their diameter.
constexpr double kStudSpacingAdd = 30.0;
// The cut of the girder section in the preview stands this far beyond it.
constexpr double kCutMargin = 270.0;
}
using namespace SlabAnchorLayout;

BEGIN_MESSAGE_MAP(CDetSlabAnchorPage, CDetEtcPage)
ON_NOTIFY(LVN_ITEMCHANGED, CDetSlabAnchorPage::IDC_GRID_ANCHOR, &CDetSlabAnchorPage::OnCellChanged)
ON_NOTIFY(GVN_CELL_CHANGED_DATA, CDetSlabAnchorPage::IDC_GRID_ANCHOR, &CDetSlabAnchorPage::OnCellChangedData)
ON_NOTIFY(GVN_ROW_CHANGED, CDetSlabAnchorPage::IDC_GRID_ANCHOR, &CDetSlabAnchorPage::OnCellChangedRow)
END_MESSAGE_MAP()

CDetSlabAnchorPage::CDetSlabAnchorPage(CGeneralBaseStd* pStd, CWnd* pDialog) : CDetEtcPage(IDD, pStd, pDialog)
{
	RegisterPage(IDD, 474, 90, {{IDC_GRID_ANCHOR, "MFCGridCtrl", "", 0, 0, 474, 90, WS_TABSTOP}});
}

void CDetSlabAnchorPage::DoDataExchange(CDataExchange* pDX)
{
	CDetEtcPage::DoDataExchange(pDX);
	DDX_GridControl(pDX, IDC_GRID_ANCHOR, m_Grid);
}

BOOL CDetSlabAnchorPage::OnInitDialog()
{
	CDetEtcPage::OnInitDialog();
	return TRUE;
}

void CDetSlabAnchorPage::OnPreInitDialog() { SetResize(IDC_GRID_ANCHOR, SZ_TOP_LEFT, SZ_BOTTOM_RIGHT); }

BOOL CDetSlabAnchorPage::IsTU() const
{
	CDararIzidurApp* pBridge = Bridge();
	return pBridge != nullptr && pBridge->IsTUGir();
}

void CDetSlabAnchorPage::SetGridTitle()
{
	CPlateSangSeDo* pRec = CenterRecord();
	const long nStored = pRec != nullptr ? pRec->m_nStudCount : 1;
	// A count the record cannot hold (an old project's 0) is laid out as
	// the nearest one it can.
	const long n = std::clamp(nStored, 1L, kMaxStuds);
	m_nGridStuds = n;
	const int nCols = (int)n + (IsTU() ? 11 : 8);
	m_Grid.EnableReturnPass(TRUE);
	m_Grid.ResetAttrib(FALSE);
	m_Grid.SetRowCount(3);
	m_Grid.SetColumnCount(nCols);
	m_Grid.SetFixedRowCount(2);
	m_Grid.SetFixedColumnCount(0);
	m_Grid.SetEditable(TRUE);
	m_Grid.SetTextBkColor(kEditableCell);
	for (int c = 0; c < nCols; ++c)
		m_Grid.SetColumnWidth(c, c == 0 || c == 1 || c == 5 ? 80 : 50);
	for (int r = 0; r < 3; ++r)
		m_Grid.SetRowHeight(r, 20);
	for (int c = 0; c < nCols; ++c)
		m_Grid.SetTextMatrix(0, c, c <= 4 ? "슬래브 앵커" : (c <= (int)n + 7 ? "전단연결재" : "각형 전단연결재"));
	m_Grid.SetMergeCol(0, 0, 4);
	m_Grid.SetMergeCol(0, 5, (int)n + 7);
	const char* const heads[] = {"직경", "설치방법", "A", "B", "C", "직경", "수량", "H", "E"};
	for (int c = 0; c < kColFirstSpace; ++c)
		m_Grid.SetTextMatrix(1, c, heads[c]);
	for (int i = 1; i < n; ++i)
		m_Grid.SetTextMatrix(1, kColFirstSpace + i - 1, Num("L%.0f", i));
	if (IsTU())
	{
		m_Grid.SetMergeCol(0, (int)n + 8, (int)n + 10);
		m_Grid.SetTextMatrix(1, (int)n + 8, "H");
		m_Grid.SetTextMatrix(1, (int)n + 9, "W");
		m_Grid.SetTextMatrix(1, (int)n + 10, "L");
	}
}

void CDetSlabAnchorPage::SetDataInit()
{
	CPlateSangSeDo* pRec = CenterRecord();
	if (pRec == nullptr)
		return;
	UpdateDataIfCreated(*this, FALSE);
	SetGridTitle();
	const long n = m_nGridStuds;
	const CPlateSangSeDo& s = *pRec;
	m_Grid.SetTextMatrix(kValueRow, kColAnchorDia, Num("D%.0f", s.m_dSlabAnchor[3]));
	m_Grid.SetCellType(kValueRow, kColAnchorDia, GVET_LIST);
	m_Grid.SetTextMatrix(kValueRow, kColAnchorType, Num("TYPE %.0f", s.m_bSlabAnchorOption + 1.0));
	m_Grid.SetCellType(kValueRow, kColAnchorType, GVET_LIST);
	for (int i = 0; i < 3; ++i)
		m_Grid.SetTextMatrix(kValueRow, kColA + i, Num("%g", s.m_dSlabAnchor[i]));
	m_Grid.SetTextMatrix(kValueRow, kColStudDia, Num("D%.0f", s.m_dStud[0]));
	m_Grid.SetCellType(kValueRow, kColStudDia, GVET_LIST);
	m_Grid.SetTextMatrix(kValueRow, kColCount, Num("%g", (double)s.m_nStudCount));
	m_Grid.SetTextMatrix(kValueRow, kColH, Num("%g", s.m_dStud[1]));
	m_Grid.SetTextMatrix(kValueRow, kColE, Num("%g", s.m_dStud[2]));
	for (int i = 0; i + 1 < n; ++i)
		m_Grid.SetTextMatrix(kValueRow, kColFirstSpace + i, Num("%g", s.m_dStudSpace[i]));
	if (IsTU())
		for (int i = 0; i < 3; ++i)
			m_Grid.SetTextMatrix(kValueRow, (int)n + 8 + i, Num("%g", s.m_dSquareStud[i]));
	InvalidateIfCreated(m_Grid);
}

double CDetSlabAnchorPage::ReadDiameter(const CString& sText)
{
	const char* p = (LPCTSTR)sText;
	if (p[0] != '\0' && std::isalpha((unsigned char)p[0]))
		++p;
	return std::atof(p);
}

void CDetSlabAnchorPage::SetDataSave()
{
	CDararIzidurApp* pBridge = Bridge();
	if (pBridge == nullptr || m_Grid.GetRowCount() <= kValueRow)
		return;
	const long m = m_nGridStuds;
	auto val = [this](int c) { return std::atof(m_Grid.GetTextMatrix(kValueRow, c)); };
	const CString sType = m_Grid.GetTextMatrix(kValueRow, kColAnchorType);
	const int nType = sType.IsEmpty() ? -1 : std::atoi((LPCTSTR)sType.Right(1)) - 1;
	const long nTyped = (long)val(kColCount);
	for (CPlateGirderApp* pGir : GirdersWithRecord())
	{
		CPlateSangSeDo& s = *pGir->GetSangse();
		s.m_dSlabAnchor[3] = ReadDiameter(m_Grid.GetTextMatrix(kValueRow, kColAnchorDia));
		if (nType >= 0 && nType <= 3)
			s.m_bSlabAnchorOption = (BYTE)nType;
		for (int i = 0; i < 3; ++i)
			s.m_dSlabAnchor[i] = val(kColA + i);
		s.m_dStud[0] = ReadDiameter(m_Grid.GetTextMatrix(kValueRow, kColStudDia));
		// A count the record cannot hold keeps the stored one.
		if (nTyped >= 1 && nTyped <= kMaxStuds)
			s.m_nStudCount = nTyped;
		s.m_dStud[1] = val(kColH);
		s.m_dStud[2] = val(kColE);
		for (int i = 0; i + 1 < m && i + 1 < s.m_nStudCount; ++i)
			s.m_dStudSpace[i] = val(kColFirstSpace + i);
		if (IsTU() && m_Grid.GetColumnCount() >= (int)m + 11)
			for (int i = 0; i < 3; ++i)
				s.m_dSquareStud[i] = val((int)m + 8 + i);
	}
}

void CDetSlabAnchorPage::SetDataDefault()
{
	CDararIzidurApp* pBridge = Bridge();
	if (pBridge == nullptr)
		return;
	const double p = pBridge->IsPlateGir() ? kPitchPlate : kPitchTU;
	for (CPlateGirderApp* pGir : GirdersWithRecord())
	{
		CPlateSangSeDo& s = *pGir->GetSangse();
		s.m_dSlabAnchor[0] = 283.0;
		s.m_dSlabAnchor[1] = 100.0;
		s.m_dSlabAnchor[2] = 50.0;
		s.m_dSlabAnchor[3] = 19.0;
		s.m_bSlabAnchorOption = 1;
		s.m_dStud[0] = 22.0;
		s.m_dStud[1] = 140.0;
		s.m_dStud[2] = 10.0;
		CPlateBasicIndex* pBx = pGir->GetBxOnJijum(0);
		const double dWidth = pBx != nullptr ? std::floor(pGir->GetWidthFlangeUpper(pBx)) : 0.0;
		// At least one stud whatever the flange.
		s.m_nStudCount = std::clamp((long)std::floor(dWidth / p), 1L, kMaxDefaultStuds);
		for (double& d : s.m_dStudSpace)
			d = p;
		s.m_dSquareStud[0] = 19.0;
		s.m_dSquareStud[1] = 19.0;
		s.m_dSquareStud[2] = 250.0;
	}
}

BOOL CDetSlabAnchorPage::CheckCell(int nCol)
{
	const CString sText = m_Grid.GetTextMatrix(kValueRow, nCol);
	if (nCol == kColAnchorType)
	{
		const int nType = sText.IsEmpty() ? 0 : std::atoi((LPCTSTR)sText.Right(1));
		if (nType < 1 || nType > 4)
		{
			AfxMessageBox("설치방법은 TYPE1 ~ TYPE4 중에서 선택하십시오.", MB_OK | MB_ICONINFORMATION);
			return FALSE;
		}
		return TRUE;
	}
	const BOOL bDiameter = nCol == kColAnchorDia || nCol == kColStudDia;
	const double d = bDiameter ? ReadDiameter(sText) : std::atof(sText);
	if (nCol == kColCount)
	{
		if (d < 1.0 || d >= kMaxStuds + 1.0)
		{
			AfxMessageBox("전단연결재 수량은 1 ~ 21 사이의 값을 입력하십시오.", MB_OK | MB_ICONINFORMATION);
			return FALSE;
		}
		return TRUE;
	}
	// A stud or bar without a diameter, a stud without a height and studs
	// at no spacing cannot be built: the shear connector's strength goes
	// with d² and its height, and the spacings lay the studs out across
	// the flange.
	const BOOL bSpacing = nCol >= kColFirstSpace && nCol < kColFirstSpace + (int)m_nGridStuds - 1;
	if ((bDiameter || nCol == kColH || bSpacing) && d <= 0.0)
	{
		AfxMessageBox("0 보다 큰 값을 입력하십시오.", MB_OK | MB_ICONINFORMATION);
		return FALSE;
	}
	if (d < 0.0)
	{
		AfxMessageBox("0 보다 작은 값은 입력할 수 없습니다.", MB_OK | MB_ICONINFORMATION);
		return FALSE;
	}
	// Studs across the flange stand at least d + 30 mm apart, centre to
	// centre (도로교설계기준 강교편, 전단연결재: 스터드의 교축직각방향 최소
	// 중심간격 d + 30 mm), so that the weld of each can be made and the
	// concrete between them takes the shear.
	// A thicker stud must still find that distance between the studs it has.
	if (nCol == kColStudDia)
		for (int i = 0; i + 1 < (int)m_nGridStuds; ++i)
		{
			const double dSpace = std::atof(m_Grid.GetTextMatrix(kValueRow, kColFirstSpace + i));
			if (dSpace < d + kStudSpacingAdd)
			{
				CString sMessage;
				sMessage.Format("전단연결재 간격 L%d (%g mm)이 직경 + 30mm (%g mm) 보다 작습니다.\n간격을 먼저 고치십시오.",
				                i + 1, dSpace, d + kStudSpacingAdd);
				AfxMessageBox(sMessage, MB_OK | MB_ICONINFORMATION);
				return FALSE;
			}
		}
	if (bSpacing)
	{
		const double dStud = ReadDiameter(m_Grid.GetTextMatrix(kValueRow, kColStudDia));
		const double dMin = dStud + kStudSpacingAdd;
		if (dStud > 0.0 && d < dMin)
		{
			CString sMessage;
			sMessage.Format("전단연결재 간격은 %g mm (직경 + 30mm) 이상의 값을 입력하십시오.", dMin);
			AfxMessageBox(sMessage, MB_OK | MB_ICONINFORMATION);
			return FALSE;
		}
	}
	return TRUE;
}

void CDetSlabAnchorPage::OnCellChangedData(NMHDR* pNotifyStruct, LRESULT* result)
{
	(void)pNotifyStruct;
	if (result != nullptr)
		*result = 0;
	const CCellID cell = m_Grid.GetFocusCell();
	if (cell.row == kValueRow && cell.col >= 0 && !CheckCell(cell.col))
	{
		SetDataInit();
		m_Grid.SetFocusCell(cell);
		return;
	}
	SetDataSave();
	SetDataInit();
	InvalidateIfCreated(m_Grid);
	DrawInputDavaroView(TRUE);
}

void CDetSlabAnchorPage::OnCellChanged(NMHDR* pNotifyStruct, LRESULT* result)
{
	if (result != nullptr)
		*result = 0;
	DrawInputDavaroView(TRUE);
	const int nCol = NotifiedColumn(pNotifyStruct, m_Grid);
	if (CDavaro* pView = ViewDrawing())
		if (nCol >= 0 && nCol < m_Grid.GetColumnCount())
			pView->STMakeCursor(m_Grid.GetTextMatrix(0, nCol));
}

BOOL CDetSlabAnchorPage::PreTranslateMessage(MSG* pMsg)
{
	if (pMsg == nullptr)
		return FALSE;
	return PreTranslateListGrid(pMsg, m_Grid, [](int nCol, CStringArray& items) {
		if (nCol == kColAnchorDia || nCol == kColStudDia)
			for (const char* s : kDiameters)
				items.Add(s);
		else if (nCol == kColAnchorType)
			for (const char* s : kTypes)
				items.Add(s);
	});
}

void CDetSlabAnchorPage::DrawInputDavaroView(BOOL bZoomAll)
{
	CDararIzidurApp* pBridge = Bridge();
	CDavaro* pView = ViewDrawing();
	CDataManage* pData = DataManage();
	if (pBridge == nullptr || pView == nullptr || pData == nullptr || pBridge->GetGirdersu() == 0)
		return;
	CPlateGirderApp* pGir = pBridge->GetGirder(0);
	CPlateBasicIndex* pBx = pGir->GetBxOnJijum(0);
	pView->ClearEtt(TRUE, FALSE);
	CDavaro D(pView);
	SetEnv(&D, 22);
	CVelmoDrawEtc drawEtc(pData);
	drawEtc.DrawInputSlabAnchor(&D);
	D.SetCalcExtRect();
	D.Move(0, 0.2 * D.GetExtRect().Height());
	*pView << D;
	if (pBx == nullptr)
	{
		ShowView(bZoomAll);
		return;
	}
	CVelmoDrawDanmyun drawSection(pData);
	// The girder section with its studs, then on TU girders with its square
	// connectors, each cut across at mid-height.
	const long kinds[] = {0, 2};
	for (int k = 0; k < (IsTU() ? 2 : 1); ++k)
	{
		D.SetScaleDim(10);
		SetEnv(&D, 22);
		drawSection.DrawGirderOnBx(&D, pBx, 0, 0);
		drawSection.DrawFrontUpperStudOrAnchorBx(&D, pBx, kinds[k], 1);
		D.SetCalcExtRect();
		const CDRect E = D.GetExtRect();
		SetEnv(&D, 40);
		drawSection.DrawDimFrontUpperStudOrAnchorBx(&D, pBx, kinds[k], 1);
		const double y = E.bottom - E.Height() / 2.0;
		const CDPoint p1(E.left - kCutMargin, y), p2(E.right + kCutMargin, y);
		D.TrimByLineOnSide(p1, p2, 1, 1);
		D.CutLightningAnyDir(p1, p2, 10);
		D.SetCalcExtRect();
		const CDRect F = D.GetExtRect();
		D.Move(F.Width() / 2.0 - F.left, F.Height() / 2.0 - F.bottom);
		if (k == 1)
			D.Move(D.Always(100), 0);
		*pView << D;
	}
	ShowView(bZoomAll);
}
